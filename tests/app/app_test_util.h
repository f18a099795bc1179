// Helpers for the main-window tests: who draws first at the start of play,
// and answering a modal dialog that a command opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "engine/game.h"
#include "storage/settings_store.h"

namespace canasta {

// A fresh CANASTA_HOME for one test, with its settings file at hand.
struct TTempHome {
  QTemporaryDir Home;
  QByteArray OldHome = qgetenv("CANASTA_HOME");

  TTempHome() { qputenv("CANASTA_HOME", Home.path().toLocal8Bit()); }
  ~TTempHome() { qputenv("CANASTA_HOME", OldHome); }

  std::string SettingsFile() const { return Home.filePath("settings.conf").toStdString(); }
  // Writes to the stored settings as the program would find them at start.
  void Store(const std::function<void(SettingsStore&)>& write) const {
    SettingsStore s(SettingsFile());
    s.Load();
    write(s);
    ASSERT_TRUE(s.Save());
  }
  // A table that plays at once: the computer's turns without pauses or
  // card movement, and no turn notice; more writes what a test adds.
  void StoreQuickTable(const std::function<void(SettingsStore&)>& more = nullptr) const {
    Store([&](SettingsStore& s) {
      s.WriteSetting("Settings\\Card Movement", false);
      s.WriteSetting("Settings\\Delay", int32_t{0});
      s.WriteSetting("Settings\\Show Turns", false);
      if (more) more(s);
    });
  }
  SettingsStore Saved() const {
    SettingsStore s(SettingsFile());
    s.Load();
    return s;
  }
};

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

// Waits until the window has shown everything the game asked for (and no
// answer is awaited): only then does it take clicks and keys again.
inline bool Settled(const TGame& g, int timeoutMs = 10000) {
  return QTest::qWaitFor([&] { return !g.Busy(); }, timeoutMs);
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
