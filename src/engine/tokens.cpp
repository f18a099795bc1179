/*
 * Frames network messages and reads their tokens. EncodeMessage writes the token's name, a
 * separator, the fields joined by separators, and the terminator. TokenOf maps a name back to its
 * token.
 */
#include "engine/tokens.h"

namespace canasta {

// The index into this table is the TToken value, so the order must follow the enum.
const std::array<const char*, 21> TokenNames = {
    "OK",          "SENDAGAIN",    "QUIT",     "CHAT",         "PLAYERID",
    "DEAL",        "MELD",         "UNDO",     "DISCARD",      "DRAWNEW",
    "DRAWPILETOP", "DRAWPILEREST", "UNDOPILE", "MELDWILDCARD", "DISCARDREDTHREE",
    "PASSDISCARD", "RULES",        "NEWGAME",  "HANDOVER",     "UNKNOWN",
    "LOADGAME"};

std::string EncodeMessage(TToken token, const std::vector<std::string>& fields) {
  std::string m = TokenNames[static_cast<int>(token)];
  m += FieldSeparator;
  for (size_t i = 0; i < fields.size(); ++i) {
    // With no fields, the message is the name, one separator and the terminator.
    if (i > 0) m += FieldSeparator;
    m += fields[i];
  }
  m += MessageTerminator;
  return m;
}

TToken TokenOf(std::string_view text) {
  for (size_t i = 0; i < TokenNames.size(); ++i)
    if (text == TokenNames[i]) return static_cast<TToken>(i);
  return TToken::UNKNOWN;
}

}  // namespace canasta
