// A partner that floods or a stranger on the port: what waits stays within
// its bounds, a stream of refused messages ends the game with the game saved
// and one warning, chat beyond what the chat log keeps is dropped, and a
// connection without a handshake goes without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "../storage/temp_home.h"
#include "network/chat_log.h"
#include "network/partner_warning.h"
#include "network_peer.h"
#include "support/position.h"

namespace canasta::net::test {
namespace {

// The window's side: one warning box, which the player has not closed yet.
struct TOneBoxUi : ISessionUi {
  TPartnerWarning Box;
  int Opened = 0;
  bool ChatOpen = false;
  void OpenChatWindow() override { ChatOpen = true; }
  void CloseChatWindows() override { ChatOpen = false; }
  bool PartnerWarning(const TText& text) override {
    if (Box.Add(text)) ++Opened;
    return true;
  }
};

struct TGuardedPeer {
  RecordingHost Host;
  TGame Game;
  TPipeLink Link;
  TOneBoxUi Ui;
  TSession Session;

  TGuardedPeer(uint64_t seed, const std::string& name) : Game(Host, seed), Session(Game, Link, Ui) {
    Game.Subscribe(&Session);
    Game.Reconfigure([&](TMatchConfig& config) { config.MoveDelay = 0; });
    Session.NetPlayerName = name;
  }
  bool Warned() const {
    return std::any_of(Host.Requests.begin(), Host.Requests.end(),
                       [](const std::string& r) { return r.rfind("message", 0) == 0; });
  }
};

std::string Repeat(const std::string& one, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += one;
  return s;
}

// Ann serves, Bob floods her.
struct FloodTest : ::testing::Test {
  canasta::testing::TempHome Home;
  std::unique_ptr<TGuardedPeer> Ann;
  std::unique_ptr<TPeer> Bob;

  FloodTest() { Reconnect(); }
  void Reconnect() {
    Ann = std::make_unique<TGuardedPeer>(1, "Ann");
    Bob = std::make_unique<TPeer>(101, "Bob");
    Connect(*Ann, *Bob);
    Ann->Host.Requests.clear();
  }

  // Floods Ann in chunks of a hundred messages until she hangs up or the
  // rounds are over; the waiting messages never pass their bounds.
  void Flood(const std::string& message, int rounds = 2000) {
    const std::string chunk = Repeat(message, 100);
    for (int i = 0; i < rounds && Ann->Session.NetConnected; ++i) {
      Ann->Session.Received(chunk);
      const TInboxCounters c = Ann->Session.InboxCounters();
      ASSERT_LE(c.Messages, MaxWaitingMessages);
      ASSERT_LE(c.Bytes, MaxWaitingBytes + MaxMessageBytes);
    }
  }

  void ExpectEndedWithOneWarningAndTheGameSaved() {
    EXPECT_EQ(Ann->Session.NetConnected, 0);
    EXPECT_TRUE(Ann->Link.Closed);
    EXPECT_TRUE(std::filesystem::exists(Home.Dir() / "Ann_Bob.can"));
    EXPECT_EQ(Ann->Ui.Opened, 1);
    EXPECT_NE(Ann->Ui.Box.Text().English().find("The game has been saved as"), std::string::npos)
        << Ann->Ui.Box.Text().English();
    EXPECT_FALSE(Ann->Warned()) << "no box of the game's own";
    EXPECT_FALSE(Ann->Session.Waiting());
  }
};

TEST_F(FloodTest, AStreamOfRefusedMessagesEndsTheGameSavedWithOneWarning) {
  const struct {
    const char* what;
    std::string message;
  } floods[] = {
      {"unknown tokens", "XYZ\xFE\xFF"},
      {"a garbage line of many fields", "ab\xFE" + Repeat("cd\xFE", 200) + "\xFF"},
      {"damaged card codes",
       "MELD\xFE"
       "99\xFF"},
      {"moves out of turn", Encode(TMessage{moves::DrawNew{}})},
  };
  for (const auto& f : floods) {
    SCOPED_TRACE(f.what);
    std::filesystem::remove(Home.Dir() / "Ann_Bob.can");
    Reconnect();
    ASSERT_EQ(Ann->Session.NetConnected, 1);
    SetPosition(Ann->Game, [&](TGameState& pos) {
      pos.OpponentsTurn = false;  // Ann is to move: Bob's moves are out of turn
    });
    Flood(f.message);
    ExpectEndedWithOneWarningAndTheGameSaved();
    EXPECT_LE(Ann->Ui.Box.Folded(), MaxRefusedInARow);
  }
}

TEST_F(FloodTest, MovesPilingUpWhileTheEngineIsBusyBreakTheStreamAtTheBound) {
  Ann->Host.Showing = true;  // Ann's table still shows her move: nothing is applied
  Ann->Host.Requests.clear();
  Flood(Encode(TMessage{moves::DrawNew{}}));
  Ann->Host.Showing = false;
  ExpectEndedWithOneWarningAndTheGameSaved();
  EXPECT_GE(Ann->Session.InboxCounters().PeakMessages, MaxWaitingMessages);
}

TEST_F(FloodTest, ChatBeyondWhatTheLogKeepsIsDroppedNotQueued) {
  Ann->Host.Showing = true;
  Flood(Encode(TMessage{TChat{"Bob: hello"}}), 500);
  const TInboxCounters c = Ann->Session.InboxCounters();
  EXPECT_EQ(Ann->Session.NetConnected, 1) << "chat is no broken stream";
  EXPECT_LE(c.PeakMessages, MaxChatLines + 1);
  EXPECT_EQ(c.Messages, MaxChatLines);
  EXPECT_EQ(c.DroppedChatLines, 500u * 100 - MaxChatLines);
  Ann->Host.Showing = false;
  EXPECT_FALSE(Ann->Session.Dispatch());
  EXPECT_EQ(Ann->Ui.Opened, 0);
}

// A handful of refused messages is a partner's slip; more in a row is a
// broken stream. A message that fits the game starts the count again; chat
// does not.
TEST_F(FloodTest, AHandfulOfRefusedMessagesInARowIsTolerated) {
  const std::string bad = "XYZ\xFE\xFF";
  const std::string rules = Encode(TMessage{TRulesMessage{Ann->Game.Rules}});
  const std::string chat = Encode(TMessage{TChat{"Bob: oops"}});
  const struct {
    const char* what;
    std::string stream;
    bool connected;
  } cases[] = {
      {"a handful", Repeat(bad, MaxRefusedInARow), true},
      {"one more", Repeat(bad, MaxRefusedInARow + 1), false},
      {"a sound message between",
       Repeat(bad, MaxRefusedInARow) + rules + Repeat(bad, MaxRefusedInARow), true},
      {"chat between", Repeat(bad, 3) + chat + Repeat(bad, MaxRefusedInARow - 2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reconnect();
    Ann->Session.Received(c.stream);
    EXPECT_EQ(Ann->Session.NetConnected, c.connected ? 1 : 0);
    EXPECT_EQ(Ann->Ui.Opened, 1) << "one box, the rest counted into it";
  }
}

// Strangers on the port before the handshake: each is dropped without a
// word or a save, the server keeps waiting, and the partner then joins.
TEST(Stranger, DroppedSilentlyAndThePartnerJoinsAfterwards) {
  canasta::testing::TempHome home;
  const struct {
    const char* what;
    std::string bytes;
  } strangers[] = {
      {"an unknown token", "GET / HTTP/1.0\r\n\xFF"},
      {"a move", Encode(TMessage{moves::DrawNew{}})},
      {"a chat line", Encode(TMessage{TChat{"spam"}})},
      {"no end of message", std::string(MaxMessageBytes + 1, 'A')},
      {"a handshake and then a flood",
       Encode(TMessage{TPlayerId{"Eve", "415"}}) + Repeat("XYZ\xFE\xFF", MaxWaitingMessages + 1)},
  };
  TGuardedPeer ann(1, "Ann");
  ann.Session.StartAttempt(RoleServer, true);
  int dropped = 0;
  for (const auto& s : strangers) {
    SCOPED_TRACE(s.what);
    ann.Session.ClientAccepted();
    ann.Session.Received(s.bytes);
    EXPECT_EQ(ann.Link.Dropped, ++dropped);
    EXPECT_EQ(ann.Session.NetConnected, 0);
    EXPECT_EQ(ann.Session.ConnectionState, WaitingForConnection);
    EXPECT_EQ(ann.Game.OpponentName, NoPartnerName);
    EXPECT_FALSE(ann.Ui.ChatOpen);
    EXPECT_EQ(ann.Ui.Opened, 0);
    EXPECT_FALSE(ann.Warned());
    EXPECT_FALSE(ann.Link.Closed) << "the server listens on";
  }
  // One that says nothing until its time is up.
  ann.Session.ClientAccepted();
  ann.Session.HandshakeTimedOut();
  EXPECT_EQ(ann.Link.Dropped, ++dropped);
  EXPECT_TRUE(std::filesystem::is_empty(home.Dir()));

  TPeer bob(2, "Bob");
  bob.Session.StartAttempt(RoleClient, true);
  ann.Link.Out.clear();
  ann.Session.ClientAccepted();
  bob.Session.ConnectedToServer();
  Pump(ann, bob);
  EXPECT_EQ(ann.Session.NetConnected, 1);
  EXPECT_EQ(bob.Session.NetConnected, 1);
  EXPECT_EQ(ann.Game.OpponentName, "Bob");
  EXPECT_TRUE(ann.Ui.ChatOpen);
  EXPECT_EQ(bob.Game.State().Player().Hand.Count, 15) << "Ann dealt";
  EXPECT_EQ(ann.Link.Dropped, dropped);
}

TEST(Stranger, AHandshakeWaitingForTheEngineIsInTime) {
  TGuardedPeer ann(1, "Ann");
  ann.Session.StartAttempt(RoleServer, true);
  ann.Session.ClientAccepted();
  ann.Host.Showing = true;
  ann.Session.Received(Encode(TMessage{TPlayerId{"Bob", "415"}}));
  ann.Session.HandshakeTimedOut();
  EXPECT_EQ(ann.Link.Dropped, 0);
  ann.Host.Showing = false;
  ann.Session.Dispatch();
  EXPECT_EQ(ann.Session.NetConnected, 1);
  EXPECT_EQ(ann.Game.OpponentName, "Bob");
}

TEST(PartnerWarning, OneBoxCountsWhatCameWhileItWasUp) {
  TPartnerWarning w;
  EXPECT_TRUE(w.Add("Unknown token: XYZ"));
  EXPECT_EQ(w.Text().English(), "Unknown token: XYZ");
  EXPECT_FALSE(w.Add("Unknown token: ABC"));
  EXPECT_FALSE(w.Add("The connection has been lost (broken stream)."));
  EXPECT_EQ(w.Text().English(), "The connection has been lost (broken stream).\n\n(and 2 more)");
  w.Closed();
  EXPECT_TRUE(w.Add("Connection to Bob lost. The network game has ended."));
  EXPECT_EQ(w.Text().English(), "Connection to Bob lost. The network game has ended.");
}

}  // namespace
}  // namespace canasta::net::test
