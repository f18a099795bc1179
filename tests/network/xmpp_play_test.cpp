// Play over XMPP through a real Prosody on loopback: two canasta-cli
// processes sign in, one invites the other, and they play a hand and the
// start of the next exactly as over TCP; what the link refuses (a
// stranger's lines, a wrong password, a silent server, a certificate that
// does not check) and what is lost when the server goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "prosody_server.h"
#include "xmpp_peers.h"

namespace canasta::net::test {
namespace {

// What both sides saw of a match: the scores of each hand, the chat, and the
// piles a few turns into the next hand.
struct TTranscript {
  std::vector<std::string> Scores;
  std::string Chat;
  std::string RuleDifferences;
  std::vector<std::vector<int>> Piles;
  bool operator==(const TTranscript&) const = default;
};

void NoteScores(const std::string& state, const std::string& side, TTranscript& t) {
  for (size_t at = state.find("scoring "); at != std::string::npos;
       at = state.find("scoring ", at + 1))
    t.Scores.push_back(side + " " + state.substr(at, state.find('"', at) - at));
}

// Chat, a rule difference adopted, a whole hand of the random player's
// moves and four turns of the next; the same seeds on either link.
TTranscript PlayMatch(TCliProcess& ann, TCliProcess& bob) {
  TTranscript t;
  // The first deal is on both tables before anything else happens.
  EXPECT_TRUE(Until(ann, [&] {
    bob.Command("net wait 10");
    return CardCount(ann.Command("state"), "PlayerHand") > 0 &&
           CardCount(bob.Command("state"), "PlayerHand") > 0;
  }));
  EXPECT_EQ(ann.Command("chat good luck, Bob"), "ok");
  EXPECT_EQ(bob.Command("chat thanks"), "ok");
  EXPECT_EQ(ann.Command("rule NumberOfCards 2"), "ok");
  Until(
      bob, [&] { return Value(bob.Command("state"), "RuleDifferences") != "[]"; }, 100);
  const std::string c = bob.Command("state");
  t.RuleDifferences = c.substr(c.find("\"RuleDifferences\""), 120);
  EXPECT_EQ(bob.Command("adopt"), "ok");
  // Each turn's seed is its number: the same moves whatever the link's delays.
  int scored = 0, turnsAfter = 0, turns = 0;
  for (int turn = 0; turn < 600 && turnsAfter < 4; ++turn) {
    for (TCliProcess* p : {&ann, &bob}) {
      const std::string st = p->Command("state");
      const size_t before = t.Scores.size();
      NoteScores(st, p == &ann ? "Ann" : "Bob", t);
      scored += static_cast<int>(t.Scores.size() - before);
      if (Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0") {
        p->Command("random " + std::to_string(++turns));
        if (scored >= 2) ++turnsAfter;
      }
    }
    for (int i = 0; i < 2; ++i) {
      ann.Command("net wait 15");
      bob.Command("net wait 15");
    }
  }
  EXPECT_GE(scored, 2) << "the hand did not end on both sides";
  EXPECT_EQ(turnsAfter, 4) << "the next hand did not go on";
  const std::string a = ann.Command("state"), b = bob.Command("state");
  t.Chat = a.substr(a.find("\"ChatLog\""), 200);
  for (const char* pile : {"Stock", "DiscardPile", "PlayerHand", "OpponentMelds", "PlayerMelds"}) {
    t.Piles.push_back(Codes(a, pile));
    t.Piles.push_back(Codes(b, pile));
  }
  return t;
}

void Prepare(TCliProcess& p) {
  ASSERT_EQ(p.Command("new 17"), "ok");
  ASSERT_EQ(p.Command("rule NumberOfCards 1"), "ok");
}

TEST(XmppPlay, AHandAndTheNextWithChatAndARuleDifferenceAsOverTcp) {
  TTranscript overTcp, overXmpp;
  {
    const uint16_t port = FreePort();
    TCliProcess ann(port, "Ann"), bob(port, "Bob");
    Prepare(ann);
    Prepare(bob);
    ConnectOverTcp(ann, bob);
    overTcp = PlayMatch(ann, bob);
  }
  {
    TProsody server;
    ASSERT_TRUE(server.Ready());
    TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob");
    Prepare(ann);
    Prepare(bob);
    ConnectOverXmpp(server, ann, bob);
    overXmpp = PlayMatch(ann, bob);
    // Nothing the program wrote holds a password.
    for (TCliProcess* p : {&ann, &bob})
      for (const auto& f : fs::recursive_directory_iterator(p->Home())) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("-secret-"), std::string::npos) << f.path();
      }
  }
  EXPECT_FALSE(overTcp.Scores.empty());
  ASSERT_EQ(overTcp.Piles.size(), 10u);
  EXPECT_GT(overTcp.Piles[4].size(), 5u) << "Ann holds the cards of the next hand";
  EXPECT_NE(overXmpp.Chat.find("thanks"), std::string::npos);
  EXPECT_EQ(overXmpp.Scores, overTcp.Scores);
  EXPECT_EQ(overXmpp.RuleDifferences, overTcp.RuleDifferences);
  EXPECT_EQ(overXmpp.Piles, overTcp.Piles);
}

}  // namespace
}  // namespace canasta::net::test

namespace canasta::net::test {
namespace {

bool ToMove(TCliProcess& p) {
  const std::string st = p.Command("state");
  return Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0";
}

// Bob's program ends in the middle of the hand; Ann's saved game is resumed
// once Bob is back and accepts a new invitation: both tables hold the hand
// as it stood when he went.
TEST(XmppPlay, ALostGameIsResumedAfterANewInvitation) {
  TProsody server;
  ASSERT_TRUE(server.Ready());
  TCliProcess ann(FreePort(), "Ann");
  auto bob = std::make_unique<TCliProcess>(FreePort(), "Bob");
  ConnectOverXmpp(server, ann, *bob);
  ASSERT_TRUE(Until(ann, [&] { return CardCount(ann.Command("state"), "PlayerHand") > 0; }));
  const std::string atLoss = ann.Command("state");
  bob->Kill();
  ASSERT_TRUE(Until(ann, [&] { return Value(ann.Command("state"), "NetConnected") == "0"; }));
  const fs::path file = ann.Home() / "Ann_Bob.can";
  ASSERT_TRUE(fs::exists(file));

  bob = std::make_unique<TCliProcess>(FreePort(), "Bob");
  ASSERT_EQ(SignIn(*bob, server, "bob", "bob-secret-2"), "ok bob@localhost/canasta");
  ASSERT_EQ(ann.Command("xmpp invite bob@localhost/canasta").rfind("ok ", 0), 0u);
  ASSERT_TRUE(Until(*bob, [&] { return !bob->Command("xmpp invitations").empty(); }));
  ASSERT_EQ(bob->Command("xmpp accept"), "ok");
  ASSERT_TRUE(Until(ann, [&] {
    bob->Command("net wait 10");
    return Value(ann.Command("state"), "NetConnected") == "1" &&
           CardCount(bob->Command("state"), "PlayerHand") > 0;
  }));
  // Ann loads between turns: her turn first, if it is hers, then Bob's to come.
  if (ToMove(ann)) {
    ASSERT_EQ(ann.Command("random 3"), "ok");
    ASSERT_TRUE(Until(*bob, [&] { return ToMove(*bob); }));
  }
  ASSERT_EQ(bob->Command("answer yes"), "ok");
  ASSERT_EQ(ann.Command("load " + file.string()), "ok");
  EXPECT_TRUE(
      Until(*bob, [&] { return Codes(bob->Command("state"), "Stock") == Codes(atLoss, "Stock"); }));
  EXPECT_EQ(Codes(ann.Command("state"), "Stock"), Codes(atLoss, "Stock"));
  EXPECT_EQ(Codes(bob->Command("state"), "DiscardPile"), Codes(atLoss, "DiscardPile"));
}

}  // namespace
}  // namespace canasta::net::test
