/*
 * Each override keeps or drops the Beginner's choice on a fair coin from Rng(), and the discard is
 * a uniform index into the hand.
 */
#include "harness/random_level.h"

namespace canasta {

bool TRandomLevel::WantDiscardPile() {
  return TBeginnerPlayer::WantDiscardPile() && Rng().Below(2) == 0;
}

void TRandomLevel::Melding() {
  if (Rng().Below(2) == 0) TBeginnerPlayer::Melding();
}

TDiscardChoice TRandomLevel::ChooseDiscard() {
  TDiscardChoice choice;
  choice.HandIndex = Rng().Below(Mine().Hand.Count);
  return choice;
}

}  // namespace canasta
