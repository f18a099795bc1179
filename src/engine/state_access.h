// For the engine's own files only: the helpers beside TGame's operations
// write the state of the operation that called them. Nothing outside
// src/engine includes this; everything else reads TGame::State().
#pragma once

#include "engine/game.h"

namespace canasta::engine_detail {

struct TStateAccess {
  static TGameState& Of(TGame& g) { return g; }
  // The card moves the side operations and the player's clicks share.
  static TCard PutHandCardInColumn(TGame& g, TSide side, int handIndex, int column, TMover mover) {
    return g.PutHandCardInColumn(side, handIndex, column, mover);
  }
};

inline TGameState& StateOf(TGame& g) {
  return TStateAccess::Of(g);
}

}  // namespace canasta::engine_detail
