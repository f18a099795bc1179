#include "table/computer_thinker.h"

#include <QMetaObject>
#include <QPointer>

#include "computer/master.h"
#include "engine/game.h"

namespace canasta {

TComputerThinker::TComputerThinker(TGame& game, QObject* parent) : QObject(parent), game_(game) {}

TComputerThinker::~TComputerThinker() {
  Stop();
}

void TComputerThinker::Stop() {
  if (cancel_) cancel_->store(true);
  Join();
  ++job_;
}

void TComputerThinker::Join() {
  if (thread_.joinable()) thread_.join();
}

void TComputerThinker::Run(std::function<void(const std::atomic<bool>&)> work) {
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  auto cancel = cancel_;
  thread_ = std::thread([work = std::move(work), cancel] { work(*cancel); });
}

bool TComputerThinker::StartTurn(uint32_t ticket) {
  const auto* master = dynamic_cast<const TMasterPlayer*>(game_.Computer);
  if (!master) return false;
  // The thread works on copies of its own: the game and the player may
  // change or go (a new game, a level chosen) before it is done.
  auto host = std::make_shared<TSilentHost>();
  auto copy = std::make_shared<TGame>(*host);
  copy->CopyPositionFrom(game_);
  copy->KeepOpponentKnownCards = game_.KeepOpponentKnownCards;
  auto planner = std::make_shared<TMasterPlayer>(*master);
  Stop();
  const uint64_t job = ++job_;
  QPointer<TComputerThinker> self(this);
  Run([=](const std::atomic<bool>& cancel) {
    auto plan = std::make_shared<TMasterPlan>(planner->PlanTurn(*copy, &cancel));
    if (cancel.load()) return;
    QMetaObject::invokeMethod(
        self,
        [self, plan, ticket, job, host] {
          if (!self || self->job_ != job) return;
          self->Join();
          if (auto* live = dynamic_cast<TMasterPlayer*>(self->game_.Computer))
            live->FollowPlan(*plan);
          self->game_.ThoughtOver(ticket);
        },
        Qt::QueuedConnection);
  });
  return true;
}

bool TComputerThinker::StartHint(const TMasterSettings& settings,
                                 std::function<void(const TMasterMove&)> done) {
  if (game_.ComputerThinking()) return false;
  auto host = std::make_shared<TSilentHost>();
  auto copy = std::make_shared<TGame>(*host);
  copy->CopyPositionFrom(game_);
  // What the player has seen of the computer's hand is what a hint may use.
  copy->KeepOpponentKnownCards = true;
  Stop();
  const uint64_t job = ++job_;
  QPointer<TComputerThinker> self(this);
  Run([=](const std::atomic<bool>& cancel) {
    auto move =
        std::make_shared<TMasterMove>(MasterNextMove(*copy, TSide::Player, settings, &cancel));
    if (cancel.load()) return;
    QMetaObject::invokeMethod(
        self,
        [self, move, job, done, host] {
          if (!self || self->job_ != job) return;
          self->Join();
          done(*move);
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace canasta
