// The Master's thinking on a worker thread: the table stays responsive (it
// repaints, the menus open) while the computer works its turn out on a copy
// of the game, and the turn is then played on the game itself exactly as it
// was worked out. The same thread answers the player's hints.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "computer/master_hint.h"

namespace canasta {

class TGame;

class TComputerThinker : public QObject {
  Q_OBJECT
 public:
  explicit TComputerThinker(TGame& game, QObject* parent = nullptr);
  // Stops the thinking at once and waits for the thread.
  ~TComputerThinker() override;

  // The engine's request (IHost::ThinkApart): true when the game's computer
  // is the Master and its turn is now being thought over.
  bool StartTurn(uint32_t ticket);
  // The Master's next move for the player; done hears it on the UI thread
  // (not at all when stopped or superseded). False while the computer thinks.
  bool StartHint(const TMasterSettings& settings, std::function<void(const TMasterMove&)> done);
  // Abandons whatever is being thought (closing the window, a new game).
  void Stop();

 private:
  // Stops what runs, then runs work on the thread; done hears its result on
  // the UI thread unless this job was stopped or superseded meanwhile.
  template <class TResult>
  void Run(std::function<TResult(const std::atomic<bool>&)> work,
           std::function<void(const TResult&)> done);

  TGame& game_;
  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  uint64_t job_ = 0;
};

}  // namespace canasta
