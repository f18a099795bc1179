#include <gtest/gtest.h>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "support/position.h"

namespace canasta {
namespace {

// A game at one window size with a few cards laid out in column piles the
// way the engine places them: X from the column, stacked 12 pixels apart.
struct RelayoutFixture {
  RecordingHost Host;
  TGame Game{Host, Host};

  explicit RelayoutFixture(int sizeIndex) {
    Game.Layout = ComputeLayout(sizeIndex);
    const TLayout& l = Game.Layout;
    SetPosition(Game, [&](TGameState& pos) {
      ResetAnchors(pos.Player().Hand, l.PlayerHandTop);
      ResetAnchors(pos.Player().Melds, l.PlayerMeldTop);
      ResetAnchors(pos.Opponent().Melds, l.OpponentMeldTop);
    });
  }

  static void ResetAnchors(TCardPile& pile, int32_t top) {
    for (int k = 0; k < ColumnCount; ++k) pile.Columns[k] = {0, top};
  }

  // n cards into one column; growDown false for the opponent's melds.
  void Stack(TCardPile& pile, int column, int n, bool growDown, uint8_t code) {
    pile.Columns[column].X = Game.Layout.ColumnX(column);
    for (int i = 0; i < n; ++i) {
      TCard c = MakeCard(code);
      PlaceInColumnAt(pile, growDown, false, c, column);
      AddCard(pile, c);
    }
  }

  void Fill() {
    SetPosition(Game, [&](TGameState& pos) {
      Stack(pos.Player().Hand, 5, 4, true, 5);
      Stack(pos.Player().Hand, 0, 2, true, JokerCode);
      Stack(pos.Player().Melds, 5, 3, true, 18);
      Stack(pos.Player().Melds, 13, 7, true, 13);
      Stack(pos.Opponent().Melds, 5, 3, false, 31);
      Stack(pos.Opponent().Melds, 12, 2, false, 12);
    });
    const TLayout& l = Game.Layout;
    for (uint8_t code : {7, 8, 9}) {
      TCard c = MakeCard(code);
      c.X = l.LeftMargin;
      c.Y = l.StockTop;
      SetPosition(Game, [&](TGameState& pos) { AddCard(pos.Stock, c); });
      c.Y = l.DiscardTop;
      SetPosition(Game, [&](TGameState& pos) { AddCard(pos.DiscardPile, c); });
    }
    for (int i = 0; i < 5; ++i) {
      TCard c = MakeCard(static_cast<uint8_t>(20 + i));
      c.X = l.LeftMargin + i * 10;
      c.Y = 5;
      SetPosition(Game, [&](TGameState& pos) { AddCard(pos.Opponent().Hand, c); });
    }
    SetPosition(Game, [&](TGameState& pos) {
      pos.SavedPlayerHand = pos.Player().Hand;
      pos.SavedPlayerMelds = pos.Player().Melds;
      pos.SavedDiscardPile = pos.DiscardPile;
    });
  }

  void ChangeSize(int sizeIndex) {
    const TLayout old = Game.Layout;
    Game.Layout = ComputeLayout(sizeIndex);
    Game.MoveCardsToLayout(old);
  }
};

TEST(Relayout, From640To1024MovesColumnsAndRows) {
  RelayoutFixture f(0);
  f.Fill();
  ASSERT_EQ(f.Game.Layout.ColumnWidth, 45);
  const TGameState before = f.Game.State();
  f.ChangeSize(2);
  ASSERT_EQ(f.Game.Layout.ColumnWidth, 73);

  // Player's hand: column 5 cards from 323 + n * 12 to 506 + n * 12.
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(f.Game.State().Player().Hand.Cards[n].X, 3 + 5 * 73);
    EXPECT_EQ(f.Game.State().Player().Hand.Cards[n].Y, 506 + (n + 1) * 12) << n;
    EXPECT_EQ(before.Player().Hand.Cards[n].Y, 323 + (n + 1) * 12) << n;
  }
  // Jokers stay in column 0.
  EXPECT_EQ(f.Game.State().Player().Hand.Cards[4].X, 3);
  // Meld column 5, both sides; the opponent's melds grow upward.
  EXPECT_EQ(f.Game.State().Player().Melds.Cards[0].X, 3 + 5 * 73);
  EXPECT_EQ(f.Game.State().Player().Melds.Cards[0].Y, 340 + 12);
  EXPECT_EQ(f.Game.State().Player().Melds.Cards[3].X, 3 + 13 * 73);
  EXPECT_EQ(f.Game.State().Opponent().Melds.Cards[0].X, 3 + 5 * 73);
  EXPECT_EQ(f.Game.State().Opponent().Melds.Cards[2].Y, 251 - 3 * 12);
  // Anchors follow: every column's X, Y moved like the cards.
  for (int k = 0; k < ColumnCount; ++k) {
    EXPECT_EQ(f.Game.State().Player().Hand.Columns[k].X, 3 + k * 73);
    EXPECT_EQ(f.Game.State().Player().Melds.Columns[k].X, 3 + k * 73);
    EXPECT_EQ(f.Game.State().Opponent().Melds.Columns[k].X, 3 + k * 73);
  }
  EXPECT_EQ(f.Game.State().Player().Hand.Columns[5].Y, 506 + 4 * 12);
  EXPECT_EQ(f.Game.State().Player().Hand.Columns[7].Y, 506);
  EXPECT_EQ(f.Game.State().Opponent().Melds.Columns[5].Y, 251 - 3 * 12);
  // Stock and discard pile change only their Y.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.Game.State().Stock.Cards[i].X, 3);
    EXPECT_EQ(f.Game.State().Stock.Cards[i].Y, 240);
    EXPECT_EQ(f.Game.State().DiscardPile.Cards[i].X, 3);
    EXPECT_EQ(f.Game.State().DiscardPile.Cards[i].Y, 348);
  }
  // The opponent's hand row is not moved; the saved piles (copies of the live
  // piles here) move exactly like their live piles.
  EXPECT_EQ(f.Game.State().Opponent().Hand.Cards, before.Opponent().Hand.Cards);
  EXPECT_EQ(f.Game.State().SavedPlayerHand.Cards, f.Game.State().Player().Hand.Cards);
  EXPECT_EQ(f.Game.State().SavedPlayerHand.Columns, f.Game.State().Player().Hand.Columns);
  EXPECT_EQ(f.Game.State().SavedPlayerMelds.Cards, f.Game.State().Player().Melds.Cards);
  EXPECT_EQ(f.Game.State().SavedPlayerMelds.Columns, f.Game.State().Player().Melds.Columns);
  EXPECT_EQ(f.Game.State().SavedDiscardPile.Cards, f.Game.State().DiscardPile.Cards);
}

// Going to any size and back puts every card where it was: nothing drifts
// through the truncating column division.
TEST(Relayout, RoundTripBetweenAllSizesRestoresPositions) {
  for (int from = 0; from < 4; ++from) {
    for (int to = 0; to < 4; ++to) {
      RelayoutFixture f(from);
      f.Fill();
      const TGameState before = f.Game.State();
      f.ChangeSize(to);
      f.ChangeSize(from);
      EXPECT_EQ(f.Game.State().Player().Hand.Cards, before.Player().Hand.Cards)
          << from << "->" << to;
      EXPECT_EQ(f.Game.State().Player().Melds.Cards, before.Player().Melds.Cards)
          << from << "->" << to;
      EXPECT_EQ(f.Game.State().Opponent().Melds.Cards, before.Opponent().Melds.Cards)
          << from << "->" << to;
      EXPECT_EQ(f.Game.State().Stock.Cards, before.Stock.Cards) << from << "->" << to;
      EXPECT_EQ(f.Game.State().DiscardPile.Cards, before.DiscardPile.Cards) << from << "->" << to;
    }
  }
}

}  // namespace
}  // namespace canasta
