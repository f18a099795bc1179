// The settings store: values under backslash paths ("Settings\\Sound"), kept
// in an INI-style file. Section and value names are compared without case.
// Every read names its default; a missing value, or one that cannot be read
// as the asked type, gives that default. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text.h"

namespace canasta {

// No real settings file comes near this size; a larger one is not read, and
// the store never writes one.
constexpr std::uintmax_t MaxSettingsFileSize = 4 << 20;
// What a settings file too large to read is renamed to: the first of
// ".damaged", ".damaged.1", ".damaged.2", ... that is free, so an earlier
// one is never replaced.
constexpr const char* SetAsideSuffix = ".damaged";
constexpr int MaxSetAsideNumber = 999;

// Whether a load may change the file: only the start of the game sets a file
// aside; a program that only answers (--help, --version) leaves it as it is.
enum class TLoadMode { MaySetAside, ReadOnly };

class SettingsStore {
 public:
  // An empty path keeps the store in memory only (tests, headless tools).
  explicit SettingsStore(std::string filePath = {});

  // Reads the file. A damaged or unreadable file never throws: what can be
  // read is kept, the rest reads as defaults. A file larger than
  // MaxSettingsFileSize is not read, and set aside when the mode allows.
  // Returns false if anything was lost.
  bool Load(TLoadMode mode = TLoadMode::MaySetAside);
  // What the player should hear about the last Load (a file that could not
  // be read, or was set aside); empty when nothing.
  const TText& LoadProblem() const { return loadProblem_; }
  // Writes the file (temporary file, then rename). Returns false on failure,
  // after telling OnSaveFailure the file and the system's reason. The file
  // never exceeds MaxSettingsFileSize: keys without values are left out
  // when that makes it fit, else nothing is written (the old file stays).
  bool Save() const;
  std::function<void(const std::string& file, const std::string& reason)> OnSaveFailure;
  const std::string& FilePath() const { return path_; }

  int32_t ReadSetting(std::string_view path, int32_t def) const;
  bool ReadSetting(std::string_view path, bool def) const;
  std::string ReadSetting(std::string_view path, const std::string& def) const;
  std::string ReadSetting(std::string_view path, const char* def) const;

  void WriteSetting(std::string_view path, int32_t value);
  void WriteSetting(std::string_view path, bool value);
  void WriteSetting(std::string_view path, const std::string& value);
  void WriteSetting(std::string_view path, const char* value);

  bool HasValue(std::string_view path) const;
  // True when the key, or any key below it, exists (a key may exist empty).
  bool KeyExists(std::string_view key) const;
  // Deletes one value ("Section\\Name"), or a whole key with its sub-keys ("Section").
  void DeleteValue(std::string_view path);
  void DeleteKey(std::string_view key);
  // Deletes all values of a key but keeps its sub-keys.
  void DeleteAllValues(std::string_view key);
  // Names of the direct sub-keys of a key ("" for the root), as first written.
  std::vector<std::string> SubKeys(std::string_view key) const;
  // Names of the values of a key, as first written.
  std::vector<std::string> ValueNames(std::string_view key) const;

 private:
  struct Entry {
    std::string Key;   // "Section\\Sub" as first written
    std::string Name;  // value name as first written
    std::string Value;
  };
  std::string path_;
  TText loadProblem_;
  std::vector<Entry> entries_;  // in order of first writing
  // lower-cased "key\\name" -> index into entries_
  std::unordered_map<std::string, size_t> index_;
  // Every key ever created, as first written, also those left without values.
  std::vector<std::string> keys_;
  // lower-cased key -> index into keys_
  std::unordered_map<std::string, size_t> keyIndex_;

  const std::string* Find(std::string_view path) const;
  void Write(std::string_view path, std::string value);
  void AddKey(const std::string& key);
  void Reindex();
  void ReindexKeys();
  void Clear();
  bool TooLarge(std::uintmax_t size, TLoadMode mode);
  std::string Text(bool withEmptyKeys) const;
};

// The per-user folders: $CANASTA_HOME when set, else the XDG config and data
// folders (~/.config/canasta, ~/.local/share/canasta). Created on demand,
// unless the caller only looks (a program that only answers writes nothing).
enum class TFolderUse { Create, LookOnly };
std::string ConfigDir(TFolderUse use = TFolderUse::Create);
std::string DataDir(TFolderUse use = TFolderUse::Create);
// The settings file: "settings.conf" in the config folder.
std::string SettingsFilePath(TFolderUse use = TFolderUse::Create);
// The player's settings file, loaded: once at the start of the game (the
// window takes the store over and tells its LoadProblem), or read only by
// a program that only answers, which neither creates folders nor sets aside.
std::unique_ptr<SettingsStore> LoadSettingsFile(TLoadMode mode = TLoadMode::MaySetAside);
// Share folders for files shipped with the game (sounds, music, help): the
// installed share folder, then the per-user data folder (looked at, not
// created).
std::vector<std::string> ShareDirs();

}  // namespace canasta
