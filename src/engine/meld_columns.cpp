/*
 * Tallies the cards lying in one meld column, or in every column in a single pass, and decides
 * from a tally whether that column counts as a canasta.
 */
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
  // The pile is scanned upward, so this ends as the highest index in the column.
  t.LastIndex = index;
}
}  // namespace

TColumnTally TallyMeldColumn(const TCardPile& melds, int column) {
  TColumnTally t;
  for (int i = 0; i < melds.Count; ++i)
    if (melds.Cards[i].Column == column) Tally(t, melds.Cards[i], i);
  return t;
}

std::array<TColumnTally, ColumnCount> TallyMeldColumns(const TCardPile& melds) {
  std::array<TColumnTally, ColumnCount> tally{};
  for (int i = 0; i < melds.Count; ++i) {
    const int k = melds.Cards[i].Column;
    // Cards whose column lies beyond the array are left out of every tally.
    if (k < ColumnCount) Tally(tally[k], melds.Cards[i], i);
  }
  return tally;
}

bool IsCanastaColumn(const TColumnTally& tally, int column) {
  if (column < 1 || column == 2 || column >= ColumnCount) return false;
  return tally.Count >= 7 && (tally.Naturals >= 4 || column == 1);
}

}  // namespace canasta
