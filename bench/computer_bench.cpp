// Speed of the computer levels in self-play against the random player:
// hands per second (processor time, one core) and the slowest single turn.
#include <benchmark/benchmark.h>

#include "computer/self_play.h"

namespace {

using canasta::RunSelfPlay;
using canasta::TSelfPlayOptions;
using canasta::TSelfPlayResult;

void SelfPlay(benchmark::State& state, uint8_t level, int32_t aggressiveness) {
  TSelfPlayOptions o;
  o.Level = level;
  o.Aggressiveness = aggressiveness;
  o.Matches = 20;
  o.CheckEveryAction = false;
  int64_t hands = 0, turns = 0;
  double maxTurn = 0, turnSum = 0;
  for (auto _ : state) {
    const TSelfPlayResult r = RunSelfPlay(o);
    hands += r.Hands;
    turns += r.ComputerTurns;
    turnSum += r.TurnMicrosSum;
    if (r.MaxTurnMicros > maxTurn) maxTurn = r.MaxTurnMicros;
    ++o.Seed;
  }
  state.counters["hands_per_sec"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
  state.counters["computer_turn_us_mean"] = turns > 0 ? turnSum / static_cast<double>(turns) : 0;
  state.counters["computer_turn_us_max"] = maxTurn;
}

void BM_ExpertVsRandom(benchmark::State& s) {
  SelfPlay(s, 2, static_cast<int32_t>(s.range(0)));
}
void BM_AdvancedVsRandom(benchmark::State& s) {
  SelfPlay(s, 1, 50);
}
void BM_BeginnerVsRandom(benchmark::State& s) {
  SelfPlay(s, 0, 50);
}

BENCHMARK(BM_ExpertVsRandom)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedVsRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeginnerVsRandom)->Unit(benchmark::kMillisecond);

}  // namespace
