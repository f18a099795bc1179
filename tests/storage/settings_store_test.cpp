#include "storage/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/temp_home.h"

namespace canasta {
namespace {

using testing::TempHome;

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempHome home;
  std::string path = home.File("settings.conf");

  SettingsStore Reloaded() {
    SettingsStore s(path);
    EXPECT_TRUE(s.Load());
    return s;
  }
};

TEST_F(SettingsStoreTest, EveryKindOfValueSurvivesARoundTrip) {
  const std::string strings[] = {
      "",
      "plain",
      "a=b=c",
      "line1\nline2\r\nline3",
      "[Section]",
      "  padded  ",
      "100%41 and %",
      "back\\slash\\",
      ";not a comment",
      std::string("nul\0byte", 8),
      "\xC3\xA4\xC3\xB6 utf-8",
  };
  {
    SettingsStore s(path);
    s.WriteSetting("Settings\\Version", int32_t{41601});
    s.WriteSetting("Settings\\Negative", int32_t{-2147483647 - 1});
    s.WriteSetting("Settings\\Sound", true);
    s.WriteSetting("Settings\\Music", false);
    for (size_t i = 0; i < std::size(strings); ++i)
      s.WriteSetting("Texts\\Value" + std::to_string(i), strings[i]);
    s.WriteSetting("Player Names\\Odd=Name[1]", "x");
    s.WriteSetting("Players\\Bob\\Deeper\\Wins", int32_t{7});
    s.WriteSetting("TopLevel", "root value");
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s = Reloaded();
  EXPECT_EQ(s.ReadSetting("Settings\\Version", 0), 41601);
  EXPECT_EQ(s.ReadSetting("Settings\\Negative", 0), -2147483647 - 1);
  EXPECT_TRUE(s.ReadSetting("Settings\\Sound", false));
  EXPECT_FALSE(s.ReadSetting("Settings\\Music", true));
  for (size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(s.ReadSetting("Texts\\Value" + std::to_string(i), "default"), strings[i]) << i;
  EXPECT_EQ(s.ReadSetting("Player Names\\Odd=Name[1]", ""), "x");
  EXPECT_EQ(s.ReadSetting("Players\\Bob\\Deeper\\Wins", 0), 7);
  EXPECT_EQ(s.ReadSetting("TopLevel", ""), "root value");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(SettingsStoreTest, NamesAndKeysAreComparedWithoutCase) {
  SettingsStore s;
  s.WriteSetting("Settings\\Mouse Options", "Double Right Click");
  EXPECT_EQ(s.ReadSetting("settings\\mouse options", ""), "Double Right Click");
  EXPECT_EQ(s.ReadSetting("SETTINGS\\Mouse options", ""), "Double Right Click");
  // Writing under another case replaces the value and keeps the first spelling.
  s.WriteSetting("Settings\\MOUSE OPTIONS", "Single Right Click");
  EXPECT_EQ(s.ValueNames("Settings"), std::vector<std::string>{"Mouse Options"});
  EXPECT_EQ(s.ReadSetting("Settings\\Mouse Options", ""), "Single Right Click");
  // Leading, trailing and doubled backslashes do not matter.
  EXPECT_EQ(s.ReadSetting("\\Settings\\\\Mouse Options\\", ""), "Single Right Click");
}

TEST_F(SettingsStoreTest, MissingOrUnconvertibleValuesGiveTheDefault) {
  SettingsStore s;
  s.WriteSetting("Settings\\Delay", "fast");
  s.WriteSetting("Settings\\Level", int32_t{2});
  s.WriteSetting("Settings\\Big", "99999999999");
  s.WriteSetting("Settings\\Half", "12abc");
  s.WriteSetting("Settings\\Blank", "");
  struct Case {
    const char* path;
    int32_t def, want;
  };
  const Case ints[] = {{"Settings\\Delay", 300, 300}, {"Settings\\Missing", 5, 5},
                       {"Missing\\Delay", 6, 6},      {"Settings\\Big", 1, 1},
                       {"Settings\\Half", 2, 2},      {"Settings\\Blank", 3, 3},
                       {"Settings\\Level", 0, 2}};
  for (const Case& c : ints) EXPECT_EQ(s.ReadSetting(c.path, c.def), c.want) << c.path;
  EXPECT_TRUE(s.ReadSetting("Settings\\Delay", true));
  EXPECT_FALSE(s.ReadSetting("Settings\\Delay", false));
  EXPECT_TRUE(s.ReadSetting("Settings\\Level", false));  // any non-zero number is true
  // A number reads as its text when a string is asked for.
  EXPECT_EQ(s.ReadSetting("Settings\\Level", "Beginner"), "2");
}

TEST_F(SettingsStoreTest, DeletingValuesKeysAndSubKeys) {
  SettingsStore s;
  s.WriteSetting("Sound\\Deal1", "deal.wav");
  s.WriteSetting("Sound\\Deal2", "deal2.wav");
  s.WriteSetting("Sound\\Extra\\Deep", int32_t{1});
  s.WriteSetting("Players\\Bob\\Wins", int32_t{3});
  s.WriteSetting("Players\\Ann\\Wins", int32_t{4});
  s.WriteSetting("Players\\Ann\\Losses", int32_t{1});
  s.WriteSetting("Playersfoo\\X", int32_t{9});

  EXPECT_EQ(s.SubKeys(""), (std::vector<std::string>{"Sound", "Players", "Playersfoo"}));
  EXPECT_EQ(s.SubKeys("players"), (std::vector<std::string>{"Bob", "Ann"}));
  EXPECT_EQ(s.ValueNames("Players\\Ann"), (std::vector<std::string>{"Wins", "Losses"}));

  s.DeleteValue("sound\\deal1");
  EXPECT_FALSE(s.HasValue("Sound\\Deal1"));
  EXPECT_TRUE(s.HasValue("Sound\\Deal2"));

  s.DeleteAllValues("Sound");
  EXPECT_TRUE(s.ValueNames("Sound").empty());
  EXPECT_EQ(s.ReadSetting("Sound\\Extra\\Deep", 0), 1);  // sub-keys stay
  EXPECT_TRUE(s.KeyExists("Sound"));

  s.DeleteKey("PLAYERS\\Bob");
  EXPECT_EQ(s.SubKeys("Players"), std::vector<std::string>{"Ann"});
  s.DeleteKey("Players");
  EXPECT_FALSE(s.KeyExists("Players"));
  EXPECT_FALSE(s.HasValue("Players\\Ann\\Wins"));
  EXPECT_EQ(s.ReadSetting("Playersfoo\\X", 0), 9);  // a key that only shares the prefix stays

  // Values written after deletions are found again (the index is rebuilt).
  s.WriteSetting("Players\\Cid\\Wins", int32_t{5});
  EXPECT_EQ(s.ReadSetting("players\\cid\\wins", 0), 5);
}

TEST_F(SettingsStoreTest, EmptyKeysPersist) {
  {
    SettingsStore s(path);
    s.WriteSetting("Sound\\Deal1", "x");
    s.DeleteAllValues("Sound");
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s = Reloaded();
  EXPECT_TRUE(s.KeyExists("Sound"));
  EXPECT_FALSE(s.KeyExists("Music"));
}

TEST_F(SettingsStoreTest, DamagedFileKeepsWhatCanBeRead) {
  struct Case {
    const char* name;
    std::string text;
    bool intact;
  };
  const Case cases[] = {
      {"garbage line", "[Settings]\nSound=0\nthis is not a value\nDelay=100\n", false},
      {"broken header", "[Settings]\nSound=0\nDelay=100\n[Broken\nLost=1\n", false},
      {"binary noise", std::string("[Settings]\nSound=0\nDelay=100\n\xFF\xFE\0\x01", 33), false},
      {"no final newline, CR LF", "[Settings]\r\nSound=0\r\nDelay=100", true},
      {"blank and comments", "; comment\n\n# another\n[Settings]\n Sound = 0 \nDelay=100\n", true},
  };
  for (const Case& c : cases) {
    home.Write("settings.conf", c.text);
    SettingsStore s(path);
    EXPECT_EQ(s.Load(), c.intact) << c.name;
    EXPECT_FALSE(s.ReadSetting("Settings\\Sound", true)) << c.name;
    EXPECT_EQ(s.ReadSetting("Settings\\Delay", 300), 100) << c.name;
    EXPECT_EQ(s.ReadSetting("Broken\\Lost", 5), 5) << c.name;
    EXPECT_EQ(s.ReadSetting("Settings\\Lost", 5), 5) << c.name;
  }
}

TEST_F(SettingsStoreTest, MissingOrUnreadableFileGivesDefaults) {
  SettingsStore missing(home.File("nothing-here.conf"));
  EXPECT_TRUE(missing.Load());
  EXPECT_EQ(missing.ReadSetting("Settings\\Delay", 300), 300);

  // A folder where the file should be: unreadable, nothing kept, no crash.
  std::filesystem::create_directories(home.Dir() / "dir.conf");
  SettingsStore dir(home.File("dir.conf"));
  dir.Load();
  EXPECT_EQ(dir.ReadSetting("Settings\\Delay", 300), 300);
  dir.WriteSetting("Settings\\Delay", int32_t{1});
  EXPECT_FALSE(dir.Save());
  EXPECT_TRUE(std::filesystem::is_directory(home.Dir() / "dir.conf"));
}

TEST_F(SettingsStoreTest, SaveReplacesTheOldFileWhole) {
  {
    SettingsStore s(path);
    s.WriteSetting("A\\Old", int32_t{1});
    ASSERT_TRUE(s.Save());
  }
  SettingsStore s = Reloaded();
  s.DeleteKey("A");
  s.WriteSetting("B\\New", int32_t{2});
  ASSERT_TRUE(s.Save());
  SettingsStore t = Reloaded();
  EXPECT_FALSE(t.HasValue("A\\Old"));
  EXPECT_EQ(t.ReadSetting("B\\New", 0), 2);
}

TEST_F(SettingsStoreTest, FoldersFollowCanastaHome) {
  EXPECT_EQ(ConfigDir(), home.Dir().string());
  EXPECT_EQ(DataDir(), home.Dir().string());
  EXPECT_EQ(ShareDirs().back(), home.Dir().string());
  EXPECT_EQ(SettingsFilePath(), home.File("settings.conf"));
  {
    TempHome inner;
    std::filesystem::remove_all(inner.Dir());
    EXPECT_EQ(ConfigDir(), inner.Dir().string());
    EXPECT_TRUE(std::filesystem::is_directory(inner.Dir()));  // created on demand
  }
}

TEST_F(SettingsStoreTest, WithoutCanastaHomeTheXdgFoldersServe) {
  const char* keep[] = {"CANASTA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : keep)
    if (const char* v = getenv(name)) saved.emplace_back(name, v);
  unsetenv("CANASTA_HOME");
  setenv("XDG_CONFIG_HOME", home.File("cfg").c_str(), 1);
  setenv("XDG_DATA_HOME", home.File("data").c_str(), 1);
  const std::string config = ConfigDir(), data = DataDir();
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.File("user").c_str(), 1);
  const std::string homeConfig = ConfigDir(), homeData = DataDir();
  for (const char* name : keep) unsetenv(name);
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);

  EXPECT_EQ(config, home.File("cfg/canasta"));
  EXPECT_EQ(data, home.File("data/canasta"));
  EXPECT_EQ(homeConfig, home.File("user/.config/canasta"));
  EXPECT_EQ(homeData, home.File("user/.local/share/canasta"));
  EXPECT_TRUE(std::filesystem::is_directory(home.File("user/.local/share/canasta")));
}

}  // namespace
}  // namespace canasta
