// The desktop's usual shortcuts beside the program's own keys, and the keys
// of the table's keyboard play still reaching the engine as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/full_screen.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/settings_store.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct ShortcutsTest : testing::Test, TTempHome {
  ShortcutsTest() { StoreQuickTable(); }
  // A window dealt with the player to draw, active so that shortcuts work.
  std::unique_ptr<TfmCanMain> Started() {
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(Settled(w->Game()));
    return w;
  }
};

// Queens are rank 11; J, Q, K, A and W name hand columns in the modes.
constexpr int Queens = 11;

int InHand(const TGameState& g, int rank) {
  int n = 0;
  for (int i = 0; i < g.Player().Hand.Count; ++i) n += g.Player().Hand.Cards[i].Rank == rank;
  return n;
}

TEST_F(ShortcutsTest, EachShortcutTriggersItsCommand) {
  struct Case {
    const char* name;
    QKeyCombination key;
    QAction* TMainMenu::*action;
    bool opensFileDialog;
  };
  const Case cases[] = {
      {"Ctrl+N new", Qt::CTRL | Qt::Key_N, &TMainMenu::New1, false},
      {"F2 new as before", QKeyCombination(Qt::Key_F2), &TMainMenu::New1, false},
      {"Ctrl+O load", Qt::CTRL | Qt::Key_O, &TMainMenu::Load1, true},
      {"F3 load as before", QKeyCombination(Qt::Key_F3), &TMainMenu::Load1, true},
      {"Ctrl+S save", Qt::CTRL | Qt::Key_S, &TMainMenu::Save1, true},
      {"Ctrl+Z undo meld", Qt::CTRL | Qt::Key_Z, &TMainMenu::UndoMeld1, false},
      {"F11 full screen", QKeyCombination(Qt::Key_F11), &TMainMenu::FullScreen1, false},
      {"Ctrl+Q quit", Qt::CTRL | Qt::Key_Q, &TMainMenu::Exit1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Started();
    QAction* action = w->Menu().*c.action;
    // Undo Meld follows the undo stack; here only the key's way to it counts.
    action->setEnabled(true);
    QSignalSpy triggered(action, &QAction::triggered);
    bool dialogSeen = false;
    if (c.opensFileDialog)
      OnNextModal<QFileDialog>([&](QFileDialog& d) {
        dialogSeen = true;
        d.reject();
      });
    QTest::keyClick(w->Table(), c.key.key(), c.key.keyboardModifiers());
    EXPECT_EQ(triggered.count(), 1);
    if (c.opensFileDialog) {
      EXPECT_TRUE(dialogSeen);
    }
    // Every shortcut is shown in the menu beside the item's own key.
    EXPECT_TRUE(ShortcutsText(action).contains(QKeySequence(c.key).toString()))
        << ShortcutsText(action).toStdString();
    ASSERT_TRUE(Settled(w->Game()));
    w->close();
  }
}

// The keyboard play keeps its keys: in the meld mode Ctrl+Q melds queens
// (it quits only outside the modes), F6 draws, F8 enters the mode, Esc
// leaves it and Ctrl+F11 turns the opponent's hand over, not full screen.
TEST_F(ShortcutsTest, EngineKeysStillReachTheTable) {
  struct Case {
    const char* name;
    QKeyCombination key;
    bool inMeldMode;
    std::function<void(const TGameState& before, const TGame& after)> expect;
  };
  const Case cases[] = {
      {"F6 draws", QKeyCombination(Qt::Key_F6), false,
       [](const TGameState&, const TGame& g) { EXPECT_TRUE(g.State().Player().Turn.HasDrawn); }},
      {"Esc leaves the meld mode", QKeyCombination(Qt::Key_Escape), true,
       [](const TGameState&, const TGame& g) {
         EXPECT_NE(g.State().Player().TurnPhase, PhaseKeyMeld);
       }},
      {"Ctrl+F11 turns the opponent's hand over", Qt::CTRL | Qt::Key_F11, false,
       [](const TGameState& before, const TGame& g) {
         EXPECT_NE(g.State().OpponentCardsShown, before.OpponentCardsShown);
       }},
      {"Ctrl+Q melds the queens", Qt::CTRL | Qt::Key_Q, true,
       [](const TGameState& before, const TGame& g) {
         ASSERT_GT(InHand(before, Queens), 0) << "the deal holds queens";
         EXPECT_EQ(InHand(g.State(), Queens), 0);
         EXPECT_GT(g.State().Player().Melds.Count, before.Player().Melds.Count);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Started();
    TGame& g = w->Game();
    if (c.inMeldMode) {
      QTest::keyClick(w->Table(), Qt::Key_F6);
      ASSERT_TRUE(Settled(g));
      QTest::keyClick(w->Table(), Qt::Key_F8);
      ASSERT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);
      ASSERT_TRUE(Settled(g));
    }
    QSignalSpy quit(w->Menu().Exit1, &QAction::triggered);
    QSignalSpy fullScreen(w->Menu().FullScreen1, &QAction::triggered);
    const auto before = std::make_unique<TGameState>(g.State());
    QTest::keyClick(w->Table(), c.key.key(), c.key.keyboardModifiers());
    ASSERT_TRUE(Settled(g));
    c.expect(*before, g);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(fullScreen.count(), 0);
    EXPECT_TRUE(w->isVisible());
    w->close();
  }
}

}  // namespace
}  // namespace canasta
