/*
 * Builds a face picture's name with its card code, and removes the first card in a pile that has a
 * given code; with two decks, only one of two equal cards goes.
 */
#include "engine/cards.h"

#include <algorithm>

namespace canasta {

TCardImage CardImageName(int suit, int rankIndex) {
  static const char* const suits[] = {"spade", "club", "diamond", "heart"};
  static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "b", "v", "h", "a"};
  // The code is suit * 13 + rankIndex + 1; for example, heart (3) with rank index 0 (a two) gives
  // "heart2" and code 40.
  return {std::string(suits[suit]) + ranks[rankIndex],
          static_cast<uint8_t>(suit * 13 + rankIndex + 1)};
}

void RemoveCardByCode(TCardPile& pile, const TCard& card) {
  for (int i = 0; i < pile.Count; ++i) {
    if (pile.Cards[i].Code == card.Code) {
      for (int j = i; j + 1 < pile.Count; ++j) pile.Cards[j] = pile.Cards[j + 1];
      --pile.Count;
      return;
    }
  }
}

}  // namespace canasta
