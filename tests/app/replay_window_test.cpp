// A recorded hand replayed in the real window: a match played in the test,
// its hand chosen from the Game menu, stepped with keys and buttons and
// played by the timer, then the live game back as it was left.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "app/app_test_util.h"
#include "app/main_window.h"
#include "app/records_dialogs.h"
#include "app/replay_dialog.h"
#include "app/replay_review.h"
#include "app/replay_view.h"
#include "engine/game.h"
#include "records/hand_review.h"
#include "records/match_recorder.h"
#include "storage/saved_game.h"
#include "support/laid_out.h"
#include "support/record_check.h"
#include "table/engine_text.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {
namespace {

QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string NewestRecord() {
  const std::vector<int> numbers = MatchRecordNumbers(MatchRecordsFolder());
  return numbers.empty() ? std::string() : MatchRecordPath(MatchRecordsFolder(), numbers.back());
}

struct ReplayWindowTest : testing::Test, TTempHome {
  ReplayWindowTest() {
    StoreQuickTable([](SettingsStore& s) { s.WriteSetting("Settings\\Sound", false); });
  }

  // The window after some turns of a real match against the computer, the
  // game waiting for the player's draw.
  std::unique_ptr<TfmCanMain> Played(int turns) {
    auto w = std::make_unique<TfmCanMain>();
    TGame& g = w->Game();
    SeedFirstDraw(g, true);
    w->show();
    w->tmSplashTimer();
    TRandomPlayer player = RandomPlayerFor(g, 3);
    for (int turn = 0; turn < turns; ++turn) {
      EXPECT_TRUE(Settled(g));
      if (g.State().Player().TurnPhase != PhaseDraw) break;
      EXPECT_TRUE(player.PlayTurn(g));
    }
    EXPECT_TRUE(Settled(g));
    return w;
  }

  // Chooses the newest record's last hand in the dialog the menu opens.
  static void ReplayFromMenu(TfmCanMain& w) {
    bool chosen = false;
    OnNextModal<TfmReplayChoice>([&](TfmReplayChoice& d) {
      chosen = d.lbMatches->currentRow() == 0 && d.lbHands->currentRow() >= 0;
      d.accept();
    });
    w.Menu().ReplayHand1->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return chosen; }, 5000));
  }
};

// The table shown is the replay's position after the steps, both hands open,
// and the status bar says the last move in its words.
void ExpectShows(const TReplayView& view, const THandReplay& expected, size_t step) {
  ASSERT_EQ(view.Step(), step);
  EXPECT_EQ(test::TableOf(view.Shown().State),
            test::TableOf(ReplayShown(expected.PositionAfter(step), view.Shown().Layout).State));
  const TCardPile& hand = view.Shown().State.Opponent().Hand;
  for (int i = 0; i < hand.Count; ++i) EXPECT_TRUE(hand.Cards[i].FaceUp) << i;
  EXPECT_FALSE(view.Shown().State.OpponentCardsHidden);
  if (step > 0) {
    EXPECT_TRUE(view.Status()->Text().contains(Translated(expected.Moves()[step - 1].Said)))
        << view.Status()->Text().toStdString();
  }
}

TEST_F(ReplayWindowTest, AHandPlayedStepsByKeysAndButtonsAndTheGameComesBackUnchanged) {
  auto w = Played(6);
  TGame& g = w->Game();
  ASSERT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  w->AutosaveNow();
  const std::string record = NewestRecord();
  ASSERT_FALSE(record.empty());
  const QByteArray recordBefore = FileBytes(record);
  const QByteArray autosaveBefore = FileBytes(AutosavePath());
  ASSERT_FALSE(autosaveBefore.isEmpty());
  const std::string liveBefore = test::TableOf(g.State());
  const TRecordRead read = ReadMatchRecord(record);
  const THandReplay expected(read.Record, read.Record.Hands.size() - 1);
  ASSERT_GT(expected.MoveCount(), 8u);

  ReplayFromMenu(*w);
  ASSERT_TRUE(w->ReplayShown());
  TReplayView& view = *w->ReplayView();
  EXPECT_FALSE(w->Table()->isVisible());
  EXPECT_FALSE(w->Menu().New1->isEnabled());
  EXPECT_FALSE(w->Menu().Hint1->isEnabled());
  ExpectShows(view, expected, 0);
  QTest::keyClick(&view, Qt::Key_Right);
  ExpectShows(view, expected, 1);
  QTest::keyClick(&view, Qt::Key_Right);
  QTest::keyClick(&view, Qt::Key_Right);
  ExpectShows(view, expected, 3);
  QTest::keyClick(&view, Qt::Key_Left);
  ExpectShows(view, expected, 2);
  view.bnNext->click();
  ExpectShows(view, expected, 3);
  view.bnPrevious->click();
  ExpectShows(view, expected, 2);
  QTest::keyClick(&view, Qt::Key_End);
  ExpectShows(view, expected, expected.MoveCount());
  EXPECT_FALSE(view.bnNext->isEnabled());
  QTest::keyClick(&view, Qt::Key_Home);
  ExpectShows(view, expected, 0);
  EXPECT_FALSE(view.bnPrevious->isEnabled());
  view.bnEnd->click();
  ExpectShows(view, expected, expected.MoveCount());
  view.bnStart->click();
  ExpectShows(view, expected, 0);

  // Clicks on the replay's table (the stock, the pile) reach nobody.
  const TLayout& l = view.Shown().Layout;
  for (const QPoint at :
       {QPoint(l.LeftMargin + 5, l.StockTop + 5), QPoint(l.LeftMargin + 5, l.DiscardTop + 5)}) {
    QWidget* under = view.childAt(at);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&view, at));
  }
  EXPECT_EQ(test::TableOf(g.State()), liveBefore);

  // Played by the timer at the fastest speed, from near the end.
  view.cbSpeed->setCurrentIndex(2);
  EXPECT_EQ(view.PlayTimer().interval(), TReplayView::SpeedMillis[2]);
  view.GoTo(expected.MoveCount() - 2);
  view.bnPlay->click();
  EXPECT_TRUE(view.Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Playing(); }, 10000));
  ExpectShows(view, expected, expected.MoveCount());
  EXPECT_FALSE(view.bnPlay->isChecked());
  // Space plays again from the deal; Escape stops it and leaves.
  QTest::keyClick(&view, Qt::Key_Space);
  EXPECT_TRUE(view.Playing());
  EXPECT_EQ(view.Step(), 0u);

  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_FALSE(w->ReplayShown());
  EXPECT_FALSE(view.Playing());
  EXPECT_TRUE(w->Table()->isVisible());
  EXPECT_TRUE(w->Menu().New1->isEnabled());
  EXPECT_TRUE(w->Menu().Hint1->isEnabled());
  EXPECT_EQ(test::TableOf(g.State()), liveBefore);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_FALSE(g.Busy());
  EXPECT_EQ(FileBytes(record), recordBefore);
  EXPECT_EQ(FileBytes(AutosavePath()), autosaveBefore);
  // The live game plays on from where it was.
  TRandomPlayer player = RandomPlayerFor(g, 9);
  EXPECT_TRUE(player.PlayTurn(g));
  EXPECT_TRUE(Settled(g));
}

TEST_F(ReplayWindowTest, TheButtonGoesBackAndTheMatchHistoryOpensTheChoice) {
  auto w = Played(2);
  // A menu's hint still on its way to the status bar: the choice waits for it.
  w->Game().DisplayHint(TText::Verbatim("Show a recorded hand again, move by move"));
  EXPECT_TRUE(w->Host()->Presenting());
  ReplayFromMenu(*w);
  ASSERT_TRUE(w->ReplayShown());
  w->ReplayView()->bnBack->click();
  EXPECT_FALSE(w->ReplayShown());
  EXPECT_FALSE(w->ReplayView()->bnReview->isVisible());

  bool choiceOpened = false;
  OnNextModal<TfmMatchHistory>([&](TfmMatchHistory& d) {
    OnNextModal<TfmReplayChoice>([&](TfmReplayChoice& choice) {
      choiceOpened = true;
      choice.reject();
    });
    d.bnReplay->click();
  });
  w->Menu().MatchHistory1->trigger();
  EXPECT_TRUE(choiceOpened);
  EXPECT_FALSE(w->ReplayShown());
}

TEST_F(ReplayWindowTest, ADamagedRecordSaysWhyAndAHandWithoutItsDealIsNotShown) {
  auto w = Played(2);
  const std::string record = NewestRecord();
  const std::string text = FileBytes(record).toStdString();
  // Cut in the middle of the first hand's deck line.
  const size_t deck = text.find("\ndeck ");
  ASSERT_NE(deck, std::string::npos);
  const std::string cut = text.substr(0, deck + 20);
  const TRecordRead cutRead = ParseMatchRecord(cut);
  ASSERT_FALSE(cutRead.Ok());
  {
    QFile f(QString::fromStdString(MatchRecordPath(MatchRecordsFolder(), 900)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cut.c_str(), static_cast<qint64>(cut.size()));
  }
  QString problem;
  OnNextModal<TfmReplayChoice>([&](TfmReplayChoice& d) {
    problem = d.lbProblem->text();
    d.reject();
  });
  w->Menu().ReplayHand1->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !problem.isEmpty(); }, 5000));
  EXPECT_TRUE(problem.contains(QString::fromStdString(cutRead.Message()))) << problem.toStdString();

  // A hand whose deal the record lacks is said, and the table stays.
  TMatchRecord dealless = ParseMatchRecord(text).Record;
  ASSERT_FALSE(dealless.Hands.empty());
  dealless.Hands[0].Stock.reset();
  QString said;
  OnNextModal<QMessageBox>([&](QMessageBox& box) {
    said = box.text();
    box.accept();
  });
  EXPECT_FALSE(w->StartReplay(dealless, 0));
  EXPECT_TRUE(said.contains("cannot be replayed")) << said.toStdString();
  EXPECT_TRUE(said.contains("deck is not in the record")) << said.toStdString();
  EXPECT_FALSE(w->ReplayShown());
  EXPECT_TRUE(w->Table()->isVisible());
}

// A budget small enough for a test, one thread: the verdicts are the same
// on any number of them.
THandReviewOptions SmallReview() {
  THandReviewOptions options;
  options.Settings.ThinkMs = 8;
  options.Settings.Threads = 1;
  return options;
}

TEST_F(ReplayWindowTest, TheReviewRunsApartListsTheMarkedDecisionsAndStepsToThem) {
  auto w = Played(12);
  const TRecordRead read = ReadMatchRecord(NewestRecord());
  const THandReplay hand(read.Record, read.Record.Hands.size() - 1);
  const THandReview expected = ReviewHand(hand, SmallReview());
  ASSERT_TRUE(expected.Complete);
  std::vector<TDecisionVerdict> marked;
  for (const TDecisionVerdict& v : expected.Verdicts)
    if (v.Marked) marked.push_back(v);

  ReplayFromMenu(*w);
  ASSERT_TRUE(w->ReplayShown());
  TReplayView& view = *w->ReplayView();
  TReplayReview& review = *view.Review();
  EXPECT_TRUE(view.bnReview->isVisible());
  EXPECT_FALSE(review.isVisible());
  review.Options = SmallReview();
  view.bnReview->click();
  EXPECT_TRUE(review.isVisible());
  EXPECT_TRUE(review.Running());
  EXPECT_FALSE(view.bnReview->isEnabled());
  EXPECT_TRUE(review.pbReview->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !review.Running(); }, 120000));
  EXPECT_TRUE(view.bnReview->isEnabled());
  EXPECT_FALSE(review.pbReview->isVisible());
  EXPECT_FALSE(review.bnCancel->isVisible());
  ASSERT_TRUE(review.Review().Complete);
  ASSERT_EQ(review.Review().Verdicts.size(), expected.Verdicts.size());

  // The list holds the marked decisions in the player's words, in order.
  ASSERT_EQ(review.lbVerdicts->count(), static_cast<int>(marked.size()));
  // The seeded random player errs in this hand: the list is not empty.
  ASSERT_FALSE(marked.empty());
  for (size_t i = 0; i < marked.size(); ++i) {
    const QString item = review.lbVerdicts->item(static_cast<int>(i))->text();
    EXPECT_TRUE(item.contains(Translated(VerdictText(marked[i])))) << item.toStdString();
    EXPECT_FALSE(Translated(VerdictText(marked[i])).isEmpty());
  }
  // Choosing one shows the position after its move.
  const size_t lastRow = marked.size() - 1;
  review.lbVerdicts->setCurrentRow(static_cast<int>(lastRow));
  ExpectShows(view, hand, marked[lastRow].Move);
  review.lbVerdicts->setCurrentRow(0);
  ExpectShows(view, hand, marked[0].Move);
}

TEST_F(ReplayWindowTest, AReviewCancelledOrLeftStopsAndTheWindowClosesWhileOneRuns) {
  auto w = Played(12);
  ReplayFromMenu(*w);
  ASSERT_TRUE(w->ReplayShown());
  TReplayView& view = *w->ReplayView();
  TReplayReview& review = *view.Review();
  // The Master's full budget: far longer than the test waits for.
  view.bnReview->click();
  ASSERT_TRUE(review.Running());
  // The window answers while it runs.
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.Step(), 1u);
  EXPECT_TRUE(review.Running());
  review.bnCancel->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !review.Running(); }, 30000));
  EXPECT_FALSE(review.Review().Complete);
  EXPECT_TRUE(review.lbReview->text().contains("cancelled"))
      << review.lbReview->text().toStdString();

  // Back to the game while it runs: stopped before the replay is gone.
  view.bnReview->click();
  ASSERT_TRUE(review.Running());
  view.bnBack->click();
  EXPECT_FALSE(w->ReplayShown());
  EXPECT_FALSE(review.Running());

  // The window closed while one runs: the worker is joined, nothing hangs.
  ReplayFromMenu(*w);
  ASSERT_TRUE(w->ReplayShown());
  w->ReplayView()->bnReview->click();
  ASSERT_TRUE(w->ReplayView()->Review()->Running());
  w->close();
  EXPECT_FALSE(w->ReplayView()->Review()->Running());
  // One still running as the window is destroyed is joined there.
  w->ReplayView()->StartReview();
  ASSERT_TRUE(w->ReplayView()->Review()->Running());
  w.reset();
}

}  // namespace
}  // namespace canasta
