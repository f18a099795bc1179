// The one way tests still write a game's state in place: positions not yet
// built as a TGameState and loaded with TGame::LoadPosition. Nothing in src/
// may use this; each use left is a test waiting to be converted. It also
// sets the one match state no position holds: a play-on answer awaited.
#pragma once

#include "engine/game.h"

namespace canasta {

struct TTestStateWriter {
  static TGameState& Of(TGame& g) { return g; }
  static void AwaitPlayOn(TGame& g) { g.awaitingPlayOn_ = true; }
};

inline TGameState& MutableStateForTest(TGame& g) {
  return TTestStateWriter::Of(g);
}

// The match is over and the answer whether to play on is awaited, as after a
// "Game Over" the host answers later: dialog tests show it without a match.
inline void AwaitPlayOnAnswer(TGame& g) {
  TTestStateWriter::AwaitPlayOn(g);
}

}  // namespace canasta
