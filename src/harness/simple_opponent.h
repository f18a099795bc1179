// The opponent of the tests and headless tools when no computer level is
// chosen: it draws one card, melds nothing and discards its first card.
#pragma once

#include "engine/game.h"

namespace canasta {

class TSimpleOpponent : public IComputerPlayer {
 public:
  void ComputerTurn(TGame& game) override;
};

// One shared instance: the simple opponent keeps no state between turns.
TSimpleOpponent& SimpleOpponent();

}  // namespace canasta
