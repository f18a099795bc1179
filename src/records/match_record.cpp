// The match record's text: card and move words, the lines of a record, the
// reader that turns them back into values, and the files in their folder.
#include "records/match_record.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/game_options.h"
#include "engine/state.h"
#include "storage/game_settings.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

// The suit of a card code is its block of 13 codes, in this letter order: codes 1..13 take 'S',
// 14..26 take 'C', and so on. CardName and ParseCardName both rely on that position.
constexpr const char* SuitLetters = "SCDH";  // the order of the card codes
// Entry 0 is the joker's word. Entries 1..13 are the ranks within a suit, so ParseCardName turns
// "7S" into 0*13+6 = 6 and "10H" into 3*13+9 = 48.
constexpr const char* RankNames[] = {"JK", "2", "3",  "4", "5", "6", "7",
                                     "8",  "9", "10", "J", "Q", "K", "A"};
// The number of rank entries after the joker's word, and the width of each suit's block of codes.
constexpr int RankCodes = 13;
// Appended to a card of the second deck (Deck non-zero), and stripped again by ParseCardIdName.
constexpr char SecondDeckMark = '\'';

// The words of the move kinds, in the order of TMove's alternatives.
constexpr const char* MoveNames[] = {"deal",           "draw",
                                     "take-pile-top",  "take-pile-rest",
                                     "give-back-pile", "meld",
                                     "meld-wildcard",  "take-back",
                                     "discard",        "discard-red-three",
                                     "pass",           "hand-over",
                                     "new-match",      "load-game",
                                     "draw-turn",      "take-pile",
                                     "meld-card",      "meld-rank",
                                     "add-wildcard",   "fill-to-canasta",
                                     "meld-wildcards", "undo-meld",
                                     "undo-all-melds", "undo-pile-taking",
                                     "discard-card",   "discard-table-red-three",
                                     "end-hand",       "take-pile-top-card",
                                     "take-back-at"};
// MoveWords indexes MoveNames by the variant's index, so each alternative must have exactly one
// word.
static_assert(std::size(MoveNames) == std::variant_size_v<TMove>);

// Builds the default alternative whose index equals kind, by testing every index in the fold. Kind
// 8 ("discard") yields in_place_index<8>, and a kind past the last index leaves the result empty.
template <size_t... I>
std::optional<TMove> MakeKind(size_t kind, std::index_sequence<I...>) {
  std::optional<TMove> move;
  ((kind == I ? (move = TMove(std::in_place_index<I>), 0) : 0), ...);
  return move;
}

// Splits on spaces only, skipping runs of them, so "  a  b" gives {"a", "b"}. Tabs stay inside
// words, and the views point into text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at] == ' ') ++at;
    // find gives npos on the last word; min clamps that to the end of text.
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be one number. "12x", "" and "+3" fail, and so does a value outside T, which
// from_chars reports as out of range.
template <class T>
std::optional<T> Number(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// What a line says, or why it cannot be read.
struct TLineError {
  std::string What;
};

}  // namespace

// The joker is tested first because its code is the top of the accepted range. Any other code
// outside 1..JokerCode prints as "?".
std::string CardName(uint8_t code) {
  if (code == JokerCode) return RankNames[0];
  if (code < 1 || code > JokerCode) return "?";
  return std::string(RankNames[RankOf(code)]) + SuitLetters[(code - 1) / RankCodes];
}

std::string CardIdName(TCardId card) {
  return CardName(card.Code) + (card.Deck ? std::string(1, SecondDeckMark) : std::string());
}

// The reverse of CardName: the last character is the suit and the rest must match a rank word
// exactly.
std::optional<uint8_t> ParseCardName(std::string_view name) {
  if (name == RankNames[0]) return JokerCode;
  if (name.size() < 2) return std::nullopt;
  const char* suit = std::strchr(SuitLetters, name.back());
  // strchr also finds the string's terminator, so a name ending in '\0' would point there; the
  // *suit test rejects it.
  if (!suit || !*suit) return std::nullopt;
  const std::string_view rank = name.substr(0, name.size() - 1);
  // Starts at 1 so that "JK" with a suit letter is not taken as a rank.
  for (int r = 1; r <= RankCodes; ++r)
    if (rank == RankNames[r]) return static_cast<uint8_t>((suit - SuitLetters) * RankCodes + r);
  return std::nullopt;
}

// The mark comes off before the card is read, so "JK'" is a second-deck joker, while a lone "'"
// leaves an empty name, which fails.
std::optional<TCardId> ParseCardIdName(std::string_view name) {
  TCardId id;
  if (!name.empty() && name.back() == SecondDeckMark) {
    id.Deck = 1;
    name.remove_suffix(1);
  }
  const auto code = ParseCardName(name);
  if (!code) return std::nullopt;
  id.Code = *code;
  return id;
}

// Writes the move's word, then its fields in a fixed order: Code, Index (and card), Column, Count,
// All, Thaw. ParseMoveWords reads them back in the same order. A move with Index 4 and card 6 ends
// in " 4 7S".
std::string MoveWords(const TMove& move, uint8_t card) {
  std::string text = MoveNames[move.index()];
  std::visit(
      [&](const auto& m) {
        if constexpr (requires { m.Code; }) text += " " + CardName(m.Code);
        if constexpr (requires { m.Index; }) {
          // A negative place is written as "any".
          text += " " + (m.Index < 0 ? std::string("any") : std::to_string(m.Index));
          // The card is only written for a move that has a place, and only when it is known
          // (non-zero).
          if (card) text += " " + CardName(card);
        }
        if constexpr (requires { m.Column; }) text += " column=" + std::to_string(m.Column);
        if constexpr (requires { m.Count; }) text += " " + std::to_string(m.Count);
        if constexpr (requires { m.All; }) text += m.All ? " all" : " three";
        if constexpr (requires { m.Thaw; })
          if (m.Thaw) text += " thaw";
      },
      move);
  return text;
}

// Each field is read in MoveWords' order, and every word must be used. The card after a place is
// optional and goes to card, which starts at 0.
std::optional<TMove> ParseMoveWords(std::string_view words, uint8_t& card) {
  card = 0;
  const std::vector<std::string_view> w = Words(words);
  if (w.empty()) return std::nullopt;
  const auto* name = std::find(std::begin(MoveNames), std::end(MoveNames), w[0]);
  if (name == std::end(MoveNames)) return std::nullopt;
  std::optional<TMove> move = MakeKind(static_cast<size_t>(name - std::begin(MoveNames)),
                                       std::make_index_sequence<std::variant_size_v<TMove>>());
  // A Deal is never read back from move words.
  if (!move || std::holds_alternative<moves::Deal>(*move)) return std::nullopt;
  size_t at = 1;
  bool ok = true;
  // Past the last word this gives an empty view, which every field parse below rejects.
  auto next = [&]() -> std::string_view { return at < w.size() ? w[at++] : std::string_view(); };
  std::visit(
      [&](auto& m) {
        if constexpr (requires { m.Code; }) {
          const auto code = ParseCardName(next());
          ok = ok && code.has_value();
          if (code) m.Code = *code;
        }
        if constexpr (requires { m.Index; }) {
          const std::string_view index = next();
          const auto value = Number<int>(index);
          // "any" is accepted only for a signed place. A number must lie in 0..DeckSize-1.
          if (index == "any" && std::is_signed_v<decltype(m.Index)>) {
            m.Index = -1;
          } else if (value && *value >= 0 && *value < DeckSize) {
            m.Index = static_cast<decltype(m.Index)>(*value);
          } else {
            ok = false;
          }
          // The card at the place, when written.
          if (at < w.size() && w[at].rfind("column=", 0) != 0) {
            const auto named = ParseCardName(w[at]);
            if (named) {
              card = *named;
              ++at;
            }
          }
        }
        if constexpr (requires { m.Column; }) {
          const std::string_view word = next();
          const auto value =
              word.rfind("column=", 0) == 0 ? Number<int>(word.substr(7)) : std::optional<int>();
          ok = ok && value && *value >= 0 && *value < ColumnCount;
          if (ok) m.Column = static_cast<uint8_t>(*value);
        }
        if constexpr (requires { m.Count; }) {
          const auto value = Number<int>(next());
          // Unlike a place, a count may equal DeckSize.
          ok = ok && value && *value >= 0 && *value <= DeckSize;
          if (ok) m.Count = static_cast<int16_t>(*value);
        }
        if constexpr (requires { m.All; }) {
          const std::string_view word = next();
          ok = ok && (word == "all" || word == "three");
          // Set even from a wrong word, but ok is then false and the move is discarded.
          m.All = word == "all";
        }
        if constexpr (requires { m.Thaw; }) {
          // Optional: only an exact "thaw" is consumed.
          if (at < w.size() && w[at] == "thaw") {
            m.Thaw = true;
            ++at;
          }
        }
      },
      *move);
  // Extra words make the whole line unreadable.
  if (!ok || at != w.size()) return std::nullopt;
  return move;
}

// DiscardTableRedThree and UndoMeldAt count their place in the side's melds; every other move with
// a place counts it in the hand. A place of -1 or beyond the pile gives 0.
uint8_t PlacedCard(const TGameState& state, TSide side, const TMove& move) {
  const TSideState& s = state.Side(side);
  auto at = [](const TCardPile& pile, int index) -> uint8_t {
    return index >= 0 && index < pile.Count ? pile.Cards[index].Code : 0;
  };
  return std::visit(
      [&](const auto& m) -> uint8_t {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, moves::DiscardTableRedThree> ||
                      std::is_same_v<T, moves::UndoMeldAt>)
          return at(s.Melds, m.Index);
        else if constexpr (requires { m.Index; })
          return at(s.Hand, m.Index);
        else
          return 0;
      },
      move);
}

// Any side other than the player is written as "opponent".
const char* SideWord(TSide side) {
  return side == TSide::Player ? "player" : "opponent";
}

// ReadLine matches a level line by trying each level from 0 to LevelMaster against this word.
std::string LevelName(uint8_t level) {
  return level == LevelNetwork ? "Network" : ComputerLevelWord(level);
}

// Each rule is written as Field=value in RuleTable order. ParseRules accepts any order, but needs
// each field exactly once.
std::string RulesLine(const char* word, const TRules& rules) {
  std::string line = word;
  for (int i = 0; i < RuleCount; ++i)
    line += std::string(" ") + RuleTable[i].Field + "=" + std::to_string(GetRule(rules, i));
  return line;
}

std::string DeckLine(const std::array<TCardId, DeckSize>& stock) {
  // Top first: the order the cards come off the stock.
  std::string line = "deck";
  // The first card word is slot DeckSize-1, and ParseDeck puts it back there.
  for (int slot = DeckSize - 1; slot >= 0; --slot) line += " " + CardIdName(stock[slot]);
  return line;
}

// Moves and turn marks begin with the side's word. Shown and rules steps have their own leading
// word, matching the lines ReadLine recognises.
std::string StepLine(const TRecordStep& step) {
  std::string line = SideWord(step.Side);
  switch (step.Kind) {
    case TRecordStep::TKind::Move:
      return line + " " + MoveWords(step.Move, step.Card);
    case TRecordStep::TKind::TurnBegins:
      return line + (step.Flag ? " turn framed" : " turn plain");
    case TRecordStep::TKind::Drawn:
      return line + " drawn";
    case TRecordStep::TKind::TurnEnds:
      return line + (step.Flag ? " turn-end closes" : " turn-end open");
    case TRecordStep::TKind::CardsShown:
      return std::string("shown ") + (step.Flag ? "yes" : "no");
    case TRecordStep::TKind::Rules:
      return RulesLine("rules", step.Rules);
  }
  return line;
}

// ErrorLine 0 marks a fault of the whole file, such as failing to open it or its size, so no line
// number is shown.
std::string TRecordRead::Message() const {
  if (Error.empty() || ErrorLine == 0) return Error;
  return "line " + std::to_string(ErrorLine) + ": " + Error;
}

namespace {

// w[0] is the line's own word ("rules" or "own-rules"), so fields start at 1. A count takes 1 or 2
// and a flag takes 0 or 1; a repeated or missing field rejects the line.
std::optional<TRules> ParseRules(const std::vector<std::string_view>& w) {
  TRules rules;
  std::array<bool, RuleCount> seen{};
  for (size_t i = 1; i < w.size(); ++i) {
    const size_t eq = w[i].find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const auto rule = FindRule(w[i].substr(0, eq));
    const auto value = Number<int32_t>(w[i].substr(eq + 1));
    if (!rule || !value || seen[*rule]) return std::nullopt;
    const bool count = RuleTable[*rule].IsCount;
    if (count ? (*value < 1 || *value > 2) : (*value < 0 || *value > 1)) return std::nullopt;
    SetRule(rules, *rule, *value);
    seen[*rule] = true;
  }
  for (bool s : seen)
    if (!s) return std::nullopt;
  return rules;
}

// Needs exactly DeckSize cards after "deck". Counting by code and deck rejects a duplicate even
// when the total is right.
std::optional<std::array<TCardId, DeckSize>> ParseDeck(const std::vector<std::string_view>& w) {
  if (w.size() != DeckSize + 1) return std::nullopt;
  std::array<TCardId, DeckSize> stock{};
  int count[JokerCode + 1][2] = {};
  for (int i = 0; i < DeckSize; ++i) {
    const auto card = ParseCardIdName(w[i + 1]);
    if (!card) return std::nullopt;
    stock[DeckSize - 1 - i] = *card;
    ++count[card->Code][card->Deck];
  }
  // Two full packs: every card once per deck, two jokers in each.
  for (int code = 1; code <= JokerCode; ++code)
    for (int deck = 0; deck < 2; ++deck)
      if (count[code][deck] != (code == JokerCode ? 2 : 1)) return std::nullopt;
  return stock;
}

std::optional<TSide> ParseSide(std::string_view word) {
  if (word == "player") return TSide::Player;
  if (word == "opponent") return TSide::Opponent;
  return std::nullopt;
}

// Needs exactly two integers after the word: "scores 10" and "scores 1 2 3" both fail.
std::optional<std::pair<int32_t, int32_t>> ParsePair(const std::vector<std::string_view>& w) {
  if (w.size() != 3) return std::nullopt;
  const auto a = Number<int32_t>(w[1]), b = Number<int32_t>(w[2]);
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

// A line of a side after the deal: a move or a mark of a level's turn.
std::optional<TLineError> ReadStep(THandRecord& hand, std::string_view line,
                                   const std::vector<std::string_view>& w, int number) {
  // A result closes the hand, so any later line of a side is refused.
  if (hand.Result) return TLineError{"a move after the hand's result"};
  TRecordStep step;
  // Safe to dereference only because ReadLine calls this after ParseSide accepted w[0].
  step.Side = *ParseSide(w[0]);
  step.Line = number;
  if (w.size() == 3 && w[1] == "turn" && (w[2] == "framed" || w[2] == "plain")) {
    step.Kind = TRecordStep::TKind::TurnBegins;
    step.Flag = w[2] == "framed";
  } else if (w.size() == 2 && w[1] == "drawn") {
    step.Kind = TRecordStep::TKind::Drawn;
  } else if (w.size() == 3 && w[1] == "turn-end" && (w[2] == "closes" || w[2] == "open")) {
    step.Kind = TRecordStep::TKind::TurnEnds;
    step.Flag = w[2] == "closes";
  } else {
    // The move's words are whatever follows the side word, leading space included.
    const std::string_view what = line.substr(line.find(w[0]) + w[0].size());
    const auto move = ParseMoveWords(what, step.Card);
    if (!move) {
      // Drops the separator after the side word, so the message quotes just the move's words.
      const std::string text(Words(what).empty() ? std::string_view() : what.substr(1));
      // A known move word means its fields were wrong, not its name.
      const bool known = !Words(what).empty() &&
                         std::find(std::begin(MoveNames), std::end(MoveNames), Words(what)[0]) !=
                             std::end(MoveNames);
      return TLineError{(known ? "a move with wrong fields '" : "unknown move '") + text + "'"};
    }
    step.Move = *move;
  }
  hand.Steps.push_back(step);
  return std::nullopt;
}

// Reads one line into the record; a TLineError says why it cannot be.
std::optional<TLineError> ReadLine(TMatchRecord& r, std::string_view line, int number) {
  // Blank lines, or lines of spaces, are skipped.
  const std::vector<std::string_view> w = Words(line);
  if (w.empty()) return std::nullopt;
  const std::string_view word = w[0];
  // The text after the first word and the one character after it, so "player Ann Lee" gives "Ann
  // Lee". Names may hold spaces.
  auto rest = [&line, &word] {
    const size_t at = line.find(word) + word.size();
    return at < line.size() ? std::string(line.substr(at + 1)) : std::string();
  };
  THandRecord* hand = r.Hands.empty() ? nullptr : &r.Hands.back();
  auto needHand = [&]() -> std::optional<TLineError> {
    if (!hand) return TLineError{"'" + std::string(word) + "' before the first hand"};
    return std::nullopt;
  };
  // Once a hand exists, a side word begins a step, so the name lines must come before the first
  // "hand".
  if (hand && ParseSide(word)) {
    if (!hand->Dealt) return TLineError{"a move before the hand's deal"};
    return ReadStep(*hand, line, w, number);
  }
  if (word == "program") {
    r.Program = rest();
  } else if (word == "started") {
    r.Started = rest();
  } else if (word == "player") {
    r.PlayerName = rest();
  } else if (word == "opponent") {
    r.OpponentName = rest();
  } else if (word == "level") {
    const std::string name = rest();
    uint8_t level = 0;
    while (level <= LevelMaster && LevelName(level) != name) ++level;
    if (level > LevelMaster) return TLineError{"unknown level '" + name + "'"};
    r.Level = level;
  } else if (word == "hand") {
    const auto n = w.size() == 2 ? Number<int>(w[1]) : std::nullopt;
    // Hands must be numbered 1, 2, 3 in order, so the third must read "hand 3".
    if (!n || *n != static_cast<int>(r.Hands.size()) + 1)
      return TLineError{"hand " + std::to_string(r.Hands.size() + 1) + " expected"};
    r.Hands.push_back({});
    r.Hands.back().Number = *n;
    r.Hands.back().Line = number;
  } else if (word == "scores") {
    if (auto e = needHand()) return e;
    const auto p = ParsePair(w);
    if (!p) return TLineError{"scores need two numbers"};
    std::tie(hand->PlayerScoreBefore, hand->OpponentScoreBefore) = *p;
  } else if (word == "rules" || word == "own-rules") {
    if (auto e = needHand()) return e;
    const auto rules = ParseRules(w);
    if (!rules) return TLineError{"the rules need all 13 fields, each 0 or 1 (counts 1 or 2)"};
    // Rules before the deal are the hand's own; after it they become a step, a change in the
    // middle of the hand.
    if (word == "own-rules") {
      hand->OwnRules = *rules;
    } else if (hand->Dealt) {
      TRecordStep step;
      step.Kind = TRecordStep::TKind::Rules;
      step.Rules = *rules;
      step.Line = number;
      hand->Steps.push_back(step);
    } else {
      hand->Rules = *rules;
    }
  } else if (word == "deal") {
    if (auto e = needHand()) return e;
    if (w.size() != 4 || (w[1] != "ours" && w[1] != "partner") || w[2] != "first" ||
        !ParseSide(w[3]))
      return TLineError{"a deal reads 'deal ours|partner first player|opponent'"};
    hand->PartnerDealt = w[1] == "partner";
    // Only from here on are side lines read as steps.
    hand->Dealt = true;
    hand->PlayerStarts = *ParseSide(w[3]) == TSide::Player;
  } else if (word == "deck") {
    if (auto e = needHand()) return e;
    // "deck hidden" leaves Stock empty.
    if (w.size() == 2 && w[1] == "hidden") return std::nullopt;
    const auto stock = ParseDeck(w);
    if (!stock) return TLineError{"a deck is 108 cards, two full packs"};
    hand->Stock = *stock;
  } else if (word == "shown") {
    if (auto e = needHand()) return e;
    if (w.size() != 2 || (w[1] != "yes" && w[1] != "no"))
      return TLineError{"'shown' reads 'shown yes' or 'shown no'"};
    TRecordStep step;
    step.Kind = TRecordStep::TKind::CardsShown;
    step.Flag = w[1] == "yes";
    step.Line = number;
    // Before the first move it is how the deal lays the opponent's cards.
    if (!hand->Dealt)
      hand->OpponentCardsShown = step.Flag;
    else
      hand->Steps.push_back(step);
  } else if (word == "result") {
    if (auto e = needHand()) return e;
    const auto p = ParsePair(w);
    if (!p) return TLineError{"a result needs two numbers"};
    // After this, ReadStep refuses any further step of the hand.
    hand->Result = *p;
  } else if (word == "match-end") {
    // Needs no hand, and the lines after it are still read.
    const auto p = ParsePair(w);
    if (!p) return TLineError{"the match's end needs two numbers"};
    r.Final = *p;
  } else {
    return TLineError{"unknown line '" + std::string(word) + "'"};
  }
  return std::nullopt;
}

}  // namespace

// Each line must end in '\n', the last one included: a missing break means the writing stopped
// mid-line. A trailing '\r' is dropped. Reading stops at the first bad line, keeping what was read
// before it.
TRecordRead ParseMatchRecord(std::string_view text) {
  TRecordRead read;
  auto fail = [&read](int line, std::string what) {
    read.ErrorLine = line;
    read.Error = std::move(what);
    return read;
  };
  if (text.empty()) return fail(1, "the file is empty");
  int number = 0;
  size_t at = 0;
  while (at < text.size()) {
    ++number;
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos)
      return fail(number, "the line is cut short (the program stopped while writing it)");
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (const char c : line)
      if (static_cast<unsigned char>(c) < ' ' && c != '\t')
        return fail(number, "a control character: this is not a match record");
    // The first line must be exactly the magic word and this version.
    if (number == 1) {
      const auto w = Words(line);
      if (w.size() != 2 || w[0] != MatchRecordMagic)
        return fail(number, std::string("not a match record (it must begin with '") +
                                MatchRecordMagic + " " + std::to_string(MatchRecordVersion) + "')");
      const auto version = Number<int>(w[1]);
      if (!version || *version != MatchRecordVersion)
        return fail(number, "format version " + std::string(w[1]) +
                                " is not one this program reads (it reads " +
                                std::to_string(MatchRecordVersion) + ")");
      continue;
    }
    if (const auto error = ReadLine(read.Record, line, number)) return fail(number, error->What);
  }
  return read;
}

TRecordRead ReadMatchRecord(const std::string& path) {
  // Read in binary, so '\r' reaches the parser, which removes it.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    TRecordRead read;
    read.ErrorLine = 0;
    read.Error = "cannot open " + path + ": " + std::strerror(errno);
    return read;
  }
  // A record is small; a file far beyond any match is not one.
  constexpr std::streamsize Largest = 16 << 20;
  // Reads one byte past the limit (16 << 20 = 16,777,216 bytes), so a file of exactly the limit
  // passes and any larger file shows up as too large.
  std::string text(static_cast<size_t>(Largest) + 1, '\0');
  in.read(text.data(), Largest + 1);
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > Largest) {
    TRecordRead read;
    read.Error = "the file is far larger than any match record";
    return read;
  }
  return ParseMatchRecord(text);
}

// Closing the file flushes and releases it with the writer.
TMatchRecordWriter::~TMatchRecordWriter() {
  Close();
}

std::vector<int> MatchRecordNumbers(const std::string& folder) {
  std::vector<int> numbers;
  std::error_code ec;
  // The error_code forms keep a failing folder from throwing: iteration just stops and returns
  // what was found.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != MatchRecordExtension) continue;
    // Only a whole positive number is kept: "7.match" gives 7, "07.match" gives 7 too, and
    // "x.match" is skipped.
    if (const auto n = Number<int>(p.stem().string()); n && *n > 0) numbers.push_back(*n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string MatchRecordPath(const std::string& folder, int number) {
  return (fs::path(folder) / (std::to_string(number) + MatchRecordExtension)).string();
}

void PruneMatchRecords(const std::string& folder, int keep) {
  const std::vector<int> numbers = MatchRecordNumbers(folder);
  // A negative keep becomes a huge unsigned value and removes nothing. With 203 records and keep
  // 200, the three lowest numbers go.
  const size_t excess = numbers.size() > static_cast<size_t>(keep) ? numbers.size() - keep : 0;
  for (size_t i = 0; i < excess; ++i) {
    std::error_code ec;
    // A failed removal is ignored.
    fs::remove(MatchRecordPath(folder, numbers[i]), ec);
  }
}

bool TMatchRecordWriter::Open(const std::string& folder, std::string* reason) {
  Close();
  std::error_code ec;
  // A failure here surfaces as the fopen failure below.
  fs::create_directories(folder, ec);
  // The next number after the newest; another program writing here at the
  // same moment takes one of them, and this one tries the next.
  const std::vector<int> numbers = MatchRecordNumbers(folder);
  // With records 5 and 9 present, the first try is 10.
  int number = numbers.empty() ? 1 : numbers.back() + 1;
  constexpr int Tries = 100;
  for (int i = 0; i < Tries && !file_; ++i, ++number) {
    path_ = MatchRecordPath(folder, number);
    // "wx" creates the file only if it does not exist. EEXIST moves on to the next number; any
    // other error stops the tries.
    file_ = std::fopen(path_.c_str(), "wx");
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
    if (!file_ && errno != EEXIST) break;
  }
  if (!file_) {
    // After 100 taken numbers, the reason is EEXIST's text.
    if (reason) *reason = std::strerror(errno);
    path_.clear();
    return false;
  }
  // Pruned after opening, so the new file counts among those kept.
  PruneMatchRecords(folder);
  return true;
}

void TMatchRecordWriter::Close() {
  // Safe to call twice: file_ is cleared.
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void TMatchRecordWriter::WriteLine(std::string_view line) {
  // Does nothing when no file is open.
  if (!file_) return;
  std::string text(line);
  text += '\n';
  // Unbuffered: the whole text goes to the system in one write.
  std::fwrite(text.data(), 1, text.size(), file_);
  // At once to the system: a killed program loses nothing written here.
  std::fflush(file_);
}

}  // namespace canasta
