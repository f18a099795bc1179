#include "table/computer_thinker.h"

#include <QMetaObject>
#include <QPointer>

#include "computer/master.h"
#include "engine/game.h"

namespace canasta {

namespace {
// The game as it stands, for the thread: the game itself may change or go
// (a new game, a level chosen) before the thread is done.
struct TGameCopy {
  TSilentHost Host;
  TGame Game{Host};
};
std::shared_ptr<TGameCopy> CopyOf(const TGame& game, bool keepOpponentKnownCards) {
  auto copy = std::make_shared<TGameCopy>();
  copy->Game.CopyPositionFrom(game);
  copy->Game.Reconfigure([keepOpponentKnownCards](TMatchConfig& c) {
    c.KeepOpponentKnownCards = keepOpponentKnownCards;
  });
  return copy;
}
}  // namespace

TComputerThinker::TComputerThinker(TGame& game, QObject* parent) : QObject(parent), game_(game) {}

TComputerThinker::~TComputerThinker() {
  Stop();
}

void TComputerThinker::Stop() {
  if (cancel_) cancel_->store(true);
  if (thread_.joinable()) thread_.join();
  ++job_;
}

template <class TResult>
void TComputerThinker::Run(std::function<TResult(const std::atomic<bool>&)> work,
                           std::function<void(const TResult&)> done) {
  Stop();
  const uint64_t job = ++job_;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  QPointer<TComputerThinker> self(this);
  thread_ =
      std::thread([self, job, work = std::move(work), done = std::move(done), cancel = cancel_] {
        auto result = std::make_shared<TResult>(work(*cancel));
        if (cancel->load()) return;
        QMetaObject::invokeMethod(
            self,
            [self, job, done, result] {
              // Stopped or superseded meanwhile: nobody waits for it any more.
              if (!self || self->job_ != job) return;
              self->thread_.join();
              done(*result);
            },
            Qt::QueuedConnection);
      });
}

bool TComputerThinker::StartTurn(uint32_t ticket) {
  const auto* master = dynamic_cast<const TMasterPlayer*>(game_.Computer);
  if (!master) return false;
  auto copy = CopyOf(game_, game_.KeepOpponentKnownCards);
  auto planner = std::make_shared<TMasterPlayer>(*master);
  Run<TMasterPlan>(
      [copy, planner](const std::atomic<bool>& cancel) {
        return planner->PlanTurn(copy->Game, &cancel);
      },
      [this, ticket](const TMasterPlan& plan) {
        if (auto* live = dynamic_cast<TMasterPlayer*>(game_.Computer)) live->FollowPlan(plan);
        game_.ThoughtOver(ticket);
      });
  return true;
}

bool TComputerThinker::StartHint(const TMasterSettings& settings,
                                 std::function<void(const TMasterMove&)> done) {
  if (game_.ComputerThinking()) return false;
  // What the player has seen of the computer's hand is what a hint may use.
  auto copy = CopyOf(game_, true);
  Run<TMasterMove>(
      [copy, settings](const std::atomic<bool>& cancel) {
        return MasterNextMove(copy->Game, TSide::Player, settings, &cancel);
      },
      std::move(done));
  return true;
}

}  // namespace canasta
