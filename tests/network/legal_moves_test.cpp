// Every move goes through TGame::Apply and is held to the rules there: two
// engines joined through the codec play seeded matches, each side played by
// the random player or a computer level, and every move either engine makes
// through Apply must be one LegalMoves offers; a refused operation of the
// player must leave the cards where they lie. And a match replays: the moves
// one engine made, applied in order to a fresh game, reach the same table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level_side.h"
#include "network_peer.h"
#include "storage/game_settings.h"
#include "storage/saved_game.h"

namespace canasta::net::test {
namespace {

constexpr int RandomSide = -1;

std::string SideName(int side) {
  return side == RandomSide ? "Random" : ComputerLevelWord(static_cast<uint8_t>(side));
}

// A move as its kind and fields, for failure texts.
std::string MoveText(const TMove& move) {
  std::string text = "kind " + std::to_string(move.index());
  std::visit(
      [&text](const auto& m) {
        if constexpr (requires { m.Code; }) text += " code " + std::to_string(m.Code);
        if constexpr (requires { m.Column; }) text += " column " + std::to_string(m.Column);
        if constexpr (requires { m.Index; }) text += " index " + std::to_string(m.Index);
        if constexpr (requires { m.Count; }) text += " count " + std::to_string(m.Count);
      },
      move);
  return text;
}

bool IsTurnMove(const TMove& move) {
  return !std::holds_alternative<moves::Deal>(move) &&
         !std::holds_alternative<moves::NewGame>(move) &&
         !std::holds_alternative<moves::LoadGame>(move);
}

bool Contains(const std::vector<TMove>& list, const TMove& move) {
  for (const TMove& m : list)
    if (m == move) return true;
  return false;
}

// Every card where it lies: piles by code, deck and column.
std::string Cards(const TGameState& s) {
  std::string text;
  for (const TCardPile* pile : SavedPiles(s)) {
    text += '|';
    for (int i = 0; i < pile->Count; ++i)
      text += std::to_string(pile->Cards[i].Code) + "." + std::to_string(pile->Cards[i].Deck) +
              "." + std::to_string(pile->Cards[i].Column) + " ";
  }
  return text;
}

// The whole state, beyond what a saved file keeps: the turn's flags, the
// meld values and the counters. The fanned-out pile and the hint shown are
// the window's business (a click closes the pile) and left out.
std::string WholeState(const TGame& g) {
  const TGameState& s = g.State();
  std::string text = FormatSavedGame(s, g.TableSize.Index, [] { return 0; });
  auto add = [&text](const char* name, int64_t value) {
    text += std::string(" ") + name + "=" + std::to_string(value);
  };
  for (const TSideState& side : s.Sides) {
    add("score", side.Score);
    add("meld_value", side.MeldValue);
    add("meld_value_before", side.MeldValueBeforeTurn);
    add("phase", side.TurnPhase);
    add("canastas", side.MeldStatus.Canastas);
    add("known", side.KnownCards.Count);
    for (int i = 0; i < ColumnCount; ++i) add("kind", side.MeldStatus.CanastaKind[i]);
  }
  add("minimum", s.PlayerMinimumMeld);
  add("went_out", s.WentOut);
  add("starts", s.PlayerStarts);
  add("in_progress", s.GameInProgress);
  add("opponents_turn", s.OpponentsTurn);
  add("frozen", s.DiscardFrozen);
  add("top_pending", s.Player().Turn.TopCardPending);
  add("taking_pending", s.Player().Turn.PileTakingPending);
  add("drawn", s.Player().Turn.HasDrawn);
  add("may_take", s.Player().Turn.MayTakePile);
  add("draws", s.Player().Turn.StockDrawsThisTurn);
  add("black_threes", s.BlackThreesAllowed);
  add("exhausted", s.StockExhausted);
  add("ended_on_empty", s.EndedOnEmptyStock);
  add("taken_top", s.Player().Turn.TakenTopCard.Code);
  add("taken_rank", s.Player().Turn.TakenTopRank);
  add("count_before", s.Player().Turn.MeldCountBeforeTake);
  add("rank_before", s.Player().Turn.RankCountBeforeTake);
  add("pair_needed", s.Player().Turn.NaturalPairNeeded);
  add("undo", static_cast<int64_t>(g.UndoStack().size()));
  return text + Cards(s);
}

// The first place two texts part, with some of what follows.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t from = i > 400 ? i - 400 : 0;
  return "at " + std::to_string(i) + ": \"" + a.substr(from, 520) + "\" / \"" +
         b.substr(from, 520) + "\"";
}

// What a move changes: the cards, the phase, the scores.
std::string Position(const TGameState& s) {
  return Cards(s) + " phase " + std::to_string(s.Player().TurnPhase) + " scores " +
         std::to_string(s.Player().Score) + "/" + std::to_string(s.Opponent().Score);
}

// Holds every move a game applies to the rules as they stood just before.
class TMoveJudge : public IMatchEvents {
 public:
  explicit TMoveJudge(TGame& g) : g_(g) { g.Subscribe(this); }
  ~TMoveJudge() override { g_.Unsubscribe(this); }
  void MoveApplying(TSide side, const TMove& move) override { Before(side, move); }
  void MoveApplied(TSide, const TMove&) override { After(); }
  std::string Failure;
  int64_t Judged = 0, Refused = 0;

 private:
  void Before(TSide side, const TMove& move) {
    pending_ = false;
    if (!IsTurnMove(move)) return;
    ++Judged;
    const TRefusal refusal = g_.Check(side, move);
    pending_ = true;
    refused_ = !refusal.Ok();
    cards_ = Position(g_.State());
    cardsOnly_ = Cards(g_.State());
    operation_ = !IsWireMove(move);
    what_ = std::string(side == TSide::Player ? "player " : "opponent ") + MoveText(move);
    if (refused_) what_ += " (" + std::string(refusal.Reason().Source()) + ")";
    if (refused_) {
      ++Refused;
      // Only the player's own clicks may be refused: they show a hint.
      if (std::visit([](const auto& m) { return std::is_constructible_v<TMessage, decltype(m)>; },
                     move))
        Fail("a move sent to the partner was refused: " + what_ + " (" +
             std::string(refusal.Reason().Source()) + ")");
      return;
    }
    if (!Contains(g_.LegalMoves(side), move)) Fail("Check passes, LegalMoves misses " + what_);
  }
  void After() {
    if (!pending_) return;
    pending_ = false;
    const bool moved = Position(g_.State()) != cards_;
    // A refused meld may still show the melding phase: only the cards count.
    const bool cardsMoved = Cards(g_.State()) != cardsOnly_;
    if (refused_ && cardsMoved) Fail("a refused move moved cards: " + what_);
    // The player's operations always move a card; a partner's DrawPileRest
    // may bring an empty rest.
    if (operation_ && !refused_ && !moved)
      Fail("an operation Check let pass changed nothing: " + what_);
  }
  void Fail(const std::string& what) {
    if (Failure.empty()) Failure = what;
  }

  TGame& g_;
  bool pending_ = false, refused_ = false, operation_ = false;
  std::string cards_, cardsOnly_, what_;
};

struct TMatch {
  std::string Failure;
  int Hands = 0;
  int64_t Judged = 0, Refused = 0;
  std::string ReplayFailure;
};

// One match of the pairing, the server's side first; every move either
// engine applies is judged. With replay, the client (the random player)
// keeps its moves and a fresh game replays them at the end.
// A rule other than the default both sides play by ("" for none).
struct TRuleChange {
  const char* Rule = "";
  int32_t Value = 0;
};

TMatch PlayJudged(uint64_t seed, int server, int client, bool replay, TRuleChange change = {}) {
  TPeer serverPeer(seed, "Ann"), clientPeer(seed + 1000, "Bob");
  if (const auto rule = FindRule(change.Rule))
    for (TPeer* p : {&serverPeer, &clientPeer}) {
      p->Game.Reconfigure([&](TMatchConfig& config) {
        SetRule(config.Rules, *rule, change.Value);
        config.Options.OwnRules = config.Rules;
      });
    }
  TMoveJudge serverJudge(serverPeer.Game), clientJudge(clientPeer.Game);
  // The moves as the client applied them, each with whether the opponent's
  // cards were shown then: a key of the window, no move, that decides how
  // the cards the opponent takes up lie.
  struct TPlayed {
    TSide Side;
    TMove Move;
    uint8_t Shown;
  };
  struct TRecorder : IMatchEvents {
    TGame* Live = nullptr;
    std::vector<TPlayed> Played;
    ~TRecorder() override { Live->Unsubscribe(this); }
    void MoveApplying(TSide side, const TMove& move) override {
      Played.push_back({side, move, Live->State().OpponentCardsShown});
    }
  } recorder;
  recorder.Live = &clientPeer.Game;
  std::vector<TPlayed>& played = recorder.Played;
  if (replay) clientPeer.Game.Subscribe(&recorder);
  TRandomPlayer serverRandom(seed * 2 + 1), clientRandom(seed * 2 + 2);
  std::unique_ptr<TLevelSide> serverLevel, clientLevel;
  if (server != RandomSide) serverLevel = std::make_unique<TLevelSide>(server, seed);
  if (client != RandomSide) clientLevel = std::make_unique<TLevelSide>(client, seed);
  auto settle = [&](TGame&) { Pump(serverPeer, clientPeer); };
  serverRandom.AfterAction = settle;
  clientRandom.AfterAction = settle;
  TMatch match;
  Connect(serverPeer, clientPeer);
  if (!serverPeer.Session.NetConnected || !clientPeer.Session.NetConnected) {
    match.Failure = "no handshake";
    return match;
  }
  // Ended hands and matches as each side's host heard them.
  int scored[2] = {0, 0}, over = 0;
  auto collect = [&] {
    for (TPeer* p : {&serverPeer, &clientPeer})
      for (const std::string& r : p->Host.TakeRequests()) {
        if (r.rfind("scoring", 0) == 0) ++scored[p == &serverPeer ? 0 : 1];
        if (r.rfind("gameover", 0) == 0 && p == &serverPeer) ++over;
        // A move the partner's engine refused: the two tables part there.
        for (const char* complaint : {"A damaged message", "A message from your opponent"})
          if (r.find(complaint) != std::string::npos && match.Failure.empty()) match.Failure = r;
      }
  };
  auto toMove = [](const TGame& g) {
    return !g.State().OpponentsTurn && g.State().Player().TurnPhase != PhaseOpponent &&
           g.State().Player().TurnPhase != PhaseHandOver;
  };
  int levelHand[2] = {-1, -1};
  for (int turn = 0; turn < 20000; ++turn) {
    collect();
    if (over > 0) break;
    const bool serverMoves = toMove(serverPeer.Game);
    if (serverMoves == toMove(clientPeer.Game)) {
      match.Failure = "the two sides disagree whose turn it is";
      break;
    }
    TPeer& mover = serverMoves ? serverPeer : clientPeer;
    TLevelSide* level = serverMoves ? serverLevel.get() : clientLevel.get();
    if (level) {
      const int hand = scored[serverMoves ? 0 : 1];
      int& last = levelHand[serverMoves ? 0 : 1];
      const std::string failure =
          level->PlayTurn(mover, serverMoves ? clientPeer : serverPeer, hand != last);
      last = hand;
      if (!failure.empty()) match.Failure = SideName(level->Level) + ": " + failure;
    } else if (!(serverMoves ? serverRandom : clientRandom).PlayTurn(mover.Game)) {
      match.Failure = "a turn of the random player could not be finished";
    }
    Pump(serverPeer, clientPeer);
    for (const TMoveJudge* judge : {&serverJudge, &clientJudge})
      if (match.Failure.empty() && !judge->Failure.empty())
        match.Failure =
            std::string(judge == &serverJudge ? "server: " : "client: ") + judge->Failure;
    if (!match.Failure.empty()) break;
  }
  collect();
  match.Hands = scored[0];
  match.Judged = serverJudge.Judged + clientJudge.Judged;
  match.Refused = serverJudge.Refused + clientJudge.Refused;
  if (!replay || !match.Failure.empty()) return match;

  // A fresh game of the same seed deals the same hands from the moves that
  // reach it, and the player's clicks become the same operations.
  RecordingHost host;
  TGame fresh(host, seed + 1000);
  fresh.Reconfigure([&](TMatchConfig& config) {
    config.MoveDelay = 0;
    config.CheckAfterEveryAction = true;
    config.ComputerLevel = LevelNetwork;
  });
  for (const TPlayed& p : played) {
    if (fresh.State().OpponentCardsShown != p.Shown) fresh.ToggleOpponentCards();
    fresh.Apply(p.Side, p.Move);
  }
  if (fresh.State().OpponentCardsShown != clientPeer.Game.State().OpponentCardsShown)
    fresh.ToggleOpponentCards();
  const std::string live = WholeState(clientPeer.Game), again = WholeState(fresh);
  if (live != again)
    match.ReplayFailure = "after " + std::to_string(played.size()) + " moves the replay differs " +
                          FirstDifference(live, again);
  return match;
}

struct TPairing {
  int Server, Client;
};

// Every level against every level and against the random player, on both
// sides of the connection.
const TPairing Pairings[] = {
    {RandomSide, RandomSide},       {RandomSide, LevelBeginner},    {LevelBeginner, RandomSide},
    {RandomSide, LevelAdvanced},    {LevelAdvanced, RandomSide},    {RandomSide, LevelExpert},
    {LevelExpert, RandomSide},      {LevelBeginner, LevelBeginner}, {LevelBeginner, LevelAdvanced},
    {LevelAdvanced, LevelBeginner}, {LevelBeginner, LevelExpert},   {LevelExpert, LevelBeginner},
    {LevelAdvanced, LevelAdvanced}, {LevelAdvanced, LevelExpert},   {LevelExpert, LevelAdvanced},
    {LevelExpert, LevelExpert},
};

TEST(LegalMoves, EveryMoveOfEveryPairingIsOfferedBeforeItIsMade) {
  int64_t judged = 0, refused = 0;
  for (const TPairing& p : Pairings) {
    const std::string name = SideName(p.Server) + " vs " + SideName(p.Client);
    for (uint64_t seed = 1; seed <= 2; ++seed) {
      const TMatch match = PlayJudged(seed, p.Server, p.Client, false);
      ASSERT_TRUE(match.Failure.empty()) << name << ", seed " << seed << ": " << match.Failure;
      EXPECT_GT(match.Hands, 0) << name << ", seed " << seed;
      judged += match.Judged;
      refused += match.Refused;
    }
  }
  // The random player's refused clicks are judged too, not only the moves made.
  EXPECT_GT(refused, 0);
  EXPECT_GT(judged, refused);
}

// The rules that change what a turn may do: two canastas to go out, two
// cards drawn, red threes thrown, the pile blocked for both.
const TRuleChange RuleChanges[] = {
    {"NumberOfCanastas", 2},
    {"NumberOfCards", 2},
    {"ThreeBlock", 1},
    {"InitialBlockForBoth", 1},
};

TEST(LegalMoves, EveryMoveIsOfferedUnderOtherRules) {
  for (const TRuleChange& change : RuleChanges)
    for (const TPairing& p : Pairings) {
      const std::string name =
          std::string(change.Rule) + ", " + SideName(p.Server) + " vs " + SideName(p.Client);
      const TMatch match = PlayJudged(3, p.Server, p.Client, false, change);
      EXPECT_TRUE(match.Failure.empty()) << name << ": " << match.Failure;
    }
}

// Two canastas to go out: a level that melded its hand empty without them
// ended its turn with a pass the partner's engine refuses. In these seeded
// matches the Advanced level took a one-card pile onto its meld of that
// rank with its last cards.
struct TSeededPairing {
  int Server, Client;
  uint64_t Seed;
};

const TSeededPairing EmptyHandMatches[] = {
    {RandomSide, LevelAdvanced, 4},     {LevelBeginner, LevelAdvanced, 16},
    {LevelAdvanced, LevelBeginner, 19}, {LevelAdvanced, LevelAdvanced, 25},
    {LevelAdvanced, LevelExpert, 2},
};

TEST(LegalMoves, NoLevelMeldsItsHandEmptyWithoutTheCanastasToGoOut) {
  const TRuleChange twoCanastas{"NumberOfCanastas", 2};
  for (const TSeededPairing& p : EmptyHandMatches) {
    const TMatch match = PlayJudged(p.Seed, p.Server, p.Client, false, twoCanastas);
    EXPECT_TRUE(match.Failure.empty()) << SideName(p.Server) << " vs " << SideName(p.Client)
                                       << ", seed " << p.Seed << ": " << match.Failure;
    EXPECT_GT(match.Hands, 0);
  }
}

// The client is the random player, whose every move goes through Apply; the
// server is each level in turn.
TEST(Replay, AMatchReplaysFromItsMovesToTheSameTable) {
  for (const int server : {RandomSide, int{LevelBeginner}, int{LevelAdvanced}, int{LevelExpert}}) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const TMatch match = PlayJudged(seed, server, RandomSide, true);
      ASSERT_TRUE(match.Failure.empty())
          << SideName(server) << ", seed " << seed << ": " << match.Failure;
      EXPECT_TRUE(match.ReplayFailure.empty())
          << SideName(server) << ", seed " << seed << ": " << match.ReplayFailure;
    }
  }
}

}  // namespace
}  // namespace canasta::net::test
