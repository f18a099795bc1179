// The records' dialogs: the Hall of Fame (level and type, the new row in
// bold, Clear), the win ratio (sorted players, ratio, Reset), the match
// history and the player choice at start-up.
#include "app/records_dialogs.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app_test_util.h"
#include "records/highscores.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

// Three players, unsorted and in mixed case: Cy with 1 win and 7 losses, ann with 3 and 5, Bob
// with none. Cy, index 0 in List, is current.
TPlayers ThreePlayers() {
  TPlayers p;
  p.List = {{"Cy"}, {"ann"}, {"Bob"}};
  *p.List[0].Ratio = {1, 7};
  *p.List[1].Ratio = {3, 5};
  *p.List[2].Ratio = {0, 0};
  p.CurrentPlayer = 0;
  return p;
}

TEST(HighscoresDialog, OpensOnTheLevelAndTypeWithTheNewRowInBold) {
  SettingsStore store("");
  THighscoreTable t;
  t[0] = {900, "1/2/26", "Ann"};
  t[1] = {300, "1/3/26", "Computer"};
  WriteHighscores(store, 2, HandHighscore, t);
  // The last argument is a 1-based rank: 2 makes row 1 bold. Column 0 holds the rank (so row 9
  // reads "10"), column 1 the name, column 2 the date and column 3 the score.
  TfmHighscores d(store, 2, HandHighscore, 2);
  EXPECT_EQ(d.windowTitle(), "Canasta Hall of Fame");
  EXPECT_EQ(d.Level(), 2);
  EXPECT_EQ(d.Type(), HandHighscore);
  EXPECT_EQ(d.rgLevel->button(3)->text(), "&Network");
  EXPECT_EQ(d.rgType->button(0)->text(), "&Hand");
  EXPECT_EQ(d.Cell(0, 1), "Ann");
  EXPECT_EQ(d.Cell(1, 3), "300");
  EXPECT_EQ(d.Cell(1, 2), "1/3/26");
  EXPECT_EQ(d.Cell(9, 0), "10");
  EXPECT_TRUE(d.RowIsBold(1));
  EXPECT_FALSE(d.RowIsBold(0));
  // Another table: its rows are plain and its own entries shown.
  d.rgType->button(1)->click();
  EXPECT_EQ(d.Cell(0, 1), "");
  EXPECT_FALSE(d.RowIsBold(1));
  d.rgType->button(0)->click();
  EXPECT_TRUE(d.RowIsBold(1));
}

TEST(HighscoresDialog, ClearAsksAndEmptiesOnlyTheShownTable) {
  SettingsStore store("");
  THighscoreTable t;
  t[0] = {500, "d", "Ann"};
  WriteHighscores(store, 1, HandHighscore, t);
  WriteHighscores(store, 1, MatchHighscore, t);
  TfmHighscores d(store, 1, HandHighscore);
  QString asked;
  bool answer = false;
  // Confirm is replaced so the test can answer the question. A No must leave the stored table as
  // it was.
  d.Confirm = [&](QWidget*, const QString& q) {
    asked = q;
    return answer;
  };
  d.bnClear->click();
  EXPECT_EQ(asked, "Are you sure you want to clear all highscores for the Advanced level?");
  EXPECT_EQ(store.ReadSetting("Advanced\\Score1", 0), 500);
  answer = true;
  d.bnClear->click();
  // Level 1's hand table is kept under "Advanced" and is removed entirely. The match table under
  // "AdvancedMatch" is untouched.
  EXPECT_FALSE(store.KeyExists("Advanced"));
  EXPECT_EQ(d.Cell(0, 1), "");
  EXPECT_EQ(store.ReadSetting("AdvancedMatch\\Score1", 0), 500);
}

// The question takes Enter as No, and afterwards the focus is on OK: two
// presses of Enter after Clear close the dialog with the table whole.
TEST(HighscoresDialog, EnterKeepsTheTableAndTheFocusReturnsToOk) {
  SettingsStore store("");
  THighscoreTable t;
  t[0] = {500, "d", "Ann"};
  WriteHighscores(store, 1, HandHighscore, t);
  TfmHighscores d(store, 1, HandHighscore);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  d.bnClear->setFocus();
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    defaultButton = box.standardButton(box.defaultButton());
    QTest::keyClick(&box, Qt::Key_Return);
  });
  // Space clicks the focused Clear button. The handler records the question's default button and
  // answers it with Return.
  QTest::keyClick(d.bnClear, Qt::Key_Space);
  EXPECT_EQ(defaultButton, QMessageBox::No);
  EXPECT_EQ(store.ReadSetting("Advanced\\Score1", 0), 500);
  EXPECT_EQ(d.focusWidget(), d.bnOK);
  EXPECT_TRUE(d.isVisible());
}

TEST(WinRatioDialog, ShowsSortedPlayersAndTheirRatio) {
  SettingsStore store("");
  TPlayers players = ThreePlayers();
  TfmWinRatio d(store, players);
  EXPECT_EQ(d.windowTitle(), "Win Ratio");
  ASSERT_EQ(d.cbPlayers->count(), 3);
  // The list is sorted ignoring case (ann, Bob, Cy), and the current player stays selected.
  EXPECT_EQ(d.cbPlayers->itemText(0), "ann");
  EXPECT_EQ(d.cbPlayers->itemText(1), "Bob");
  EXPECT_EQ(d.cbPlayers->currentText(), "Cy");
  EXPECT_EQ(d.lbWins->text(), "1");
  EXPECT_EQ(d.lbLosses->text(), "7");
  // Ratio is wins out of all games, with halves going to the even percent: 1 of 8 is 12.5 and
  // shows 12%, 3 of 8 is 37.5 and shows 38%. 0 of 0 shows "?".
  EXPECT_EQ(d.lbRatio->text(), "12%");
  d.cbPlayers->setCurrentIndex(0);
  EXPECT_EQ(d.lbRatio->text(), "38%");
  d.cbPlayers->setCurrentIndex(1);
  EXPECT_EQ(d.lbRatio->text(), "?");
}

TEST(WinRatioDialog, ResetZeroesThePlayerAndRewritesTheList) {
  SettingsStore store("");
  // A stale fourth entry checks that the rewrite drops names past the list.
  store.WriteSetting("Player Names\\PlayerName4", "Gone,1,1");
  TPlayers players = ThreePlayers();
  TfmWinRatio d(store, players);
  QString asked;
  d.Confirm = [&](QWidget*, const QString& q) {
    asked = q;
    return true;
  };
  d.cbPlayers->setCurrentIndex(0);  // ann
  d.bnReset->click();
  EXPECT_EQ(asked, "Do you want to reset the win ratio statistics for player ann?");
  EXPECT_EQ(players.List[1].Ratio->Wins, 0);
  EXPECT_EQ(d.lbRatio->text(), "?");
  // Entries are "name,wins,losses", numbered from 1 in List order, not in the sorted order shown.
  EXPECT_EQ(store.ReadSetting("Player Names\\PlayerName1", ""), "Cy,1,7");
  EXPECT_EQ(store.ReadSetting("Player Names\\PlayerName2", ""), "ann,0,0");
  EXPECT_FALSE(store.HasValue("Player Names\\PlayerName4"));
}

TEST(MatchHistoryDialog, ListsAHundredLinesNewestFirstEmptyOnesIncluded) {
  SettingsStore store("");
  PushMatchHistory(store, "older");
  PushMatchHistory(store, "newest");
  TfmMatchHistory d(store);
  EXPECT_EQ(d.windowTitle(), "Match History");
  // The list always has 100 rows, newest first, padded with empty lines.
  ASSERT_EQ(d.lbHistory->count(), 100);
  EXPECT_EQ(d.lbHistory->item(0)->text(), "newest");
  EXPECT_EQ(d.lbHistory->item(1)->text(), "older");
  EXPECT_EQ(d.lbHistory->item(99)->text(), "");
  EXPECT_EQ(d.bnOK->text(), "&OK");
}

// Before the first match: a heading and one line saying so, nothing
// highlighted.
TEST(MatchHistoryDialog, WithoutMatchesSaysSo) {
  SettingsStore store("");
  TfmMatchHistory d(store);
  const QLabel* heading = d.findChild<QLabel*>();
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text(), TfmMatchHistory::HeadingText);
  ASSERT_EQ(d.lbHistory->count(), 1);
  EXPECT_EQ(d.lbHistory->item(0)->text(), TfmMatchHistory::NoMatchesText);
  // The single line cannot be selected, and the list takes no focus, so showing the dialog leaves
  // nothing highlighted.
  EXPECT_FALSE(d.lbHistory->item(0)->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(d.lbHistory->focusPolicy(), Qt::NoFocus);
  d.show();
  EXPECT_TRUE(d.lbHistory->selectedItems().isEmpty());
}

TEST(SelectPlayerDialog, OkMakesTheSelectedPlayerCurrent) {
  TPlayers players = ThreePlayers();
  TfmSelectPlayer d(players);
  EXPECT_EQ(d.windowTitle(), "Select Player");
  EXPECT_EQ(d.lbPlayers->currentRow(), 0);
  // Row 2 is Bob in List order, and OK makes that index current.
  d.lbPlayers->setCurrentRow(2);
  d.bnOK->click();
  EXPECT_EQ(players.CurrentPlayer, 2);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace canasta
