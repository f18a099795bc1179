// Two canasta-cli processes over real sockets on 127.0.0.1: the handshake,
// a whole hand, a second client turned away, a client that starts before
// its server, and the game saved when the stream breaks or a partner's
// program is killed in the middle of a hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli_process.h"
#include "engine/cards.h"
#include "network/protocol.h"
#include "storage/saved_game.h"
#include "support/piles.h"

namespace canasta::net::test {
namespace {

// Piles read from canasta-cli's state and from a table, by the same name.
using canasta::net::test::Codes;
using canasta::test::Codes;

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

// "net disconnect" asks as the menu's "&Disconnect" does, only while
// connected; "answer no" keeps the game.
TEST(Loopback, DisconnectAsksWhileConnected) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann"), client(port, "Bob");
  ASSERT_EQ(server.Command("net serve"), "ok");
  server.Command("state");
  EXPECT_EQ(server.Command("net disconnect"), "ok");  // only waiting: no question
  std::string s = server.Command("state");
  EXPECT_EQ(s.find("message confirmation"), std::string::npos) << s;
  EXPECT_EQ(Value(s, "ConnectionState"), "0");

  ASSERT_EQ(server.Command("net serve"), "ok");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  client.Command("state");
  ASSERT_EQ(client.Command("answer no"), "ok");
  EXPECT_EQ(client.Command("net disconnect"), "ok");
  std::string c = client.Command("state");
  EXPECT_NE(c.find("\"message confirmation: Are you sure you want to disconnect?\""),
            std::string::npos)
      << c;
  EXPECT_EQ(Value(c, "NetConnected"), "1");

  EXPECT_EQ(client.Command("net disconnect"), "ok");  // yes, unless told otherwise
  c = client.Command("state");
  EXPECT_NE(c.find("Are you sure you want to disconnect?"), std::string::npos);
  EXPECT_EQ(Value(c, "NetConnected"), "0");
  Settle(server, client);
  EXPECT_EQ(Value(server.Command("state"), "NetConnected"), "0");
}

TEST(Loopback, AClientStartedBeforeItsServerConnectsOnceItListens) {
  const uint16_t port = FreePort();
  TCliProcess client(port, "Bob");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  client.Command("net wait 300");
  EXPECT_EQ(Value(client.Command("state"), "ConnectionState"), "1");
  TCliProcess server(port, "Ann");
  ASSERT_EQ(server.Command("net serve"), "ok");
  // Both sides are pumped until the handshake is through (or a bound is
  // reached): a busy machine only makes it take longer.
  bool connected = false;
  for (int i = 0; i < 200 && !connected; ++i) {
    client.Command("net wait 20");
    server.Command("net wait 20");
    connected = Value(client.Command("state"), "NetConnected") == "1" &&
                Value(server.Command("state"), "OpponentName") == "Bob";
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
  EXPECT_TRUE(WaitForValue(server, "NetConnected", "1"));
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

bool ToMove(TCliProcess& p) {
  const std::string st = p.Command("state");
  return Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0";
}

// The random player plays a few turns of each side, then `who` draws: the
// hand is well under way and `who` is in the middle of its turn.
void PlayUntilItDraws(TCliProcess& who, TCliProcess& other) {
  for (int turn = 0; turn < 40 && (turn < 3 || !ToMove(who)); ++turn) {
    for (TCliProcess* p : {&who, &other})
      if (ToMove(*p)) p->Command("random " + std::to_string(turn + 1));
    Settle(who, other, 1);
  }
  ASSERT_TRUE(ToMove(who));
  ASSERT_EQ(who.Command("stock"), "ok");
  Settle(who, other);
}

// A saved game the partner loads before the player's turn has begun:
// resumed on the player's yes, refused on no (canasta-cli answers the
// question from its answer queue).
TEST(Loopback, ThePartnersSavedGameIsResumedOnlyWhenThePlayerAgrees) {
  for (const bool agree : {true, false}) {
    SCOPED_TRACE(agree ? "yes" : "no");
    const uint16_t port = FreePort();
    TCliProcess server(port, "Ann"), client(port, "Bob");
    ASSERT_EQ(server.Command("net serve"), "ok");
    ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
    Settle(server, client);
    TCliProcess& loader = ToMove(server) ? server : client;
    TCliProcess& asked = &loader == &server ? client : server;
    const fs::path file = loader.Home() / "resume.can";
    ASSERT_EQ(loader.Command("save " + file.string()), "ok");
    const std::string before = asked.Command("state");
    // The loader's turn changes the stock or the pile.
    loader.Command("random 3");
    Settle(server, client);
    ASSERT_TRUE(ToMove(asked));
    ASSERT_EQ(asked.Command(agree ? "answer yes" : "answer no"), "ok");
    ASSERT_EQ(loader.Command("load " + file.string()), "ok");
    Settle(server, client);
    const std::string after = asked.Command("state");
    const std::string name = &loader == &server ? "Ann" : "Bob";
    EXPECT_NE(after.find(name + " wants to resume a saved game"), std::string::npos) << after;
    EXPECT_EQ(after.find("was not resumed") != std::string::npos, !agree);
    const bool resumed = Codes(after, "Stock") == Codes(before, "Stock") &&
                         Codes(after, "DiscardPile") == Codes(before, "DiscardPile");
    EXPECT_EQ(resumed, agree);
  }
}

// Runs the survivor's socket events until its partner is gone; the last
// state, and every state's requests meanwhile.
std::pair<std::string, std::string> StateOnceAlone(TCliProcess& survivor) {
  std::string s = survivor.Command("state"), all = s;
  for (int i = 0; i < 20 && Value(s, "NetConnected") != "0"; ++i) {
    survivor.Command("net wait 50");
    s = survivor.Command("state");
    all += s;
  }
  return {s, all};
}

// The saved file holds the hand as the survivor had it when the partner
// went, and it loads into a new copy of the program.
void ExpectHandSaved(const fs::path& file, const std::string& atLoss, uint16_t port) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const TParsedGame parsed = ParseSavedGame(text, TGameState{});
  ASSERT_EQ(parsed.Result, TParsedGame::Ok) << parsed.Detail;
  const TGameState& g = parsed.State;
  EXPECT_EQ(Codes(g.Stock), Codes(atLoss, "Stock"));
  EXPECT_EQ(Codes(g.DiscardPile), Codes(atLoss, "DiscardPile"));
  EXPECT_EQ(Codes(g.Player().Hand), Codes(atLoss, "PlayerHand"));
  EXPECT_EQ(Codes(g.Opponent().Hand), Codes(atLoss, "OpponentHand"));
  EXPECT_EQ(Codes(g.Player().Melds), Codes(atLoss, "PlayerMelds"));
  EXPECT_EQ(Codes(g.Opponent().Melds), Codes(atLoss, "OpponentMelds"));
  EXPECT_EQ(std::to_string(g.Player().TurnPhase), Value(atLoss, "TurnPhase"));
  EXPECT_EQ(std::to_string(g.Opponent().TurnPhase), Value(atLoss, "OpponentTurnPhase"));

  TCliProcess later(port, "Later");
  ASSERT_EQ(later.Command("load " + file.string()), "ok");
  EXPECT_EQ(later.Command("check"), "ok");
  // The computer may play the partner's turn on; the player's cards stay.
  const std::string loaded = later.Command("state");
  EXPECT_EQ(Codes(loaded, "PlayerHand"), Codes(atLoss, "PlayerHand"));
  EXPECT_EQ(Codes(loaded, "PlayerMelds"), Codes(atLoss, "PlayerMelds"));
}

// Either program killed in the middle of its turn: the other side saves the
// hand under both names and its warning names the file.
TEST(Loopback, AKilledPartnerLeavesTheHandSavedOnTheOtherSide) {
  for (const bool serverKilled : {false, true}) {
    SCOPED_TRACE(serverKilled ? "the server killed" : "the client killed");
    const uint16_t port = FreePort();
    TCliProcess server(port, "Ann"), client(port, "Bob");
    ASSERT_EQ(server.Command("net serve"), "ok");
    ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
    Settle(server, client);
    TCliProcess& victim = serverKilled ? server : client;
    TCliProcess& survivor = serverKilled ? client : server;
    PlayUntilItDraws(victim, survivor);
    const std::string atLoss = survivor.Command("state");
    ASSERT_EQ(Value(atLoss, "OpponentTurnPhase"), "1");  // the victim has drawn

    victim.Kill();
    const auto [after, requests] = StateOnceAlone(survivor);
    EXPECT_EQ(Value(after, "NetConnected"), "0");
    const fs::path file = survivor.Home() / (serverKilled ? "Bob_Ann.can" : "Ann_Bob.can");
    EXPECT_NE(requests.find("Connection to " + std::string(serverKilled ? "Ann" : "Bob") +
                            " lost. The network game has ended. The game has been saved as " +
                            file.string() + "\""),
              std::string::npos)
        << requests;
    ASSERT_TRUE(fs::exists(file));
    ExpectHandSaved(file, atLoss, port);
  }
}

// A partner's name of 240 bytes: the file name is cut to fit the file
// system, the hand is saved, and the warning names the file really written.
TEST(Loopback, ALongPartnerNameIsCutAndTheWarningNamesTheRealFile) {
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "\xC3\xA9";  // é
  const uint16_t port = FreePort();
  TCliProcess server(port, "Annabelle-Chri"), client(port, longName);
  ASSERT_EQ(server.Command("net serve"), "ok");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  PlayUntilItDraws(client, server);
  const std::string atLoss = server.Command("state");
  client.Kill();
  const auto [after, requests] = StateOnceAlone(server);
  EXPECT_EQ(Value(after, "NetConnected"), "0");

  std::vector<fs::path> saved;
  for (const auto& e : fs::directory_iterator(server.Home()))
    if (e.path().extension() == ".can") saved.push_back(e.path());
  ASSERT_EQ(saved.size(), 1u);
  // Cut at 250 bytes, and not inside the é at that place.
  EXPECT_EQ(saved[0].filename().string(), "Annabelle-Chri_" + longName.substr(0, 234) + ".can");
  // The state writes every byte past ASCII as \u00XX.
  std::string inState;
  for (unsigned char c : saved[0].string()) {
    char buf[8];
    std::snprintf(buf, sizeof buf, c >= 0x7F ? "\\u%04x" : "%c", c);
    inState += buf;
  }
  EXPECT_NE(requests.find("The game has been saved as " + inState + "\""), std::string::npos)
      << requests;
  ExpectHandSaved(saved[0], atLoss, port);
}

// A connection reset by the partner: canasta-cli saves the hand as the
// window does and says so in the window's words; melds of the turn that are
// incorrect leave the turn as it stood before them in the file.
TEST(Loopback, AResetIsSavedAndSaidIncorrectMeldsGiveTheTurnBeforeThem) {
  for (const bool incorrect : {false, true}) {
    SCOPED_TRACE(incorrect ? "an incorrect meld" : "correct melds");
    // The partner is a test peer of its own, serving on a free port.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t len = sizeof addr;
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    TCliProcess ann(ntohs(addr.sin_port), "Ann");
    ASSERT_EQ(ann.Command("starter player"), "ok");
    ASSERT_EQ(ann.Command("new 5"), "ok");
    ASSERT_EQ(ann.Command("stock"), "ok");
    const std::string turnStart = ann.Command("state");
    if (incorrect) {
      // One natural card alone in its column.
      int single = -1;
      for (int code : Codes(turnStart, "PlayerHand"))
        if (single < 0 && IsNatural(code) && !IsRedThree(code) && RankOf(code) != 3) single = code;
      ASSERT_GT(single, 0);
      ASSERT_EQ(ann.Command("meld " + std::to_string(single)), "ok");
    }
    const std::string atLoss = ann.Command("state");
    ASSERT_EQ(ann.Command("net join 127.0.0.1"), "ok");
    ann.Command("net wait 100");
    const int fd = accept(listener, nullptr, nullptr);
    ASSERT_GE(fd, 0);
    const std::string hello = Encode(TMessage{TPlayerId{"Bob", "415"}});
    ASSERT_EQ(write(fd, hello.data(), hello.size()), static_cast<ssize_t>(hello.size()));
    ASSERT_TRUE(WaitForValue(ann, "NetConnected", "1"));
    // Closed with a reset, as a partner's system does when it goes mid-stream.
    const linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
    close(listener);
    const auto [after, requests] = StateOnceAlone(ann);
    EXPECT_EQ(Value(after, "NetConnected"), "0");
    const fs::path file = ann.Home() / "Ann_Bob.can";
    ASSERT_TRUE(fs::exists(file)) << requests;
    const std::string lost =
        "The connection has been lost (Connection reset by peer). Waiting for your opponent "
        "again. ";
    const std::string said = incorrect ? "Your melds of this turn were incorrect ("
                                       : "The game has been saved as " + file.string() + "\"";
    EXPECT_NE(requests.find(lost + said), std::string::npos) << requests;
    if (incorrect) {
      EXPECT_NE(requests.find("so the game has been saved as it stood before them, as " +
                              file.string() + "\""),
                std::string::npos)
          << requests;
    }
    std::ifstream in(file, std::ios::binary);
    const TParsedGame parsed =
        ParseSavedGame(std::string{std::istreambuf_iterator<char>(in), {}}, TGameState{});
    ASSERT_EQ(parsed.Result, TParsedGame::Ok) << parsed.Detail;
    const std::string& kept = incorrect ? turnStart : atLoss;
    EXPECT_EQ(Codes(parsed.State.Player().Hand), Codes(kept, "PlayerHand"));
    EXPECT_EQ(Codes(parsed.State.Player().Melds), Codes(kept, "PlayerMelds"));
  }
}

}  // namespace
}  // namespace canasta::net::test
