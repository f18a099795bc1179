#include "table/qt_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegion>
#include <cmath>

#include "table/dialog_title.h"
#include "table/scoring_dialogs.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

// Swallows the player's input while the window thread is blocked by an
// animation or a pause, so that nothing clicked meanwhile acts later.
class TInputBlocker : public QObject {
 public:
  TInputBlocker() { qApp->installEventFilter(this); }
  ~TInputBlocker() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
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
        // A message that opened in the middle of a move must still be
        // answerable; while it is open Qt keeps the input from the table.
        return QApplication::activeModalWidget() == nullptr;
      case QEvent::Close:
        // Closing the window in the middle of a move would tear the game
        // state down under the running engine call.
        return watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
               watched != QApplication::activeModalWidget() && event->spontaneous();
      default:
        return false;
    }
  }
};

bool WaitCursorShown() {
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

// Shows the hourglass unless it is shown already; restores it when done.
class TWaitCursor {
 public:
  TWaitCursor() : changed_(!WaitCursorShown()) {
    if (changed_) QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TWaitCursor() {
    if (changed_) QApplication::restoreOverrideCursor();
  }

 private:
  bool changed_;
};

}  // namespace

int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return keys::F1 + (qtKey - Qt::Key_F1);
  if (qtKey == Qt::Key_Escape) return keys::Escape;
  if (qtKey == Qt::Key_Delete) return keys::Delete;
  // Digits, capital letters and the other printable characters carry their
  // character code in both numberings.
  if (qtKey >= 0x21 && qtKey <= 0x7E) return qtKey;
  return 0;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}

TQtHost::TQtHost(QWidget* table, TStatusBar* status)
    : QObject(table), table_(table), status_(status) {
  moving_ = new QLabel(table);
  moving_->setObjectName("movingCard");
  moving_->setAttribute(Qt::WA_TransparentForMouseEvents);
  moving_->hide();
  tmWhoseTurn_.setObjectName("tmWhoseTurn");
  tmWhoseTurn_.setSingleShot(true);
  tmWhoseTurn_.setInterval(WhoseTurnMillis);
  connect(&tmWhoseTurn_, &QTimer::timeout, this, [this] {
    if (notice_) notice_->close();
  });
}

TQtHost::~TQtHost() {
  if (notice_) notice_->deleteLater();
}

void TQtHost::SetUndoActions(QAction* undoMeld, QAction* undoAll) {
  undoMeld_ = undoMeld;
  undoAll_ = undoAll;
}

int TQtHost::AnimationSteps(int32_t dx, int32_t dy, int speed) {
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  return static_cast<int>(std::lround(distance / (speed * 4 + 1)));
}

void TQtHost::BlockingWait(int ms) {
  TInputBlocker blocker;
  ++blockDepth_;
  QEventLoop loop;
  QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
  loop.exec();
  --blockDepth_;
}

void TQtHost::ShowMoving(const QPixmap& picture, QPoint at) {
  moving_->setPixmap(picture);
  moving_->resize(picture.deviceIndependentSize().toSize());
  moving_->move(at);
  moving_->raise();
  moving_->show();
}

void TQtHost::MoveCardAnimated(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                               int32_t toY) {
  MoveCardAnimatedEx(card, fromX, fromY, toX, toY, false);
}

void TQtHost::MoveCardAnimatedEx(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                                 int32_t toY, bool highlight) {
  if (animating_) return;  // no nested animations
  animating_ = true;
  if (game_) game_->AnimationRunning = 1;
  TWaitCursor cursor;
  lastPath_.clear();

  static const QPixmap none;
  const QPixmap& picture = pictures_ ? pictures_(card.Code - 1) : none;
  if (CardMovement) {
    const int32_t dx = toX - fromX, dy = toY - fromY;
    const int n = AnimationSteps(dx, dy, CardSpeed);
    if (n > 0) {
      TInputBlocker blocker;
      ++blockDepth_;
      double x = fromX, y = fromY;
      for (int i = 0; i < n; ++i) {
        const QPoint at(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        lastPath_.push_back(at);
        ShowMoving(picture, at);
        QElapsedTimer step;
        step.start();
        do {
          QCoreApplication::processEvents(QEventLoop::AllEvents, StepMillis);
        } while (step.elapsed() < StepMillis);
        x += double(dx) / n;
        y += double(dy) / n;
      }
      --blockDepth_;
    }
  }
  if (highlight) {
    ShowMoving(HighlightedPicture(picture), QPoint(toX, toY));
    Pause(HighlightMillis);
    ShowMoving(picture, QPoint(toX, toY));
  }
  moving_->hide();
  // The card now lies where the engine stored it: show both ends at once,
  // as the moving picture only ever exposed parts of them.
  QSize size = picture.deviceIndependentSize().toSize();
  if (size.isEmpty() && game_) size = QSize(game_->Layout.CardWidth, game_->Layout.CardHeight);
  table_->repaint(QRegion(QRect(QPoint(fromX, fromY), size)) +
                  QRegion(QRect(QPoint(toX, toY), size)));
  if (game_) game_->AnimationRunning = 0;
  animating_ = false;
}

void TQtHost::Pause(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  TWaitCursor cursor;
  BlockingWait(milliseconds);
}

void TQtHost::RepaintArea(int32_t left, int32_t top, int32_t width, int32_t height) {
  table_->repaint(left, top, width, height);
}

void TQtHost::RepaintAll() {
  table_->repaint();
}

void TQtHost::SetBusyCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

bool TQtHost::MessageBox(TMessageKind kind, const std::string& text) {
  QWidget* parent = table_->window();
  const QString t = QString::fromStdString(text);
  switch (kind) {
    case TMessageKind::Warning:
      QMessageBox::warning(parent, "Warning", t);
      return true;
    case TMessageKind::Information:
      QMessageBox::information(parent, "Information", t);
      return true;
    case TMessageKind::Confirmation:
      return QMessageBox::question(parent, "Confirm", t, QMessageBox::Yes | QMessageBox::No) ==
             QMessageBox::Yes;
    case TMessageKind::Error:
      QMessageBox::critical(parent, "Error", t);
      return true;
  }
  return true;
}

std::optional<std::string> TQtHost::InputBox(const std::string& caption, const std::string& prompt,
                                             const std::string& proposed) {
  QInputDialog dialog(table_->window());
  dialog.setWindowTitle(QString::fromStdString(caption));
  dialog.setLabelText(QString::fromStdString(prompt));
  dialog.setTextValue(QString::fromStdString(proposed));
  KeepTitleWhole(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void TQtHost::TurnOpponentHand(bool faceUp) {
  if (!game_) return;
  TCardPile& hand = game_->Opponent().Hand;
  if (faceUp) {
    savedFaceUp_.clear();
    for (int i = 0; i < hand.Count; ++i) {
      savedFaceUp_.push_back(hand.Cards[i].FaceUp);
      hand.Cards[i].FaceUp = 1;
    }
  } else {
    for (int i = 0; i < hand.Count && i < int(savedFaceUp_.size()); ++i)
      hand.Cards[i].FaceUp = savedFaceUp_[i];
    savedFaceUp_.clear();
  }
  RepaintAll();
}

void TQtHost::ShowScoring(const THandResult& hand) {
  TfmScoring dialog(hand, table_->window());
  // Against the computer its hand is shown while the details are open.
  const bool turn = !hand.Network && game_ && !game_->OpponentCardsShown;
  if (turn) dialog.OnDetails = [this](bool open) { TurnOpponentHand(open); };
  dialog.exec();
}

bool TQtHost::ShowGameOver(const TMatchResult& match) {
  TfmGameOver dialog(match, table_->window());
  dialog.OnSendResult = [this, &dialog] {
    if (OnSendResult) OnSendResult(&dialog, dialog.ResultMail());
  };
  const bool yes = dialog.exec() == QDialog::Accepted;
  return yes || match.Network;
}

void TQtHost::ShowStatus(const std::string& text, bool hint) {
  if (status_) status_->ShowText(QString::fromStdString(text), hint);
}

void TQtHost::SetRulesMenuHint(const std::string& hint) {
  if (!rules_) return;
  // "short|long": the status bar shows the part after the bar.
  QString tip = QString::fromStdString(hint);
  if (const int bar = tip.indexOf('|'); bar >= 0) tip = tip.mid(bar + 1);
  rules_->setStatusTip(tip);
}

void TQtHost::SetUndoEnabled(bool enabled) {
  if (undoMeld_) undoMeld_->setEnabled(enabled);
  if (undoAll_) undoAll_->setEnabled(enabled);
}

void TQtHost::SetEndHandButton(bool visible, bool enabled) {
  if (!endHand_) return;
  endHand_->setVisible(visible);
  endHand_->setEnabled(enabled);
}

void TQtHost::ShowWhoDrawsFirst(const std::string& text) {
  // A notice still shown from the previous hand closes first.
  if (notice_) notice_->close();
  tmWhoseTurn_.stop();
  QWidget* main = table_->window();
  auto* notice = new QLabel(QString::fromStdString(text), main,
                            Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  notice->setObjectName("WhoDrawsFirst");
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setAlignment(Qt::AlignCenter);
  notice->setFrameStyle(QFrame::Box | QFrame::Plain);
  notice->setAutoFillBackground(true);
  QFont font = notice->font();
  font.setBold(true);
  notice->setFont(font);
  notice->setFixedSize(317, 28);
  const QRect frame = main->frameGeometry();
  notice->move(frame.center() - QPoint(317 / 2, 28 / 2));
  notice->show();
  notice_ = notice;
  tmWhoseTurn_.start();
}

void TQtHost::Quit() {
  if (OnQuit) {
    OnQuit();
  } else {
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }
}

}  // namespace canasta
