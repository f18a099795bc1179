// The computer opponent's entry points: a player for a level, and the three
// options the computer reads from the settings store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/game.h"
#include "storage/settings_keys.h"

namespace canasta {

class SettingsStore;

// A complete player for level 0 Beginner, 1 Advanced or 2 Expert (anything
// else gives the Expert, as a stored level word other than the first two does),
// playing the given side (the opponent's, unless a harness lets a level play
// the player's).
std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level, TSide side = TSide::Opponent);

struct TComputerOptions {
  uint8_t Level = LevelBeginner;
  int32_t Aggressiveness = setting::Aggression.Default;
  int32_t MoveDelay = setting::Delay.Default;
};

// The level setting holds a word: "Beginner" 0, "Advanced" 1, any other 2.
uint8_t ComputerLevelFromWord(const std::string& word);
const char* ComputerLevelWord(uint8_t level);

TComputerOptions ReadComputerOptions(const SettingsStore& store);
void WriteComputerOptions(SettingsStore& store, const TComputerOptions& options);
// Copies the options into the game (level, aggressiveness, move delay).
void ApplyComputerOptions(TGame& game, const TComputerOptions& options);

}  // namespace canasta
