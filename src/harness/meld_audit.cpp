/*
 * Both counts read the opponent's melds, tallied per column by TallyMeldColumns, and return plain
 * totals without changing the game.
 */
#include "harness/meld_audit.h"

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta {

int CountOddMelds(const TGame& g) {
  const std::array<TColumnTally, ColumnCount> t = TallyMeldColumns(g.State().Opponent().Melds);
  int odd = 0, blackThrees = 0;
  for (int col = 3; col <= 13; ++col) {
    const bool shortMeld = t[col].Count == 1 || t[col].Count == 2;
    if (shortMeld || t[col].Wildcards > t[col].Naturals) ++odd;
  }
  // Column 1 is judged apart from 3..13: one to six cards there count as odd, and seven or more do
  // not.
  if (t[1].Count >= 1 && t[1].Count <= 6) ++odd;
  for (const TColumnTally& column : t) blackThrees += column.BlackThrees;
  // Black threes add at most one in total, and only while the opponent still holds cards.
  if (blackThrees > 0 && g.State().Opponent().Hand.Count > 0) ++odd;
  return odd;
}

int CountShortColumns(const TGame& g) {
  const std::array<TColumnTally, ColumnCount> t = TallyMeldColumns(g.State().Opponent().Melds);
  int short_ = 0;
  for (int col = 1; col <= 13; ++col)
    if (col != 2 && (t[col].Count == 1 || t[col].Count == 2)) ++short_;
  return short_;
}

}  // namespace canasta
