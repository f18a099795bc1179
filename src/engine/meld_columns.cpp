#include "engine/meld_columns.h"

namespace canasta {

namespace {
void Tally(TColumnTally& t, const TCard& c, int index) {
  ++t.Count;
  if (IsNatural(c.Code))
    ++t.Naturals;
  else
    ++t.Wildcards;
  if (IsBlackThree(c.Code)) ++t.BlackThrees;
  t.Points += c.Points;
  t.LastIndex = index;
}
}  // namespace

TColumnTally TallyMeldColumn(const TCardPile& melds, const TLayout& layout, int column) {
  TColumnTally t;
  const TLayout::TSpan span = layout.ColumnSpan(column);
  for (int i = 0; i < melds.Count; ++i)
    if (span.Holds(melds.Cards[i].X)) Tally(t, melds.Cards[i], i);
  return t;
}

std::array<TColumnTally, ColumnCount> TallyMeldColumns(const TCardPile& melds,
                                                       const TLayout& layout) {
  std::array<TColumnTally, ColumnCount> tally{};
  const TColumnOf columnOf(layout);
  for (int i = 0; i < melds.Count; ++i) {
    const int k = columnOf(melds.Cards[i].X);
    if (k >= 0 && k < ColumnCount) Tally(tally[k], melds.Cards[i], i);
  }
  return tally;
}

bool IsCanastaColumn(const TColumnTally& tally, int column) {
  if (column < 1 || column == 2 || column >= ColumnCount) return false;
  return tally.Count >= 7 && (tally.Naturals >= 4 || column == 1);
}

void FanOutColumn(TCardPile& melds, const TLayout& layout, int column, int32_t firstY,
                  int direction) {
  int32_t y = firstY;
  const TLayout::TSpan span = layout.ColumnSpan(column);
  for (int i = 0; i < melds.Count; ++i) {
    TCard& c = melds.Cards[i];
    if (!span.Holds(c.X)) continue;
    c.Y = y;
    y += direction * CardStep;
  }
  melds.Columns[column].Y = y - direction * CardStep;
}

void SquareColumn(TCardPile& melds, const TLayout& layout, int column, int32_t y) {
  const TLayout::TSpan span = layout.ColumnSpan(column);
  for (int i = 0; i < melds.Count; ++i)
    if (span.Holds(melds.Cards[i].X)) melds.Cards[i].Y = y;
  melds.Columns[column].Y = y;
}

}  // namespace canasta
