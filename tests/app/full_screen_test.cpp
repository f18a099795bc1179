// F11: the table at its size in the middle of the screen on the table
// colour; F11 again or Esc gives the window back at its place and size.
#include "app/full_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/settings_store.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct FullScreenTest : testing::Test, TTempHome {
  FullScreenTest() {
    StoreQuickTable([](SettingsStore& s) {
      s.WriteSetting("Settings\\Background Color", int32_t{0x804000});  // blue-green
    });
  }
};

QPoint CentreIn(const QWidget* widget, const QWidget* window) {
  return widget->mapTo(window, widget->rect().center());
}

TEST_F(FullScreenTest, TableCentredOnTheClothAndBackAgain) {
  struct Case {
    const char* name;
    Qt::Key leave;
    bool inMeldMode;  // Esc then only leaves the mode
  };
  const Case cases[] = {
      {"F11 again", Qt::Key_F11, false},
      {"Esc", Qt::Key_Escape, false},
      {"Esc in the meld mode", Qt::Key_Escape, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    TGame& g = w->Game();
    ASSERT_TRUE(Settled(g));
    if (c.inMeldMode) {
      QTest::keyClick(w->Table(), Qt::Key_F6);
      ASSERT_TRUE(Settled(g));
      QTest::keyClick(w->Table(), Qt::Key_F8);
      ASSERT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);
      ASSERT_TRUE(Settled(g));
    }
    const QSize windowSize = w->size();
    const QSize tableSize = w->Table()->size();
    const QPoint windowPos = w->pos();
    const QSize screen = w->screen()->size();

    QTest::keyClick(w->Table(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isFullScreen() && w->size() == screen; }));
    EXPECT_TRUE(w->FullScreen().Active());
    EXPECT_TRUE(w->Menu().FullScreen1->isChecked());
    EXPECT_EQ(w->Table()->size(), tableSize) << "the layout's pixels stay";
    // The table and its status bar lie in the middle of what the menu leaves.
    const QWidget* area = w->Table()->parentWidget();
    const QPoint off = CentreIn(area, w.get()) - CentreIn(w->centralWidget(), w.get());
    EXPECT_LE(std::abs(off.x()), 1);
    EXPECT_LE(std::abs(off.y()), 1);
    const QImage cloth = w->centralWidget()->grab().toImage();
    EXPECT_EQ(cloth.pixelColor(2, 2), w->Table()->Background());

    QTest::keyClick(w->Table(), c.leave);
    if (c.inMeldMode) {
      ASSERT_TRUE(Settled(g));
      EXPECT_NE(g.State().Player().TurnPhase, PhaseKeyMeld) << "the engine still has Esc";
      EXPECT_TRUE(w->FullScreen().Active()) << "Esc only left the mode";
      QTest::keyClick(w->Table(), Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isFullScreen() && w->size() == windowSize; }));
    EXPECT_FALSE(w->FullScreen().Active());
    EXPECT_FALSE(w->Menu().FullScreen1->isChecked());
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed again";
    EXPECT_EQ(w->Table()->size(), tableSize);
    EXPECT_EQ(w->pos(), windowPos);
    // The status bar keeps the window's own colour, never the cloth's.
    const QImage shot = w->grab().toImage();
    const QPoint inBar = w->StatusBar()->mapTo(w.get(), QPoint(2, w->StatusBar()->height() / 2));
    EXPECT_NE(shot.pixelColor(inBar), w->Table()->Background());
    w->close();
  }
}

}  // namespace
}  // namespace canasta
