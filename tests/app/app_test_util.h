// Helpers for the main-window tests: who draws first at the start of play,
// and answering a modal dialog that a command opens.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include "engine/game.h"

namespace canasta {

// Seeds the game so that the start of play gives the first draw to the
// player (or to the computer).
inline void SeedFirstDraw(TGame& g, bool playerStarts) {
  for (uint64_t seed = 1;; ++seed) {
    TRandom r(seed);
    if ((r.Real() > 0.5) == playerStarts) {
      g.Rng.Seed(seed);
      return;
    }
  }
}

// Runs body on the next modal dialog of type T once it is shown. The dialog
// may come after other event loops (animations, pauses), so it is polled for.
template <typename T>
void OnNextModal(std::function<void(T&)> body) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, body] {
    auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!d) return;
    timer->stop();
    timer->deleteLater();
    body(*d);
  });
  timer->start();
}

}  // namespace canasta
