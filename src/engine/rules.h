// The thirteen rule variants, in the canonical order of the rules string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"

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
    {"CanastaRequired", CANASTA_TEXT("Engine", "Canasta Required for Positive Score"),
     "Settings\\Canasta Required", false},
    {"NumberOfCanastas", CANASTA_TEXT("Engine", "Number of Canastas required to go out"),
     "Settings\\Number of Canastas", true},
    {"NumberOfCards", CANASTA_TEXT("Engine", "Number of Cards drawn each turn"),
     "Settings\\Number of Cards", true},
    {"AddToCanasta", CANASTA_TEXT("Engine", "Add top card to Canasta"), "Settings\\Add to Canasta",
     false},
    {"TopCardCounts", CANASTA_TEXT("Engine", "Top card counts for initial meld"),
     "Settings\\Top Card Counts", false},
    {"InitialBlock", CANASTA_TEXT("Engine", "Discard Pile initially frozen"),
     "Settings\\Initial Block", false},
    {"NaturalPair", CANASTA_TEXT("Engine", "Natural pair required for taking pile"),
     "Settings\\Natural Pair", false},
    {"DrawExtra", CANASTA_TEXT("Engine", "Draw extra card for Red Three"), "Settings\\Draw Extra",
     false},
    {"ThreeBlock", CANASTA_TEXT("Engine", "Discarding Red Three freezes pile"),
     "Settings\\Three Block", false},
    {"BonusCounts", CANASTA_TEXT("Engine", "Canasta Bonus counts for initial meld"),
     "Settings\\Bonus Counts", false},
    {"InitialBlockForBoth", CANASTA_TEXT("Engine", "Initial Freeze separate for both players"),
     "Settings\\Initial Block for Both", false},
    {"WildcardCanasta", CANASTA_TEXT("Engine", "Wildcard Canasta allowed"),
     "Settings\\Wildcard Canasta", false},
    {"AddExistingMeld", CANASTA_TEXT("Engine", "Don't add top card to existing meld"),
     "Settings\\Add Existing Meld", false},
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
