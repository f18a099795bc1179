// A listener of a game's events made of lambdas, subscribed for its own
// lifetime: a test hears the moves it checks without a class of its own.
#pragma once

#include <functional>

#include "engine/game.h"

namespace canasta::test {

class MatchListener : public IMatchEvents {
 public:
  explicit MatchListener(TGame& game) : game_(game) { game_.Subscribe(this); }
  ~MatchListener() override { game_.Unsubscribe(this); }
  MatchListener(const MatchListener&) = delete;
  MatchListener& operator=(const MatchListener&) = delete;

  std::function<void(TSide)> OnSideMoveDone;
  std::function<void(const TMove&)> OnOpponentMove;
  std::function<void(TSide, const TMove&)> OnMoveApplying;
  std::function<void(TSide, const TMove&)> OnMoveApplied;

  void SideMoveDone(TSide side) override {
    if (OnSideMoveDone) OnSideMoveDone(side);
  }
  void OpponentMoveMade(const TMove& move) override {
    if (OnOpponentMove) OnOpponentMove(move);
  }
  void MoveApplying(TSide side, const TMove& move) override {
    if (OnMoveApplying) OnMoveApplying(side, move);
  }
  void MoveApplied(TSide side, const TMove& move) override {
    if (OnMoveApplied) OnMoveApplied(side, move);
  }

 private:
  TGame& game_;
};

}  // namespace canasta::test
