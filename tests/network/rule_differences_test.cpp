// The rows of the rule-difference list, and the comparison a connection keeps.
#include "network/rule_differences.h"

#include <gtest/gtest.h>

namespace canasta::net {
namespace {

// Both the default rules and the Hoyle rules must compare equal to themselves.
TEST(CompareRules, EqualRulesGiveNoRows) {
  EXPECT_TRUE(CompareRules(TRules{}, TRules{}).empty());
  EXPECT_TRUE(CompareRules(HoyleRules(), HoyleRules()).empty());
}

TEST(CompareRules, ThePartnersTwoCardsAgainstOneGiveExactlyOneRow) {
  TRules mine;
  mine.NumberOfCards = 1;
  TRules theirs = mine;
  theirs.NumberOfCards = 2;
  // A row holds the rule's display name, the local player's word and then the partner's word, in
  // that order.
  const std::vector<TRuleDifference> expected{{"Number of Cards drawn each turn", "One", "Two"}};
  EXPECT_EQ(CompareRules(mine, theirs), expected);
}

TEST(CompareRules, ValueWordsPerRuleKind) {
  struct Case {
    int Index;
    int32_t Value;
    const char* Word;
  };
  // Indices 1 and 2 are shown as counts (One/Two); indices 0 and 12 are shown as Yes/No.
  const Case cases[] = {
      {1, 1, "One"}, {1, 2, "Two"}, {2, 1, "One"},  {2, 2, "Two"},
      {0, 1, "Yes"}, {0, 0, "No"},  {12, 1, "Yes"}, {12, 0, "No"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RuleTable[c.Index].Field);
    EXPECT_EQ(RuleValueText(c.Index, c.Value), c.Word);
  }
}

// Every rule is made to differ: count rules compare 1 with 2, the others 0 with 1. The test then
// expects one row per rule, strictly ascending by name.
TEST(CompareRules, EveryRuleDifferingGivesThirteenRowsSortedByName) {
  TRules mine;
  TRules theirs;
  for (int i = 0; i < RuleCount; ++i) {
    const bool count = RuleTable[i].IsCount;
    SetRule(mine, i, count ? 1 : 0);
    SetRule(theirs, i, count ? 2 : 1);
  }
  const auto rows = CompareRules(mine, theirs);
  ASSERT_EQ(rows.size(), static_cast<size_t>(RuleCount));
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].Rule, rows[i].Rule);
  EXPECT_EQ(rows.front().Rule, "Add top card to Canasta");
  EXPECT_EQ(rows.back().Rule, "Wildcard Canasta allowed");
  for (const TRuleDifference& row : rows) {
    // A row counts as a count rule when its name starts with "Number of"; that decides whether
    // One/Two or No/Yes is expected.
    const bool count = row.Rule.rfind("Number of", 0) == 0;
    EXPECT_EQ(row.Yours, count ? "One" : "No") << row.Rule;
    EXPECT_EQ(row.Opponents, count ? "Two" : "Yes") << row.Rule;
  }
}

// Once Ann adopts the rules that annSees kept for her partner, comparing her new rules shows no
// rows. Bob's fresh comparison against them shows none either.
TEST(RuleComparison, AdoptingThePartnersRulesLeavesNothingOnEitherSide) {
  TRules ann = HoyleRules();
  TRules bob;
  bob.NumberOfCards = 1;
  TRuleComparison annSees, bobSees;
  EXPECT_FALSE(annSees.Compare(ann, bob).empty());
  EXPECT_FALSE(bobSees.Compare(bob, ann).empty());
  // Ann uses her opponent's rules and sends them; Bob compares the new ones.
  ann = *annSees.OpponentRules();
  EXPECT_TRUE(annSees.CompareAgain(ann).empty());
  EXPECT_TRUE(bobSees.Compare(bob, ann).empty());
}

// CompareAgain shows nothing before any Compare and after Clear. Clear also forgets the partner's
// rules.
TEST(RuleComparison, TheMenuCommandBeforeAnyRulesShowsNothing) {
  TRuleComparison c;
  EXPECT_TRUE(c.CompareAgain(HoyleRules()).empty());
  c.Compare(TRules{}, HoyleRules());
  EXPECT_FALSE(c.CompareAgain(TRules{}).empty());
  c.Clear();
  EXPECT_FALSE(c.OpponentRules().has_value());
  EXPECT_TRUE(c.CompareAgain(TRules{}).empty());
}

}  // namespace
}  // namespace canasta::net
