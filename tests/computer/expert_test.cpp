// Expert: aggressiveness per turn, the pile decision's stock limit, the first
// meld after taking, blocking with black threes, the red three off the table.
#include <gtest/gtest.h>

#include "computer_table.h"
#include "support/position.h"

namespace canasta::test {
namespace {

struct Expert : TExpertPlayer {
  using TExpertPlayer::ChooseDiscard;
  using TExpertPlayer::Melding;
  using TExpertPlayer::TurnStart;
  using TExpertPlayer::WantDiscardPile;
};

// A table whose stock holds exactly `stock` cards; the rest lies in the pile
// under the given top cards.
void StockOf(ComputerTable& t, int stock, const std::vector<std::vector<int>>& used) {
  t.SetStock(Spare(stock, used));
  t.SetRestUnderDiscardPile(true);
}

TEST(Expert, AggressivenessDrawnPerTurn) {
  struct Case {
    int32_t Aggressiveness;
    int Stock;
    double Low, High;  // share of aggressive turns
  } cases[] = {{100, 70, 1.0, 1.0}, {0, 77, 0.10, 0.16}, {50, 40, 1.0, 1.0}, {50, 80, 0.45, 0.55}};
  for (const Case& c : cases) {
    ComputerTable t;
    t.SetDiscardPile(Cards("4c 5d"));
    StockOf(t, c.Stock, {Cards("4c 5d")});
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Aggressiveness = c.Aggressiveness; });
    Expert p;
    p.Attach(t.Game, t.Moves);
    int aggressive = 0;
    const int turns = 4000;
    for (int i = 0; i < turns; ++i) {
      p.TurnStart();
      aggressive += p.AggressiveTurn;
    }
    EXPECT_GE(aggressive, c.Low * turns) << c.Aggressiveness << " " << c.Stock;
    EXPECT_LE(aggressive, c.High * turns) << c.Aggressiveness << " " << c.Stock;
  }
}

TEST(Expert, OneCanastaNeededNoTakeWhileStockAtLeast68) {
  // Five kings with the top card and two jokers: step 9 takes such a pile,
  // but only while fewer than 68 cards are left in the stock.
  const std::vector<int> hand = Cards("Ks Kd Kh Kc Jo Jo 5s 9d 8c 7h");
  const std::vector<int> meld = Cards("10s 10c 10d");
  for (int stock : {68, 75, 67, 40}) {
    ComputerTable t;
    t.SetOpponentHand(hand);
    t.SetOpponentMeld(9, meld);
    t.Melded();
    t.SetDiscardPile(Cards("Ks"));
    // The player holds what is not in the stock.
    t.SetPlayerHand(Spare(108 - 14 - stock, {hand, meld, Cards("Ks")}));
    ASSERT_EQ(t.Game.State().Stock.Count, stock);
    Expert p;
    p.Attach(t.Game, t.Moves);
    p.AggressiveTurn = 0;
    const bool takes = p.WantDiscardPile();
    EXPECT_EQ(takes, stock < 68) << stock;
  }
}

TEST(Expert, FirstMeldAfterTakeMayPutFourWildcardsOnOneMeld) {
  ComputerTable t;
  SetPosition(t.Game, [&](TGameState& pos) {
    pos.Opponent().Score = 3000;  // minimum 120
  });
  t.SetOpponentHand(Cards("Jo 2c 2d 2h 9s"));
  t.SetOpponentMeld(4, Cards("5s 5d 5h"));
  t.Melded();
  Expert p;
  p.Attach(t.Game, t.Moves);
  p.InitialMinimum = 120;
  p.FirstMeldPlan = 0;
  p.FirstMeldAfterTake();
  EXPECT_EQ(t.WildcardsIn(4), 4);
  EXPECT_EQ(t.Game.State().Opponent().MeldValue, 15 + 50 + 60);
}

TEST(Expert, BlockWithThreesSetLateAndThrown) {
  ComputerTable t;
  const std::vector<int> hand = Cards("3s 3c 5d 9h Qc");
  t.SetOpponentHand(hand);
  t.SetOpponentMeld(9, Cards("10s 10c 10d"));
  t.Melded();
  StockOf(t, 60, {hand, Cards("10s 10c 10d")});
  Expert p;
  p.Attach(t.Game, t.Moves);
  p.TurnStart();
  p.CountCardsNow();
  p.Melding();
  EXPECT_EQ(p.BlockWithThrees, 1);
  const TDiscardChoice c = p.ChooseDiscard();
  EXPECT_TRUE(IsBlackThree(t.Game.State().Opponent().Hand.Cards[c.HandIndex].Code));
}

TEST(Expert, NoBlockWithThreesEarly) {
  ComputerTable t;
  t.SetOpponentHand(Cards("3s 3c 5d 9h Qc"));
  t.SetDiscardPile(Cards("4c 5c"));
  Expert p;
  p.Attach(t.Game, t.Moves);
  p.TurnStart();  // a full stock: more than 71 cards
  p.CountCardsNow();
  p.Melding();
  EXPECT_EQ(p.BlockWithThrees, 0);
}

TEST(Expert, RedThreeFromTheTableUnderTheFreezeRule) {
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) {
    config.Rules.ThreeBlock = true;
    config.Rules.NumberOfCanastas = 2;
  });
  t.SetPlayerHand(Cards("9d 9h 4h 6h"));
  t.SetOpponentHand(Cards("5s 9s Jc Kd 7h"));
  t.SetOpponentMeld(2, Cards("3d 3h"));
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("8c"));
  Expert p;
  PlayTurn(t.Game, p);
  EXPECT_TRUE(IsRedThree(t.TopCode()));
  EXPECT_EQ(t.Game.State().DiscardFrozen, 1);
  EXPECT_EQ(t.Meld(2), 1);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 6);  // drew, discarded nothing from the hand
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

TEST(Expert, JudgesThePileWithItsRedThreesAdded) {
  // An aggressive turn with a canasta down and two dead cards: the pile is
  // taken only when the hand with the whole pile holds at most one dead card
  // more. A red three thrown under the freeze rule lies in the pile and is
  // one more card to place.
  struct Case {
    const char* Pile;
    bool Takes;
  } cases[] = {{"4c Kc", true}, {"3d 4c Kc", false}};
  for (const Case& c : cases) {
    ComputerTable t;
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.ThreeBlock = true; });
    const std::vector<int> hand = Cards("Ks Kd 5s 9d Jo");
    const std::vector<int> meld = Cards("10s 10c 10d 10h 10s 10c 10d");
    t.SetOpponentHand(hand);
    t.SetOpponentMeld(9, meld);
    t.Melded();
    t.SetDiscardPile(Cards(c.Pile));
    // The player holds what is not in a stock of 40.
    t.SetPlayerHand(
        Spare(108 - 12 - static_cast<int>(Cards(c.Pile).size()) - 40, {hand, meld, Cards(c.Pile)}));
    ASSERT_EQ(t.Game.State().Stock.Count, 40);
    SetPosition(t.Game, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
    Expert p;
    p.Attach(t.Game, t.Moves);
    p.AggressiveTurn = 1;
    EXPECT_EQ(p.WantDiscardPile(), c.Takes) << c.Pile;
    EXPECT_EQ(t.Game.CheckInvariants(), "");
  }
}

TEST(Expert, ScoreRace) {
  struct Case {
    int32_t PlayerScore, OpponentScore;
    bool Expected;
  } cases[] = {{4000, 0, true}, {4999, 6000, true}, {5200, 0, false}, {5200, 5300, true}};
  for (const Case& c : cases) {
    ComputerTable t;
    SetPosition(t.Game, [&](TGameState& pos) {
      pos.Player().Score = c.PlayerScore;
      pos.Opponent().Score = c.OpponentScore;
    });
    Expert p;
    p.Attach(t.Game, t.Moves);
    EXPECT_EQ(p.ScoreRace(), c.Expected) << c.PlayerScore << " " << c.OpponentScore;
  }
}

TEST(Expert, NewHandForgetsMemory) {
  Expert p;
  p.BlockWithThrees = 1;
  p.DumpRank = 7;
  ComputerTable t;
  p.NewHand(t.Game);
  EXPECT_EQ(p.BlockWithThrees, 0);
  EXPECT_EQ(p.DumpRank, 0);
}

}  // namespace
}  // namespace canasta::test
