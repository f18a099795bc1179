/*
 * A widget that shows a TGame: it paints through PaintTable, draws hint marks and a dragged card
 * above, and after each paint hands the figures and their tips to the status bar. Mouse and key
 * events go to the drag helper or to a TTableInput built fresh from the game and the host's
 * layout. ShownNow prefers the host's shown table and otherwise builds one from the game. game_,
 * host_ and status_ may be null, and suspension stops both painting and input.
 */
#include "table/table_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "engine/game.h"
#include "table/card_pictures.h"
#include "table/hint_marks.h"
#include "table/key_position.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_painter.h"
#include "table/table_tips.h"

namespace canasta {

TTableView::TTableView(const TCardPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
  // Qt fills the palette's Window colour before paintEvent, which PaintTable expects.
  setAutoFillBackground(true);
  SetBackground(background_);
  // Tracking sends moves without a pressed button, so MouseMove sees plain hovering.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  bnEndHand_ = new QPushButton(tr("End Hand"), this);
  bnEndHand_->setObjectName("bnEndHand");
  // NoFocus keeps keystrokes with the table after a click.
  bnEndHand_->setFocusPolicy(Qt::NoFocus);
  bnEndHand_->hide();
  connect(bnEndHand_, &QPushButton::clicked, this, [this] {
    if (game_ && !game_->Busy()) game_->Apply(TSide::Player, moves::EndHand{});
  });
}

void TTableView::resizeEvent(QResizeEvent*) {
  // Top right, clear of the opponent's row and of the middle of the table.
  bnEndHand_->adjustSize();
  // Recomputed on every resize: 10 pixels from the right edge, 8 from the top.
  bnEndHand_->move(width() - bnEndHand_->width() - 10, 8);
}

TTableInput TTableView::Input() const {
  // Without a host, a default TLayout is used.
  return TTableInput(*game_, host_ ? host_->Layout : TLayout{});
}

void TTableView::mousePressEvent(QMouseEvent* event) {
  if (game_ && !suspended_ && event->button() == Qt::LeftButton)
    drag_.Press(Input(), event->position().toPoint());
}

void TTableView::mouseReleaseEvent(QMouseEvent* event) {
  if (!game_ || suspended_) return;
  // A release that ends a drag only repaints; the busy check comes after, so a drag still ends
  // while the game is busy. Other releases become clicks, any button but left or right as Middle.
  if (event->button() == Qt::LeftButton &&
      drag_.Release(Input(), ShiftOf(event->modifiers()), event->position().toPoint())) {
    update();
    return;
  }
  if (game_->Busy()) return;
  TMouseButton button = TMouseButton::Middle;
  if (event->button() == Qt::LeftButton) button = TMouseButton::Left;
  if (event->button() == Qt::RightButton) button = TMouseButton::Right;
  const QPoint at = event->position().toPoint();
  Input().MouseUp(button, ShiftOf(event->modifiers()), at.x(), at.y());
}

void TTableView::mouseMoveEvent(QMouseEvent* event) {
  if (!game_) return;
  // Dragging needs the left button held and a move past the system's drag distance.
  if ((event->buttons() & Qt::LeftButton) &&
      drag_.Move(Input(), event->position().toPoint(), QApplication::startDragDistance()))
    update();
  if (!game_->Busy()) Input().MouseMove();
}

// idle is the caller's storage: the result may point into it, valid only while idle lives.
const TShownTable* TTableView::ShownNow(TShownTable& idle) const {
  if (!game_) return nullptr;
  if (const TShownTable* shown = host_ ? host_->Shown() : nullptr) return shown;
  idle = TShownTable(*game_, host_ ? host_->Layout : TLayout{});
  return &idle;
}

bool TTableView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    TShownTable idle;
    const TShownTable* shown = suspended_ ? nullptr : ShownNow(idle);
    const QString tip = shown ? TTableTips::CountTipAt(*shown, help->pos()) : QString();
    // 40 pixels higher than usual, as every tooltip of the window.
    if (tip.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos() - QPoint(0, 40), tip, this);
    return true;
  }
  if (event->type() == QEvent::ShortcutOverride && game_) {
    // Ctrl+Q melds three queens in the meld mode; only outside the modes
    // does it quit.
    const TGame& g = *game_;
    const bool keyboardMode = g.State().Player().TurnPhase >= PhaseKeyMeld &&
                              g.State().Player().TurnPhase <= PhaseKeyWildcard;
    // Accepting the override makes Qt deliver the key as a key press instead of firing the
    // shortcut.
    if (keyboardMode && NamesHandColumn(VirtualKeyOf(*static_cast<QKeyEvent*>(event)))) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void TTableView::keyPressEvent(QKeyEvent* event) {
  const int key = VirtualKeyOf(*event);
  // Key 0 has no mapping; such keys, and any key while busy or suspended, go to the base handler.
  if (!game_ || suspended_ || key == 0 || game_->Busy()) {
    QWidget::keyPressEvent(event);
    return;
  }
  Input().KeyDown(key, ShiftOf(event->modifiers()));
}

void TTableView::ShowHint(const TMasterMove& move) {
  hint_ = move;
  // Recorded so HintShown counts the hint only while the game's position key stays the same.
  hintPosition_ = game_ ? HintPositionKey(*game_) : 0;
  update();
}

bool TTableView::HintShown() const {
  return game_ && hint_.Kind != TMasterMove::TKind::None &&
         hintPosition_ == HintPositionKey(*game_);
}

void TTableView::HintOver() {
  hint_ = {};
  // The game repaints only what its move changed; the marks lie elsewhere too.
  update();
  if (status_) status_->EndAside();
}

void TTableView::SetBackground(const QColor& color) {
  background_ = color;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  update();
}

void TTableView::SetPaintingSuspended(bool suspended) {
  suspended_ = suspended;
  update();
}

void TTableView::paintEvent(QPaintEvent*) {
  if (suspended_ || !game_) return;
  QPainter painter(this);
  TPaintOptions options;
  options.Background = background_;
  const TPictureSource source = [this](int i) -> const QPixmap& { return pictures_.Picture(i); };
  TShownTable idle;
  const TShownTable* shown = ShownNow(idle);
  // Only the locally built table is changed; the host's shown table is left as it is.
  if (drag_.Dragging() && shown == &idle) drag_.HideDraggedCard(idle);
  const TPaintResult result = PaintTable(painter, *shown, source, options);
  if (HintShown() && shown == &idle) PaintHintMarks(painter, *game_, idle.Layout, hint_);
  // Once the position has moved, HintOver clears the hint, ends the aside and schedules another
  // paint.
  if (hint_.Kind != TMasterMove::TKind::None && !HintShown()) HintOver();
  // Drawn last, so the dragged card lies above everything.
  if (drag_.Dragging())
    drag_.Paint(painter, pictures_.Picture(
                             FacePicture(game_->State().Player().Hand.Cards[drag_.HandIndex()])));
  if (status_) {
    // Every paint refreshes the panels; SetFigures and SetFigureTips skip values that did not
    // change.
    status_->SetFigures(result.Figures);
    status_->SetFigureTips(TTableTips::StatusTips(*shown, game_->OpponentName));
  }
}

}  // namespace canasta
