#include "network/partner_text.h"

#include <algorithm>
#include <vector>

namespace canasta::net {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The next character of text from at, moving at past it; a byte that does
// not start a well-formed UTF-8 sequence gives U+FFFD and moves one byte.
char32_t NextCharacter(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, smallest = 0x10000;
  }
  if (length == 0 || at + length > text.size()) {
    ++at;
    return ReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      ++at;
      return ReplacementCharacter;
    }
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are damage too.
  if (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    ++at;
    return ReplacementCharacter;
  }
  at += length;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Breaks that would start a new line in the window (a forged chat line).
bool IsBreak(char32_t c) {
  return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f' || c == 0x85 ||
         c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The marks, embeddings, overrides and isolates that reorder what follows.
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string ShownPartnerText(std::string_view text, size_t maxChars, size_t maxBytes) {
  std::string out;
  // Where each character shown ends, for a cut between whole characters.
  std::vector<size_t> ends;
  for (size_t at = 0; at < text.size();) {
    char32_t c = NextCharacter(text, at);
    if (IsBreak(c))
      c = ' ';
    else if (IsControl(c) || IsBidiControl(c))
      continue;
    AppendUtf8(out, c);
    ends.push_back(out.size());
  }
  if (ends.size() <= maxChars && out.size() <= maxBytes) return out;
  // The mark takes the place of the last character kept.
  size_t kept = std::min(ends.size(), maxChars == 0 ? 0 : maxChars - 1);
  while (kept > 0 && ends[kept - 1] + ElisionMark.size() > maxBytes) --kept;
  out.resize(kept == 0 ? 0 : ends[kept - 1]);
  if (maxChars > 0 && out.size() + ElisionMark.size() <= maxBytes) out += ElisionMark;
  return out;
}

}  // namespace canasta::net
