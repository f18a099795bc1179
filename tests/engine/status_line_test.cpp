// The status line: the engine hands the host a text to show and makes its
// own English copy only when asked (StatusText). Whatever was read or
// skipped in between, the copy is always the last text the host was told,
// with the words it had then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace canasta::test {
namespace {

struct StatusStep {
  const char* name;
  std::function<void(TGame&)> act;
  bool read;  // StatusText is asked after this step
};

TEST(StatusLine, TheTextAskedForIsTheLastOneShownWhateverWasSkipped) {
  const std::vector<StatusStep> steps = {
      {"phase draw", [](TGame& g) { g.SetTurnPhase(PhaseDraw); }, true},
      {"hint", [](TGame& g) { g.ShowHint(HintDrawBeforeMelding); }, false},
      {"hint seen", [](TGame& g) { g.HintSeen(); }, true},
      {"notice", [](TGame& g) { g.ShowNotice(TText("A notice")); }, false},
      {"line", [](TGame& g) { g.ShowStatusLine(TText("A line")); }, true},
      {"another hint", [](TGame& g) { g.ShowHint(HintAlreadyDrawn); }, true},
      {"displayed hint", [](TGame& g) { g.DisplayHint(TText("Shown as a hint")); }, false},
      {"phase text again", [](TGame& g) { g.ShowTurnPhaseText(); }, true},
      {"meld phase", [](TGame& g) { g.SetTurnPhase(PhaseMeldSingle); }, false},
      // The partner's turn names the partner as the name was when shown.
      {"partner's turn",
       [](TGame& g) {
         g.Reconfigure([](TMatchConfig& c) { c.ComputerLevel = LevelNetwork; });
         g.SetOpponentName("Anna", false);
         g.SetTurnPhase(PhaseOpponent);
         g.SetOpponentName("Bert", false);
       },
       true},
      {"partner's turn unread",
       [](TGame& g) {
         g.SetOpponentName("Carla", false);
         g.SetTurnPhase(PhaseOpponent);
         g.SetOpponentName("Dora", false);
       },
       false},
  };
  TableFixture f;
  for (const StatusStep& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(f.Game);
    if (!step.read) continue;
    EXPECT_EQ(f.Game.StatusText(), f.Host.Status);
    EXPECT_EQ(f.Game.StatusIsHint(), f.Host.StatusIsHint);
  }
  EXPECT_EQ(f.Game.StatusText(), f.Host.Status) << "after the unread steps";
  EXPECT_EQ(f.Game.StatusText(), "It's Carla's turn");
  // Asked twice, the same text.
  EXPECT_EQ(f.Game.StatusText(), f.Host.Status);
}

}  // namespace
}  // namespace canasta::test
