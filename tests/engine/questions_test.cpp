// The engine's questions read the piles alone: asked of a const game they
// leave every counter a computer level steps along as it was, and answer as
// the table says. The recounts they used to make are operations of their own.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/fixture.h"
#include "support/position.h"

namespace canasta::test {
namespace {

// Every counter a level reads, in one value to compare.
std::vector<int32_t> Counters(const TGameState& s) {
  std::vector<int32_t> all;
  for (const TCounts* c : {&s.Player().HandCount, &s.Player().MeldCount, &s.Player().MeldRankCount,
                           &s.Opponent().HandCount, &s.Opponent().MeldCount,
                           &s.Opponent().MeldRankCount, &s.DiscardRankCount, &s.KnownRankCount})
    all.insert(all.end(), c->begin(), c->end());
  return all;
}

// Counters stepped away from the table, as a level's what-ifs leave them.
void StepAway(TGame& g) {
  SetPosition(g, [](TGameState& pos) {
    for (TSide side : {TSide::Player, TSide::Opponent})
      for (TCounts* c :
           {&pos.Side(side).HandCount, &pos.Side(side).MeldCount, &pos.Side(side).MeldRankCount})
        (*c)[13] += 5;
    pos.DiscardRankCount[13] += 5;
  });
}

// A player's turn under the initial block for both, with a pair of kings in
// the hand for the pile's king and a column of one five the meld check
// refuses; a reason of the status bar's stands from before.
void SetTable(TableFixture& f, bool opponentsTurn, bool emptyHand) {
  f.Game.Reconfigure([&](TMatchConfig& config) {
    config.Rules.InitialBlock = true;
    config.Rules.InitialBlockForBoth = true;
  });
  f.SetPlayerMeld(9, Cards("9s 9c 9d"));
  f.SetPlayerMeld(5, Cards("5s"));
  f.SetPlayerHand(emptyHand ? Cards("") : Cards("Kh Ks 7d"));
  f.SetOpponentMeld(12, Cards("Qs Qc Qd"));
  f.SetDiscardPile(Cards("4c Kd"));
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = opponentsTurn ? 1 : 0;
    pos.MeldError = {MeldErrorFirstMeld, 50, 10};
  });
}

struct Question {
  const char* name;
  std::function<int(const TGame&)> ask;
};

const Question Questions[] = {
    {"IsPileFrozenFor", [](const TGame& g) { return int{g.IsPileFrozenFor()}; }},
    {"CanTakePile forced", [](const TGame& g) { return int{g.CanTakePile(true)}; }},
    {"CanTakePile", [](const TGame& g) { return int{g.CanTakePile(false)}; }},
    {"HasGoneOut player", [](const TGame& g) { return int{g.HasGoneOut(TSide::Player)}; }},
    {"HasGoneOut opponent", [](const TGame& g) { return int{g.HasGoneOut(TSide::Opponent)}; }},
    {"PlayerMeldValueOfTable", [](const TGame& g) { return g.PlayerMeldValueOfTable(false); }},
    {"MeldCheck", [](const TGame& g) { return int{g.MeldCheck(0)}; }},
    {"MeldCheckWithTopCard", [](const TGame& g) { return int{g.MeldCheckWithTopCard(-1)}; }},
    {"CheckInvariants", [](const TGame& g) { return int(g.CheckInvariants().size()); }},
};

TEST(Questions, LeaveTheCountersAndTheReasonAloneAndAnswerFromThePiles) {
  for (const bool opponentsTurn : {false, true})
    for (const bool emptyHand : {false, true})
      for (const Question& q : Questions) {
        SCOPED_TRACE(std::string(q.name) + (opponentsTurn ? " opponent's turn" : "") +
                     (emptyHand ? " empty hand" : ""));
        TableFixture fresh, stale;
        SetTable(fresh, opponentsTurn, emptyHand);
        SetTable(stale, opponentsTurn, emptyHand);
        fresh.Game.CountColumns();
        StepAway(stale.Game);
        const std::vector<int32_t> before = Counters(stale.Game.State());
        EXPECT_EQ(q.ask(stale.Game), q.ask(fresh.Game)) << "the counters decide nothing";
        EXPECT_EQ(Counters(stale.Game.State()), before);
        EXPECT_EQ(stale.Game.State().MeldError.Kind, MeldErrorFirstMeld);
      }
}

// Where asking used to recount, the named operation recounts exactly there:
// the levels' play depends on finding the counters fresh at those points.
TEST(RecountPoints, RecountWhereTheQuestionsDid) {
  struct Case {
    const char* name;
    bool opponentsTurn;
    bool discardFrozen;
    const char* discard;
    const char* hand;
    std::function<void(TGame&)> recount;
    bool playerRecounted;
    bool opponentRecounted;
  };
  const auto pileTaking = [](TGame& g) { g.CountColumnsForPileTaking(); };
  const auto freeze = [](TGame& g) { g.CountColumnsForFreeze(); };
  const Case cases[] = {
      {"pile taking", false, false, "4c Kd", "Kh Ks 7d", pileTaking, true, false},
      {"pile taking, one card each", false, false, "Kd", "Kh", pileTaking, false, false},
      {"freeze on the player's turn", false, false, "4c Kd", "Kh Ks 7d", freeze, true, false},
      {"freeze on the opponent's turn", true, false, "4c Kd", "Kh Ks 7d", freeze, false, false},
      {"freeze of a frozen pile", false, true, "4c Kd", "Kh Ks 7d", freeze, false, false},
      {"a side's move", true, false, "4c Kd", "Kh Ks 7d",
       [](TGame& g) {
         g.Apply(TSide::Opponent, moves::Meld{static_cast<uint8_t>(Cards("Qh").front())});
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    f.Game.Reconfigure([&](TMatchConfig& config) {
      config.Rules.InitialBlock = true;
      config.Rules.InitialBlockForBoth = true;
    });
    f.SetPlayerMeld(9, Cards("9s 9c 9d"));
    f.SetPlayerHand(Cards(c.hand));
    f.SetOpponentHand(Cards("Qs Qc Qd Qh 6c"));
    f.SetOpponentMeld(12, Cards("Qs Qc Qd"));
    f.SetDiscardPile(Cards(c.discard));
    SetPosition(f.Game, [&](TGameState& pos) {
      pos.OpponentsTurn = c.opponentsTurn ? 1 : 0;
      pos.DiscardFrozen = c.discardFrozen ? 1 : 0;
    });
    StepAway(f.Game);
    const TGameState before = f.Game.State();
    c.recount(f.Game);
    const TGameState& after = f.Game.State();
    EXPECT_EQ(after.Player().HandCount[13] == 0, c.playerRecounted);
    EXPECT_EQ(after.Player().MeldCount[13] == 0, c.playerRecounted);
    EXPECT_EQ(after.Opponent().HandCount[13] == 0, c.opponentRecounted);
    EXPECT_EQ(after.Opponent().MeldCount[13] == 0, c.opponentRecounted);
    // The counts the table's recount leaves alone stay as they were stepped.
    EXPECT_EQ(after.Player().MeldRankCount, before.Player().MeldRankCount);
    EXPECT_EQ(after.DiscardRankCount, before.DiscardRankCount);
  }
}

}  // namespace
}  // namespace canasta::test
