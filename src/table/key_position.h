// The engine's key code of a key press on the table. The keyboard modes
// name ranks by digits and letters; Shift and Ctrl choose how many cards go,
// so a digit must be recognised whatever the modifiers make the key type
// ("$" for Shift+4 on a US keyboard, "'" for the 4 key of a French one).
#pragma once

#include <QKeyEvent>

#include "layout/table_input.h"

namespace canasta {

// The XKB key codes of the number row "1".."9", "0", the same on every
// layout (what Qt reports as the native scan code on X11 and Wayland).
inline constexpr quint32 NumberRowFirstScanCode = 10;
inline constexpr quint32 NumberRowLastScanCode = 19;

// The digit 0..9 of the number-row key with this scan code, -1 for another key.
int NumberRowDigit(quint32 scanCode);
// The digit under a symbol of the US number row ("!" 1 ... "(" 9, ")" 0),
// -1 for another key; for platforms that report no scan code.
int ShiftedUsDigit(int qtKey);

// The key code for the engine (see VirtualKey); digits by the key's place
// on the number row when its symbol is none, letters by their place on a US
// keyboard when the layout types no Latin letter. 0 for a key it does not know.
int VirtualKeyOf(const QKeyEvent& event);

// True for the keys by which the keyboard modes name a hand column: the
// digits and J, Q, K, A, W. In those modes they belong to the table, even
// where a menu shortcut uses them with Ctrl.
bool NamesHandColumn(int virtualKey);

}  // namespace canasta
