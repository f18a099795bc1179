// Where the partner's rules differ from ours: the rows of the rule-difference
// window, and the partner's rules kept for "Use Opponent's Rules". Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/rules.h"

namespace canasta::net {

struct TRuleDifference {
  std::string Rule;   // the rule's name as the list shows it
  std::string Yours;  // "One"/"Two" for the two count rules, else "Yes"/"No"
  std::string Opponents;
  bool operator==(const TRuleDifference&) const = default;
};

// The value word of rule index (canonical order) holding value.
std::string RuleValueText(int index, int32_t value);

// One row per rule that differs, sorted by the rule's name; none when equal.
std::vector<TRuleDifference> CompareRules(const TRules& local, const TRules& opponent);

// The comparison as the connection keeps it: the partner's last rules and
// the rows they gave.
class TRuleComparison {
 public:
  // Keeps opponent as the partner's rules and returns the differing rows.
  const std::vector<TRuleDifference>& Compare(const TRules& local, const TRules& opponent);
  // Compares again with the partner's last rules (the menu command); no rows
  // before the partner has sent any.
  const std::vector<TRuleDifference>& CompareAgain(const TRules& local);
  const std::optional<TRules>& OpponentRules() const { return opponentRules_; }
  const std::vector<TRuleDifference>& Rows() const { return rows_; }
  // The connection ended: nothing of the partner is kept.
  void Clear();

 private:
  std::optional<TRules> opponentRules_;
  std::vector<TRuleDifference> rows_;
};

}  // namespace canasta::net
