// The "&Network" menu of the main window over loopback: the connecting
// window and its progress, the menu items enabled before, during and after
// an attempt, "&Disconnect" asking only while connected, two windows joined
// through the connect dialog, closing the program during a network game, and
// the hand saved when the partner goes (a window closed, a program killed).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "harness/random_player.h"
#include "joined_windows.h"
#include "network/connect_dialog_qt.h"
#include "storage/saved_game.h"
#include "support/laid_out.h"
#include "support/piles.h"
#include "support/position.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

using net::TfmConnect;
using net::TfmTryConnect;

constexpr int WaitMs = 5000;

// Answers every message box while alive: records its text and presses the
// button of the answer (Yes or No for questions, OK otherwise).
struct TMessageAnswers {
  QStringList Texts;
  bool Yes = true;
  QTimer Watcher;
  TMessageAnswers() {
    Watcher.setInterval(5);
    QObject::connect(&Watcher, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      Texts << box->text();
      if (QAbstractButton* b = box->button(Yes ? QMessageBox::Yes : QMessageBox::No))
        b->click();
      else
        box->accept();
    });
    Watcher.start();
  }
};

TfmTryConnect* ConnectingWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<TfmTryConnect*>(w); t && t->isVisible()) return t;
  return nullptr;
}

// The enabled state of the four "&Network" items.
struct TNetworkItems {
  bool Connect, Differences, Disconnect, OnTop;
  bool operator==(const TNetworkItems&) const = default;
};
TNetworkItems Items(const TfmCanMain& w) {
  const TMainMenu& m = w.Menu();
  return {m.ConnecttoPartner1->isEnabled(), m.ShowRuleDifferences1->isEnabled(),
          m.StopWaiting1->isEnabled(), m.ChatWindowontop->isEnabled()};
}
constexpr TNetworkItems Idle{true, false, false, false};
constexpr TNetworkItems Attempt{false, true, true, true};

using canasta::test::Piles;

// File > Load of a saved game in window w, the file picked in the dialog.
void LoadThroughTheMenu(TfmCanMain& w, const std::string& file) {
  OnNextModal<QFileDialog>([file](QFileDialog& d) {
    d.selectFile(QString::fromStdString(file));
    static_cast<QDialog&>(d).accept();
  });
  w.Menu().Load1->trigger();
}

struct NetworkCommandsTest : testing::Test, TJoinedWindows {};

TEST_F(NetworkCommandsTest, ServingShowsTheConnectingWindowAndDisconnectAsksNothing) {
  auto w = Start("Ann");
  EXPECT_EQ(Items(*w), Idle);
  ConnectThroughDialog(*w, true);

  EXPECT_EQ(Items(*w), Attempt);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->StatusBar()->Text() == "Waiting for connection..."; },
                              WaitMs));
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleServer);
  TfmTryConnect* t = ConnectingWindow();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->windowTitle(), "Network Canasta");
  EXPECT_TRUE(t->windowFlags() & Qt::Tool);
  EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);
  const QPoint screenCentre = w->screen()->availableGeometry().center();
  EXPECT_LE((t->frameGeometry().center() - screenCentre).manhattanLength(), 10);
  EXPECT_EQ(t->lbText->text(), "Waiting for opponent to connect...");
  EXPECT_EQ(t->bnCancel->text(), "&Cancel");
  EXPECT_EQ(t->pbProgress->minimum(), 0);
  EXPECT_EQ(t->pbProgress->maximum(), 99);
  EXPECT_EQ(t->pbProgress->value(), 0);
  EXPECT_TRUE(t->tmTryConnect.isActive());
  EXPECT_EQ(t->tmTryConnect.interval(), 2000);

  // Every tick advances by 5 and starts over after passing 99.
  QList<int> seen;
  QObject::connect(&t->tmTryConnect, &QTimer::timeout, t, [&] { seen << t->pbProgress->value(); });
  t->tmTryConnect.setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 21; }, WaitMs));
  QList<int> expected;
  for (int v = 5; v <= 95; v += 5) expected << v;
  expected << 0 << 5;
  EXPECT_EQ(seen.mid(0, 21), expected);

  // Only waiting: "&Disconnect" asks nothing and ends the attempt.
  TMessageAnswers answers;
  w->Menu().StopWaiting1->trigger();
  QTest::qWait(20);
  EXPECT_TRUE(answers.Texts.isEmpty()) << answers.Texts.join("|").toStdString();
  EXPECT_EQ(ConnectingWindow(), nullptr);
  EXPECT_EQ(Items(*w), Idle);
  // The game's prompt comes back in place of the connection's words.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return w->StatusBar()->Text().toStdString() == w->Game().StatusText(); }, WaitMs));
  EXPECT_NE(w->StatusBar()->Text(), "Not connected");
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleNone);
  // Nothing listens any more.
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, qgetenv("CANASTA_PORT").toUShort());
  EXPECT_FALSE(probe.waitForConnected(1000));
}

TEST_F(NetworkCommandsTest, CancelInTheConnectingWindowEndsAClientsRetries) {
  auto w = Start("Bob");
  const uint8_t level = w->Game().ComputerLevel;
  ConnectThroughDialog(*w, false, "127.0.0.1");
  TfmTryConnect* t = ConnectingWindow();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->lbText->text(), "Trying to (re)connect to 127.0.0.1...");
  EXPECT_EQ(Items(*w), Attempt);
  // Nobody serves: the client keeps trying without a word, and without
  // spinning (a refused connect on this machine fails at once).
  TMessageAnswers answers;
  const int before = w->Network().Link().ConnectAttempts();
  QTest::qWait(1000);
  const int attempts = w->Network().Link().ConnectAttempts() - before;
  EXPECT_GE(attempts, 2);
  EXPECT_LE(attempts, 1000 / net::TSession::RetryPauseMs + 1);
  EXPECT_TRUE(answers.Texts.isEmpty()) << answers.Texts.join("|").toStdString();
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleClient);
  ASSERT_EQ(ConnectingWindow(), t);

  t->bnCancel->click();
  QTest::qWait(20);
  EXPECT_TRUE(answers.Texts.isEmpty());
  EXPECT_EQ(ConnectingWindow(), nullptr);
  EXPECT_EQ(Items(*w), Idle);
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleNone);
  EXPECT_EQ(w->Game().ComputerLevel, level);
}

TEST_F(NetworkCommandsTest, AnUnresolvableNameOrCancelStartsNothingACorrectedAddressDoes) {
  auto w = Start("Bob");
  // The name fails, then the dialog is cancelled: the attempt is over.
  TMessageAnswers answers;
  OnNextModal<TfmConnect>([](TfmConnect& d) {
    d.rbClient->click();
    d.cbIPPartner->setEditText("opponent.invalid");
    d.bnConnect->click();
    d.reject();
  });
  w->Menu().ConnecttoPartner1->trigger();
  EXPECT_EQ(answers.Texts, QStringList{"Canasta could not resolve the opponent name."});
  EXPECT_EQ(ConnectingWindow(), nullptr);
  EXPECT_EQ(Items(*w), Idle);
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleNone);

  // The name fails, the player types the number instead and connects: the
  // attempt runs.
  answers.Texts.clear();
  OnNextModal<TfmConnect>([](TfmConnect& d) {
    d.rbClient->click();
    d.cbIPPartner->setEditText("opponent.invalid");
    d.bnConnect->click();
    d.cbIPPartner->setEditText("127.0.0.1");
    d.bnConnect->click();
  });
  w->Menu().ConnecttoPartner1->trigger();
  EXPECT_EQ(answers.Texts, QStringList{"Canasta could not resolve the opponent name."});
  ASSERT_NE(ConnectingWindow(), nullptr);
  EXPECT_EQ(ConnectingWindow()->lbText->text(), "Trying to (re)connect to 127.0.0.1...");
  EXPECT_EQ(Items(*w), Attempt);
  EXPECT_EQ(w->Network().Session().NetRole, net::RoleClient);
  w->Menu().StopWaiting1->trigger();
  EXPECT_EQ(Items(*w), Idle);
}

TEST_F(NetworkCommandsTest, TwoWindowsJoinDisconnectAsksAndQuittingAsks) {
  auto ann = Start("Ann");
  auto bob = Start("Bob");
  ConnectThroughDialog(*ann, true);
  ConnectThroughDialog(*bob, false, "127.0.0.1");
  auto connected = [](TfmCanMain& w) {
    return w.Network().Session().ConnectionState == net::ConnectionEstablished;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return connected(*ann) && connected(*bob); }, WaitMs));
  EXPECT_EQ(ann->Game().OpponentName, "Bob");
  EXPECT_EQ(bob->Game().OpponentName, "Ann");
  EXPECT_EQ(ConnectingWindow(), nullptr);
  EXPECT_EQ(Items(*ann), Attempt);
  EXPECT_EQ(Items(*bob), Attempt);
  EXPECT_TRUE(ann->NetworkWindows().IsOpen());
  EXPECT_TRUE(bob->NetworkWindows().IsOpen());
  EXPECT_EQ(ann->Game().ComputerLevel, LevelNetwork);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bob->Game().State().Player().Hand.Count == 15; }, WaitMs))
      << "the server's deal arrives";

  TMessageAnswers answers;
  {
    // Connected, "&Disconnect" asks; No keeps the game.
    answers.Yes = false;
    bob->Menu().StopWaiting1->trigger();
    EXPECT_EQ(answers.Texts, QStringList{"Are you sure you want to disconnect?"});
    EXPECT_TRUE(connected(*bob));
    EXPECT_EQ(Items(*bob), Attempt);
  }
  {
    // "&New" in a running network match asks first; No keeps the match.
    answers.Texts.clear();
    SetPosition(ann->Game(), [&](TGameState& pos) { pos.GameInProgress = 1; });
    const int32_t score = ann->Game().State().Player().Score,
                  stock = ann->Game().State().Stock.Count;
    ann->Menu().New1->trigger();
    EXPECT_EQ(answers.Texts, QStringList{NewInNetworkGameText});
    EXPECT_EQ(ann->Game().State().Player().Score, score);
    EXPECT_EQ(ann->Game().State().Stock.Count, stock);
  }
  {
    // Closing the program asks too; No keeps it open.
    answers.Texts.clear();
    EXPECT_FALSE(ann->close());
    EXPECT_EQ(answers.Texts,
              QStringList{"You have a network game running. Are you sure you want to quit?"});
    EXPECT_TRUE(ann->isVisible());
    EXPECT_TRUE(connected(*ann));
  }
  {
    // Yes: Bob leaves, and Ann is told the game has ended.
    answers.Texts.clear();
    answers.Yes = true;
    bob->Menu().StopWaiting1->trigger();
    EXPECT_EQ(answers.Texts, QStringList{"Are you sure you want to disconnect?"});
    EXPECT_EQ(Items(*bob), Idle);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bob->StatusBar()->Text().toStdString() == bob->Game().StatusText(); },
        WaitMs));
    EXPECT_FALSE(bob->NetworkWindows().IsOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Texts.size() == 2; }, WaitMs));
    EXPECT_EQ(answers.Texts[1].toStdString(),
              "Connection to Bob lost. The network game has ended. The game has been saved as " +
                  Home.filePath("Ann_Bob.can").toStdString());
    EXPECT_EQ(Items(*ann), Idle);
    EXPECT_FALSE(ann->NetworkWindows().IsOpen());
  }
  {
    // No network game any more: closing asks nothing.
    answers.Texts.clear();
    EXPECT_TRUE(ann->close());
    EXPECT_TRUE(answers.Texts.isEmpty()) << answers.Texts.join("|").toStdString();
  }
}

// The partner's program goes away after it has drawn: once its warning is
// answered the game goes on against the computer, which ends that turn
// without drawing again.
TEST_F(NetworkCommandsTest, ThePartnerGoneInItsTurnLeavesTheTurnToTheComputer) {
  auto ann = Start("Ann");
  auto bob = Start("Bob");
  ConnectThroughDialog(*ann, true);
  ConnectThroughDialog(*bob, false, "127.0.0.1");
  // The server's deal has arrived when both stocks are the same cards.
  auto sameStock = [&] {
    const TCardPile &x = ann->Game().State().Stock, &y = bob->Game().State().Stock;
    if (x.Count != y.Count || bob->Game().ComputerLevel != LevelNetwork) return false;
    for (int i = 0; i < x.Count; ++i)
      if (x.Cards[i].Code != y.Cards[i].Code) return false;
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor(sameStock, WaitMs));
  // Whoever draws first draws, and then goes away.
  auto toMove = [](const TGame& g) {
    return !g.State().OpponentsTurn && g.State().Player().TurnPhase == PhaseDraw;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return toMove(ann->Game()) != toMove(bob->Game()); }, WaitMs));
  std::unique_ptr<TfmCanMain>& mover = toMove(ann->Game()) ? ann : bob;
  TfmCanMain& stays = toMove(ann->Game()) ? *bob : *ann;
  const std::string moverName = mover->Game().CurrentPlayerName;
  TGame& g = stays.Game();
  mover->Game().Apply(TSide::Player, moves::DrawTurn{});
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.State().Opponent().TurnPhase == OpponentPhaseDrawn; },
                              WaitMs));
  const int stock = g.State().Stock.Count;
  EXPECT_TRUE(g.State().OpponentsTurn);

  TMessageAnswers answers;
  mover.reset();  // the partner's program is gone
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.State().OpponentsTurn; }, WaitMs));
  EXPECT_EQ(answers.Texts.value(0).toStdString(),
            "Connection to " + moverName +
                " lost. The network game has ended. The game has been saved as " +
                Home.filePath(QString::fromStdString(stays.Game().CurrentPlayerName + "_" +
                                                     moverName + ".can"))
                    .toStdString());
  EXPECT_NE(g.ComputerLevel, LevelNetwork);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_EQ(g.State().Stock.Count, stock) << "the computer did not draw again";
  EXPECT_EQ(g.CheckInvariants(), "");
}

// Either window goes away in the middle of a hand: the other one saves the
// hand under both names, its warning names the file, and File > Load brings
// the hand back.
TEST_F(NetworkCommandsTest, EitherWindowGoneMidHandLeavesTheHandSavedOnTheOther) {
  for (const bool serverGone : {false, true}) {
    SCOPED_TRACE(serverGone ? "the server's window gone" : "the client's window gone");
    auto ann = Start("Ann");
    auto bob = Start("Bob");
    ConnectThroughDialog(*ann, true);
    ConnectThroughDialog(*bob, false, "127.0.0.1");
    // Both windows began with the same deal; the server's deal is in when
    // Bob holds Ann's opponent's cards.
    auto sorted = [](std::vector<int> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return bob->Game().ComputerLevel == LevelNetwork &&
                 sorted(Piles(bob->Game().State())[2]) == sorted(Piles(ann->Game().State())[3]);
        },
        WaitMs))
        << "the server's deal arrives";
    std::unique_ptr<TfmCanMain>& gone = serverGone ? ann : bob;
    TfmCanMain& stays = serverGone ? *bob : *ann;
    const std::string file =
        Home.filePath(serverGone ? "Bob_Ann.can" : "Ann_Bob.can").toStdString();
    const TGameState atLoss = stays.Game().State();

    TMessageAnswers answers;
    gone.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.Texts.isEmpty(); }, WaitMs));
    EXPECT_EQ(answers.Texts[0].toStdString(),
              std::string("Connection to ") + (serverGone ? "Ann" : "Bob") +
                  " lost. The network game has ended. The game has been saved as " + file);
    ASSERT_TRUE(std::filesystem::exists(file));
    LoadThroughTheMenu(stays, file);
    EXPECT_EQ(Piles(stays.Game().State()), Piles(atLoss));
    EXPECT_EQ(stays.Game().State().Player().TurnPhase, atLoss.Player().TurnPhase);
    EXPECT_EQ(stays.Game().CheckInvariants(), "");
    std::filesystem::remove(file);
  }
}

// A canasta-cli partner with a name of 240 bytes, its program killed in the
// middle of the hand: the file name is cut to what the file system takes,
// and the warning names the file really written.
TEST_F(NetworkCommandsTest, AKilledPartnerWithALongNameLeavesTheHandSaved) {
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "\xC3\xA9";  // é
  auto ann = Start("Annabelle-Chri");
  ConnectThroughDialog(*ann, true);
  QTemporaryDir cliHome;
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CANASTA_HOME", cliHome.path());
  cli.setProcessEnvironment(env);
  cli.start(CANASTA_BIN_DIR "/canasta-cli", {});
  ASSERT_TRUE(cli.waitForStarted(WaitMs));
  cli.write(("option PlayerName " + longName + "\nnet join 127.0.0.1\nnet wait 5000\n").c_str());
  TGame& g = ann->Game();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return g.ComputerLevel == LevelNetwork && g.OpponentName == longName; }, WaitMs));
  const TGameState atLoss = g.State();

  TMessageAnswers answers;
  cli.kill();
  ASSERT_TRUE(cli.waitForFinished(WaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.Texts.isEmpty(); }, WaitMs));
  const std::string file =
      Home.filePath(QString::fromStdString("Annabelle-Chri_" + longName.substr(0, 234) + ".can"))
          .toStdString();
  // The long name may wrap at invisible break opportunities.
  EXPECT_EQ(QString(answers.Texts[0]).remove(QChar(0x200B)).toStdString(),
            "Connection to " + longName +
                " lost. The network game has ended. The game has been saved as " + file);
  ASSERT_TRUE(std::filesystem::exists(file));
  LoadThroughTheMenu(*ann, file);
  EXPECT_EQ(Piles(g.State()), Piles(atLoss));
  EXPECT_EQ(g.CheckInvariants(), "");
}

// A canasta-cli partner killed in the middle of its turn, after its draw:
// the file holds the table at that moment, the partner's drawn card in its
// hand, and nothing the computer plays for the partner's seat afterwards.
TEST_F(NetworkCommandsTest, APartnerKilledMidTurnIsSavedBeforeTheComputerTakesTheSeat) {
  auto ann = Start("Ann");
  ConnectThroughDialog(*ann, true);
  QTemporaryDir cliHome;
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("CANASTA_HOME", cliHome.path());
  cli.setProcessEnvironment(env);
  cli.start(CANASTA_BIN_DIR "/canasta-cli", {});
  ASSERT_TRUE(cli.waitForStarted(WaitMs));
  cli.write("option PlayerName Bob\nnet join 127.0.0.1\nnet wait 1500\n");
  TGame& g = ann->Game();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return g.ComputerLevel == LevelNetwork && g.OpponentName == "Bob"; }, WaitMs));
  ASSERT_TRUE(Settled(g));
  if (!g.State().OpponentsTurn) {
    ASSERT_TRUE(RandomPlayerFor(g, 4).PlayTurn(g));
    ASSERT_TRUE(Settled(g));
  }
  ASSERT_TRUE(g.State().OpponentsTurn);
  cli.write("net wait 100\nstock\nnet wait 20000\n");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return g.State().Opponent().TurnPhase == OpponentPhaseDrawn && !g.Busy(); }, WaitMs));
  const TGameState atLoss = g.State();

  TMessageAnswers answers;
  answers.Yes = false;
  cli.kill();
  ASSERT_TRUE(cli.waitForFinished(WaitMs));
  const std::string file = Home.filePath("Ann_Bob.can").toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(file); }, WaitMs));
  // The computer plays the seat on once the warning is read.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !g.State().OpponentsTurn; }, WaitMs));
  std::ifstream in(file, std::ios::binary);
  const TParsedGame saved =
      ParseSavedGame(std::string{std::istreambuf_iterator<char>(in), {}}, TGameState{});
  ASSERT_EQ(saved.Result, TParsedGame::Ok) << saved.Detail;
  EXPECT_EQ(Piles(saved.State), Piles(atLoss));
  EXPECT_EQ(saved.State.Opponent().TurnPhase, OpponentPhaseDrawn);
  EXPECT_EQ(saved.State.Player().TurnPhase, PhaseOpponent);
  EXPECT_NE(Piles(g.State()), Piles(atLoss)) << "the computer has played the turn since";
}

}  // namespace
}  // namespace canasta
