#include "engine/rules.h"

#include <gtest/gtest.h>

#include "storage/settings_store.h"

namespace canasta {
namespace {

TEST(Rules, DefaultsOfAnEmptyStore) {
  SettingsStore store;
  const TRules r = LoadRules(store);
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
  EXPECT_EQ(r, TRules{});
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

TEST(Rules, KeysAreReadWithoutRegardToCase) {
  // Older writers used these spellings; the reader must find them all.
  SettingsStore store;
  store.WriteSetting("Settings\\Canasta required", true);
  store.WriteSetting("Settings\\Top card counts", false);
  store.WriteSetting("Settings\\Initial block", false);
  store.WriteSetting("Settings\\Natural pair", false);
  store.WriteSetting("settings\\number of canastas", int32_t{2});
  const TRules r = LoadRules(store);
  EXPECT_TRUE(r.CanastaRequired);
  EXPECT_FALSE(r.TopCardCounts);
  EXPECT_FALSE(r.InitialBlock);
  EXPECT_FALSE(r.NaturalPair);
  EXPECT_EQ(r.NumberOfCanastas, 2);
}

TEST(Rules, SaveAndLoadEveryRuleAlone) {
  for (int i = 0; i < RuleCount; ++i) {
    TRules r;
    SetRule(r, i, RuleTable[i].IsCount ? 2 : !GetRule(r, i));
    SettingsStore store;
    SaveRules(store, r);
    EXPECT_EQ(LoadRules(store), r) << RuleTable[i].Field;
    EXPECT_TRUE(store.HasValue(RuleTable[i].SettingsKey));
    // Booleans are stored as 0/1, counts as numbers.
    const int32_t stored = store.ReadSetting(RuleTable[i].SettingsKey, int32_t{-1});
    EXPECT_EQ(stored, GetRule(r, i)) << RuleTable[i].Field;
  }
}

TEST(Rules, CountsOutsideOneOrTwoKeepTheDefault) {
  SettingsStore store;
  store.WriteSetting("Settings\\Number of Canastas", int32_t{0});
  store.WriteSetting("Settings\\Number of Cards", "two");
  const TRules r = LoadRules(store);
  EXPECT_EQ(r.NumberOfCanastas, 1);
  EXPECT_EQ(r.NumberOfCards, 1);
  TRules s;
  SetRule(s, 1, 7);
  EXPECT_EQ(s.NumberOfCanastas, 1);
}

TEST(Rules, TableOrderAndLookup) {
  EXPECT_STREQ(RuleTable[0].DisplayName, "Canasta Required for Positive Score");
  EXPECT_STREQ(RuleTable[12].DisplayName, "Don't add top card to existing meld");
  EXPECT_STREQ(RuleTable[10].SettingsKey, "Settings\\Initial Block for Both");
  EXPECT_EQ(FindRule("wildcardcanasta"), 11);
  EXPECT_EQ(FindRule("NUMBEROFCARDS"), 2);
  EXPECT_EQ(FindRule("Wildcard"), std::nullopt);
  int counts = 0;
  for (const TRuleInfo& info : RuleTable) counts += info.IsCount;
  EXPECT_EQ(counts, 2);
}

TEST(Rules, RulesStringRoundTripAndRejects) {
  TRules r = HoyleRules();
  r.ThreeBlock = true;
  EXPECT_EQ(ParseRulesString(RulesString(r)), r);
  const std::string good = RulesString(TRules{});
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
