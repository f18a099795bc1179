// What the engine and the computer take from the settings store, read and
// written here so that neither of them knows the store: the rules, the
// game's options and the computer's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_options.h"
#include "engine/rules.h"

namespace canasta {

class SettingsStore;

// A count outside 1..2 keeps its default; other keys as ReadSetting reads them.
TRules LoadRules(const SettingsStore& store);
void SaveRules(SettingsStore& store, const TRules& rules);

TGameOptions ReadGameOptions(const SettingsStore& store);

// The level setting holds a word: "Beginner" 0, "Advanced" 1, "Master" 4,
// any other 2.
uint8_t ComputerLevelFromWord(const std::string& word);
const char* ComputerLevelWord(uint8_t level);

TComputerOptions ReadComputerOptions(const SettingsStore& store);
void WriteComputerOptions(SettingsStore& store, const TComputerOptions& options);

}  // namespace canasta
