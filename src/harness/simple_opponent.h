// The opponent of the tests and headless tools when no computer level is
// chosen: it draws one card, melds nothing and discards its first card.
#pragma once

#include "engine/game.h"

namespace canasta {

class TSimpleOpponent : public IComputerPlayer {
 public:
  bool PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& moves) override;
  // Only the turn taken up and the end of the hand checked: no busy cursor,
  // no meld values noted.
  bool FramedTurn() const override { return false; }
};

// One shared instance: the simple opponent keeps no state between turns.
TSimpleOpponent& SimpleOpponent();

}  // namespace canasta
