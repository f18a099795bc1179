// What the Master reads from the other side's play: the weights of its worlds
// follow what the other side did on the table, and only that.
#include "computer/master_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "computer/master_search.h"
#include "computer_table.h"

namespace canasta::test {
namespace {

// A rank's weight after the other side's turn: at most Max and at least Min.
struct RankWeight {
  const char* Card;  // any card of the rank
  double Min, Max;
};

struct ReadingCase {
  const char* Name;
  const char* PileLeft;   // as the Master's turn left it, bottom first
  const char* MeldsLeft;  // the other side's melds then ("" : not melded yet)
  const char* PileFound;  // as the other side's turn left it
  const char* MeldsFound;
  const char* Known;  // cards of the other hand the Master has seen since
  std::vector<RankWeight> Weights;
};

constexpr double Plain = 1.0;

const ReadingCase Cases[] = {
    {"ThrewASeven",
     "4c Qd",
     "",
     "4c Qd 7h",
     "",
     "",
     {{"7s", 0, 0.2}, {"Qs", Plain, Plain}, {"4s", Plain, Plain}}},
    {"LeftAPileAPairWouldTake",
     "4c Kd",
     "9s 9c 9h",
     "4c Kd 8h",
     "9s 9c 9h",
     "",
     {{"Ks", 0, 0.3}, {"8s", 0, 0.2}, {"9d", 0, 0.6}, {"4s", Plain, Plain}}},
    {"LeftAPileBeforeItsFirstMeld",
     "4c Kd",
     "",
     "4c Kd 8h",
     "",
     "",
     {{"Ks", Plain, Plain}, {"8s", 0, 0.2}}},
    {"LeftABlackThree",
     "4c 3s",
     "9s 9c 9h",
     "4c 3s 8h",
     "9s 9c 9h",
     "",
     {{"4s", Plain, Plain}, {"8s", 0, 0.2}, {"Ks", Plain, Plain}}},
    {"TookThePileWithTwoKings",
     "4c 9d Kd",
     "",
     "6h",
     "Kd Ks Kh",
     "4c 9d",
     {{"Ks", 0, 0.6}, {"6s", 0, 0.2}, {"9s", Plain, Plain}, {"4s", Plain, Plain}}},
};

int RankOfName(const char* name) {
  return RankOf(static_cast<uint8_t>(Cards(name)[0]));
}

void SetTheirMelds(ComputerTable& t, const char* melds) {
  const std::vector<int> cards = Cards(melds);
  if (!cards.empty()) t.SetPlayerMeld(RankOf(static_cast<uint8_t>(cards[0])), cards);
}

// The Master (the opponent's side) ends its turn, the other side plays its
// turn as the case says, the Master's next turn begins. Hidden: the seed of
// a new deal of what the Master cannot see before its turn begins.
TDealWeights ReadCase(const ReadingCase& c, std::optional<uint64_t> hidden) {
  ComputerTable t;
  t.SetOpponentHand(Cards("5s 5h Jc Jd 10h"));
  t.SetPlayerHand(Cards("6s 7c 8d 9h 10c Qh Ac 4d 4h Jh"));
  t.SetStock(Cards("Kc 7d 7s 8s 6c 6d Ah Qc 10d 5c 2c Jo"));
  t.SetDiscardPile(Cards(c.PileLeft));
  SetTheirMelds(t, c.MeldsLeft);
  TTableReading reading;
  reading.MyTurnEnded(t.Game.State(), TSide::Opponent, t.Game.HandsStarted());
  t.SetDiscardPile(Cards(c.PileFound));
  SetTheirMelds(t, c.MeldsFound);
  const std::vector<int> known = Cards(c.Known);
  const std::vector<int> hand = Cards("6s 7c 8d 9h 10c Qh Ac 4d 4h Jh");
  std::vector<int> handNow = hand;
  handNow.insert(handNow.end(), known.begin(), known.end());
  t.SetPlayerHand(handNow);
  for (size_t i = 0; i < known.size(); ++i)
    t.Game.AddKnownCard(TSide::Player, t.Game.State().Player().Hand.Cards[hand.size() + i]);
  if (hidden)
    SetPosition(t.Game, [&](TGameState& pos) { DealHiddenCards(pos, TSide::Opponent, *hidden); });
  reading.MyTurnBegins(t.Game.State(), TSide::Opponent, t.Game.HandsStarted());
  return reading.Weights(t.Game.State(), TSide::Opponent);
}

class MasterReadingTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(MasterReadingTest, WhatTheOtherSideDidWeighsItsRanks) {
  const ReadingCase& c = GetParam();
  const TDealWeights w = ReadCase(c, std::nullopt);
  for (const RankWeight& e : c.Weights) {
    EXPECT_GE(w.Hand[RankOfName(e.Card)], e.Min) << e.Card;
    EXPECT_LE(w.Hand[RankOfName(e.Card)], e.Max) << e.Card;
  }
}

// The reading comes from the table the side sees: a new deal of the other
// hand and the stock leaves it as it was.
TEST_P(MasterReadingTest, TheHiddenCardsNeverChangeTheReading) {
  const ReadingCase& c = GetParam();
  const TDealWeights seen = ReadCase(c, std::nullopt);
  for (uint64_t seed : {5u, 6u, 7u})
    EXPECT_EQ(ReadCase(c, seed).Hand, seen.Hand) << "hidden cards dealt with seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Turns, MasterReadingTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// What was seen counts less as the other side draws new cards, and nothing
// is carried into the next deal.
TEST(MasterReading, WhatWasSeenFadesAndEndsWithTheHand) {
  TTableReading reading;
  const int seven = RankOfName("7h");
  reading.TheyThrew(seven);
  ComputerTable t;
  const TDealWeights first = reading.Weights(t.Game.State(), TSide::Opponent);
  for (int turn = 0; turn < 5; ++turn) reading.TheyDrew();
  const TDealWeights later = reading.Weights(t.Game.State(), TSide::Opponent);
  EXPECT_LT(first.Hand[seven], later.Hand[seven]);
  EXPECT_LT(later.Hand[seven], Plain);
  reading.NewHand();
  EXPECT_EQ(reading.Weights(t.Game.State(), TSide::Opponent).Hand[seven], Plain);
}

// The worlds follow the weights: a rank the other side threw is dealt into
// its hand less often; the cards it took with the pile are in it always.
TEST(MasterReading, TheWorldsFollowTheWeights) {
  ComputerTable t;
  t.SetPlayerHand(Cards("6s 7c 8d 9h 10c Qh 4c"));
  t.SetOpponentHand(Cards("5s 5h Jc"));
  t.SetStock(Cards("Kc 7d 7s 8s 6c 6d Ah Qc 10d 5c 7h Jo"));
  t.SetDiscardPile(Cards("Kd"));
  t.Game.AddKnownCard(TSide::Player, t.Game.State().Player().Hand.Cards[6]);  // the 4c
  TTableReading reading;
  const int seven = RankOfName("7h");
  reading.TheyThrew(seven);
  const TDealWeights w = reading.Weights(t.Game.State(), TSide::Opponent);
  int uniformSevens = 0, readSevens = 0;
  for (uint64_t seed = 0; seed < 200; ++seed)
    for (const TDealWeights* weights : {static_cast<const TDealWeights*>(nullptr), &w}) {
      TGameState world = t.Game.State();
      DealHiddenCards(world, TSide::Opponent, seed, weights);
      const TCardPile& hand = world.Player().Hand;
      EXPECT_EQ(hand.Cards[6].Code, Code("4c")) << seed;
      for (int i = 0; i < hand.Count; ++i)
        if (hand.Cards[i].Rank == seven) ++(weights ? readSevens : uniformSevens);
    }
  EXPECT_GT(uniformSevens, 60);
  EXPECT_LT(readSevens * 3, uniformSevens);
}

// Once the other side has melded it lays three naturals of a rank: its hand
// in the worlds holds no three of one.
TEST(MasterReading, AfterItsFirstMeldTheOtherHandHoldsNoThreeOfARank) {
  ComputerTable t;
  t.SetPlayerHand(Cards("6s 7c 8d 9h 10c Qh 4c Jd Ks As 5d"));
  t.SetPlayerMeld(RankOfName("9s"), Cards("9s 9c 9d"));
  t.SetOpponentHand(Cards("5s 5h Jc"));
  t.SetDiscardPile(Cards("Kd"));
  const TDealWeights read = TTableReading{}.Weights(t.Game.State(), TSide::Opponent);
  ASSERT_TRUE(read.NoTriples);
  TDealWeights plain;
  const auto triples = [&](const TDealWeights& w) {
    int worlds = 0;
    for (uint64_t seed = 0; seed < 200; ++seed) {
      TGameState world = t.Game.State();
      DealHiddenCards(world, TSide::Opponent, seed, &w);
      std::array<int, ColumnCount> ranks{};
      const TCardPile& hand = world.Player().Hand;
      for (int i = 0; i < hand.Count; ++i) ++ranks[hand.Cards[i].Rank];
      worlds +=
          std::any_of(ranks.begin() + FirstNaturalRank, ranks.end(), [](int n) { return n >= 3; });
    }
    return worlds;
  };
  EXPECT_GT(triples(plain), 20);
  EXPECT_LT(triples(read), 3);
}

}  // namespace
}  // namespace canasta::test
