// The network messages: token table and the byte framing of one message.
// token, 0xFE, fields joined by 0xFE, 0xFF.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace canasta {

enum class TToken : int {
  OK = 0,
  SENDAGAIN = 1,
  QUIT = 2,
  CHAT = 3,
  PLAYERID = 4,
  DEAL = 5,
  MELD = 6,
  UNDO = 7,
  DISCARD = 8,
  DRAWNEW = 9,
  DRAWPILETOP = 10,
  DRAWPILEREST = 11,
  UNDOPILE = 12,
  MELDWILDCARD = 13,
  DISCARDREDTHREE = 14,
  PASSDISCARD = 15,
  RULES = 16,
  NEWGAME = 17,
  HANDOVER = 18,
  UNKNOWN = 19,
  LOADGAME = 20,
};

constexpr char FieldSeparator = '\xFE';
constexpr char MessageTerminator = '\xFF';

extern const std::array<const char*, 21> TokenNames;

std::string EncodeMessage(TToken token, const std::vector<std::string>& fields);
// The token of a message text (without terminator); UNKNOWN for any other text.
TToken TokenOf(std::string_view text);

}  // namespace canasta
