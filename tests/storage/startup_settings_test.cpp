/*
 * Checks how startup settings are read from a SettingsStore and how MigrateSettings upgrades a
 * store. The first tests cover defaults, clamping of stored values and the mapping of level words.
 * The MigrationTest fixture gives each test a fresh TempHome. Saved games and an old canasta.ini
 * are written into that folder, and its path is passed to MigrateSettings as both folder
 * arguments.
 */
#include "storage/startup_settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/settings_store.h"
#include "storage/temp_home.h"

namespace canasta {
namespace {

using testing::TempHome;
namespace fs = std::filesystem;

// An empty store yields every default. The music folder defaults to the second argument of
// ReadStartupSettings, here "/data".
TEST(StartupSettings, EmptyStoreGivesTheDefaults) {
  SettingsStore store;
  const TStartupSettings s = ReadStartupSettings(store, "/data");
  EXPECT_EQ(s.BackgroundColor, 32768);  // green table
  EXPECT_EQ(s.Resolution, "0,0,640x480");
  const TResolution r = ParseResolution(s.Resolution, 3);
  EXPECT_EQ(r.Left, 0);
  EXPECT_EQ(r.Top, 0);
  EXPECT_EQ(r.SizeIndex, 0);
  EXPECT_EQ(s.Level, "Beginner");
  EXPECT_EQ(s.ComputerLevel, 0);
  EXPECT_TRUE(s.Sound);
  EXPECT_FALSE(s.Music);
  EXPECT_TRUE(s.AutoSave);
  EXPECT_EQ(s.MouseOption, 0);
  EXPECT_TRUE(s.SelectPlayerOnStartup);
  EXPECT_TRUE(s.PlayerNames.empty());
  EXPECT_EQ(s.Rules, TRules{});
  EXPECT_EQ(s.Delay, 300);
  EXPECT_EQ(s.MusicFile, "ARCADIA.MID");
  EXPECT_EQ(s.MusicDir, "/data");
  EXPECT_EQ(s.MusicType, 1);
  EXPECT_TRUE(s.ShowStatusbar);
  EXPECT_EQ(s.Aggression, 50);
  EXPECT_TRUE(s.CardMovement);
  EXPECT_EQ(s.CardSpeed, 10);
  EXPECT_EQ(s.CardBacks[0].Color, 128);
  EXPECT_EQ(s.CardBacks[1].Color, 16512);
  EXPECT_EQ(s.CardBacks[0].Type, 0);
  EXPECT_EQ(s.CardBacks[1].Pattern, 0);
  EXPECT_TRUE(s.CardBacks[1].Filename.empty());
  EXPECT_TRUE(s.ShowHighscores);
  EXPECT_TRUE(s.ShowTurns);
  EXPECT_TRUE(s.ChatOnTop);
}

// Stored values are taken but kept in range: aggression 250 becomes 100, card speed -3 becomes 0
// and pattern 99 becomes 9. A word where a number is expected ("slow" for Delay) falls back to the
// default 300. Player names stop at the first gap, so PlayerName4 is not read because PlayerName3
// is missing. The trailing backslash of the music folder is dropped.
TEST(StartupSettings, StoredValuesAreTakenAndKeptInRange) {
  SettingsStore store;
  store.WriteSetting("Settings\\Mouse Options", "Double Right Click");
  store.WriteSetting("Player Names\\PlayerName1", "Ann");
  store.WriteSetting("Player Names\\PlayerName2", "Bob");
  store.WriteSetting("Player Names\\PlayerName4", "not reached");
  store.WriteSetting("Music\\Dir", "C:\\Music\\");
  store.WriteSetting("Settings\\Aggression", int32_t{250});
  store.WriteSetting("Settings\\Card Speed", int32_t{-3});
  store.WriteSetting("Cardback\\Type1", int32_t{2});
  store.WriteSetting("Cardback\\Filename1", "/tmp/back.png");
  store.WriteSetting("Cardback\\Pattern0", int32_t{99});
  store.WriteSetting("Settings\\Delay", "slow");
  const TStartupSettings s = ReadStartupSettings(store);
  EXPECT_EQ(s.MouseOption, 1);
  EXPECT_EQ(s.PlayerNames, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(s.MusicDir, "C:\\Music");
  EXPECT_EQ(s.Aggression, 100);
  EXPECT_EQ(s.CardSpeed, 0);
  EXPECT_EQ(s.CardBacks[1].Type, 2);
  EXPECT_EQ(s.CardBacks[1].Filename, "/tmp/back.png");
  EXPECT_EQ(s.CardBacks[0].Pattern, 9);
  EXPECT_EQ(s.Delay, 300);
}

// Level words match exactly and case-sensitively. "Master" gives 4, not 3, and the lower-case,
// empty and unknown words here all give 2.
TEST(StartupSettings, LevelWords) {
  const std::pair<const char*, uint8_t> cases[] = {{"Beginner", 0}, {"Advanced", 1}, {"Expert", 2},
                                                   {"Master", 4},   {"beginner", 2}, {"", 2},
                                                   {"Guru", 2},     {"master", 2}};
  for (auto [word, level] : cases) {
    SettingsStore store;
    store.WriteSetting("Settings\\Level", word);
    EXPECT_EQ(ReadStartupSettings(store).ComputerLevel, level) << word;
  }
}

// home is declared before dir, so dir's initializer reads the path of an already created folder.
class MigrationTest : public ::testing::Test {
 protected:
  TempHome home;
  std::string dir = home.Dir().string();
  SettingsStore store;

  // Writes one saved game with a lower-case and one with an upper-case extension, plus a non-game
  // file that must survive any deletion.
  void MakeSavedGames() {
    home.Write("autosave.can", "CanastaSavedGame 415 ");
    home.Write("Bob_Ann.CAN", "x");
    home.Write("notes.txt", "keep");
  }
  bool SavedGamesLeft() const {
    return fs::exists(home.Dir() / "autosave.can") || fs::exists(home.Dir() / "Bob_Ann.CAN");
  }
};

// With nothing stored, migration still reports a change, but only the Version value appears under
// Settings and the saved games stay.
TEST_F(MigrationTest, EmptyStoreRecordsTheVersionOnly) {
  MakeSavedGames();
  EXPECT_TRUE(MigrateSettings(store, dir, dir));
  EXPECT_EQ(store.ReadSetting("Settings\\Version", 0), 41601);
  EXPECT_TRUE(SavedGamesLeft());
  EXPECT_EQ(store.ValueNames("Settings"), std::vector<std::string>{"Version"});
}

// A stored version of 41000 deletes the saved games but not other files. Because the current
// version is then written, the second call returns false and leaves fresh saves alone.
TEST_F(MigrationTest, From41000DeletesSavedGamesOnce) {
  store.WriteSetting("Settings\\Version", int32_t{41000});
  MakeSavedGames();
  EXPECT_TRUE(MigrateSettings(store, dir, dir));
  EXPECT_FALSE(SavedGamesLeft());
  EXPECT_TRUE(fs::exists(home.Dir() / "notes.txt"));
  EXPECT_EQ(store.ReadSetting("Settings\\Version", 0), 41601);
  // The next start finds the current version and leaves new saves alone.
  MakeSavedGames();
  EXPECT_FALSE(MigrateSettings(store, dir, dir));
  EXPECT_TRUE(SavedGamesLeft());
}

TEST_F(MigrationTest, RecentVersionKeepsSavedGames) {
  store.WriteSetting("Settings\\Version", int32_t{41500});
  MakeSavedGames();
  MigrateSettings(store, dir, dir);
  EXPECT_TRUE(SavedGamesLeft());
}

// The old file is imported only when the store is empty. Yes/No values compare exactly, so "no"
// reads as false, a missing key takes its default, and "Two"/"One" become 2 and 1. The later write
// of Sound survives because the second migration returns false and does not import again.
TEST_F(MigrationTest, OldSettingsFileIsImportedOnce) {
  home.Write("canasta.ini",
             "[Canasta Settings]\r\nVersion=300\r\nMusic=Off\r\nSound=Yes\r\nAutoSave=No\r\n"
             "Canasta Required=No\r\nThree Block=Yes\r\nNatural pair=no\r\n"
             "Number of Canastas=Two\r\nNumber of Cards=One\r\n");
  MakeSavedGames();
  EXPECT_TRUE(MigrateSettings(store, dir, dir));
  const TStartupSettings s = ReadStartupSettings(store);
  EXPECT_EQ(s.BackgroundColor, 128);
  EXPECT_FALSE(s.Music);
  EXPECT_TRUE(s.Sound);
  EXPECT_FALSE(s.AutoSave);
  EXPECT_FALSE(s.Rules.CanastaRequired);
  EXPECT_TRUE(s.Rules.ThreeBlock);
  EXPECT_FALSE(s.Rules.NaturalPair);  // "no" is not "Yes"
  EXPECT_TRUE(s.Rules.DrawExtra);     // missing: default "Yes"
  EXPECT_EQ(s.Rules.NumberOfCanastas, 2);
  EXPECT_EQ(s.Rules.NumberOfCards, 1);
  EXPECT_FALSE(SavedGamesLeft());  // version 300 saved games cannot be read
  EXPECT_EQ(s.Version, 41601);

  // Changed settings are not overwritten by the old file again.
  store.WriteSetting("Settings\\Sound", false);
  EXPECT_FALSE(MigrateSettings(store, dir, dir));
  EXPECT_FALSE(store.ReadSetting("Settings\\Sound", true));
}

TEST_F(MigrationTest, DamagedOldFileGivesDefaults) {
  // The explicit length 40 keeps the embedded NUL and the bytes after it, which the C-string
  // constructor would cut off. Even this damaged file still gives success and the current version.
  home.Write("canasta.ini", std::string("\xFF\xFE garbage\0\n[Canasta Settings\nVersion=12", 40));
  EXPECT_TRUE(MigrateSettings(store, dir, dir));
  EXPECT_EQ(store.ReadSetting("Settings\\Version", 0), 41601);
}

}  // namespace
}  // namespace canasta
