/*
 * Plays headless matches between two computer levels and sums up how they went. RunArena hands out
 * match numbers to worker threads through one atomic counter. Each PlayMatch builds a TGame around
 * a TArenaHost, which records the final scores, and a TArenaEvents, which queues a seeded deck for
 * every hand and logs deck keys, margins and invariant failures. Both levels are wrapped in
 * TTimedLevel objects that share one TTurnClock, so a turn nested inside another is subtracted
 * from the outer one. Turn times stay in ticks until RunArena converts them after the threads
 * join, then tallies wins and computes the share with a 95% interval for ArenaReport.
 */
#include "harness/arena.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "computer/computer_player.h"
#include "computer/master.h"
#include "engine/game.h"
#include "harness/deck_random.h"
#include "harness/random_level.h"
#include "harness/world_check.h"

namespace canasta {

namespace {

// The order must match the TArenaLevel enumerators: ArenaLevelFromName casts an index to the enum,
// and ArenaLevelName indexes by the enum's value.
constexpr const char* LevelNames[ArenaLevelCount] = {"random", "beginner", "advanced",
                                                     "expert", "master",   "master-uniform"};

// Folds v into h with an add and two shifts, then stirs the word with three xor-shifts and two
// multiplies; it derives every seed from (seed, pair, hand) and also hashes a stock's cards.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// The deck of a hand of a pair, top card first.
std::vector<TCard> DeckFor(uint64_t seed, int64_t pair, int64_t hand) {
  // The unshuffled order, made once: every hand of every pair starts from it.
  static const std::vector<TCard> ordered = [] {
    std::vector<TCard> cards;
    // Each code from 1 to JokerCode is added once per deck, and jokers twice per deck.
    for (uint8_t code = 1; code <= JokerCode; ++code)
      for (uint8_t deck01 = 0; deck01 < 2; ++deck01) {
        cards.push_back(MakeCard(code, deck01));
        // Four jokers: two of each deck.
        if (code == JokerCode) cards.push_back(MakeCard(code, deck01));
      }
    return cards;
  }();
  std::vector<TCard> deck = ordered;
  // The seed depends only on the run's seed, the pair and the hand number, so both matches of a
  // duplicate pair get the same deck for their nth hand, whichever thread plays them.
  TDeckRandom rng(Mix(Mix(seed, static_cast<uint64_t>(pair)), static_cast<uint64_t>(hand)));
  // A Fisher–Yates shuffle from the back: rng() % (i + 1) picks a slot in [0, i] to swap with slot
  // i.
  for (size_t i = deck.size() - 1; i > 0; --i) std::swap(deck[i], deck[rng() % (i + 1)]);
  return deck;
}

// Hashes the stock in order, each card as Code * 2 + Deck so that the two copies of a code differ:
// code 5 of deck 1 folds in 11, of deck 0 folds in 10.
uint64_t DeckKey(const TCardPile& stock) {
  uint64_t h = 0;
  for (int i = 0; i < stock.Count; ++i) h = Mix(h, stock.Cards[i].Code * 2u + stock.Cards[i].Deck);
  return h;
}

// Returns nullptr only for a value outside the enumerators.
std::unique_ptr<IComputerPlayer> MakeLevel(TArenaLevel level, TSide side, const TArenaOptions& o) {
  switch (level) {
    case TArenaLevel::Random: {
      auto p = std::make_unique<TRandomLevel>();
      p->PlaySide(side);
      return p;
    }
    case TArenaLevel::Beginner:
      return MakeComputerPlayer(LevelBeginner, side);
    case TArenaLevel::Advanced:
      return MakeComputerPlayer(LevelAdvanced, side);
    case TArenaLevel::Expert:
      return MakeComputerPlayer(LevelExpert, side);
    case TArenaLevel::Master:
    case TArenaLevel::MasterUniform: {
      TMasterSettings s;
      // Only Master reads the table; MasterUniform runs the same player with it off.
      s.ReadTable = level == TArenaLevel::Master;
      s.ThinkMs = o.ThinkMs;
      const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
      // The cores are split among the concurrent jobs, at least one thread each: 8 cores and 3
      // jobs give 2 search threads per Master.
      s.Threads = std::max(1, cores / std::max(1, o.Jobs));
      // The arena measures the budget of playouts, not the machine: a busy
      // machine must not cut a search short and change the results.
      s.WallCapMs = 0;
      auto p = std::make_unique<TMasterPlayer>(s);
      p->PlaySide(side);
      if (TWorldCheck* check = o.Worlds)
        p->Searching = [check](const TGame& from, TSide s, const TDealWeights& read) {
          check->Add(from, s, read);
        };
      return p;
    }
  }
  return nullptr;
}

// The loop in PlayMatch runs until ShowGameOver sets MatchOver; the scores it copies are by seat,
// not by level.
class TArenaHost : public TSilentHost {
 public:
  bool MatchOver = false;
  int32_t PlayerScore = 0, OpponentScore = 0;
  std::optional<bool> ShowGameOver(const TMatchResult& match) override {
    MatchOver = true;
    PlayerScore = match.PlayerScore;
    OpponentScore = match.OpponentScore;
    return false;
  }
};

// Counts every violation but keeps only the first message.
void Violation(TArenaMatch& m, const std::string& what) {
  ++m.Violations;
  if (m.FirstViolation.empty()) m.FirstViolation = what;
}

class TArenaEvents : public IMatchEvents {
 public:
  TGame* Game = nullptr;
  TArenaMatch* Match = nullptr;
  uint64_t Seed = 0;
  int64_t Pair = 0;
  int64_t Hands = 0, Dealt = 0;
  bool CheckEveryMove = false;
  void HandDealt() override {
    // Records the key of the stock just dealt, before any card of it is drawn.
    Match->DeckKeys.push_back(DeckKey(Game->State().Stock));
    // The deck of the hand after this one.
    Game->SetNextDeck(DeckFor(Seed, Pair, ++Dealt));
  }
  // Checks the cards after every move of a level.
  void SideMoveDone(TSide) override {
    if (!CheckEveryMove) return;
    const std::string broken = Game->CheckInvariants();
    if (!broken.empty()) Violation(*Match, broken);
  }
  void HandEnded(const THandResult& hand) override {
    ++Hands;
    // Margins are taken from the first level's view: player 1200 and opponent 800 with the first
    // level on the opponent's side adds -400.
    const int32_t player = hand.Player[RowTotal].Value, opponent = hand.Opponent[RowTotal].Value;
    Match->MarginSum += Match->FirstOnPlayerSide ? player - opponent : opponent - player;
  }
};

// A turn of the Expert takes a few microseconds, a clock_gettime a good
// part of one: the turns are timed in the processor's time-stamp ticks
// where it has them, and the run's own elapsed time turns ticks into
// milliseconds once at the end (RunArena).
uint64_t TurnTicks() {
#if defined(__x86_64__) || defined(__i386__)
  // The time-stamp counter is read without serialising; RunArena scales these ticks by the run's
  // own ticks per millisecond.
  return __rdtsc();
#else
  // Without it the ticks are steady-clock nanoseconds, and the same scaling still applies.
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
#endif
}

// Times a level's turns: a turn that runs the other side's turn inside it
// (the player's side starts the opponent's) counts only its own time.
// TArenaMatch's turn times are in ticks until RunArena converts them.
struct TTurnClock {
  // The ticks of all turns already finished, nested ones included; each TurnOver rebases it so the
  // enclosing turn can subtract what ran inside it.
  double Nested = 0;
};
class TTimedLevel : public IComputerPlayer {
 public:
  TTimedLevel(IComputerPlayer& inner, TArenaMatch& match, int who, TTurnClock& clock)
      : inner_(inner), match_(match), who_(who), clock_(clock) {}
  bool PlayTurn(const TGame& game, const TLevelTurn& turn, IMoveSink& sink) override {
    // The turn's close may run the other side's turn (or the next hand's
    // first) inside it: timed from here to TurnOver.
    turns_.push_back({TurnTicks(), clock_.Nested});
    return inner_.PlayTurn(game, turn, sink);
  }
  void TurnOver(const TGame& game) override {
    inner_.TurnOver(game);
    const TTurn turn = turns_.back();
    turns_.pop_back();
    const double elapsed = static_cast<double>(TurnTicks() - turn.Start);
    // Example: an outer turn starts at tick 0 with Nested 0, an inner one runs from 10 to 30 (own
    // 20, Nested becomes 20); the outer ends at 50, so its own time is 50 − (20 − 0) = 30 and
    // Nested becomes 50.
    const double own = elapsed - (clock_.Nested - turn.NestedBefore);
    clock_.Nested = turn.NestedBefore + elapsed;
    // who_ is 0 for the first level and 1 for the second, whichever seat it holds; the sums are
    // still in ticks here.
    ++match_.Turns[who_];
    match_.TurnMsSum[who_] += own;
    match_.TurnMsMax[who_] = std::max(match_.TurnMsMax[who_], own);
  }
  void NewHand(const TGame& game) override { inner_.NewHand(game); }
  const TCardCounts* CardCounts() const override { return inner_.CardCounts(); }

 private:
  struct TTurn {
    uint64_t Start = 0;
    double NestedBefore = 0;
  };
  IComputerPlayer& inner_;
  TArenaMatch& match_;
  int who_;
  TTurnClock& clock_;
  std::vector<TTurn> turns_;
};

TArenaMatch PlayMatch(const TArenaOptions& o, int64_t pair, bool firstOnPlayerSide) {
  TArenaMatch m;
  m.FirstOnPlayerSide = firstOnPlayerSide;
  TArenaHost host;
  TArenaEvents events;
  // The game's seed is mixed from the run's seed and the pair alone, so a pair's two matches share
  // it too.
  const uint64_t seed = Mix(o.Seed, static_cast<uint64_t>(pair));
  TMatchConfig config;
  config.Options.OwnRules = o.Rules;
  config.Options.ShowTurns = false;
  config.Rules = o.Rules;
  config.Aggressiveness = o.Aggressiveness;
  config.MoveDelay = 0;
  config.CheckAfterEveryAction = o.CheckEveryAction;
  config.KeepOpponentKnownCards = true;
  TGame game(host, events, config, seed);
  events.Game = &game;
  events.Match = &m;
  // The raw seed, not the mixed one: DeckFor mixes in the pair itself, as for hand 0 below.
  events.Seed = o.Seed;
  events.Pair = pair;
  events.CheckEveryMove = o.CheckEveryAction;

  const TArenaLevel playerLevel = firstOnPlayerSide ? o.First : o.Second;
  const TArenaLevel opponentLevel = firstOnPlayerSide ? o.Second : o.First;
  std::unique_ptr<IComputerPlayer> player = MakeLevel(playerLevel, TSide::Player, o);
  std::unique_ptr<IComputerPlayer> opponent = MakeLevel(opponentLevel, TSide::Opponent, o);
  TTurnClock clock;
  TTimedLevel timedPlayer(*player, m, firstOnPlayerSide ? 0 : 1, clock);
  TTimedLevel timedOpponent(*opponent, m, firstOnPlayerSide ? 1 : 0, clock);
  // Only the opponent's wrapper is given to the game; the player's side is driven from the loop
  // through PlayLevelTurn.
  game.SetComputer(&timedOpponent);

  game.SetNextDeck(DeckFor(o.Seed, pair, 0));
  game.NewGame();
  // The first hand's NewHand is sent here; later ones when HandsStarted changes in the loop.
  timedPlayer.NewHand(game);
  int64_t handAtStart = game.HandsStarted();
  int turnsThisHand = 0;
  while (!host.MatchOver) {
    if (game.HandsStarted() != handAtStart) {
      handAtStart = game.HandsStarted();
      turnsThisHand = 0;
      // The engine tells only the opponent's level of a new deal.
      timedPlayer.NewHand(game);
    }
    // The loop only plays the player's side, so a hand found on the opponent's turn is counted
    // stuck and abandoned, as is one past MaxTurnsPerHand loop passes.
    if (++turnsThisHand > o.MaxTurnsPerHand || game.State().OpponentsTurn) {
      ++m.StuckHands;
      game.AbandonHand();
      continue;
    }
    game.PlayLevelTurn(timedPlayer, TSide::Player);
    if (const std::string failure = game.TakeInvariantFailure(); !failure.empty())
      Violation(m, failure);
  }
  m.Finished = true;
  m.Hands = events.Hands;
  // Scores are mapped back from seats to levels.
  m.FirstScore = firstOnPlayerSide ? host.PlayerScore : host.OpponentScore;
  m.SecondScore = firstOnPlayerSide ? host.OpponentScore : host.PlayerScore;
  return m;
}

// The score of a match for the first level: 1 a win, 0.5 a draw, 0 a loss.
double Points(const TArenaMatch& m) {
  return m.FirstScore > m.SecondScore ? 1.0 : m.FirstScore == m.SecondScore ? 0.5 : 0.0;
}

}  // namespace

std::optional<TArenaLevel> ArenaLevelFromName(std::string_view name) {
  for (int i = 0; i < ArenaLevelCount; ++i)
    if (name == LevelNames[i]) return static_cast<TArenaLevel>(i);
  return std::nullopt;
}

const char* ArenaLevelName(TArenaLevel level) {
  return LevelNames[static_cast<int>(level)];
}

TArenaResult RunArena(const TArenaOptions& o) {
  TArenaResult r;
  // With Duplicate each pair is two matches; a negative Pairs gives an empty result and no loop
  // passes.
  const int64_t matches = o.Duplicate ? 2 * o.Pairs : o.Pairs;
  r.Matches.resize(static_cast<size_t>(std::max<int64_t>(0, matches)));
  const auto start = std::chrono::steady_clock::now();
  const uint64_t startTicks = TurnTicks();
  std::atomic<int64_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one thread only, and each thread writes only its own
    // presized slot, so results keep their numbered order whatever the thread count.
    for (int64_t i = next++; i < matches; i = next++) {
      const int64_t pair = o.Duplicate ? i / 2 : i;
      const bool firstOnPlayer = !o.Duplicate || i % 2 == 0;
      r.Matches[static_cast<size_t>(i)] = PlayMatch(o, pair, firstOnPlayer);
    }
  };
  std::vector<std::thread> threads;
  // Jobs − 1 extra threads, since the calling thread works too; with Jobs of 1 or less everything
  // runs here.
  for (int j = 1; j < o.Jobs; ++j) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  r.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const uint64_t ticks = TurnTicks() - startTicks;
  // Example: 2 seconds over 6e9 ticks give 1/3e6 ms per tick; no ticks give 0, which zeroes all
  // turn times.
  const double msPerTick = ticks > 0 ? r.Seconds * 1000.0 / static_cast<double>(ticks) : 0;

  int64_t marginSum = 0, turns[2] = {};
  double turnSum[2] = {};
  for (const TArenaMatch& m : r.Matches) {
    if (m.FirstScore > m.SecondScore)
      ++r.FirstWins;
    else if (m.FirstScore < m.SecondScore)
      ++r.SecondWins;
    else
      ++r.Draws;
    if (m.FirstScore != m.SecondScore)
      ++((m.FirstScore > m.SecondScore) == m.FirstOnPlayerSide ? r.PlayerWins : r.OpponentWins);
    r.Hands += m.Hands;
    r.StuckHands += m.StuckHands;
    r.Violations += m.Violations;
    marginSum += m.MarginSum;
    for (int w = 0; w < 2; ++w) {
      turns[w] += m.Turns[w];
      turnSum[w] += m.TurnMsSum[w] * msPerTick;
      r.TurnMsMax[w] = std::max(r.TurnMsMax[w], m.TurnMsMax[w] * msPerTick);
    }
  }
  for (int w = 0; w < 2; ++w)
    r.TurnMsMean[w] = turns[w] > 0 ? turnSum[w] / static_cast<double>(turns[w]) : 0;
  r.MeanHandMargin =
      r.Hands > 0 ? static_cast<double>(marginSum) / static_cast<double>(r.Hands) : 0;
  const double n = static_cast<double>(r.Matches.size());
  if (n == 0) return r;
  // Wins count 1 and draws 0.5: 6 wins, 2 draws and 2 losses of 10 give 0.7.
  r.Share = (static_cast<double>(r.FirstWins) + 0.5 * static_cast<double>(r.Draws)) / n;
  // The two-sided 95% quantile of the normal distribution.
  constexpr double z = 1.96;
  // Wilson's interval for a share p of n samples.
  auto wilson = [&](double p, double count) {
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * count)) / (1 + z2 / count);
    const double half =
        z * std::sqrt(p * (1 - p) / count + z2 / (4 * count * count)) / (1 + z2 / count);
    r.CiLow = std::max(0.0, centre - half);
    r.CiHigh = std::min(1.0, centre + half);
  };
  // A single pair would leave no degrees of freedom for the variance below, so it falls back to
  // Wilson on the matches.
  if (o.Duplicate && o.Pairs > 1) {
    // Normal on the pairs: each pair's mean score is one sample, so the
    // deal's luck shared by the pair does not count as independent evidence.
    const double pairs = static_cast<double>(o.Pairs);
    double sum = 0, sumSq = 0;
    for (int64_t p = 0; p < o.Pairs; ++p) {
      // Matches 2p and 2p+1 are the pair's two seatings, since match i belongs to pair i / 2; a
      // win and a loss give 0.5.
      const double s = (Points(r.Matches[2 * p]) + Points(r.Matches[2 * p + 1])) / 2;
      sum += s;
      sumSq += s * s;
    }
    const double mean = sum / pairs;
    // The sample variance; rounding can push it just below zero, hence the clamp.
    const double variance = std::max(0.0, (sumSq - pairs * mean * mean) / (pairs - 1));
    r.CiMethod = "normal-on-pairs";
    if (variance == 0) {
      // Every pair alike: the normal interval has no width; Wilson's on the
      // pairs says how sure so few can make one.
      wilson(mean, pairs);
      r.CiMethod = "wilson-on-pairs";
    } else {
      // Example: 10 pairs with variance 0.1 give half = 1.96 × sqrt(0.01) = 0.196.
      const double half = z * std::sqrt(variance / pairs);
      r.CiLow = std::max(0.0, mean - half);
      r.CiHigh = std::min(1.0, mean + half);
    }
  } else {
    // Here each match counts as an independent sample of the share.
    wilson(r.Share, n);
    r.CiMethod = "wilson";
  }
  return r;
}

std::string ArenaReport(const TArenaOptions& o, const TArenaResult& r) {
  const char* first = ArenaLevelName(o.First);
  const char* second = ArenaLevelName(o.Second);
  // Zero when the run took no measurable time.
  const double hps = r.Seconds > 0 ? static_cast<double>(r.Hands) / r.Seconds : 0;
  // snprintf cuts any line longer than the buffer rather than overrunning it.
  char buf[1024];
  std::string out;
  std::snprintf(buf, sizeof buf, "%s vs %s: %zu matches%s, %s won %lld, %s won %lld, draws %lld\n",
                first, second, r.Matches.size(), o.Duplicate ? " (duplicate pairs)" : "", first,
                static_cast<long long>(r.FirstWins), second, static_cast<long long>(r.SecondWins),
                static_cast<long long>(r.Draws));
  out += buf;
  std::snprintf(buf, sizeof buf,
                "%s's share %.1f%% (95%% interval %.1f%% .. %.1f%%, %s); mean hand margin %+.1f\n",
                first, 100 * r.Share, 100 * r.CiLow, 100 * r.CiHigh, r.CiMethod, r.MeanHandMargin);
  out += buf;
  // Index 0 of the turn times is the first level and 1 the second, matching TTimedLevel's who.
  std::snprintf(buf, sizeof buf,
                "%.0f hands per second; time per computer turn: %s mean %.3f ms, worst %.1f ms; "
                "%s mean %.3f ms, worst %.1f ms\n",
                hps, first, r.TurnMsMean[0], r.TurnMsMax[0], second, r.TurnMsMean[1],
                r.TurnMsMax[1]);
  out += buf;
  std::snprintf(
      buf, sizeof buf,
      "matches=%zu hands=%lld player_wins=%lld opponent_wins=%lld draws=%lld first_wins=%lld "
      "second_wins=%lld share=%.4f "
      "ci_low=%.4f ci_high=%.4f ci=%s mean_hand_margin=%.1f hands_per_sec=%.0f "
      "first_turn_ms_mean=%.3f first_turn_ms_max=%.1f second_turn_ms_mean=%.3f "
      "second_turn_ms_max=%.1f stuck_hands=%lld violations=%lld",
      r.Matches.size(), static_cast<long long>(r.Hands), static_cast<long long>(r.PlayerWins),
      static_cast<long long>(r.OpponentWins), static_cast<long long>(r.Draws),
      static_cast<long long>(r.FirstWins), static_cast<long long>(r.SecondWins), r.Share, r.CiLow,
      r.CiHigh, r.CiMethod, r.MeanHandMargin, hps, r.TurnMsMean[0], r.TurnMsMax[0], r.TurnMsMean[1],
      r.TurnMsMax[1], static_cast<long long>(r.StuckHands), static_cast<long long>(r.Violations));
  out += buf;
  // The key=value line gets its newline here, as the other lines carry theirs in the format.
  return out + "\n";
}

}  // namespace canasta
