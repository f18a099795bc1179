/*
 * Lists the rules on which the player's and the partner's rule sets disagree, each value shown as
 * a word and the rows sorted by caption ignoring case. TRuleComparison holds the partner's last
 * rules and their rows, so CompareAgain can rerun the comparison after the local rules change, and
 * Clear drops both.
 */
#include "network/rule_differences.h"

#include <algorithm>
#include <cctype>

namespace canasta::net {

std::string RuleValueText(int index, int32_t value) {
  // A count rule reads One only for exactly 1; any other value, 0 included, reads Two.
  if (RuleTable[index].IsCount)
    return value == 1 ? CANASTA_TEXT("Engine", "One") : CANASTA_TEXT("Engine", "Two");
  return value != 0 ? CANASTA_TEXT("Engine", "Yes") : CANASTA_TEXT("Engine", "No");
}

std::vector<TRuleDifference> CompareRules(const TRules& local, const TRules& opponent) {
  std::vector<TRuleDifference> rows;
  for (int i = 0; i < RuleCount; ++i) {
    const int32_t mine = GetRule(local, i);
    const int32_t theirs = GetRule(opponent, i);
    if (mine == theirs) continue;
    rows.push_back({RuleTable[i].DisplayName, RuleValueText(i, mine), RuleValueText(i, theirs)});
  }
  // The list sorts its captions as text, without regard to case.
  std::sort(rows.begin(), rows.end(), [](const TRuleDifference& a, const TRuleDifference& b) {
    return std::lexicographical_compare(a.Rule.begin(), a.Rule.end(), b.Rule.begin(), b.Rule.end(),
                                        [](char x, char y) {
                                          // Casting to unsigned char first keeps tolower defined
                                          // for bytes above 127.
                                          return std::tolower(static_cast<unsigned char>(x)) <
                                                 std::tolower(static_cast<unsigned char>(y));
                                        });
  });
  return rows;
}

const std::vector<TRuleDifference>& TRuleComparison::Compare(const TRules& local,
                                                             const TRules& opponent) {
  // Kept so that CompareAgain can compare against these rules later.
  opponentRules_ = opponent;
  rows_ = CompareRules(local, opponent);
  return rows_;
}

const std::vector<TRuleDifference>& TRuleComparison::CompareAgain(const TRules& local) {
  // Before any partner rules arrive, the rows are emptied instead of compared.
  if (opponentRules_)
    rows_ = CompareRules(local, *opponentRules_);
  else
    rows_.clear();
  return rows_;
}

void TRuleComparison::Clear() {
  opponentRules_.reset();
  rows_.clear();
}

}  // namespace canasta::net
