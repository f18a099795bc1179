// The one way tests still write a game's state in place: positions not yet
// built as a TGameState and loaded with TGame::LoadPosition. Nothing in src/
// may use this; each use left is a test waiting to be converted.
#pragma once

#include "engine/game.h"

namespace canasta {

struct TTestStateWriter {
  static TGameState& Of(TGame& g) { return g; }
};

inline TGameState& MutableStateForTest(TGame& g) {
  return TTestStateWriter::Of(g);
}

}  // namespace canasta
