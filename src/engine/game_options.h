// What the engine and the computer take from the player's settings, as plain
// values: the program and the tools fill them from the settings store and
// push them again whenever the player changes them. The engine never reads
// the store itself. The defaults are those of an empty store.
#pragma once

#include <cstdint>

#include "engine/rules.h"

namespace canasta {

// Computer levels; 3 marks a network game. The Master came after it and
// takes the next number, so stored values keep their meaning.
enum : uint8_t {
  LevelBeginner = 0,
  LevelAdvanced = 1,
  LevelExpert = 2,
  LevelNetwork = 3,
  LevelMaster = 4
};

struct TGameOptions {
  // The rules as the player set them. A network game may play the partner's
  // (TGame::Rules) and returns to these when it ends; the initial freeze of
  // every deal follows these, whatever rules the hand is played by.
  TRules OwnRules;
  // A message at every deal says who draws first.
  bool ShowTurns = true;

  bool operator==(const TGameOptions&) const = default;
};

// The three options of the computer player.
struct TComputerOptions {
  uint8_t Level = LevelBeginner;
  int32_t Aggressiveness = 50;  // 0..100
  int32_t MoveDelay = 300;      // milliseconds between the computer's melds

  bool operator==(const TComputerOptions&) const = default;
};

}  // namespace canasta
