/*
 * Maps messages to bytes and bytes back to messages. Encoding runs from a typed TMessage through
 * EncodeFields, which picks the token and builds its text fields, to Frame, which joins them with
 * separators and ends them with the terminator. Decoding runs the other way: TFramer cuts the byte
 * stream at terminators, DecodeMessageInto takes a token with NextField, and DecodeOne reads that
 * token's fields through a TFieldReader moving along the same view, so any fields left over are
 * read as further tokens. Damaged input becomes a TProtocolError in place of the message, never a
 * partly filled move.
 */
#include "network/protocol.h"

#include <type_traits>
#include <utility>

namespace canasta::net {

// Entries stand in TToken order; Encode indexes this table with the enum value and TokenIndex
// turns an index back into the enum, so the two must stay aligned.
const std::array<std::string_view, TokenCount> TokenTable = {
    "OK",          "SENDAGAIN",    "QUIT",     "CHAT",         "PLAYERID",
    "DEAL",        "MELD",         "UNDO",     "DISCARD",      "DRAWNEW",
    "DRAWPILETOP", "DRAWPILEREST", "UNDOPILE", "MELDWILDCARD", "DISCARDREDTHREE",
    "PASSDISCARD", "RULES",        "NEWGAME",  "HANDOVER",     "UNKNOWN",
    "LOADGAME"};

// A linear exact comparison, so a token in other letter case is UNKNOWN.
TToken TokenIndex(std::string_view text) {
  for (int i = 0; i < TokenCount; ++i)
    if (text == TokenTable[i]) return static_cast<TToken>(i);
  return TToken::UNKNOWN;
}

std::string_view NextField(std::string_view& message) {
  // A view moves along the message: taking fields off the front of a
  // string would move the rest of a long message once per field.
  const size_t end = message.find_first_of(std::string_view("\xFE\xFF", 2));
  const std::string_view field = message.substr(0, end);
  // Example: on MELD, 254, "5", 255 the first call returns "MELD" and leaves "5", 255; the next
  // returns "5" and leaves nothing. Without any separator the whole view is returned and emptied.
  message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
  return field;
}

namespace {

// Text fields may not carry the two structuring bytes.
std::string CleanText(std::string_view text, size_t limit) {
  std::string out;
  for (char c : text)
    if (c != FieldSeparator && c != MessageTerminator) out += c;
  // Bytes are removed before cutting, so the limit counts kept bytes only.
  if (out.size() > limit) out.resize(limit);
  return out;
}

std::string Frame(std::string_view token, const std::vector<std::string>& fields) {
  std::string m(token);
  // The token is always followed by a separator, even with no fields: DRAWNEW goes out as token,
  // 254, 255.
  m += FieldSeparator;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) m += FieldSeparator;
    m += fields[i];
  }
  m += MessageTerminator;
  return m;
}

std::string Num(int n) {
  return std::to_string(n);
}

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

struct TEncoded {
  TToken Token;
  std::vector<std::string> Fields;
  // Used only when Token is UNKNOWN; Encode then frames this text as the token.
  std::string Text{};  // the token text of an unknown token
};

TEncoded EncodeFields(const TMessage& message) {
  // Each message type has its own lambda; a type without one would not compile.
  return std::visit(
      Overloaded{
          [](const TPlayerId& m) -> TEncoded {
            // Three fields: the name, a single blank in the reserved field, and the protocol
            // number.
            return {TToken::PLAYERID, {CleanText(m.Name, MaxTextBytes), " ", m.Protocol}};
          },
          [](const TChat& m) -> TEncoded {
            return {TToken::CHAT, {CleanText(m.Line, MaxTextBytes)}};
          },
          [](const TRulesMessage& m) -> TEncoded {
            return {TToken::RULES, RulesFields(m.Rules)};
          },
          [](const moves::Deal& m) -> TEncoded {
            return {TToken::DEAL, {DealString(m)}};
          },
          [](const moves::DrawNew&) -> TEncoded {
            return {TToken::DRAWNEW, {}};
          },
          [](const moves::DrawPileTop&) -> TEncoded {
            return {TToken::DRAWPILETOP, {}};
          },
          [](const moves::DrawPileRest&) -> TEncoded {
            return {TToken::DRAWPILEREST, {}};
          },
          [](const moves::UndoPile&) -> TEncoded {
            return {TToken::UNDOPILE, {}};
          },
          [](const moves::Meld& m) -> TEncoded {
            return {TToken::MELD, {Num(m.Code)}};
          },
          [](const moves::MeldWildcard& m) -> TEncoded {
            return {TToken::MELDWILDCARD, {Num(m.Code), Num(m.Column)}};
          },
          [](const moves::Undo& m) -> TEncoded {
            return {TToken::UNDO, {Num(m.Column), Num(m.Code)}};
          },
          [](const moves::Discard& m) -> TEncoded {
            return {TToken::DISCARD, {Num(m.Code)}};
          },
          [](const moves::DiscardRedThree& m) -> TEncoded {
            return {TToken::DISCARDREDTHREE, {Num(m.Code)}};
          },
          [](const moves::PassDiscard&) -> TEncoded {
            return {TToken::PASSDISCARD, {}};
          },
          [](const moves::HandOver&) -> TEncoded {
            return {TToken::HANDOVER, {}};
          },
          [](const moves::NewGame&) -> TEncoded {
            return {TToken::NEWGAME, {}};
          },
          [](const TLoadGameMessage& m) -> TEncoded {
            return {TToken::LOADGAME, LoadGameFields(m.Game)};
          },
          [](const TIgnoredToken& m) -> TEncoded {
            // An ignored token is written back as its own token with no fields.
            return {m.Token, {}};
          },
          [](const TUnknownToken& m) -> TEncoded {
            return {TToken::UNKNOWN, {}, CleanText(m.Text, MaxTextBytes)};
          },
      },
      message);
}

}  // namespace

std::string Encode(const TMessage& message) {
  const TEncoded e = EncodeFields(message);
  // An unknown token goes out under its own text, not under the word UNKNOWN.
  if (e.Token == TToken::UNKNOWN) return Frame(e.Text, e.Fields);
  return Frame(TokenTable[static_cast<int>(e.Token)], e.Fields);
}

std::string Encode(const TMove& move) {
  return std::visit(
      [](const auto& m) -> std::string {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, moves::LoadGame>) {
          // A LoadGame without a state gives an empty string.
          if (!m.State) return {};
          return Encode(TMessage{TLoadGameMessage{LoadedGameOf(*m.State)}});
        } else if constexpr (std::is_constructible_v<TMessage, T>) {
          return Encode(TMessage{m});
        } else {
          // Moves that are not message types also give an empty string.
          return {};  // the player's own operations: their card moves are sent instead
        }
      },
      move);
}

TToken TokenOf(const TMessage& message) {
  // The token is found by a full encode, so the fields are built and then dropped.
  return EncodeFields(message).Token;
}

// The kind's text is built first, the detail is added in parentheses, and the refused token is
// named when known; Overflow errors from Feed carry no token and take the shorter sentence.
TText TProtocolError::Text() const {
  TText what;
  switch (Kind) {
    case TErrorKind::Overflow:
      what = CANASTA_TEXT("Engine", "more than 64 KiB arrived without the end of a message");
      break;
    case TErrorKind::BadDeal:
      what = CANASTA_TEXT("Engine", "the deal is damaged");
      break;
    case TErrorKind::BadCard:
      what = CANASTA_TEXT("Engine", "a card code is outside 1..53");
      break;
    case TErrorKind::BadColumn:
      what = CANASTA_TEXT("Engine", "a meld column is outside 0..13");
      break;
    case TErrorKind::BadNumber:
      what = CANASTA_TEXT("Engine", "a number is missing or damaged");
      break;
    case TErrorKind::BadRules:
      what = CANASTA_TEXT("Engine", "the rules are damaged");
      break;
    case TErrorKind::BadLoadGame:
      what = CANASTA_TEXT("Engine", "the loaded game is damaged");
      break;
  }
  if (!Detail.empty())
    what = TText::Composed(CANASTA_TEXT("Engine", "%1 (%2)"), {what, TText::Verbatim(Detail)});
  if (Token.empty())
    return TText::Composed(
        CANASTA_TEXT("Engine", "A damaged message from your opponent was refused: %1."), {what});
  return TText::Composed(
      CANASTA_TEXT("Engine", "A damaged message from your opponent was refused (%1): %2."),
      {TText::Verbatim(Token), what});
}

namespace {

// Reads one message's fields after its token; each reader takes exactly the
// fields its message has.
class TFieldReader {
 public:
  // Holds a reference to the caller's view, so every field read here also advances
  // DecodeMessageInto's position.
  TFieldReader(std::string_view& message, std::string_view token) : m_(message), token_(token) {}

  // Unchecked; a missing field reads as an empty string.
  std::string Text() { return std::string(NextField(m_)); }
  // A card code 1..53.
  uint8_t Card() { return Checked(1, JokerCode, TErrorKind::BadCard); }
  uint8_t Column() { return Checked(0, ColumnCount - 1, TErrorKind::BadColumn); }
  bool Failed() const { return failed_; }
  TProtocolError Error() const { return {kind_, token_, detail_}; }
  // Only the first failure is kept; later reads still consume their fields, so the position stays
  // where the message's field count puts it.
  void Fail(TErrorKind kind, std::string detail = {}) {
    if (failed_) return;
    failed_ = true;
    kind_ = kind;
    detail_ = std::move(detail);
  }

 private:
  // On failure 0 is returned and done discards the message built with it; a damaged field longer
  // than 20 bytes is cut to 20 plus "..." in the detail.
  uint8_t Checked(int low, int high, TErrorKind rangeError) {
    const std::string_view field = NextField(m_);
    const auto n = ParseNumber(field);
    if (!n) {
      Fail(TErrorKind::BadNumber,
           field.size() > 20 ? std::string(field.substr(0, 20)) + "..." : std::string(field));
      return 0;
    }
    if (*n < low || *n > high) {
      Fail(rangeError, std::to_string(*n));
      return 0;
    }
    return static_cast<uint8_t>(*n);
  }

  std::string_view& m_;
  std::string token_;
  bool failed_ = false;
  TErrorKind kind_ = TErrorKind::BadNumber;
  std::string detail_;
};

TReceived DecodeOne(TToken token, std::string_view text, std::string_view& message) {
  TFieldReader r(message, text);
  // Turns a move built from checked reads into the reader's error when any read failed.
  auto done = [&r](TMessage m) -> TReceived {
    if (r.Failed()) return r.Error();
    return m;
  };
  switch (token) {
    // These tokens read no fields.
    case TToken::OK:
    case TToken::SENDAGAIN:
    case TToken::QUIT:
      return TMessage{TIgnoredToken{token}};
    case TToken::UNKNOWN:
      return TMessage{TUnknownToken{std::string(text)}};
    case TToken::CHAT:
      return TMessage{TChat{r.Text()}};
    case TToken::PLAYERID: {
      TPlayerId id;
      id.Name = r.Text();
      // Read and dropped so the protocol number is taken from the third field.
      r.Text();  // the reserved field
      id.Protocol = r.Text();
      return TMessage{id};
    }
    case TToken::DEAL: {
      std::string error;
      const auto deal = ParseDealString(r.Text(), error);
      // The deal reports ParseDealString's own reason rather than going through the reader.
      if (!deal) return TProtocolError{TErrorKind::BadDeal, std::string(text), error};
      return TMessage{*deal};
    }
    case TToken::MELD:
      return done(moves::Meld{r.Card()});
    case TToken::UNDO: {
      // The column is read before the card, the order in which Encode writes UNDO; MELDWILDCARD
      // below reads code first, matching its encoding.
      const uint8_t column = r.Column();
      return done(moves::Undo{column, r.Card()});
    }
    case TToken::DISCARD:
      return done(moves::Discard{r.Card()});
    case TToken::DRAWNEW:
      return TMessage{moves::DrawNew{}};
    case TToken::DRAWPILETOP:
      return TMessage{moves::DrawPileTop{}};
    case TToken::DRAWPILEREST:
      return TMessage{moves::DrawPileRest{}};
    case TToken::UNDOPILE:
      return TMessage{moves::UndoPile{}};
    case TToken::MELDWILDCARD: {
      const uint8_t code = r.Card();
      return done(moves::MeldWildcard{code, r.Column()});
    }
    case TToken::DISCARDREDTHREE:
      return done(moves::DiscardRedThree{r.Card()});
    case TToken::PASSDISCARD:
      return TMessage{moves::PassDiscard{}};
    case TToken::RULES: {
      std::vector<std::string> fields;
      // Exactly RuleCount fields are taken; missing ones arrive empty and fail ParseRulesFields.
      for (int i = 0; i < RuleCount; ++i) fields.push_back(r.Text());
      const auto rules = ParseRulesFields(fields);
      if (!rules) return TProtocolError{TErrorKind::BadRules, std::string(text), {}};
      return TMessage{TRulesMessage{*rules}};
    }
    case TToken::NEWGAME:
      return TMessage{moves::NewGame{}};
    case TToken::HANDOVER:
      return TMessage{moves::HandOver{}};
    case TToken::LOADGAME: {
      std::vector<std::string> fields;
      // Likewise thirteen fields, empty where the message runs out.
      for (int i = 0; i < LoadGameSections; ++i) fields.push_back(r.Text());
      std::string error;
      auto game = ParseLoadGameFields(fields, error);
      if (!game) return TProtocolError{TErrorKind::BadLoadGame, std::string(text), error};
      return TMessage{TLoadGameMessage{std::move(*game)}};
    }
  }
  // Reached only for an enum value the switch does not list.
  return TMessage{TUnknownToken{std::string(text)}};
}

}  // namespace

std::vector<TReceived> DecodeMessage(std::string_view message) {
  std::vector<TReceived> out;
  DecodeMessageInto(message, out);
  return out;
}

void DecodeMessageInto(std::string_view message, std::vector<TReceived>& parts) {
  while (!message.empty()) {
    const std::string_view text = NextField(message);
    parts.push_back(DecodeOne(TokenIndex(text), text, message));
    // A message with no fields leaves its 255 behind: for DRAWNEW, 254, 255 NextField takes the
    // token and 254, DecodeOne reads nothing, and the 255 remains. Without this step it would be
    // read as an empty token and yield an extra unknown message.
    if (!message.empty() && message[0] == MessageTerminator) message.remove_prefix(1);
  }
}

std::vector<TReceived> TFramer::Feed(std::string_view bytes) {
  std::vector<TReceived> out;
  // The callback never stops the feed, so false here can only mean an overflow.
  const bool whole = FeedEach(bytes, [&out](std::vector<TReceived>&& parts, size_t) {
    for (TReceived& r : parts) out.push_back(std::move(r));
    return true;
  });
  if (!whole) out.push_back(TProtocolError{TErrorKind::Overflow, {}, {}});
  return out;
}

bool TFramer::FeedEach(std::string_view bytes, const TTake& take) {
  // Whole messages are decoded straight from the bytes read; only an
  // unfinished one is copied, to wait in the buffer for the rest.
  if (!buffer_.empty()) {
    // A buffered message is completed first, with new bytes up to and including the first
    // terminator; the size check counts the buffer and this part together.
    const size_t end = bytes.find(MessageTerminator);
    const std::string_view part = bytes.substr(0, end == std::string_view::npos ? end : end + 1);
    if (buffer_.size() + part.size() > MaxMessageBytes) {
      buffer_.clear();
      return false;
    }
    buffer_.append(part);
    // Still no terminator: everything is kept in the buffer and nothing is handed on.
    if (end == std::string_view::npos) return true;
    bytes.remove_prefix(part.size());
    // The buffer is emptied before decoding, so the loop below starts with an empty buffer.
    const std::string message = std::exchange(buffer_, {});
    parts_.clear();
    DecodeMessageInto(message, parts_);
    if (!take(std::move(parts_), message.size())) {
      // When take stops, the unread bytes wait in the buffer for a later call.
      buffer_.assign(bytes);
      return false;
    }
  }
  for (;;) {
    const size_t end = bytes.find(MessageTerminator);
    const size_t length = end == std::string_view::npos ? bytes.size() : end + 1;
    // A message over the limit, finished or not, ends the feed; the buffer is empty here and the
    // rest of bytes is dropped.
    if (length > MaxMessageBytes) return false;
    if (end == std::string_view::npos) break;
    parts_.clear();
    DecodeMessageInto(bytes.substr(0, length), parts_);
    const bool more = take(std::move(parts_), length);
    bytes.remove_prefix(length);
    if (!more) {
      buffer_.assign(bytes);
      return false;
    }
  }
  // Example: token, 254, 255 followed by "DR" hands on one message of 3 bytes and buffers "DR"; a
  // later call bringing the rest finishes it through the buffered path above.
  buffer_.assign(bytes);
  return true;
}

}  // namespace canasta::net
