/*
 * Counts how many of the opponent's meld columns look odd, finding each card's column from its x
 * position on the layout and skipping cards that fall outside the columns.
 */
#include "computer/meld_audit.h"

#include "engine/game.h"

namespace canasta {

int CountOddMelds(const TGame& g) {
  int cards[ColumnCount] = {}, wild[ColumnCount] = {}, blackThrees = 0;
  const TCardPile& m = g.OpponentMelds;
  for (int i = 0; i < m.Count; ++i) {
    const int col = g.Layout.ColumnOfX(m.Cards[i].X);
    if (col < 0 || col >= ColumnCount) continue;
    ++cards[col];
    if (IsWildcard(m.Cards[i].Code)) ++wild[col];
    if (IsBlackThree(m.Cards[i].Code)) ++blackThrees;
  }
  int odd = 0;
  for (int col = 3; col <= 13; ++col) {
    const bool shortMeld = cards[col] == 1 || cards[col] == 2;
    // For example, a column of three cards with two wild has 2 wild against 1 natural, so it
    // counts.
    if (shortMeld || wild[col] > cards[col] - wild[col]) ++odd;
  }
  if (cards[1] >= 1 && cards[1] <= 6) ++odd;
  if (blackThrees > 0 && g.OpponentHand.Count > 0) ++odd;
  return odd;
}

}  // namespace canasta
