// The player's controls as the engine keeps them: the right click counted
// towards a double one, the keyboard mode, the turn phase and its status
// text, hints and notices. Clicks, keys and drops reach the engine through
// the table's input (layout/table_input.h).
#include <utility>

#include "engine/game.h"

namespace canasta {

void TGame::CheckAfterAction() {
  if (!CheckAfterEveryAction || !invariantFailure_.empty()) return;
  invariantFailure_ = CheckInvariants();
}

void TGame::ReportInvariantFailure(const std::string& failure) {
  if (invariantFailure_.empty()) invariantFailure_ = failure;
}

std::string TGame::TakeInvariantFailure() {
  return std::exchange(invariantFailure_, {});
}

void TGame::BeginClick(bool startsGame, bool handRightClick) {
  if (startsGame) GameInProgress = 1;
  if (DiscardPileSpread) {
    DiscardPileSpread = 0;
    Host.RepaintAll();
  }
  // A hand index remembered for the double right click is only meaningful
  // while the hand stays as it was; any other click may change it.
  if (!handRightClick) ForgetRightClick();
}

bool TGame::CountRightClick(int index) {
  if (index != lastRightClickIndex_) {
    lastRightClickIndex_ = index;
    rightClickCount_ = 0;
  } else if (rightClickCount_ < MouseOption) {
    ++rightClickCount_;
  }
  if (rightClickCount_ != MouseOption) return false;
  ForgetRightClick();
  return true;
}

void TGame::EnterKeyboardMode(uint8_t mode) {
  keyboardMode_ = mode;
  SetTurnPhase(PhaseKeyMeld + mode);
}

// The status text is written in place: the phase changes several times a
// turn, and a new string each time showed in the engine's speed.
TText PhaseText(const TGame& g, int phase, bool forOpponentsTurn) {
  if (phase == PhaseDraw && g.State().StockExhausted) return StockExhaustedText;
  if (phase == PhaseOpponent && forOpponentsTurn && g.IsNetworkGame())
    return TText::Composed(CANASTA_TEXT("Engine", "It's %1's turn"), {g.OpponentNameText()});
  if (phase == PhaseOpponent && forOpponentsTurn)
    return CANASTA_TEXT("Engine", "It's the computer's turn");
  return TurnPhaseTexts[phase];
}

void TGame::HintSeen() {
  if (!statusHintShown_) return;
  HintIndex = HintNone;
  ShowTurnPhaseText();
}

void TGame::ShowTurnPhaseText() {
  statusHintShown_ = 0;
  SetStatus(PhaseText(*this, Player().TurnPhase, true), false);
}

void TGame::SetStatus(const TText& text, bool hint) {
  status_ = text;
  statusFormatted_ = false;
  statusIsHint_ = hint;
  Host.ShowStatus(status_, hint);
}

const std::string& TGame::StatusText() const {
  if (!statusFormatted_) {
    status_.EnglishInto(statusText_);
    statusFormatted_ = true;
  }
  return statusText_;
}

void TGame::DisplayHint(const TText& hint) {
  statusHintShown_ = 1;
  SetStatus(hint, false);
}

void TGame::ShowStatusLine(const TText& text) {
  SetStatus(text, false);
}

void TGame::ShowNotice(const TText& notice) {
  notice_ = notice;
  SetStatus(notice, true);
}

void TGame::SetTurnPhase(int phase) {
  if (phase == PhaseMeldSingle && MouseOption == 1)
    phase = PhaseMeldDouble;
  else if (phase == PhaseMeldDouble && MouseOption == 0)
    phase = PhaseMeldSingle;
  if (phase < 0 || phase > PhaseHandOver) return;
  Player().TurnPhase = static_cast<uint8_t>(phase);
  HintIndex = HintNone;
  notice_ = {};
  SetStatus(PhaseText(*this, phase, true), false);
  Host.SetEndHandButton(StockExhausted, phase == PhaseDraw);
}

void TGame::ShowHint(int index) {
  HintIndex = static_cast<uint8_t>(index);
  if (index == HintNone) {
    // The table's own text: after a hint during the opponent's turn that is
    // the plain phase 8 text.
    SetStatus(PhaseText(*this, Player().TurnPhase, false), false);
    return;
  }
  SetStatus(HintText(index, MeldError), true);
}

void TGame::ToggleOpponentCards() {
  OpponentCardsShown = OpponentCardsShown ? 0 : 1;
  for (int i = 0; i < Opponent().Hand.Count; ++i)
    Opponent().Hand.Cards[i].FaceUp = OpponentCardsShown;
  TableChanged({TTablePart::OpponentCards});
}

}  // namespace canasta
