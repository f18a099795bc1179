// Whole matches of each level against the random player: every card stays
// in play exactly once, every hand ends, under the default and the Hoyle rules.
#include "harness/self_play.h"

#include <gtest/gtest.h>

namespace canasta {
namespace {

struct SimCase {
  const char* Name;
  uint8_t Level;
  int32_t Aggressiveness;
  bool Hoyle;
};

class SelfPlayTest : public ::testing::TestWithParam<SimCase> {};

TEST_P(SelfPlayTest, NoViolations) {
  const SimCase& c = GetParam();
  TSelfPlayOptions o;
  o.Level = c.Level;
  o.Aggressiveness = c.Aggressiveness;
  o.Matches = 20;
  o.Seed = 5;
  if (c.Hoyle) o.Rules = HoyleRules();
  const TSelfPlayResult r = RunSelfPlay(o);
  EXPECT_EQ(r.Violations, 0) << r.FirstViolation;
  EXPECT_EQ(r.StuckHands, 0);
  EXPECT_EQ(r.Matches, 20);
  EXPECT_EQ(r.PlayerWins + r.OpponentWins + r.Draws, 20);
  EXPECT_GT(r.Hands, 20);
  EXPECT_EQ(r.WildcardErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SelfPlayTest,
    ::testing::Values(SimCase{"Beginner", 0, 50, false}, SimCase{"Advanced", 1, 50, false},
                      SimCase{"Expert", 2, 50, false}, SimCase{"ExpertTimid", 2, 0, false},
                      SimCase{"ExpertBold", 2, 100, false}, SimCase{"BeginnerHoyle", 0, 50, true},
                      SimCase{"AdvancedHoyle", 1, 50, true}, SimCase{"ExpertHoyle", 2, 50, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A level on the player's side against each level: whole matches through
// the same side operations, every move of either level checked as it is made.
struct LevelsCase {
  const char* Name;
  uint8_t Player, Opponent;
  bool Hoyle;
};

class LevelAgainstLevelTest : public ::testing::TestWithParam<LevelsCase> {};

TEST_P(LevelAgainstLevelTest, PlaysWholeMatchesOnThePlayersSide) {
  const LevelsCase& c = GetParam();
  TSelfPlayOptions o;
  o.PlayerLevel = c.Player;
  o.Level = c.Opponent;
  o.Matches = 6;
  o.Seed = 3;
  if (c.Hoyle) o.Rules = HoyleRules();
  const TSelfPlayResult r = RunSelfPlay(o);
  EXPECT_EQ(r.Violations, 0) << r.FirstViolation;
  EXPECT_EQ(r.StuckHands, 0);
  EXPECT_EQ(r.PlayerFaults, 0) << r.FirstPlayerFault;
  EXPECT_EQ(r.Matches, 6);
  EXPECT_EQ(r.PlayerWins + r.OpponentWins + r.Draws, 6);
  EXPECT_EQ(r.WildcardErrors, 0);
  // The player's side was played by the level, move by move: at least a
  // draw and a discard in every hand.
  EXPECT_GT(r.PlayerSideMoves, 2 * r.Hands);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAgainstLevelTest,
                         ::testing::Values(LevelsCase{"BeginnerBeginner", 0, 0, false},
                                           LevelsCase{"BeginnerExpert", 0, 2, false},
                                           LevelsCase{"AdvancedAdvanced", 1, 1, false},
                                           LevelsCase{"AdvancedBeginner", 1, 0, false},
                                           LevelsCase{"ExpertAdvanced", 2, 1, false},
                                           LevelsCase{"ExpertExpert", 2, 2, false},
                                           LevelsCase{"ExpertExpertHoyle", 2, 2, true},
                                           LevelsCase{"AdvancedExpertHoyle", 1, 2, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SelfPlay, UncheckedPlaysTheSameMatches) {
  // The checks only read the table: without them the same seed plays the
  // same matches, so raw speed can be compared under any rules.
  for (const TRules& rules : {TRules{}, HoyleRules()}) {
    TSelfPlayOptions o;
    o.Level = 2;
    o.Matches = 5;
    o.Seed = 9;
    o.Rules = rules;
    const TSelfPlayResult checked = RunSelfPlay(o);
    o.CheckEveryAction = false;
    const TSelfPlayResult unchecked = RunSelfPlay(o);
    EXPECT_EQ(unchecked.Hands, checked.Hands);
    EXPECT_EQ(unchecked.PlayerWins, checked.PlayerWins);
    EXPECT_EQ(unchecked.OpponentWins, checked.OpponentWins);
    EXPECT_EQ(unchecked.MarginSum, checked.MarginSum);
    EXPECT_EQ(unchecked.OddMelds, checked.OddMelds);
    EXPECT_EQ(unchecked.Violations, 0);
  }
}

TEST(SelfPlay, SummaryLineFormat) {
  TSelfPlayResult r;
  r.Matches = 3;
  r.Hands = 12;
  r.PlayerWins = 1;
  r.OpponentWins = 2;
  r.Seconds = 2;
  r.OddMelds = 4;
  EXPECT_EQ(SummaryLine(r),
            "matches=3 hands=12 player_wins=1 opponent_wins=2 draws=0 hands_per_sec=6 "
            "violations=0 odd_melds=4");
}

}  // namespace
}  // namespace canasta
