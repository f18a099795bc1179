// The table as the window shows it at one moment: the state and layout the
// engine had when it asked for a picture. While the window still plays the
// engine's requests, it paints these copies, never the game that has moved on.
#pragma once

#include "engine/game.h"
#include "layout/layout.h"

namespace canasta {

struct TShownTable {
  TGameState State;
  TLayout Layout;
  bool Network = false;

  TShownTable() = default;
  // The game as it stands now, at the window's layout.
  TShownTable(const TGame& game, const TLayout& layout)
      : State(game.State()), Layout(layout), Network(game.IsNetworkGame()) {}

  int32_t OpponentCardStep() const { return OpponentCardStepOf(State); }
};

}  // namespace canasta
