// Beginner: takes the pile only when it works towards a canasta, makes its
// first meld from naturals, completes canastas with wildcards and melds
// freely only once it has the canastas to go out. No chance, no memory.
// Advanced shares this shape and overrides the routines that differ.
#pragma once

#include "computer/computer_base.h"

namespace canasta {

class TBeginnerPlayer : public TComputerBase {
 public:
  struct TFirstMeld {
    bool Possible = false;
    int Pairs = 0;
  };
  // Public for tests: the level's own routines on the current position.
  virtual TFirstMeld FirstMeldPossible();
  void MakeFirstMeld();
  // After taking the pile: the wildcards a first meld still needs.
  void AddWildcardsToFirstMeld();
  void CompleteCanastas();
  virtual void MeldForGoingOut(int budget);
  virtual void GoOutWithPairs();
  bool WantBlockingDiscard();
  // Melds every card of the rank and completes a two-card meld with a wildcard.
  virtual void MeldRank(int rank);

  int TargetRank = 0;
  int WildcardsNeeded = 0;

 protected:
  std::unique_ptr<TComputerBase> Clone() const override {
    return std::make_unique<TBeginnerPlayer>(*this);
  }
  bool WantDiscardPile() override;
  void TakePile() override;
  void MeldTopCardAlone(int rank) override { MeldRank(rank); }
  void Melding() override;
  TDiscardChoice ChooseDiscard() override;

  // A pile's rest goes into the hand after the level's melds of the top card.
  virtual void MeldTopCardOfPile(int rank);
  // Wildcards of a pair that GoOutWithPairs spreads over the melds.
  void PlaceSpareWildcards(int count);
};

}  // namespace canasta
