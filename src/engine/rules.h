// The thirteen rule variants, in the canonical order of the rules string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/settings_keys.h"

namespace canasta {

class SettingsStore;

struct TRules {
  bool CanastaRequired = setting::CanastaRequired.Default;
  int32_t NumberOfCanastas = setting::NumberOfCanastas.Default;  // 1 or 2
  int32_t NumberOfCards = setting::NumberOfCards.Default;        // 1 or 2
  bool AddToCanasta = setting::AddToCanasta.Default;
  bool TopCardCounts = setting::TopCardCounts.Default;
  bool InitialBlock = setting::InitialBlock.Default;
  bool NaturalPair = setting::NaturalPair.Default;
  bool DrawExtra = setting::DrawExtra.Default;
  bool ThreeBlock = setting::ThreeBlock.Default;
  bool BonusCounts = setting::BonusCounts.Default;
  bool InitialBlockForBoth = setting::InitialBlockForBoth.Default;
  bool WildcardCanasta = setting::WildcardCanasta.Default;
  bool AddExistingMeld = setting::AddExistingMeld.Default;

  bool operator==(const TRules&) const = default;
};

TRules HoyleRules();

constexpr int RuleCount = 13;

struct TRuleInfo {
  const char* Field;        // field name, as the headless tool and tests spell it
  const char* DisplayName;  // shown when rule differences are listed
  const char* SettingsKey;  // "Settings\\..."; the names live in settings_keys.h
  bool IsCount;             // NumberOfCanastas and NumberOfCards hold 1 or 2
};
extern const std::array<TRuleInfo, RuleCount> RuleTable;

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

TRules LoadRules(const SettingsStore& store);
void SaveRules(SettingsStore& store, const TRules& rules);

}  // namespace canasta
