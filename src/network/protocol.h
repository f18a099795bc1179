// The line protocol between two copies of the game: the token table, the
// framing of a byte stream into messages (token, 254, fields joined by 254,
// 255; no escaping), and every message as a typed struct. Plain C++: the
// socket code only hands received bytes to TFramer::Feed and writes what
// Encode returns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/moves.h"
#include "engine/rules.h"
#include "network/payloads.h"

namespace canasta::net {

constexpr char FieldSeparator = '\xFE';
constexpr char MessageTerminator = '\xFF';
// A partner never sends this much without a terminator; more is a broken
// stream, and the buffer must not grow without bound.
constexpr size_t MaxMessageBytes = 64 * 1024;
constexpr std::string_view ProtocolNumber = "415";
constexpr int32_t ProgramVersion = 41601;
constexpr uint16_t DefaultPort = 31415;
// Names and chat lines are short strings of the game state.
constexpr size_t MaxTextBytes = 255;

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
constexpr int TokenCount = 21;
extern const std::array<std::string_view, TokenCount> TokenTable;

// The table index of a token text (compared exactly); UNKNOWN when none.
TToken TokenIndex(std::string_view text);
// Takes the bytes before the first 254 or 255 off the front of message,
// together with that one separator; a message without one is taken whole.
std::string_view NextField(std::string_view& message);

// ---- typed messages ----

// The handshake: the sender's name, a reserved blank and the protocol number.
struct TPlayerId {
  std::string Name;
  std::string Protocol{ProtocolNumber};
  bool operator==(const TPlayerId&) const = default;
};
struct TChat {
  std::string Line;
  bool operator==(const TChat&) const = default;
};
struct TRulesMessage {
  TRules Rules;
  bool operator==(const TRulesMessage&) const = default;
};
struct TLoadGameMessage {
  TLoadedGame Game;
  bool operator==(const TLoadGameMessage&) const = default;
};
// "OK", "SENDAGAIN" and "QUIT": in the table, never sent, ignored.
struct TIgnoredToken {
  TToken Token = TToken::OK;
  bool operator==(const TIgnoredToken&) const = default;
};
// Any text that is not a token, and the token "UNKNOWN" itself.
struct TUnknownToken {
  std::string Text;
  bool operator==(const TUnknownToken&) const = default;
};

using TMessage =
    std::variant<TPlayerId, TChat, TRulesMessage, moves::Deal, moves::DrawNew, moves::DrawPileTop,
                 moves::DrawPileRest, moves::UndoPile, moves::Meld, moves::MeldWildcard,
                 moves::Undo, moves::Discard, moves::DiscardRedThree, moves::PassDiscard,
                 moves::HandOver, moves::NewGame, TLoadGameMessage, TIgnoredToken, TUnknownToken>;

// Input refused before it reaches the game: nothing of it is applied.
enum class TErrorKind {
  Overflow,     // more than MaxMessageBytes without a terminator
  BadDeal,      // not 109 bytes, first not "0"/"1", or the slots not 1..108 once each
  BadCard,      // a card code outside 1..53
  BadColumn,    // a column outside 0..13
  BadNumber,    // not a number where one belongs
  BadRules,     // not 13 rule values
  BadLoadGame,  // sections that do not hold the 108 cards, or damaged numbers
};
struct TProtocolError {
  TErrorKind Kind = TErrorKind::BadNumber;
  std::string Token;  // the message refused
  std::string Detail;
  // The warning shown to the player.
  // The warning the player sees; the detail stays a diagnostic in English.
  TText Text() const;
};

using TReceived = std::variant<TMessage, TProtocolError>;

// The bytes of one message; 254 and 255 are dropped from names and chat
// text, and a chat line is cut to 255 bytes.
std::string Encode(const TMessage& message);
std::string Encode(const TMove& move);
TToken TokenOf(const TMessage& message);

// Splits one whole message (up to and including its 255) into what it says:
// normally one message; fields a message leaves unread are read as tokens.
std::vector<TReceived> DecodeMessage(std::string_view message);
// The same, appended to parts.
void DecodeMessageInto(std::string_view message, std::vector<TReceived>& parts);

// The receive buffer: raw bytes in, whole messages out in arrival order; an
// unfinished message waits for the rest.
class TFramer {
 public:
  std::vector<TReceived> Feed(std::string_view bytes);
  // Hands each whole message, as what it says and its length on the wire,
  // to take in arrival order; stops early when take returns false. False
  // when a message grew beyond MaxMessageBytes (the buffer is then emptied)
  // or take stopped it.
  using TTake = std::function<bool(std::vector<TReceived>&& parts, size_t wireBytes)>;
  bool FeedEach(std::string_view bytes, const TTake& take);
  size_t Buffered() const { return buffer_.size(); }
  void Clear() { buffer_.clear(); }

 private:
  std::string buffer_;
  // The parts of the message being handed on; kept, so that its room serves
  // the next message too.
  std::vector<TReceived> parts_;
};

}  // namespace canasta::net
