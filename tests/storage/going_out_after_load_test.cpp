// Going out right after a load scores as it would have without the load:
// whether a side had melded before its turn (a concealed going out earns
// double) is not in the saved game nor in the partner's LOADGAME, so it must
// come back from the melds. Every position a person could save in seeded
// matches is saved and loaded into a fresh program, and the hand is scored
// on both as if the side to move went out there.
#include <gtest/gtest.h>

#include <string>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "harness/self_play.h"
#include "network/payloads.h"
#include "network/remote_opponent.h"
#include "storage/saved_game.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

std::string Written(const TScoreTable& t) {
  std::string out;
  for (const TScoreRow& row : t)
    out += std::to_string(row.Count) + "/" + std::to_string(row.Value) + " ";
  return out;
}

std::string Where(const TGame& g) {
  return "phase " + std::to_string(g.State().Player().TurnPhase) + ", drawn " +
         std::to_string(g.State().Player().Turn.HasDrawn) + ", pile pending " +
         std::to_string(g.State().Player().Turn.PileTakingPending) + ", melds before the turn " +
         std::to_string(g.State().Player().MeldValueBeforeTurn);
}

struct TLoadCheck {
  int64_t Positions = 0, Differences = 0, MeldedBefore = 0;
  std::string First;
  void Compare(const TGame& live, const TScoreTable& loaded, const char* how) {
    ++Positions;
    if (live.State().Player().MeldValueBeforeTurn != 0) ++MeldedBefore;
    const std::string want = Written(live.ScoreSide(TSide::Player, WentOutPlayer));
    const std::string got = Written(loaded);
    if (want == got) return;
    ++Differences;
    if (First.empty()) First = std::string(how) + " at " + Where(live) + ": " + got + "not " + want;
  }
};

// Only positions that a save would write: the player's turn, the pile not
// being taken (the meld check is run on the loaded copy).
bool Saveable(const TGame& g) {
  const uint8_t phase = g.State().Player().TurnPhase;
  return !g.State().OpponentsTurn && phase != PhaseOpponent && phase != PhaseHandOver &&
         !g.State().Player().Turn.PileTakingPending;
}

class GoingOutAfterLoad : public ::testing::TestWithParam<uint8_t> {};

TEST_P(GoingOutAfterLoad, ScoresAsWithoutTheLoadAtEveryPositionOfSeededMatches) {
  TLoadCheck file, partner;
  TSelfPlayOptions o;
  o.Level = GetParam();
  o.Matches = 3;
  o.Seed = 41;
  o.TimeTurns = false;
  o.AfterPlayerAction = [&](TGame& live) {
    if (!Saveable(live)) return;
    const std::string text =
        FormatSavedGame(live.State(), live.TableSize.Index, [] { return int32_t{417}; });
    RecordingHost host;
    TGame fresh(host, host, 3);
    ASSERT_TRUE(LoadGameFromText(fresh, text, "game.can").Ok);
    if (!fresh.MeldCheckWithTopCard()) return;  // a save is refused there
    file.Compare(live, fresh.ScoreSide(TSide::Player, WentOutPlayer), "loaded from the file");

    // The partner holds the same game from the other side: the loader's
    // player is its opponent, who goes out in the turn it is playing.
    RecordingHost partnerHost;
    TGame far(partnerHost, partnerHost, 5);
    net::TRemoteOpponent(far).Apply(net::LoadedGameOf(fresh.State()));
    partner.Compare(live, far.ScoreSide(TSide::Opponent, WentOutOpponent),
                    "the partner's LOADGAME");
  };
  const TSelfPlayResult r = RunSelfPlay(o);
  ASSERT_EQ(r.Matches, o.Matches);
  ASSERT_EQ(r.Violations, 0) << r.FirstViolation;
  // The matches reach positions after melds, where the bonus is the normal one.
  EXPECT_GT(file.MeldedBefore, 100);
  EXPECT_GT(file.Positions, 500);
  EXPECT_EQ(file.Differences, 0) << file.Differences << " of " << file.Positions << "; first "
                                 << file.First;
  EXPECT_EQ(partner.Differences, 0)
      << partner.Differences << " of " << partner.Positions << "; first " << partner.First;
}

INSTANTIATE_TEST_SUITE_P(Levels, GoingOutAfterLoad, ::testing::Values(0, 2), [](const auto& info) {
  return info.param == 0 ? std::string("Beginner") : std::string("Expert");
});

}  // namespace
}  // namespace canasta
