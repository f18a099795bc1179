// STUB: replaced by the rules and settings work.
#include "engine/rules.h"

namespace canasta {
TRules HoyleRules() { return {}; }
const std::array<TRuleInfo, RuleCount> RuleTable{};
int32_t GetRule(const TRules&, int) { return 0; }
void SetRule(TRules&, int, int32_t) {}
std::optional<int> FindRule(std::string_view) { return std::nullopt; }
std::string RulesString(const TRules&) { return {}; }
std::optional<TRules> ParseRulesString(std::string_view) { return std::nullopt; }
TRules LoadRules(const SettingsStore&) { return {}; }
void SaveRules(SettingsStore&, const TRules&) {}
}  // namespace canasta
