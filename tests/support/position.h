// Positions for tests: built from the game's own state and loaded as a
// whole, the way every position enters the engine.
#pragma once

#include "engine/game.h"

namespace canasta {

// edit changes a copy of the game's state, which TGame::LoadPosition then
// takes; the moves, clicks and undo of the test then act on it.
template <class Edit>
void SetPosition(TGame& game, Edit&& edit) {
  TGameState position = game.State();
  edit(position);
  game.LoadPosition(position);
}

}  // namespace canasta
