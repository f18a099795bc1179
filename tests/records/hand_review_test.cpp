// The Master's review of a recorded hand: each turn's decisions found in
// the moves, judged only from what their side saw, alike on any number of
// threads, reported as they are done, and stopped at once when cancelled.
#include "records/hand_review.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "computer/master_search.h"
#include "harness/self_play.h"
#include "records/match_recorder.h"
#include "support/record_check.h"

namespace canasta::test {
namespace {

// A match played and recorded: the random player's clicks, or a level on
// the player's side, against the Expert.
TMatchRecord RecordedMatch(std::optional<uint8_t> playerLevel, uint64_t seed) {
  TRecordFolder folder;
  std::unique_ptr<TMatchRecorder> recorder;
  TSelfPlayOptions o;
  o.Level = LevelExpert;
  o.PlayerLevel = playerLevel;
  o.Seed = seed;
  o.Matches = 1;
  o.TimeTurns = false;
  o.BeforeDeal = [&](TGame& game) {
    recorder = std::make_unique<TMatchRecorder>(game, folder.Path, "test");
    game.Subscribe(recorder.get());
  };
  RunSelfPlay(o);
  recorder.reset();
  return ReadMatchRecord(MatchRecordPath(folder.Path, 1)).Record;
}

TReviewSettings Quick(int threads = 1) {
  TReviewSettings s;
  s.ThinkMs = 1;
  s.Threads = threads;
  return s;
}

bool SameVerdict(const TDecisionVerdict& a, const TDecisionVerdict& b) {
  return a.Judged == b.Judged && a.Move == b.Move && a.Choice.Kind == b.Choice.Kind &&
         a.Choice.Cards == b.Choice.Cards && a.Master.Kind == b.Master.Kind &&
         a.Master.Cards == b.Master.Cards && a.Cost == b.Cost && a.Error == b.Error &&
         a.Marked == b.Marked;
}

struct SideCase {
  const char* Name;
  std::optional<uint8_t> PlayerLevel;
  TSide Side;
};

const SideCase SideCases[] = {
    {"ThePlayersClicks", std::nullopt, TSide::Player},
    {"AnExpertPlayer", LevelExpert, TSide::Player},
    {"TheComputer", LevelExpert, TSide::Opponent},
    {"TheComputerAgainstClicks", std::nullopt, TSide::Opponent},
};

class HandReviewSides : public ::testing::TestWithParam<SideCase> {};

// Every turn that drew and threw gives its three decisions in order, each
// at the move that begins it.
TEST_P(HandReviewSides, EachTurnGivesThePileTheMeldingAndTheDiscard) {
  const SideCase& c = GetParam();
  const TMatchRecord match = RecordedMatch(c.PlayerLevel, 3);
  ASSERT_FALSE(match.Hands.empty());
  const THandReplay replay(match, 0);
  ASSERT_EQ(replay.Error(), "");
  const std::vector<TDecisionPoint> points = HandDecisions(replay, c.Side);
  ASSERT_GE(points.size(), 6u);
  int discards = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const TDecisionPoint& p = points[i];
    ASSERT_GE(p.Move, 1u);
    ASSERT_LE(p.Move, replay.MoveCount());
    const TReplayedMove& move = replay.Moves()[p.Move - 1];
    EXPECT_EQ(move.Side, c.Side);
    // A melding that melds nothing is decided at the discard's move.
    if (i > 0) {
      EXPECT_GE(p.Move, points[i - 1].Move);
    }
    if (p.Kind == TDecisionPoint::TKind::Pile) {
      EXPECT_TRUE(move.Text.find("draws from the stock") != std::string::npos ||
                  move.Text.find("takes the discard pile") != std::string::npos)
          << move.Text;
      // A pile given back and the stock drawn after it is a draw.
      bool drew = false;
      const size_t next = i + 1 < points.size() ? points[i + 1].Move : replay.MoveCount();
      for (size_t m = p.Move - 1; m < next; ++m)
        drew = drew || replay.Moves()[m].Text.find("draws from the stock") != std::string::npos;
      EXPECT_EQ(p.TookPile, !drew) << move.Text;
      if (p.TookPile) {
        EXPECT_NE(move.Text.find("takes"), std::string::npos) << move.Text;
      }
    } else if (p.Kind == TDecisionPoint::TKind::Discard) {
      ++discards;
      EXPECT_NE(move.Text.find("discards "), std::string::npos) << move.Text;
      EXPECT_EQ(points[i - 1].Kind, TDecisionPoint::TKind::Melding);
      EXPECT_EQ(p.Before.Side(c.Side).Hand.Count, points[i - 1].AfterMelds.Side(c.Side).Hand.Count);
    } else {
      EXPECT_EQ(points[i - 1].Kind, TDecisionPoint::TKind::Pile);
    }
  }
  EXPECT_GE(discards, 2);
}

// The other hand and the stock dealt anew in every position: the verdicts
// stay the same, since the review never reads them.
TEST_P(HandReviewSides, TheVerdictsReadOnlyWhatTheSideSaw) {
  const SideCase& c = GetParam();
  const TMatchRecord match = RecordedMatch(c.PlayerLevel, 4);
  ASSERT_FALSE(match.Hands.empty());
  const THandReplay replay(match, 0);
  std::vector<TDecisionPoint> points = HandDecisions(replay, c.Side);
  if (points.size() > 9) points.resize(9);
  TDecisionJudge judge(Quick());
  int changed = 0, judged = 0;
  for (const TDecisionPoint& p : points) {
    const TDecisionVerdict seen = judge.Judge(replay.Game(), p);
    TDecisionPoint other = p;
    DealHiddenCards(other.Before, c.Side, 77);
    DealHiddenCards(other.AfterMelds, c.Side, 77);
    const TCardPile& theirs = other.Before.Side(Other(c.Side)).Hand;
    if (!std::equal(theirs.Cards.begin(), theirs.Cards.begin() + theirs.Count,
                    p.Before.Side(Other(c.Side)).Hand.Cards.begin(),
                    [](const TCard& a, const TCard& b) { return a.Code == b.Code; }))
      ++changed;
    judged += seen.Judged;
    EXPECT_TRUE(SameVerdict(judge.Judge(replay.Game(), other), seen)) << "move " << p.Move;
  }
  EXPECT_GE(changed, 3);
  EXPECT_GE(judged, 3);
}

INSTANTIATE_TEST_SUITE_P(Sides, HandReviewSides, ::testing::ValuesIn(SideCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One thread or three: the same verdicts; the progress counts every
// decision up to the total.
TEST(HandReview, TheThreadsNeverChangeTheVerdictsAndProgressCountsToTheEnd) {
  const TMatchRecord match = RecordedMatch(LevelExpert, 5);
  ASSERT_FALSE(match.Hands.empty());
  const THandReplay replay(match, 0);
  THandReviewOptions one, three;
  one.Settings = Quick(1);
  three.Settings = Quick(3);
  std::vector<std::pair<size_t, size_t>> reports;
  const THandReview a = ReviewHand(
      replay, one, [&](size_t done, size_t total) { reports.emplace_back(done, total); });
  const THandReview b = ReviewHand(replay, three);
  ASSERT_TRUE(a.Complete);
  ASSERT_TRUE(b.Complete);
  ASSERT_EQ(a.Verdicts.size(), b.Verdicts.size());
  for (size_t i = 0; i < a.Verdicts.size(); ++i)
    EXPECT_TRUE(SameVerdict(a.Verdicts[i], b.Verdicts[i])) << "move " << a.Verdicts[i].Move;
  ASSERT_EQ(reports.size(), a.Verdicts.size() + 1);
  for (size_t i = 0; i < reports.size(); ++i)
    EXPECT_EQ(reports[i], std::make_pair(i, a.Verdicts.size()));
}

// A review at a budget far too long to finish stops soon after the flag is
// set, with the verdicts done so far.
TEST(HandReview, CancelStopsItPromptly) {
  const TMatchRecord match = RecordedMatch(LevelExpert, 6);
  ASSERT_FALSE(match.Hands.empty());
  const THandReplay replay(match, 0);
  THandReviewOptions options;
  options.Settings.ThinkMs = 100000;  // millions of playouts a decision
  options.Settings.Threads = 2;
  std::mutex mutex;
  std::condition_variable changed;
  size_t total = 0;
  bool started = false, finished = false;
  std::atomic<bool> cancel{false};
  THandReview review;
  std::thread worker([&] {
    review = ReviewHand(
        replay, options,
        [&](size_t, size_t all) {
          std::lock_guard lock(mutex);
          total = all;
          started = true;
          changed.notify_all();
        },
        &cancel);
    std::lock_guard lock(mutex);
    finished = true;
    changed.notify_all();
  });
  {
    std::unique_lock lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return started; }));
  }
  cancel = true;
  bool stopped = false;
  {
    std::unique_lock lock(mutex);
    stopped = changed.wait_for(lock, std::chrono::seconds(5), [&] { return finished; });
  }
  worker.join();
  EXPECT_TRUE(stopped) << "the review did not stop within 5 s of the cancel";
  EXPECT_FALSE(review.Complete);
  EXPECT_GT(total, 0u);
  EXPECT_LT(review.Verdicts.size(), total);
}

}  // namespace
}  // namespace canasta::test
