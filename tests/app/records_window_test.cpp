// The records and option dialogs as the window opens them: the menu items,
// the player choice at start-up, the highscores after a hand, the customize
// dialog's window size and players, and a picture back for deck two.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/app_test_util.h"
#include "app/customize_dialog.h"
#include "app/deck_dialog.h"
#include "app/main_window.h"
#include "app/players_page.h"
#include "app/records_dialogs.h"
#include "engine/game.h"
#include "support/laid_out.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct RecordsWindowTest : testing::Test, TTempHome {
  RecordsWindowTest() {
    // No pauses, animations, turn notices or sounds to wait for.
    StoreQuickTable([](SettingsStore& s) { s.WriteSetting("Settings\\Sound", false); });
  }
};

TEST_F(RecordsWindowTest, MenuItemsAreThereAndEnabled) {
  TfmCanMain w;
  for (QAction* a : {w.Menu().Hiscores1, w.Menu().WinRatio1, w.Menu().MatchHistory1,
                     w.Menu().Customize1, w.Menu().Decks1})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(w.Menu().Hiscores1->text(), "&Hiscores...");
  EXPECT_EQ(w.Menu().WinRatio1->text(), "&Win Ratio...");
  EXPECT_EQ(w.Menu().MatchHistory1->text(), "&Match History...");
}

TEST_F(RecordsWindowTest, StartUpOffersThePlayersAndNamesTheChosenOne) {
  Store([](SettingsStore& s) {
    s.WriteSetting("Player Names\\PlayerName1", "Ann,2,1");
    s.WriteSetting("Player Names\\PlayerName2", "Bob,0,0");
  });
  TfmCanMain w;
  EXPECT_EQ(w.Game().CurrentPlayerName, "Ann");
  SeedFirstDraw(w.Game(), true);
  bool offered = false;
  OnNextModal<TfmSelectPlayer>([&](TfmSelectPlayer& d) {
    offered = true;
    d.lbPlayers->setCurrentRow(1);
    d.bnOK->click();
  });
  w.tmSplashTimer();
  EXPECT_TRUE(offered);
  EXPECT_EQ(w.Game().CurrentPlayerName, "Bob");
  EXPECT_EQ(w.Records().PlayerName(), "Bob");
}

TEST_F(RecordsWindowTest, NoPlayerSelectionWhenSwitchedOff) {
  Store([](SettingsStore& s) {
    s.WriteSetting("Player Names\\PlayerName1", "Ann,2,1");
    s.WriteSetting("Player Names\\PlayerName2", "Bob,0,0");
    s.WriteSetting("Settings\\Select Player on startup", false);
  });
  TfmCanMain w;
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();  // would block on a dialog
  EXPECT_EQ(w.Game().CurrentPlayerName, "Ann");
}

TEST_F(RecordsWindowTest, WinRatioWithoutPlayersExplains) {
  TfmCanMain w;
  QString text;
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    box.accept();
  });
  w.OpenWinRatio();
  EXPECT_EQ(text.toStdString(), TfmWinRatio::NoPlayersText);
}

// A won hand: the name prompt, then the Hall of Fame on the level with the
// new row in bold; the answer is stored.
TEST_F(RecordsWindowTest, WonHandAsksTheNameAndShowsTheHallOfFame) {
  TfmCanMain w;
  w.Game().Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelExpert; });
  THandResult hand;
  hand.Player[RowTotal].Value = 650;
  hand.PlayerName = "Player";
  hand.OpponentName = "Computer";
  hand.Level = LevelExpert;
  bool shown = false;
  OnNextModal<QInputDialog>([&](QInputDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Hand Score in Highscore List");
    EXPECT_EQ(d.labelText(), "Enter your name:");
    d.setTextValue("Zoe");
    d.accept();
    OnNextModal<TfmHighscores>([&](TfmHighscores& h) {
      shown = true;
      EXPECT_EQ(h.Level(), LevelExpert);
      EXPECT_TRUE(h.RowIsBold(0));
      EXPECT_EQ(h.Cell(0, 1), "Zoe");
      h.accept();
    });
  });
  w.Events().HandEnded(hand);
  EXPECT_FALSE(shown) << "the hand's end is shown in its turn, after the engine call";
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
  ASSERT_TRUE(Settled(w.Game()));
  EXPECT_EQ(Saved().ReadSetting("Expert\\Name1", ""), "Zoe");
  EXPECT_EQ(Saved().ReadSetting("Expert\\Score1", 0), 650);
}

TEST_F(RecordsWindowTest, CustomizeChangesTheSizeAndTheCurrentPlayer) {
  TfmCanMain w;
  w.show();
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();
  const bool canGrow = w.LargestWindowSizeIndex >= 1;
  OnNextModal<TfmCustomize>([&](TfmCustomize& d) {
    EXPECT_EQ(d.PageIndex(), PlayersPage);
    d.pnPlayers->Ask = [](QWidget*, const QString&, const QString&, const QString&) {
      return std::optional<QString>("Ann");
    };
    d.pnPlayers->bnNew->click();
    if (canGrow) d.rgWindowSize->button(1)->click();
    d.bnOK->click();
  });
  w.OpenCustomize(PlayersPage);
  EXPECT_EQ(w.Game().CurrentPlayerName, "Ann");
  EXPECT_EQ(w.Settings().ReadSetting("Player Names\\PlayerName1", ""), "Ann,0,0");
  if (canGrow) {
    EXPECT_EQ(w.WindowSizeIndex, 1);
    EXPECT_EQ(LayoutOf(w.Game()).CardWidth, 53);
  }
}

// A picture file for deck two: after OK every face-down card of deck two
// on the table shows it.
TEST_F(RecordsWindowTest, CustomPictureForDeckTwoShowsOnItsCards) {
  QImage picture(20, 30, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 255));
  const QString file = Home.filePath("back.png");
  ASSERT_TRUE(picture.save(file));
  TfmCanMain w;
  w.show();
  SeedFirstDraw(w.Game(), true);
  w.tmSplashTimer();
  OnNextModal<TfmDeck>([&](TfmDeck& d) {
    d.PickFile = [&](QWidget*, const std::string&) -> std::optional<std::string> {
      return file.toStdString();
    };
    d.rgDeck->button(1)->click();
    d.rgType->button(2)->click();
    d.bnChange->click();
    d.bnOK->click();
  });
  w.OpenDecks();
  EXPECT_EQ(w.CardBacks[1].Type, 2);
  EXPECT_EQ(Saved().ReadSetting("Cardback\\Filename1", ""), file.toStdString());
  // The opponent's row shows its cards in rank order, one step apart.
  const QImage table = w.Table()->grab().toImage();
  const TGame& g = w.Game();
  int deckTwo = 0, blue = 0;
  for (int i = 0; i < g.State().Opponent().Hand.Count; ++i) {
    deckTwo += g.State().Opponent().Hand.Cards[i].Deck == 1;
    const int x = LayoutOf(g).LeftMargin + i * g.OpponentCardStep() + 4;
    blue += table.pixelColor(x, OpponentHandTop + LayoutOf(g).CardHeight / 2) == QColor(0, 0, 255);
  }
  EXPECT_EQ(blue, deckTwo);
  EXPECT_GT(deckTwo, 0);
}

}  // namespace
}  // namespace canasta
