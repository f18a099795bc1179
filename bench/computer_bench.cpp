// Speed of the computer levels in self-play against the random player, on
// one core: whole hands per second (processor time), and, in a run of its
// own, the processor time of single computer turns (the slowest and the mean).
// Timing every turn costs two system calls a turn, so the rates are measured
// without it.
#include <benchmark/benchmark.h>

#include "computer/self_play.h"

namespace {

using canasta::RunSelfPlay;
using canasta::TSelfPlayOptions;
using canasta::TSelfPlayResult;

TSelfPlayOptions Options(uint8_t level, int32_t aggressiveness, bool timeTurns) {
  TSelfPlayOptions o;
  o.Level = level;
  o.Aggressiveness = aggressiveness;
  o.Matches = 20;
  o.CheckEveryAction = false;
  o.TimeTurns = timeTurns;
  return o;
}

void HandsPerSecond(benchmark::State& state, uint8_t level, int32_t aggressiveness) {
  TSelfPlayOptions o = Options(level, aggressiveness, false);
  int64_t hands = 0;
  for (auto _ : state) {
    hands += RunSelfPlay(o).Hands;
    ++o.Seed;
  }
  state.counters["hands_per_sec"] =
      benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

void TurnTimes(benchmark::State& state, uint8_t level, int32_t aggressiveness) {
  TSelfPlayOptions o = Options(level, aggressiveness, true);
  int64_t turns = 0, over1ms = 0;
  double maxTurn = 0, turnSum = 0;
  for (auto _ : state) {
    const TSelfPlayResult r = RunSelfPlay(o);
    turns += r.ComputerTurns;
    turnSum += r.TurnMicrosSum;
    over1ms += r.TurnsOver1ms;
    if (r.MaxTurnMicros > maxTurn) maxTurn = r.MaxTurnMicros;
    ++o.Seed;
  }
  state.counters["turns"] = static_cast<double>(turns);
  state.counters["turn_us_mean"] = turns > 0 ? turnSum / static_cast<double>(turns) : 0;
  state.counters["turn_us_max"] = maxTurn;
  state.counters["turns_over_1ms"] = static_cast<double>(over1ms);
}

void BM_ExpertVsRandom(benchmark::State& s) {
  HandsPerSecond(s, 2, static_cast<int32_t>(s.range(0)));
}
void BM_AdvancedVsRandom(benchmark::State& s) {
  HandsPerSecond(s, 1, 50);
}
void BM_BeginnerVsRandom(benchmark::State& s) {
  HandsPerSecond(s, 0, 50);
}
void BM_ExpertTurnTimes(benchmark::State& s) {
  TurnTimes(s, 2, static_cast<int32_t>(s.range(0)));
}

BENCHMARK(BM_ExpertVsRandom)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdvancedVsRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeginnerVsRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertTurnTimes)->Arg(0)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
