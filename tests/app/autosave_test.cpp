// Save paths that never lose a game in the window: Save and Load wait for
// the first position (a save during the splash wrote an empty table over
// the automatic save), the automatic save at the end of every hand and every
// few minutes (what a killed program leaves on disk), a run without the
// automatic save when another program holds the data folder, and the second
// start's question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/autosave_points.h"
#include "app/main_window.h"
#include "app/running_program.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "harness/random_player.h"
#include "storage/saved_game.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

struct AutosaveTest : testing::Test, TTempHome {
  AutosaveTest() { StoreQuickTable(); }

  static std::unique_ptr<TfmCanMain> Start(bool autosaveAllowed = true) {
    auto w = std::make_unique<TfmCanMain>();
    w->AutosaveAllowed = autosaveAllowed;
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    return w;
  }

  static std::string Position(const TGameState& s, uint8_t sizeIndex) {
    return FormatSavedGame(s, sizeIndex, [] { return 0; });
  }
  static std::string Position(const TGame& g) { return Position(g.State(), g.TableSize.Index); }
  // What "autosave.can" holds, as a killed program leaves it.
  static TParsedGame Parsed() {
    std::ifstream in(AutosavePath(), std::ios::binary);
    return ParseSavedGame(std::string{std::istreambuf_iterator<char>(in), {}}, TGameState{});
  }
  static std::string OnDisk() {
    const TParsedGame parsed = Parsed();
    if (parsed.Result != TParsedGame::Ok) return "unreadable: " + parsed.Detail;
    return Position(parsed.State, parsed.SizeIndex);
  }

  // The random player's turns, the computer answering each, until a hand
  // has ended and the next one is dealt.
  static void PlayToTheNextHand(TGame& g) {
    const uint32_t hand = g.HandsStarted();
    TRandomPlayer player = RandomPlayerFor(g, 3);
    for (int turn = 0; turn < 400 && g.HandsStarted() == hand; ++turn) {
      ASSERT_TRUE(Settled(g));
      ASSERT_TRUE(player.PlayTurn(g));
    }
    ASSERT_GT(g.HandsStarted(), hand);
  }
};

// Ctrl+S and F3 during the splash do nothing: there is no position yet, and
// the last session's game resumes untouched once the splash is gone.
TEST_F(AutosaveTest, SaveAndLoadWaitForTheFirstPosition) {
  std::string before;
  {
    auto w = Start();
    RandomPlayerFor(w->Game(), 1).PlayTurn(w->Game());
    ASSERT_TRUE(Settled(w->Game()));
    before = Position(w->Game());
    w->close();
  }
  ASSERT_TRUE(fs::exists(AutosavePath()));

  TfmCanMain w;
  w.show();
  EXPECT_FALSE(w.Menu().Save1->isEnabled());
  EXPECT_FALSE(w.Menu().Load1->isEnabled());
  int fileDialogs = 0;
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      ++fileDialogs;
      d->selectFile(QString::fromStdString(AutosavePath()));
      static_cast<QDialog*>(d)->accept();
    }
  });
  watcher.start();
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_F4);
  QTest::keyClick(&w, Qt::Key_F3);
  w.Menu().Save1->trigger();
  EXPECT_EQ(fileDialogs, 0);
  EXPECT_EQ(OnDisk(), before);

  w.tmSplashTimer();
  EXPECT_TRUE(w.Menu().Save1->isEnabled());
  EXPECT_TRUE(w.Menu().Load1->isEnabled());
  EXPECT_EQ(Position(w.Game()), before);
}

// The end of a hand writes "autosave.can" at once, and every few minutes of
// play write it again: a program killed then leaves the game on disk,
// loadable, as the engine held it.
TEST_F(AutosaveTest, AKilledProgramLeavesTheLastHandAndTheLastMinutes) {
  auto w = Start();
  TGame& g = w->Game();
  EXPECT_TRUE(w->AutosavePoints().Timer().isActive());
  PlayToTheNextHand(g);
  // The hand's scores wait on the screen meanwhile: the file is there before.
  ASSERT_TRUE(QTest::qWaitFor([] { return fs::exists(AutosavePath()); }, 5000))
      << "written after the hand, before any exit";
  const TParsedGame afterHand = Parsed();
  ASSERT_EQ(afterHand.Result, TParsedGame::Ok) << afterHand.Detail;
  EXPECT_EQ(afterHand.State.Player().Score, g.State().Player().Score) << "the hand's totals";
  EXPECT_EQ(afterHand.State.Opponent().Score, g.State().Opponent().Score);
  EXPECT_EQ(Position(afterHand.State, afterHand.SizeIndex), Position(g)) << "the next hand";

  // A few minutes later (the clock shortened) the file is written again,
  // and a new start resumes it.
  fs::remove(AutosavePath());
  w->AutosavePoints().Timer().start(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return OnDisk() == Position(g); }, 5000));
  w->AutosavePoints().Stop();
  TfmCanMain later;
  later.show();
  later.tmSplashTimer();
  EXPECT_EQ(Position(later.Game()), Position(g));
}

// Without the folder's lock the run neither resumes nor writes the automatic
// save, which belongs to the program that holds the folder.
TEST_F(AutosaveTest, ARunWithoutTheFolderLeavesItsAutosaveAlone) {
  {
    auto w = Start();
    RandomPlayerFor(w->Game(), 1).PlayTurn(w->Game());
    ASSERT_TRUE(Settled(w->Game()));
    w->close();
  }
  const std::string first = OnDisk();
  auto w = Start(false);
  TGame& g = w->Game();
  EXPECT_NE(Position(g), first) << "a new deal, not the other program's game";
  EXPECT_FALSE(w->AutosavePoints().Timer().isActive());
  PlayToTheNextHand(g);
  QTest::qWait(50);
  w->AutosaveNow();
  // The exit shows the hand's records still waiting; they are closed as read.
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
  closer.start();
  w->close();
  EXPECT_EQ(OnDisk(), first);
}

// The second start's question: play here without the automatic save, quit,
// or bring the running game's window to the front (which it answers).
TEST_F(AutosaveTest, TheSecondStartAsksAndTheRunningGameShowsItself) {
  static const char* press = nullptr;
  auto click = +[](QMessageBox& box) {
    EXPECT_NE(box.text().indexOf("already running with this data folder (process 4242)"), -1)
        << box.text().toStdString();
    for (QAbstractButton* b : box.buttons())
      if (b->text().remove('&') == press) b->click();
  };
  press = "Play Without Automatic Save";
  EXPECT_EQ(AskSecondStart(4242, click), TSecondStart::WithoutAutosave);
  press = "Quit";
  EXPECT_EQ(AskSecondStart(4242, click), TSecondStart::Quit);

  EXPECT_FALSE(AskRunningGameToShow(200)) << "nobody listens yet";
  auto w = Start();
  const TShowRequests requests(*w);
  ASSERT_TRUE(requests.Listening());
  std::atomic<int> answered{-1};
  std::thread second([&] { answered = AskRunningGameToShow(5000) ? 1 : 0; });
  const bool done = QTest::qWaitFor([&] { return answered >= 0; }, 10000);
  second.join();
  ASSERT_TRUE(done);
  EXPECT_EQ(answered, 1);
}

}  // namespace
}  // namespace canasta
