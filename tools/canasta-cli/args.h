// Argument parsing shared by the command files of canasta-cli.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>

#include "cli.h"

namespace canasta::cli {

inline std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

inline bool ToInt(const std::string& s, int64_t& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A whole number within [lo, hi], or an error text.
inline bool IntArg(const std::string& s, int64_t lo, int64_t hi, int64_t& v) {
  return ToInt(s, v) && v >= lo && v <= hi;
}

inline std::string Bad(const std::string& what) {
  return "error: bad argument: " + what;
}

// Modifier words after the fixed arguments; false on an unknown word.
inline bool Modifiers(const TCli::Args& a, size_t from, TShiftState& s, bool allowAlt) {
  for (size_t i = from; i < a.size(); ++i) {
    const std::string w = Lower(a[i]);
    if (w == "shift")
      s.Shift = true;
    else if (w == "ctrl")
      s.Ctrl = true;
    else if (w == "alt" && allowAlt)
      s.Alt = true;
    else
      return false;
  }
  return true;
}

// Key names: F1..F12, ESC, DEL, a digit or a letter.
inline int KeyCode(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "esc" || n == "escape") return keys::Escape;
  if (n == "del" || n == "delete") return keys::Delete;
  if (n.size() >= 2 && n[0] == 'f') {
    int64_t f = 0;
    if (IntArg(n.substr(1), 1, 12, f)) return keys::F1 + static_cast<int>(f) - 1;
    return -1;
  }
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return keys::Digit0 + (n[0] - '0');
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return keys::LetterA + (n[0] - 'a');
  return -1;
}

}  // namespace canasta::cli
