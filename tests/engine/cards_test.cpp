#include "engine/cards.h"

#include <gtest/gtest.h>

#include "layout/table_places.h"

namespace canasta {
namespace {

TEST(Cards, RankAndPoints) {
  struct Case {
    uint8_t code, rank;
    int32_t points;
  };
  const Case cases[] = {
      {53, 0, 50},  {1, 1, 20}, {14, 1, 20},  {13, 13, 20}, {26, 13, 20}, {39, 13, 20},
      {52, 13, 20}, {28, 2, 0}, {41, 2, 0},   {2, 2, 5},    {15, 2, 5},   {3, 3, 5},
      {6, 6, 5},    {7, 7, 10}, {12, 12, 10}, {40, 1, 20},  {49, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankOf(c.code), c.rank) << "code " << int(c.code);
    EXPECT_EQ(CardPoints(c.code), c.points) << "code " << int(c.code);
  }
}

TEST(Cards, ImageNames) {
  EXPECT_EQ(CardImageName(3, 0).Name, "heart2");
  EXPECT_EQ(CardImageName(3, 0).Code, 40);
  EXPECT_EQ(CardImageName(0, 12).Name, "spadea");
  EXPECT_EQ(CardImageName(1, 11).Name, "clubh");
  EXPECT_EQ(CardImageName(2, 9).Name, "diamondb");
  EXPECT_EQ(CardImageName(2, 10).Name, "diamondv");
  EXPECT_EQ(CardImageName(2, 8).Name, "diamond10");
}

// Cards lie where the layout puts their place in the pile: a column's first
// card one step below its row's top; taking a card out closes the gap, and
// an empty column ends at the row's top.
TEST(Cards, TakingACardOutClosesItsColumn) {
  const TLayout l = ComputeLayout(2);
  TCardPile melds;
  for (int i = 0; i < 3; ++i) {
    TCard c = MakeCard(8, static_cast<uint8_t>(i % 2));
    PutInRankColumn(c);
    AddCard(melds, c);
  }
  const TPileView view{&melds, TPileKind::PlayerMelds, nullptr, 10};
  EXPECT_EQ(CardPlace(view, l, 2), (TPoint{l.ColumnX(8), l.PlayerMeldTop + 3 * CardStep}));
  const TCard removed = RemoveCardAt(melds, 0);
  EXPECT_EQ(removed.Deck, 0);
  ASSERT_EQ(melds.Count, 2);
  EXPECT_EQ(CardPlace(view, l, 0).Y, l.PlayerMeldTop + CardStep);
  EXPECT_EQ(CardPlace(view, l, 1).Y, l.PlayerMeldTop + 2 * CardStep);
  EXPECT_EQ(ColumnEnds(view, l)[8], CardPlace(view, l, 1));
  RemoveCardAt(melds, 0);
  RemoveCardAt(melds, 0);
  EXPECT_EQ(ColumnEnds(view, l)[8], (TPoint{l.ColumnX(8), l.PlayerMeldTop}));
}

}  // namespace
}  // namespace canasta
