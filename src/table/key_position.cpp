#include "table/key_position.h"

#include <string_view>

#include "engine/game.h"
#include "table/qt_host.h"

namespace canasta {

namespace {

// The letter rows of a US keyboard by XKB key code.
struct TLetterRow {
  quint32 FirstScanCode;
  std::string_view Letters;
};
constexpr TLetterRow LetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// The upper-case letter at this place of a US keyboard, 0 for another key.
char UsLetterAt(quint32 scanCode) {
  for (const TLetterRow& row : LetterRows)
    if (scanCode >= row.FirstScanCode && scanCode < row.FirstScanCode + row.Letters.size())
      return row.Letters[scanCode - row.FirstScanCode];
  return 0;
}

bool IsDigitOrLatinLetter(int qtKey) {
  return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z);
}

// A letter of another script (Cyrillic, Greek, ...): its key has no Latin name.
bool IsOtherLetter(int qtKey) {
  return qtKey > 0x7E && qtKey <= 0xFFFF && QChar(static_cast<char16_t>(qtKey)).isLetter();
}

}  // namespace

int NumberRowDigit(quint32 scanCode) {
  if (scanCode < NumberRowFirstScanCode || scanCode > NumberRowLastScanCode) return -1;
  // "1" comes first, "0" last.
  return static_cast<int>(scanCode - NumberRowFirstScanCode + 1) % 10;
}

int ShiftedUsDigit(int qtKey) {
  constexpr std::string_view shifted = ")!@#$%^&*(";  // the symbols over 0..9
  if (qtKey < 0x21 || qtKey > 0x7E) return -1;
  const size_t at = shifted.find(static_cast<char>(qtKey));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (IsDigitOrLatinLetter(key) || event.modifiers().testFlag(Qt::KeypadModifier))
    return VirtualKey(key);
  const quint32 scanCode = event.nativeScanCode();
  if (const int digit = NumberRowDigit(scanCode); digit >= 0) return keys::Digit0 + digit;
  if (const char letter = UsLetterAt(scanCode); letter != 0 && IsOtherLetter(key))
    return keys::LetterA + (letter - 'A');
  // Without a scan code only the symbol is known; a US keyboard is assumed.
  if (scanCode == 0)
    if (const int digit = ShiftedUsDigit(key); digit >= 0) return keys::Digit0 + digit;
  return VirtualKey(key);
}

bool NamesHandColumn(int virtualKey) {
  if (virtualKey >= keys::Digit0 && virtualKey <= keys::Digit0 + 9) return true;
  for (const char letter : {'J', 'Q', 'K', 'A', 'W'})
    if (virtualKey == keys::LetterA + (letter - 'A')) return true;
  return false;
}

}  // namespace canasta
