// The Master's speed: playouts of the rest of a hand per second on one core
// (the unit its budget is counted in), and the wall time of a whole Master
// turn at the default budget on one thread and on two.
#include <benchmark/benchmark.h>

#include <memory>

#include "computer/computer_player.h"
#include "computer/master.h"
#include "computer/master_search.h"
#include "engine/game.h"

namespace canasta {
namespace {

// A position of an Expert-against-Expert match at the start of the
// player's turn, after the given number of the player's turns.
struct TPosition {
  TSilentHost Host;
  TGame Game{Host, 11};
  std::unique_ptr<IComputerPlayer> Player = MakeComputerPlayer(LevelExpert, TSide::Player);
  std::unique_ptr<IComputerPlayer> Opponent = MakeComputerPlayer(LevelExpert, TSide::Opponent);
  explicit TPosition(int turns) {
    Game.Reconfigure([this](TMatchConfig& c) {
      c.Options.ShowTurns = false;
      c.MoveDelay = 0;
      c.KeepOpponentKnownCards = true;
      c.Computer = Opponent.get();
    });
    Game.NewGame();
    for (int t = 0; t < turns && !Game.State().OpponentsTurn; ++t)
      Game.PlayLevelTurn(*Player, TSide::Player);
  }
};

void BM_MasterPlayouts(benchmark::State& state) {
  const TPosition position(static_cast<int>(state.range(0)));
  TPlayoutSearch search(1);
  TExpertPlayer memory;
  memory.PlaySide(TSide::Player);
  TPlayoutSearch::TRequest r;
  r.From = &position.Game;
  r.Side = TSide::Player;
  r.Memory = &memory;
  r.Start = TPlayoutStart::TurnStart;
  r.Cases = {TPlayoutCase{}};
  r.Seed = 5;
  int world = 0;
  double sum = 0;
  for (auto _ : state) sum += search.PlayOne(r, 0, world++);
  benchmark::DoNotOptimize(sum);
  state.counters["playouts_per_sec"] =
      benchmark::Counter(static_cast<double>(world), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MasterPlayouts)->Arg(0)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);

// Dealing one world's hidden cards: Arg 0 uniformly, 1 with weights read
// from the table (a thrown rank, a melded one, no triples).
void BM_MasterDealWorld(benchmark::State& state) {
  const TPosition position(5);
  TDealWeights weights;
  if (state.range(0)) {
    TTableReading reading;
    reading.TheyThrew(7);
    reading.TheyLeftThePile(12, true);
    weights = reading.Weights(position.Game.State(), TSide::Player);
    weights.NoTriples = true;
  }
  TGameState world;
  uint64_t seed = 0;
  for (auto _ : state) {
    world = position.Game.State();
    DealHiddenCards(world, TSide::Player, seed++, state.range(0) ? &weights : nullptr);
    benchmark::DoNotOptimize(world.Stock.Cards[0]);
  }
}
BENCHMARK(BM_MasterDealWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Args: the player's turns before the position, the playout threads.
void BM_MasterTurn(benchmark::State& state) {
  const TPosition position(static_cast<int>(state.range(0)));
  TMasterSettings settings;
  settings.Threads = static_cast<int32_t>(state.range(1));
  TMasterPlayer master(settings);
  master.PlaySide(TSide::Player);
  TSilentHost host;
  TGame copy(host);
  for (auto _ : state) {
    copy.CopyPositionFrom(position.Game);
    copy.Reconfigure([](TMatchConfig& c) {
      c.KeepOpponentKnownCards = true;
      c.Computer = nullptr;
    });
    copy.PlayLevelTurn(master, TSide::Player);
  }
  state.counters["searches"] = static_cast<double>(master.Searches) / state.iterations();
  state.counters["playouts"] = static_cast<double>(master.Playouts) / state.iterations();
}
BENCHMARK(BM_MasterTurn)
    ->Args({0, 1})
    ->Args({5, 1})
    ->Args({12, 1})
    ->Args({5, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace canasta
