// Two canasta-cli processes over real sockets on 127.0.0.1: the handshake,
// a whole hand, a second client turned away, a client that starts before
// its server, and the game saved when the stream breaks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli_process.h"
#include "network/protocol.h"

namespace canasta::net::test {
namespace {

TEST(Loopback, HandshakeAWholeHandASecondClientRefusedAndDisconnect) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann"), client(port, "Bob");
  ASSERT_EQ(server.Command("net serve"), "ok");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  std::string s = server.Command("state"), c = client.Command("state");
  EXPECT_EQ(Value(s, "NetConnected"), "1");
  EXPECT_EQ(Value(c, "NetConnected"), "1");
  EXPECT_EQ(Value(s, "OpponentName"), "Bob");
  EXPECT_EQ(Value(c, "OpponentName"), "Ann");
  EXPECT_EQ(Value(s, "ConnectionStateText"), "Connection established with Bob");
  EXPECT_EQ(Value(c, "ComputerLevel"), "3");
  EXPECT_NE(Value(c, "OpponentRules"), "null");

  // A third copy is turned away; the running game goes on.
  {
    TCliProcess intruder(port, "Eve");
    ASSERT_EQ(intruder.Command("net join 127.0.0.1"), "ok");
    for (int i = 0; i < 3; ++i) {
      intruder.Command("net wait 30");
      server.Command("net wait 30");
    }
    EXPECT_EQ(Value(intruder.Command("state"), "NetConnected"), "0");
    EXPECT_EQ(Value(server.Command("state"), "OpponentName"), "Bob");
  }

  // The random player plays each side's turns until the hand ends on both.
  bool serverScored = false, clientScored = false;
  for (int turn = 0; turn < 400 && !(serverScored && clientScored); ++turn) {
    for (TCliProcess* p : {&server, &client}) {
      const std::string st = p->Command("state");
      if (st.find("\"scoring ") != std::string::npos)
        (p == &server ? serverScored : clientScored) = true;
      if (Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0")
        p->Command("random " + std::to_string(turn + 1));
    }
    Settle(server, client, 1);
  }
  EXPECT_TRUE(serverScored);
  EXPECT_TRUE(clientScored);

  EXPECT_EQ(client.Command("net disconnect"), "ok");
  Settle(server, client);
  s = server.Command("state");
  EXPECT_EQ(Value(s, "NetConnected"), "0");
  EXPECT_NE(s.find("Connection to Bob lost. The network game has ended."), std::string::npos);
}

// Chat both ways, a rules change shown on the other side, adopting it on
// that side clears both, and disconnecting brings back the stored rules.
TEST(Loopback, ChatAndRuleDifferences) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann"), client(port, "Bob");
  ASSERT_EQ(server.Command("rule NumberOfCards 1"), "ok");
  ASSERT_EQ(client.Command("rule NumberOfCards 1"), "ok");
  ASSERT_EQ(server.Command("net serve"), "ok");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  ASSERT_EQ(Value(client.Command("state"), "NetConnected"), "1");

  ASSERT_EQ(server.Command("chat good luck, Bob"), "ok");
  ASSERT_EQ(client.Command("chat thanks"), "ok");
  Settle(server, client);
  std::string s = server.Command("state"), c = client.Command("state");
  EXPECT_NE(c.find("\"Ann: good luck, Bob\""), std::string::npos) << c;
  EXPECT_NE(s.find("\"Bob: thanks\""), std::string::npos) << s;
  EXPECT_NE(s.find("\"ChatLog\":[\"Connection established with Bob."), std::string::npos);
  EXPECT_EQ(Value(s, "RuleDifferencesShown"), "false");

  ASSERT_EQ(server.Command("rule NumberOfCards 2"), "ok");
  Settle(server, client);
  c = client.Command("state");
  EXPECT_EQ(Value(c, "RuleDifferencesShown"), "true");
  EXPECT_NE(c.find("\"RuleDifferences\":[{\"Rule\":\"Number of Cards drawn each turn\","
                   "\"Yours\":\"One\",\"Opponents\":\"Two\"}]"),
            std::string::npos)
      << c;

  ASSERT_EQ(client.Command("adopt"), "ok");
  Settle(server, client);
  s = server.Command("state");
  c = client.Command("state");
  EXPECT_EQ(Value(c, "RuleDifferencesShown"), "false");
  EXPECT_EQ(Value(s, "RuleDifferencesShown"), "false");
  EXPECT_NE(s.find("\"RuleDifferences\":[]"), std::string::npos);
  EXPECT_EQ(Value(c, "NumberOfCards"), "2");

  EXPECT_EQ(client.Command("net disconnect"), "ok");
  c = client.Command("state");
  EXPECT_EQ(Value(c, "NumberOfCards"), "1") << "the stored rules again";
  EXPECT_NE(c.find("\"ChatLog\":[]"), std::string::npos);
}

TEST(Loopback, AClientStartedBeforeItsServerConnectsOnceItListens) {
  const uint16_t port = FreePort();
  TCliProcess client(port, "Bob");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  client.Command("net wait 300");
  EXPECT_EQ(Value(client.Command("state"), "ConnectionState"), "1");
  TCliProcess server(port, "Ann");
  ASSERT_EQ(server.Command("net serve"), "ok");
  for (int i = 0; i < 5; ++i) {
    client.Command("net wait 100");
    server.Command("net wait 30");
  }
  EXPECT_EQ(Value(client.Command("state"), "NetConnected"), "1");
  EXPECT_EQ(Value(server.Command("state"), "OpponentName"), "Bob");
}

TEST(Loopback, ABrokenStreamSavesTheGameUnderBothNames) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann");
  ASSERT_EQ(server.Command("net serve"), "ok");
  // A test peer of its own: the handshake as "Bob?", then a stream that never ends a message.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  server.Command("net wait 50");
  const std::string hello = Encode(TMessage{TPlayerId{"Bob?", "415"}});
  ASSERT_EQ(write(fd, hello.data(), hello.size()), static_cast<ssize_t>(hello.size()));
  server.Command("net wait 50");
  EXPECT_EQ(Value(server.Command("state"), "NetConnected"), "1");
  const std::string flood(MaxMessageBytes + 100, 'A');
  ASSERT_EQ(write(fd, flood.data(), flood.size()), static_cast<ssize_t>(flood.size()));
  server.Command("net wait 200");
  const std::string s = server.Command("state");
  close(fd);
  EXPECT_EQ(Value(s, "NetConnected"), "0");
  EXPECT_TRUE(fs::exists(server.Home() / "Ann_Bob.can"));
  EXPECT_NE(s.find("The game has been saved as"), std::string::npos);
  EXPECT_NE(s.find("Ann_Bob.can"), std::string::npos);
}

// The partner's program ends in the middle of its turn: the game goes on
// against the computer, which plays that turn on from where the partner
// stood (it has drawn already, so it does not draw again).
TEST(Loopback, ThePartnerLeavingInItsTurnLeavesTheTurnToTheComputer) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann");
  auto client = std::make_unique<TCliProcess>(port, "Bob");
  ASSERT_EQ(server.Command("level 0"), "ok");
  ASSERT_EQ(server.Command("net serve"), "ok");
  ASSERT_EQ(client->Command("net join 127.0.0.1"), "ok");
  Settle(server, *client);
  ASSERT_EQ(Value(server.Command("state"), "NetConnected"), "1");
  auto toMove = [](TCliProcess& p) {
    const std::string st = p.Command("state");
    return Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0";
  };
  if (toMove(server)) {
    ASSERT_EQ(server.Command("random 7"), "ok");
    Settle(server, *client);
  }
  ASSERT_TRUE(toMove(*client));
  ASSERT_EQ(client->Command("stock"), "ok");
  Settle(server, *client);
  std::string s = server.Command("state");
  ASSERT_EQ(Value(s, "OpponentsTurn"), "1");
  ASSERT_EQ(Value(s, "OpponentTurnPhase"), "1");  // Bob has drawn
  const int stock = CardCount(s, "Stock");

  client.reset();  // Bob's program is gone
  for (int i = 0; i < 5 && Value(s, "NetConnected") != "0"; ++i) {
    server.Command("net wait 50");
    s = server.Command("state");
  }
  EXPECT_EQ(Value(s, "NetConnected"), "0");
  EXPECT_EQ(Value(s, "ComputerLevel"), "0");
  EXPECT_EQ(Value(s, "OpponentsTurn"), "0");
  EXPECT_EQ(Value(s, "TurnPhase"), "0");
  EXPECT_EQ(CardCount(s, "Stock"), stock);  // the computer did not draw again
  EXPECT_EQ(server.Command("check"), "ok");
}

}  // namespace
}  // namespace canasta::net::test
