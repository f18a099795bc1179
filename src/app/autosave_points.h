// The moments the running game is written to "autosave.can" besides the
// exit, so that a killed program or a power cut loses little: the end of
// every hand (once the engine call that ended it has returned) and every few
// minutes of play.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "engine/match_events.h"

namespace canasta {

class TAutosavePoints : public QObject, public IMatchEvents {
 public:
  static constexpr int IntervalMs = 3 * 60 * 1000;

  // save writes the position the engine holds (or decides not to).
  TAutosavePoints(std::function<void()> save, QObject* parent);

  // Play has begun: the clock runs from here.
  void Start();
  void Stop();
  QTimer& Timer() { return timer_; }

  // IMatchEvents
  void HandEnded(const THandResult&) override;

 private:
  void SaveLater();

  std::function<void()> save_;
  QTimer timer_;
  bool posted_ = false;
};

}  // namespace canasta
