// The Master in the window: it thinks its turn over on a thread while the
// table stays responsive and drops clicks, then plays exactly the turn it
// plays headless; closing the window stops it at once; hints are marked and
// said, and are off against a network partner.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/menus.h"
#include "app_test_util.h"
#include "computer/computer_player.h"
#include "computer/master.h"
#include "engine/game.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"
#include "support/laid_out.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {
namespace {

std::string TableText(const TGame& g) {
  std::string text;
  for (const TCardPile* pile : SavedPiles(g.State())) {
    for (int i = 0; i < pile->Count; ++i) text += std::to_string(pile->Cards[i].Code) + ' ';
    text += "| ";
  }
  return text + std::to_string(g.State().Player().Score) + ' ' +
         std::to_string(g.State().Opponent().Score);
}

// The first hand card the player may throw now.
int Discardable(TGame& g) {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (IsNatural(g.State().Player().Hand.Cards[i].Code) &&
        !IsBlackThree(g.State().Player().Hand.Cards[i].Code) &&
        g.CanDiscard(g.State().Player().Hand.Cards[i]))
      return i;
  return -1;
}

QPoint OnHandCard(const TGame& g, int index) {
  const TPoint at = PlaceOf(g, TPileKind::PlayerHand, index);
  return {at.X + 5, at.Y + 4};
}

struct MasterWindowTest : testing::Test, TTempHome {
  std::unique_ptr<TfmCanMain> Start(int thinkingMs) {
    StoreQuickTable([&](SettingsStore& s) {
      s.WriteSetting("Settings\\Level", std::string("Master"));
      s.WriteSetting("Settings\\Thinking Time", int32_t{thinkingMs});
    });
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    EXPECT_TRUE(Settled(w->Game()));
    EXPECT_EQ(w->Game().ComputerLevel, LevelMaster);
    return w;
  }
  // Draws, then right-clicks the first card that may go: the computer's turn.
  static int DrawAndPickDiscard(TfmCanMain& w) {
    QTest::keyClick(w.Table(), Qt::Key_F6);
    EXPECT_TRUE(Settled(w.Game()));
    return Discardable(w.Game());
  }
};

TEST_F(MasterWindowTest, ThinksApartWhileTheTableDropsClicksThenPlaysAsHeadless) {
  auto w = Start(10);
  TGame& g = w->Game();
  const int discard = DrawAndPickDiscard(*w);
  ASSERT_GE(discard, 0);

  // The same position played headless: the Master thinks inside the call.
  TSilentHost host;
  TGame headless(host);
  headless.CopyPositionFrom(g);
  headless.Reconfigure(
      [&](TMatchConfig& config) { config.KeepOpponentKnownCards = g.KeepOpponentKnownCards; });
  auto master = MakeComputerPlayer(LevelMaster);
  static_cast<TMasterPlayer&>(*master).SetThinkMs(10);
  headless.Reconfigure([&](TMatchConfig& config) { config.Computer = master.get(); });
  headless.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(discard)});
  ASSERT_FALSE(headless.State().OpponentsTurn) << "the headless Master played its turn";

  QTest::mouseClick(w->Table(), Qt::RightButton, {}, OnHandCard(g, discard));
  ASSERT_TRUE(g.ComputerThinking()) << "the turn is thought over apart";
  EXPECT_TRUE(g.Busy());
  const int stock = g.State().Stock.Count;
  QTest::mouseClick(w->Table(), Qt::LeftButton, {},
                    QPoint(LayoutOf(g).LeftMargin + 5, LayoutOf(g).StockTop + 5));
  EXPECT_EQ(g.State().Stock.Count, stock) << "a click while the computer thinks is dropped";
  EXPECT_FALSE(w->Table()->grab().isNull());

  ASSERT_TRUE(Settled(g, 60000));
  EXPECT_FALSE(g.ComputerThinking());
  EXPECT_FALSE(g.State().OpponentsTurn);
  EXPECT_EQ(TableText(g), TableText(headless));
  EXPECT_EQ(g.InvariantFailure(), "");
}

TEST_F(MasterWindowTest, ClosingTheWindowStopsTheThinkingAtOnce) {
  auto w = Start(10000);  // ten seconds a decision
  TGame& g = w->Game();
  const int discard = DrawAndPickDiscard(*w);
  ASSERT_GE(discard, 0);
  QTest::mouseClick(w->Table(), Qt::RightButton, {}, OnHandCard(g, discard));
  ASSERT_TRUE(g.ComputerThinking());
  QElapsedTimer clock;
  clock.start();
  w->close();
  w.reset();
  EXPECT_LT(clock.elapsed(), 5000) << "the search was not stopped";
}

// Closed while the Master thinks, the automatic save holds the position
// before the computer's turn, never a turn it did not choose: the next start
// resumes there and the Master plays that turn, as it plays it headless.
TEST_F(MasterWindowTest, ClosingWhileTheMasterThinksSavesThePositionBeforeItsTurn) {
  std::string beforeTurn;
  {
    auto w = Start(300);
    TGame& g = w->Game();
    const int discard = DrawAndPickDiscard(*w);
    ASSERT_GE(discard, 0);
    QTest::mouseClick(w->Table(), Qt::RightButton, {}, OnHandCard(g, discard));
    ASSERT_TRUE(g.ComputerThinking());
    beforeTurn = TableText(g);
    w->close();
  }
  ASSERT_TRUE(std::filesystem::exists(AutosavePath()));

  StoreQuickTable([&](SettingsStore& s) {
    s.WriteSetting("Settings\\Level", std::string("Master"));
    s.WriteSetting("Settings\\Thinking Time", int32_t{300});
  });
  auto w = std::make_unique<TfmCanMain>();
  w->show();
  w->tmSplashTimer();
  TGame& g = w->Game();
  EXPECT_EQ(TableText(g), beforeTurn);
  EXPECT_TRUE(g.State().OpponentsTurn);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseOpponent);

  TSilentHost host;
  TGame headless(host);
  headless.CopyPositionFrom(g);
  headless.Reconfigure(
      [&](TMatchConfig& config) { config.KeepOpponentKnownCards = g.KeepOpponentKnownCards; });
  auto master = MakeComputerPlayer(LevelMaster);
  static_cast<TMasterPlayer&>(*master).SetThinkMs(300);
  headless.Reconfigure([&](TMatchConfig& config) { config.Computer = master.get(); });
  ASSERT_TRUE(headless.ContinueOpponentTurn());
  ASSERT_FALSE(headless.State().OpponentsTurn);

  ASSERT_TRUE(QTest::qWaitFor([&] { return g.ComputerThinking(); }, 5000))
      << "the Master thinks the turn over again";
  ASSERT_TRUE(Settled(g, 60000));
  EXPECT_FALSE(g.State().OpponentsTurn);
  EXPECT_EQ(TableText(g), TableText(headless));
  EXPECT_EQ(g.InvariantFailure(), "");
}

TEST_F(MasterWindowTest, AHintIsMarkedAndSaidAndOffAgainstAPartner) {
  auto w = Start(10);
  TGame& g = w->Game();
  ASSERT_TRUE(w->Menu().Hint1->isEnabled());
  w->Menu().Hint1->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->StatusBar()->Text().startsWith("Hint: "); }, 30000))
      << w->StatusBar()->Text().toStdString();
  const QString said = w->StatusBar()->Text();
  EXPECT_TRUE(said == "Hint: draw from the stock" || said.startsWith("Hint: take the discard pile"))
      << said.toStdString();
  EXPECT_TRUE(w->Table()->HintShown());
  // The marks are in the picture once the table has caught up.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Host()->Shown(); }, 5000));
  const QImage shown = w->Table()->grab().toImage();
  int gold = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) gold += shown.pixelColor(x, y) == QColor(255, 215, 0);
  EXPECT_GT(gold, 20) << "the hint's cards or pile marked";
  EXPECT_FALSE(g.State().Player().Turn.HasDrawn) << "a hint never makes the move";

  // Once the player moves on, the marks go.
  QTest::keyClick(w->Table(), Qt::Key_F6);
  ASSERT_TRUE(Settled(g));
  EXPECT_FALSE(w->Table()->HintShown());

  SetNetworkMenuConnected(w->Menu(), true);
  EXPECT_FALSE(w->Menu().Hint1->isEnabled());
}

}  // namespace
}  // namespace canasta
