// Positions as card codes, for comparing a table with another one or with a
// saved game: pile order, bottom first.
#pragma once

#include <vector>

#include "engine/state.h"

namespace canasta::test {

inline std::vector<int> Codes(const TCardPile& pile) {
  std::vector<int> codes;
  for (int i = 0; i < pile.Count; ++i) codes.push_back(pile.Cards[i].Code);
  return codes;
}

// The six live piles of a position, in the order of TGameState.
inline std::vector<std::vector<int>> Piles(const TGameState& s) {
  return {Codes(s.Stock),           Codes(s.DiscardPile),    Codes(s.Player().Hand),
          Codes(s.Opponent().Hand), Codes(s.Player().Melds), Codes(s.Opponent().Melds)};
}

}  // namespace canasta::test
