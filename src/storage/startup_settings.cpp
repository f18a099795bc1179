#include "storage/startup_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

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
  TStartupSettings s;
  s.Version = store.ReadSetting("Settings\\Version", s.Version);
  s.BackgroundColor = store.ReadSetting("Settings\\Background Color", s.BackgroundColor);
  s.MouseOptions = store.ReadSetting("Settings\\Mouse options", s.MouseOptions);
  s.MouseOption = s.MouseOptions == "Single Right Click" ? 0 : 1;
  s.SelectPlayerOnStartup =
      store.ReadSetting("Settings\\Select Player on startup", s.SelectPlayerOnStartup);
  for (int i = 1;; ++i) {
    std::string name = store.ReadSetting("Player Names\\PlayerName" + std::to_string(i), "");
    if (name.empty()) break;
    s.PlayerNames.push_back(std::move(name));
  }
  s.Rules = LoadRules(store);
  s.Sound = store.ReadSetting("Settings\\Sound", s.Sound);
  s.Delay = Clamp(store.ReadSetting("Settings\\Delay", s.Delay), 0, 60000);
  s.AutoSave = store.ReadSetting("Settings\\AutoSave", s.AutoSave);
  s.MusicFile = store.ReadSetting("Music\\File", s.MusicFile);
  s.MusicDir = store.ReadSetting("Music\\Dir", defaultMusicDir);
  // One trailing separator is dropped; '/' counts as well as '\' here.
  if (!s.MusicDir.empty() && (s.MusicDir.back() == '\\' || s.MusicDir.back() == '/'))
    s.MusicDir.pop_back();
  s.MusicType = Clamp(store.ReadSetting("Settings\\Music Type", s.MusicType), 0, 1);
  s.Music = store.ReadSetting("Settings\\Music", s.Music);
  s.ShowStatusbar = store.ReadSetting("Settings\\Show Statusbar", s.ShowStatusbar);
  s.Level = store.ReadSetting("Settings\\Level", s.Level);
  s.ComputerLevel = s.Level == "Beginner" ? 0 : s.Level == "Advanced" ? 1 : 2;
  s.Aggression = Clamp(store.ReadSetting("Settings\\Aggression", s.Aggression), 0, 100);
  s.CardMovement = store.ReadSetting("Settings\\Card Movement", s.CardMovement);
  s.CardSpeed = Clamp(store.ReadSetting("Settings\\Card Speed", s.CardSpeed), 0, 10);
  const int32_t defaultColors[2] = {128, 16512};  // dark red, brown
  for (int d = 0; d < 2; ++d) {
    const std::string n = std::to_string(d);
    TCardBack& b = s.CardBacks[d];
    b.Color = store.ReadSetting("Cardback\\Color" + n, defaultColors[d]);
    b.Pattern = static_cast<uint8_t>(Clamp(store.ReadSetting("Cardback\\Pattern" + n, int32_t{0}),
                                           0, static_cast<int32_t>(BackPatternNames.size()) - 1));
    b.Filename = store.ReadSetting("Cardback\\Filename" + n, "");
    b.Type = static_cast<uint8_t>(Clamp(store.ReadSetting("Cardback\\Type" + n, int32_t{0}), 0, 2));
  }
  s.ShowHighscores = store.ReadSetting("Settings\\Show Highscores", s.ShowHighscores);
  s.ShowTurns = store.ReadSetting("Settings\\Show Turns", s.ShowTurns);
  s.Resolution = store.ReadSetting("Settings\\Resolution", s.Resolution);
  s.ChatOnTop = store.ReadSetting("Network\\Chat on Top", s.ChatOnTop);
  return s;
}

int DeleteSavedGames(const std::string& folder) {
  int deleted = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".can") continue;
    std::error_code rm;
    if (fs::remove(it->path(), rm)) ++deleted;
  }
  return deleted;
}

void ImportOldSettings(SettingsStore& store, const std::string& oldFile) {
  SettingsStore old(oldFile);
  old.Load();
  auto is = [&](const char* name, const char* def, const char* word) {
    return old.ReadSetting(std::string("Canasta Settings\\") + name, def) == word;
  };
  store.WriteSetting("Settings\\Background Color", int32_t{128});
  store.WriteSetting("Settings\\Music", is("Music", "On", "On"));
  store.WriteSetting("Settings\\Sound", is("Sound", "Yes", "Yes"));
  store.WriteSetting("Settings\\AutoSave", is("AutoSave", "Yes", "Yes"));
  for (const char* rule : {"Canasta Required", "Draw Extra", "Three Block", "Add to Canasta",
                           "Top card counts", "Initial block", "Natural pair"})
    store.WriteSetting(std::string("Settings\\") + rule, is(rule, "Yes", "Yes"));
  store.WriteSetting("Settings\\Number of Canastas",
                     int32_t{is("Number of Canastas", "One", "One") ? 1 : 2});
  store.WriteSetting("Settings\\Number of Cards",
                     int32_t{is("Number of Cards", "One", "One") ? 1 : 2});
}

bool MigrateSettings(SettingsStore& store, const std::string& configDir,
                     const std::string& dataDir) {
  int32_t v = store.ReadSetting("Settings\\Version", int32_t{0});
  if (v == SettingsVersion) return false;
  const std::string oldFile = (fs::path(configDir) / "canasta.ini").string();
  if (v == 0) {
    SettingsStore old(oldFile);
    old.Load();
    v = old.ReadSetting("Canasta Settings\\Version", int32_t{0});
  }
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
  store.WriteSetting("Settings\\Version", SettingsVersion);
  return true;
}

}  // namespace canasta
