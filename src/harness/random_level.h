// The arena's random level: the Beginner's moves, each chosen or left at
// random (take a pile it could take or not, meld or not), and a random card
// thrown. It plays either side through the same turn frame as the levels,
// so it sits in either seat of a duplicate match.
#pragma once

#include "computer/beginner.h"

namespace canasta {

class TRandomLevel : public TBeginnerPlayer {
 protected:
  std::unique_ptr<TComputerBase> Clone() const override {
    return std::make_unique<TRandomLevel>(*this);
  }
  bool WantDiscardPile() override;
  void Melding() override;
  TDiscardChoice ChooseDiscard() override;
};

}  // namespace canasta
