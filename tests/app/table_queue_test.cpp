// The window shows the engine's moves after the engine call that made them:
// a discard returns at once with the computer's whole turn decided, the
// table then plays it move by move with the table of each moment, input
// meanwhile is dropped, and no event loop runs inside an engine call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/settings_store.h"
#include "support/laid_out.h"
#include "support/match_listener.h"
#include "table/qt_host.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct TableQueueTest : testing::Test, TTempHome {
  TableQueueTest() {
    Store([](SettingsStore& s) {
      s.WriteSetting("Settings\\Card Movement", true);
      s.WriteSetting("Settings\\Delay", int32_t{300});
      s.WriteSetting("Settings\\Show Turns", false);
    });
  }
};

// The depth of event loops running at each of the computer's moves, heard
// from inside the engine's calls (the test itself runs no event loop).
struct TLoopDepths {
  std::vector<int> Depths;
  void Note() { Depths.push_back(QThread::currentThread()->loopLevel()); }
};

// Where a right click discards a natural of the player's hand.
QPoint DiscardPoint(TGame& g) {
  for (int i = g.State().Player().Hand.Count - 1; i >= 0; --i) {
    const TCard& c = g.State().Player().Hand.Cards[i];
    const TPoint at = PlaceOf(g, TPileKind::PlayerHand, i);
    const THit hit = InputOf(g).HitTest(at.X + 5, at.Y + 5);
    if (hit.Kind == HitHandNatural && hit.Index == i && !IsRedThree(c.Code))
      return QPoint(at.X + 5, at.Y + 5);
  }
  return {-1, -1};
}

TEST_F(TableQueueTest, TheComputersTurnIsDecidedAtOnceAndShownAfterwards) {
  TfmCanMain w;
  TGame& g = w.Game();
  SeedFirstDraw(g, true);
  w.show();
  w.tmSplashTimer();
  ASSERT_TRUE(Settled(g));
  TLoopDepths depths;
  auto listener = std::make_unique<test::MatchListener>(g);
  listener->OnOpponentMove = [&depths](const TMove&) { depths.Note(); };

  QTest::keyClick(w.Table(), Qt::Key_F6);
  ASSERT_TRUE(g.State().Player().Turn.HasDrawn);
  ASSERT_TRUE(Settled(g));
  const QPoint discard = DiscardPoint(g);
  ASSERT_GE(discard.x(), 0);

  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(w.Table(), Qt::RightButton, {}, discard);
  const qint64 clickTook = clock.elapsed();
  // The computer pauses 300 ms between its moves; none of that ran inside the click.
  EXPECT_LT(clickTook, 250);
  ASSERT_FALSE(g.State().OpponentsTurn) << "the computer's turn is over in the game";
  ASSERT_TRUE(g.Busy()) << "and still to be seen on the table";
  const TShownTable* shown = w.Host()->Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->State.Stock.Count, g.State().Stock.Count) << "the table shows the turn's start";

  // A click on the stock while the turn plays is dropped, not delayed.
  const int32_t stock = g.State().Stock.Count;
  QTest::qWait(100);
  EXPECT_TRUE(g.Busy()) << "the computer's pause is shown";
  QTest::mouseClick(w.Table(), Qt::LeftButton, {},
                    QPoint(LayoutOf(g).LeftMargin + 5, LayoutOf(g).StockTop + 5));
  QTest::keyClick(w.Table(), Qt::Key_F6);
  ASSERT_TRUE(Settled(g));
  EXPECT_EQ(g.State().Stock.Count, stock);
  EXPECT_FALSE(g.State().Player().Turn.HasDrawn);
  EXPECT_EQ(w.Host()->Shown(), nullptr);

  // Now the player's click counts again.
  QTest::keyClick(w.Table(), Qt::Key_F6);
  EXPECT_TRUE(g.State().Player().Turn.HasDrawn);
  listener.reset();
  ASSERT_FALSE(depths.Depths.empty());
  for (int depth : depths.Depths) EXPECT_EQ(depth, 0) << "an event loop ran inside an engine call";
  w.close();
}

}  // namespace
}  // namespace canasta
