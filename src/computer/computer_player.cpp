#include "computer/computer_player.h"

#include <algorithm>

#include "computer/advanced.h"
#include "computer/beginner.h"
#include "computer/expert.h"

namespace canasta {

std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level) {
  switch (level) {
    case LevelBeginner:
      return std::make_unique<TBeginnerPlayer>();
    case LevelAdvanced:
      return std::make_unique<TAdvancedPlayer>();
    default:
      return std::make_unique<TExpertPlayer>();
  }
}

void ApplyComputerOptions(TGame& game, const TComputerOptions& options) {
  game.ComputerLevel = options.Level;
  game.Aggressiveness = options.Aggressiveness;
  game.MoveDelay = options.MoveDelay;
}

}  // namespace canasta
