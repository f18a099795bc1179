/*
 * Runs the Master's review of a replayed hand on a worker thread and shows the outcome. Start
 * launches ReviewHand behind a busy bar, progress comes back as queued calls to Progress, and
 * WorkerDone joins the thread, keeps the marked verdicts and lists them. Stop and the destructor
 * set the cancel flag and wait for the worker. Picking a listed verdict emits MoveChosen with its
 * move.
 */
#include "app/replay_review.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "table/engine_text.h"

namespace canasta {

TReplayReview::TReplayReview(QWidget* parent) : QWidget(parent) {
  setObjectName("replayReview");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  lbReview = new QLabel;
  lbReview->setObjectName("lbReview");
  lbReview->setWordWrap(true);
  pbReview = new QProgressBar;
  pbReview->setObjectName("pbReview");
  bnCancel = new QPushButton(tr("Cancel"));
  bnCancel->setObjectName("bnReviewCancel");
  bnCancel->setFocusPolicy(Qt::NoFocus);
  lbVerdicts = new QListWidget;
  lbVerdicts->setObjectName("lbVerdicts");
  lbVerdicts->setWordWrap(true);
  lbVerdicts->setFocusPolicy(Qt::NoFocus);
  column->addWidget(lbReview);
  column->addWidget(pbReview);
  column->addWidget(bnCancel);
  column->addWidget(lbVerdicts, 1);
  // Only sets the flag handed to ReviewHand; the panel changes once the worker ends and WorkerDone
  // runs.
  connect(bnCancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
  connect(lbVerdicts, &QListWidget::currentRowChanged, this, [this](int row) {
    // The rows of lbVerdicts match marked_ one to one, so a row picks its verdict's move.
    if (row >= 0 && static_cast<size_t>(row) < marked_.size()) emit MoveChosen(marked_[row].Move);
  });
}

TReplayReview::~TReplayReview() {
  Stop();
}

void TReplayReview::Start(const THandReplay& replay) {
  // A running review is cancelled and joined first, so no two workers ever write result_.
  Stop();
  cancel_ = false;
  review_ = {};
  marked_.clear();
  lbVerdicts->clear();
  lbVerdicts->hide();
  lbReview->setText(tr("The Master is reviewing your decisions..."));
  // A range of 0 to 0 shows a busy bar until the first progress report sets the real range.
  pbReview->setRange(0, 0);
  pbReview->show();
  bnCancel->show();
  bnCancel->setEnabled(true);
  // The worker reads the replay and writes only result_: the panel reads
  // that after joining it, and hears of progress through queued calls.
  worker_.reset(QThread::create([this, &replay, options = Options] {
    // replay is captured by reference, so the caller's object must stay alive until the worker is
    // joined.
    result_ = ReviewHand(
        replay, options,
        [this](size_t done, size_t total) {
          QMetaObject::invokeMethod(
              this, [this, done, total] { Progress(done, total); }, Qt::QueuedConnection);
        },
        &cancel_);
  }));
  worker_->setObjectName("reviewWorker");
  // Queued, so that WorkerDone runs on the panel's thread after the worker has returned.
  connect(worker_.get(), &QThread::finished, this, &TReplayReview::WorkerDone,
          Qt::QueuedConnection);
  worker_->start(QThread::LowPriority);
}

void TReplayReview::Stop() {
  if (!worker_) return;
  cancel_ = true;
  // Joins the worker and resets worker_, so a WorkerDone or Progress already queued finds no
  // worker and does nothing.
  worker_->wait();
  worker_.reset();
  pbReview->hide();
  bnCancel->hide();
}

void TReplayReview::Progress(size_t done, size_t total) {
  // Reports queued before Stop or WorkerDone may arrive afterwards; with no worker they are
  // dropped.
  if (!worker_) return;
  pbReview->setRange(0, static_cast<int>(total));
  pbReview->setValue(static_cast<int>(done));
}

void TReplayReview::WorkerDone() {
  if (!worker_) return;
  // finished can arrive before the thread has fully ended, so the thread is joined before it is
  // destroyed.
  worker_->wait();
  worker_.reset();
  review_ = std::move(result_);
  result_ = {};
  pbReview->hide();
  bnCancel->hide();
  for (const TDecisionVerdict& v : review_.Verdicts)
    if (v.Marked) marked_.push_back(v);
  // Blocks signals so that no row change while the list fills reaches MoveChosen.
  const QSignalBlocker quiet(lbVerdicts);
  for (const TDecisionVerdict& v : marked_)
    lbVerdicts->addItem(tr("Move %1: %2").arg(v.Move).arg(Translated(VerdictText(v))));
  lbVerdicts->setVisible(!marked_.empty());
  if (!review_.Complete)
    lbReview->setText(tr("The review was cancelled."));
  else if (marked_.empty())
    lbReview->setText(tr("The Master found no mistake in your decisions."));
  else
    lbReview->setText(tr("Where the Master would have chosen otherwise:"));
  emit Finished();
}

}  // namespace canasta
