// Hands every match event to each subscriber in the order they subscribed:
// the network link, the records, the sound player, and the tests and
// harnesses that watch the play each listen here, so none of them needs the
// presentation host and several can listen at once.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/match_events.h"

namespace canasta {

class TMatchEventHub : public IMatchEvents {
 public:
  void Subscribe(IMatchEvents* listener) { listeners_.push_back(listener); }
  void Unsubscribe(IMatchEvents* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
  }
  bool Empty() const { return listeners_.empty(); }

  void MoveMade(const TMove& move) override {
    for (IMatchEvents* l : listeners_) l->MoveMade(move);
  }
  void HandDealt() override {
    for (IMatchEvents* l : listeners_) l->HandDealt();
  }
  void HandEnded(const THandResult& hand) override {
    for (IMatchEvents* l : listeners_) l->HandEnded(hand);
  }
  void MatchEnded(const TMatchResult& match) override {
    for (IMatchEvents* l : listeners_) l->MatchEnded(match);
  }
  void RulesChanged(const TRules& rules) override {
    for (IMatchEvents* l : listeners_) l->RulesChanged(rules);
  }
  void Sound(TSoundEvent event, int32_t selector) override {
    for (IMatchEvents* l : listeners_) l->Sound(event, selector);
  }
  void SideMoveDone(TSide side) override {
    for (IMatchEvents* l : listeners_) l->SideMoveDone(side);
  }
  void OpponentMoveMade(const TMove& move) override {
    for (IMatchEvents* l : listeners_) l->OpponentMoveMade(move);
  }
  void MoveApplying(TSide side, const TMove& move) override {
    for (IMatchEvents* l : listeners_) l->MoveApplying(side, move);
  }
  void MoveApplied(TSide side, const TMove& move) override {
    for (IMatchEvents* l : listeners_) l->MoveApplied(side, move);
  }
  void LevelTurnBegan(TSide side, bool framed) override {
    for (IMatchEvents* l : listeners_) l->LevelTurnBegan(side, framed);
  }
  void LevelDrew(TSide side) override {
    for (IMatchEvents* l : listeners_) l->LevelDrew(side);
  }
  void LevelTurnEnded(TSide side, bool closes) override {
    for (IMatchEvents* l : listeners_) l->LevelTurnEnded(side, closes);
  }

 private:
  std::vector<IMatchEvents*> listeners_;
};

}  // namespace canasta
