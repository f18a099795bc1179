// Beginner and Advanced: the first meld, completing canastas, going out with
// pairs, the pile decision and the discard choice.
#include <gtest/gtest.h>

#include "computer_table.h"
#include "harness/meld_audit.h"
#include "support/position.h"

namespace canasta::test {
namespace {

struct Beginner : TBeginnerPlayer {
  using TBeginnerPlayer::ChooseDiscard;
  using TBeginnerPlayer::WantDiscardPile;
};
struct Advanced : TAdvancedPlayer {
  using TAdvancedPlayer::ChooseDiscard;
  using TAdvancedPlayer::WantDiscardPile;
};

struct FirstMeldCase {
  const char* Name;
  int Level;
  const char* Hand;
  bool NaturalPair;
  int32_t Minimum;
  bool Possible;
  int Pairs;
};

class FirstMeldPossibleTest : public ::testing::TestWithParam<FirstMeldCase> {};

// FirstMeldPossible is asked only after the rules, the hand, the attachment and InitialMinimum are
// set and CountCardsNow has run, so its answer concerns this case's hand and minimum.
TEST_P(FirstMeldPossibleTest, Decides) {
  const FirstMeldCase& c = GetParam();
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.NaturalPair = c.NaturalPair; });
  t.SetOpponentHand(Cards(c.Hand));
  Beginner b;
  Advanced a;
  // The cast gives both branches of the conditional the type TBeginnerPlayer&; the Advanced
  // converts to it, so TAdvancedPlayer derives from TBeginnerPlayer. A Level of 0 picks the
  // Beginner, any other value the Advanced.
  TBeginnerPlayer& p = c.Level == 0 ? static_cast<TBeginnerPlayer&>(b) : a;
  p.Attach(t.Game, t.Moves);
  p.InitialMinimum = c.Minimum;
  p.CountCardsNow();
  const auto r = p.FirstMeldPossible();
  EXPECT_EQ(r.Possible, c.Possible);
  EXPECT_EQ(r.Pairs, c.Pairs);
}

// Each instance is named after its Name field in gtest's output. The two AdvancedKeepsSeven cases
// differ by one card: 13 cards minus six melded kings and queens leaves 7, which passes, while 12
// leaves 6, which fails. The last two cases share a hand and differ only in the minimum, 50
// against 90.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstMeldPossibleTest,
    ::testing::Values(
        // Beginner: no wildcards while natural pairs are required.
        FirstMeldCase{"BeginnerNaturalPairOn", 0, "Jo Kh Kd Ah Ad", true, 50, false, 0},
        FirstMeldCase{"BeginnerNaturalPairOff", 0, "Jo Kh Kd Ah Ad", false, 50, true, 1},
        // Counting stops at the minimum, and a card must stay for the discard.
        FirstMeldCase{"BeginnerNoCardLeft", 0, "Qs Qd Qh Ks Kd Kh", true, 50, false, 0},
        FirstMeldCase{"BeginnerFiveLeft", 0, "Qs Qd Qh Ks Kd Kh 5s", true, 50, true, 0},
        // Advanced keeps seven cards in hand.
        FirstMeldCase{"AdvancedKeepsSeven", 1, "Ks Kd Kh Qs Qd Qh 5s 6s 7s 8s 9s 10s Jc", true, 50,
                      true, 0},
        FirstMeldCase{"AdvancedTooFewLeft", 1, "Ks Kd Kh Qs Qd Qh 5s 6s 7s 8s 9s 10s", true, 50,
                      false, 0},
        // Advanced: no pair at 50, one pair at 90.
        FirstMeldCase{"AdvancedNoPairAt50", 1, "Ah Ad Jo 5s 6s 7s 8s 9s 10s Jc Qd 4h", false, 50,
                      false, 1},
        FirstMeldCase{"AdvancedOnePairAt90", 1, "Ah Ad Jo 5s 6s 7s 8s 9s 10s Jc Qd 4h", false, 90,
                      true, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// MeldAfter and WildcardsAfter are the card count and wildcard count of column 9 after
// CompleteCanastas. An empty Meld places nothing there.
struct CompleteCase {
  const char* Name;
  const char* Hand;
  const char* Meld;  // tens
  int MeldAfter;
  int WildcardsAfter;
};

class CompleteCanastasTest : public ::testing::TestWithParam<CompleteCase> {};

// WildcardsIn counts cards of Rank below 2 in the column. The hand must keep at least one card,
// and the table must still pass CheckInvariants.
TEST_P(CompleteCanastasTest, AtMostThreeWildcardsAndACardLeft) {
  const CompleteCase& c = GetParam();
  ComputerTable t;
  t.SetOpponentHand(Cards(c.Hand));
  // Testing the first character skips SetOpponentMeld for an empty meld string.
  if (*c.Meld) t.SetOpponentMeld(9, Cards(c.Meld));
  // Marks the computer as melded: MeldValue becomes the points of its non-red-three meld cards.
  t.Melded();
  Beginner p;
  p.Attach(t.Game, t.Moves);
  p.CompleteCanastas();
  EXPECT_EQ(t.Meld(9), c.MeldAfter);
  EXPECT_EQ(t.WildcardsIn(9), c.WildcardsAfter);
  EXPECT_GE(t.Game.State().Opponent().Hand.Count, 1);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

// In TwoMoreOntoOne, four tens with one joker take 10h and two of the three twos, giving 7 cards
// with 3 wildcards. In WouldEmptyHand, melding all seven cards would leave no discard, so column 9
// stays empty. Adding 5s in NewCanastaKeepsCard allows the canasta of seven.
INSTANTIATE_TEST_SUITE_P(
    Table, CompleteCanastasTest,
    ::testing::Values(CompleteCase{"TwoMoreOntoOne", "10h 2s 2c 2d 5s", "10s 10c 10d Jo", 7, 3},
                      CompleteCase{"WouldMakeFour", "10d 2s 2c 5s", "10s 10c Jo 2h", 4, 2},
                      CompleteCase{"WouldEmptyHand", "10s 10d 10h 10c 2s 2c 2d", "", 0, 0},
                      CompleteCase{"NewCanastaKeepsCard", "10s 10d 10h 10c 2s 2c 2d 5s", "", 7, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

// Column 9 already holds a canasta. Kh Kd and Ah Ad each take one wildcard, so 6 cards are melded
// and 7s stays for the discard.
TEST(Beginner, GoesOutWithPairsAcesFirst) {
  ComputerTable t;
  t.SetOpponentHand(Cards("Kh Kd 2s Ah Ad Jo 7s"));
  t.SetOpponentMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
  t.Melded();
  Beginner p;
  p.Attach(t.Game, t.Moves);
  p.GoOutWithPairs();
  EXPECT_EQ(t.Meld(13), 3);
  EXPECT_EQ(t.Meld(12), 3);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 1);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Cards[0].Code, Code("7s"));
  // The joker went to the aces, the two to the kings.
  for (int i = 0; i < t.Game.State().Opponent().Melds.Count; ++i) {
    const TCard& c = t.Game.State().Opponent().Melds.Cards[i];
    if (c.Rank == 0) {
      EXPECT_EQ(c.Column, 13);
    }
    if (c.Rank == 1) {
      EXPECT_EQ(c.Column, 12);
    }
  }
}

// Spare wildcards never leave a column with more wildcards than naturals:
// such a table may not stand, and a partner's program refuses it as a
// going out.
struct SpareCase {
  const char* Name;
  int Level;
  const char* Hand;
  const char* Canasta;  // column 9
};

class SpareWildcardsTest : public ::testing::TestWithParam<SpareCase> {};

// CountOddMelds must find nothing after GoOutWithPairs places the spare jokers and twos beside the
// canasta in column 9.
TEST_P(SpareWildcardsTest, NoColumnGetsMoreWildcardsThanNaturals) {
  const SpareCase& c = GetParam();
  ComputerTable t;
  t.SetOpponentHand(Cards(c.Hand));
  t.SetOpponentMeld(9, Cards(c.Canasta));
  t.Melded();
  Beginner b;
  Advanced a;
  TBeginnerPlayer& p = c.Level == 0 ? static_cast<TBeginnerPlayer&>(b) : a;
  p.Attach(t.Game, t.Moves);
  p.GoOutWithPairs();
  EXPECT_EQ(CountOddMelds(t.Game), 0);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SpareWildcardsTest,
    ::testing::Values(SpareCase{"BeginnerPairTakesOneMore", 0, "Kh Kd Jo Jo 2c 5s",
                                "10s 10c 10d 10h 10s 10c 10d"},
                      SpareCase{"BeginnerMixedCanastaTakesOne", 0, "Kh Kd Jo Jo 2c 5s",
                                "10s 10c 10d 10h Jo 2s 2h"},
                      SpareCase{"AdvancedRestOntoAMixedCanasta", 1, "Kh Kd Jo Jo 2c 2d",
                                "10s 10c 10d 10h Jo 2s 2h"}),
    [](const auto& info) { return std::string(info.param.Name); });

// PlayTurn drives the full turn through the engine. HandEnded looks for a "scoring " request
// logged by the host, and WentOut must name the computer's side.
TEST(Beginner, WholeTurnGoesOut) {
  ComputerTable t;
  t.SetPlayerHand(Cards("9d 9h"));
  t.SetOpponentHand(Cards("Kh Kd 2s Ah Ad Jo"));
  t.SetOpponentMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
  t.Melded();
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("7s"));
  Beginner p;
  PlayTurn(t.Game, p);
  EXPECT_TRUE(t.HandEnded());
  EXPECT_EQ(t.Game.State().WentOut, WentOutOpponent);
}

// A TheirColumn of 0 gives the player no meld. Expected is the code of the card ChooseDiscard must
// pick.
struct DiscardCase {
  const char* Name;
  int Level;
  const char* Hand;
  const char* Pile;
  int TheirColumn;
  const char* TheirMeld;
  const char* Expected;
};

class DiscardTest : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(DiscardTest, Picks) {
  const DiscardCase& c = GetParam();
  // Every one of the 20 seeds must yield the same discard, so chance never changes the choice.
  for (uint64_t seed = 1; seed <= 20; ++seed) {  // Advanced draws at random
    ComputerTable t(seed);
    t.SetOpponentHand(Cards(c.Hand));
    t.SetDiscardPile(Cards(c.Pile));
    if (c.TheirColumn) t.SetPlayerMeld(c.TheirColumn, Cards(c.TheirMeld));
    SetPosition(t.Game, [&](TGameState& pos) {
      pos.Opponent().MeldValue = 50;  // melded: the pile is not frozen
    });
    Beginner b;
    Advanced a;
    // p is used only for Attach. ChooseDiscard is called through b or a because the test structs
    // are what make it callable.
    TComputerBase& p = c.Level == 0 ? static_cast<TComputerBase&>(b) : a;
    p.Attach(t.Game, t.Moves);
    const TDiscardChoice choice = c.Level == 0 ? b.ChooseDiscard() : a.ChooseDiscard();
    ASSERT_GE(choice.HandIndex, 0);
    EXPECT_EQ(t.Game.State().Opponent().Hand.Cards[choice.HandIndex].Code, Code(c.Expected))
        << seed;
  }
}

// BlockWithTwo is BlockWithThree without the 3s, so the two becomes the block.
INSTANTIATE_TEST_SUITE_P(
    Table, DiscardTest,
    ::testing::Values(
        // The player's kings lack one card: block with a black three, else a two.
        DiscardCase{"BlockWithThree", 0, "Ks 2h 5d 5c 9s 3s", "4c 6d", 12, "Kh Kd Kc Kh Kd Kc",
                    "3s"},
        DiscardCase{"BlockWithTwo", 0, "Ks 2h 5d 5c 9s", "4c 6d", 12, "Kh Kd Kc Kh Kd Kc", "2h"},
        // Singletons the player has not melded go first.
        DiscardCase{"UnmeldedSingleton", 0, "5s 9s Kc Kd Jh Jd", "4c", 8, "9h 9d 9c", "5s"},
        DiscardCase{"ThreeHeldBack", 0, "3s 5s Kc Kd", "4c", 0, "", "5s"},
        // Advanced with a large pile throws its black three.
        DiscardCase{"AdvancedLargePileThree", 1, "3s 5d 9c Kh Ks", "4c 4d 6c 6d 7c 7d", 0, "",
                    "3s"},
        // Advanced with a small pile never gives the player a seventh card.
        DiscardCase{"AdvancedSmallPileSkipsSix", 1, "9s Kh 5d 5c 7d 7c", "4c", 8,
                    "9h 9d 9c 9h 9d 9c", "Kh"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Advanced, canastas still required: a first meld but no canasta plan.
int AdvancedTakes(const char* pile, int tries) {
  // Counts, over seeds 1 to tries, how often the Advanced wants the given pile with the same
  // fourteen-card hand while a canasta is required.
  int taken = 0;
  for (int seed = 1; seed <= tries; ++seed) {
    ComputerTable t(static_cast<uint64_t>(seed));
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.CanastaRequired = true; });
    t.SetOpponentHand(Cards("Ks Kd Kh 10s 10d 10h Qh Qd 4s 5d 6c 7h 8s 9c"));
    t.SetDiscardPile(Cards(pile));
    Advanced p;
    p.Attach(t.Game, t.Moves);
    if (p.WantDiscardPile()) ++taken;
    // The count stays 14 after every decision, so WantDiscardPile takes no cards.
    EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 14);  // the top card was only looked at
  }
  return taken;
}

TEST(Advanced, SmallPileNeverTakenWithoutCanastaPlan) {
  EXPECT_EQ(AdvancedTakes("4c 5c 6d Qs", 200), 0);
}

// 400 tries at three in four is 300 takes. The bounds 260 and 340 allow for the spread between
// seeds.
TEST(Advanced, TenCardPileTakenThreeTimesInFour) {
  const int taken = AdvancedTakes("4c 5c 6d 7d 8d 9d Jd Js 4h Qs", 400);
  EXPECT_GT(taken, 260);
  EXPECT_LT(taken, 340);
}

// Kh Kd together with the top card Ks make three kings, so every seed must take the pile.
TEST(Advanced, PairInHandCountsTheTopCard) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    ComputerTable t(seed);
    t.SetOpponentHand(Cards("Kh Kd 5s 6s 7s 9s"));
    t.SetOpponentMeld(8, Cards("10s 10c 10d"));
    t.Melded();
    t.SetDiscardPile(Cards("4c Ks"));
    Advanced p;
    p.Attach(t.Game, t.Moves);
    EXPECT_TRUE(p.WantDiscardPile()) << seed;
  }
}

// Nine cards leave the hand: three black threes in column 2, and kings and aces with one wildcard
// each in columns 12 and 13.
TEST(Advanced, GoOutWithPairsMeldsBlackThrees) {
  ComputerTable t;
  t.SetOpponentHand(Cards("Kh Kd Ah Ad Jo 2s 3s 3c 3s"));
  // Going out is tried only with the canasta it needs.
  t.SetOpponentMeld(7, Cards("8s 8c 8d 8h 8s 8c 8d"));
  t.Melded();
  Advanced p;
  p.Attach(t.Game, t.Moves);
  p.GoOutWithPairs();
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 0);
  EXPECT_EQ(t.Meld(2), 3);
  EXPECT_EQ(t.Meld(12), 3);
  EXPECT_EQ(t.Meld(13), 3);
}

// Ks Kd Kh and the pile's top Kc give four kings. Together with Jo Jo 2s that makes seven cards, a
// canasta as the first meld, while low cards stay in hand.
TEST(Advanced, CanastaFirstMeldWhileTakingThePile) {
  ComputerTable t;
  t.SetOpponentHand(Cards("Ks Kd Kh Jo Jo 2s Qs Qd Qh 5d 6c 7h 8s 9c 4d"));
  t.SetDiscardPile(Cards("4c 5h Kc"));
  Advanced p;
  PlayTurn(t.Game, p);
  EXPECT_GE(t.Meld(12), 7);  // four kings and three wildcards in one go
  EXPECT_GT(t.Game.State().Opponent().MeldValue, 0);
  EXPECT_EQ(t.Game.State().Opponent().MeldStatus.Canastas, 1);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

}  // namespace
}  // namespace canasta::test
