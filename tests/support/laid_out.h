// A test's game as a window of one size shows it: the layout lives with the
// recording host (as a window's lives with its host), and the table's input
// reads clicks and keys at it. In the window tests it is the window's own;
// a game with another host is at 640 x 480.
#pragma once

#include "engine/game.h"
#include "harness/random_player.h"
#include "harness/recording_host.h"
#include "layout/table_input.h"
#include "layout/table_places.h"

#if __has_include(<QObject>)
#include "table/qt_host.h"
#define CANASTA_TEST_WINDOW_HOST 1
#endif

namespace canasta {

inline const TLayout& LayoutOf(const TGame& game) {
  static const TLayout standard = ComputeLayout(0);
  if (const auto* host = dynamic_cast<const RecordingHost*>(&game.Host)) return host->Layout;
#ifdef CANASTA_TEST_WINDOW_HOST
  if (const auto* window = dynamic_cast<const TQtHost*>(&game.Host)) return window->Layout;
#endif
  return standard;
}

// Lays the game's table out at `layout` (its host must be a recording host).
inline void LayOut(TGame& game, const TLayout& layout) {
  dynamic_cast<RecordingHost&>(game.Host).Layout = layout;
  SetTableLayout(game, layout);
}

inline TTableInput InputOf(TGame& game) {
  return TTableInput(game, LayoutOf(game));
}

// A random player clicking at the game's layout.
inline TRandomPlayer RandomPlayerFor(const TGame& game, uint64_t seed) {
  TRandomPlayer player(seed);
  player.Layout = LayoutOf(game);
  return player;
}

// Where card `index` of a live pile lies at the game's layout.
inline TPoint PlaceOf(const TGame& game, TPileKind kind, int index) {
  return CardPlace(game.State(), LayoutOf(game), kind, index);
}

}  // namespace canasta
