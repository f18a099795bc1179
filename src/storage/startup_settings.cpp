/*
 * Reads every start-up value from a SettingsStore into one TStartupSettings, clamping numbers into
 * their ranges, and brings stores written by older versions up to date. MigrateSettings compares
 * the stored version with SettingsVersion. When the two differ, it may take the version from the
 * old "canasta.ini", copy that file's values in through ImportOldSettings, and remove unreadable
 * saved games through DeleteSavedGames. It then writes the current version, so the next start
 * returns early.
 */
#include "storage/startup_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "storage/game_settings.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
  return std::clamp(v, lo, hi);
}

}  // namespace

TStartupSettings ReadStartupSettings(const SettingsStore& store,
                                     const std::string& defaultMusicDir) {
  namespace k = setting;
  TStartupSettings s;
  s.Version = ReadSetting(store, k::Version);
  s.BackgroundColor = ReadSetting(store, k::BackgroundColor);
  s.MouseOptions = ReadSetting(store, k::MouseOptions);
  // Only text exactly equal to the default gives 0; any other text, even the same words in another
  // case, gives 1.
  s.MouseOption = s.MouseOptions == k::MouseOptions.Default ? 0 : 1;
  s.SelectPlayerOnStartup = ReadSetting(store, k::SelectPlayerOnStartup);
  // Numbering starts at 1 and stops at the first name that reads empty, so if names 1, 2 and 4 are
  // set, name 4 is never read.
  for (int i = 1;; ++i) {
    std::string name =
        store.ReadSetting(NumberedPath(k::PlayerName.Path, i), k::PlayerName.Default);
    if (name.empty()) break;
    s.PlayerNames.push_back(std::move(name));
  }
  s.Rules = LoadRules(store);
  s.Sound = ReadSetting(store, k::Sound);
  // A hand-edited Delay of 90000 becomes 60000; a negative one becomes 0.
  s.Delay = Clamp(ReadSetting(store, k::Delay), 0, 60000);
  s.AutoSave = ReadSetting(store, k::AutoSave);
  s.MusicFile = ReadSetting(store, k::MusicFile);
  // The stored MusicDir wins; defaultMusicDir is used only when the key gives nothing else.
  s.MusicDir = store.ReadSetting(k::MusicDir.Path, defaultMusicDir);
  // One trailing separator is dropped; '/' counts as well as '\' here.
  if (!s.MusicDir.empty() && (s.MusicDir.back() == '\\' || s.MusicDir.back() == '/'))
    s.MusicDir.pop_back();
  s.MusicType = Clamp(ReadSetting(store, k::MusicType), 0, 1);
  s.Music = ReadSetting(store, k::Music);
  s.ShowStatusbar = ReadSetting(store, k::ShowStatusbar);
  s.Level = ReadSetting(store, k::Level);
  s.ComputerLevel = ComputerLevelFromWord(s.Level);
  s.Aggression = Clamp(ReadSetting(store, k::Aggression), 0, 100);
  s.CardMovement = ReadSetting(store, k::CardMovement);
  s.CardSpeed = Clamp(ReadSetting(store, k::CardSpeed), 0, 10);
  // Deck 0 and deck 1 each take their colour default from CardbackColors[d]. Pattern is clamped to
  // 0..size-1 of BackPatternNames so that it can index that table later, and Type to 0..2.
  for (int d = 0; d < 2; ++d) {
    TCardBack& b = s.CardBacks[d];
    b.Color = store.ReadSetting(NumberedPath(k::CardbackColor, d), k::CardbackColors[d]);
    b.Pattern = static_cast<uint8_t>(Clamp(
        store.ReadSetting(NumberedPath(k::CardbackPattern.Path, d), k::CardbackPattern.Default), 0,
        static_cast<int32_t>(BackPatternNames.size()) - 1));
    b.Filename =
        store.ReadSetting(NumberedPath(k::CardbackFilename.Path, d), k::CardbackFilename.Default);
    b.Type = static_cast<uint8_t>(Clamp(
        store.ReadSetting(NumberedPath(k::CardbackType.Path, d), k::CardbackType.Default), 0, 2));
  }
  s.ShowHighscores = ReadSetting(store, k::ShowHighscores);
  s.ShowTurns = ReadSetting(store, k::ShowTurns);
  s.Resolution = ReadSetting(store, k::Resolution);
  s.ChatOnTop = ReadSetting(store, k::ChatOnTop);
  return s;
}

int DeleteSavedGames(const std::string& folder) {
  int deleted = 0;
  std::error_code ec;
  // The error_code overloads keep this from throwing: an unreadable folder or a failed step ends
  // the loop and returns the count so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    // Lower-casing the extension lets "GAME.CAN" and "game.Can" match ".can" too.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".can") continue;
    std::error_code rm;
    // A file that cannot be removed is skipped and not counted.
    if (fs::remove(it->path(), rm)) ++deleted;
  }
  return deleted;
}

void ImportOldSettings(SettingsStore& store, const std::string& oldFile) {
  SettingsStore old(oldFile);
  old.Load();
  // The old file names its values without the "Settings\\" part, some in
  // other case (the store compares names without case).
  auto is = [&](std::string_view name, const char* def, const char* word) {
    return old.ReadSetting(std::string(setting::OldSection) + std::string(name), def) == word;
  };
  // Keeps the part of the key path after its first backslash; with no backslash, npos + 1 wraps to
  // 0 and the whole path is used.
  auto oldName = [](const auto& key) { return key.Path.substr(key.Path.find('\\') + 1); };
  // The background colour is always reset to 128, whatever the old file holds.
  WriteSetting(store, setting::BackgroundColor, int32_t{128});
  WriteSetting(store, setting::Music, is("Music", "On", "On"));
  WriteSetting(store, setting::Sound, is("Sound", "Yes", "Yes"));
  WriteSetting(store, setting::AutoSave, is("AutoSave", "Yes", "Yes"));
  for (const TSettingKey<bool>& rule :
       {setting::CanastaRequired, setting::DrawExtra, setting::ThreeBlock, setting::AddToCanasta,
        setting::TopCardCounts, setting::InitialBlock, setting::NaturalPair})
    WriteSetting(store, rule, is(oldName(rule), "Yes", "Yes"));
  // Only "One" gives 1; any other text, including a missing value, gives 2 ("One" is the default,
  // so missing gives 1).
  WriteSetting(store, setting::NumberOfCanastas,
               int32_t{is(oldName(setting::NumberOfCanastas), "One", "One") ? 1 : 2});
  WriteSetting(store, setting::NumberOfCards,
               int32_t{is(oldName(setting::NumberOfCards), "One", "One") ? 1 : 2});
}

bool MigrateSettings(SettingsStore& store, const std::string& configDir,
                     const std::string& dataDir) {
  int32_t v = ReadSetting(store, setting::Version);
  // Returns false and leaves the store untouched when it already holds this version.
  if (v == SettingsVersion) return false;
  const std::string oldFile = (fs::path(configDir) / "canasta.ini").string();
  // A version of 0 in the store sends the lookup to the old ini file's "Version" entry instead.
  if (v == 0) {
    SettingsStore old(oldFile);
    old.Load();
    v = old.ReadSetting(std::string(setting::OldSection) + "Version", setting::Version.Default);
  }
  // Traced: v = 250 imports at once, then removes the old files, deletes saved games and imports
  // again; v = 350 runs only the v < 400 block; v = 41000 only deletes saved games; v = 41500
  // changes nothing but the version.
  if (v > 0) {
    if (v <= 300) ImportOldSettings(store, oldFile);
    if (v < 400) {
      // Files that very old versions left beside the program.
      std::error_code ec;
      for (const char* f : {"CAN640.DLL", "CAN800.DLL", "CAN1024.DLL", "CANASTA.INI"})
        fs::remove(fs::path(dataDir) / f, ec);
      DeleteSavedGames(dataDir);
      ImportOldSettings(store, oldFile);
    }
    // Saved games of older versions cannot be read.
    if (v < 41499) DeleteSavedGames(dataDir);
  }
  // Runs even when no version was found (v still 0), so the store always changes here and true is
  // returned.
  WriteSetting(store, setting::Version, SettingsVersion);
  return true;
}

}  // namespace canasta
