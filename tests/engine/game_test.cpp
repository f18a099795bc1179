#include <gtest/gtest.h>

#include "support/fixture.h"

namespace canasta::test {
namespace {

TEST(Fixture, LaysOutAPositionThatKeepsAllCards) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh Kd 5s Jo"));
  f.SetPlayerMeld(7, Cards("8s 8c 8d"));
  f.SetOpponentMeld(9, Cards("10s 10c 10d 10h 10s 10c Jo"));
  f.SetDiscardPile(Cards("4c Ks"));
  f.SetStock(Cards("9h 2c"));
  const TGame& g = f.Game;
  EXPECT_EQ(CheckCardInvariant(g), "");
  EXPECT_EQ(g.PlayerHand.Count, 4);
  EXPECT_EQ(g.DiscardPile.Top().Code, Code("Ks"));
  EXPECT_EQ(g.Stock.Top().Code, Code("9h"));
  EXPECT_EQ(g.Stock.Cards[g.Stock.Count - 2].Code, Code("2c"));
  // Hand columns by rank; melds by column, the canasta squared and recorded.
  EXPECT_EQ(g.PlayerHand.Cards[0].X, g.Layout.ColumnX(12));
  EXPECT_EQ(g.PlayerHand.Cards[0].Y, g.Layout.PlayerHandTop + 12);
  EXPECT_EQ(g.PlayerHand.Cards[1].Y, g.Layout.PlayerHandTop + 24);
  EXPECT_EQ(g.PlayerMelds.Cards[2].Y, g.Layout.PlayerMeldTop + 36);
  EXPECT_EQ(g.OpponentMeldStatus.Canastas, 1);
  EXPECT_EQ(g.OpponentMeldStatus.CanastaKind[9], MixedCanasta);
  EXPECT_EQ(g.OpponentMelds.Cards[6].Y, g.Layout.OpponentMeldTop - 12);
  // The second ten of spades comes from the second deck.
  EXPECT_EQ(g.OpponentMelds.Cards[4].Deck, 1);
}

TEST(Fixture, RestUnderDiscardPileLeavesAShortStock) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh"));
  f.SetStock(Cards("9h"));
  f.SetRestUnderDiscardPile(true);
  EXPECT_EQ(f.Game.Stock.Count, 1);
  EXPECT_EQ(CheckCardInvariant(f.Game), "");
}

TEST(Fixture, CardNames) {
  EXPECT_EQ(Code("2s"), 1);
  EXPECT_EQ(Code("As"), 13);
  EXPECT_EQ(Code("3d"), RedThreeDiamonds);
  EXPECT_EQ(Code("3h"), RedThreeHearts);
  EXPECT_EQ(Code("3c"), BlackThreeClubs);
  EXPECT_EQ(Code("10h"), 48);
  EXPECT_EQ(Code("Th"), 48);
  EXPECT_EQ(Code("Jh"), 49);
  EXPECT_EQ(Code("Jo"), JokerCode);
  EXPECT_THROW(Code("1s"), std::invalid_argument);
}

}  // namespace
}  // namespace canasta::test
