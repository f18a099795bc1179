// The window serving a network game over loopback against strangers and a
// flooding partner: what waits to be applied stays within its bounds, a
// stream of refused messages ends the game saved with one warning box,
// chat only fills the chat log, and a connection that closes, talks
// nonsense or says nothing before the handshake leaves the window waiting
// for its partner, who then joins and plays.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/chat_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "joined_windows.h"
#include "network/chat_log.h"
#include "network/connect_dialog_qt.h"
#include "network/protocol.h"

namespace canasta {
namespace {

using net::TfmConnect;
using net::TfmTryConnect;

constexpr int WaitMs = 5000;

QList<QMessageBox*> WarningBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) boxes << b;
  return boxes;
}

QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

struct NetworkGuardTest : testing::Test, TJoinedWindows {
  std::unique_ptr<TfmCanMain> Ann;

  NetworkGuardTest() {
    Ann = Start("Ann", false);
    ConnectThroughDialog(*Ann, true);
  }
  ~NetworkGuardTest() override {
    for (QMessageBox* b : WarningBoxes()) b->close();
    Ann.reset();
  }

  net::TSession& Session() { return Ann->Network().Session(); }

  // A raw test peer on Ann's port; with a name it shakes hands.
  std::unique_ptr<QTcpSocket> Peer(const std::string& name = {}) {
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, Port);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return s->state() == QAbstractSocket::ConnectedState; }, WaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->bytesAvailable() > 0; }, WaitMs))
        << "Ann's PLAYERID";
    s->readAll();
    if (!name.empty()) {
      s->write(Bytes(net::Encode(net::TMessage{net::TPlayerId{name, "415"}})));
      EXPECT_TRUE(QTest::qWaitFor([&] { return Session().NetConnected == 1; }, WaitMs));
    }
    return s;
  }

  // Ann waits as before: nothing said, the connecting window up, the port open.
  void ExpectStillWaiting() {
    EXPECT_TRUE(WarningBoxes().isEmpty());
    EXPECT_EQ(Session().ConnectionState, net::WaitingForConnection);
    EXPECT_EQ(Session().NetConnected, 0);
    EXPECT_FALSE(Ann->NetworkWindows().IsOpen());
    bool connecting = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<TfmTryConnect*>(w); t && t->isVisible())
        connecting = t->lbText->text() == "Waiting for opponent to connect...";
    EXPECT_TRUE(connecting);
  }

  // Bob's window joins and the two play a move each way.
  void BobJoinsAndPlays() {
    auto bob = Start("Bob", false);
    ConnectThroughDialog(*bob, false);
    TGame& a = Ann->Game();
    TGame& b = bob->Game();
    // Ann's deal has arrived when both stocks are the same cards.
    auto sameStock = [&] {
      if (a.State().Stock.Count != b.State().Stock.Count || b.ComputerLevel != LevelNetwork)
        return false;
      for (int i = 0; i < a.State().Stock.Count; ++i)
        if (a.State().Stock.Cards[i].Code != b.State().Stock.Cards[i].Code) return false;
      return true;
    };
    ASSERT_TRUE(QTest::qWaitFor(sameStock, WaitMs));
    EXPECT_EQ(a.OpponentName, "Bob");
    auto toMove = [](const TGame& g) {
      return !g.State().OpponentsTurn && g.State().Player().TurnPhase == PhaseDraw;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return toMove(a) != toMove(b); }, WaitMs));
    TGame& mover = toMove(a) ? a : b;
    TGame& other = toMove(a) ? b : a;
    mover.Apply(TSide::Player, moves::DrawTurn{});
    // A draw may send more than one move (a red three is laid out and
    // replaced); the partner applies each once its table has shown the last.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return other.State().Opponent().TurnPhase == OpponentPhaseDrawn && !other.Busy() &&
                 a.State().Stock.Count == b.State().Stock.Count;
        },
        WaitMs));
    EXPECT_EQ(a.State().Stock.Count, b.State().Stock.Count);
    EXPECT_TRUE(WarningBoxes().isEmpty());
  }

  // Floods Ann for about two seconds (or until she hangs up), a bounded
  // number of rounds; what waits never passes its bounds.
  void Flood(QTcpSocket& peer, const std::string& message) {
    std::string one;
    while (one.size() < 64 * 1024) one += message;
    const QByteArray chunk = Bytes(one);
    // How long the window's event loop went without a turn (for the record).
    QElapsedTimer clock, sinceTick;
    clock.start();
    sinceTick.start();
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    tick.start();
    for (int round = 0; round < 20000 && clock.elapsed() < 2000; ++round) {
      if (peer.state() != QAbstractSocket::ConnectedState) break;
      if (peer.bytesToWrite() < 4 * chunk.size()) peer.write(chunk);
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      const net::TInboxCounters c = Session().InboxCounters();
      ASSERT_LE(c.Messages, net::MaxWaitingMessages);
      ASSERT_LE(c.Bytes, net::MaxWaitingBytes + net::MaxMessageBytes);
    }
    RecordProperty("LongestEventLoopGapMs", static_cast<int>(longestGap));
  }
};

TEST_F(NetworkGuardTest, AFloodOfRefusedMessagesEndsTheGameSavedWithOneWarningBox) {
  const struct {
    const char* what;
    std::string message;
  } floods[] = {
      {"moves out of turn", net::Encode(net::TMessage{moves::DrawNew{}})},
      {"unknown tokens", "XYZ\xFE\xFF"},
      {"garbage",
       "ab\xFE\xFE"
       "cd\xFE\xFF"},
  };
  for (const auto& f : floods) {
    SCOPED_TRACE(f.what);
    const std::filesystem::path saved =
        std::filesystem::path(Home.path().toStdString()) / "Ann_Eve.can";
    std::filesystem::remove(saved);
    if (Session().ConnectionState == net::NotConnected) ConnectThroughDialog(*Ann, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session().NetRole == net::RoleServer; }, WaitMs));
    auto eve = Peer("Eve");
    if (Ann->Game().State().OpponentsTurn) {
      // Eve ends her turn first, drawing and throwing a card she holds (the
      // rules refuse anything less): then her moves are out of turn.
      const uint8_t held = Ann->Game().State().Opponent().Hand.Cards[0].Code;
      eve->write(Bytes(net::Encode(net::TMessage{moves::DrawNew{}}) +
                       net::Encode(net::TMessage{moves::Discard{held}})));
      ASSERT_TRUE(QTest::qWaitFor([&] { return !Ann->Game().State().OpponentsTurn; }, WaitMs));
    }
    Flood(*eve, f.message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Session().NetConnected == 0; }, WaitMs));
    EXPECT_TRUE(std::filesystem::exists(saved));
    const QList<QMessageBox*> boxes = WarningBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains("The game has been saved as"))
        << boxes[0]->text().toStdString();
    boxes[0]->accept();
  }
}

TEST_F(NetworkGuardTest, AChatFloodOnlyFillsTheChatLog) {
  auto eve = Peer("Eve");
  Flood(*eve, net::Encode(net::TMessage{net::TChat{"Eve: hello"}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Session().Waiting(); }, WaitMs));
  EXPECT_EQ(Session().NetConnected, 1);
  EXPECT_GT(Session().InboxCounters().DroppedChatLines, 0u);
  EXPECT_LE(Session().InboxCounters().PeakMessages, net::MaxChatLines + 1);
  EXPECT_LE(Ann->NetworkWindows().Chat()->mmChat->document()->blockCount(),
            static_cast<int>(net::MaxChatLines));
  EXPECT_TRUE(WarningBoxes().isEmpty());
}

TEST_F(NetworkGuardTest, StrangersLeaveTheWindowWaitingAndThePartnerJoins) {
  {
    auto stray = Peer();  // connects and closes
    stray->disconnectFromHost();
  }
  QTest::qWait(100);
  ExpectStillWaiting();
  for (const std::string& nonsense :
       {std::string("GET / HTTP/1.0\r\n\r\n\xFF"), net::Encode(net::TMessage{moves::DrawNew{}}),
        std::string(net::MaxMessageBytes + 10, 'A')}) {
    auto stray = Peer();
    stray->write(Bytes(nonsense));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stray->state() == QAbstractSocket::UnconnectedState; },
                                WaitMs))
        << "Ann closed it";
    ExpectStillWaiting();
  }
  BobJoinsAndPlays();
}

TEST_F(NetworkGuardTest, ASilentConnectionIsClosedAfterTheHandshakeTimeAndThePartnerJoins) {
  Session().HandshakeWaitMs = 300;
  auto silent = Peer();
  QTest::qWait(100);
  EXPECT_EQ(silent->state(), QAbstractSocket::ConnectedState) << "not before its time";
  EXPECT_TRUE(QTest::qWaitFor([&] { return silent->state() == QAbstractSocket::UnconnectedState; },
                              WaitMs));
  ExpectStillWaiting();
  BobJoinsAndPlays();
}

}  // namespace
}  // namespace canasta
