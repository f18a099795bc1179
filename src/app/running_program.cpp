/*
 * Lets a second start on a held data folder ask the running game to raise its window, and lets the
 * running game answer. The exchange runs over a local socket whose name comes from ServerName.
 * AskSecondStart shows a question box in a loop. Choosing to show calls AskRunningGameToShow,
 * which connects, sends one request line and waits for one answer line. TShowRequests, on the
 * running side, listens under the same name and raises its window for each connection that sends
 * the exact request line. Both ends must compute the name from the same DataDir and user id to
 * meet.
 */
#include "app/running_program.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "storage/settings_store.h"

namespace canasta {

namespace {

// Both messages are whole lines ending in a newline. Each side waits for canReadLine and compares
// the full line, newline included.
constexpr const char* ShowRequest = "show\n";
constexpr const char* ShownAnswer = "shown\n";

// One name per user and data folder: two folders are two games.
QString ServerName() {
  // Hashing the folder path keeps the name short and free of path separators. Only the first 16
  // hex digits of the SHA-1 are kept, and the user id keeps two users apart.
  const QByteArray folder = QByteArray::fromStdString(DataDir());
  return QString("canasta-%1-%2")
      .arg(::getuid())
      .arg(QString::fromLatin1(
          QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16)));
}

}  // namespace

TSecondStart AskSecondStart(pid_t holder, void (*shown)(QMessageBox&)) {
  QString text =
      holder > 0
          ? QCoreApplication::translate(
                "TSecondStart", "Canasta is already running with this data folder (process %1).")
                .arg(holder)
          : QCoreApplication::translate("TSecondStart",
                                        "Canasta is already running with this data folder.");
  text += " " + QCoreApplication::translate(
                    "TSecondStart", "A second game here would write over its automatic save.");
  // The untouched question is kept so that a retry puts the failure note before the question only.
  // Without it, each failed try would stack another note onto the text.
  const QString question = text;
  // Repeats until the player plays here or quits, or the running game confirms; only an unanswered
  // show request reopens the box.
  for (;;) {
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("TSecondStart", "Canasta"), text);
    box.setObjectName("secondStart");
    box.setTextFormat(Qt::PlainText);
    QPushButton* show =
        box.addButton(QCoreApplication::translate("TSecondStart", "&Show the Running Game"),
                      QMessageBox::AcceptRole);
    QPushButton* here =
        box.addButton(QCoreApplication::translate("TSecondStart", "&Play Without Automatic Save"),
                      QMessageBox::ActionRole);
    QPushButton* quit = box.addButton(QCoreApplication::translate("TSecondStart", "&Quit"),
                                      QMessageBox::RejectRole);
    box.setDefaultButton(show);
    box.setEscapeButton(quit);
    // Queued so the callback runs inside exec's event loop once the box is up, not before exec
    // starts.
    if (shown)
      QMetaObject::invokeMethod(
          &box, [&box, shown] { shown(box); }, Qt::QueuedConnection);
    box.exec();
    if (box.clickedButton() == here) return TSecondStart::WithoutAutosave;
    // Quit covers the Quit button, Escape and closing the box (anything but show or here), and
    // also a show that the running game confirmed.
    if (box.clickedButton() != show || AskRunningGameToShow()) return TSecondStart::Quit;
    text = QCoreApplication::translate("TSecondStart", "The running Canasta did not answer.") +
           " " + question;
  }
}

// Each wait gets the full timeoutMs, so the whole exchange can take several times that. It fails
// on a missing server, a failed write, or no complete line in time.
bool AskRunningGameToShow(int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(ServerName());
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(ShowRequest);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // Data may arrive in pieces, so this keeps waiting until a whole line is buffered.
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  // Any other line counts as no answer, just like a timeout.
  return socket.readLine() == ShownAnswer;
}

TShowRequests::TShowRequests(QWidget& window) : window_(&window) {
  // A socket file left by a killed game would keep this one from listening;
  // the folder's lock says it is ours.
  QLocalServer::removeServer(ServerName());
  // Only the same user may connect to the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  // The result of listen is not acted on here; Listening() reports it to the caller.
  server_.listen(ServerName());
  connect(&server_, &QLocalServer::newConnection, this, [this] { Answer(); });
}

void TShowRequests::Answer() {
  // One newConnection signal can stand for several connections, so all pending ones are drained.
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    // Each accepted socket is deleted once its peer disconnects.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto reply = [this, socket] {
      // A partial line stays buffered until the next readyRead calls this again.
      if (!socket->canReadLine()) return;
      // Anything but the exact request drops the connection without an answer.
      if (socket->readLine() != ShowRequest) {
        socket->abort();
        return;
      }
      // window_ is a QPointer and becomes null once the window is destroyed; the answer is still
      // written in that case.
      if (window_) {
        if (window_->isMinimized()) window_->showNormal();
        window_->raise();
        window_->activateWindow();
      }
      socket->write(ShownAnswer);
      socket->flush();
    };
    connect(socket, &QLocalSocket::readyRead, this, reply);
    // The request may have come with the connection.
    reply();
  }
}

}  // namespace canasta
