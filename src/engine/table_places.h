// Where a card lies on the screen, worked out from the layout and its place
// on the table: the pile, the column, the place in the column and whether
// the column lies squared up as a canasta. Cards keep no pixels of their
// own: painting, hit tests, animations and the saved game's pixel fields
// all come from here.
#pragma once

#include <array>
#include <optional>

#include "engine/layout.h"
#include "engine/state.h"

namespace canasta {

enum class TPileKind : uint8_t {
  Stock,
  DiscardPile,
  OpponentHand,
  PlayerHand,
  PlayerMelds,
  OpponentMelds
};

constexpr TPileKind HandOf(TSide side) {
  return side == TSide::Player ? TPileKind::PlayerHand : TPileKind::OpponentHand;
}
constexpr TPileKind MeldsOf(TSide side) {
  return side == TSide::Player ? TPileKind::PlayerMelds : TPileKind::OpponentMelds;
}

// The opponent's row spreads wider while its cards are shown face up.
inline int32_t OpponentCardStepOf(const TGameState& s) {
  return s.OpponentCardsShown ? 12 : 10;
}

// A pile and how it lies: its kind of place, the meld status that squares
// its canastas (melds only) and the spacing of the opponent's row.
struct TPileView {
  const TCardPile* Pile = nullptr;
  TPileKind Kind = TPileKind::Stock;
  const TMeldStatus* Status = nullptr;
  int32_t RowStep = 10;
};
TPileView LivePile(const TGameState& s, TPileKind kind);
// Pile `index` of the nine saved games carry (SavedPiles' order): the turn
// snapshot lies where the side it belongs to keeps its cards.
TPileView SavedPileView(const TGameState& s, int index);

// Whether a column of the pile lies squared up: a canasta recorded in its
// meld status.
bool LiesSquared(const TPileView& pile, int column);
// Whether card `index` of a column pile shows whole: the last of its column,
// or any card of a squared one. The cards it covers show their top step.
bool ShowsWhole(const TPileView& pile, int index);

// A card of a column pile: place 0 is the column's first card.
TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared);
// Where card `index` of a pile lies.
TPoint CardPlace(const TPileView& pile, const TLayout& layout, int index);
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

// How many cards a column of a pile holds.
int CardsInColumn(const TCardPile& pile, int column);
// Where the column's last card lies (the one farthest from its row's top);
// nothing when the column is empty.
std::optional<TPoint> LastCardPlace(const TPileView& pile, const TLayout& layout, int column);
// The lowest edge of a column's cards, or `floor` when it reaches no lower.
int32_t ColumnBottom(const TPileView& pile, const TLayout& layout, int column, int32_t floor);

}  // namespace canasta
