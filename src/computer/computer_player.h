// The computer opponent's entry points: a player for a level, and its three
// options copied into a game.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/game.h"

namespace canasta {

// A complete player for level 0 Beginner, 1 Advanced, 2 Expert or 4 Master
// (anything else gives the Expert, as an unknown stored level word does),
// playing the given side (the opponent's, unless a harness lets a level play
// the player's).
std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level, TSide side = TSide::Opponent);

// Copies the options into the game (level, aggressiveness, move delay).
void ApplyComputerOptions(TGame& game, const TComputerOptions& options);

}  // namespace canasta
