// The thirteen rule variants, in the canonical order of the rules string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace canasta {

// The defaults are those of an empty settings store.
struct TRules {
  bool CanastaRequired = false;
  int32_t NumberOfCanastas = 1;  // 1 or 2
  int32_t NumberOfCards = 1;     // 1 or 2
  bool AddToCanasta = true;
  bool TopCardCounts = true;
  bool InitialBlock = true;
  bool NaturalPair = true;
  bool DrawExtra = true;
  bool ThreeBlock = false;
  bool BonusCounts = false;
  bool InitialBlockForBoth = true;
  bool WildcardCanasta = true;
  bool AddExistingMeld = false;

  bool operator==(const TRules&) const = default;
};

TRules HoyleRules();

constexpr int RuleCount = 13;

struct TRuleInfo {
  const char* Field;        // field name, as the headless tool and tests spell it
  const char* DisplayName;  // shown when rule differences are listed
  const char* SettingsKey;  // where the settings store keeps it
  bool IsCount;             // NumberOfCanastas and NumberOfCards hold 1 or 2
};
inline constexpr std::array<TRuleInfo, RuleCount> RuleTable{{
    {"CanastaRequired", "Canasta Required for Positive Score", "Settings\\Canasta Required", false},
    {"NumberOfCanastas", "Number of Canastas required to go out", "Settings\\Number of Canastas",
     true},
    {"NumberOfCards", "Number of Cards drawn each turn", "Settings\\Number of Cards", true},
    {"AddToCanasta", "Add top card to Canasta", "Settings\\Add to Canasta", false},
    {"TopCardCounts", "Top card counts for initial meld", "Settings\\Top Card Counts", false},
    {"InitialBlock", "Discard Pile initially frozen", "Settings\\Initial Block", false},
    {"NaturalPair", "Natural pair required for taking pile", "Settings\\Natural Pair", false},
    {"DrawExtra", "Draw extra card for Red Three", "Settings\\Draw Extra", false},
    {"ThreeBlock", "Discarding Red Three freezes pile", "Settings\\Three Block", false},
    {"BonusCounts", "Canasta Bonus counts for initial meld", "Settings\\Bonus Counts", false},
    {"InitialBlockForBoth", "Initial Freeze separate for both players",
     "Settings\\Initial Block for Both", false},
    {"WildcardCanasta", "Wildcard Canasta allowed", "Settings\\Wildcard Canasta", false},
    {"AddExistingMeld", "Don't add top card to existing meld", "Settings\\Add Existing Meld",
     false},
}};

// Rule i of the canonical order as a number (bools 0/1, counts 1/2), and back.
int32_t GetRule(const TRules& rules, int index);
void SetRule(TRules& rules, int index, int32_t value);
// Index of a rule by field name, compared without case.
std::optional<int> FindRule(std::string_view field);

// The rules as text for the RULES message: "T"/"F" and decimal counts,
// separated by the byte 0xFE, in canonical order.
std::string RulesString(const TRules& rules);
// The reverse; nullopt when the text is not 13 well-formed fields.
std::optional<TRules> ParseRulesString(std::string_view text);

}  // namespace canasta
