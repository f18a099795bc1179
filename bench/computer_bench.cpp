// Speed of the computer levels in self-play against the random player, on
// one core: whole hands per second (processor time), and, in runs of their
// own, the processor time of single computer turns (the slowest and the mean).
// Timing every turn costs two system calls a turn, so the rates are measured
// without it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "harness/self_play.h"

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

// Every iteration plays the same matches three times and keeps each turn's
// fastest time. The machine may stop this program for a moment at any turn
// (in a virtual machine the guest's clocks run on meanwhile), but not at the
// same turn three times over; a turn that is slow in itself is slow in all
// three runs. The slowest single run is reported as well.
void TurnTimes(benchmark::State& state, uint8_t level, int32_t aggressiveness) {
  TSelfPlayOptions o = Options(level, aggressiveness, true);
  o.RecordTurnTimes = true;
  int64_t turns = 0, over1ms = 0;
  double maxTurn = 0, turnSum = 0, maxSingleRun = 0;
  for (auto _ : state) {
    std::vector<float> fastest;
    for (int run = 0; run < 3; ++run) {
      const TSelfPlayResult r = RunSelfPlay(o);
      maxSingleRun = std::max(maxSingleRun, r.MaxTurnMicros);
      if (run == 0) {
        fastest = r.TurnMicros;
      } else if (r.TurnMicros.size() != fastest.size()) {
        state.SkipWithError("the same seed played different games");
        return;
      } else {
        for (size_t i = 0; i < fastest.size(); ++i)
          fastest[i] = std::min(fastest[i], r.TurnMicros[i]);
      }
    }
    for (float t : fastest) {
      turnSum += t;
      maxTurn = std::max(maxTurn, static_cast<double>(t));
      if (t > 1000) ++over1ms;
    }
    turns += static_cast<int64_t>(fastest.size());
    ++o.Seed;
  }
  state.counters["turns"] = static_cast<double>(turns);
  state.counters["turn_us_mean"] = turns > 0 ? turnSum / static_cast<double>(turns) : 0;
  state.counters["turn_us_max"] = maxTurn;
  state.counters["turns_over_1ms"] = static_cast<double>(over1ms);
  state.counters["turn_us_max_one_run"] = maxSingleRun;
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
