// Every setting that the program reads at start-up, with its default, read in
// one place for the window and the headless tools; and the one-time
// migration of settings (and old saved games) from older versions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules.h"
#include "layout/layout.h"
#include "storage/settings_keys.h"

namespace canasta {

class SettingsStore;

constexpr int32_t SettingsVersion = 41601;

struct TStartupSettings {
  int32_t Version = setting::Version.Default;
  int32_t BackgroundColor = setting::BackgroundColor.Default;  // green
  std::string MouseOptions = setting::MouseOptions.Default;
  uint8_t MouseOption = 0;  // 0 single right click, 1 any other text (double)
  bool SelectPlayerOnStartup = setting::SelectPlayerOnStartup.Default;
  std::vector<std::string>
      PlayerNames;  // "Player Names\\PlayerName1", 2, ... up to the first empty
  TRules Rules;
  bool Sound = setting::Sound.Default;
  int32_t Delay = setting::Delay.Default;  // ms between the computer's melds
  bool AutoSave = setting::AutoSave.Default;
  std::string MusicFile = setting::MusicFile.Default;
  std::string MusicDir;                            // default: the per-user data folder
  int32_t MusicType = setting::MusicType.Default;  // 0 single file, 1 jukebox folder
  bool Music = setting::Music.Default;
  bool ShowStatusbar = setting::ShowStatusbar.Default;
  std::string Level = setting::Level.Default;
  uint8_t ComputerLevel = 0;                         // ComputerLevelFromWord(Level)
  int32_t Aggression = setting::Aggression.Default;  // 0..100
  bool CardMovement = setting::CardMovement.Default;
  int32_t CardSpeed = setting::CardSpeed.Default;  // 0..10
  std::array<TCardBack, 2> CardBacks{};
  bool ShowHighscores = setting::ShowHighscores.Default;
  bool ShowTurns = setting::ShowTurns.Default;
  std::string Resolution = setting::Resolution.Default;
  bool ChatOnTop = setting::ChatOnTop.Default;
};

// Reads every start-up key with its default. Numbers outside their range are
// brought into it, so a hand-edited file cannot push the program past its
// limits. defaultMusicDir stands for "the program directory".
TStartupSettings ReadStartupSettings(const SettingsStore& store,
                                     const std::string& defaultMusicDir = {});

// Deletes every "*.can" file of the folder; returns how many went.
int DeleteSavedGames(const std::string& folder);

// Copies the values of an old "canasta.ini" (section "Canasta Settings") into the store.
void ImportOldSettings(SettingsStore& store, const std::string& oldFile);

// Runs once at every start, before any setting is read: imports old settings,
// deletes saved games that this version cannot read, and records the version.
// configDir holds the old "canasta.ini"; dataDir holds the saved games.
// Returns true when the store changed (the caller saves it).
bool MigrateSettings(SettingsStore& store, const std::string& configDir,
                     const std::string& dataDir);

}  // namespace canasta
