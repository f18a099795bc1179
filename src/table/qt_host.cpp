/*
 * Turns each engine request into a play pushed onto the show queue with a snapshot of the table
 * taken as the request arrives, so the queue later shows the table as the engine had it then.
 * Plays that start an animation or open a dialog are resumed by the host, not by the queue:
 * EndAnimation, or the dialog's finished signal, calls Resume. A card move runs through Animate,
 * which sets up movement_ and shows the first step at once; then tmStep_ calls AnimationStep every
 * StepMillis until the steps run out, then the optional darker flash, then EndAnimation.
 */
#include "table/qt_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QRegion>
#include <cmath>

#include "table/dialog_title.h"
#include "table/engine_text.h"
#include "table/plain_text.h"
#include "table/scoring_dialogs.h"
#include "table/status_bar.h"

namespace canasta {
namespace {
// The who-draws-first notice is never narrower than NoticeWidth; NoticeMargin is added to its
// text's own width, and its height is fixed.
constexpr int NoticeWidth = 317, NoticeHeight = 28, NoticeMargin = 16;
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
  // The moving card is a child label of the table that mouse events pass through, so clicks still
  // reach the table during a move.
  moving_ = new QLabel(table);
  moving_->setObjectName("movingCard");
  moving_->setAttribute(Qt::WA_TransparentForMouseEvents);
  moving_->hide();
  tmWhoseTurn_.setObjectName("tmWhoseTurn");
  tmWhoseTurn_.setSingleShot(true);
  tmWhoseTurn_.setInterval(WhoseTurnMillis);
  // notice_ is a guarded pointer; it turns null once the notice closes itself and is deleted
  // (WA_DeleteOnClose), so the timer may fire after that.
  connect(&tmWhoseTurn_, &QTimer::timeout, this, [this] {
    if (notice_) notice_->close();
  });
  tmStep_.setObjectName("tmCardStep");
  connect(&tmStep_, &QTimer::timeout, this, &TQtHost::AnimationStep);
}

TQtHost::~TQtHost() {
  // The notice's parent is the main window, not the host, so the host deletes a notice that is
  // still open.
  if (notice_) notice_->deleteLater();
}

void TQtHost::SetUndoActions(QAction* undoMeld, QAction* undoAll) {
  undoMeld_ = undoMeld;
  undoAll_ = undoAll;
}

// E.g. dx 300, dy 400 gives a distance of 500; speed 10 divides by 41, giving 12.2, so 12 steps;
// speed 0 divides by 1, giving 500 steps.
int TQtHost::AnimationSteps(int32_t dx, int32_t dy, int speed) {
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  return static_cast<int>(std::lround(distance / (speed * 4 + 1)));
}

void TQtHost::Push(TShowQueue::TPlay play) {
  std::shared_ptr<const TShownTable> table;
  // Without a game, the play is queued with no table snapshot.
  if (game_) table = std::make_shared<const TShownTable>(*game_, Layout);
  queue_.Push(std::move(table), std::move(play));
}

void TQtHost::Later(std::function<void()> f) {
  Push([f = std::move(f)] {
    f();
    return TShowQueue::TWait{};
  });
}

void TQtHost::ShowMoving(const QPixmap& picture, QPoint at) {
  moving_->setPixmap(picture);
  moving_->resize(picture.deviceIndependentSize().toSize());
  moving_->move(at);
  moving_->raise();
  moving_->show();
}

void TQtHost::MoveCardAnimated(const TCard& card, const TTablePlace& from, const TTablePlace& to) {
  // The engine's places become pixels with the current Layout now, when the request arrives, not
  // when it is played.
  const TPoint a = PointOf(Layout, from), b = PointOf(Layout, to);
  MoveCardAnimatedEx(card, a.X, a.Y, b.X, b.Y, false);
}

void TQtHost::MoveCardAnimatedEx(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                                 int32_t toY, bool highlight) {
  Push([=, this] {
    Animate(card, QPoint(fromX, fromY), QPoint(toX, toY), highlight);
    // Animate returns before the movement ends; EndAnimation resumes the queue.
    return TShowQueue::TWait{0, true, true};
  });
}

void TQtHost::Animate(const TCard& card, QPoint from, QPoint to, bool highlight) {
  static const QPixmap none;
  TMovement& m = movement_;
  // Card codes count from 1 and the picture source from 0; without a source the picture is the
  // static empty pixmap.
  m.Picture = pictures_ ? pictures_(card.Code - 1) : none;
  m.From = from;
  m.To = to;
  m.Highlight = highlight;
  m.X = from.x();
  m.Y = from.y();
  m.Done = 0;
  // With movement off, or a path shorter than half a divisor, Steps is 0: the first AnimationStep
  // goes straight to the flash or to EndAnimation, and no timer starts.
  m.Steps = CardMovement ? AnimationSteps(to.x() - from.x(), to.y() - from.y(), CardSpeed) : 0;
  if (m.Steps > 0) {
    m.Dx = double(to.x() - from.x()) / m.Steps;
    m.Dy = double(to.y() - from.y()) / m.Steps;
  }
  lastPath_.clear();
  AnimationStep();
  // The first point was shown synchronously above; the timer plays the remaining ones.
  if (m.Steps > 0) tmStep_.start(StepMillis);
}

void TQtHost::AnimationStep() {
  TMovement& m = movement_;
  // Done counts points shown: with 12 steps they are from, from+D, ... from+11D. The end point
  // itself is drawn only by the flash or by the repaint in EndAnimation, and lastPath_ holds
  // exactly Steps points.
  if (m.Done < m.Steps) {
    const QPoint at(static_cast<int>(std::lround(m.X)), static_cast<int>(std::lround(m.Y)));
    lastPath_.push_back(at);
    ShowMoving(m.Picture, at);
    m.X += m.Dx;
    m.Y += m.Dy;
    ++m.Done;
    return;
  }
  tmStep_.stop();
  if (m.Highlight) {
    // The card flashes darker at its end point before it settles.
    m.Highlight = false;
    ShowMoving(HighlightedPicture(m.Picture), m.To);
    // The host is the context of the single shot, so it cannot fire into a destroyed host.
    QTimer::singleShot(HighlightMillis, this, [this] { EndAnimation(); });
    return;
  }
  EndAnimation();
}

void TQtHost::EndAnimation() {
  const TMovement& m = movement_;
  moving_->hide();
  // The card now lies where the engine stored it: show both ends at once,
  // as the moving picture only ever exposed parts of them.
  QSize size = m.Picture.deviceIndependentSize().toSize();
  // A null picture has an empty size; the card size of the shown table's layout is used instead.
  // With nothing shown, the region stays empty.
  if (size.isEmpty()) {
    if (const TShownTable* shown = Shown())
      size = QSize(shown->Layout.CardWidth, shown->Layout.CardHeight);
  }
  // repaint paints synchronously, so both ends are up to date before the queue plays its next
  // step.
  table_->repaint(QRegion(QRect(m.From, size)) + QRegion(QRect(m.To, size)));
  // Only here does the queue go on, so no later request is played while a card is still moving.
  queue_.Resume();
}

void TQtHost::Pause(int32_t milliseconds) {
  // A pause of zero or less adds nothing to the queue.
  if (milliseconds <= 0) return;
  Push([milliseconds] { return TShowQueue::TWait{milliseconds, false, true}; });
}

void TQtHost::TableChanged(const TTableChange& change) {
  // A change with no area on this layout repaints nothing.
  if (const std::optional<TArea> a = AreaOf(Layout, change))
    RepaintArea(QRect(a->Left, a->Top, a->Width, a->Height));
}

void TQtHost::RepaintArea(const QRect& area) {
  Push([=, this] {
    table_->repaint(area);
    return TShowQueue::TWait{};
  });
}

void TQtHost::RepaintAll() {
  Push([this] {
    table_->repaint();
    return TShowQueue::TWait{};
  });
}

void TQtHost::SetBusyCursor(bool busy) {
  Push([this, busy] {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // busyDepth_ counts the override cursors set, so that each restore matches a set; a "not
      // busy" at depth 0 does nothing and keeps Qt's cursor stack balanced.
      ++busyDepth_;
    } else if (busyDepth_ > 0) {
      QApplication::restoreOverrideCursor();
      --busyDepth_;
    }
    return TShowQueue::TWait{};
  });
}

namespace {

struct TMessageLook {
  QMessageBox::Icon Icon;
  QString Title;
};

// Error, and any value not listed, falls through to the critical look.
TMessageLook LookOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Warning:
      return {QMessageBox::Warning, TQtHost::tr("Warning")};
    case TMessageKind::Information:
      return {QMessageBox::Information, TQtHost::tr("Information")};
    case TMessageKind::Confirmation:
      return {QMessageBox::Question, TQtHost::tr("Confirm")};
    case TMessageKind::Error:
      break;
  }
  return {QMessageBox::Critical, TQtHost::tr("Error")};
}

}  // namespace

bool TQtHost::MessageNow(TMessageKind kind, const TText& text) {
  const TMessageLook look = LookOf(kind);
  // Shown at once and blocking in exec, outside the queue.
  QMessageBox box(
      look.Icon, look.Title, Translated(text),
      kind == TMessageKind::Confirmation ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
      table_->window());
  ShowAsPlainText(box);
  const int answer = box.exec();
  // Only a confirmation can return false, for any answer but Yes.
  return kind != TMessageKind::Confirmation || answer == QMessageBox::Yes;
}

void TQtHost::MessageBox(TMessageKind kind, const TText& engineText) {
  // Translated when the engine asks, so the text is fixed before the play runs.
  const QString text = Translated(engineText);
  Push([=, this] {
    OpenMessage(kind, text);
    return TShowQueue::TWait{0, true, false};
  });
}

void TQtHost::OpenMessage(TMessageKind kind, const QString& text) {
  const TMessageLook look = LookOf(kind);
  auto* box = new QMessageBox(look.Icon, look.Title, text, QMessageBox::Ok, table_->window());
  ShowAsPlainText(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  // The box deletes itself on close; its closing lets the queue go on.
  connect(box, &QDialog::finished, this, [this] { queue_.Resume(); });
  box->open();
}

void TQtHost::ShowScoring(const THandResult& hand) {
  Push([=, this] {
    OpenScoring(hand);
    return TShowQueue::TWait{0, true, false};
  });
}

void TQtHost::OpenScoring(const THandResult& hand) {
  auto* dialog = new TfmScoring(hand, table_->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  // Against the computer its hand is shown while the details are open.
  const std::shared_ptr<const TShownTable> asDealt = queue_.Current();
  // Applies only against the computer and only if the snapshot still hides the opponent's hand. A
  // copy with every opponent card face up is swapped in while the details are open, and the dealt
  // snapshot is put back after.
  if (!hand.Network && asDealt && !asDealt->State.OpponentCardsShown) {
    auto faceUp = std::make_shared<TShownTable>(*asDealt);
    TCardPile& cards = faceUp->State.Opponent().Hand;
    for (int i = 0; i < cards.Count; ++i) cards.Cards[i].FaceUp = 1;
    dialog->OnDetails = [this, asDealt, faceUp](bool open) {
      queue_.ReplaceShown(open ? std::shared_ptr<const TShownTable>(faceUp) : asDealt);
      table_->repaint();
    };
  }
  connect(dialog, &QDialog::finished, this, [this] { queue_.Resume(); });
  dialog->open();
}

std::optional<bool> TQtHost::ShowGameOver(const TMatchResult& match) {
  Push([=, this] {
    OpenGameOver(match);
    return TShowQueue::TWait{0, true, false};
  });
  // No answer now; it reaches the game later through AnswerPlayOn when the dialog closes.
  return std::nullopt;
}

void TQtHost::OpenGameOver(const TMatchResult& match) {
  auto* dialog = new TfmGameOver(match, table_->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  // The callback is stored in the dialog, so the dialog pointer it captures lives as long as the
  // callback can be called.
  dialog->OnSendResult = [this, dialog] {
    if (OnSendResult) OnSendResult(dialog, dialog->ResultMail());
  };
  const bool network = match.Network;
  connect(dialog, &QDialog::finished, this, [this, network](int result) {
    // The answer is a move of its own; what it deals joins the queue
    // behind this dialog.
    if (game_) game_->AnswerPlayOn(result == QDialog::Accepted || network);
    queue_.Resume();
  });
  dialog->open();
}

void TQtHost::ShowStatus(const TText& engineText, bool hint) {
  const QString text = Translated(engineText);
  Push([=, this] {
    if (status_) status_->ShowText(text, hint);
    return TShowQueue::TWait{};
  });
}

void TQtHost::SetRulesMenuHint(const TText& engineHint) {
  const QString hint = Translated(engineHint);
  Push([=, this] {
    ShowRulesMenuHint(hint);
    return TShowQueue::TWait{};
  });
}

void TQtHost::ShowRulesMenuHint(const QString& hint) {
  if (!rules_) return;
  // "short|long": the status bar shows the part after the bar.
  QString tip = hint;
  // E.g. "Rules|Plays by the standard rules" sets the tip "Plays by the standard rules"; a hint
  // without a bar is used whole.
  if (const int bar = tip.indexOf('|'); bar >= 0) tip = tip.mid(bar + 1);
  rules_->setStatusTip(tip);
}

void TQtHost::SetUndoEnabled(bool enabled) {
  Push([=, this] {
    if (undoMeld_) undoMeld_->setEnabled(enabled);
    if (undoAll_) undoAll_->setEnabled(enabled);
    return TShowQueue::TWait{};
  });
}

void TQtHost::SetEndHandButton(bool visible, bool enabled) {
  Push([=, this] {
    if (endHand_) {
      endHand_->setVisible(visible);
      endHand_->setEnabled(enabled);
    }
    return TShowQueue::TWait{};
  });
}

void TQtHost::ShowWhoDrawsFirst(const TText& engineText) {
  const QString text = Translated(engineText);
  Push([=, this] {
    OpenWhoDrawsFirst(text);
    return TShowQueue::TWait{};
  });
}

void TQtHost::OpenWhoDrawsFirst(const QString& text) {
  // A notice still shown from the previous hand closes first.
  if (notice_) notice_->close();
  tmWhoseTurn_.stop();
  QWidget* main = table_->window();
  auto* notice =
      new QLabel(text, main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  notice->setObjectName("WhoDrawsFirst");
  ShowAsPlainText(*notice);
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->setAlignment(Qt::AlignCenter);
  notice->setFrameStyle(QFrame::Box | QFrame::Plain);
  notice->setAutoFillBackground(true);
  QFont font = notice->font();
  font.setBold(true);
  notice->setFont(font);
  // As wide as its text needs in a longer language, never narrower than in English.
  const int width = std::max(NoticeWidth, notice->sizeHint().width() + NoticeMargin);
  notice->setFixedSize(width, NoticeHeight);
  const QRect frame = main->frameGeometry();
  // Centred on the main window's frame.
  notice->move(frame.center() - QPoint(width / 2, NoticeHeight / 2));
  notice->show();
  notice_ = notice;
  tmWhoseTurn_.start();
}

void TQtHost::Quit() {
  Push([this] {
    if (OnQuit)
      OnQuit();
    else
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return TShowQueue::TWait{};
  });
}

}  // namespace canasta
