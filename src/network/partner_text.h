// What the partner wrote (its name, a token it sent, a chat line) as this
// program shows it: never markup, never a control character, never a
// bidirectional override that turns "gnp.exe" into "exe.png". Plain C++; the
// window shows the result as plain text too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace canasta::net {

// A text quoted inside a warning keeps this many characters; the rest is
// elided, so a 60 KB token still makes a box that fits the screen.
constexpr size_t MaxQuotedChars = 60;
constexpr size_t NoCharLimit = static_cast<size_t>(-1);
// What stands for the elided rest.
constexpr std::string_view ElisionMark = "\u2026";

// The text as valid UTF-8 (a damaged byte shows as U+FFFD): line and
// paragraph breaks and tabs become a space, so a chat line stays one line;
// other control characters and the bidirectional marks, embeddings,
// overrides and isolates are dropped. Longer than maxChars characters, it
// is cut there and ends in the elision mark; the result never exceeds
// maxBytes bytes either (cut whole characters).
std::string ShownPartnerText(std::string_view text, size_t maxChars = NoCharLimit,
                             size_t maxBytes = NoCharLimit);

// A partner's text quoted in a warning: shown as above, at most MaxQuotedChars.
inline std::string QuotedPartnerText(std::string_view text) {
  return ShownPartnerText(text, MaxQuotedChars);
}

}  // namespace canasta::net
