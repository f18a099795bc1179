// STUB: replaced by the settings-store work.
#include "storage/settings_store.h"

namespace canasta {
SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {}
bool SettingsStore::Load() { return true; }
bool SettingsStore::Save() const { return true; }
int32_t SettingsStore::ReadSetting(std::string_view, int32_t def) const { return def; }
bool SettingsStore::ReadSetting(std::string_view, bool def) const { return def; }
std::string SettingsStore::ReadSetting(std::string_view, const std::string& def) const { return def; }
std::string SettingsStore::ReadSetting(std::string_view, const char* def) const { return def; }
void SettingsStore::WriteSetting(std::string_view, int32_t) {}
void SettingsStore::WriteSetting(std::string_view, bool) {}
void SettingsStore::WriteSetting(std::string_view, const std::string&) {}
void SettingsStore::WriteSetting(std::string_view, const char*) {}
bool SettingsStore::HasValue(std::string_view) const { return false; }
void SettingsStore::DeleteValue(std::string_view) {}
void SettingsStore::DeleteKey(std::string_view) {}
void SettingsStore::DeleteAllValues(std::string_view) {}
std::vector<std::string> SettingsStore::SubKeys(std::string_view) const { return {}; }
std::vector<std::string> SettingsStore::ValueNames(std::string_view) const { return {}; }
std::string ConfigDir() { return {}; }
std::string DataDir() { return {}; }
std::vector<std::string> ShareDirs() { return {}; }
}  // namespace canasta
