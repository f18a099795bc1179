#include "harness/self_play.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "computer/computer_base.h"
#include "computer/computer_player.h"
#include "engine/game.h"
#include "harness/meld_audit.h"
#include "harness/random_player.h"
#include "harness/simple_opponent.h"

namespace canasta {

namespace {

double ProcessSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double ThreadMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// A host with no screen: nothing is drawn or waited for; it only notes what
// the harness counts.
class TSelfPlayHost : public TSilentHost {
 public:
  TSelfPlayResult* Result = nullptr;
  bool MatchOver = false, QuitRequested = false;
  int32_t PlayerScore = 0, OpponentScore = 0;
  const TGame* Game = nullptr;
  std::function<void(const TGame&)> Paint;

  void MoveCardAnimated(const TCard&, const TTablePlace&, const TTablePlace&) override {
    Painted();
  }
  void Pause(int32_t) override { Painted(); }
  void TableChanged(const TTableChange&) override { Painted(); }
  void RepaintAll() override { Painted(); }
  bool ShowsTable() const override { return static_cast<bool>(Paint); }
  void MessageBox(TMessageKind, const TText& text) override {
    if (text.Source() == "The computer passes the discard.") ++Result->ComputerPasses;
    if (text.Source() == "Meld error: Wildcard not found.") ++Result->WildcardErrors;
  }
  std::optional<bool> ShowGameOver(const TMatchResult& match) override {
    MatchOver = true;
    PlayerScore = match.PlayerScore;
    OpponentScore = match.OpponentScore;
    return false;  // one match per game object
  }
  void Quit() override { QuitRequested = true; }

 private:
  void Painted() {
    if (Paint && Game) Paint(*Game);
  }
};

void Violation(TSelfPlayResult& r, const std::string& what) {
  ++r.Violations;
  if (r.FirstViolation.empty()) r.FirstViolation = what;
}

// Counts the hands played, hands the computer's moves on and, when the
// match is checked, checks the cards after every move of a level.
class TSelfPlayEvents : public IMatchEvents {
 public:
  int64_t Hands = 0;
  const TGame* Game = nullptr;
  TSelfPlayResult* Result = nullptr;
  bool CheckEveryMove = false;
  std::function<void(const TMove&)> ComputerMoveMade;
  void HandEnded(const THandResult&) override { ++Hands; }
  void OpponentMoveMade(const TMove& move) override {
    if (ComputerMoveMade) ComputerMoveMade(move);
  }
  // Every move of a level, on either side, is an action of its own.
  void SideMoveDone(TSide side) override {
    if (!CheckEveryMove) return;
    if (side == TSide::Player) ++Result->PlayerSideMoves;
    const std::string broken = Game->CheckInvariants();
    if (!broken.empty())
      Violation(*Result, std::string("after a move of the ") +
                             (side == TSide::Player ? "player's" : "opponent's") +
                             " side: " + broken);
  }
};

// Wraps the level: times each turn and checks the piles after it. A turn
// that ends the hand may run the computer's first turn of the next hand
// inside it; that inner turn is timed on its own.
class TCheckedComputer : public IComputerPlayer {
 public:
  TCheckedComputer(std::unique_ptr<IComputerPlayer> inner, TSelfPlayResult& result, bool check,
                   bool time, bool record)
      : inner_(std::move(inner)), result_(result), check_(check), time_(time), record_(record) {}
  bool PlayTurn(const TGame& game, const TLevelTurn& turn, IMoveSink& sink) override {
    // Nested turns (the next hand's first one, inside this turn's close)
    // keep their own start.
    turns_.push_back({start_, time_ ? ThreadMicros() : 0.0, nested_});
    start_ = {game.MeldValueOfTable(TSide::Opponent) == 0,
              MinimumMeld(game.State().Opponent().Score)};
    return inner_->PlayTurn(game, turn, sink);
  }
  void TurnOver(const TGame& game) override {
    inner_->TurnOver(game);
    const TTurn turn = turns_.back();
    turns_.pop_back();
    if (time_) {
      const double elapsed = ThreadMicros() - turn.Micros;
      const double own = elapsed - (nested_ - turn.NestedBefore);
      nested_ = turn.NestedBefore + elapsed;
      if (own > result_.MaxTurnMicros) result_.MaxTurnMicros = own;
      result_.TurnMicrosSum += own;
      if (own > 1000) ++result_.TurnsOver1ms;
      if (record_) result_.TurnMicros.push_back(static_cast<float>(own));
    }
    AfterTurn(game);
    start_ = turn.Outer;
  }
  const TCardCounts* CardCounts() const override { return inner_->CardCounts(); }
  // After the level's melding: a first meld must reach the minimum, unless
  // it went out (concealed going out asks no minimum).
  void Melded(const TGame& game) {
    const int32_t value = game.MeldValueOfTable(TSide::Opponent);
    const bool wentOut = game.State().Opponent().Hand.Count == 0;
    if (start_.Unmelded && value > 0 && value < start_.Minimum && !wentOut)
      ++result_.ShortFirstMelds;
  }
  void NewHand(const TGame& game) override { inner_->NewHand(game); }
  IComputerPlayer& Inner() { return *inner_; }

 private:
  struct TTurnStart {
    bool Unmelded = false;
    int32_t Minimum = 0;
  };
  // A turn under way: the start of the turn it runs inside, when it began
  // and the time nested turns had taken by then.
  struct TTurn {
    TTurnStart Outer;
    double Micros = 0, NestedBefore = 0;
  };

  void AfterTurn(const TGame& game) {
    if (game.State().Opponent().Hand.Count == 0 &&
        game.State().Opponent().MeldStatus.Canastas < game.Rules.NumberOfCanastas)
      ++result_.EmptyHandTurns;
    ++result_.ComputerTurns;
    result_.ShortColumns += CountShortColumns(game);
    if (!check_) return;
    const std::string broken = game.CheckInvariants();
    if (!broken.empty()) Violation(result_, "after a computer turn: " + broken);
  }

  std::unique_ptr<IComputerPlayer> inner_;
  TSelfPlayResult& result_;
  bool check_, time_, record_;
  double nested_ = 0;
  TTurnStart start_;
  std::vector<TTurn> turns_;
};

std::string Describe(const TGame& g) {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "phase=%d opponents_turn=%d stock=%d exhausted=%d pile=%d player_hand=%d "
                "opponent_hand=%d has_drawn=%d frozen=%d status=",
                g.State().Player().TurnPhase, g.State().OpponentsTurn, g.State().Stock.Count,
                g.State().StockExhausted, g.State().DiscardPile.Count,
                g.State().Player().Hand.Count, g.State().Opponent().Hand.Count,
                g.State().Player().Turn.HasDrawn, g.State().DiscardFrozen);
  std::string out = buf + g.StatusText() + " player_melds=";
  for (int i = 0; i < g.State().Player().Melds.Count; ++i)
    out += std::to_string(g.State().Player().Melds.Cards[i].Column) + ":" +
           std::to_string(g.State().Player().Melds.Cards[i].Code) + " ";
  out += "player_hand=";
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    out += std::to_string(g.State().Player().Hand.Cards[i].Code) + " ";
  out += "pending=" + std::to_string(g.State().Player().Turn.PileTakingPending) + "/" +
         std::to_string(g.State().Player().Turn.TopCardPending) +
         " undo=" + std::to_string(g.UndoStack().size());
  return out;
}

void PlayMatch(const TSelfPlayOptions& o, uint64_t seed, TSelfPlayResult& r) {
  TSelfPlayHost host;
  host.Result = &r;
  host.Paint = o.Paint;
  TSelfPlayEvents events;
  TMatchConfig config;
  // The player's own rules are the match's, and no turn messages.
  config.Options.OwnRules = o.Rules;
  config.Options.ShowTurns = false;
  config.Rules = o.Rules;
  config.ComputerLevel = o.Level;
  config.Aggressiveness = o.Aggressiveness;
  config.MoveDelay = 0;
  config.CheckAfterEveryAction = o.CheckEveryAction;
  TGame game(host, events, config, seed);
  events.Game = &game;
  events.Result = &r;
  events.CheckEveryMove = o.CheckEveryAction;
  events.ComputerMoveMade = o.ComputerMoveMade;
  host.Game = &game;

  TCheckedComputer computer(MakeComputerPlayer(o.Level), r, o.CheckEveryAction, o.TimeTurns,
                            o.TimeTurns && o.RecordTurnTimes);
  if (auto* base = dynamic_cast<TComputerBase*>(&computer.Inner()))
    base->AfterMelding = [&r, &computer](const TGame& g) {
      r.OddMelds += CountOddMelds(g);
      computer.Melded(g);
    };
  // Level 3 or above: the simple opponent (a baseline for the harness).
  game.SetComputer(o.Level <= 2 ? static_cast<IComputerPlayer*>(&computer) : &SimpleOpponent());

  TRandomPlayer player(seed * 7919 + 17);
  player.CheckAim = o.CheckEveryAction;
  if (o.CheckEveryAction || o.AfterPlayerAction)
    player.AfterAction = [&r, &o](TGame& g) {
      if (o.CheckEveryAction) {
        const std::string broken = g.CheckInvariants();
        if (!broken.empty()) Violation(r, "after a player action: " + broken);
      }
      if (o.AfterPlayerAction) o.AfterPlayerAction(g);
    };
  std::unique_ptr<IComputerPlayer> playerLevel;
  if (o.PlayerLevel) {
    playerLevel = MakeComputerPlayer(*o.PlayerLevel, TSide::Player);
    game.Reconfigure([](TMatchConfig& c) { c.KeepOpponentKnownCards = true; });
  }

  if (o.BeforeDeal) o.BeforeDeal(game);
  game.NewGame();
  if (playerLevel) playerLevel->NewHand(game);
  int64_t handAtStart = events.Hands;
  int turnsThisHand = 0;
  bool playerStuck = false;
  while (!host.MatchOver && !host.QuitRequested) {
    if (events.Hands != handAtStart) {
      handAtStart = events.Hands;
      turnsThisHand = 0;
      playerStuck = false;
      // The engine tells only the opponent's level of a new deal.
      if (playerLevel) playerLevel->NewHand(game);
    }
    if (++turnsThisHand > o.MaxTurnsPerHand || game.State().OpponentsTurn) {
      // A hand that does not end, or a turn that never came back: deal anew.
      if (playerStuck && !game.State().OpponentsTurn) {
        ++r.PlayerStuckHands;
      } else {
        ++r.StuckHands;
        Violation(r, game.State().OpponentsTurn ? "the computer's turn did not end"
                                                : "a hand did not end");
      }
      playerStuck = false;
      game.AbandonHand();
      turnsThisHand = 0;
      if (playerLevel) playerLevel->NewHand(game);
      continue;
    }
    if (playerLevel) {
      // The level's turn starts the opponent's when it ends.
      game.PlayLevelTurn(*playerLevel, TSide::Player);
    } else if (!player.PlayTurn(game)) {
      // The player's side got stuck: not the computer's doing, so it is
      // counted apart; the hand is dealt anew when the turn cap is reached.
      ++r.PlayerFaults;
      if (r.FirstPlayerFault.empty()) r.FirstPlayerFault = Describe(game);
      playerStuck = true;
    }
    if (const std::string failure = game.TakeInvariantFailure(); !failure.empty())
      Violation(r, "engine check: " + failure);
  }
  r.Hands += events.Hands;
  if (!host.MatchOver) return;
  ++r.Matches;
  if (host.PlayerScore > host.OpponentScore)
    ++r.PlayerWins;
  else if (host.PlayerScore < host.OpponentScore)
    ++r.OpponentWins;
  else
    ++r.Draws;
  r.MarginSum += host.OpponentScore - host.PlayerScore;
}

}  // namespace

TSelfPlayResult RunSelfPlay(const TSelfPlayOptions& options) {
  TSelfPlayResult result;
  // Processor time, so that the rate reads as one core's even on a busy machine.
  const double start = ProcessSeconds();
  for (int64_t m = 0; m < options.Matches; ++m)
    PlayMatch(options, options.Seed * 1000003 + static_cast<uint64_t>(m), result);
  result.Seconds = ProcessSeconds() - start;
  return result;
}

std::string SummaryLine(const TSelfPlayResult& r) {
  char buf[256];
  const double rate = r.Seconds > 0 ? static_cast<double>(r.Hands) / r.Seconds : 0.0;
  std::snprintf(buf, sizeof buf,
                "matches=%lld hands=%lld player_wins=%lld opponent_wins=%lld draws=%lld "
                "hands_per_sec=%.0f violations=%lld odd_melds=%lld",
                static_cast<long long>(r.Matches), static_cast<long long>(r.Hands),
                static_cast<long long>(r.PlayerWins), static_cast<long long>(r.OpponentWins),
                static_cast<long long>(r.Draws), rate, static_cast<long long>(r.Violations),
                static_cast<long long>(r.OddMelds));
  return buf;
}

}  // namespace canasta
