// What the engine asked the window to show, played in order after the
// engine call has returned: repaints at once, card movements and pauses over
// timers, notices and dialogs until they are closed. Each step carries the
// table as it stood when the engine asked, and painting shows that table
// until the queue has caught up with the game.
#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "table/shown_table.h"

namespace canasta {

class TShowQueue : public QObject {
  Q_OBJECT
 public:
  // How a step ends: at once, after Millis, or when Resume is called. A step
  // that takes time shows the busy cursor meanwhile.
  struct TWait {
    int Millis = 0;
    bool UntilResumed = false;
    bool BusyCursor = false;
  };
  using TPlay = std::function<TWait()>;

  explicit TShowQueue(QObject* parent = nullptr);
  ~TShowQueue() override;

  void Push(std::shared_ptr<const TShownTable> table, TPlay play);
  // Steps are waiting or one is playing: input waits (it is dropped).
  bool Playing() const { return waiting_ || inStep_ || !steps_.empty(); }
  // The table to paint while playing; null once the queue has caught up,
  // when the game itself is painted.
  const TShownTable* Shown() const;
  // The table of the step playing now (shared, to show it again later).
  const std::shared_ptr<const TShownTable>& Current() const { return shown_; }
  // Shows another picture of the current step's table (the opponent's hand
  // turned up while the scoring details are open).
  void ReplaceShown(std::shared_ptr<const TShownTable> table) { shown_ = std::move(table); }
  // The step waiting for its end (an animation, a dialog) has ended.
  void Resume();
  // Drops every step (the window is closing).
  void Clear();

 signals:
  // The last step has been played: the game may take input again.
  void Idle();

 private:
  struct TStep {
    std::shared_ptr<const TShownTable> Table;
    TPlay Play;
  };
  void Post();
  void PlayOn();
  void SetBusyCursor(bool busy);

  std::deque<TStep> steps_;
  std::shared_ptr<const TShownTable> shown_;
  bool waiting_ = false;
  bool posted_ = false;
  bool cursor_ = false;
  bool inStep_ = false, resumedInStep_ = false;
  QTimer timer_;
  class TInputBlocker;
  std::unique_ptr<TInputBlocker> blocker_;
};

}  // namespace canasta
