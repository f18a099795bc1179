#include "engine/cards.h"

#include <gtest/gtest.h>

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

TEST(Cards, RemoveOnlyCardOfColumnMovesAnchorBack) {
  TCardPile hand;
  hand.Columns[5] = {3 + 5 * 45, 323};
  TCard c = MakeCard(5);
  PlaceInColumn(hand, true, false, c);
  AddCard(hand, c);
  EXPECT_EQ(c.Y, 335);
  RemoveCardAt(hand, +1, 0, false, 5);
  EXPECT_EQ(hand.Count, 0);
  EXPECT_EQ(hand.Columns[5].Y, 323);
  TCard d = MakeCard(5, 1);
  PlaceInColumn(hand, true, false, d);
  EXPECT_EQ(d.Y, 335);
}

TEST(Cards, RemoveCardAtClosesColumnGap) {
  TCardPile melds;
  melds.Columns[8] = {3 + 8 * 45, 196};
  for (int i = 0; i < 3; ++i) {
    TCard c = MakeCard(8, i % 2);
    PlaceInColumn(melds, true, false, c);
    AddCard(melds, c);
  }
  const TCard removed = RemoveCardAt(melds, +1, 0, false, 8);
  EXPECT_EQ(removed.Y, 208);
  ASSERT_EQ(melds.Count, 2);
  EXPECT_EQ(melds.Cards[0].Y, 208);
  EXPECT_EQ(melds.Cards[1].Y, 220);
  EXPECT_EQ(melds.Columns[8].Y, 220);
}

}  // namespace
}  // namespace canasta
