// The arena: a pair's two matches deal the same cards to the same seats with
// the levels swapped, and the thread count never changes a result.
#include "harness/arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace canasta {
namespace {

std::string Describe(const TArenaMatch& m) {
  return std::to_string(m.FirstScore) + ":" + std::to_string(m.SecondScore) + " in " +
         std::to_string(m.Hands) + " hands, margin " + std::to_string(m.MarginSum);
}

// The same level in both seats: the two matches of a pair are the same
// game seat by seat, so each side's score comes back under the other name.
TEST(Arena, APairPlaysTheSameDealsWithTheSeatsSwapped) {
  for (TArenaLevel level : {TArenaLevel::Expert, TArenaLevel::Random}) {
    SCOPED_TRACE(ArenaLevelName(level));
    TArenaOptions o;
    o.First = o.Second = level;
    o.Pairs = 3;
    o.Seed = 9;
    o.CheckEveryAction = true;
    const TArenaResult r = RunArena(o);
    ASSERT_EQ(r.Matches.size(), 6u);
    EXPECT_EQ(r.Violations, 0);
    for (int p = 0; p < 3; ++p) {
      const TArenaMatch &a = r.Matches[2 * p], &b = r.Matches[2 * p + 1];
      EXPECT_TRUE(a.FirstOnPlayerSide);
      EXPECT_FALSE(b.FirstOnPlayerSide);
      EXPECT_EQ(a.DeckKeys, b.DeckKeys) << "pair " << p;
      EXPECT_EQ(a.FirstScore, b.SecondScore) << Describe(a) << " / " << Describe(b);
      EXPECT_EQ(a.SecondScore, b.FirstScore) << Describe(a) << " / " << Describe(b);
      EXPECT_EQ(a.MarginSum, -b.MarginSum);
    }
    // Every pair has decks of its own.
    EXPECT_NE(r.Matches[0].DeckKeys.front(), r.Matches[2].DeckKeys.front());
  }
}

// Different levels: still the same decks for both matches of a pair, as
// far as both went.
TEST(Arena, DifferentLevelsGetTheSameDecksInAPair) {
  TArenaOptions o;
  o.First = TArenaLevel::Advanced;
  o.Second = TArenaLevel::Beginner;
  o.Pairs = 2;
  const TArenaResult r = RunArena(o);
  for (int p = 0; p < 2; ++p) {
    const auto &a = r.Matches[2 * p].DeckKeys, &b = r.Matches[2 * p + 1].DeckKeys;
    const size_t common = std::min(a.size(), b.size());
    ASSERT_GT(common, 0u);
    EXPECT_TRUE(std::equal(a.begin(), a.begin() + common, b.begin())) << "pair " << p;
  }
}

// Matches spread over threads come out as on one thread, the Master's too
// (it gets fewer playout threads of its own when the matches take more).
TEST(Arena, TheThreadCountNeverChangesTheResults) {
  TArenaOptions o;
  o.First = TArenaLevel::Master;
  o.Second = TArenaLevel::Advanced;
  o.ThinkMs = 1;
  o.Pairs = 1;
  o.Seed = 4;
  o.CheckEveryAction = true;
  const TArenaResult one = RunArena(o);
  o.Jobs = 3;
  const TArenaResult three = RunArena(o);
  ASSERT_EQ(one.Matches.size(), three.Matches.size());
  for (size_t i = 0; i < one.Matches.size(); ++i) {
    EXPECT_EQ(Describe(one.Matches[i]), Describe(three.Matches[i])) << "match " << i;
    EXPECT_EQ(one.Matches[i].DeckKeys, three.Matches[i].DeckKeys) << "match " << i;
  }
  EXPECT_EQ(one.Share, three.Share);
  EXPECT_EQ(one.Violations, 0) << one.Matches[0].FirstViolation;
}

// The report's last line holds the fields the scripts read.
TEST(Arena, TheLastLineHoldsTheShareAndItsInterval) {
  TArenaOptions o;
  o.First = TArenaLevel::Advanced;
  o.Second = TArenaLevel::Random;
  o.Pairs = 3;
  const TArenaResult r = RunArena(o);
  const std::string report = ArenaReport(o, r);
  const std::string last = report.substr(report.rfind('\n', report.size() - 2) + 1);
  for (const char* field : {"matches=6 ", "share=", "ci_low=", "ci_high=", "hands_per_sec="})
    EXPECT_NE(last.find(field), std::string::npos) << field << " in " << last;
  EXPECT_LE(r.CiLow, r.Share);
  EXPECT_GE(r.CiHigh, r.Share);
}

// The Master against the Expert under the rule sets that change the most,
// every move checked: no card lost or doubled, every hand ends.
TEST(Arena, TheMasterPlaysEveryRuleSetSoundly) {
  TRules oneCanasta;
  oneCanasta.NumberOfCanastas = 1;
  TRules naturalPairs;
  naturalPairs.NaturalPair = true;
  naturalPairs.AddExistingMeld = true;
  for (const TRules& rules : {HoyleRules(), oneCanasta, naturalPairs}) {
    TArenaOptions o;
    o.First = TArenaLevel::Master;
    o.Second = TArenaLevel::Expert;
    o.ThinkMs = 1;
    o.Pairs = 1;
    o.Rules = rules;
    o.CheckEveryAction = true;
    const TArenaResult r = RunArena(o);
    EXPECT_EQ(r.Violations, 0) << r.Matches[0].FirstViolation << r.Matches[1].FirstViolation;
    EXPECT_EQ(r.StuckHands, 0);
    EXPECT_EQ(r.FirstWins + r.SecondWins + r.Draws, 2);
  }
}

// Every pair won: the interval still has a width (so few pairs prove less).
TEST(Arena, ACleanSweepStillHasAnInterval) {
  TArenaOptions o;
  o.First = TArenaLevel::Expert;
  o.Second = TArenaLevel::Random;
  o.Pairs = 5;
  const TArenaResult r = RunArena(o);
  ASSERT_EQ(r.FirstWins, 10);
  EXPECT_EQ(r.Share, 1.0);
  EXPECT_LT(r.CiLow, 0.9);
  EXPECT_EQ(r.CiHigh, 1.0);
}

}  // namespace
}  // namespace canasta
