#include "layout/table_places.h"

#include <gtest/gtest.h>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "support/laid_out.h"
#include "support/position.h"

namespace canasta {
namespace {

// A few cards in each pile, laid out at 640 x 480 and then looked at from a
// game of another size: cards keep their columns and places, the pixels
// follow the size.
struct PlacesFixture {
  RecordingHost Host;
  TGame Game{Host, Host};

  PlacesFixture() {
    LayOut(Game, ComputeLayout(0));
    SetPosition(Game, [&](TGameState& pos) {
      Stack(pos.Player().Hand, 5, 4, 5);
      Stack(pos.Player().Hand, 0, 2, JokerCode);
      Stack(pos.Player().Melds, 5, 3, 18);
      Stack(pos.Player().Melds, 13, 7, 13);
      Stack(pos.Opponent().Melds, 5, 3, 31);
      Stack(pos.Opponent().Melds, 12, 2, 12);
      for (uint8_t code : {7, 8, 9}) {
        AddCard(pos.Stock, MakeCard(code));
        AddCard(pos.DiscardPile, MakeCard(code));
      }
      for (int i = 0; i < 5; ++i) AddCard(pos.Opponent().Hand, MakeCard(20 + i));
      TakeTurnSnapshot(pos);
    });
  }

  static void Stack(TCardPile& pile, int column, int n, uint8_t code) {
    for (int i = 0; i < n; ++i) {
      TCard c = MakeCard(code);
      PutInColumn(c, column);
      AddCard(pile, c);
    }
  }
  TPoint At(TPileKind kind, int index) const { return PlaceOf(Game, kind, index); }
};

TEST(TablePlaces, ThePixelsFollowTheWindowSize) {
  PlacesFixture f;
  ASSERT_EQ(LayoutOf(f.Game).ColumnWidth, 45);
  EXPECT_EQ(f.At(TPileKind::PlayerHand, 0), (TPoint{3 + 5 * 45, 323 + 12}));
  LayOut(f.Game, ComputeLayout(2));
  ASSERT_EQ(LayoutOf(f.Game).ColumnWidth, 73);

  // The player's hand: column 5 stacked 12 pixels apart below its row's top.
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(f.At(TPileKind::PlayerHand, n), (TPoint{3 + 5 * 73, 506 + (n + 1) * 12})) << n;
  EXPECT_EQ(f.At(TPileKind::PlayerHand, 4).X, 3);  // jokers in column 0
  // Meld column 5 of both sides; the opponent's melds grow upward.
  EXPECT_EQ(f.At(TPileKind::PlayerMelds, 0), (TPoint{3 + 5 * 73, 340 + 12}));
  EXPECT_EQ(f.At(TPileKind::PlayerMelds, 3).X, 3 + 13 * 73);
  EXPECT_EQ(f.At(TPileKind::OpponentMelds, 0).X, 3 + 5 * 73);
  EXPECT_EQ(f.At(TPileKind::OpponentMelds, 2).Y, 251 - 3 * 12);
  // Column ends, as saved games carry them: the last card, or the row's top.
  const auto hand = ColumnEnds(LivePile(f.Game.State(), TPileKind::PlayerHand), LayoutOf(f.Game));
  for (int k = 0; k < ColumnCount; ++k) EXPECT_EQ(hand[k].X, 3 + k * 73);
  EXPECT_EQ(hand[5].Y, 506 + 4 * 12);
  EXPECT_EQ(hand[7].Y, 506);
  EXPECT_EQ(ColumnEnds(LivePile(f.Game.State(), TPileKind::OpponentMelds), LayoutOf(f.Game))[5].Y,
            251 - 3 * 12);
  // Stock and pile lie at the left margin, the opponent's row along the top.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.At(TPileKind::Stock, i), (TPoint{3, 240}));
    EXPECT_EQ(f.At(TPileKind::DiscardPile, i), (TPoint{3, 348}));
  }
  EXPECT_EQ(f.At(TPileKind::OpponentHand, 4), (TPoint{3 + 4 * 10, OpponentHandTop}));
}

// The turn snapshot lies where the side it belongs to keeps its cards: the
// player's below the middle, the opponent's (while it takes the pile) in its
// row and above its meld row.
TEST(TablePlaces, TheSnapshotLiesOnTheSideItBelongsTo) {
  PlacesFixture f;
  const TGameState& s = f.Game.State();
  const TLayout& l = LayoutOf(f.Game);
  TPilePlaces live, saved;
  PlacePile(s, l, TPileKind::PlayerMelds, live);
  PlacePile(SavedPileView(s, 8), l, saved);
  for (int i = 0; i < s.Player().Melds.Count; ++i) EXPECT_EQ(saved.At[i], live.At[i]) << i;
  EXPECT_EQ(CardPlace(SavedPileView(s, 3), l, 0), PointOf(LayoutOf(f.Game), OnDiscardPile));

  SetPosition(f.Game, [&](TGameState& pos) { pos.Snapshot.Side = TSide::Opponent; });
  EXPECT_EQ(CardPlace(SavedPileView(s, 7), l, 2), (TPoint{l.LeftMargin + 2 * 10, OpponentHandTop}));
  EXPECT_EQ(CardPlace(SavedPileView(s, 8), l, 0).Y, l.OpponentMeldTop - 12);
  // The row has no columns: its ends stay at the corner.
  EXPECT_EQ(ColumnEnds(SavedPileView(s, 7), l)[5], (TPoint{}));
}

}  // namespace
}  // namespace canasta
