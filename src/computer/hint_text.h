// A hint in words, as the status bar and canasta-cli say it: "Hint: take the
// discard pile with your two kings".
#pragma once

#include <string>

#include "computer/master_hint.h"

namespace canasta {

// "the four of clubs", "the joker".
std::string CardWords(uint8_t code);
// "two kings and a joker": the cards by rank, highest first, wildcards last;
// a single card first reads "king", or "a king" with articleFirst.
std::string CountedCards(const std::vector<TCardId>& cards, bool articleFirst);
// "your two kings and a joker".
std::string YourCards(const std::vector<TCardId>& cards);

// The cards of a move that go to one meld column.
struct THintGroup {
  int Column = 0;
  std::vector<TCardId> Naturals, Wildcards;
};
// The move's cards by the column they go to: the ranks highest first, the
// wildcard canasta last. Without columns each card goes to its rank's.
std::vector<THintGroup> CardsByPlace(const TMasterMove& move);
// "your two kings with a joker and a two on your fives": where each card
// goes, the wildcards by the meld they join.
std::string CardsAndPlaces(const TMasterMove& move);
// The hint for the move; "No hint: ..." when there is nothing to advise.
std::string HintSentence(const TMasterMove& move);

}  // namespace canasta
