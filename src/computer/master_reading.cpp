#include "computer/master_reading.h"

#include <algorithm>
#include <cmath>

namespace canasta {

namespace {

bool Natural(int rank) {
  return rank >= FirstNaturalRank && rank < ColumnCount;
}

bool SamePrefix(const TCardPile& longer, const TCardPile& shorter) {
  for (int i = 0; i < shorter.Count; ++i)
    if (longer.Cards[i].Code != shorter.Cards[i].Code ||
        longer.Cards[i].Deck != shorter.Cards[i].Deck)
      return false;
  return true;
}

}  // namespace

bool HasMelded(const TSideState& side) {
  for (int i = 0; i < side.Melds.Count; ++i)
    if (!IsRedThree(side.Melds.Cards[i].Code)) return true;
  return false;
}

void TTableReading::NewHand() {
  thrown_.fill(0.0);
  left_.fill(0.0);
  watching_ = false;
}

void TTableReading::MyTurnEnded(const TGameState& s, TSide me, uint32_t hand) {
  if (hand != hand_) NewHand();
  hand_ = hand;
  watching_ = true;
  pileLeft_ = s.DiscardPile;
  theyHadMelded_ = HasMelded(s.Side(Other(me)));
}

void TTableReading::MyTurnBegins(const TGameState& s, TSide me, uint32_t hand) {
  if (hand != hand_) {
    NewHand();
    hand_ = hand;
    return;
  }
  if (!watching_) return;
  watching_ = false;
  const TCardPile& pile = s.DiscardPile;
  if (pile.Count == pileLeft_.Count + 1 && SamePrefix(pile, pileLeft_)) {
    // The pile grew by the card thrown: the other side drew from the stock.
    TheyDrew();
    if (!pileLeft_.Empty()) {
      const TCard& top = pileLeft_.Top();
      TheyLeftThePile(top.Rank, theyHadMelded_ && !IsBlackThree(top.Code));
    }
    TheyThrew(pile.Top().Rank);
  } else if (pile.Count <= 1 && !pileLeft_.Empty()) {
    // The pile is gone but for the card thrown on it: the other side took it.
    TheyTookThePile();
    if (pile.Count == 1) TheyThrew(pile.Top().Rank);
  }
  (void)me;
}

void TTableReading::TheyDrew() {
  // The drawn cards are new to the hand: what was seen of it counts less.
  for (auto* seen : {&thrown_, &left_})
    for (double& n : *seen) n *= Factors.FadePerTurn;
}

void TTableReading::TheyThrew(int rank) {
  if (Natural(rank)) thrown_[rank] += 1;
}

void TTableReading::TheyLeftThePile(int topRank, bool couldTakeWithPair) {
  if (couldTakeWithPair && Natural(topRank)) left_[topRank] += 1;
}

void TTableReading::TheyTookThePile() {
  // The pile's cards are known to lie in the hand (the table's known cards):
  // the hidden part of the hand is what it was.
}

TDealWeights TTableReading::Weights(const TGameState& s, TSide me) const {
  TDealWeights w;
  w.NoTriples = Factors.NoTriples && HasMelded(s.Side(Other(me)));
  const TCardPile& theirMelds = s.Side(Other(me)).Melds;
  std::array<bool, ColumnCount> melded{};
  for (int i = 0; i < theirMelds.Count; ++i) melded[theirMelds.Cards[i].Rank % ColumnCount] = true;
  for (int r = FirstNaturalRank; r < ColumnCount; ++r) {
    w.Hand[r] = std::pow(Factors.Threw, thrown_[r]) * std::pow(Factors.PassedPair, left_[r]);
    if (melded[r]) w.Hand[r] *= Factors.Melded;
  }
  return w;
}

}  // namespace canasta
