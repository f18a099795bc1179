// Advanced: Beginner's shape with the top card counted in the pile decision,
// chance in close calls, a first meld that keeps seven cards, a first meld by
// a whole canasta, going out without holding a card back, and a discard order
// that depends on the size of the pile.
#pragma once

#include "computer/beginner.h"

namespace canasta {

class TAdvancedPlayer : public TBeginnerPlayer {
 public:
  TFirstMeld FirstMeldPossible() override;
  void MeldRank(int rank) override;
  void MeldForGoingOut(int budget) override;
  void GoOutWithPairs() override;
  // The rank of a canasta that makes the first meld at once, 0 for none.
  int CanastaFirstMeld();

 protected:
  std::unique_ptr<TComputerBase> Clone() const override {
    return std::make_unique<TAdvancedPlayer>(*this);
  }
  bool WantDiscardPile() override;
  void MeldTopCardOfPile(int rank) override;
  void Melding() override;
  TDiscardChoice ChooseDiscard() override;
};

}  // namespace canasta
