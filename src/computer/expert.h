// Expert: plans its first meld, judges the pile in detail (dead cards, canasta
// prospects, how close each side is to going out, the match score), draws its
// aggressiveness afresh every turn, remembers a rank it has started to throw
// and blocking with black threes until the next deal.
#pragma once

#include "computer/computer_base.h"

namespace canasta {

class TExpertPlayer : public TComputerBase {
 public:
  void NewHand(const TGame& game) override;

  // Memory across the turns of a hand.
  uint8_t AggressiveTurn = 0;
  uint8_t BlockWithThrees = 0;
  uint8_t PileProspect = 0;
  uint8_t DumpRank = 0;
  int32_t PlannedWildcards = 0;
  int32_t FirstMeldPlan = 0;
  uint8_t FirstMeldUrgent = 0;

  // Evaluations (public for tests).
  struct TDead {
    int Count = 0;
    bool Yes = false;
  };
  struct TPlan {
    int Wildcards = 0;
    bool Yes = false;
  };
  TDead DeadCards();
  bool PileProspectTest();
  TPlan PlanFirstMeld(int rank, bool prospect, bool withPile);
  bool FirstMeldWithout(int rank);
  bool PileImportant();
  bool ScoreRace();
  struct TPotential {
    int K = 0;
    int U = 0;
  };
  TPotential CanastaPotential();

  // Melding routines (public for tests).
  void MeldRank(int rank, int limit);
  void FirstMeldAfterTake();
  void MeldNaturalCanastas();
  bool GoOutAtOnce();
  void CompleteCanastas();
  void MeldForGoingOut(int keep);
  void GoOutWithPairs();

 protected:
  // Jokers, twos and threes in the other side's hand, as its last count of
  // its own hand left them.
  virtual int TheirWildcardsAndThrees() const {
    const TCounts& h = Theirs().HandCount;
    return h[0] + h[1] + h[2];
  }
  std::unique_ptr<TComputerBase> Clone() const override {
    return std::make_unique<TExpertPlayer>(*this);
  }
  void TurnStart() override;
  bool WantDiscardPile() override;
  void TakePile() override;
  void MeldTopCardAlone(int rank) override { MeldRank(rank, 1); }
  bool FinishAfterEmptyStockEnd() const override { return true; }
  void Melding() override;
  TDiscardChoice ChooseDiscard() override;

 private:
  bool Aggressive() const { return AggressiveTurn != 0; }
  int PlayerCount() const { return Theirs().Hand.Count; }
  int PlayerMeldCards() const { return Theirs().Melds.Count; }
  bool DecideWithPile(const TCard& t, bool ok, int before, bool isFrozen);
  // The Advanced level's rule for a pile while canastas are still required.
  bool CanastaPlanRule(int r, int pairs, bool ok);
  void FinalCheck();
  // Hand counts raised by the discard pile below its top card.
  void AddPileBelowTop(int sign);
};

}  // namespace canasta
