// The sound event table and the sound and music settings: which files each
// of the fifteen events plays, how they are stored, and where a file named
// without a folder is found. Plain C++ (no Qt, no audio device), so the
// rules are tested without sound; the SDL player (sound_player.h) plays what
// these choose.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/match_events.h"
#include "storage/settings_keys.h"

namespace canasta {

class SettingsStore;
class TRandom;

inline constexpr int SoundEventCount = 15;
inline constexpr int MaxSoundFiles = 3;
// The stored first file of an event that plays nothing.
inline constexpr const char* NoSoundText = "<none>";
// Played when the About window opens (not an event of the table).
inline constexpr const char* AboutSoundFile = "about.wav";
// Folders of the shipped data folder that hold the sounds and the music.
inline constexpr const char* SoundsFolder = "sounds";
inline constexpr const char* MusicFolder = "music";

// The events' names, shown in the sound dialog and used in the settings
// paths ("Sound\\" + name + 1..3), in event order.
extern const std::array<const char*, SoundEventCount> SoundEventNames;

struct TSoundEntry {
  std::vector<std::string> Files;  // 0..MaxSoundFiles names or paths
  bool operator==(const TSoundEntry&) const = default;
};
using TSoundEventTable = std::array<TSoundEntry, SoundEventCount>;

// The built-in files of every event.
const TSoundEventTable& DefaultSoundEvents();

// Reads the table: an event never stored gets its defaults, "<none>" as the
// first file silences it, otherwise files 1, 2, 3 up to the first empty one.
TSoundEventTable LoadSoundEvents(const SettingsStore& store);
// Rewrites the "Sound" key: its old values go, each event is written as
// files 1..n, or "<none>" as file 1 when it has none.
void SaveSoundEvents(SettingsStore& store, const TSoundEventTable& table);

// One of the entry's files, each with the same chance; empty when it has none.
std::string PickSoundFile(const TSoundEntry& entry, TRandom& rng);

// The sound and music options of the sound dialog.
struct TSoundSettings {
  static constexpr int32_t MaxVolume = 100;
  enum : int32_t { SingleFile = 0, JukeboxFolder = 1 };

  bool SoundOn = setting::Sound.Default;
  bool MusicOn = setting::Music.Default;
  int32_t MusicType = setting::MusicType.Default;
  std::string MusicFile = setting::MusicFile.Default;
  std::string JukeboxDir;                              // without a trailing separator
  int32_t SoundVolume = setting::SoundVolume.Default;  // 0..100
  int32_t MusicVolume = setting::MusicVolume.Default;  // 0..100

  bool operator==(const TSoundSettings&) const = default;
};

// Reads the options; defaultJukeboxDir stands where "Music\\Dir" was never stored.
TSoundSettings ReadSoundSettings(const SettingsStore& store, const std::string& defaultJukeboxDir);
// Writes the options the sound dialog's OK writes, and the two volumes.
void WriteSoundSettings(SettingsStore& store, const TSoundSettings& settings);

// True when the name has a folder part ("/" or "\\").
bool HasFolder(std::string_view name);
// Where a file named without a folder lives: the first of dirs (the shipped
// data folders, then the per-user data folder) whose subfolder, or the
// folder itself, holds it; the name's case is ignored when no file matches
// exactly. A name with a folder is returned as it is. Empty when not found.
std::string FindDataFile(const std::string& name, std::string_view subfolder,
                         const std::vector<std::string>& dirs);
// The shipped folder of sounds or music: the first of dirs that has the
// subfolder, else the last of dirs (the per-user data folder).
std::string ShippedFolder(std::string_view subfolder, const std::vector<std::string>& dirs);
// The jukebox folder where none was chosen: the shipped music.
inline std::string DefaultJukeboxDir(const std::vector<std::string>& dirs) {
  return ShippedFolder(MusicFolder, dirs);
}

}  // namespace canasta
