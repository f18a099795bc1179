// Where a card lies on the table in the table's own terms: its pile, its
// column, its place in the column and whether the column lies squared up as
// a canasta. The engine speaks of cards only in these; the window turns them
// into pixels with its layout (layout/table_places.h).
#pragma once

#include <cstdint>
#include <optional>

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
// The piles laid out in columns: the player's hand and both sides' melds.
constexpr bool IsColumnPile(TPileKind kind) {
  return kind == TPileKind::PlayerHand || kind == TPileKind::PlayerMelds ||
         kind == TPileKind::OpponentMelds;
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
// How many cards a column of a pile holds.
int CardsInColumn(const TCardPile& pile, int column);

// The place of one card: in a column pile its column and its place there
// (0 the column's first card), in the opponent's row its index, on the stock
// and the discard pile nothing more than the pile.
struct TTablePlace {
  TPileKind Pile = TPileKind::Stock;
  int Column = 0;
  int Place = 0;
  bool Squared = false;
  int32_t RowStep = 10;  // the opponent's row: how far apart its cards lie
  bool operator==(const TTablePlace&) const = default;
};
// The stock's and the discard pile's places: where their top card lies.
inline constexpr TTablePlace OnStock{TPileKind::Stock};
inline constexpr TTablePlace OnDiscardPile{TPileKind::DiscardPile};
// Where card `index` of a pile lies.
TTablePlace PlaceInPile(const TPileView& pile, int index);
inline TTablePlace PlaceInPile(const TGameState& s, TPileKind kind, int index) {
  return PlaceInPile(LivePile(s, kind), index);
}
// The last card of a column pile's column; nothing when the column is empty.
std::optional<TTablePlace> LastInColumn(const TPileView& pile, int column);

// How a column lies: how many cards it holds and whether squared up.
struct TColumnLie {
  int Cards = 0;
  bool Squared = false;
  bool operator==(const TColumnLie&) const = default;
};
TColumnLie LieOfColumn(const TPileView& pile, int column);

// A part of the table that changed without a card moving across it; the
// window works out what to paint again.
enum class TTablePart : uint8_t {
  Piles,          // the stock and the discard pile with the space around them
  DiscardPile,    // the discard pile's card
  OpponentRow,    // the opponent's row, a card joined or left it
  OpponentCards,  // the opponent's cards turned face up or down
  ClosedColumn,   // a column of the player's closed up after a card left it
  MeldColumn,     // a meld column squared up, spread out or shortened
};
struct TTableChange {
  TTableChange() = default;
  TTableChange(TTablePart part) : Part(part) {}  // NOLINT(google-explicit-constructor)
  TTableChange(TTablePart part, const TTablePlace& from, const TTablePlace& last)
      : Part(part), From(from), Last(last) {}

  TTablePart Part = TTablePart::Piles;
  // ClosedColumn: where the card lay that left, and the column's last card now.
  TTablePlace From, Last;
  // MeldColumn: the side's column as it lay before and after the change.
  TSide Side = TSide::Player;
  int Column = 0;
  TColumnLie Before, After;
  bool operator==(const TTableChange&) const = default;
};

}  // namespace canasta
