// Keys of the keyboard modes by their place: Shift+4 types "$" on a US
// keyboard, the 4 key of a French one types "'", a Russian layout types
// Cyrillic letters; each must still name its rank.
#include "table/key_position.h"

#include <gtest/gtest.h>

#include "engine/game.h"

namespace canasta::test {
namespace {

// One key press as Qt reports it, and what VirtualKeyOf must return: a keys:: code for digits and
// letters, the typed character for other keys such as '*' or '-', and 0 where no key is meant, as
// for the German Ö key.
struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;  // XKB key code; 0 where the platform gives none
  int expected;
};

// Both helpers count up from the first code of their run: Digit(4) is keys::Digit0 + 4 and
// Letter('K') is keys::LetterA + 10.
constexpr int Digit(int d) {
  return keys::Digit0 + d;
}
constexpr int Letter(char c) {
  return keys::LetterA + (c - 'A');
}

TEST(KeyPosition, DigitsAndLettersAreFoundWhateverTheKeyTypes) {
  const KeyCase cases[] = {
      {"US Shift+4 types $", Qt::Key_Dollar, Qt::ShiftModifier, 13, Digit(4)},
      {"US Shift+8 types *", Qt::Key_Asterisk, Qt::ShiftModifier, 17, Digit(8)},
      {"US Shift+0 types )", Qt::Key_ParenRight, Qt::ShiftModifier, 19, Digit(0)},
      {"US Shift+2 types @", Qt::Key_At, Qt::ShiftModifier, 11, Digit(2)},
      {"US Ctrl+9", Qt::Key_9, Qt::ControlModifier, 18, Digit(9)},
      {"French 4 key types '", Qt::Key_Apostrophe, Qt::NoModifier, 13, Digit(4)},
      {"French Ctrl with the 7 key", Qt::Key_Egrave, Qt::ControlModifier, 16, Digit(7)},
      {"French Shift+4 types 4", Qt::Key_4, Qt::ShiftModifier, 13, Digit(4)},
      {"German Shift+8 types (", Qt::Key_ParenLeft, Qt::ShiftModifier, 17, Digit(8)},
      {"no scan code: US Shift+4", Qt::Key_Dollar, Qt::ShiftModifier, 0, Digit(4)},
      {"no scan code: US Shift+9", Qt::Key_ParenLeft, Qt::ShiftModifier, 0, Digit(9)},
      {"Shift+K", Qt::Key_K, Qt::ShiftModifier, 45, Letter('K')},
      {"French A key types A", Qt::Key_A, Qt::NoModifier, 24, Letter('A')},
      {"Russian K place types Л", 0x41B, Qt::ShiftModifier, 45, Letter('K')},
      {"Russian W place types Ц", 0x426, Qt::NoModifier, 25, Letter('W')},
      {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 84, Digit(5)},
      {"keypad * is no eight", Qt::Key_Asterisk, Qt::KeypadModifier, 63, '*'},
      {"keypad * without scan code", Qt::Key_Asterisk, Qt::KeypadModifier, 0, '*'},
      {"minus key", Qt::Key_Minus, Qt::NoModifier, 20, '-'},
      {"German Ö key", Qt::Key_Odiaeresis, Qt::NoModifier, 47, 0},
      {"F8", Qt::Key_F8, Qt::NoModifier, 74, keys::F8},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, 9, keys::Escape},
  };
  for (const KeyCase& c : cases) {
    // Native virtual key and native modifiers are 0, so VirtualKeyOf has only the Qt key, the
    // modifiers and the scan code; the Russian cases pass the Cyrillic letter's code as the Qt
    // key.
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.scanCode, 0, 0);
    EXPECT_EQ(VirtualKeyOf(event), c.expected) << c.name;
  }
}

// Scan codes 10 to 18 are the number-row keys 1 to 9 and 19 is 0; codes 9 and 20, just outside the
// row, give -1. The symbol string is indexed by digit, ')' at 0 and '(' at 9, so each shifted US
// symbol reads back its digit.
TEST(KeyPosition, NumberRowAndUsSymbols) {
  EXPECT_EQ(NumberRowDigit(10), 1);
  EXPECT_EQ(NumberRowDigit(18), 9);
  EXPECT_EQ(NumberRowDigit(19), 0);
  EXPECT_EQ(NumberRowDigit(9), -1);
  EXPECT_EQ(NumberRowDigit(20), -1);
  const std::string symbols = ")!@#$%^&*(";
  for (int d = 0; d < 10; ++d) EXPECT_EQ(ShiftedUsDigit(symbols[d]), d) << symbols[d];
  EXPECT_EQ(ShiftedUsDigit('-'), -1);
  // A Qt key code above the character range, such as F4, is no symbol and gives -1.
  EXPECT_EQ(ShiftedUsDigit(Qt::Key_F4), -1);
}

}  // namespace
}  // namespace canasta::test
