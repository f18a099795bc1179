// The text of a saved game: writing it, reading it back with every number
// checked, and the LOADGAME fields of a loaded position.
#include <charconv>
#include <cstdint>
#include <cstring>

#include "layout/table_places.h"
#include "storage/saved_game.h"

namespace canasta {

namespace {

// Positions far outside any window would only overflow later arithmetic.
constexpr int64_t CoordinateLimit = 100000;
// Bound for scores, the opponent's meld value and the minimum meld when reading.
constexpr int64_t ScoreLimit = 10000000;

// Collects the file text: each number is followed by a blank and each line ends in CR LF, both of
// which TReader skips as blanks.
class TWriter {
 public:
  void Line(std::initializer_list<int64_t> numbers) {
    char buf[24];
    for (int64_t n : numbers) {
      // Twenty-four bytes hold any int64_t in decimal, sign included, so to_chars cannot run out
      // of room here.
      const auto res = std::to_chars(buf, buf + sizeof buf, n);
      text_.append(buf, res.ptr);
      text_ += ' ';
    }
    text_ += "\r\n";
  }
  void Raw(const std::string& s) { text_ += s + "\r\n"; }
  // Moves the text out; call it once, after the last line.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The cards' pixel places and the column ends come from the layout.
void WritePile(TWriter& w, const TPileView& view, const TLayout& layout, bool columns,
               int32_t key) {
  const TCardPile& pile = *view.Pile;
  // Each code and rank c is written as d / (c + 1) and d % (c + 1), and ReadPile recovers (d -
  // remainder) / quotient - 1. With key 0, d is 399, and code 5 gives 66 and 3: (399 - 3) / 66 - 1
  // = 5.
  const int64_t d = key + 399;
  w.Line({key});
  w.Line({pile.Count});
  TPilePlaces places;
  PlacePile(view, layout, places);
  // Each card line holds nine numbers in the order ReadPile reads them; the loop stops at DeckSize
  // cards whatever Count says.
  for (int i = 0; i < pile.Count && i < DeckSize; ++i) {
    const TCard& c = pile.Cards[i];
    const TPoint at = places.At[i];
    w.Line({d / (c.Code + 1), d / (c.Rank + 1), at.X, at.Y, c.Points, c.FaceUp ? 1 : 0, c.Deck,
            d % (c.Code + 1), d % (c.Rank + 1)});
  }
  // Column piles add their column end points after the cards; the reader takes ColumnCount pairs
  // and only range-checks them.
  if (columns)
    for (const TPoint& p : ColumnEnds(view, layout)) w.Line({p.X, p.Y});
}

// Column 0 is not written: ReadStatus keeps it from the base state.
void WriteStatus(TWriter& w, const TMeldStatus& s) {
  w.Line({s.Canastas});
  for (int k = 1; k < ColumnCount; ++k) w.Line({s.CanastaKind[k]});
  for (int k = 1; k < ColumnCount; ++k) w.Line({s.NaturalCount[k]});
}

// Numbers separated by blanks and line ends, as the file's writer put them.
class TReader {
 public:
  explicit TReader(std::string_view text) : text_(text) {}

  // Reads one number within [lo, hi]; on failure records why and returns false.
  bool Next(int64_t lo, int64_t hi, int64_t& out, const char* what) {
    // After a first failure every read fails, so a chain of reads joined by && stops there and
    // Error keeps the line of the first problem.
    if (!error_.empty()) return false;
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
      // Lines are counted only for messages.
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
    if (pos_ == text_.size()) return Fail(std::string("the file ends before ") + what);
    size_t end = pos_;
    while (end < text_.size() && !IsBlank(text_[end])) ++end;
    std::string_view token = text_.substr(pos_, end - pos_);
    pos_ = end;
    // from_chars takes no '+' sign; a lone '+' becomes an empty token and is reported as not a
    // number.
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    // The range is checked on the parsed prefix before the trailing characters, so "99x" with hi
    // 50 reports out of range, while "5x" within range reports not a number.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && (out < lo || out > hi)))
      return Fail(std::string(what) + " is out of range");
    if (ec != std::errc() || p != token.data() + token.size() || token.empty())
      return Fail(std::string(what) + " is not a number");
    return true;
  }
  template <typename T>
  bool Get(int64_t lo, int64_t hi, T& out, const char* what) {
    int64_t v = 0;
    if (!Next(lo, hi, v, what)) return false;
    // The cast is exact only when [lo, hi] fits in T, which each call's bounds must keep.
    out = static_cast<T>(v);
    return true;
  }
  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
    return false;
  }
  const std::string& Error() const { return error_; }
  // Sets an absolute position and leaves the line count as it is; used to step past the magic.
  void Skip(size_t n) { pos_ = n; }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  std::string error_;
};

bool ReadPile(TReader& r, TCardPile& pile, bool columns, const TLayout& layout, const char* name) {
  int64_t key = 0, count = 0;
  // The key may be up to 1000000 although FormatSavedGame writes keys below 1000.
  if (!r.Next(0, 1000000, key, "a pile key") || !r.Next(0, DeckSize, count, "a card count"))
    return false;
  const int64_t d = key + 399;
  TCardPile p;
  // Cards go into the local p; pile takes them only once all are read, so a failure leaves it as
  // it was.
  p.Count = static_cast<uint8_t>(count);
  for (int i = 0; i < count; ++i) {
    int64_t qc, qr, mc, mr, faceUp, x, y;
    TCard& c = p.Cards[i];
    // Quotients start at 1, so the division below never divides by zero; remainders stay within
    // 0..d.
    if (!r.Next(1, d, qc, "a card number") || !r.Next(1, d, qr, "a card number") ||
        !r.Next(-CoordinateLimit, CoordinateLimit, x, "a card position") ||
        !r.Next(-CoordinateLimit, CoordinateLimit, y, "a card position") ||
        !r.Get(0, 50, c.Points, "card points") || !r.Next(0, INT32_MAX, faceUp, "a face flag") ||
        !r.Get(0, 1, c.Deck, "a deck number") || !r.Next(0, d, mc, "a card number") ||
        !r.Next(0, d, mr, "a card number"))
      return false;
    // Inverse of WritePile's encoding; an altered pair gives a code out of range or a rank and
    // points that disagree with it.
    const int64_t code = (d - mc) / qc - 1, rank = (d - mr) / qr - 1;
    if (code < 1 || code > JokerCode)
      return r.Fail(std::string("a card of ") + name + " has no valid code");
    // Rank and points must be the ones the code gives.
    if (rank != RankOf(static_cast<uint8_t>(code)) ||
        c.Points != CardPoints(static_cast<uint8_t>(code)))
      return r.Fail(std::string("a card of ") + name + " has a wrong rank or points");
    c.Code = static_cast<uint8_t>(code);
    c.Rank = static_cast<uint8_t>(rank);
    c.FaceUp = faceUp != 0;
    if (columns) {
      // A card's column is where its X falls; the layout places it from there.
      const int32_t cardX = static_cast<int32_t>(x);
      // An X left of the margin or past the last column is refused before the column is kept.
      if (cardX < layout.LeftMargin || layout.ColumnOfX(cardX) >= ColumnCount)
        return r.Fail(std::string("a card of ") + name + " lies outside the columns");
      c.Column = static_cast<uint8_t>(layout.ColumnOfX(cardX));
    }
  }
  // The column ends follow from the cards; they are read only to be checked.
  if (columns)
    for (int k = 0; k < ColumnCount; ++k) {
      int64_t x, y;
      if (!r.Next(-CoordinateLimit, CoordinateLimit, x, "a column position") ||
          !r.Next(-CoordinateLimit, CoordinateLimit, y, "a column position"))
        return false;
    }
  pile = p;
  return true;
}

bool ReadStatus(TReader& r, TMeldStatus& s) {
  // Working on a copy leaves s untouched when any number fails.
  TMeldStatus n = s;  // column 0 is not stored
  if (!r.Get(0, ColumnCount, n.Canastas, "a canasta count")) return false;
  for (int k = 1; k < ColumnCount; ++k)
    if (!r.Get(0, 3, n.CanastaKind[k], "a canasta kind")) return false;
  for (int k = 1; k < ColumnCount; ++k)
    if (!r.Get(0, DeckSize, n.NaturalCount[k], "a natural count")) return false;
  s = n;
  return true;
}

// A LOADGAME card: code, rank, points and deck, plus the column for a card of rank 0 or 1 in a
// column pile.
void AppendCard(std::string& out, const TCard& c, bool columns) {
  for (int v : {int(c.Code), int(c.Rank), int(c.Points), int(c.Deck)})
    out += std::to_string(v) + ' ';
  if (columns && c.Rank < 2) out += std::to_string(c.Column) + ' ';
}

}  // namespace

std::string FormatSavedGame(const TGameState& s, uint8_t sizeIndex,
                            const std::function<int32_t()>& nextKey) {
  TWriter w;
  // The magic, a blank and the version share the first line; ParseSavedGame compares the magic's
  // bytes and reads the version right after them.
  w.Raw(std::string(SavedGameMagic) + ' ' + std::to_string(SavedGameVersion) + ' ');
  w.Line({sizeIndex});
  const TLayout layout = ComputeLayout(sizeIndex);
  for (int i = 0; i < SavedPileCount; ++i)
    WritePile(w, SavedPileView(s, i), layout, i >= FirstColumnPile, nextKey() % 1000);
  for (const TMeldStatus* status : SavedMeldStatuses(s)) WriteStatus(w, *status);
  // Seven flags as 0 or 1, in the order ParseSavedGame reads them.
  for (uint8_t flag : {s.DiscardFrozen, s.Player().Turn.HasDrawn, s.Player().Turn.PileTakingPending,
                       s.Player().Turn.TopCardPending, s.BlackThreesAllowed, s.GameInProgress,
                       s.OpponentCardsShown})
    w.Line({flag ? 1 : 0});
  w.Line({s.Player().Turn.MeldCountBeforeTake});
  w.Line({s.Player().Turn.RankCountBeforeTake});
  w.Line({s.Player().Turn.NaturalPairNeeded ? 1 : 0});
  // The opponent's card step, 12 or 10; the reader takes 0..1000 here.
  w.Line({s.OpponentCardsShown ? 12 : 10});
  w.Line({s.Opponent().MeldValue, s.Opponent().Score, s.Player().Score, s.PlayerMinimumMeld});
  w.Line({s.Player().TurnPhase, s.Opponent().TurnPhase});
  return w.Take();
}

TParsedGame ParseSavedGame(std::string_view text, const TGameState& base) {
  TParsedGame out;
  const size_t magicLength = std::strlen(SavedGameMagic);
  // Result starts as Damaged, so every later return that sets only Detail reports a damaged file.
  if (text.substr(0, magicLength) != SavedGameMagic) {
    out.Result = TParsedGame::NotSavedGame;
    return out;
  }
  TReader r(text);
  r.Skip(magicLength);
  int64_t version = 0;
  // Any number passes here, so that another version is told as WrongVersion and not as damage.
  if (!r.Next(INT64_MIN, INT64_MAX, version, "the version number")) {
    out.Detail = r.Error();
    return out;
  }
  if (version != SavedGameVersion) {
    out.Result = TParsedGame::WrongVersion;
    return out;
  }
  TGameState s = base;
  if (!r.Get(0, 3, out.SizeIndex, "the window size")) {
    out.Detail = r.Error();
    return out;
  }
  // The layout of the read window size turns each column card's X back into its column.
  const TLayout layout = ComputeLayout(out.SizeIndex);
  s.Snapshot.Side = TSide::Player;  // the file does not say; the loader takes it for the player's
  bool ok = true;
  const auto piles = SavedPiles(s);
  // Reading stops at the first pile that fails; ok carries that past the statuses and flags.
  for (int i = 0; i < SavedPileCount && ok; ++i)
    ok = ReadPile(r, *piles[i], i >= FirstColumnPile, layout, SavedPileNames[i]);
  const auto statuses = SavedMeldStatuses(s);
  for (int i = 0; i < 3 && ok; ++i) ok = ReadStatus(r, *statuses[i]);
  int32_t cardStep = 0;
  // The same order FormatSavedGame writes, from the frozen flag to the two turn phases.
  ok = ok && r.Get(0, 1, s.DiscardFrozen, "a flag") &&
       r.Get(0, 1, s.Player().Turn.HasDrawn, "a flag") &&
       r.Get(0, 1, s.Player().Turn.PileTakingPending, "a flag") &&
       r.Get(0, 1, s.Player().Turn.TopCardPending, "a flag") &&
       r.Get(0, 1, s.BlackThreesAllowed, "a flag") && r.Get(0, 1, s.GameInProgress, "a flag") &&
       r.Get(0, 1, s.OpponentCardsShown, "a flag") &&
       r.Get(0, DeckSize, s.Player().Turn.MeldCountBeforeTake, "a card count") &&
       r.Get(0, DeckSize, s.Player().Turn.RankCountBeforeTake, "a card count") &&
       r.Get(0, 1, s.Player().Turn.NaturalPairNeeded, "a flag") &&
       r.Get(0, 1000, cardStep, "the opponent's card step") &&
       r.Get(-ScoreLimit, ScoreLimit, s.Opponent().MeldValue, "a meld value") &&
       r.Get(-ScoreLimit, ScoreLimit, s.Opponent().Score, "a score") &&
       r.Get(-ScoreLimit, ScoreLimit, s.Player().Score, "a score") &&
       r.Get(0, ScoreLimit, s.PlayerMinimumMeld, "a minimum meld") &&
       r.Get(0, 9, s.Player().TurnPhase, "the turn phase") &&
       r.Get(0, 9, s.Opponent().TurnPhase, "the opponent's turn phase");
  if (!ok) {
    out.Detail = r.Error();
    return out;
  }
  // Each number can be in range while the piles together still break the card rule; this catches
  // that.
  if (std::string broken = CheckCardInvariant(s); !broken.empty()) {
    out.Detail = broken;
    return out;
  }
  // Only a fully checked state reaches out.State.
  out.State = s;
  out.Result = TParsedGame::Ok;
  return out;
}

// Sections in order: the nine piles, the three meld statuses, then one line of six numbers.
std::vector<std::string> LoadGamePayload(const TGameState& s) {
  std::vector<std::string> sections;
  const auto piles = SavedPiles(s);
  for (int i = 0; i < 9; ++i) {
    const TCardPile& pile = *piles[i];
    std::string section;
    for (int c = 0; c < pile.Count; ++c) AppendCard(section, pile.Cards[c], i >= FirstColumnPile);
    sections.push_back(std::move(section));
  }
  for (const TMeldStatus* status : SavedMeldStatuses(s)) {
    const TMeldStatus& m = *status;
    std::string section = std::to_string(m.Canastas) + ' ';
    for (int k = 1; k < ColumnCount; ++k) section += std::to_string(m.CanastaKind[k]) + ' ';
    for (int k = 1; k < ColumnCount; ++k) section += std::to_string(m.NaturalCount[k]) + ' ';
    sections.push_back(std::move(section));
  }
  // The player's meld value over the columns holding at least three cards.
  int32_t perColumn[ColumnCount] = {}, cards[ColumnCount] = {};
  // Example: a column of three 10-point cards adds 30 and a column of two adds nothing; red threes
  // count as cards but add no points.
  for (int i = 0; i < s.Player().Melds.Count; ++i) {
    const TCard& c = s.Player().Melds.Cards[i];
    const int col = c.Column;
    // A column number past the table is skipped, not used as an index.
    if (col >= ColumnCount) continue;
    ++cards[col];
    if (!IsRedThree(c.Code)) perColumn[col] += c.Points;
  }
  int32_t meldValue = 0;
  for (int k = 0; k < ColumnCount; ++k)
    if (cards[k] >= 3) meldValue += perColumn[k];
  std::string last;
  // The frozen flag, both turn phases, the meld value, then the player's and the opponent's
  // scores.
  for (int64_t v :
       {int64_t{s.DiscardFrozen}, int64_t{s.Player().TurnPhase}, int64_t{s.Opponent().TurnPhase},
        int64_t{meldValue}, int64_t{s.Player().Score}, int64_t{s.Opponent().Score}})
    last += std::to_string(v) + ' ';
  sections.push_back(std::move(last));
  return sections;
}

}  // namespace canasta
