/*
 * Builds a computer player for a stored level and side, and copies a set of computer options into
 * a game's match configuration.
 */
#include "computer/computer_player.h"

#include <algorithm>

#include "computer/advanced.h"
#include "computer/beginner.h"
#include "computer/expert.h"
#include "computer/master.h"

namespace canasta {

std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level, TSide side) {
  std::unique_ptr<TComputerBase> player;
  switch (level) {
    case LevelBeginner:
      player = std::make_unique<TBeginnerPlayer>();
      break;
    case LevelAdvanced:
      player = std::make_unique<TAdvancedPlayer>();
      break;
    case LevelMaster:
      player = std::make_unique<TMasterPlayer>();
      break;
    // Every level not matched above falls here, so the Expert is both its own level and the
    // fallback for unknown values.
    default:
      player = std::make_unique<TExpertPlayer>();
      break;
  }
  // The side is set before the player is returned, so callers get a player already bound to its
  // side.
  player->PlaySide(side);
  return player;
}

void ApplyComputerOptions(TGame& game, const TComputerOptions& options) {
  // Only these three fields of the match configuration change.
  game.Reconfigure([&options](TMatchConfig& c) {
    c.ComputerLevel = options.Level;
    c.Aggressiveness = options.Aggressiveness;
    c.MoveDelay = options.MoveDelay;
  });
}

}  // namespace canasta
