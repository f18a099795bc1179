// Two engines joined through the codec play whole matches, each side played
// by the random player or by a computer level; after every action both
// tables must be the same table seen from the two sides, and every hand must
// score the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>

#include "level_side.h"
#include "network_peer.h"
#include "storage/game_settings.h"
#include "support/position_trace.h"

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

// A move as its message reads, separators shown as '|'.
std::string MoveName(const TMove& move) {
  std::string text = Encode(move);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~') c = '|';
  return text;
}

// Who plays a side: the random player or a computer level.
constexpr int RandomSide = -1;
const char* SideName(int side) {
  return side == RandomSide ? "Random" : ComputerLevelWord(static_cast<uint8_t>(side));
}

struct TPairing {
  int Server, Client;
};
std::string PairingName(const TPairing& p) {
  return std::string(SideName(p.Server)) + " vs " + SideName(p.Client);
}

struct TMatchRun {
  int Matches = 0, Hands = 0;
  std::string Failure;
  // A level went out on a table the partner's going-out test refuses: the
  // two sides part there, a fault of the level that the match cannot survive.
  std::string Refused;
};

// rules ("NumberOfCards=2,ThreeBlock=1"; by default CANASTA_MIRRORED_RULES)
// plays both sides by other rules.
TMatchRun PlayMirrored(uint64_t seed, int matches, TPairing pairing = {RandomSide, RandomSide},
                       const char* rules = std::getenv("CANASTA_MIRRORED_RULES")) {
  TPeer server(seed, "Ann"), client(seed + 1000, "Bob");
  if (rules) {
    std::string list = rules;
    for (size_t at = 0; at < list.size();) {
      const size_t comma = std::min(list.find(',', at), list.size());
      const std::string item = list.substr(at, comma - at);
      const size_t eq = item.find('=');
      if (const auto rule = FindRule(item.substr(0, eq)); rule && eq != std::string::npos)
        for (TPeer* p : {&server, &client}) {
          p->Game.Reconfigure([&](TMatchConfig& config) {
            SetRule(config.Rules, *rule, std::atoi(item.c_str() + eq + 1));
            config.Options.OwnRules = config.Rules;
          });
        }
      at = comma + 1;
    }
  }
  TRandomPlayer serverPlayer(seed * 2 + 1), clientPlayer(seed * 2 + 2);
  std::unique_ptr<TLevelSide> serverLevel, clientLevel;
  if (pairing.Server != RandomSide)
    serverLevel = std::make_unique<TLevelSide>(pairing.Server, seed * 3 + 1);
  if (pairing.Client != RandomSide)
    clientLevel = std::make_unique<TLevelSide>(pairing.Client, seed * 3 + 2);
  // The hand each level last played in, so that a new one is told.
  int serverLevelHand = -1, clientLevelHand = -1;
  TMatchRun run;
  std::vector<std::string> serverLog, clientLog;
  auto collect = [&] {
    for (auto& r : server.Host.TakeRequests()) serverLog.push_back(r);
    for (auto& r : client.Host.TakeRequests()) clientLog.push_back(r);
  };
  auto lastRequests = [&] {
    std::string text = "\nlast requests:";
    for (const auto* log : {&serverLog, &clientLog}) {
      text += log == &serverLog ? "\n server:" : "\n client:";
      for (size_t i = log->size() > 24 ? log->size() - 24 : 0; i < log->size(); ++i)
        text += "\n  " + (*log)[i];
    }
    return text;
  };
  auto settleAndCompare = [&](TGame&) {
    Pump(server, client);
    if (!run.Failure.empty()) return;
    canasta::test::TracePosition(server.Game);
    canasta::test::TracePosition(client.Game);
    const std::string diff = Mirrored(server.Game, client.Game);
    if (diff.empty()) return;
    run.Failure = "tables differ: " + diff;
    collect();
    run.Failure += lastRequests();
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
      return !g.State().OpponentsTurn && g.State().Player().TurnPhase != PhaseOpponent &&
             g.State().Player().TurnPhase != PhaseHandOver;
    };
    const bool serverMoves = toMove(server.Game), clientMoves = toMove(client.Game);
    if (serverMoves == clientMoves) {
      run.Failure = serverMoves ? "both sides think it is their turn" : "nobody's turn";
      for (const TPeer* p : {&server, &client})
        run.Failure += std::string(p == &server ? "; server" : "; client") + " phase " +
                       std::to_string(p->Game.State().Player().TurnPhase) + " opponents " +
                       std::to_string(p->Game.State().OpponentsTurn) + " opp phase " +
                       std::to_string(p->Game.State().Opponent().TurnPhase) + " hand " +
                       std::to_string(p->Game.State().Player().Hand.Count) + "/" +
                       std::to_string(p->Game.State().Opponent().Hand.Count) + " stock " +
                       std::to_string(p->Game.State().Stock.Count);
      for (const TLevelSide* l : {serverLevel.get(), clientLevel.get()})
        if (l) run.Failure += "\nlevel " + std::to_string(l->Level) + ": " + l->Trace;
      collect();
      run.Failure += lastRequests();
      break;
    }
    TPeer& mover = serverMoves ? server : client;
    TLevelSide* level = serverMoves ? serverLevel.get() : clientLevel.get();
    if (level) {
      const int hand =
          static_cast<int>(Lines(serverMoves ? serverLog : clientLog, "scoring").size());
      int& lastHand = serverMoves ? serverLevelHand : clientLevelHand;
      const std::string failure =
          level->PlayTurn(mover, serverMoves ? client : server, hand != lastHand);
      lastHand = hand;
      if (!failure.empty()) {
        run.Failure = std::string(serverMoves ? "server" : "client") + " " +
                      SideName(level->Level) + ": " + failure + "\nits moves:";
        for (const TMove& m : level->Moves) run.Failure += " " + MoveName(m);
      }
      if (run.Failure.empty() && level->WentOutRefused) {
        Pump(server, client);
        collect();
        if (Lines(serverLog, "scoring").size() != Lines(clientLog, "scoring").size()) {
          run.Refused = std::string(serverMoves ? "server" : "client") + " " +
                        SideName(level->Level) + " went out on " + level->DescribeFinal() +
                        "\n  its moves:";
          for (const TMove& m : level->Moves) run.Refused += " " + MoveName(m);
          return run;
        }
      }
    } else if (!(serverMoves ? serverPlayer : clientPlayer).PlayTurn(mover.Game)) {
      run.Failure = "a turn could not be finished";
    }
    settleAndCompare(mover.Game);
    collect();
    if (run.Failure.empty() &&
        Lines(serverLog, "scoring").size() != Lines(clientLog, "scoring").size()) {
      run.Failure = "only one side ended the hand";
      collect();
      run.Failure += lastRequests() + "\nserver " + TLevelSide::Phases(server.Game) + "\nclient " +
                     TLevelSide::Phases(client.Game);
      if (level && level->EndedHand)
        run.Failure += "\nthe level's table as it ended the hand: " + level->DescribeFinal();
    }
    if (level && !run.Failure.empty() && run.Failure.find("its moves:") == std::string::npos) {
      run.Failure += "\nthe level's last moves:";
      for (const TMove& m : level->Moves) run.Failure += " " + MoveName(m);
    }
    for (TPeer* p : {&server, &client}) {
      if (!p->Game.InvariantFailure().empty()) run.Failure = p->Game.InvariantFailure();
      if (const std::string bad = p->Game.CheckInvariants(); !bad.empty() && run.Failure.empty())
        run.Failure = (p == &server ? "server: " : "client: ") + bad;
    }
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
    run.Failure = "the two sides ended a different number of hands" + lastRequests();
  for (size_t i = 0; run.Failure.empty() && i < serverHands.size(); ++i)
    if (Swapped(serverHands[i]) != clientHands[i])
      run.Failure =
          "hand " + std::to_string(i + 1) + ": " + serverHands[i] + " / " + clientHands[i];
  return run;
}

// Random against random and against each level, the levels against each
// other, Expert against Expert; the server's side first.
const TPairing Pairings[] = {
    {RandomSide, RandomSide},     {RandomSide, LevelBeginner},    {LevelAdvanced, RandomSide},
    {RandomSide, LevelExpert},    {LevelBeginner, LevelAdvanced}, {LevelExpert, LevelBeginner},
    {LevelAdvanced, LevelExpert}, {LevelExpert, LevelExpert},
};
constexpr int PairingCount = static_cast<int>(std::size(Pairings));

TEST(MirroredPlay, TwoEnginesThroughTheCodecStayTheSameTable) {
  // CANASTA_MIRRORED_MATCHES sets the number of matches, shared out over the
  // pairings (1000 by hand); CANASTA_MIRRORED_SEED the first seed and
  // CANASTA_MIRRORED_PAIRING ("Random vs Expert") one pairing alone, to
  // replay a failure.
  int matches = 5 * PairingCount;
  if (const char* n = std::getenv("CANASTA_MIRRORED_MATCHES")) matches = std::atoi(n);
  uint64_t first = 1;
  if (const char* s = std::getenv("CANASTA_MIRRORED_SEED")) first = std::strtoull(s, nullptr, 10);
  const char* only = std::getenv("CANASTA_MIRRORED_PAIRING");
  std::vector<TPairing> pairings;
  for (const TPairing& p : Pairings)
    if (!only || PairingName(p) == only) pairings.push_back(p);
  ASSERT_FALSE(pairings.empty()) << "no pairing " << only;
  const int count = static_cast<int>(pairings.size());
  int hands = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = PairingName(pairings[i]);
    const int share = matches / count + (i < matches % count ? 1 : 0);
    int pairingHands = 0, played = 0;
    for (uint64_t seed = first; played < share; ++seed) {
      const TMatchRun run = PlayMirrored(seed, 1, pairings[i]);
      ASSERT_TRUE(run.Failure.empty()) << name << ", seed " << seed << ": " << run.Failure;
      // A level going out on a table the partner's check refuses is a fault
      // of the level: the two sides would part.
      ASSERT_TRUE(run.Refused.empty()) << name << ", seed " << seed << ": " << run.Refused;
      ASSERT_EQ(run.Matches, 1) << name << ", seed " << seed;
      ++played;
      pairingHands += run.Hands;
    }
    std::cout << name << ": " << share << " matches, " << pairingHands << " hands\n";
    hands += pairingHands;
  }
  RecordProperty("hands", hands);
}

// Seeded matches under other rules that once parted the two sides.
struct TSeededMatch {
  const char* What;
  TPairing Pairing;
  uint64_t Seed;
  const char* Rules;
};

const TSeededMatch PartedMatches[] = {
    // The Expert drew, melded its whole hand as its first meld (short of the
    // minimum, which going out does not ask) and took the melds back after
    // the partner had scored its going out.
    {"a concealed going out",
     {LevelAdvanced, LevelExpert},
     20,
     "InitialBlockForBoth=0,DrawExtra=0"},
};

TEST(MirroredPlay, MatchesThatOncePartedStayTheSameTable) {
  for (const TSeededMatch& m : PartedMatches) {
    const TMatchRun run = PlayMirrored(m.Seed, 1, m.Pairing, m.Rules);
    EXPECT_TRUE(run.Failure.empty()) << m.What << ": " << run.Failure;
    EXPECT_TRUE(run.Refused.empty()) << m.What << ": " << run.Refused;
    EXPECT_EQ(run.Matches, 1) << m.What;
  }
}

}  // namespace
}  // namespace canasta::net::test
