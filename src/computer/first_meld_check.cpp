// The computer's first meld must reach the minimum its score asks for, as the
// player's meld check demands of the player. The levels' plans count on cards
// they do not always meld, so the frame checks what they actually lay.
#include "computer/computer_base.h"

namespace canasta {

namespace {

// One scratch table per thread, kept: building a game for every look ahead
// would cost more than playing the taking out.
TGame& ScratchTable() {
  static thread_local TSilentHost host;
  static thread_local TGame scratch(host);
  return scratch;
}

}  // namespace

bool TComputerBase::TakingReachesMinimum() const {
  if (Mine().MeldValue != 0) return true;
  TGame& scratch = ScratchTable();
  scratch.CopyPositionFrom(*G);
  scratch.Reconfigure([](TMatchConfig& c) {
    c.MoveDelay = 0;
    c.CheckAfterEveryAction = false;
  });
  const std::unique_ptr<TComputerBase> level = Clone();
  level->AfterMelding = nullptr;
  TLevelMoves sink(scratch, Me);
  level->Attach(scratch, sink);
  level->TakePile();
  return scratch.State().Side(Me).MeldValue >= MinimumMeld(Mine().Score);
}

void TComputerBase::WithdrawShortFirstMeld() {
  const int32_t value = Mine().MeldValue;
  // Everything but the red threes was melded in this turn.
  if (value == 0 || value >= MinimumMeld(Mine().Score) || Mine().MeldValueBeforeTurn != 0) return;
  // Going out asks no minimum, and the partner's engine ends the hand on the
  // meld that empties it: there is nothing left to take back.
  if (Mine().Hand.Count == 0 && G->HasGoneOut(Me)) return;
  for (int i = Mine().Melds.Count - 1; i >= 0; --i)
    if (!IsRedThree(Mine().Melds.Cards[i].Code)) Make(moves::UndoMeldAt{static_cast<uint8_t>(i)});
  CardsMoved();
}

}  // namespace canasta
