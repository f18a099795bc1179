// Engine speed: whole hands of the random player against the simple
// opponent, counted in player actions (clicks and keys) and hands per second;
// and what a look ahead pays to copy a game.
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/game.h"
#include "harness/random_player.h"
#include "harness/recording_host.h"
#include "harness/simple_opponent.h"
#include "layout/table_input.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

void BM_RandomHands(benchmark::State& state) {
  RecordingHost host;
  TGame game(host, host, 42);
  game.SetComputer(&SimpleOpponent());
  host.Layout = ComputeLayout(static_cast<int>(state.range(0)));
  SetTableLayout(game, host.Layout);
  TRandomPlayer player(7);
  player.Layout = host.Layout;
  game.NewGame();
  int64_t hands = 0, turns = 0;
  for (auto _ : state) {
    // One player turn, and with it the opponent's reply (and any new deal).
    player.PlayTurn(game);
    ++turns;
    for (const std::string& r : host.TakeRequests())
      if (r.rfind("scoring ", 0) == 0) ++hands;
  }
  state.counters["actions/s"] =
      benchmark::Counter(static_cast<double>(player.Stats().Actions), benchmark::Counter::kIsRate);
  state.counters["hands/s"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
  state.counters["turns/s"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomHands)->Arg(0)->Arg(3);

void BM_HitTest(benchmark::State& state) {
  RecordingHost host;
  TGame game(host, host, 3);
  game.NewGame();
  const TTableInput input(game, host.Layout);
  int32_t x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input.HitTest(x % 640, input.Layout.PlayerHandTop + 12 + x % 100));
    ++x;
  }
}
BENCHMARK(BM_HitTest);

// What a look ahead pays for a copy of the position: the state of a dealt
// hand with melds, assigned over a table that already exists.
void BM_GameStateCopy(benchmark::State& state) {
  RecordingHost host;
  TGame game(host, host, 5);
  game.SetComputer(&SimpleOpponent());
  game.NewGame();
  TRandomPlayer player(11);
  for (int turn = 0; turn < 6; ++turn) player.PlayTurn(game);
  TGameState scratch;
  for (auto _ : state) {
    scratch = game.State();
    benchmark::DoNotOptimize(scratch);
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(sizeof(TGameState));
}
BENCHMARK(BM_GameStateCopy);

// A whole game as a what-if takes it (state, rules, table size, random numbers,
// options) over a scratch table: no allocation may happen, or the run fails.
void BM_WholeGameCopy(benchmark::State& state) {
  TSilentHost host;
  TGame game(host, 5);
  game.SetComputer(&SimpleOpponent());
  game.NewGame();
  TRandomPlayer player(11);
  for (int turn = 0; turn < 6; ++turn) player.PlayTurn(game);
  // A meld error in the state: it copies with the rest, its text made only when shown.
  TGameState position = game.State();
  position.MeldError = {MeldErrorFirstMeld, 120, 115};
  game.LoadPosition(position);
  TGame scratch(host, 1);
  const int64_t before = bench::AllocationCount();
  for (auto _ : state) {
    scratch.CopyPositionFrom(game);
    benchmark::DoNotOptimize(scratch.State().Stock.Count);
    benchmark::ClobberMemory();
  }
  const int64_t allocations = bench::AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["bytes"] = static_cast<double>(sizeof(TGameState) + sizeof(TRules) +
                                                sizeof(TTableSize) + sizeof(TRandom));
  if (allocations != 0) state.SkipWithError("copying a game allocated");
}
BENCHMARK(BM_WholeGameCopy);

}  // namespace
}  // namespace canasta
