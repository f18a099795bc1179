// Reading and rearranging one meld column. A meld card knows its column
// (TCard::Column): wildcards lie in the column of the rank they joined.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cards.h"

namespace canasta {

struct TColumnTally {
  int Count = 0;
  int Naturals = 0;  // rank two and up, black threes included
  int Wildcards = 0;
  int BlackThrees = 0;
  int32_t Points = 0;
  int LastIndex = -1;  // pile index of the column's last card
};

TColumnTally TallyMeldColumn(const TCardPile& melds, int column);
// The tallies of all 14 columns in one pass over the melds.
std::array<TColumnTally, ColumnCount> TallyMeldColumns(const TCardPile& melds);

// A column of at least seven cards with four naturals, or seven wildcards in
// column 1 (the wildcard canasta). Column 2 (threes) never is one.
bool IsCanastaColumn(const TColumnTally& tally, int column);

}  // namespace canasta
