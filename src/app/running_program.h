// A second start on a data folder that a running game holds (see
// storage/folder_lock.h): it says so and offers to bring the running game's
// window to the front, or to play here without the automatic save, which
// belongs to the running game. The running game listens for that request on
// a local socket named after its data folder.
#pragma once

#include <sys/types.h>

#include <QLocalServer>
#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace canasta {

enum class TSecondStart { WithoutAutosave, Quit };

// The question and what came of it: Quit when the running game showed its
// window or the player chose to quit. shown, when given, sees the question
// once it is up (tests answer it there).
TSecondStart AskSecondStart(pid_t holder, void (*shown)(QMessageBox&) = nullptr);

// Asks the running game of this data folder to show its window; true when it
// answered within timeoutMs.
bool AskRunningGameToShow(int timeoutMs = 2000);

// The running game's end: a request from a second start brings the window to
// the front.
class TShowRequests : public QObject {
 public:
  explicit TShowRequests(QWidget& window);
  bool Listening() const { return server_.isListening(); }

 private:
  void Answer();

  QPointer<QWidget> window_;
  QLocalServer server_;
};

}  // namespace canasta
