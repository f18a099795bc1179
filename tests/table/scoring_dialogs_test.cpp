// The end-of-hand and end-of-match dialogs: texts, figures, the details
// tables, the computer's hand shown while the details are open, and the
// answers of "Game Over".
#include "table/scoring_dialogs.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "support/match_result.h"
#include "support/position.h"
#include "support/state_writer.h"
#include "table/dialog_title.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

// Fixed scores for both sides; in a network game both sides get given names, otherwise the
// opponent is the computer.
THandResult SampleHand(bool network) {
  THandResult h;
  h.Network = network;
  h.PlayerName = network ? "Anna" : "";
  h.OpponentName = network ? "Bert" : "Computer";
  // Rows in the order of the details table: table, hand, canastas, red threes, finish and total,
  // each as a count and points. The player's points add up to 230 - 25 + 500 + 100 + 100 = 905,
  // and the opponent's to 120 - 85 = 35.
  h.Player = {{{12, 230}, {2, -25}, {1, 500}, {1, 100}, {0, 100}, {0, 905}}};
  h.Opponent = {{{8, 120}, {6, -85}, {0, 0}, {0, 0}, {0, 0}, {0, 35}}};
  return h;
}

// The difference is 905 - 35 = 870. The opponent's caption takes the opponent's name, so the
// network hand shows the given name instead of Computer.
TEST(ScoringDialogs, ScoringShowsBothTotalsAndTheDifference) {
  TfmScoring computer(SampleHand(false));
  EXPECT_EQ(computer.windowTitle(), "Scoring Results");
  EXPECT_EQ(computer.lbPlayerScore->text(), "905");
  EXPECT_EQ(computer.lbOpponentCaption->text(), "Computer's Score:");
  EXPECT_EQ(computer.lbOpponentScore->text(), "35");
  EXPECT_EQ(computer.lbDifference->text(), "870");
  EXPECT_EQ(computer.bnDetails->text(), "&Details >>");
  EXPECT_NE(computer.findChildren<QLabel*>().size(), 0);
  bool heading = false;
  // Looks for the heading among all the child labels by its text.
  for (QLabel* l : computer.findChildren<QLabel*>()) heading |= l->text() == "Hand Finished";
  EXPECT_TRUE(heading);

  TfmScoring network(SampleHand(true));
  EXPECT_EQ(network.lbOpponentCaption->text(), "Bert's Score:");
}

// Cell takes the side (0 player, 1 opponent), the row, and the column (0 count, 1 points).
TEST(ScoringDialogs, DetailsHoldBothSixRowTables) {
  TfmDetails details(SampleHand(false));
  EXPECT_EQ(details.windowTitle(), "Detailed Scoring Results");
  EXPECT_EQ(details.Heading(0), "Player");
  EXPECT_EQ(details.Heading(1), "Computer");
  EXPECT_EQ(details.Cell(0, RowTable, 0), "12");
  EXPECT_EQ(details.Cell(0, RowTable, 1), "230");
  EXPECT_EQ(details.Cell(0, RowHand, 1), "-25");
  EXPECT_EQ(details.Cell(0, RowCanastas, 0), "1");
  EXPECT_EQ(details.Cell(0, RowRedThrees, 1), "100");
  // The finish row's count of 0 shows as an empty cell.
  EXPECT_EQ(details.Cell(0, RowFinish, 0), "");  // the bonus has a value only
  EXPECT_EQ(details.Cell(0, RowFinish, 1), "100");
  EXPECT_EQ(details.Cell(0, RowTotal, 1), "905");
  EXPECT_EQ(details.Cell(1, RowHand, 0), "6");
  EXPECT_EQ(details.Cell(1, RowTotal, 1), "35");
  EXPECT_EQ(std::string(ScoreRowLabels[RowTotal]), "TOTAL");

  TfmDetails network(SampleHand(true));
  EXPECT_EQ(network.Heading(0), "Anna");
  EXPECT_EQ(network.Heading(1), "Bert");
}

// The difference is the player's score minus the opponent's: 5120 - 3900 = 1220, and -2005 when
// behind. Against the computer the buttons ask Yes/No; in a network game they become OK and Send
// Result.
TEST(ScoringDialogs, GameOverAgainstTheComputerAsksForAnotherGame) {
  const TMatchResult m = MatchResult(5120, 3900, "Congratulations Anna! You beat the computer.",
                                     "Anna", "Computer", false);
  TfmGameOver dialog(m);
  EXPECT_EQ(dialog.windowTitle(), "Game Over");
  EXPECT_EQ(dialog.lbVerdict->text(), "Congratulations Anna! You beat the computer.");
  EXPECT_EQ(dialog.lbOpponentCaption->text(), "Computer's score:");
  EXPECT_EQ(dialog.lbDifference->text(), "1220");
  EXPECT_EQ(dialog.lbQuestion->text(), "Do you want to play another game?");
  EXPECT_EQ(dialog.bnYes->text(), "&Yes");
  EXPECT_EQ(dialog.bnNo->text(), "&No");

  const TMatchResult n =
      MatchResult(3000, 5005, "Too bad, Anna, Bert beat you.", "Anna", "Bert", true);
  TfmGameOver network(n);
  EXPECT_EQ(network.lbOpponentCaption->text(), "Bert's score:");
  EXPECT_EQ(network.lbDifference->text(), "-2005");
  EXPECT_EQ(network.lbQuestion->text(), "Press OK to continue.");
  EXPECT_EQ(network.bnYes->text(), "&OK");
  EXPECT_EQ(network.bnNo->text(), "Send &Result");
}

struct HostDialogs : testing::Test {
  QWidget window;
  TStatusBar* status = new TStatusBar(&window);
  TTableGame t{2};
  TQtHost host{&window, status};
  HostDialogs() { host.SetGame(&t.G()); }
};

// After "Details" Enter still means OK; every dialog is wide enough for its
// title in a window manager's frame.
TEST(ScoringDialogs, EnterMeansOkAfterTheDetailsAndTitlesFit) {
  // Opening the details moves the default away from OK; after the details close, OK must be the
  // default again so that Return accepts the scoring dialog.
  TfmScoring scoring(SampleHand(false));
  scoring.show();
  // Registered before the click, so it accepts the details dialog as soon as it opens modally.
  WhenModal<TfmDetails>([](TfmDetails* details) { details->accept(); });
  scoring.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&scoring));
  scoring.bnDetails->setFocus();  // as the mouse click on it leaves it
  ASSERT_TRUE(scoring.bnDetails->hasFocus());
  scoring.bnDetails->click();
  // The window manager hands the activation back when the details close.
  scoring.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&scoring));
  EXPECT_TRUE(scoring.bnOK->isDefault());
  EXPECT_FALSE(scoring.bnDetails->isDefault());
  // Return goes to the focused widget, as a real key press would.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &scoring,
                  Qt::Key_Return);
  EXPECT_EQ(scoring.result(), QDialog::Accepted);

  TfmDetails details(SampleHand(true));
  const TMatchResult m =
      MatchResult(5000, 4000, "Congratulations Anna! You beat Bert.", "Anna", "Bert", true);
  TfmGameOver over(m);
  // Every dialog is at least as wide as its title needs.
  for (QDialog* d : std::initializer_list<QDialog*>{&scoring, &details, &over})
    EXPECT_GE(d->width(), WidthForTitle(d->windowTitle())) << d->windowTitle().toStdString();
}

// The opponent holds three cards with only the middle one face up. While the details are open, the
// shown snapshot turns all three face up and the game itself is unchanged; once the details close,
// the snapshot shows only the middle one again.
TEST_F(HostDialogs, ComputersHandFaceUpOnlyWhileDetailsAreOpen) {
  SetPosition(t.G(), [&](TGameState& pos) {
    for (int i = 0; i < 3; ++i) AddCard(pos.Opponent().Hand, TTableGame::Card(10 + i, i == 1));
  });
  std::vector<int> faceUpDuring, gameDuring;
  WhenModal<TfmScoring>([&](TfmScoring* scoring) {
    WhenModal<TfmDetails>([&](TfmDetails* details) {
      for (int i = 0; i < 3; ++i) {
        faceUpDuring.push_back(host.Shown()->State.Opponent().Hand.Cards[i].FaceUp);
        gameDuring.push_back(t.G().State().Opponent().Hand.Cards[i].FaceUp);
      }
      details->accept();
    });
    scoring->bnDetails->click();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(host.Shown()->State.Opponent().Hand.Cards[i].FaceUp, i == 1 ? 1 : 0);
    scoring->accept();
  });
  host.ShowScoring(SampleHand(false));
  ASSERT_TRUE(WaitUntil([&] { return !host.Presenting(); }));
  EXPECT_EQ(faceUpDuring, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(gameDuring, (std::vector<int>{0, 1, 0})) << "only the picture turns, never the game";
}

// The answer to "Game Over" comes back as a move of its own: No quits, Yes
// deals the next match's first hand behind the dialog.
TEST_F(HostDialogs, GameOverAnswersThroughTheGame) {
  TMatchResult m = MatchResult(5000, 4000, "Congratulations Player! You beat the computer.",
                               "Player", "Computer", false);
  // Puts the game into waiting for the answer; it stays Busy until the dialog's answer comes back
  // as a move.
  AwaitPlayOnAnswer(t.G());
  EXPECT_EQ(host.ShowGameOver(m), std::nullopt) << "the answer comes later";
  EXPECT_TRUE(t.G().Busy());
  WhenModal<TfmGameOver>([](TfmGameOver* d) { d->bnNo->click(); });
  ASSERT_TRUE(WaitUntil([&] { return !host.Presenting(); }));
  EXPECT_FALSE(t.G().AwaitingPlayOn());
  ASSERT_TRUE(WaitUntil([&] { return t.Host.QuitRequested; }));

  AwaitPlayOnAnswer(t.G());
  host.ShowGameOver(m);
  WhenModal<TfmGameOver>([](TfmGameOver* d) { d->bnYes->click(); });
  ASSERT_TRUE(WaitUntil([&] { return !host.Presenting() && !t.G().Busy(); }));
  // Both hands together hold 30 cards once the next hand is dealt.
  EXPECT_EQ(t.G().State().Player().Hand.Count + t.G().State().Opponent().Hand.Count, 30)
      << "the next hand is dealt";

  // In a network game "Send Result" keeps the dialog open; OK plays on.
  m.Network = true;
  int sent = 0;
  host.OnSendResult = [&](QWidget*, const TResultMail&) { ++sent; };
  // Clears the quit left over from the first round, so the network round can show that it never
  // quits.
  t.Host.QuitRequested = false;
  AwaitPlayOnAnswer(t.G());
  host.ShowGameOver(m);
  WhenModal<TfmGameOver>([](TfmGameOver* d) {
    // Send Result calls OnSendResult once and leaves the dialog open; OK then plays on without
    // quitting.
    d->bnNo->click();
    d->bnYes->click();
  });
  ASSERT_TRUE(WaitUntil([&] { return !host.Presenting(); }));
  EXPECT_FALSE(t.G().AwaitingPlayOn());
  EXPECT_FALSE(t.Host.QuitRequested);
  EXPECT_EQ(sent, 1);
}

TEST_F(HostDialogs, TheWindowsOwnConfirmationActsOnlyOnYes) {
  WhenModal<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), "Confirm");
    box->button(QMessageBox::No)->click();
  });
  // MessageNow opens its box at once and returns the answer: false for No, true for Yes.
  EXPECT_FALSE(host.MessageNow(TMessageKind::Confirmation, "Are you sure you want to disconnect?"));
  WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(host.MessageNow(TMessageKind::Confirmation, "Are you sure you want to disconnect?"));
}

}  // namespace
}  // namespace canasta::test
