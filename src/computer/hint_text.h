// A hint in words, as the status bar and canasta-cli say it: "Hint: take the
// discard pile with your two kings".
#pragma once

#include <string>

#include "computer/master_hint.h"

namespace canasta {

// "the four of clubs", "the joker".
std::string CardWords(uint8_t code);
// "your two kings and a joker": the cards by rank, highest first, wildcards last.
std::string YourCards(const std::vector<TCardId>& cards);
// The meld column that all of a move's cards go to when they are all
// wildcards joining one meld of naturals (the hint says where); else -1.
int WildcardColumn(const TMasterMove& move);
// The hint for the move; "No hint: ..." when there is nothing to advise.
std::string HintSentence(const TMasterMove& move);

}  // namespace canasta
