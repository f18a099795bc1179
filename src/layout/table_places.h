// Where a card lies on the screen, worked out from the layout and its place
// on the table (engine/card_places.h): the pile, the column, the place in
// the column and whether the column lies squared up as a canasta. Cards keep
// no pixels of their own: painting, hit tests, animations and the saved
// game's pixel fields all come from here.
#pragma once

#include <array>
#include <optional>

#include "engine/card_places.h"
#include "layout/layout.h"

namespace canasta {

// A card of a column pile: place 0 is the column's first card.
TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared);
// The pixels of a place on the table.
TPoint PointOf(const TLayout& layout, const TTablePlace& at);
// Where card `index` of a pile lies.
inline TPoint CardPlace(const TPileView& pile, const TLayout& layout, int index) {
  return PointOf(layout, PlaceInPile(pile, index));
}
inline TPoint CardPlace(const TGameState& s, const TLayout& layout, TPileKind kind, int index) {
  return CardPlace(LivePile(s, kind), layout, index);
}

// The places of a whole pile in one pass, in pile order; for a column pile
// also whether each card is the last of its column (the one drawn whole).
struct TPilePlaces {
  std::array<TPoint, DeckSize> At{};
  std::array<bool, DeckSize> LastInColumn{};
};
void PlacePile(const TPileView& pile, const TLayout& layout, TPilePlaces& out);
inline void PlacePile(const TGameState& s, const TLayout& layout, TPileKind kind,
                      TPilePlaces& out) {
  PlacePile(LivePile(s, kind), layout, out);
}

// Where each column of a column pile ends: its last card's place, or the
// row's top for an empty column; all at the corner for a pile not laid out
// in columns. Saved games carry these.
std::array<TPoint, ColumnCount> ColumnEnds(const TPileView& pile, const TLayout& layout);

// Where the column's last card lies (the one farthest from its row's top);
// nothing when the column is empty.
std::optional<TPoint> LastCardPlace(const TPileView& pile, const TLayout& layout, int column);
// The lowest edge of a column's cards, or `floor` when it reaches no lower.
int32_t ColumnBottom(const TPileView& pile, const TLayout& layout, int column, int32_t floor);

// A rectangle of the table, in the layout's pixels.
struct TArea {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
  }
  bool operator==(const TArea&) const = default;
};
// The pixels a change of the table touches; nothing when none does (a
// column closed up with no card below the one that left).
std::optional<TArea> AreaOf(const TLayout& layout, const TTableChange& change);

}  // namespace canasta
