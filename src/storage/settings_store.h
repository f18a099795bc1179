// The settings store: values under backslash paths ("Settings\\Sound"), kept
// in an INI-style file. Section and value names are compared without case.
// Every read names its default; a missing value, or one that cannot be read
// as the asked type, gives that default. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace canasta {

class SettingsStore {
 public:
  // An empty path keeps the store in memory only (tests, headless tools).
  explicit SettingsStore(std::string filePath = {});

  // Reads the file. A damaged or unreadable file never throws: what can be
  // read is kept, the rest reads as defaults. Returns false if anything was lost.
  bool Load();
  // Writes the file (temporary file, then rename). Returns false on failure.
  bool Save() const;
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
  std::vector<Entry> entries_;  // in order of first writing
  // lower-cased "key\\name" -> index into entries_
  std::map<std::string, size_t> index_;
  // Every key ever created, as first written, also those left without values.
  std::vector<std::string> keys_;

  const std::string* Find(std::string_view path) const;
  void Write(std::string_view path, std::string value);
  void AddKey(const std::string& key);
  void Reindex();
};

// The per-user folders: $CANASTA_HOME when set, else the XDG config and data
// folders (~/.config/canasta, ~/.local/share/canasta). Created on demand.
std::string ConfigDir();
std::string DataDir();
// The settings file: "settings.conf" in the config folder.
std::string SettingsFilePath();
// Share folders for files shipped with the game (sounds, music, help): the
// installed share folder, then the per-user data folder.
std::vector<std::string> ShareDirs();

}  // namespace canasta
