/*
 * Turns the deal, the rule values and the LOADGAME sections into wire text and back. The writers
 * build strings from engine data. DealString walks the fixed card order that CanonicalOrder builds
 * and records each card's stock slot, while RulesFields and LoadGameFields write plain fields,
 * LoadGameFields after LoadedGameOf has flattened a TGameState into a TLoadedGame. Each reader
 * takes or refuses its input as a whole, returning nullopt (with a reason in error where it takes
 * one) and never a partly filled result. Sections of numbers share one format, each number
 * followed by one blank, written by AppendNumber and split by SectionNumbers.
 */
#include "network/payloads.h"

namespace canasta::net {

namespace {

constexpr int SuitCount = 4;
constexpr int RanksPerSuit = 13;
constexpr int JokersPerDeck = 2;
// A status section holds the canasta count, then one kind for each column from 1 up, then one
// natural count for each column from 1 up; column 0 is never written.
constexpr int MeldStatusNumbers = 1 + 2 * (ColumnCount - 1);
constexpr int LastSectionNumbers = 6;
// Bounds both turn phases read from the last LOADGAME section.
constexpr int32_t MaxPhase = PhaseHandOver;

// Every physical card once, in the order the deal string lists them.
std::array<TCardId, DeckSize> CanonicalOrder() {
  // The array is filled exactly when DeckSize equals two decks of four suits of thirteen ranks
  // plus two jokers each.
  std::array<TCardId, DeckSize> order{};
  int n = 0;
  for (uint8_t deck = 0; deck < 2; ++deck) {
    for (int suit = 0; suit < SuitCount; ++suit)
      for (int rank = 0; rank < RanksPerSuit; ++rank)
        order[n++] = {static_cast<uint8_t>(suit * RanksPerSuit + rank + 1), deck};
    for (int j = 0; j < JokersPerDeck; ++j) order[n++] = {JokerCode, deck};
  }
  return order;
}
// Built once; DealString and ParseDealString both index it, so writer and reader agree on which
// card each byte belongs to.
const std::array<TCardId, DeckSize> Canonical = CanonicalOrder();

// How often each (code, deck) occurs in a full deck.
int CopiesPerDeck(uint8_t code) {
  // A deck holds two cards with the same (JokerCode, deck) pair and one of every other pair; the
  // census in ParseLoadGameFields expects these counts.
  return code == JokerCode ? JokersPerDeck : 1;
}

// Splits a section into its numbers ("n n n " with one blank after each).
bool SectionNumbers(std::string_view text, std::vector<int32_t>& out) {
  // Example: "3 14 " yields 3 and 14; "3 14" fails at the last number; empty text yields nothing
  // and succeeds; a double blank gives an empty field, which ParseNumber refuses.
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find(' ', start);
    if (end == std::string_view::npos) return false;  // a number without its blank
    const auto n = ParseNumber(text.substr(start, end - start));
    if (!n) return false;
    out.push_back(*n);
    start = end + 1;
  }
  return true;
}

// The writing side of the format SectionNumbers reads: decimal text and one trailing blank.
void AppendNumber(std::string& out, int64_t n) {
  out += std::to_string(n);
  out += ' ';
}

}  // namespace

std::optional<int32_t> ParseNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Nine digits at most keeps value * 10 + digit within int32 (at most 999999999). A lone "-", a
  // "+" sign or any blank is refused, and "-0" reads as 0.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::string DealString(const moves::Deal& deal) {
  std::string s(1, deal.SenderStarts ? '1' : '0');
  std::array<bool, DeckSize> taken{};
  // For each card in canonical order, the first stock slot not yet taken that holds it; taken
  // makes the two identical jokers of a deck land on different slots.
  for (const TCardId& card : Canonical) {
    int slot = 0;
    while (slot < DeckSize && (taken[slot] || !(deal.Stock[slot] == card))) ++slot;
    // A stock that is not one full deck has no deal string; slot 108 marks it.
    if (slot < DeckSize) taken[slot] = true;
    // Byte = slot + 1, so the values run 1..DeckSize. Example: if the first canonical card lies in
    // Stock[4], the byte after the starter flag is 5.
    s += static_cast<char>(slot + 1);
  }
  return s;
}

std::optional<moves::Deal> ParseDealString(std::string_view text, std::string& error) {
  if (text.size() != DealStringBytes) {
    error = "the deal has " + std::to_string(text.size()) + " bytes instead of 109";
    return std::nullopt;
  }
  if (text[0] != '0' && text[0] != '1') {
    error = "the deal does not say who draws first";
    return std::nullopt;
  }
  moves::Deal deal;
  deal.SenderStarts = text[0] == '1';
  std::array<bool, DeckSize> used{};
  for (int i = 0; i < DeckSize; ++i) {
    // Read as unsigned so that bytes above 127 are not negative.
    const int value = static_cast<unsigned char>(text[1 + i]);
    // used refuses a repeated slot; DeckSize distinct values in 1..DeckSize then fill every slot
    // exactly once.
    if (value < 1 || value > DeckSize || used[value - 1]) {
      error = "the deal does not place every card exactly once";
      return std::nullopt;
    }
    used[value - 1] = true;
    // The inverse of DealString: byte i names the slot of canonical card i.
    deal.Stock[value - 1] = Canonical[i];
  }
  return deal;
}

moves::Deal DealOfStock(const TCardPile& stock, bool senderStarts) {
  moves::Deal deal;
  deal.SenderStarts = senderStarts;
  // At most DeckSize cards are copied; a shorter stock leaves the remaining slots default, and
  // DealString then finds no slot for some cards.
  for (int i = 0; i < stock.Count && i < DeckSize; ++i)
    deal.Stock[i] = {stock.Cards[i].Code, stock.Cards[i].Deck};
  return deal;
}

std::vector<std::string> RulesFields(const TRules& rules) {
  std::vector<std::string> fields;
  for (int i = 0; i < RuleCount; ++i) {
    const int32_t v = GetRule(rules, i);
    // Count rules are written as their digit, the others as "T" or "F".
    fields.push_back(RuleTable[i].IsCount ? std::to_string(v) : std::string(v ? "T" : "F"));
  }
  return fields;
}

std::optional<TRules> ParseRulesFields(const std::vector<std::string>& fields) {
  if (fields.size() != RuleCount) return std::nullopt;
  TRules rules;
  for (int i = 0; i < RuleCount; ++i) {
    const std::string& f = fields[i];
    if (RuleTable[i].IsCount) {
      // A count rule accepts only "1" or "2"; any other text refuses the whole set.
      if (f != "1" && f != "2") return std::nullopt;
      SetRule(rules, i, f[0] - '0');
    } else {
      if (f != "T" && f != "F") return std::nullopt;
      SetRule(rules, i, f == "T");
    }
  }
  return rules;
}

TLoadedGame LoadedGameOf(const TGameState& s) {
  // SavedPiles gives the nine piles in section order, so piles[p] is written as section p.
  const auto piles = SavedPiles(s);
  TLoadedGame g;
  for (int p = 0; p < PileSections; ++p) {
    for (int i = 0; i < piles[p]->Count; ++i) {
      const TCard& c = piles[p]->Cards[i];
      TWireCard w{c.Code, c.Rank, c.Points, c.Deck, -1};
      // Only wildcards (rank below 2) on a meld pile carry their column, which matches what
      // LoadGameFields writes and ReadPileSection expects.
      if (p >= FirstMeldSection && c.Rank < 2) w.Column = static_cast<int8_t>(c.Column);
      g.Piles[p].push_back(w);
    }
  }
  g.Statuses = {s.Player().MeldStatus, s.Opponent().MeldStatus, s.Snapshot.MeldStatus};
  // Column 0 is not sent.
  for (TMeldStatus& m : g.Statuses) m.CanastaKind[0] = m.NaturalCount[0] = 0;
  g.DiscardFrozen = s.DiscardFrozen ? 1 : 0;
  g.TurnPhase = s.Player().TurnPhase;
  g.OpponentTurnPhase = s.Opponent().TurnPhase;
  std::array<int32_t, ColumnCount> value{}, cards{};
  // PlayerMeldValue counts cards per column and points of everything except red threes. Example: a
  // column of two cards worth 10 each adds nothing; a third card worth 5 makes it add 25.
  for (int i = 0; i < s.Player().Melds.Count; ++i) {
    const TCard& c = s.Player().Melds.Cards[i];
    const int column = c.Column;
    // Columns outside the array are skipped.
    if (column >= ColumnCount) continue;
    ++cards[column];
    if (!IsRedThree(c.Code)) value[column] += c.Points;
  }
  for (int k = 0; k < ColumnCount; ++k)
    if (cards[k] >= 3) g.PlayerMeldValue += value[k];
  g.PlayerScore = s.Player().Score;
  g.OpponentScore = s.Opponent().Score;
  return g;
}

// Nine pile sections, three status sections and one last section make the thirteen fields, in the
// order ParseLoadGameFields reads them.
std::vector<std::string> LoadGameFields(const TLoadedGame& g) {
  std::vector<std::string> fields;
  for (int p = 0; p < PileSections; ++p) {
    std::string section;
    for (const TWireCard& c : g.Piles[p]) {
      for (int64_t v : {int64_t{c.Code}, int64_t{c.Rank}, int64_t{c.Points}, int64_t{c.Deck}})
        AppendNumber(section, v);
      // A wildcard on a meld pile thus takes five numbers, any other card four.
      if (p >= FirstMeldSection && c.Rank < 2) AppendNumber(section, c.Column);
    }
    fields.push_back(std::move(section));
  }
  for (const TMeldStatus& m : g.Statuses) {
    std::string section;
    AppendNumber(section, m.Canastas);
    // Column 0 is left out, matching the zeroing in LoadedGameOf and the count in
    // MeldStatusNumbers.
    for (int k = 1; k < ColumnCount; ++k) AppendNumber(section, m.CanastaKind[k]);
    for (int k = 1; k < ColumnCount; ++k) AppendNumber(section, m.NaturalCount[k]);
    fields.push_back(std::move(section));
  }
  std::string last;
  for (int64_t v : {int64_t{g.DiscardFrozen}, int64_t{g.TurnPhase}, int64_t{g.OpponentTurnPhase},
                    int64_t{g.PlayerMeldValue}, int64_t{g.PlayerScore}, int64_t{g.OpponentScore}})
    AppendNumber(last, v);
  fields.push_back(std::move(last));
  return fields;
}

namespace {

// Cards are read four numbers at a time; rank and points must equal what RankOf and CardPoints
// give for the code, so only code and deck carry information. The pile is capped at DeckSize
// cards.
bool ReadPileSection(std::string_view text, bool columns, std::vector<TWireCard>& pile,
                     std::string& error) {
  std::vector<int32_t> n;
  if (!SectionNumbers(text, n)) {
    error = "a pile holds something that is not a number";
    return false;
  }
  size_t i = 0;
  while (i < n.size()) {
    if (pile.size() >= DeckSize || i + 4 > n.size()) {
      error = "a pile is cut short or too long";
      return false;
    }
    const int32_t code = n[i], rank = n[i + 1], points = n[i + 2], deck = n[i + 3];
    i += 4;
    if (code < 1 || code > JokerCode || deck < 0 || deck > 1 ||
        rank != RankOf(static_cast<uint8_t>(code)) ||
        points != CardPoints(static_cast<uint8_t>(code))) {
      error = "a card is not a card of the deck";
      return false;
    }
    TWireCard c{static_cast<uint8_t>(code), static_cast<uint8_t>(rank), points,
                static_cast<uint8_t>(deck), -1};
    if (columns && rank < 2) {
      // The column must follow the four numbers and name a real column.
      if (i >= n.size() || n[i] < 0 || n[i] >= ColumnCount) {
        error = "a wildcard's column is outside 0..13";
        return false;
      }
      c.Column = static_cast<int8_t>(n[i++]);
    }
    pile.push_back(c);
  }
  return true;
}

// n[k] is column k's kind and n[ColumnCount - 1 + k] its natural count; column 0 stays default.
bool ReadStatusSection(std::string_view text, TMeldStatus& m) {
  std::vector<int32_t> n;
  if (!SectionNumbers(text, n) || n.size() != MeldStatusNumbers) return false;
  if (n[0] < 0 || n[0] > ColumnCount) return false;
  m.Canastas = n[0];
  for (int k = 1; k < ColumnCount; ++k) {
    const int32_t kind = n[k], naturals = n[ColumnCount - 1 + k];
    if (kind < NoCanasta || kind > WildCanasta || naturals < 0 || naturals > DeckSize) return false;
    m.CanastaKind[k] = static_cast<uint8_t>(kind);
    m.NaturalCount[k] = static_cast<uint8_t>(naturals);
  }
  return true;
}

}  // namespace

std::optional<TLoadedGame> ParseLoadGameFields(const std::vector<std::string>& fields,
                                               std::string& error) {
  if (fields.size() != LoadGameSections) {
    error = "the game has " + std::to_string(fields.size()) + " sections instead of 13";
    return std::nullopt;
  }
  TLoadedGame g;
  // The first damaged section ends the read, with ReadPileSection's reason in error.
  for (int p = 0; p < PileSections; ++p)
    if (!ReadPileSection(fields[p], p >= FirstMeldSection, g.Piles[p], error)) return std::nullopt;
  for (int s = 0; s < 3; ++s) {
    if (!ReadStatusSection(fields[PileSections + s], g.Statuses[s])) {
      error = "a meld status is damaged";
      return std::nullopt;
    }
  }
  std::vector<int32_t> last;
  // Only the frozen flag and the two phases are bounded; meld value and scores take any parsed
  // number.
  if (!SectionNumbers(fields[LoadGameSections - 1], last) || last.size() != LastSectionNumbers ||
      last[0] < 0 || last[0] > 1 || last[1] < 0 || last[1] > MaxPhase || last[2] < 0 ||
      last[2] > MaxPhase) {
    error = "the turn section is damaged";
    return std::nullopt;
  }
  g.DiscardFrozen = static_cast<uint8_t>(last[0]);
  g.TurnPhase = static_cast<uint8_t>(last[1]);
  g.OpponentTurnPhase = static_cast<uint8_t>(last[2]);
  g.PlayerMeldValue = last[3];
  g.PlayerScore = last[4];
  g.OpponentScore = last[5];

  // The six live piles together hold every card of the two decks once.
  int seen[JokerCode + 1][2] = {};
  // Only these six sections are counted; the three saved sections are read and checked card by
  // card but left out of the census.
  for (int p :
       {SecStock, SecOpponentHand, SecDiscardPile, SecOpponentMelds, SecPlayerHand, SecPlayerMelds})
    for (const TWireCard& c : g.Piles[p]) ++seen[c.Code][c.Deck];
  for (int code = 1; code <= JokerCode; ++code)
    for (int deck = 0; deck < 2; ++deck)
      if (seen[code][deck] != CopiesPerDeck(static_cast<uint8_t>(code))) {
        error = "the piles do not hold the 108 cards";
        return std::nullopt;
      }
  return g;
}

}  // namespace canasta::net
