// A connection attempt in the window: a client nobody answers is asked after
// a while whether to keep trying, its bar filling once instead of starting
// over; Stop leaves the game's prompt in the status bar. The chat opens
// beside the table, and two players of the same name are told apart.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/chat_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app_test_util.h"
#include "joined_windows.h"
#include "network/chat_log.h"
#include "network/connect_dialog_qt.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

using net::TfmTryConnect;

constexpr int WaitMs = 5000;
// Set into CANASTA_NO_ANSWER_MS so that an unanswered client is asked after 400 ms, well inside
// WaitMs.
constexpr int NoAnswerTestMs = 400;

// Finds the visible connection window, or null once it is hidden or destroyed. The tests use null
// to see that an attempt has ended.
TfmTryConnect* ConnectingWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<TfmTryConnect*>(w); t && t->isVisible()) return t;
  return nullptr;
}

struct ConnectAttemptTest : testing::Test, TJoinedWindows {
  // Saved so the destructor can put the environment back for later tests.
  QByteArray OldNoAnswer = qgetenv("CANASTA_NO_ANSWER_MS");
  std::unique_ptr<TfmCanMain> Ann;

  ConnectAttemptTest() {
    // Set before Start, so Ann's window is made while the shortened delay is in place.
    qputenv("CANASTA_NO_ANSWER_MS", QByteArray::number(NoAnswerTestMs));
    Ann = Start("Ann");
  }
  ~ConnectAttemptTest() override {
    // The window is destroyed before the variable is restored, the reverse of the order of setup.
    Ann.reset();
    qputenv("CANASTA_NO_ANSWER_MS", OldNoAnswer);
  }
  net::TSession& Session() { return Ann->Network().Session(); }

  // Ann connects where nobody listens (the free port) until she is asked.
  TfmTryConnect& AskedAfterNoAnswer() {
    // False makes Ann the client, and nobody serves yet, so her attempts go unanswered.
    ConnectThroughDialog(*Ann, false);
    TfmTryConnect* w = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (w = ConnectingWindow()) != nullptr; }, WaitMs));
    int last = w->pbProgress->value();
    bool startedOver = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // Each poll compares the bar with the previous sample. Any drop flags a restart, even
          // one that later refills.
          startedOver = startedOver || w->pbProgress->value() < last;
          last = w->pbProgress->value();
          return w->Asking();
        },
        WaitMs));
    EXPECT_FALSE(startedOver) << "the bar fills once";
    EXPECT_EQ(w->pbProgress->value(), w->pbProgress->maximum());
    EXPECT_TRUE(w->lbText->text().startsWith("Nobody answers at 127.0.0.1."))
        << w->lbText->text().toStdString();
    EXPECT_TRUE(w->bnKeepTrying->isVisible());
    EXPECT_EQ(w->bnCancel->text(), "&Stop");
    // The attempt is still open while the question waits, so Keep Trying resumes it rather than
    // starting anew.
    EXPECT_EQ(Session().ConnectionState, net::WaitingForConnection);
    return *w;
  }
};

TEST_F(ConnectAttemptTest, NobodyAnswersKeepTryingAndThePartnerStillConnects) {
  TfmTryConnect& w = AskedAfterNoAnswer();
  w.bnKeepTrying->click();
  EXPECT_FALSE(w.Asking());
  EXPECT_FALSE(w.bnKeepTrying->isVisible());
  // After Keep Trying the bar is below its maximum again.
  EXPECT_LT(w.pbProgress->value(), w.pbProgress->maximum());
  auto bob = Start("Bob");
  // Bob starts serving only now, and Ann's retries still reach him.
  ConnectThroughDialog(*bob, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Session().NetConnected == 1; }, WaitMs));
  EXPECT_TRUE(QTest::qWaitFor([] { return ConnectingWindow() == nullptr; }, WaitMs));
}

TEST_F(ConnectAttemptTest, StopEndsTheAttemptAndTheGamesPromptComesBack) {
  const std::string prompt = Ann->Game().StatusText();
  TfmTryConnect& w = AskedAfterNoAnswer();
  // More than one attempt shows that the client retried while nobody answered.
  const int attempts = Ann->Network().Link().ConnectAttempts();
  EXPECT_GT(attempts, 1) << "it kept trying while nobody answered";
  w.bnCancel->click();
  EXPECT_TRUE(QTest::qWaitFor([] { return ConnectingWindow() == nullptr; }, WaitMs));
  EXPECT_EQ(Session().ConnectionState, net::NotConnected);
  // The status bar shows what the window has queued, in its turn.
  const QLabel& status = Ann->StatusBar()->TextLabel();
  EXPECT_TRUE(QTest::qWaitFor([&] { return status.text().toStdString() == prompt; }, WaitMs))
      << status.text().toStdString();
  // Three retry pauses with the count unchanged show that no retry remained scheduled after Stop.
  QTest::qWait(3 * net::TSession::RetryPauseMs);
  EXPECT_EQ(Ann->Network().Link().ConnectAttempts(), attempts) << "no more attempts";
}

TEST_F(ConnectAttemptTest, CancelWhileServingAlsoBringsThePromptBack) {
  const std::string prompt = Ann->Game().StatusText();
  ConnectThroughDialog(*Ann, true);
  TfmTryConnect* w = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (w = ConnectingWindow()) != nullptr; }, WaitMs));
  const QLabel& status = Ann->StatusBar()->TextLabel();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return status.text() == "Waiting for connection..."; }, WaitMs));
  // Twice the no-answer delay passes, yet a server is never asked.
  QTest::qWait(2 * NoAnswerTestMs);
  EXPECT_FALSE(w->Asking()) << "a server waits for its partner as long as it takes";
  w->bnCancel->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return status.text().toStdString() == prompt; }, WaitMs))
      << status.text().toStdString();
}

TEST_F(ConnectAttemptTest, TwoPlayersOfOneNameAreToldApart) {
  // The fixture's window is closed first, and both windows here start with no name.
  Ann.reset();
  auto server = Start("");
  auto client = Start("");
  ConnectThroughDialog(*server, true);
  ConnectThroughDialog(*client, false);
  for (TfmCanMain* w : {server.get(), client.get()}) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Network().Session().NetConnected == 1; }, WaitMs));
    EXPECT_EQ(w->Game().OpponentName, "Player");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->NetworkWindows().Chat() != nullptr; }, WaitMs));
    const auto& lines = w->NetworkWindows().Chat()->Log().Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("Connection established with Player (partner)."))
        << lines.front();
  }
  // Whoever waits for the other's draw reads whose turn it is.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return server->Game().State().OpponentsTurn != client->Game().State().OpponentsTurn; },
      WaitMs));
  // The window whose opponent is to play is the one waiting, and its status names the partner.
  TfmCanMain& waiting = server->Game().State().OpponentsTurn ? *server : *client;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return waiting.StatusBar()->TextLabel().text() == "It's Player (partner)'s turn"; },
      WaitMs))
      << waiting.StatusBar()->TextLabel().text().toStdString();
}

TEST_F(ConnectAttemptTest, TheChatOpensClearOfTheMenuBar) {
  auto bob = Start("Bob");
  ConnectThroughDialog(*Ann, true);
  ConnectThroughDialog(*bob, false);
  for (TfmCanMain* w : {Ann.get(), bob.get()}) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->NetworkWindows().Chat() != nullptr; }, WaitMs));
    const QMenuBar* menu = w->menuBar();
    // The menu bar's rectangle in screen coordinates, to compare with the chat's frame.
    const QRect menuRect(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    EXPECT_FALSE(w->NetworkWindows().Chat()->frameGeometry().intersects(menuRect))
        << "chat at " << w->NetworkWindows().Chat()->x() << "," << w->NetworkWindows().Chat()->y();
  }
}

TEST(ChatPlace, BesideTheMainWindowWhereTheScreenHasRoomElseBelowTheMenuBar) {
  const QSize chat(429, 108);
  struct TCase {
    const char* What;
    QRect Main;
    QRect Screen;
    QPoint Expected;
  } cases[] = {
      {"room on the right", {0, 0, 640, 480}, {0, 0, 1280, 1024}, {640, 0}},
      {"room on the left only", {700, 30, 560, 480}, {0, 0, 1280, 1024}, {271, 30}},
      {"room below only", {0, 0, 1000, 700}, {0, 0, 1280, 1024}, {0, 700}},
      {"room above only", {0, 300, 1000, 700}, {0, 0, 1280, 1024}, {0, 192}},
      {"a main window that fills the screen", {0, 0, 640, 480}, {0, 0, 640, 480}, {211, 22}},
      {"a second screen to the right", {1300, 0, 640, 480}, {1280, 0, 1280, 1024}, {1940, 0}},
  };
  for (const TCase& c : cases) {
    // A 22-pixel menu bar below each main window's top.
    const int menuBottom = c.Main.top() + 22;
    EXPECT_EQ(ChatPlace(c.Main, menuBottom, chat, c.Screen), c.Expected) << c.What;
  }
}

}  // namespace
}  // namespace canasta
