// The Qt host: the engine's requests return at once and are shown in order
// afterwards; the animation's step count and straight path, the case
// without animation, the flash of a highlighted card, input ignored while
// the queue plays, the hint flash and the who-draws-first notice.
#include "table/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>

#include "support/position.h"
#include "support/state_writer.h"
#include "table/scoring_dialogs.h"
#include "table/status_bar.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

// One row of the step table: a move's offset in pixels, the card speed, and the step count
// AnimationSteps must return.
struct StepCase {
  int dx, dy, speed, steps;
};

// Every row fits steps = round(distance / (speed * 4 + 1)). For example, 410 at speed 10 gives 410
// / 41 = 10, 21 gives 0.51 and rounds to 1, and the 3-4-5 offset at speed 0 divides 5 by 1.
TEST(Animation, StepCountIsTheDistanceOverSpeedTimesFourPlusOne) {
  const StepCase cases[] = {
      {410, 0, 10, 10}, {0, -410, 10, 10}, {300, 400, 10, 12},  // 500 / 41 = 12.2
      {20, 0, 10, 0},                                           // shorter than half a step
      {21, 0, 10, 1},   {3, 4, 0, 5},      {100, 0, 5, 5},      // 100 / 21 = 4.76
      {0, 0, 0, 0},
  };
  // The rows carry no label, so the streamed offset and speed name the failing row.
  for (const StepCase& c : cases)
    EXPECT_EQ(TQtHost::AnimationSteps(c.dx, c.dy, c.speed), c.steps)
        << c.dx << "," << c.dy << " speed " << c.speed;
}

TEST(Keys, QtKeysBecomeTheEngineKeyCodes) {
  const std::pair<int, int> cases[] = {
      {Qt::Key_F1, keys::F1},
      {Qt::Key_F6, keys::F6},
      {Qt::Key_F10, keys::F10},
      {Qt::Key_F11, keys::F11},
      {Qt::Key_Escape, keys::Escape},
      {Qt::Key_Delete, keys::Delete},
      {Qt::Key_0, keys::Digit0},
      {Qt::Key_7, keys::Digit0 + 7},
      {Qt::Key_A, keys::LetterA},
      {Qt::Key_W, keys::LetterA + 22},
      {Qt::Key_Shift, 0},
      {Qt::Key_Left, 0},
  };
  // Digits and letters are offsets from the first key of their range: Key_7 gives Digit0 + 7 and
  // Key_W gives LetterA + 22. Keys the engine has no code for, such as Shift and the arrows, give
  // 0.
  for (const auto& [qt, expected] : cases) EXPECT_EQ(VirtualKey(qt), expected) << qt;
  // Each modifier flag is read on its own: Alt stays false when only Shift and Ctrl are set.
  const TShiftState s = ShiftOf(Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(s.Shift);
  EXPECT_TRUE(s.Ctrl);
  EXPECT_FALSE(s.Alt);
}

// A table that remembers what it was asked to repaint.
class PaintRecorder : public QWidget {
 public:
  using QWidget::QWidget;
  // Holds the union of every region Qt asked this widget to repaint; tests clear it just before
  // the action they check.
  QRegion Painted;

 protected:
  // Only adds up the region and draws nothing, so the record shows exactly what was requested.
  void paintEvent(QPaintEvent* event) override { Painted += event->region(); }
};

// A shown window holding the recording table and a status bar, a game, and fake card pictures
// built from the game's layout, all handed to the host under test.
struct HostFixture : testing::Test {
  QWidget window;
  PaintRecorder* table = new PaintRecorder(&window);
  TStatusBar* status = new TStatusBar(&window);
  TTableGame t{3};
  TFakePictures pictures{ComputeLayout(3)};
  // Declared last, so it is destroyed first, while the table and status bar it was given still
  // live; they are deleted with window, which goes last.
  TQtHost host{table, status};

  HostFixture() {
    window.resize(1280, 1024);
    table->setGeometry(0, 0, 1280, 1000);
    host.SetGame(&t.G());
    host.SetPictures(pictures.Source());
    // Zero delay between animation frames lets queued moves finish quickly; the window is shown so
    // the widgets get real paint events.
    host.StepMillis = 0;
    window.show();
  }
  // Waits until the host has shown everything it was asked to.
  bool Shown(int timeoutMs = 3000) {
    // Passes when the host's queue has emptied within timeoutMs.
    return WaitUntil([&] { return !host.Presenting(); }, timeoutMs);
  }
};

// The five-second pause is only queued, so the call returns at once. The move and the status text
// wait behind it, and Resume ends the running pause early so the rest plays out.
TEST_F(HostFixture, RequestsReturnAtOnceAndAreShownInOrderAfterwards) {
  QElapsedTimer clock;
  clock.start();
  host.Pause(5000);
  host.MoveCardAnimatedEx(MakeCard(13), 3, 368, 903, 20, false);
  host.ShowStatus("after the pause", false);
  EXPECT_LT(clock.elapsed(), 1000) << "nothing waits inside the engine's call";
  EXPECT_TRUE(host.Presenting());
  EXPECT_TRUE(host.LastPath().empty()) << "the move comes after the pause";
  EXPECT_NE(status->Text(), "after the pause");
  // The host's own Shown() turns non-null once the pause is playing, so Resume below ends a
  // running pause rather than one not yet begun.
  ASSERT_TRUE(WaitUntil([&] { return host.Shown() != nullptr; }));
  QTest::qWait(50);
  host.Queue().Resume();  // the pause ends early
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(host.LastPath().empty());
  EXPECT_EQ(status->Text(), "after the pause");
}

// host.Shown() is the table as it stood when a queued step was asked for; it is painted instead of
// the live game while the queue plays, and is null once the queue has caught up.
TEST_F(HostFixture, WhileTheQueuePlaysTheTableOfItsStepIsShown) {
  TGame& g = t.G();
  const int before = g.State().Stock.Count;
  host.Pause(100);
  // Lowers the stock count right after queuing the pause, as the engine would go on without
  // waiting.
  MutableStateForTest(g).Stock.Count = before - 1;  // the engine moves on at once
  host.RepaintAll();
  ASSERT_NE(host.Shown(), nullptr);
  EXPECT_EQ(host.Shown()->State.Stock.Count, before) << "the pause shows the table before the move";
  // Passes once a later snapshot, the one RepaintAll asked for, carries the new count, or once
  // nothing is being presented.
  EXPECT_TRUE(
      WaitUntil([&] { return !host.Shown() || host.Shown()->State.Stock.Count != before; }));
  ASSERT_TRUE(Shown());
  EXPECT_EQ(host.Shown(), nullptr) << "caught up: the game itself is painted";
  SetPosition(g, [&](TGameState& pos) { pos.Stock.Count = before; });
}

TEST_F(HostFixture, MoveFollowsAStraightLineInTheComputedSteps) {
  const TCard card = MakeCard(13);
  host.MoveCardAnimatedEx(card, 3, 368, 903, 20, false);
  ASSERT_TRUE(Shown());
  // The offset is (900, -348), about 965 pixels; 965 / 41 = 23.5 rounds to 24 steps.
  const int n = TQtHost::AnimationSteps(900, -348, 10);
  ASSERT_EQ(static_cast<int>(host.LastPath().size()), n);
  EXPECT_EQ(host.LastPath().front(), QPoint(3, 368));
  // Frame i lies at the fraction i / n of the straight line; one pixel of slack allows for
  // rounding.
  for (int i = 0; i < n; ++i) {
    const QPoint expected(static_cast<int>(std::lround(3 + 900.0 * i / n)),
                          static_cast<int>(std::lround(368 - 348.0 * i / n)));
    EXPECT_LE((host.LastPath()[i] - expected).manhattanLength(), 1) << i;
  }
  // The label that carries the card in flight is hidden again once the move ends.
  EXPECT_FALSE(host.MovingCard()->isVisible());
}

TEST_F(HostFixture, BothEndsAreRepaintedAfterTheMove) {
  for (bool movement : {true, false}) {
    host.CardMovement = movement;
    // Lets earlier paints settle before Painted is cleared, so only this move's repaints are
    // counted.
    QTest::qWait(20);
    table->Painted = QRegion();
    host.MoveCardAnimatedEx(MakeCard(20), 3, 368, 700, 600, false);
    ASSERT_TRUE(Shown());
    const QSize card(t.L().CardWidth, t.L().CardHeight);
    for (const QRect end : {QRect(QPoint(3, 368), card), QRect(QPoint(700, 600), card)})
      EXPECT_EQ(table->Painted.intersected(end), QRegion(end)) << movement;
  }
}

// The engine names places; the host turns them into its layout's pixels
// when they are asked for, so a size change while the queue still plays
// moves the card where the table then lay.
TEST_F(HostFixture, PlacesBecomeTheLayoutsPixelsAtTheRequest) {
  host.Layout = ComputeLayout(3);
  host.Pause(100);
  const TTablePlace hand{TPileKind::PlayerHand, 5, 1, false, 10};
  host.MoveCardAnimated(MakeCard(20), OnStock, hand);
  const TTableChange row{TTablePart::OpponentRow};
  host.TableChanged(row);
  const TLayout asked = host.Layout;
  host.Layout = ComputeLayout(0);  // the window changed its size meanwhile
  table->Painted = QRegion();
  ASSERT_TRUE(Shown());
  ASSERT_FALSE(host.LastPath().empty());
  const TPoint from = PointOf(asked, OnStock), to = PointOf(asked, hand);
  EXPECT_EQ(host.LastPath().front(), QPoint(from.X, from.Y));
  EXPECT_EQ(to, (TPoint{3 + 5 * 91, 634 + 2 * CardStep}));
  const QRect end(QPoint(to.X, to.Y), QSize(asked.CardWidth, asked.CardHeight));
  EXPECT_EQ(table->Painted.intersected(end), QRegion(end)) << "the card's end is painted";
  // The opponent-row change repaints a band across the full width at the top, one card height plus
  // 10 pixels tall.
  const QRect topRow(0, 0, 1280, asked.CardHeight + 10);
  EXPECT_EQ(table->Painted.intersected(topRow), QRegion(topRow)) << "the row is painted";
}

// Speed 0 divides the 50-pixel distance of (30, 40) by 1, giving 50 steps.
TEST_F(HostFixture, SlowerSpeedTakesMoreSteps) {
  host.CardSpeed = 0;
  host.MoveCardAnimatedEx(MakeCard(5), 0, 0, 30, 40, false);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(host.LastPath().size(), 50u);
}

TEST_F(HostFixture, NoAnimationWithoutCardMovementOrForAShortMove) {
  host.CardMovement = false;
  host.MoveCardAnimatedEx(MakeCard(5), 0, 0, 900, 400, false);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(host.LastPath().empty());
  host.CardMovement = true;
  host.MoveCardAnimatedEx(MakeCard(5), 100, 100, 120, 100, false);  // under half a step
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(host.LastPath().empty());
}

// With highlight set, the card is shown darkened at its end point for about HighlightMillis. The
// timer at 150 ms checks it mid-flash and queues a second move, which must not start until the
// flash ends.
TEST_F(HostFixture, HighlightFlashesAtTheEndPointEvenWithoutCardMovement) {
  host.CardMovement = false;
  bool seenDark = false, presenting = false, nextWaited = false;
  QPoint seenAt;
  QTimer::singleShot(150, [&] {
    const QLabel* moving = host.MovingCard();
    if (moving->isVisible()) {
      seenAt = moving->pos();
      const QImage shown = moving->pixmap().toImage();
      // A red channel below that of the fake picture's colour counts as darkened.
      seenDark = shown.pixelColor(5, 5).red() < PictureColor(12).red();
    }
    presenting = host.Presenting();
    // A move asked for meanwhile waits for its turn.
    host.CardMovement = true;
    host.MoveCardAnimatedEx(MakeCard(7), 0, 0, 800, 0, false);
    nextWaited = host.LastPath().empty();
  });
  QElapsedTimer clock;
  clock.start();
  host.MoveCardAnimatedEx(MakeCard(13), 3, 368, 600, 500, true);
  // Keeps the event loop running past the 150 ms timer, so its checks happen during the flash.
  EXPECT_TRUE(WaitUntil([&] { return clock.elapsed() > 200; }));
  ASSERT_TRUE(Shown());
  // Allows 20 ms of timer slack.
  EXPECT_GE(clock.elapsed(), TQtHost::HighlightMillis - 20);
  EXPECT_TRUE(seenDark);
  EXPECT_EQ(seenAt, QPoint(600, 500));
  EXPECT_TRUE(presenting);
  EXPECT_TRUE(nextWaited);
  EXPECT_FALSE(host.LastPath().empty()) << "the second move played after the first";
  EXPECT_FALSE(host.MovingCard()->isVisible());
}

class ClickCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int Clicks = 0;

 protected:
  void mouseReleaseEvent(QMouseEvent*) override { ++Clicks; }
};

// While the queue plays, input is dropped rather than held back: the click and F6 during the pause
// never reach the widget, and a click afterwards counts once.
TEST_F(HostFixture, ClicksDuringAPauseAreIgnoredNotDelayed) {
  auto* target = new ClickCounter(&window);
  target->setGeometry(0, 0, 100, 100);
  target->show();
  host.Pause(200);
  EXPECT_TRUE(host.Presenting());
  QTest::qWait(50);  // the pause has begun
  QTest::mouseClick(target, Qt::LeftButton);
  QTest::keyClick(target, Qt::Key_F6);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(target->Clicks, 0);
  QTest::mouseClick(target, Qt::LeftButton);
  EXPECT_EQ(target->Clicks, 1);
}

// A warning that comes in the middle of a pause or a move (a connection
// lost while the computer moves) opens in its turn and takes its answer;
// what follows it waits until it is closed.
TEST_F(HostFixture, AMessageOpensInItsTurnAndHoldsWhatFollows) {
  // The message is queued behind the pause. Its box opens only in its turn, and the host keeps
  // presenting, with the status text held back, until Return closes it.
  host.Pause(100);
  host.MessageBox(TMessageKind::Warning, "Connection to Bob lost. The network game has ended.");
  host.ShowStatus("after the message", false);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not before the pause has run";
  ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }));
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Connection to Bob lost. The network game has ended.");
  QTest::qWait(50);
  EXPECT_TRUE(host.Presenting());
  EXPECT_NE(status->Text(), "after the message");
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(status->Text(), "after the message");
}

// The records hear a hand's end when the player has seen it: after the
// scoring dialog that comes before it, not while the engine call runs.
TEST_F(HostFixture, TheRecordsHearTheEndOfAHandAfterItsScoring) {
  // Records the order in which the match events arrive.
  struct TListener : IMatchEvents {
    std::vector<std::string> Heard;
    void HandEnded(const THandResult&) override { Heard.push_back("hand"); }
    void MatchEnded(const TMatchResult&) override { Heard.push_back("match"); }
  } records;
  // Holds the events and passes them on in the host queue's order, after the scoring dialog queued
  // before them.
  TEventsInTurn inTurn(host, records);
  host.ShowScoring(THandResult{});
  inTurn.HandEnded(THandResult{});
  inTurn.MatchEnded(TMatchResult{});
  EXPECT_TRUE(records.Heard.empty());
  // The placeholder stays if the dialog never opened, which makes the emptiness check below fail.
  std::vector<std::string> heardDuringScoring{"not opened"};
  WhenModal<TfmScoring>([&](TfmScoring* d) {
    heardDuringScoring = records.Heard;
    d->accept();
  });
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(heardDuringScoring.empty());
  EXPECT_EQ(records.Heard, (std::vector<std::string>{"hand", "match"}));

  // A window closing early hands over what still waits.
  host.Pause(5000);
  // The long pause keeps this event waiting; Flush hands it over at once, and Clear drops the
  // pause so the test does not wait it out.
  inTurn.HandEnded(THandResult{});
  inTurn.Flush();
  EXPECT_EQ(records.Heard.size(), 3u);
  host.Queue().Clear();
}

// A hint turns the status red and bold and starts the single-shot LED timer; when the timer fires,
// the style returns to normal but the text remains.
TEST_F(HostFixture, HintFlashesRedAndBoldThenReturnsToNormal) {
  host.ShowStatus("You have already drawn", true);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(status->HintStyle());
  EXPECT_EQ(status->Text(), "You have already drawn");
  EXPECT_TRUE(status->LedTimer().isActive());
  EXPECT_EQ(status->LedTimer().interval(), TStatusBar::LedMillis);
  EXPECT_TRUE(status->LedTimer().isSingleShot());
  EXPECT_TRUE(WaitUntil([&] { return !status->HintStyle(); }));
  EXPECT_EQ(status->Text(), "You have already drawn");  // the text stays
  EXPECT_FALSE(status->LedTimer().isActive());

  // A phase text shown while the hint is red ends the flash at once.
  host.ShowStatus("Hint", true);
  host.ShowStatus("Draw a card by clicking on the stock or the discard pile", false);
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(status->HintStyle());
  EXPECT_FALSE(status->LedTimer().isActive());
}

// The notice is a frameless 317 x 28 widget that removes itself within four seconds.
TEST_F(HostFixture, WhoDrawsFirstNoticeClosesByItself) {
  host.ShowWhoDrawsFirst("It's your turn to draw first.");
  ASSERT_TRUE(Shown());
  QWidget* notice = host.WhoDrawsFirstNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->size(), QSize(317, 28));
  EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(WaitUntil([&] { return host.WhoDrawsFirstNotice() == nullptr; }, 4000));
}

// Every change goes through the queue, hence Shown() before each check. The first flag of
// SetEndHandButton shows or hides the button and the second enables it; a single flag drives both
// undo actions.
TEST_F(HostFixture, EndHandButtonAndUndoCommandsFollowTheEngine) {
  QPushButton endHand("End Hand", table);
  QAction undoMeld("Undo Meld"), undoAll("Undo All");
  host.SetEndHandControl(&endHand);
  host.SetUndoActions(&undoMeld, &undoAll);
  host.SetEndHandButton(true, false);
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(endHand.isHidden());
  EXPECT_FALSE(endHand.isEnabled());
  host.SetEndHandButton(false, false);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(endHand.isHidden());
  host.SetUndoEnabled(false);
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(undoMeld.isEnabled());
  EXPECT_FALSE(undoAll.isEnabled());
  host.SetUndoEnabled(true);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(undoMeld.isEnabled());
  EXPECT_TRUE(undoAll.isEnabled());
}

// The text after a leading bar becomes the status tip; text without a bar is kept whole, leading
// space included.
TEST_F(HostFixture, RulesHintShowsThePartAfterTheBar) {
  QAction rules("Rules");
  host.SetRulesAction(&rules);
  host.SetRulesMenuHint("|Adjust the rules of Canasta to your local variant");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(rules.statusTip(), "Adjust the rules of Canasta to your local variant");
  host.SetRulesMenuHint(" Changing the rules is only possible when starting a new game");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(rules.statusTip(), " Changing the rules is only possible when starting a new game");
}

}  // namespace
}  // namespace canasta::test
