// The sound event table, the sound settings, where files named without a
// folder are found, and the jukebox order: plain logic, no audio device.
#include "table/sound_events.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/random.h"
#include "storage/settings_store.h"
#include "table/jukebox.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::string>;

// Event indexes as ints, for indexing the event tables.
constexpr int Deal = static_cast<int>(TSoundEvent::Deal);
constexpr int LoseMatch = static_cast<int>(TSoundEvent::LoseMatch);
constexpr int WinHand = static_cast<int>(TSoundEvent::WinHand);

// Creates the parent folders and writes one byte, so the file exists for the lookups.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// Every event has exactly one default file except LoseMatch, which has two.
TEST(SoundEvents, NamesAndDefaultsOfTheFifteenEvents) {
  EXPECT_STREQ(SoundEventNames[Deal], "Deal");
  EXPECT_STREQ(SoundEventNames[LoseMatch], "Lose Match");
  EXPECT_STREQ(SoundEventNames[static_cast<int>(TSoundEvent::EndTurn)], "End Turn (network games)");
  EXPECT_EQ(DefaultSoundEvents()[LoseMatch].Files, (Files{"toobad.wav", "haha.wav"}));
  EXPECT_EQ(DefaultSoundEvents()[WinHand].Files, Files{"applause.wav"});
  for (int e = 0; e < SoundEventCount; ++e)
    EXPECT_EQ(DefaultSoundEvents()[e].Files.size(), e == LoseMatch ? 2u : 1u) << e;
}

// The settings written before loading, the event checked, and the files it must load.
struct LoadCase {
  const char* name;
  std::map<std::string, std::string> stored;
  int event;
  Files expected;
};

TEST(SoundEvents, LoadingTheTable) {
  const LoadCase cases[] = {
      {"never stored: the defaults", {}, LoseMatch, {"toobad.wav", "haha.wav"}},
      {"<none> silences an event whose default has a file",
       {{"Sound\\Deal1", "<none>"}, {"Sound\\Deal2", "extra.wav"}},
       Deal,
       {}},
      {"three files",
       {{"Sound\\Deal1", "a.wav"}, {"Sound\\Deal2", "b.wav"}, {"Sound\\Deal3", "c.wav"}},
       Deal,
       {"a.wav", "b.wav", "c.wav"}},
      {"files up to the first empty one",
       {{"Sound\\Deal1", "a.wav"}, {"Sound\\Deal2", ""}, {"Sound\\Deal3", "c.wav"}},
       Deal,
       {"a.wav"}},
      {"an empty first value counts as never stored",
       {{"Sound\\Win Hand1", ""}, {"Sound\\Win Hand2", "b.wav"}},
       WinHand,
       {"applause.wav"}},
      {"paths are kept, names compared without case",
       {{"sound\\lose match1", "/home/me/ouch.wav"}},
       LoseMatch,
       {"/home/me/ouch.wav"}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore store("");
    for (const auto& [path, value] : c.stored) store.WriteSetting(path, value);
    const TSoundEventTable table = LoadSoundEvents(store);
    EXPECT_EQ(table[c.event].Files, c.expected);
    // The other events keep their defaults.
    EXPECT_EQ(table[static_cast<int>(TSoundEvent::Start)], DefaultSoundEvents()[10]);
  }
}

// Saving first drops every old Sound value, including a stale third file and an unknown event,
// then writes the table; loading it back gives the same table.
TEST(SoundEvents, SavingRewritesTheSoundKeyAndReadsBackTheSame) {
  SettingsStore store("");
  store.WriteSetting("Sound\\Deal3", "stale.wav");
  store.WriteSetting("Sound\\Old Event1", "gone.wav");
  TSoundEventTable table = DefaultSoundEvents();
  table[Deal].Files = {"a.wav", "b.wav"};
  table[LoseMatch].Files.clear();
  SaveSoundEvents(store, table);

  EXPECT_EQ(store.ValueNames("Sound").size(), 16u);  // 13 single, one pair, one "<none>"
  EXPECT_FALSE(store.HasValue("Sound\\Deal3"));
  EXPECT_FALSE(store.HasValue("Sound\\Old Event1"));
  EXPECT_EQ(store.ReadSetting("Sound\\Lose Match1", ""), "<none>");
  EXPECT_FALSE(store.HasValue("Sound\\Lose Match2"));
  EXPECT_EQ(store.ReadSetting("Sound\\Deal2", ""), "b.wav");
  EXPECT_EQ(LoadSoundEvents(store), table);
}

// With 4000 draws over two files, each must land within 200 of 2000; an entry without files gives
// an empty name.
TEST(SoundEvents, PickIsUniformAmongTheFiles) {
  TRandom rng(2024);
  std::map<std::string, int> seen;
  constexpr int Draws = 4000;
  for (int i = 0; i < Draws; ++i) ++seen[PickSoundFile(DefaultSoundEvents()[LoseMatch], rng)];
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen["toobad.wav"], Draws / 2, Draws / 20);
  EXPECT_NEAR(seen["haha.wav"], Draws / 2, Draws / 20);
  EXPECT_EQ(PickSoundFile(TSoundEntry{}, rng), "");
}

// Without stored values the defaults apply. Stored values out of range are clamped (volume 250 to
// 100, -5 to 0, type 7 to 1), and a trailing backslash is stripped from the folder.
TEST(SoundEvents, SettingsDefaultsAndLimits) {
  SettingsStore store("");
  TSoundSettings s = ReadSoundSettings(store, "/opt/music");
  EXPECT_TRUE(s.SoundOn);
  EXPECT_FALSE(s.MusicOn);
  EXPECT_EQ(s.MusicType, TSoundSettings::JukeboxFolder);
  EXPECT_EQ(s.MusicFile, "ARCADIA.MID");
  EXPECT_EQ(s.JukeboxDir, "/opt/music");
  EXPECT_EQ(s.SoundVolume, 80);
  EXPECT_EQ(s.MusicVolume, 80);

  store.WriteSetting("Music\\Dir", "C:\\Music\\");
  store.WriteSetting("Settings\\Music Type", int32_t{7});
  store.WriteSetting("Settings\\Sound Volume", int32_t{250});
  store.WriteSetting("Settings\\Music Volume", int32_t{-5});
  s = ReadSoundSettings(store, "/opt/music");
  EXPECT_EQ(s.JukeboxDir, "C:\\Music");
  EXPECT_EQ(s.MusicType, 1);
  EXPECT_EQ(s.SoundVolume, 100);
  EXPECT_EQ(s.MusicVolume, 0);
}

// Shipped data folders and the per-user folder, as ShareDirs() lists them.
struct DataFolders : testing::Test {
  // A temporary root with a shipped folder and a user folder; Dirs lists the shipped folder first.
  QTemporaryDir Root;
  fs::path Shipped = fs::path(Root.path().toStdString()) / "share";
  fs::path User = fs::path(Root.path().toStdString()) / "user";
  std::vector<std::string> Dirs{Shipped.string(), User.string()};
  DataFolders() {
    fs::create_directories(Shipped);
    fs::create_directories(User);
  }
};

// A bare name is looked up in the shipped subfolder, then in the user folder, then in the shipped
// folder's root. shufl.wav exists in both places and the shipped copy wins. Case is ignored, and
// the file's real name is returned. A missing name gives an empty result, and an absolute path
// comes back unchanged. DefaultJukeboxDir falls back to the given folder when it has no music
// subfolder.
TEST_F(DataFolders, NamesWithoutAFolderAreLookedUpShippedFirst) {
  Touch(Shipped / "sounds" / "shufl.wav");
  Touch(User / "shufl.wav");
  Touch(User / "mine.wav");
  Touch(Shipped / "music" / "ARCADIA.MID");
  Touch(Shipped / "loose.wav");

  struct Case {
    const char* name;
    const char* subfolder;
    fs::path expected;
  } cases[] = {
      {"shufl.wav", SoundsFolder, Shipped / "sounds" / "shufl.wav"},
      {"mine.wav", SoundsFolder, User / "mine.wav"},
      {"loose.wav", SoundsFolder, Shipped / "loose.wav"},
      {"ARCADIA.MID", MusicFolder, Shipped / "music" / "ARCADIA.MID"},
      {"arcadia.mid", MusicFolder, Shipped / "music" / "ARCADIA.MID"},
      {"SHUFL.WAV", SoundsFolder, Shipped / "sounds" / "shufl.wav"},
      {"nothere.wav", SoundsFolder, ""},
      {"/elsewhere/x.wav", SoundsFolder, "/elsewhere/x.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindDataFile(c.name, c.subfolder, Dirs), c.expected.string());
  }
  EXPECT_EQ(DefaultJukeboxDir(Dirs), (Shipped / "music").string());
  EXPECT_EQ(DefaultJukeboxDir({User.string()}), User.string());
}

// A single file is returned on every call; a missing file or music turned off gives an empty name.
TEST_F(DataFolders, SingleMusicFileWithoutAFolderIsFoundInTheShippedFolder) {
  Touch(Shipped / "music" / "ARCADIA.MID");
  TSoundSettings s;
  s.MusicOn = true;
  s.MusicType = TSoundSettings::SingleFile;
  TJukebox jukebox;
  TRandom rng(1);
  EXPECT_EQ(jukebox.NextPiece(s, Dirs, rng), (Shipped / "music" / "ARCADIA.MID").string());
  // Over and over.
  EXPECT_EQ(jukebox.NextPiece(s, Dirs, rng), (Shipped / "music" / "ARCADIA.MID").string());

  s.MusicFile = "gone.mid";
  EXPECT_EQ(jukebox.NextPiece(s, Dirs, rng), "");
  s.MusicFile = "ARCADIA.MID";
  s.MusicOn = false;
  EXPECT_EQ(jukebox.NextPiece(s, Dirs, rng), "");
}

// A user-side tune folder with music on; the fixed seed makes the shuffles repeatable.
struct Jukebox : DataFolders {
  fs::path Folder = User / "tunes";
  TSoundSettings Settings;
  TJukebox Box;
  TRandom Rng{7};
  Jukebox() {
    fs::create_directories(Folder);
    Settings.MusicOn = true;
    Settings.JukeboxDir = Folder.string();
  }
  std::string Next() { return Box.NextPiece(Settings, Dirs, Rng); }
};

// Only MIDI files count, so a text file alone plays nothing; a missing folder plays nothing
// either.
TEST_F(Jukebox, AnEmptyOrMissingFolderPlaysNothing) {
  Touch(Folder / "notes.txt");
  EXPECT_EQ(Next(), "");
  EXPECT_EQ(Next(), "");
  Settings.JukeboxDir = (User / "nowhere").string();
  EXPECT_EQ(Next(), "");
  // A folder filled later is found at the next call.
  Settings.JukeboxDir = Folder.string();
  Touch(Folder / "late.mid");
  EXPECT_EQ(Next(), (Folder / "late.mid").string());
}

// Only the .mid extension counts, in any case; .midi and .wav are left out. The three pieces each
// play once, then JukeboxIndex drops to -1. The next call rebuilds the list with four pieces,
// plays entry 0 and leaves the index at 1.
TEST_F(Jukebox, EveryPieceOnceThenANewShuffle) {
  for (const char* n : {"a.mid", "B.MID", "c.Mid", "skip.midi", "d.wav"}) Touch(Folder / n);
  EXPECT_EQ(MidiFilesOf(Folder.string()).size(), 3u);

  std::set<std::string> round;
  for (int i = 0; i < 3; ++i) round.insert(Next());
  EXPECT_EQ(round, (std::set<std::string>{(Folder / "a.mid").string(), (Folder / "B.MID").string(),
                                          (Folder / "c.Mid").string()}));
  EXPECT_EQ(Box.JukeboxIndex, -1) << "the list ran out";

  // The next piece comes from a list made anew: it holds a piece added meanwhile.
  Touch(Folder / "e.mid");
  const std::string next = Next();
  EXPECT_EQ(Box.JukeboxList.size(), 4u);
  EXPECT_EQ(Box.JukeboxIndex, 1);
  EXPECT_EQ(next, Box.JukeboxList[0]);
}

// The removed second entry is skipped and the third plays; once every file is gone, the rebuilt
// list is empty and nothing plays.
TEST_F(Jukebox, MissingPiecesAreSkipped) {
  for (const char* n : {"a.mid", "b.mid", "c.mid"}) Touch(Folder / n);
  const std::string first = Next();
  const std::string gone = Box.JukeboxList[1];
  fs::remove(gone);
  const std::string second = Next();
  EXPECT_NE(second, gone);
  EXPECT_EQ(second, Box.JukeboxList[2]);
  // All gone after the list was made: the rebuilt list is empty, nothing plays.
  for (const char* n : {"a.mid", "b.mid", "c.mid"}) fs::remove(Folder / n);
  EXPECT_EQ(Next(), "");
}

// 200 shuffles of three items always keep the same items and reach all six orders.
TEST_F(Jukebox, ShuffleGivesEveryOrderOfThree) {
  const std::vector<std::string> sorted{"a", "b", "c"};
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> list = sorted;
    ShuffleJukebox(list, Rng);
    std::vector<std::string> check = list;
    std::sort(check.begin(), check.end());
    ASSERT_EQ(check, sorted);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace canasta
