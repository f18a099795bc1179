/*
 * Maps TRules to and from its thirteen-field canonical order. FieldOf pairs each index with a
 * pointer to one field, and GetRule and SetRule read and write through it. RulesString writes
 * GetRule's values as T/F or decimal counts joined by 0xFE. ParseRulesString reads that text back
 * through SetRule and rejects a wrong field count or a malformed value. HoyleRules is a fixed
 * preset.
 */
#include "engine/rules.h"

#include <cctype>

namespace canasta {

// Differs from the TRules defaults in needing two canastas and two cards, and in turning off
// AddToCanasta, NaturalPair and WildcardCanasta.
TRules HoyleRules() {
  TRules r;
  r.CanastaRequired = false;
  r.NumberOfCanastas = 2;
  r.NumberOfCards = 2;
  r.AddToCanasta = false;
  r.TopCardCounts = true;
  r.InitialBlock = true;
  r.NaturalPair = false;
  r.DrawExtra = true;
  r.ThreeBlock = false;
  r.BonusCounts = false;
  r.InitialBlockForBoth = true;
  r.WildcardCanasta = false;
  r.AddExistingMeld = false;
  return r;
}

namespace {

// The record's fields in canonical order; counts are int32_t, the rest bool.
struct TFieldRef {
  // For indexes 0 to 12 exactly one pointer is set; both null marks an index out of range.
  bool* Flag = nullptr;
  int32_t* Count = nullptr;
};

// The case numbers must follow RuleTable's order, since GetRule, SetRule and FindRule share the
// same index.
TFieldRef FieldOf(TRules& r, int index) {
  switch (index) {
    case 0:
      return {&r.CanastaRequired, nullptr};
    case 1:
      return {nullptr, &r.NumberOfCanastas};
    case 2:
      return {nullptr, &r.NumberOfCards};
    case 3:
      return {&r.AddToCanasta, nullptr};
    case 4:
      return {&r.TopCardCounts, nullptr};
    case 5:
      return {&r.InitialBlock, nullptr};
    case 6:
      return {&r.NaturalPair, nullptr};
    case 7:
      return {&r.DrawExtra, nullptr};
    case 8:
      return {&r.ThreeBlock, nullptr};
    case 9:
      return {&r.BonusCounts, nullptr};
    case 10:
      return {&r.InitialBlockForBoth, nullptr};
    case 11:
      return {&r.WildcardCanasta, nullptr};
    case 12:
      return {&r.AddExistingMeld, nullptr};
    default:
      return {};
  }
}

// Compares byte by byte through std::tolower; differing lengths fail at once.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

int32_t GetRule(const TRules& rules, int index) {
  // FieldOf needs a mutable record, so reading goes through a copy. An index outside 0..12 yields
  // 0.
  TRules copy = rules;
  TFieldRef f = FieldOf(copy, index);
  if (f.Flag) return *f.Flag ? 1 : 0;
  if (f.Count) return *f.Count;
  return 0;
}

void SetRule(TRules& rules, int index, int32_t value) {
  TFieldRef f = FieldOf(rules, index);
  // Any nonzero value sets a flag.
  if (f.Flag) *f.Flag = value != 0;
  // A count is 1 or 2; anything else would break the draw and going-out rules.
  if (f.Count && (value == 1 || value == 2)) *f.Count = value;
}

std::optional<int> FindRule(std::string_view field) {
  for (int i = 0; i < RuleCount; ++i)
    if (EqualNoCase(field, RuleTable[i].Field)) return i;
  return std::nullopt;
}

std::string RulesString(const TRules& rules) {
  std::string s;
  for (int i = 0; i < RuleCount; ++i) {
    // Separators go between fields, not after them. HoyleRules comes out as
    // F,2,2,F,T,T,F,T,F,F,T,F,F with 0xFE in place of the commas.
    if (i) s += '\xFE';
    const int32_t v = GetRule(rules, i);
    s += RuleTable[i].IsCount ? std::to_string(v) : std::string(v ? "T" : "F");
  }
  return s;
}

std::optional<TRules> ParseRulesString(std::string_view text) {
  TRules r;
  size_t start = 0;
  for (int i = 0; i < RuleCount; ++i) {
    size_t end = text.find('\xFE', start);
    // Only the last field may lack a following separator; a text with too few separators fails
    // here.
    if (end == std::string_view::npos) {
      if (i != RuleCount - 1) return std::nullopt;
      end = text.size();
    } else if (i == RuleCount - 1) {
      return std::nullopt;  // more than 13 fields
    }
    const std::string_view field = text.substr(start, end - start);
    if (RuleTable[i].IsCount) {
      // Counts must be exactly "1" or "2", and flags exactly "T" or "F"; no lower case or spaces
      // are accepted.
      if (field != "1" && field != "2") return std::nullopt;
      SetRule(r, i, field[0] - '0');
    } else {
      if (field != "T" && field != "F") return std::nullopt;
      SetRule(r, i, field == "T");
    }
    start = end + 1;
  }
  return r;
}

}  // namespace canasta
