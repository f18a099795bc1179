// The Master's review of the replayed hand, over its table: it runs on a
// worker thread with a progress bar and a Cancel button, then lists the
// decisions it marked; choosing one steps the replay to that move. The
// worker is cancelled and joined before the panel goes, so nothing it
// reports can reach a window that is gone.
#pragma once

#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>

#include "records/hand_review.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace canasta {

class TReplayReview : public QWidget {
  Q_OBJECT
 public:
  explicit TReplayReview(QWidget* parent = nullptr);
  ~TReplayReview() override;

  // Reviews the hand on the worker; the replay must outlive the review
  // (Stop() first when it changes).
  void Start(const THandReplay& replay);
  // Cancels a running review and waits for its worker.
  void Stop();
  bool Running() const { return worker_ != nullptr; }
  // The review once it has finished (or was cancelled).
  const THandReview& Review() const { return review_; }
  // The marked verdicts, in the order the list shows them.
  const std::vector<TDecisionVerdict>& Marked() const { return marked_; }

  // The review's budget and whose decisions: the Master's default at first.
  THandReviewOptions Options;

  QLabel* lbReview;
  QProgressBar* pbReview;
  QPushButton* bnCancel;
  QListWidget* lbVerdicts;

 signals:
  // The player chose a marked decision: the hand's move it begins with.
  void MoveChosen(size_t move);
  void Finished();

 private:
  void Progress(size_t done, size_t total);
  void WorkerDone();
  std::unique_ptr<QThread> worker_;
  std::atomic<bool> cancel_{false};
  THandReview result_;
  THandReview review_;
  std::vector<TDecisionVerdict> marked_;
};

}  // namespace canasta
