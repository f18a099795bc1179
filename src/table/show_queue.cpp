#include "table/show_queue.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace canasta {

// Swallows the player's input while the queue plays, so that nothing clicked
// or typed during a movement acts on a table the player has not seen yet.
// A dialog the queue opened must still be answerable.
class TShowQueue::TInputBlocker : public QObject {
 public:
  TInputBlocker() { qApp->installEventFilter(this); }
  ~TInputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return QApplication::activeModalWidget() == nullptr;
      default:
        return false;
    }
  }
};

TShowQueue::TShowQueue(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TShowQueue::Resume);
}

TShowQueue::~TShowQueue() {
  SetBusyCursor(false);
}

void TShowQueue::Push(std::shared_ptr<const TShownTable> table, TPlay play) {
  steps_.push_back({std::move(table), std::move(play)});
  if (!waiting_) Post();
}

const TShownTable* TShowQueue::Shown() const {
  if (shown_) return shown_.get();
  return steps_.empty() ? nullptr : steps_.front().Table.get();
}

void TShowQueue::Post() {
  // Never inside the engine call that pushed the step: it returns first.
  if (posted_) return;
  posted_ = true;
  QTimer::singleShot(0, this, [this] {
    posted_ = false;
    PlayOn();
  });
}

void TShowQueue::PlayOn() {
  // A step that runs a dialog of its own lets other events in: the steps
  // pushed meanwhile wait for this loop.
  if (inStep_) return;
  while (!waiting_ && !steps_.empty()) {
    TStep step = std::move(steps_.front());
    steps_.pop_front();
    shown_ = std::move(step.Table);
    inStep_ = true;
    resumedInStep_ = false;
    const TWait wait = step.Play();
    inStep_ = false;
    // A step may end before it returns (a movement with nothing to show).
    if ((wait.UntilResumed && !resumedInStep_) || (!wait.UntilResumed && wait.Millis > 0)) {
      waiting_ = true;
      // Input is dropped from the first step that takes time until the
      // queue has caught up; a status text alone blocks nothing.
      if (!blocker_ && qApp) blocker_ = std::make_unique<TInputBlocker>();
      SetBusyCursor(wait.BusyCursor);
      if (!wait.UntilResumed) timer_.start(wait.Millis);
    }
  }
  if (waiting_ || !steps_.empty()) return;
  shown_.reset();
  blocker_.reset();
  emit Idle();
}

void TShowQueue::Resume() {
  if (inStep_) resumedInStep_ = true;
  if (!waiting_) return;
  waiting_ = false;
  timer_.stop();
  SetBusyCursor(false);
  PlayOn();
}

void TShowQueue::Clear() {
  steps_.clear();
  timer_.stop();
  waiting_ = false;
  shown_.reset();
  blocker_.reset();
  SetBusyCursor(false);
}

void TShowQueue::SetBusyCursor(bool busy) {
  if (busy == cursor_ || !qApp) return;
  cursor_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace canasta
