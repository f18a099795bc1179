/*
 * Checks the default rule set, the Hoyle preset and the text form of both, the rule table's order
 * and its name lookup, and that parsing refuses any malformed rule string. The text form lists one
 * field per rule. Flags are written as T or F and the two counts as digits.
 */
#include "engine/rules.h"

#include <gtest/gtest.h>

namespace canasta {
namespace {

TEST(Rules, Defaults) {
  const TRules r;
  EXPECT_FALSE(r.CanastaRequired);
  EXPECT_EQ(r.NumberOfCanastas, 1);
  EXPECT_EQ(r.NumberOfCards, 1);
  EXPECT_TRUE(r.AddToCanasta);
  EXPECT_TRUE(r.TopCardCounts);
  EXPECT_TRUE(r.InitialBlock);
  EXPECT_TRUE(r.NaturalPair);
  EXPECT_FALSE(r.AddExistingMeld);
  EXPECT_TRUE(r.DrawExtra);
  EXPECT_FALSE(r.ThreeBlock);
  EXPECT_FALSE(r.BonusCounts);
  EXPECT_TRUE(r.InitialBlockForBoth);
  EXPECT_TRUE(r.WildcardCanasta);
  // Thirteen fields, one per rule, joined by a separator byte, with no separator after the last
  // one.
  EXPECT_EQ(RulesString(r),
            "F\xFE"
            "1\xFE"
            "1\xFE"
            "T\xFE"
            "T\xFE"
            "T\xFE"
            "T\xFE"
            "T\xFE"
            "F\xFE"
            "F\xFE"
            "T\xFE"
            "T\xFE"
            "F");
}

TEST(Rules, HoylePreset) {
  EXPECT_EQ(RulesString(HoyleRules()),
            "F\xFE"
            "2\xFE"
            "2\xFE"
            "F\xFE"
            "T\xFE"
            "T\xFE"
            "F\xFE"
            "T\xFE"
            "F\xFE"
            "F\xFE"
            "T\xFE"
            "F\xFE"
            "F");
}

TEST(Rules, CountsOutsideOneOrTwoAreRefused) {
  TRules s;
  // Index 1 is the canasta count. The value 7 lies outside 1..2, so the call leaves the default of
  // 1 untouched.
  SetRule(s, 1, 7);
  EXPECT_EQ(s.NumberOfCanastas, 1);
}

TEST(Rules, TableOrderAndLookup) {
  EXPECT_STREQ(RuleTable[0].DisplayName, "Canasta Required for Positive Score");
  EXPECT_STREQ(RuleTable[12].DisplayName, "Don't add top card to existing meld");
  EXPECT_STREQ(RuleTable[10].SettingsKey, "Settings\\Initial Block for Both");
  // Lookup ignores case but needs the whole name: a prefix such as "Wildcard" finds nothing.
  EXPECT_EQ(FindRule("wildcardcanasta"), 11);
  EXPECT_EQ(FindRule("NUMBEROFCARDS"), 2);
  EXPECT_EQ(FindRule("Wildcard"), std::nullopt);
  int counts = 0;
  // IsCount adds as 0 or 1, so the sum is the number of count rules.
  for (const TRuleInfo& info : RuleTable) counts += info.IsCount;
  EXPECT_EQ(counts, 2);
}

TEST(Rules, RulesStringRoundTripAndRejects) {
  TRules r = HoyleRules();
  r.ThreeBlock = true;
  // A non-default set must come back equal, field for field, after printing and parsing.
  EXPECT_EQ(ParseRulesString(RulesString(r)), r);
  const std::string good = RulesString(TRules{});
  // Each bad string differs from a valid one in a single way. Every one must give nullopt, never a
  // partial rule set.
  const std::string bad[] = {
      "",
      good.substr(0, good.size() - 2),  // 12 fields
      good +
          "\xFE"
          "F",               // 14 fields
      "X" + good.substr(1),  // not T/F
      "F\xFE"
      "3" +
          good.substr(3),    // count 3
      "t" + good.substr(1),  // lower case
  };
  for (const std::string& text : bad) EXPECT_EQ(ParseRulesString(text), std::nullopt) << text;
}

}  // namespace
}  // namespace canasta
