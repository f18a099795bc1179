// The Master's review of a recorded hand: the replay's moves grouped into
// each turn's decisions (the pile or the stock, the melding, the discard),
// and each judged from what its side could see then. Plain C++: a window
// runs it on a worker thread, with the progress callback and the cancel
// flag; the verdicts do not depend on the threads.
#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "computer/decision_review.h"
#include "records/hand_replay.h"

namespace canasta {

struct THandReviewOptions {
  TReviewSettings Settings;
  // Whose decisions: the player's, and the computer's (from what it knew).
  bool Player = true;
  bool Opponent = false;
};

struct THandReview {
  std::vector<TDecisionVerdict> Verdicts;
  // False when cancelled: the verdicts so far.
  bool Complete = false;
};

// The decisions of the side's turns in the replayed hand, in order.
std::vector<TDecisionPoint> HandDecisions(const THandReplay& replay, TSide side);

// Decisions done and in all, after each one (on the reviewing thread).
using TReviewProgress = std::function<void(size_t done, size_t total)>;

THandReview ReviewHand(const THandReplay& replay, const THandReviewOptions& options = {},
                       const TReviewProgress& progress = {},
                       const std::atomic<bool>* cancel = nullptr);

}  // namespace canasta
