// The Qt host: the animation's step count and straight path, the case
// without animation, the flash of a highlighted card, input ignored while
// the window thread waits, the hint flash and the who-draws-first notice.
#include "table/qt_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>

#include "table/status_bar.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

struct StepCase {
  int dx, dy, speed, steps;
};

TEST(Animation, StepCountIsTheDistanceOverSpeedTimesFourPlusOne) {
  const StepCase cases[] = {
      {410, 0, 10, 10}, {0, -410, 10, 10}, {300, 400, 10, 12},  // 500 / 41 = 12.2
      {20, 0, 10, 0},                                           // shorter than half a step
      {21, 0, 10, 1},   {3, 4, 0, 5},      {100, 0, 5, 5},      // 100 / 21 = 4.76
      {0, 0, 0, 0},
  };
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
  for (const auto& [qt, expected] : cases) EXPECT_EQ(VirtualKey(qt), expected) << qt;
  const TShiftState s = ShiftOf(Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_TRUE(s.Shift);
  EXPECT_TRUE(s.Ctrl);
  EXPECT_FALSE(s.Alt);
}

// A table that remembers what it was asked to repaint.
class PaintRecorder : public QWidget {
 public:
  using QWidget::QWidget;
  QRegion Painted;

 protected:
  void paintEvent(QPaintEvent* event) override { Painted += event->region(); }
};

struct HostFixture : testing::Test {
  QWidget window;
  PaintRecorder* table = new PaintRecorder(&window);
  TStatusBar* status = new TStatusBar(&window);
  TTableGame t{3};
  TFakePictures pictures{ComputeLayout(3)};
  TQtHost host{table, status};

  HostFixture() {
    window.resize(1280, 1024);
    table->setGeometry(0, 0, 1280, 1000);
    host.SetGame(&t.G());
    host.SetPictures(pictures.Source());
    host.StepMillis = 0;
    window.show();
  }
};

TEST_F(HostFixture, MoveFollowsAStraightLineInTheComputedSteps) {
  const TCard card = MakeCard(13);
  host.MoveCardAnimated(card, 3, 368, 903, 20);
  const int n = TQtHost::AnimationSteps(900, -348, 10);
  ASSERT_EQ(static_cast<int>(host.LastPath().size()), n);
  EXPECT_EQ(host.LastPath().front(), QPoint(3, 368));
  for (int i = 0; i < n; ++i) {
    const QPoint expected(static_cast<int>(std::lround(3 + 900.0 * i / n)),
                          static_cast<int>(std::lround(368 - 348.0 * i / n)));
    EXPECT_LE((host.LastPath()[i] - expected).manhattanLength(), 1) << i;
  }
  EXPECT_FALSE(host.MovingCard()->isVisible());
  EXPECT_EQ(t.G().AnimationRunning, 0);
}

TEST_F(HostFixture, BothEndsAreRepaintedAfterTheMove) {
  for (bool movement : {true, false}) {
    host.CardMovement = movement;
    QTest::qWait(20);
    table->Painted = QRegion();
    host.MoveCardAnimated(MakeCard(20), 3, 368, 700, 600);
    const QSize card(t.L().CardWidth, t.L().CardHeight);
    for (const QRect end : {QRect(QPoint(3, 368), card), QRect(QPoint(700, 600), card)})
      EXPECT_EQ(table->Painted.intersected(end), QRegion(end)) << movement;
  }
}

TEST_F(HostFixture, SlowerSpeedTakesMoreSteps) {
  host.CardSpeed = 0;
  host.MoveCardAnimated(MakeCard(5), 0, 0, 30, 40);
  EXPECT_EQ(host.LastPath().size(), 50u);
}

TEST_F(HostFixture, NoAnimationWithoutCardMovementOrForAShortMove) {
  host.CardMovement = false;
  host.MoveCardAnimated(MakeCard(5), 0, 0, 900, 400);
  EXPECT_TRUE(host.LastPath().empty());
  host.CardMovement = true;
  host.MoveCardAnimated(MakeCard(5), 100, 100, 120, 100);  // under half a step
  EXPECT_TRUE(host.LastPath().empty());
}

TEST_F(HostFixture, HighlightFlashesAtTheEndPointEvenWithoutCardMovement) {
  host.CardMovement = false;
  bool seenDark = false, running = false, reentered = false;
  QPoint seenAt;
  QTimer::singleShot(150, [&] {
    const QLabel* moving = host.MovingCard();
    if (moving->isVisible()) {
      seenAt = moving->pos();
      const QImage shown = moving->pixmap().toImage();
      seenDark = shown.pixelColor(5, 5).red() < PictureColor(12).red();
    }
    running = t.G().AnimationRunning == 1;
    // A move asked for while one runs returns at once.
    host.MoveCardAnimated(MakeCard(7), 0, 0, 800, 0);
    reentered = !host.LastPath().empty();
  });
  QElapsedTimer clock;
  clock.start();
  host.MoveCardAnimatedEx(MakeCard(13), 3, 368, 600, 500, true);
  EXPECT_GE(clock.elapsed(), TQtHost::HighlightMillis - 20);
  EXPECT_TRUE(seenDark);
  EXPECT_EQ(seenAt, QPoint(600, 500));
  EXPECT_TRUE(running);
  EXPECT_FALSE(reentered);
  EXPECT_FALSE(host.MovingCard()->isVisible());
  EXPECT_EQ(t.G().AnimationRunning, 0);
}

class ClickCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int Clicks = 0;

 protected:
  void mouseReleaseEvent(QMouseEvent*) override { ++Clicks; }
};

TEST_F(HostFixture, ClicksDuringAPauseAreIgnoredNotDelayed) {
  auto* target = new ClickCounter(&window);
  target->setGeometry(0, 0, 100, 100);
  target->show();
  bool blocking = false;
  QTimer::singleShot(50, [&] {
    blocking = host.Blocking();
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_F6);
  });
  host.Pause(200);
  EXPECT_TRUE(blocking);
  QTest::qWait(50);
  EXPECT_EQ(target->Clicks, 0);
  QTest::mouseClick(target, Qt::LeftButton);
  EXPECT_EQ(target->Clicks, 1);
}

// A warning that opens in the middle of a pause or a move (a connection
// lost while the computer moves) takes its answer; the table does not.
TEST_F(HostFixture, AMessageOpenedDuringAPauseCanBeAnswered) {
  bool answered = false, forced = false;
  QTimer::singleShot(20, [&] {
    host.MessageBox(TMessageKind::Warning, "Connection to Bob lost. The network game has ended.");
    answered = !forced;
  });
  QTimer::singleShot(120, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
  });
  QTimer::singleShot(1500, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      forced = true;  // the key did not reach it
      box->close();
    }
  });
  host.Pause(300);
  for (int i = 0; i < 300 && !answered && !forced; ++i) QTest::qWait(10);
  EXPECT_TRUE(answered);
}

TEST_F(HostFixture, HintFlashesRedAndBoldThenReturnsToNormal) {
  host.ShowStatus("You have already drawn", true);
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
  EXPECT_FALSE(status->HintStyle());
  EXPECT_FALSE(status->LedTimer().isActive());
}

TEST_F(HostFixture, WhoDrawsFirstNoticeClosesByItself) {
  host.ShowWhoDrawsFirst("It's your turn to draw first.");
  QWidget* notice = host.WhoDrawsFirstNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->size(), QSize(317, 28));
  EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(WaitUntil([&] { return host.WhoDrawsFirstNotice() == nullptr; }, 4000));
}

TEST_F(HostFixture, EndHandButtonAndUndoCommandsFollowTheEngine) {
  QPushButton endHand("End Hand", table);
  QAction undoMeld("Undo Meld"), undoAll("Undo All");
  host.SetEndHandControl(&endHand);
  host.SetUndoActions(&undoMeld, &undoAll);
  host.SetEndHandButton(true, false);
  EXPECT_FALSE(endHand.isHidden());
  EXPECT_FALSE(endHand.isEnabled());
  host.SetEndHandButton(false, false);
  EXPECT_TRUE(endHand.isHidden());
  host.SetUndoEnabled(false);
  EXPECT_FALSE(undoMeld.isEnabled());
  EXPECT_FALSE(undoAll.isEnabled());
  host.SetUndoEnabled(true);
  EXPECT_TRUE(undoMeld.isEnabled());
  EXPECT_TRUE(undoAll.isEnabled());
}

TEST_F(HostFixture, RulesHintShowsThePartAfterTheBar) {
  QAction rules("Rules");
  host.SetRulesAction(&rules);
  host.SetRulesMenuHint("|Adjust the rules of Canasta to your local variant");
  EXPECT_EQ(rules.statusTip(), "Adjust the rules of Canasta to your local variant");
  host.SetRulesMenuHint(" Changing the rules is only possible when starting a new game");
  EXPECT_EQ(rules.statusTip(), " Changing the rules is only possible when starting a new game");
}

}  // namespace
}  // namespace canasta::test
