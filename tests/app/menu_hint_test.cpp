// The status bar around the menus: the hint of the item under the mouse
// while a menu is open, the turn text again as soon as it closes.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

struct MenuHintTest : testing::Test, TTempHome {};

TEST_F(MenuHintTest, TheTurnTextComesBackWhenTheMenuCloses) {
  TfmCanMain w;
  SeedFirstDraw(w.Game(), true);
  w.show();
  w.tmSplashTimer();
  ASSERT_TRUE(Settled(w.Game()));
  const QString turnText = QString::fromUtf8(TurnPhaseTexts[PhaseDraw].data());
  ASSERT_EQ(w.StatusBar()->Text(), turnText);

  for (QAction* item : {w.Menu().Customize1, w.Menu().New1, w.Menu().About1}) {
    SCOPED_TRACE(item->text().toStdString());
    auto* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    // Opened from the menu bar, as the mouse opens it.
    w.menuBar()->setActiveAction(menu->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    menu->setActiveAction(item);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.StatusBar()->Text() == item->statusTip(); }, 2000));
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.StatusBar()->Text() == turnText; }, 2000))
        << w.StatusBar()->Text().toStdString();
    w.menuBar()->setActiveAction(nullptr);
  }
}

}  // namespace
}  // namespace canasta
