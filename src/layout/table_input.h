// The player's clicks, keys and drags on the table, turned into the engine's
// operations: a click is hit-tested against the layout, a key names what it
// means (the stock, the pile, a column) without any pixel, and a hand card
// dragged somewhere makes the move of the click it stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/game.h"
#include "layout/layout.h"
#include "layout/table_places.h"

namespace canasta {

enum class TMouseButton { Left, Right, Middle };
struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// Key codes as the keyboard reports them (virtual-key numbering).
namespace keys {
constexpr int Escape = 0x1B;
constexpr int Delete = 0x2E;
constexpr int Digit0 = 0x30;   // '0'..'9' are 0x30..0x39
constexpr int LetterA = 0x41;  // 'A'..'Z' are 0x41..0x5A
constexpr int F1 = 0x70;       // F1..F12 are 0x70..0x7B
constexpr int F2 = 0x71, F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77,
              F9 = 0x78, F10 = 0x79, F11 = 0x7A, F12 = 0x7B;
}  // namespace keys

// Hit kinds of a click on the table, in the order they are tested.
enum : int {
  HitNone = 0,
  HitStock = 1,
  HitDiscardPile = 2,
  HitHandNatural = 3,
  HitPlayerMeld = 4,
  HitThrees = 5,
  HitHandWildcard = 6,
};
struct THit {
  int Kind = HitNone;
  int Index = -1;  // index into Player().Hand or Player().Melds
  bool operator==(const THit&) const = default;
};

// Where a card dragged from the player's hand may be dropped: the discard
// pile, or a meld column (its index) with the area that takes the drop.
enum class TDropKind : uint8_t { DiscardPile, MeldColumn };
struct TDropTarget {
  TDropKind Kind = TDropKind::DiscardPile;
  int Column = -1;
  TArea Area;
};

// The match keeps the table's size (saved games record it) and its column
// width (the opponent's row lends columns by it): whoever lays the table
// out tells it.
inline void SetTableLayout(TGame& game, const TLayout& layout) {
  game.SetTableSize({layout.WindowSizeIndex, layout.ColumnWidth});
}

// The table's input over one game, at the layout the table is shown in.
class TTableInput {
 public:
  TTableInput(TGame& game, const TLayout& layout) : Layout(layout), game_(game) {}

  // The window's layout; the window sets it anew when its size changes.
  TLayout Layout;
  TGame& Game() const { return game_; }

  // What lies at (x, y): the stock (unless exhausted), the pile, a card of
  // the hand or of the melds.
  THit HitTest(int32_t x, int32_t y) const;
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void KeyDown(int key, TShiftState shift);
  void MouseMove() { game_.HintSeen(); }

  // Dragging a card of the hand: the hand card a press at (x, y) picks up
  // (-1 when none may be), the places it may go, and its drop, which makes
  // the move of the matching click; a drop anywhere else does nothing.
  int DraggableHandCard(int32_t x, int32_t y) const;
  std::vector<TDropTarget> DropTargets(int handIndex) const;
  void DropHandCard(int handIndex, TShiftState shift, int32_t x, int32_t y);

 private:
  TGame& game_;
  // The click of a button on what was hit: what the mouse and the keys share.
  void Click(TMouseButton button, TShiftState shift, const THit& hit);
  // A rank key in a keyboard mode: the first card of the hand's column (to
  // meld or discard) or of the meld column (to add a wildcard to).
  THit KeyTarget(int column, uint8_t mode) const;
  void MeldHandCard(int handIndex, TShiftState shift);
  void MeldWildcardsTowardsCanasta(TShiftState shift);
};

}  // namespace canasta
