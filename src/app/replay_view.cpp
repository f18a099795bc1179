/*
 * Shows one recorded hand move by move on a table canvas, with a status bar, a row of step
 * controls floated over the canvas's top right corner, and a review panel under them that starts
 * hidden. Start copies the match, builds a THandReplay for one hand and resets to step 0. Every
 * way of moving ends in GoTo, which clamps the step and calls Show; Show rebuilds the shown copy,
 * sets which buttons are enabled, writes the status text and asks the canvas to repaint. A timer
 * plays the hand by calling Next. The review reads replay_, so it is stopped before replay_ is
 * replaced or the view is destroyed.
 */
#include "app/replay_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/replay_review.h"
#include "table/card_pictures.h"
#include "table/engine_text.h"
#include "table/status_bar.h"
#include "table/table_painter.h"

namespace canasta {

// Works on a copy: the caller's position is not changed. Only the opponent's hand is turned face
// up.
TShownTable ReplayShown(const TGameState& position, const TLayout& layout) {
  TShownTable shown;
  shown.State = position;
  shown.Layout = layout;
  // Both hands lie open: the replay hides nothing, whatever the match showed.
  shown.State.OpponentCardsHidden = 0;
  TCardPile& hand = shown.State.Side(TSide::Opponent).Hand;
  // Only the first Count cards are in the hand, so only those are turned.
  for (int i = 0; i < hand.Count; ++i) hand.Cards[i].FaceUp = 1;
  return shown;
}

// The table of the replay: painted as the game's table is, from the shown
// copy; it takes no clicks.
class TReplayView::TCanvas : public QWidget {
 public:
  // The canvas is created as a child of the view, so Qt deletes it with the view and view_ stays
  // valid for the canvas's whole life.
  TCanvas(TReplayView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  // The palette's Window colour makes the auto-filled background match the colour that PaintTable
  // is given.
  void SetBackground(const QColor& color) {
    background_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
  }
  TPaintResult Painted;

 protected:
  // Paints from view_.shown_, which Show rebuilt before calling update(). It keeps the result and
  // passes its figures to the status bar on every paint.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TPaintOptions options;
    options.Background = background_;
    const TPictureSource source = [this](int i) -> const QPixmap& {
      return view_.pictures_.Picture(i);
    };
    Painted = PaintTable(painter, view_.shown_, source, options);
    view_.status_->SetFigures(Painted.Figures);
  }
  // The controls and the review are children of the canvas and sit outside any layout, so they are
  // placed again on each resize.
  void resizeEvent(QResizeEvent*) override { view_.PlaceControls(); }

 private:
  TReplayView& view_;
  QColor background_;
};

namespace {

QPushButton* StepButton(const QString& caption, const QString& tip, const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  b->setToolTip(tip);
  // The keys stay with the replay: no button takes them.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// StrongFocus lets the view take the keys that keyPressEvent handles; the step buttons and the
// speed box take no focus.
TReplayView::TReplayView(const TCardPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
  setObjectName("replayView");
  setFocusPolicy(Qt::StrongFocus);
  canvas_ = new TCanvas(*this, this);
  status_ = new TStatusBar(this);
  status_->setObjectName("replayStatus");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(canvas_, 1);
  layout->addWidget(status_);

  // The controls lie over the table's top right corner, where the End Hand
  // button of the live table goes: the table keeps its whole height.
  controls_ = new QWidget(canvas_);
  controls_->setObjectName("replayControls");
  auto* row = new QHBoxLayout(controls_);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(2);
  bnStart = StepButton("|<", tr("To the deal (Home)"), "bnReplayStart");
  bnPrevious = StepButton("<", tr("The move before (Left)"), "bnReplayPrevious");
  bnNext = StepButton(">", tr("The next move (Right)"), "bnReplayNext");
  bnEnd = StepButton(">|", tr("To the last move (End)"), "bnReplayEnd");
  bnPlay = StepButton(tr("Play"), tr("Play the moves one after the other (Space)"), "bnReplayPlay");
  bnPlay->setCheckable(true);
  cbSpeed = new QComboBox;
  cbSpeed->setObjectName("cbReplaySpeed");
  cbSpeed->setFocusPolicy(Qt::NoFocus);
  cbSpeed->addItems({tr("Slow"), tr("Normal"), tr("Fast")});
  cbSpeed->setCurrentIndex(DefaultSpeed);
  cbSpeed->setToolTip(tr("The speed of play"));
  bnReview = StepButton(tr("Review"), tr("The Master's view of your decisions in this hand"),
                        "bnReplayReview");
  bnBack = StepButton(tr("Back to Game"), tr("Leave the replay for the game in progress (Esc)"),
                      "bnReplayBack");
  // The review lies over the table below the controls, as they do: the
  // table keeps its width, and the controls their room at 640 x 480.
  review_ = new TReplayReview(canvas_);
  review_->setAutoFillBackground(true);
  review_->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{bnStart, bnPrevious, bnNext, bnEnd, bnPlay,
                                                    cbSpeed, bnReview, bnBack})
    row->addWidget(w);
  // Keeps the arrow buttons as narrow as their captions: the text's advance plus 16 pixels.
  for (QPushButton* b : {bnStart, bnPrevious, bnNext, bnEnd})
    b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
  connect(bnStart, &QPushButton::clicked, this, &TReplayView::ToStart);
  connect(bnPrevious, &QPushButton::clicked, this, &TReplayView::Previous);
  connect(bnNext, &QPushButton::clicked, this, &TReplayView::Next);
  connect(bnEnd, &QPushButton::clicked, this, &TReplayView::ToEnd);
  connect(bnPlay, &QPushButton::toggled, this, &TReplayView::SetPlaying);
  connect(cbSpeed, &QComboBox::currentIndexChanged, this,
          [this](int speed) { timer_.setInterval(SpeedMillis[std::clamp(speed, 0, 2)]); });
  connect(bnBack, &QPushButton::clicked, this, &TReplayView::BackToGame);
  connect(bnReview, &QPushButton::clicked, this, &TReplayView::StartReview);
  connect(review_, &TReplayReview::MoveChosen, this, [this](size_t move) {
    // Play stops first, so the timer cannot move on from the chosen move.
    SetPlaying(false);
    GoTo(move);
  });
  // StartReview disables the button; it comes back when the review reports that it has finished.
  connect(review_, &TReplayReview::Finished, this, [this] { bnReview->setEnabled(true); });
  timer_.setObjectName("tmReplay");
  timer_.setInterval(SpeedMillis[DefaultSpeed]);
  connect(&timer_, &QTimer::timeout, this, [this] {
    Next();
    // At the last move Next changes nothing, because GoTo clamps, so play stops once the step
    // reaches MoveCount.
    if (replay_ && step_ >= replay_->MoveCount()) SetPlaying(false);
  });
}

// The body runs before the members are destroyed, and the review widget is deleted with the
// children afterwards. Stopping here joins the worker while replay_ still exists.
TReplayView::~TReplayView() {
  StopReview();
}

void TReplayView::Start(TMatchRecord match, size_t hand, const TLayout& layout,
                        const QColor& background) {
  // Play and the review stop before match_ and replay_ are replaced. The replay is built from the
  // stored match_, after the move.
  SetPlaying(false);
  // The review reads the replay it was started on.
  StopReview();
  review_->hide();
  match_ = std::move(match);
  hand_ = hand;
  replay_ = std::make_unique<THandReplay>(match_, hand_);
  layout_ = layout;
  canvas_->SetBackground(background);
  step_ = 0;
  Show();
}

void TReplayView::StartReview() {
  // Ignored when there is nothing to review or a review is already running.
  if (!replay_ || review_->Running()) return;
  bnReview->setEnabled(false);
  review_->show();
  review_->raise();
  // Places the panel before the worker starts, so it has its size from the first progress report.
  PlaceControls();
  review_->Start(*replay_);
}

void TReplayView::StopReview() {
  // Re-enables the button even when no review was running.
  review_->Stop();
  bnReview->setEnabled(true);
}

void TReplayView::hideEvent(QHideEvent* event) {
  // Back to the game or the window closing: the review stops with it (not
  // when the window is only minimized).
  if (!event->spontaneous()) StopReview();
  QWidget::hideEvent(event);
}

// Show dereferences replay_, so before the first Start only the layout is kept.
void TReplayView::SetTableLayout(const TLayout& layout) {
  layout_ = layout;
  if (replay_) Show();
}

void TReplayView::GoTo(size_t step) {
  if (!replay_) return;
  // Example: with 12 moves, GoTo(15) shows step 12. Next at step 12 asks for 13 and stays at 12.
  step_ = std::min(step, replay_->MoveCount());
  Show();
}

void TReplayView::Next() {
  GoTo(step_ + 1);
}

void TReplayView::Previous() {
  // step_ is unsigned: at 0, step_ - 1 would wrap to the largest value and GoTo would clamp it to
  // the last move.
  if (step_ > 0) GoTo(step_ - 1);
}

void TReplayView::ToEnd() {
  if (replay_) GoTo(replay_->MoveCount());
}

void TReplayView::SetPlaying(bool playing) {
  // At the last move, play starts again from the deal.
  if (playing && replay_ && step_ >= replay_->MoveCount()) GoTo(0);
  if (playing)
    timer_.start();
  else
    timer_.stop();
  // bnPlay's toggled signal is connected to SetPlaying. Blocking it lets setChecked show the state
  // without calling back in.
  const QSignalBlocker quiet(bnPlay);
  bnPlay->setChecked(playing);
  bnPlay->setText(playing ? tr("Pause") : tr("Play"));
}

// Needs replay_. At step 0 the back buttons are disabled, at the last step the forward ones, and
// Play is disabled when the hand has no moves.
void TReplayView::Show() {
  shown_ = ReplayShown(replay_->PositionAfter(step_), layout_);
  const size_t last = replay_->MoveCount();
  bnStart->setEnabled(step_ > 0);
  bnPrevious->setEnabled(step_ > 0);
  bnNext->setEnabled(step_ < last);
  bnEnd->setEnabled(step_ < last);
  bnPlay->setEnabled(last > 0);
  PlaceControls();
  const QString text = StepText();
  status_->ShowText(text, false);
  status_->setToolTip(text);
  canvas_->update();
}

void TReplayView::PlaceControls() {
  controls_->adjustSize();
  // Keeps a 4 px margin from the right edge and never goes left of 0.
  controls_->move(std::max(0, canvas_->width() - controls_->width() - 4), 0);
  // Example: a 640 x 480 canvas with controls 30 high gives a panel 300 wide at x = 336, y = 30,
  // and 225 high.
  const int width = std::min(ReviewWidth, canvas_->width() / 2);
  const int top = controls_->height();
  review_->setGeometry(canvas_->width() - width - 4, top, width,
                       std::max(0, (canvas_->height() - top) / 2));
}

// Step n has made n moves, so it says move n - 1 of Moves(). Hands are counted from 0 and shown
// from 1. At the last step a record error is reported before "the hand is over".
QString TReplayView::StepText() const {
  const size_t last = replay_->MoveCount();
  const int number = static_cast<int>(hand_) + 1;
  QString text = step_ == 0 ? tr("Hand %1 as dealt").arg(number)
                            : tr("Move %1 of %2: %3")
                                  .arg(step_)
                                  .arg(last)
                                  .arg(Translated(replay_->Moves()[step_ - 1].Said));
  if (step_ == last && !replay_->Error().empty())
    text += tr(" (the record stops here: %1)").arg(QString::fromStdString(replay_->Error()));
  else if (step_ == last && replay_->Ended())
    text += tr(" (the hand is over)");
  return text;
}

void TReplayView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      Next();
      break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      Previous();
      break;
    case Qt::Key_Home:
      ToStart();
      break;
    case Qt::Key_End:
      ToEnd();
      break;
    case Qt::Key_Space:
      SetPlaying(!Playing());
      break;
    case Qt::Key_Escape:
      emit BackToGame();
      break;
    default:
      // Keys not handled here go to QWidget and are not accepted here.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace canasta
