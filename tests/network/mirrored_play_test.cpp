// Two engines joined through the codec play whole matches with random
// players on both sides; after every action both tables must be the same
// table seen from the two sides, and every hand must score the same.
#include <gtest/gtest.h>

#include <cstdlib>

#include "network_peer.h"

namespace canasta::net::test {
namespace {

// Lines of one kind among a host's requests.
std::vector<std::string> Lines(const std::vector<std::string>& requests, const std::string& kind) {
  std::vector<std::string> out;
  for (const std::string& r : requests)
    if (r.rfind(kind, 0) == 0) out.push_back(r);
  return out;
}

// "scoring P O" of one side is "scoring O P" of the other.
std::string Swapped(const std::string& scoring) {
  const size_t a = scoring.find(' '), b = scoring.find(' ', a + 1);
  return "scoring " + scoring.substr(b + 1) + " " + scoring.substr(a + 1, b - a - 1);
}

struct TMatchRun {
  int Matches = 0, Hands = 0;
  std::string Failure;
};

TMatchRun PlayMirrored(uint64_t seed, int matches) {
  TPeer server(seed, "Ann"), client(seed + 1000, "Bob");
  TRandomPlayer serverPlayer(seed * 2 + 1), clientPlayer(seed * 2 + 2);
  TMatchRun run;
  std::vector<std::string> serverLog, clientLog;
  auto collect = [&] {
    for (auto& r : server.Host.TakeRequests()) serverLog.push_back(r);
    for (auto& r : client.Host.TakeRequests()) clientLog.push_back(r);
  };
  auto settleAndCompare = [&](TGame&) {
    Pump(server, client);
    if (!run.Failure.empty()) return;
    const std::string diff = Mirrored(server.Game, client.Game);
    if (diff.empty()) return;
    run.Failure = "tables differ: " + diff + "\nlast requests:";
    collect();
    for (const auto* log : {&serverLog, &clientLog}) {
      run.Failure += log == &serverLog ? "\n server:" : "\n client:";
      for (size_t i = log->size() > 12 ? log->size() - 12 : 0; i < log->size(); ++i)
        run.Failure += "\n  " + (*log)[i];
    }
  };
  serverPlayer.AfterAction = settleAndCompare;
  clientPlayer.AfterAction = settleAndCompare;

  Connect(server, client);
  if (!server.Session.NetConnected || !client.Session.NetConnected) {
    run.Failure = "no handshake";
    return run;
  }
  for (int turn = 0; turn < 200000 && run.Failure.empty(); ++turn) {
    collect();
    run.Matches = static_cast<int>(Lines(serverLog, "gameover").size());
    if (run.Matches >= matches) break;
    auto toMove = [](const TGame& g) {
      return !g.OpponentsTurn && g.TurnPhase != PhaseOpponent && g.TurnPhase != PhaseHandOver;
    };
    const bool serverMoves = toMove(server.Game), clientMoves = toMove(client.Game);
    if (serverMoves == clientMoves) {
      run.Failure = serverMoves ? "both sides think it is their turn" : "nobody's turn";
      break;
    }
    TPeer& mover = serverMoves ? server : client;
    if (!(serverMoves ? serverPlayer : clientPlayer).PlayTurn(mover.Game))
      run.Failure = "a turn could not be finished";
    settleAndCompare(mover.Game);
    for (TPeer* p : {&server, &client})
      if (!p->Game.InvariantFailure.empty()) run.Failure = p->Game.InvariantFailure;
  }
  collect();
  // Any complaint about the partner's messages is a fault of the two sides.
  const char* complaints[] = {"A damaged message", "A message from your opponent", "Unknown token",
                              "The connection has been lost", "Internal Failure"};
  for (const auto* log : {&serverLog, &clientLog})
    for (const std::string& r : *log)
      for (const char* c : complaints)
        if (r.find(c) != std::string::npos && run.Failure.empty()) run.Failure = r;
  const auto serverHands = Lines(serverLog, "scoring"), clientHands = Lines(clientLog, "scoring");
  run.Hands = static_cast<int>(serverHands.size());
  if (run.Failure.empty() && serverHands.size() != clientHands.size())
    run.Failure = "the two sides ended a different number of hands";
  for (size_t i = 0; run.Failure.empty() && i < serverHands.size(); ++i)
    if (Swapped(serverHands[i]) != clientHands[i])
      run.Failure =
          "hand " + std::to_string(i + 1) + ": " + serverHands[i] + " / " + clientHands[i];
  return run;
}

TEST(MirroredPlay, TwoEnginesThroughTheCodecStayTheSameTable) {
  // CANASTA_MIRRORED_MATCHES raises the number of matches (1000 by hand).
  int matches = 3;
  if (const char* n = std::getenv("CANASTA_MIRRORED_MATCHES")) matches = std::atoi(n);
  int played = 0, hands = 0;
  uint64_t first = 1;
  if (const char* s = std::getenv("CANASTA_MIRRORED_SEED")) first = std::strtoull(s, nullptr, 10);
  for (uint64_t seed = first; played < matches; ++seed) {
    const TMatchRun run = PlayMirrored(seed, 1);
    ASSERT_TRUE(run.Failure.empty()) << "seed " << seed << ": " << run.Failure;
    ASSERT_EQ(run.Matches, 1) << "seed " << seed;
    ++played;
    hands += run.Hands;
  }
  RecordProperty("hands", hands);
}

}  // namespace
}  // namespace canasta::net::test
