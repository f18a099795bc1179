// What the window paints again when the engine says a part of the table
// changed: the same rectangles at every size as the parts of the table they
// cover.
#include <gtest/gtest.h>

#include "layout/table_places.h"

namespace canasta {
namespace {

TTableChange Part(TTablePart part) {
  TTableChange c;
  c.Part = part;
  return c;
}

TTableChange ClosedColumn(TPileKind pile, int column, int removedAt, int lastAt) {
  TTableChange c = Part(TTablePart::ClosedColumn);
  c.From = {pile, column, removedAt, false, 10};
  c.Last = {pile, column, lastAt, false, 10};
  return c;
}

TTableChange MeldColumn(TSide side, int column, TColumnLie before, TColumnLie after) {
  TTableChange c = Part(TTablePart::MeldColumn);
  c.Side = side;
  c.Column = column;
  c.Before = before;
  c.After = after;
  return c;
}

// 640 x 480: cards 42 x 65, columns 45 apart from 3, StockTop 135,
// DiscardTop 204, PlayerMeldTop 196, OpponentMeldTop 146, PlayerHandTop 323.
// 1280 x 1024: cards 67 x 104, columns 91 apart, StockTop 368, DiscardTop
// 476, PlayerMeldTop 468, OpponentMeldTop 379, PlayerHandTop 634.
TEST(TableChanges, EachPartCoversItsCardsAtEverySize) {
  struct Case {
    const char* what;
    int size;
    TTableChange change;
    TArea area;
  };
  const Case cases[] = {
      {"the piles", 0, Part(TTablePart::Piles), {0, 115, 55, 184}},
      {"the piles", 3, Part(TTablePart::Piles), {0, 348, 80, 262}},
      {"the pile's card", 0, Part(TTablePart::DiscardPile), {3, 204, 42, 65}},
      {"the opponent's row", 0, Part(TTablePart::OpponentRow), {0, 0, 640, 75}},
      {"the opponent's row", 3, Part(TTablePart::OpponentRow), {0, 0, 1280, 114}},
      {"the opponent's cards turned", 0, Part(TTablePart::OpponentCards), {0, 0, 640, 71}},
      {"a hand column closed up",
       0,
       ClosedColumn(TPileKind::PlayerHand, 5, 0, 1),
       {228, 335, 42, 89}},
      {"a hand column closed up",
       3,
       ClosedColumn(TPileKind::PlayerHand, 5, 1, 2),
       {458, 658, 67, 128}},
      {"a meld column within the middle",
       0,
       MeldColumn(TSide::Player, 9, {3, false}, {2, false}),
       {408, 196, 42, 127}},
      {"a long meld column reaching into the hand",
       0,
       MeldColumn(TSide::Player, 9, {9, false}, {8, false}),
       {408, 196, 42, 173}},
      {"a canasta spread out again",
       0,
       MeldColumn(TSide::Player, 9, {7, true}, {7, false}),
       {408, 196, 42, 149}},
      {"the opponent's column",
       3,
       MeldColumn(TSide::Opponent, 4, {3, false}, {4, false}),
       {367, 0, 67, 483}},
  };
  for (const Case& c : cases) {
    const std::optional<TArea> area = AreaOf(ComputeLayout(c.size), c.change);
    ASSERT_TRUE(area) << c.what;
    EXPECT_EQ(*area, c.area) << c.what << " at size " << c.size;
  }
}

// A card that left the end of its column moved nothing below it.
TEST(TableChanges, AColumnWithNothingBelowTheGapNeedsNoPainting) {
  EXPECT_FALSE(AreaOf(ComputeLayout(0), ClosedColumn(TPileKind::PlayerHand, 5, 2, 1)));
}

// The places the engine speaks of become the pixels the cards are painted at.
TEST(TableChanges, PlacesBecomeThePixelsCardsArePaintedAt) {
  const TLayout l = ComputeLayout(2);
  EXPECT_EQ(PointOf(l, OnStock), (TPoint{l.LeftMargin, l.StockTop}));
  EXPECT_EQ(PointOf(l, OnDiscardPile), (TPoint{l.LeftMargin, l.DiscardTop}));
  EXPECT_EQ(PointOf(l, {TPileKind::OpponentHand, 0, 4, false, 12}),
            (TPoint{l.LeftMargin + 48, OpponentHandTop}));
  EXPECT_EQ(PointOf(l, {TPileKind::PlayerMelds, 7, 3, false, 10}),
            ColumnCardPlace(l, TPileKind::PlayerMelds, 7, 3, false));
  EXPECT_EQ(PointOf(l, {TPileKind::OpponentMelds, 7, 3, true, 10}),
            (TPoint{l.ColumnX(7), l.OpponentMeldTop - CardStep}));
}

}  // namespace
}  // namespace canasta
