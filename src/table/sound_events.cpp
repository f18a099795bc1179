/*
 * Stores, loads and resolves the sound event table and the sound and music settings.
 * LoadSoundEvents and SaveSoundEvents map each event to settings paths built from the sound
 * section, the event's name and a number from 1 to MaxSoundFiles. NoSoundText marks a silenced
 * event, so it is told apart from one never stored, which gets its defaults. PickSoundFile draws
 * among an event's files with the game's generator. FindDataFile and ShippedFolder search the
 * given data folders, the subfolder before the folder itself, for files named without a folder.
 */
#include "table/sound_events.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/random.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"

namespace canasta {

namespace fs = std::filesystem;

// Indexed by event number like DefaultSoundEvents, so the order must match the event numbering.
// The untranslated names are also the settings keys, so renaming one loses what was stored under
// it.
const std::array<const char*, SoundEventCount> SoundEventNames = {
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Deal"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Exit"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Help (1st)"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Help (2nd)"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Help (3rd)"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Highscore"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Lose Hand"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Lose Match"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Mixed Canasta"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Natural Canasta"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Start"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Take Huge Pile"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Win Match"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "Win Hand"),
    QT_TRANSLATE_NOOP("canasta::TfmSound", "End Turn (network games)"),
};

const TSoundEventTable& DefaultSoundEvents() {
  // Built once, on the first call; "Lose Match" has two files, so PickSoundFile draws between
  // them.
  static const TSoundEventTable table = {{
      {{"shufl.wav"}},
      {{"done.wav"}},
      {{"help.wav"}},
      {{"manuel.wav"}},
      {{"nowwhat.wav"}},
      {{"exelnt.wav"}},
      {{"toobad.wav"}},
      {{"toobad.wav", "haha.wav"}},
      {{"mixed.wav"}},
      {{"natural.wav"}},
      {{"welcome.wav"}},
      {{"yeah.wav"}},
      {{"wonderfl.wav"}},
      {{"applause.wav"}},
      {{"yourturn.wav"}},
  }};
  return table;
}

namespace {

std::string SoundPath(int event, int n) {
  // The path is the sound section, a backslash and the untranslated event name, numbered by
  // NumberedPath.
  return NumberedPath(std::string(setting::SoundSection) + "\\" + SoundEventNames[event], n);
}

std::string Lower(std::string_view s) {
  std::string r(s);
  // The cast to unsigned char is needed because std::tolower on a negative char value is
  // undefined.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

TSoundEventTable LoadSoundEvents(const SettingsStore& store) {
  TSoundEventTable table;
  for (int e = 0; e < SoundEventCount; ++e) {
    // An empty read stands for "never stored", so an event stored as an empty string also falls
    // back to its defaults.
    const std::string first = store.ReadSetting(SoundPath(e, 1), "");
    if (first.empty()) {
      table[e] = DefaultSoundEvents()[e];
      continue;
    }
    // A silenced event keeps an empty Files list.
    if (first == NoSoundText) continue;
    table[e].Files.push_back(first);
    for (int n = 2; n <= MaxSoundFiles; ++n) {
      std::string file = store.ReadSetting(SoundPath(e, n), "");
      // Reading stops at the first gap: with files 1 and 3 stored, only file 1 is loaded.
      if (file.empty()) break;
      table[e].Files.push_back(std::move(file));
    }
  }
  return table;
}

void SaveSoundEvents(SettingsStore& store, const TSoundEventTable& table) {
  // Clearing first removes stale higher numbers; an event cut from three files to one would
  // otherwise load its old files 2 and 3 again.
  store.DeleteAllValues(setting::SoundSection);
  for (int e = 0; e < SoundEventCount; ++e) {
    const std::vector<std::string>& files = table[e].Files;
    if (files.empty()) {
      store.WriteSetting(SoundPath(e, 1), NoSoundText);
      continue;
    }
    // Files beyond MaxSoundFiles are not written.
    for (size_t n = 0; n < files.size() && n < size_t{MaxSoundFiles}; ++n)
      store.WriteSetting(SoundPath(e, static_cast<int>(n) + 1), files[n]);
  }
}

std::string PickSoundFile(const TSoundEntry& entry, TRandom& rng) {
  const auto count = static_cast<int32_t>(entry.Files.size());
  if (count == 0) return {};
  // A single file needs no draw, so the game's sequence stays as it was.
  return entry.Files[count == 1 ? 0 : rng.Below(count)];
}

TSoundSettings ReadSoundSettings(const SettingsStore& store, const std::string& defaultJukeboxDir) {
  TSoundSettings s;
  s.SoundOn = ReadSetting(store, setting::Sound);
  s.MusicOn = ReadSetting(store, setting::Music);
  // A stored type outside the two known values is clamped to the nearer one.
  s.MusicType =
      std::clamp(ReadSetting(store, setting::MusicType), int32_t{TSoundSettings::SingleFile},
                 int32_t{TSoundSettings::JukeboxFolder});
  s.MusicFile = ReadSetting(store, setting::MusicFile);
  // The default applies only where nothing is stored; the size check below keeps a lone separator
  // such as "/" as it is.
  s.JukeboxDir = store.ReadSetting(setting::MusicDir.Path, defaultJukeboxDir);
  // One trailing separator is dropped; '/' counts as well as '\' here.
  if (s.JukeboxDir.size() > 1 && (s.JukeboxDir.back() == '\\' || s.JukeboxDir.back() == '/'))
    s.JukeboxDir.pop_back();
  // Volumes are clamped to 0..MaxVolume, so a stored 150 reads as 100.
  s.SoundVolume =
      std::clamp(ReadSetting(store, setting::SoundVolume), 0, TSoundSettings::MaxVolume);
  s.MusicVolume =
      std::clamp(ReadSetting(store, setting::MusicVolume), 0, TSoundSettings::MaxVolume);
  return s;
}

void WriteSoundSettings(SettingsStore& store, const TSoundSettings& s) {
  WriteSetting(store, setting::Sound, s.SoundOn);
  WriteSetting(store, setting::Music, s.MusicOn);
  WriteSetting(store, setting::MusicType, s.MusicType);
  WriteSetting(store, setting::MusicFile, s.MusicFile);
  WriteSetting(store, setting::MusicDir, s.JukeboxDir);
  WriteSetting(store, setting::SoundVolume, s.SoundVolume);
  WriteSetting(store, setting::MusicVolume, s.MusicVolume);
}

bool HasFolder(std::string_view name) {
  // A separator anywhere counts, a leading one included.
  return name.find_first_of("/\\") != std::string_view::npos;
}

namespace {

// The file of folder whose name matches name exactly, else without case.
std::string MatchIn(const fs::path& folder, const std::string& name) {
  // The error_code overloads turn file system failures into "not found" rather than exceptions.
  std::error_code ec;
  const fs::path exact = folder / name;
  if (fs::is_regular_file(exact, ec)) return exact.string();
  // The case-blind scan needs the folder to exist; without it the search in this folder ends here.
  if (!fs::is_directory(folder, ec)) return {};
  const std::string lower = Lower(name);
  // When several names differ only by case, the first in directory order wins.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (Lower(e.path().filename().string()) == lower && e.is_regular_file(ec))
      return e.path().string();
  }
  return {};
}

}  // namespace

std::string FindDataFile(const std::string& name, std::string_view subfolder,
                         const std::vector<std::string>& dirs) {
  if (name.empty()) return {};
  // A name with a folder is returned without checking that the file exists.
  if (HasFolder(name)) return name;
  for (const std::string& d : dirs) {
    // With dirs {A, B}, the search runs through A/subfolder, A, B/subfolder and then B.
    if (std::string f = MatchIn(fs::path(d) / subfolder, name); !f.empty()) return f;
    if (std::string f = MatchIn(d, name); !f.empty()) return f;
  }
  return {};
}

std::string ShippedFolder(std::string_view subfolder, const std::vector<std::string>& dirs) {
  std::error_code ec;
  for (const std::string& d : dirs) {
    const fs::path folder = fs::path(d) / subfolder;
    if (fs::is_directory(folder, ec)) return folder.string();
  }
  // When no dir has the subfolder, the last dir is returned even though it lacks it; no dirs gives
  // an empty string.
  return dirs.empty() ? std::string() : dirs.back();
}

}  // namespace canasta
