// Where a card lies on the screen, worked out from the layout and its place
// on the table: the pile, the column, the place in the column and whether
// the column lies squared up as a canasta.
#pragma once

#include <string>

#include "engine/game.h"

namespace canasta {

enum class TPileKind : uint8_t {
  Stock,
  DiscardPile,
  OpponentHand,
  PlayerHand,
  PlayerMelds,
  OpponentMelds
};

// A card of a column pile: place 0 is the column's first card.
TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared);
// The top-left corner of a card in the opponent's row.
TPoint OpponentHandPlace(const TLayout& layout, const TGameState& s, int index);
// Where card `index` of one of the live piles lies.
TPoint CardPlace(const TGameState& s, const TLayout& layout, TPileKind kind, int index);

// The places of a whole pile in one pass, in pile order; for a column pile
// also whether each card is the last of its column (the one drawn whole).
struct TPilePlaces {
  std::array<TPoint, DeckSize> At{};
  std::array<bool, DeckSize> LastInColumn{};
};
void PlacePile(const TGameState& s, const TLayout& layout, TPileKind kind, TPilePlaces& out);

// The first card of the live piles lying elsewhere than its place, or the
// first column anchor of the hand and the melds off the place of its
// column's last card (the row's top for an empty column), described; empty
// when everything lies where the layout puts it.
std::string FirstCardOffItsPlace(const TGameState& s, const TLayout& layout);

}  // namespace canasta
