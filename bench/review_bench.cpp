// The Master's review of a recorded hand of about twenty player decisions,
// wall time at the Master's default budget on one thread and on two, and at
// ten times that budget.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "harness/self_play.h"
#include "records/hand_review.h"
#include "records/match_recorder.h"

namespace canasta {
namespace {

constexpr size_t WantedDecisions = 20;

// An Expert-against-Expert match recorded in a folder of its own, and the
// hand whose player decisions come nearest to the wanted number.
struct TRecordedHand {
  TMatchRecord Match;
  size_t Hand = 0;
  size_t Decisions = 0;
  TRecordedHand() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "canasta-review-bench.XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    std::unique_ptr<TMatchRecorder> recorder;
    TSelfPlayOptions o;
    o.Level = LevelExpert;
    o.PlayerLevel = LevelExpert;
    o.Seed = 21;
    o.TimeTurns = false;
    o.CheckEveryAction = false;
    o.BeforeDeal = [&](TGame& game) {
      recorder = std::make_unique<TMatchRecorder>(game, folder, "bench");
      game.Subscribe(recorder.get());
    };
    RunSelfPlay(o);
    recorder.reset();
    Match = ReadMatchRecord(MatchRecordPath(folder, 1)).Record;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    size_t bestGap = SIZE_MAX;
    for (size_t h = 0; h < Match.Hands.size(); ++h) {
      const THandReplay replay(Match, h);
      const size_t n = HandDecisions(replay, TSide::Player).size();
      const size_t gap = n > WantedDecisions ? n - WantedDecisions : WantedDecisions - n;
      if (gap < bestGap) {
        bestGap = gap;
        Hand = h;
        Decisions = n;
      }
    }
  }
};

// Args: the playout threads, the budget (the Master's thinking time in ms).
void BM_ReviewHand(benchmark::State& state) {
  static const TRecordedHand recorded;
  const THandReplay replay(recorded.Match, recorded.Hand);
  THandReviewOptions options;
  options.Settings.Threads = static_cast<int32_t>(state.range(0));
  options.Settings.ThinkMs = static_cast<int32_t>(state.range(1));
  size_t judged = 0, marked = 0;
  for (auto _ : state) {
    const THandReview review = ReviewHand(replay, options);
    judged = marked = 0;
    for (const TDecisionVerdict& v : review.Verdicts) {
      judged += v.Judged;
      marked += v.Marked;
    }
  }
  state.counters["decisions"] = static_cast<double>(recorded.Decisions);
  state.counters["judged"] = static_cast<double>(judged);
  state.counters["marked"] = static_cast<double>(marked);
}
BENCHMARK(BM_ReviewHand)
    ->Args({1, MasterDefaultThinkMs})
    ->Args({2, MasterDefaultThinkMs})
    ->Args({2, 10 * MasterDefaultThinkMs})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace canasta
