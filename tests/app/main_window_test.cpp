/*
 * Tests for the main window, built on an empty per-user folder that Store() can fill before the
 * window exists and Saved() reads back after it closes. Most tests call tmSplashTimer() directly
 * instead of waiting out the two-second splash timer, so the first deal and layout happen at once.
 * Dialogs opened by the window are modal and block the calling test, so OnModal and OnNextModal
 * queue the dialog actions on a zero-delay timer. That timer fires inside the dialog's own event
 * loop.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/customize_dialog.h"
#include "app/rules_dialog.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/settings_store.h"
#include "support/laid_out.h"
#include "support/position.h"
#include "table/table_view.h"

namespace canasta {
namespace {

// Each test gets its own empty per-user folder; Store() prepares settings
// before the window is created.
struct MainWindowTest : testing::Test, TTempHome {
  // The primary screen's size bounds the largest window size allowed, so expected values depend on
  // the machine running the test.
  static QSize Screen() { return QGuiApplication::primaryScreen()->size(); }
};

TEST_F(MainWindowTest, EmptyStoreOpensGreen640x480AtTopLeft) {
  TfmCanMain w;
  w.show();
  // With no stored settings, the window also writes the settings version 41601 into the store.
  EXPECT_EQ(w.windowTitle().toStdString(), "Canasta 4.16");
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  EXPECT_EQ(w.size(), QSize(640, 480));
  EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the user cannot resize the window";
  EXPECT_EQ(w.WindowSizeIndex, 0);
  EXPECT_EQ(w.Table()->Background(), QColor(0, 128, 0));
  EXPECT_EQ(w.Game().ComputerLevel, LevelBeginner);
  EXPECT_EQ(w.Settings().ReadSetting("Settings\\Version", int32_t{0}), 41601);

  // Start-up waits for the splash timer with painting suspended.
  EXPECT_TRUE(w.Table()->PaintingSuspended());
  EXPECT_TRUE(w.SplashTimer().isActive());
  EXPECT_EQ(w.SplashTimer().interval(), 2000);
  SeedFirstDraw(w.Game(), true);
  // Calling the slot directly ends the splash wait. SeedFirstDraw is called before it because this
  // tick deals the hand checked below.
  w.tmSplashTimer();
  EXPECT_FALSE(w.SplashTimer().isActive());
  EXPECT_FALSE(w.Table()->PaintingSuspended());
  EXPECT_EQ(w.Pictures().Picture(0).deviceIndependentSize().toSize(), QSize(42, 65));
  const TGame& g = w.Game();
  EXPECT_EQ(LayoutOf(g).StockTop, 135);
  EXPECT_EQ(g.State().Player().Hand.Count, 15) << "a new hand is dealt";
  ASSERT_GT(g.State().Stock.Count, 0);
  EXPECT_EQ(PointOf(LayoutOf(g), OnStock), (TPoint{3, 135}));

  w.close();
  // The resolution is saved on close as "x,y,WxH", here "0,0,640x480".
  EXPECT_EQ(Saved().ReadSetting("Settings\\Resolution", "none"), "0,0,640x480");
}

TEST_F(MainWindowTest, SplashIsFreedAtTheFirstTick) {
  QPointer<QWidget> splash = new QWidget;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  TfmCanMain w(splash);
  w.tmSplashTimer();
  // WA_DeleteOnClose deletes through a posted DeferredDelete event. Without flushing it, the
  // QPointer would still be set.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

// Stored position and size are clamped to the screen; the table colour
// comes from the store.
TEST_F(MainWindowTest, StoredPlacementIsClampedAndColourApplied) {
  Store([](SettingsStore& s) {
    s.WriteSetting("Settings\\Resolution", "-20,30,1280x1024");
    // The stored integer 128 is expected to appear as QColor(128, 0, 0), so its low byte is taken
    // as red.
    s.WriteSetting("Settings\\Background Color", int32_t{128});
  });
  TfmCanMain w;
  const uint8_t largest = LargestWindowSizeIndex(Screen().width());
  EXPECT_EQ(w.LargestWindowSizeIndex, largest);
  // The stored 1280x1024 asks for index 3. On a screen that allows fewer sizes, the index drops to
  // the largest one allowed.
  EXPECT_EQ(w.WindowSizeIndex, std::min<uint8_t>(3, largest));
  // The stored x of -20 is clamped to 0.
  EXPECT_EQ(w.pos().x(), 0);
  // A window exactly as wide as the screen is maximized at the top-left.
  const bool maximized = WindowSizes[w.WindowSizeIndex].Width == Screen().width();
  // The stored y of 30 survives only when the window is neither maximized nor at index 4.
  EXPECT_EQ(w.pos().y(), largest == 4 || maximized ? 0 : 30);
  EXPECT_EQ(w.Table()->Background(), QColor(128, 0, 0));
  w.close();
  EXPECT_EQ(
      Saved().ReadSetting("Settings\\Resolution", "none"),
      FormatResolution(std::max(0, w.pos().x()), std::max(0, w.pos().y()), w.WindowSizeIndex));
}

TEST_F(MainWindowTest, DamagedResolutionOpensDefault) {
  // None of the three fields parses, so every value falls back to the defaults of an empty store.
  Store([](SettingsStore& s) { s.WriteSetting("Settings\\Resolution", "abc,,huge"); });
  TfmCanMain w;
  EXPECT_EQ(w.WindowSizeIndex, 0);
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  EXPECT_EQ(w.size(), QSize(640, 480));
}

// A size change moves the stock, reloads the pictures and records the
// layout; choosing the size in force changes nothing.
TEST_F(MainWindowTest, ChangingTheSizeMovesCardsAndReloadsPictures) {
  if (LargestWindowSizeIndex(Screen().width()) < 1) GTEST_SKIP() << "screen too small";
  TfmCanMain w;
  w.show();
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();
  const QPixmap before = w.Pictures().Picture(TCardPictures::BackIndex0);
  w.ChangeWindowSize(1);
  EXPECT_EQ(w.WindowSizeIndex, 1);
  EXPECT_EQ(LayoutOf(w.Game()).CardWidth, 53);
  EXPECT_EQ(w.PreviousLayout.WindowSizeIndex, 1);
  EXPECT_EQ(PointOf(LayoutOf(w.Game()), OnStock).Y, 179);
  EXPECT_EQ(w.Pictures().Picture(0).deviceIndependentSize().toSize(), QSize(53, 81));
  // On an 800-wide screen, index 1 fills the width and is maximized, so its size is not checked.
  if (Screen().width() != 800) {
    EXPECT_EQ(w.size(), QSize(800, 600));
  }

  // An unchanged cacheKey after asking for the same size shows the pictures were not reloaded.
  const qint64 key = w.Pictures().Picture(0).cacheKey();
  w.ChangeWindowSize(1);
  EXPECT_EQ(w.Pictures().Picture(0).cacheKey(), key);
  w.ChangeWindowSize(0);
  EXPECT_EQ(PointOf(LayoutOf(w.Game()), OnStock).Y, 135);
  EXPECT_EQ(w.size(), QSize(640, 480));
  // Going back to index 0 must give the same card back pixel for pixel.
  EXPECT_EQ(w.Pictures().Picture(TCardPictures::BackIndex0).toImage(), before.toImage());
}

// Runs body on the next modal dialog once it is shown.
void OnModal(std::function<void(TfmRules&)> body) {
  // A zero-delay shot runs once the blocking dialog's event loop is running. ASSERT_NE then only
  // ends this lambda, not the test.
  QTimer::singleShot(0, [body] {
    auto* d = qobject_cast<TfmRules*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    body(*d);
  });
}

TEST_F(MainWindowTest, RulesDialogChangesRulesFreezesPileAndRemembersPage) {
  TfmCanMain w;
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();
  TGame& g = w.Game();
  // The pile starts frozen, so the assertion after OK shows that turning off the initial freeze
  // unfreezes the current pile.
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  OnModal([](TfmRules& d) {
    d.pcRules->setCurrentIndex(1);
    d.ckInitFreeze->click();  // off
    d.bnOK->click();
  });
  w.OpenRulesDialog();
  EXPECT_FALSE(g.Rules.InitialBlock);
  EXPECT_EQ(g.Options.OwnRules, g.Rules) << "the next deal freezes by the new rules";
  EXPECT_EQ(g.State().DiscardFrozen, 0);
  EXPECT_EQ(w.RulesPageIndex, 1);
  EXPECT_FALSE(Saved().ReadSetting("Settings\\Initial Block", true));

  // Cancel changes nothing but still remembers the page.
  OnModal([](TfmRules& d) {
    EXPECT_EQ(d.PageIndex(), 1);
    d.pcRules->setCurrentIndex(2);
    // Hoyle changes only the dialog's controls. Cancel must discard those changes, yet page 2 is
    // still remembered.
    d.bnHoyle->click();
    d.bnCancel->click();
  });
  w.OpenRulesDialog();
  EXPECT_FALSE(g.Rules.InitialBlock);
  EXPECT_EQ(g.Rules.NumberOfCanastas, 1);
  EXPECT_EQ(g.Options.OwnRules, g.Rules);
  EXPECT_EQ(w.RulesPageIndex, 2);
}

// The game takes the stored options at start-up, and a change in Customize
// from the moment it is applied: the next deal announces who draws first.
TEST_F(MainWindowTest, StoredOptionsReachTheGameAndCustomizeChangesThem) {
  Store([](SettingsStore& s) {
    s.WriteSetting("Settings\\Show Turns", false);
    s.WriteSetting("Settings\\Initial Block", false);
    s.WriteSetting("Settings\\Number of Cards", int32_t{2});
  });
  TfmCanMain w;
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();
  TGame& g = w.Game();
  EXPECT_FALSE(g.Options.ShowTurns);
  EXPECT_FALSE(g.Options.OwnRules.InitialBlock);
  EXPECT_EQ(g.Options.OwnRules.NumberOfCards, 2);
  EXPECT_EQ(g.Options.OwnRules, g.Rules);

  // bnApply is clicked before bnCancel, so the option must already reach the game before the
  // dialog closes.
  OnNextModal<TfmCustomize>([](TfmCustomize& d) {
    d.ckTurns->click();  // on
    d.bnApply->click();
    d.bnCancel->click();
  });
  w.OpenCustomize(0);
  EXPECT_TRUE(g.Options.ShowTurns) << "applied before the dialog closed";
}

}  // namespace
}  // namespace canasta
