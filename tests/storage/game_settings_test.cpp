/*
 * Tests how rules, game options and computer options are read from and written to a SettingsStore.
 * It checks that an empty store gives the engine's defaults and that the stored key spellings are
 * exact. Keys are read without regard to case, each rule survives a save and load on its own, and
 * values out of range or of the wrong type fall back to defaults or are clamped.
 */
#include "storage/game_settings.h"

#include <gtest/gtest.h>

#include "storage/settings_keys.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

TEST(GameSettings, AnEmptyStoreGivesTheEnginesDefaults) {
  const SettingsStore store;
  // Each reader, given an empty store, must equal the default-constructed struct.
  EXPECT_EQ(LoadRules(store), TRules{});
  EXPECT_EQ(ReadGameOptions(store), TGameOptions{});
  EXPECT_EQ(ReadComputerOptions(store), TComputerOptions{});
}

TEST(GameSettings, RuleKeysAsOnDisk) {
  // The keys of files written by every earlier version; a changed spelling
  // would lose the player's rules.
  const char* const keys[RuleCount] = {"Settings\\Canasta Required",
                                       "Settings\\Number of Canastas",
                                       "Settings\\Number of Cards",
                                       "Settings\\Add to Canasta",
                                       "Settings\\Top Card Counts",
                                       "Settings\\Initial Block",
                                       "Settings\\Natural Pair",
                                       "Settings\\Draw Extra",
                                       "Settings\\Three Block",
                                       "Settings\\Bonus Counts",
                                       "Settings\\Initial Block for Both",
                                       "Settings\\Wildcard Canasta",
                                       "Settings\\Add Existing Meld"};
  // RuleTable has to list the rules in the same order as the keys above, index for index.
  for (int i = 0; i < RuleCount; ++i) EXPECT_STREQ(RuleTable[i].SettingsKey, keys[i]);
  EXPECT_EQ(setting::InitialBlock.Path, "Settings\\Initial Block");
  EXPECT_EQ(setting::NumberOfCards.Default, 1);
  EXPECT_TRUE(setting::WildcardCanasta.Default);
}

TEST(GameSettings, RuleKeysAreReadWithoutRegardToCase) {
  // Older writers used these spellings; the reader must find them all.
  SettingsStore store;
  // The mixed-case spellings must be found by LoadRules, including a wholly lower-case section
  // name.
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

TEST(GameSettings, SaveAndLoadEveryRuleAlone) {
  for (int i = 0; i < RuleCount; ++i) {
    TRules r;
    // Exactly one field is moved off its default, a count to 2 or a boolean inverted, so a rule
    // lost on the way back would show as a mismatch.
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

TEST(GameSettings, RuleCountsOutsideOneOrTwoKeepTheDefault) {
  SettingsStore store;
  // 0 is out of range and "two" is not a number, so both counts stay at their default of 1.
  store.WriteSetting("Settings\\Number of Canastas", int32_t{0});
  store.WriteSetting("Settings\\Number of Cards", "two");
  const TRules r = LoadRules(store);
  EXPECT_EQ(r.NumberOfCanastas, 1);
  EXPECT_EQ(r.NumberOfCards, 1);
}

TEST(GameSettings, GameOptionsFollowTheStore) {
  SettingsStore store;
  store.WriteSetting("Settings\\Show Turns", false);
  store.WriteSetting("Settings\\Initial Block", false);
  store.WriteSetting("Settings\\Number of Cards", int32_t{2});
  // The rule keys also feed the game options, whose OwnRules must equal what LoadRules reads.
  const TGameOptions o = ReadGameOptions(store);
  EXPECT_FALSE(o.ShowTurns);
  EXPECT_FALSE(o.OwnRules.InitialBlock);
  EXPECT_EQ(o.OwnRules.NumberOfCards, 2);
  EXPECT_EQ(o.OwnRules, LoadRules(store));
}

TEST(GameSettings, ComputerOptionsReadAndWritten) {
  SettingsStore store("");
  TComputerOptions o = ReadComputerOptions(store);
  EXPECT_EQ(o.Level, LevelBeginner);
  EXPECT_EQ(o.Aggressiveness, 50);
  EXPECT_EQ(o.MoveDelay, 300);
  const struct {
    const char* Word;
    uint8_t Level;
  } words[] = {{"Beginner", 0}, {"Advanced", 1}, {"Expert", 2}, {"Master", 4}, {"Grandmaster", 2}};
  for (const auto& w : words) {
    store.WriteSetting("Settings\\Level", w.Word);
    EXPECT_EQ(ReadComputerOptions(store).Level, w.Level) << w.Word;
  }
  // An aggression of 250 is clamped to 100.
  store.WriteSetting("Settings\\Aggression", int32_t{250});
  EXPECT_EQ(ReadComputerOptions(store).Aggressiveness, 100);
  // The fields are given in order Level, Aggressiveness and MoveDelay, and the level is written
  // back as its word.
  o = {LevelAdvanced, 70, 0};
  WriteComputerOptions(store, o);
  EXPECT_EQ(ReadComputerOptions(store).Level, LevelAdvanced);
  EXPECT_EQ(store.ReadSetting("Settings\\Level", "x"), "Advanced");
  EXPECT_EQ(ReadComputerOptions(store).Aggressiveness, 70);
  // The Master's word, written and read back.
  o.Level = LevelMaster;
  WriteComputerOptions(store, o);
  EXPECT_EQ(store.ReadSetting("Settings\\Level", "x"), "Master");
  EXPECT_EQ(ReadComputerOptions(store).Level, LevelMaster);
}

}  // namespace
}  // namespace canasta
