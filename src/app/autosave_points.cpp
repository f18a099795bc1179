#include "app/autosave_points.h"

namespace canasta {

TAutosavePoints::TAutosavePoints(std::function<void()> save, QObject* parent)
    : QObject(parent), save_(std::move(save)) {
  timer_.setObjectName("tmAutosave");
  timer_.setInterval(IntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { save_(); });
}

void TAutosavePoints::Start() {
  timer_.start();
}

void TAutosavePoints::Stop() {
  timer_.stop();
  posted_ = false;
}

void TAutosavePoints::HandEnded(const THandResult&) {
  if (timer_.isActive()) SaveLater();
}

void TAutosavePoints::SaveLater() {
  // The hand ends inside an engine call that goes on to deal the next one:
  // the save waits until it has returned and the position is whole again.
  if (posted_) return;
  posted_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!posted_) return;
    posted_ = false;
    save_();
    // A save at the end of a hand starts the minutes anew.
    if (timer_.isActive()) timer_.start();
  });
}

}  // namespace canasta
