/*
 * Moves the engine's rules and the computer's options between the settings store and their
 * structures. LoadRules and SaveRules walk RuleTable by index through GetRule and SetRule, writing
 * count rules as numbers and the others as booleans, and ReadGameOptions builds on LoadRules.
 * Computer options are read through the start-up settings and written back as a level word and two
 * numbers.
 */
#include "storage/game_settings.h"

#include "storage/settings_keys.h"
#include "storage/settings_store.h"
#include "storage/startup_settings.h"

namespace canasta {

TRules LoadRules(const SettingsStore& store) {
  // A default-built TRules gives each key its fallback value.
  const TRules defaults;
  TRules r;
  for (int i = 0; i < RuleCount; ++i) {
    const int32_t def = GetRule(defaults, i);
    if (RuleTable[i].IsCount) {
      const int32_t v = store.ReadSetting(RuleTable[i].SettingsKey, def);
      // A stored 0 or 3, say, falls back to the default count.
      SetRule(r, i, v == 1 || v == 2 ? v : def);
    } else {
      SetRule(r, i, store.ReadSetting(RuleTable[i].SettingsKey, def != 0));
    }
  }
  return r;
}

void SaveRules(SettingsStore& store, const TRules& rules) {
  for (int i = 0; i < RuleCount; ++i) {
    if (RuleTable[i].IsCount)
      store.WriteSetting(RuleTable[i].SettingsKey, GetRule(rules, i));
    else
      store.WriteSetting(RuleTable[i].SettingsKey, GetRule(rules, i) != 0);
  }
}

TGameOptions ReadGameOptions(const SettingsStore& store) {
  TGameOptions o;
  o.OwnRules = LoadRules(store);
  o.ShowTurns = ReadSetting(store, setting::ShowTurns);
  return o;
}

uint8_t ComputerLevelFromWord(const std::string& word) {
  if (word == "Beginner") return LevelBeginner;
  if (word == "Advanced") return LevelAdvanced;
  if (word == "Master") return LevelMaster;
  // Any other word, the empty one included, gives the expert level; ComputerLevelWord writes an
  // unknown level as "Expert", so it reads back as that level.
  return LevelExpert;
}

const char* ComputerLevelWord(uint8_t level) {
  switch (level) {
    case LevelBeginner:
      return "Beginner";
    case LevelAdvanced:
      return "Advanced";
    case LevelMaster:
      return "Master";
    default:
      return "Expert";
  }
}

TComputerOptions ReadComputerOptions(const SettingsStore& store) {
  // One reader for the start-up settings: its ranges apply here too.
  const TStartupSettings s = ReadStartupSettings(store);
  TComputerOptions o;
  o.Level = ComputerLevelFromWord(s.Level);
  o.Aggressiveness = s.Aggression;
  o.MoveDelay = s.Delay;
  return o;
}

void WriteComputerOptions(SettingsStore& store, const TComputerOptions& options) {
  WriteSetting(store, setting::Level, ComputerLevelWord(options.Level));
  WriteSetting(store, setting::Aggression, options.Aggressiveness);
  WriteSetting(store, setting::Delay, options.MoveDelay);
}

}  // namespace canasta
