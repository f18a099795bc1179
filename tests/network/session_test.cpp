// The handshake and the order of messages: the flow of a connection, the
// protocol check, messages out of turn or before the handshake, and the
// partner's messages held back while the engine is busy.
#include "network/session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "network_peer.h"

namespace canasta::net::test {
namespace {

// The tokens in a stream of bytes, in order.
std::vector<std::string> Tokens(const std::string& bytes) {
  TFramer f;
  std::vector<std::string> out;
  for (const TReceived& r : f.Feed(bytes))
    out.emplace_back(TokenTable[static_cast<int>(TokenOf(std::get<TMessage>(r)))]);
  return out;
}

bool Said(const TPeer& p, const std::string& prefix) {
  return std::any_of(p.Host.Requests.begin(), p.Host.Requests.end(),
                     [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

TEST(Session, TheMessagesOfAConnectionInOrder) {
  TPeer server(1, "Ann"), client(2, "Bob");
  server.Session.StartAttempt(RoleServer, true);
  client.Session.StartAttempt(RoleClient, true);
  server.Session.ClientAccepted();
  client.Session.ConnectedToServer();
  EXPECT_EQ(Tokens(server.Link.Out), std::vector<std::string>{"PLAYERID"});
  client.Session.Received(server.Link.Out);
  server.Link.Out.clear();
  EXPECT_EQ(Tokens(client.Link.Out), (std::vector<std::string>{"PLAYERID", "RULES"}));
  server.Session.Received(client.Link.Out);
  EXPECT_EQ(Tokens(server.Link.Out), (std::vector<std::string>{"DEAL", "RULES"}));
  EXPECT_EQ(server.Game.ComputerLevel, LevelNetwork);
  EXPECT_EQ(server.Session.ConnectionState, ConnectionEstablished);
  EXPECT_EQ(
      ConnectionStateText(server.Session.ConnectionState, server.Game.OpponentNameText()).English(),
      "Connection established with Bob");
}

TEST(Session, AnotherProtocolNumberEndsTheConnection) {
  TPeer client(2, "Bob");
  client.Game.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelAdvanced; });
  client.Session.StartAttempt(RoleClient, true);
  client.Session.ConnectedToServer();
  client.Session.Received(Encode(TMessage{TPlayerId{"Ann", "414"}}));
  EXPECT_TRUE(Said(client,
                   "message information: You have version 41601 and your opponent has another "
                   "version. Please use the same version."));
  EXPECT_TRUE(client.Link.Closed);
  EXPECT_EQ(client.Session.NetConnected, 0);
  EXPECT_EQ(client.Session.NetRole, RoleNone);
  EXPECT_EQ(client.Game.ComputerLevel, LevelAdvanced);
  EXPECT_TRUE(client.Link.Out.empty());
}

TEST(Session, MovesBeforeTheHandshakeOrOutOfTurnChangeNothing) {
  TPeer server(1, "Ann"), client(2, "Bob");
  client.Session.StartAttempt(RoleClient, true);
  client.Session.ConnectedToServer();
  // Before the handshake it is no partner speaking: the connection goes
  // without a word, and the client tries again.
  client.Session.Received(Encode(TMessage{moves::DrawNew{}}));
  EXPECT_EQ(client.Link.Dropped, 1);
  EXPECT_FALSE(Said(client, "message"));
  EXPECT_EQ(client.Session.ConnectionState, WaitingForConnection);
  Connect(server, client);
  ASSERT_EQ(client.Session.NetConnected, 1);
  // Whoever is to move, a move of the partner's in the local player's turn is refused.
  TPeer& waiting = server.Game.State().OpponentsTurn ? client : server;
  const int stock = waiting.Game.State().Stock.Count;
  waiting.Host.Requests.clear();
  waiting.Session.Received(Encode(TMessage{moves::DrawNew{}}));
  EXPECT_EQ(waiting.Game.State().Stock.Count, stock);
  EXPECT_TRUE(Said(waiting, "message warning: A message from your opponent came out of turn"));
}

TEST(Session, MessagesWaitWhileThePlayerActsAndThenComeInOrder) {
  TPeer server(1, "Ann"), client(2, "Bob");
  Connect(server, client);
  TPeer& mover = server.Game.State().OpponentsTurn ? client : server;
  TPeer& other = &mover == &server ? client : server;
  const int stock = other.Game.State().Stock.Count;
  // Two draws a turn: the partner plays by rules that take both.
  other.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCards = 2; });
  other.Host.Showing = true;  // the local table still shows a move
  other.Session.Received(Encode(TMessage{moves::DrawNew{}}) + Encode(TMessage{moves::DrawNew{}}));
  EXPECT_EQ(other.Game.State().Stock.Count, stock);
  EXPECT_TRUE(other.Session.Waiting());
  other.Host.Showing = false;
  EXPECT_FALSE(other.Session.Dispatch());
  EXPECT_EQ(other.Game.State().Stock.Count, stock - 2);
}

TEST(Session, UnknownTokensWarnAndIgnoredTokensDoNothing) {
  TPeer server(1, "Ann"), client(2, "Bob");
  Connect(server, client);
  client.Host.Requests.clear();
  client.Session.Received(std::string("XYZ\xFE\xFFOK\xFE\xFFSENDAGAIN\xFE\xFFQUIT\xFE\xFF"));
  EXPECT_EQ(client.Host.Requests, std::vector<std::string>{"message warning: Unknown token: XYZ"});
}

}  // namespace
}  // namespace canasta::net::test
