// The tooltips in the window: the status-bar panels carry the tips of the
// table as painted, and hovering a pile count shows what it counts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "support/laid_out.h"
#include "table/status_bar.h"
#include "table/table_painter.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct TableTipsWindowTest : testing::Test, TTempHome {};

TEST_F(TableTipsWindowTest, PanelsAndCountsShowTheirTips) {
  TfmCanMain w;
  SeedFirstDraw(w.Game(), true);
  w.show();
  w.tmSplashTimer();
  const TGame& g = w.Game();
  ASSERT_TRUE(Settled(g));
  const TStatusBar& bar = *w.StatusBar();
  // The panel tips are filled in only after the table has been painted, so the test runs the event
  // loop until the player's meld tip is no longer empty, within qWaitFor's default timeout.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.FigureTip(TStatusBar::PlayerMeld).isEmpty(); }));
  EXPECT_EQ(bar.FigureTip(TStatusBar::PlayerMeld),
            "Your melds on the table: 0 points\nYour first meld needs at least 50 points");
  EXPECT_EQ(bar.FigureTip(TStatusBar::OpponentScore),
            "The computer's score in this match: 0 points");

  struct Case {
    const char* name;
    QPoint at;
    QString tip;
  };
  // The expected tips are built from the live game state, so they match whatever counts the seeded
  // deal left; the pile's tip gets the frozen line only when DiscardFrozen is set.
  const Case cases[] = {
      {"stock count", StockCountArea(LayoutOf(g)).center(),
       QString("Cards left in the stock: %1").arg(g.State().Stock.Count)},
      {"pile count", PileCountArea(LayoutOf(g), 0).center(),
       QString("Cards in the discard pile: %1").arg(g.State().DiscardPile.Count) +
           (g.State().DiscardFrozen ? "\nThe pile is frozen" : "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A synthetic ToolTip help event at the area's centre stands in for hovering there; sendEvent
    // delivers it straight to the table.
    QHelpEvent help(QEvent::ToolTip, c.at, w.Table()->mapToGlobal(c.at));
    QApplication::sendEvent(w.Table(), &help);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::text() == c.tip; }))
        << QToolTip::text().toStdString();
    // Each case starts with no tip showing.
    QToolTip::hideText();
  }
  w.close();
}

}  // namespace
}  // namespace canasta
