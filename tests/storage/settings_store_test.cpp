/*
 * Tests SettingsStore, which keeps values under backslash-separated key paths in memory and loads
 * and saves them as a sectioned text file, together with the free functions that choose its
 * folders. Each test gets a fresh fixture with its own TempHome. A typical test writes values,
 * saves them, and checks what a second store built by Reloaded reads back from disk. Other tests
 * hand Load damaged, oversized or unreadable files and check which values survive, what
 * LoadProblem reports and what OnSaveFailure receives. The test that changes environment variables
 * captures its results first and restores the variables before it checks them.
 */
#include "storage/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "storage/temp_home.h"

namespace canasta {
namespace {

using testing::TempHome;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Declared before path on purpose: members are initialised in declaration order, and path's
  // initialiser calls home.File, so swapping the two would use a TempHome not yet constructed.
  TempHome home;
  std::string path = home.File("settings.conf");

  // Builds a second store on the same path and loads it, so a check sees what reached the disk
  // rather than what the writing store still holds in memory; a failed Load is recorded, but the
  // store is returned anyway.
  SettingsStore Reloaded() {
    SettingsStore s(path);
    EXPECT_TRUE(s.Load());
    return s;
  }
};

TEST_F(SettingsStoreTest, EveryKindOfValueSurvivesARoundTrip) {
  // Each string holds something the file format itself uses: '=', line breaks, a section header,
  // edge spaces, '%', backslashes, a leading ';', an embedded NUL and non-ASCII bytes; the empty
  // string is included too.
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
    // The inner scope ends the writing store before the reload, and Save is called explicitly, so
    // the reload depends only on the saved file.
    SettingsStore s(path);
    s.WriteSetting("Settings\\Version", int32_t{41601});
    // This is the lowest int32_t, spelled as a subtraction because the literal 2147483648 does not
    // fit in int.
    s.WriteSetting("Settings\\Negative", int32_t{-2147483647 - 1});
    s.WriteSetting("Settings\\Sound", true);
    s.WriteSetting("Settings\\Music", false);
    for (size_t i = 0; i < std::size(strings); ++i)
      s.WriteSetting("Texts\\Value" + std::to_string(i), strings[i]);
    // The key name has a space, and the value name holds '=' and brackets, so names must survive
    // the format as well as values.
    s.WriteSetting("Player Names\\Odd=Name[1]", "x");
    // Three backslashes make "Players\Bob\Deeper" the key and "Wins" the value; "TopLevel" on the
    // next line has no key part at all.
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
  // A successful save leaves no leftover file named path plus ".tmp".
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(SettingsStoreTest, NamesAndKeysAreComparedWithoutCase) {
  // Built without a path, so the store lives only in memory; these tests never save it.
  SettingsStore s;
  s.WriteSetting("Settings\\Mouse Options", "Double Right Click");
  EXPECT_EQ(s.ReadSetting("settings\\mouse options", ""), "Double Right Click");
  EXPECT_EQ(s.ReadSetting("SETTINGS\\Mouse options", ""), "Double Right Click");
  // Writing under another case replaces the value and keeps the first spelling.
  s.WriteSetting("Settings\\MOUSE OPTIONS", "Single Right Click");
  // Only one value name is listed after the second write, in its first spelling, so the
  // differently-cased write did not add a value.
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
  // Only Level holds a usable int32; "fast" is not a number, "99999999999" is beyond int32_t,
  // "12abc" has trailing text and "" is empty, so each of these yields its def.
  const Case ints[] = {{"Settings\\Delay", 300, 300}, {"Settings\\Missing", 5, 5},
                       {"Missing\\Delay", 6, 6},      {"Settings\\Big", 1, 1},
                       {"Settings\\Half", 2, 2},      {"Settings\\Blank", 3, 3},
                       {"Settings\\Level", 0, 2}};
  for (const Case& c : ints) EXPECT_EQ(s.ReadSetting(c.path, c.def), c.want) << c.path;
  // "fast" is no bool either, so the default comes back whether it is true or false.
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
  // Shares the prefix "Players", so later checks can show that it is never treated as a sub-key of
  // Players.
  s.WriteSetting("Playersfoo\\X", int32_t{9});

  // Compared as exact vectors, so keys are expected in the order they were first written, not
  // sorted.
  EXPECT_EQ(s.SubKeys(""), (std::vector<std::string>{"Sound", "Players", "Playersfoo"}));
  EXPECT_EQ(s.SubKeys("players"), (std::vector<std::string>{"Bob", "Ann"}));
  EXPECT_EQ(s.ValueNames("Players\\Ann"), (std::vector<std::string>{"Wins", "Losses"}));

  s.DeleteValue("sound\\deal1");
  EXPECT_FALSE(s.HasValue("Sound\\Deal1"));
  EXPECT_TRUE(s.HasValue("Sound\\Deal2"));

  // Only the values directly under Sound go; its sub-key Extra and the key Sound itself remain.
  s.DeleteAllValues("Sound");
  EXPECT_TRUE(s.ValueNames("Sound").empty());
  EXPECT_EQ(s.ReadSetting("Sound\\Extra\\Deep", 0), 1);  // sub-keys stay
  EXPECT_TRUE(s.KeyExists("Sound"));

  // The case differs from how the key was written, and only Bob's subtree is removed.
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

// A key left with no values is still written and is found again after a reload.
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

// Load returns true only when every line made sense; either way, the readable lines before and
// after a damaged one are kept.
TEST_F(SettingsStoreTest, DamagedFileKeepsWhatCanBeRead) {
  struct Case {
    const char* name;
    std::string text;
    bool intact;
  };
  // In "broken header" the unclosed header makes Lost=1 belong neither to a Broken key nor to
  // Settings. The binary case has explicit length 33: the 29 bytes of the three text lines plus 4
  // trailing bytes, the NUL among them. The last case shows ';' and '#' lines and blank lines are
  // not damage, and spaces around a name and value are trimmed.
  const Case cases[] = {
      {"garbage line", "[Settings]\nSound=0\nthis is not a value\nDelay=100\n", false},
      {"broken header", "[Settings]\nSound=0\nDelay=100\n[Broken\nLost=1\n", false},
      {"binary noise", std::string("[Settings]\nSound=0\nDelay=100\n\xFF\xFE\0\x01", 33), false},
      {"no final newline, CR LF", "[Settings]\r\nSound=0\r\nDelay=100", true},
      {"blank and comments", "; comment\n\n# another\n[Settings]\n Sound = 0 \nDelay=100\n", true},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file and reads it with a new store.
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
  // A file that does not exist is not a problem: Load returns true and defaults serve.
  SettingsStore missing(home.File("nothing-here.conf"));
  EXPECT_TRUE(missing.Load());
  EXPECT_EQ(missing.ReadSetting("Settings\\Delay", 300), 300);

  // A folder where the file should be: unreadable, nothing kept, no crash.
  std::filesystem::create_directories(home.Dir() / "dir.conf");
  SettingsStore dir(home.File("dir.conf"));
  // Load's result is not checked here; the test only needs no values read and no crash.
  dir.Load();
  EXPECT_EQ(dir.ReadSetting("Settings\\Delay", 300), 300);
  dir.WriteSetting("Settings\\Delay", int32_t{1});
  // Save fails and the folder is left in place rather than replaced by a file.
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
  // Deleting A from the loaded store must make it vanish from disk, so Save rewrites the whole
  // file instead of merging into it.
  s.DeleteKey("A");
  s.WriteSetting("B\\New", int32_t{2});
  ASSERT_TRUE(s.Save());
  SettingsStore t = Reloaded();
  EXPECT_FALSE(t.HasValue("A\\Old"));
  EXPECT_EQ(t.ReadSetting("B\\New", 0), 2);
}

// The values of each key are written under its own header, also after keys
// were deleted and others added, and a key met twice in other case is one.
TEST_F(SettingsStoreTest, EveryValueIsSavedUnderItsOwnKey) {
  // The same key appears twice, in different case; the load merges the two into one key spelled as
  // first met.
  home.Write("settings.conf", "[Players\\Bob]\nWins=1\n[Other]\nX=1\n[players\\BOB]\nLosses=2\n");
  SettingsStore s = Reloaded();
  EXPECT_EQ(s.SubKeys("Players"), std::vector<std::string>{"Bob"});
  EXPECT_EQ(s.ValueNames("players\\bob"), (std::vector<std::string>{"Wins", "Losses"}));
  // Fifty keys, followed by a mix of deletions and additions, exercise lookup after many changes.
  for (int i = 0; i < 50; ++i) s.WriteSetting("Many\\Key" + std::to_string(i) + "\\V", int32_t{i});
  s.DeleteKey("Players");
  s.DeleteKey("Many\\Key7");
  s.DeleteValue("Many\\Key8\\V");
  s.WriteSetting("Players\\Ann\\Wins", int32_t{3});
  s.WriteSetting("Many\\Key9\\W", int32_t{99});
  ASSERT_TRUE(s.Save());
  const std::string text = home.Read("settings.conf");
  EXPECT_EQ(text.find("[Players\\Bob]"), std::string::npos);
  EXPECT_NE(text.find("[Players\\Ann]\nWins=3\n"), std::string::npos) << text;
  // W is written under the existing Key9 header, after V, not in a second section for the same
  // key.
  EXPECT_NE(text.find("[Many\\Key9]\nV=9\nW=99\n"), std::string::npos) << text;
  // Key8 lost its only value; its header is still written, followed directly by an empty line.
  EXPECT_NE(text.find("[Many\\Key8]\n\n"), std::string::npos) << "an emptied key stays";

  SettingsStore t = Reloaded();
  EXPECT_FALSE(t.KeyExists("Players\\Bob"));
  EXPECT_FALSE(t.KeyExists("Many\\Key7"));
  EXPECT_EQ(t.ReadSetting("Players\\Ann\\Wins", 0), 3);
  for (int i = 0; i < 50; ++i) {
    if (i == 7 || i == 8) continue;
    EXPECT_EQ(t.ReadSetting("Many\\Key" + std::to_string(i) + "\\V", -1), i) << i;
  }
  EXPECT_EQ(t.ReadSetting("Other\\X", 0), 1);
}

// No settings file comes near MaxSettingsFileSize: a larger one is renamed
// unread, the defaults serve, and the player hears where the file went.
TEST_F(SettingsStoreTest, AFarTooLargeFileIsSetAside) {
  const std::string head = "[Settings]\nDelay=100\n";
  // Makes a file of exactly size bytes: headers "[S0]", "[S1]", ... are appended while they fit,
  // then resize pads the gap with newlines; e.g. with 3 bytes left and a 5-byte next header, 3
  // newlines are added.
  auto sized = [&](std::uintmax_t size) {
    std::string text = head;
    for (int i = 0;; ++i) {
      const std::string section = "[S" + std::to_string(i) + "]\n";
      if (text.size() + section.size() > size) break;
      text += section;
    }
    text.resize(size, '\n');
    return text;
  };
  struct Case {
    const char* name;
    std::uintmax_t size;
    bool setAside;
  };
  // The limit itself is loaded normally; one byte more is set aside. 50u << 20 is 52,428,800
  // bytes.
  const Case cases[] = {
      {"at the limit", MaxSettingsFileSize, false},
      {"one byte over", MaxSettingsFileSize + 1, true},
      {"50 MB", 50u << 20, true},
  };
  const std::string aside = path + SetAsideSuffix;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the set-aside name from the previous case, so each case starts with the first name
    // free.
    std::filesystem::remove(aside);
    home.Write("settings.conf", sized(c.size));
    SettingsStore s(path);
    EXPECT_EQ(s.Load(), !c.setAside);
    EXPECT_EQ(s.ReadSetting("Settings\\Delay", 300), c.setAside ? 300 : 100);
    // A set-aside file is renamed away, so nothing remains at the settings path.
    EXPECT_EQ(std::filesystem::exists(path), !c.setAside);
    if (!c.setAside) {
      EXPECT_EQ(s.LoadProblem().English(), "");
      continue;
    }
    // The set-aside file has the original size, since it was moved unread, not rewritten.
    EXPECT_EQ(std::filesystem::file_size(aside), c.size);
    EXPECT_EQ(s.LoadProblem().English(),
              "The settings file " + path + " is far too large to be a Canasta settings file (" +
                  std::to_string(c.size) + " bytes). It was set aside as " + aside +
                  "; the default settings are used.");
    // The next save starts a fresh file, and the set-aside one stays.
    s.WriteSetting("Settings\\Delay", int32_t{200});
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Reloaded().ReadSetting("Settings\\Delay", 0), 200);
    EXPECT_EQ(std::filesystem::file_size(aside), c.size);
  }

  // Where it cannot be set aside (every set-aside name taken), it is still
  // not read.
  std::filesystem::remove(aside);
  // Fills every set-aside name: a non-empty folder at the first and an empty file at each numbered
  // one from 1 to MaxSetAsideNumber.
  std::filesystem::create_directories(aside + "/full");
  for (int n = 1; n <= MaxSetAsideNumber; ++n) std::ofstream(aside + "." + std::to_string(n));
  home.Write("settings.conf", sized(MaxSettingsFileSize + 1));
  SettingsStore s(path);
  EXPECT_FALSE(s.Load());
  EXPECT_EQ(s.ReadSetting("Settings\\Delay", 300), 300);
  EXPECT_NE(s.LoadProblem().English().find("It could not be set aside ("), std::string::npos)
      << s.LoadProblem().English();
}

// Every start that meets a far too large file sets it aside under a name of
// its own: the file set aside at an earlier start is never replaced.
TEST_F(SettingsStoreTest, SetAsideFilesAreNeverReplaced) {
  const std::string names[] = {path + ".damaged", path + ".damaged.1", path + ".damaged.2"};
  for (size_t start = 0; start < std::size(names); ++start) {
    SCOPED_TRACE(start);
    // Each start writes a file one byte larger than the last, so every set-aside file can be told
    // apart by its size.
    home.Write("settings.conf", std::string(MaxSettingsFileSize + 1 + start, ';'));
    SettingsStore s(path);
    EXPECT_FALSE(s.Load());
    EXPECT_NE(s.LoadProblem().English().find("It was set aside as " + names[start] + ";"),
              std::string::npos)
        << s.LoadProblem().English();
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  // Every earlier set-aside file still has its own size, so no later start overwrote it.
  for (size_t start = 0; start < std::size(names); ++start)
    EXPECT_EQ(std::filesystem::file_size(names[start]), MaxSettingsFileSize + 1 + start);
}

// A program that only answers (--help, --version) reads the settings for
// the language but changes nothing: the far too large file stays where it
// is, and a data folder that is not there is not made.
TEST_F(SettingsStoreTest, AReadOnlyLoadChangesNothing) {
  // The file exceeds the limit by the length of its two-line head.
  const std::string text = "[Settings]\nLanguage=de\n" + std::string(MaxSettingsFileSize, ';');
  home.Write("settings.conf", text);
  SettingsStore s(path);
  // In read-only mode the message drops the set-aside sentence, and the file stays in place.
  EXPECT_FALSE(s.Load(TLoadMode::ReadOnly));
  EXPECT_EQ(s.LoadProblem().English(),
            "The settings file " + path + " is far too large to be a Canasta settings file (" +
                std::to_string(text.size()) + " bytes). The default settings are used.");
  EXPECT_EQ(home.Read("settings.conf"), text);
  // The folder still holds one entry, the settings file, so no set-aside copy was made.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Dir()), {}), 1);

  TempHome missing;
  // The newest TempHome's folder is removed; the read-only load must not create it again.
  std::filesystem::remove_all(missing.Dir());
  EXPECT_EQ(LoadSettingsFile(TLoadMode::ReadOnly)->ReadSetting("Settings\\Delay", 7), 7);
  EXPECT_EQ(ShareDirs().back(), missing.Dir().string());
  EXPECT_FALSE(std::filesystem::exists(missing.Dir()));
}

// Whatever the store writes, the next start reads back under the same
// limit: keys without values are kept while there is room, and give way
// when the file would grow past it (a file of bare sections just under the
// limit, or one that needs the room for a value); what cannot fit at all is
// not written, the file on disk left as it was.
TEST_F(SettingsStoreTest, WhatIsWrittenIsReadBackUnderTheLimit) {
  // A file of as many lines as fit in size bytes.
  auto filled = [](std::uintmax_t size, const std::string& head, auto line) {
    std::string text = head;
    for (int i = 0;; ++i) {
      const std::string next = line(i);
      if (text.size() + next.size() > size) break;
      text += next;
    }
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    std::string addedValue;  // written after the load, when not empty
    bool saved;
    bool emptyKeysKept;
  };
  const std::string head = "[Settings]\nDelay=100\n";
  const auto bare = [](int i) { return "[S" + std::to_string(i) + "]\n"; };
  // In the last case every line is a value holding '%', and the text has no "[S7]" header, so its
  // KeyExists check expects false.
  const Case cases[] = {
      {"bare sections up to the limit", filled(MaxSettingsFileSize, head, bare), "", true, false},
      {"bare sections up to half of it", filled(MaxSettingsFileSize / 2, head, bare), "", true,
       true},
      {"bare sections and a long new value", filled(MaxSettingsFileSize - 4000, head, bare),
       std::string(4000, 'x'), true, false},
      {"values that grow when written",
       filled(MaxSettingsFileSize, head, [](int i) { return "V" + std::to_string(i) + "=%\n"; }),
       "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.text.size(), MaxSettingsFileSize);
    home.Write("settings.conf", c.text);
    SettingsStore s(path);
    ASSERT_TRUE(s.Load());
    if (!c.addedValue.empty()) s.WriteSetting("Settings\\Note", c.addedValue);
    std::vector<std::string> failures;
    // Collects each failure as the file name and the reason text, so the test can check both.
    s.OnSaveFailure = [&](const std::string& file, const std::string& reason) {
      failures.push_back(file + ": " + reason);
    };
    EXPECT_EQ(s.Save(), c.saved);
    // Whether or not the save went through, the file on disk never exceeds the limit.
    EXPECT_LE(std::filesystem::file_size(path), MaxSettingsFileSize);
    if (!c.saved) {
      // The reason is the system's text for EFBIG, and the file name is the settings path.
      EXPECT_EQ(failures, std::vector<std::string>{path + ": " + std::strerror(EFBIG)});
      EXPECT_EQ(home.Read("settings.conf"), c.text) << "the file on disk stays";
    }
    SettingsStore again(path);
    EXPECT_TRUE(again.Load()) << again.LoadProblem().English();
    EXPECT_EQ(again.LoadProblem().English(), "");
    EXPECT_EQ(again.ReadSetting("Settings\\Delay", 0), 100);
    if (c.saved) {
      EXPECT_EQ(again.ReadSetting("Settings\\Note", ""), c.addedValue);
    }
    EXPECT_EQ(again.KeyExists("S7"), c.emptyKeysKept && c.text.find("[S7]") != std::string::npos);
  }
}

TEST_F(SettingsStoreTest, ProblemsWithTheFileSayWhy) {
  // A settings file that is there but cannot be read.
  std::filesystem::create_directories(home.Dir() / "settings.conf" / "inside");
  SettingsStore s(path);
  EXPECT_FALSE(s.Load());
  EXPECT_EQ(s.LoadProblem().English(), "The file " + path + " cannot be read (" +
                                           std::strerror(EISDIR) +
                                           "). The default settings are used.");

  // A save that fails tells the file and the system's reason, every time.
  std::vector<std::string> failures;
  s.OnSaveFailure = [&](const std::string& file, const std::string& reason) {
    failures.push_back(file + ": " + reason);
  };
  EXPECT_FALSE(s.Save());
  home.Write("plain", "a file");
  // The parent "plain" is an ordinary file, so saving beneath it fails with ENOTDIR.
  SettingsStore belowAFile(home.File("plain/settings.conf"));
  belowAFile.OnSaveFailure = s.OnSaveFailure;
  EXPECT_FALSE(belowAFile.Save());
  // A second failing save of the same store is reported again, not only the first.
  EXPECT_FALSE(s.Save());
  EXPECT_EQ(failures, (std::vector<std::string>{
                          path + ": " + std::strerror(EISDIR),
                          home.File("plain/settings.conf") + ": " + std::strerror(ENOTDIR),
                          path + ": " + std::strerror(EISDIR),
                      }));
  // Nothing is said about a file that is not there yet, nor after a good save.
  SettingsStore fresh(home.File("fresh.conf"));
  fresh.OnSaveFailure = s.OnSaveFailure;
  EXPECT_TRUE(fresh.Load());
  EXPECT_EQ(fresh.LoadProblem().English(), "");
  EXPECT_TRUE(fresh.Save());
  // The successful load and save of fresh.conf added no entry to failures.
  EXPECT_EQ(failures.size(), 3u);
  // The temporary name is the path, ".tmp" and the process id, and a good save leaves no such file
  // behind.
  EXPECT_FALSE(std::filesystem::exists(home.File("fresh.conf.tmp") + std::to_string(getpid())));
}

TEST_F(SettingsStoreTest, FoldersFollowCanastaHome) {
  EXPECT_EQ(ConfigDir(), home.Dir().string());
  EXPECT_EQ(DataDir(), home.Dir().string());
  // The last of the share folders is the TempHome folder as well.
  EXPECT_EQ(ShareDirs().back(), home.Dir().string());
  EXPECT_EQ(SettingsFilePath(), home.File("settings.conf"));
  {
    // A new TempHome takes over from the fixture's home; its folder is removed so the next call
    // has to create it.
    TempHome inner;
    std::filesystem::remove_all(inner.Dir());
    EXPECT_EQ(ConfigDir(), inner.Dir().string());
    EXPECT_TRUE(std::filesystem::is_directory(inner.Dir()));  // created on demand
  }
}

TEST_F(SettingsStoreTest, WithoutCanastaHomeTheXdgFoldersServe) {
  const char* keep[] = {"CANASTA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
  // Only variables that were set are remembered; after unsetting all four, only these are set
  // again, so any that were unset stay unset.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : keep)
    if (const char* v = getenv(name)) saved.emplace_back(name, v);
  unsetenv("CANASTA_HOME");
  setenv("XDG_CONFIG_HOME", home.File("cfg").c_str(), 1);
  setenv("XDG_DATA_HOME", home.File("data").c_str(), 1);
  // With XDG_CONFIG_HOME and XDG_DATA_HOME set, each folder is a "canasta" folder under its
  // variable.
  const std::string config = ConfigDir(), data = DataDir();
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.File("user").c_str(), 1);
  // Without them, HOME supplies ".config" and ".local/share".
  const std::string homeConfig = ConfigDir(), homeData = DataDir();
  for (const char* name : keep) unsetenv(name);
  // The environment is restored before any EXPECT runs, so every result was captured in strings
  // beforehand.
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);

  EXPECT_EQ(config, home.File("cfg/canasta"));
  EXPECT_EQ(data, home.File("data/canasta"));
  EXPECT_EQ(homeConfig, home.File("user/.config/canasta"));
  EXPECT_EQ(homeData, home.File("user/.local/share/canasta"));
  // Asking for DataDir created the folder.
  EXPECT_TRUE(std::filesystem::is_directory(home.File("user/.local/share/canasta")));
}

}  // namespace
}  // namespace canasta
