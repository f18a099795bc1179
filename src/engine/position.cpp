// Whole positions and the few turn marks that the players outside the
// engine (the computer levels, the partner's messages) set as they move.
#include "engine/game.h"

namespace canasta {

void TGame::LoadPosition(const TGameState& position) {
  static_cast<TGameState&>(*this) = position;
  // A side that has drawn in the loaded turn draws no more.
  for (TSideState& side : Sides) {
    side.Turn.StockDraws = -1;
    side.Turn.Melded.fill(0);
  }
  // Whoever loads it says where it came from (MarkPositionFromPartner).
  handFromPartner_ = matchFromPartner_ = false;
  ForgetRightClick();
  CheckAfterAction();
}

void TGame::DealPartnersStock(const moves::Deal& m) {
  Host.SetBusyCursor(true);
  Events->Sound(TSoundEvent::Deal, 0);
  // The local player draws first exactly when the partner does not.
  PlayerStarts = m.SenderStarts ? 0 : 1;
  if (Options.ShowTurns)
    Host.ShowWhoDrawsFirst(
        PlayerStarts ? TText(CANASTA_TEXT("Engine", "It's your turn to draw first."))
                     : TText::Composed(CANASTA_TEXT("Engine", "It's %1's turn to draw first."),
                                       {OpponentNameText()}));
  ResetHandState();
  for (int slot = 0; slot < DeckSize; ++slot) {
    TCard c = MakeCard(m.Stock[slot].Code, m.Stock[slot].Deck);
    c.FaceUp = 0;
    Stock.Cards[slot] = c;
  }
  Stock.Count = DeckSize;
  Events->HandDealt();
  // The dealer gave its partner (the local player) the first 15 cards.
  DealFromStock(true);
  TakeTurnSnapshot();
  PlayerMinimumMeld = MinimumMeld(Player().Score);
  Host.RepaintAll();
  const bool playerStarts = PlayerStarts != 0;
  OpponentsTurn = playerStarts ? 0 : 1;
  Opponent().TurnPhase = playerStarts ? PhaseOpponent : PhaseDraw;
  DiscardPileSpread = 1;
  SetTurnPhase(playerStarts ? PhaseDraw : PhaseOpponent);
  PlayerStarts = playerStarts ? 0 : 1;
  Host.SetBusyCursor(false);
}

void TGame::AbandonHand() {
  OpponentsTurn = 0;
  DealHand(false);
}

void TGame::PartnerStartsNewGame() {
  Opponent().Score = 0;
  Player().Score = 0;
  matchFromPartner_ = false;
  GameInProgress = 0;
}

void TGame::ClearScores() {
  Player().Score = 0;
  Opponent().Score = 0;
  matchFromPartner_ = false;
}

void TGame::MarkTurnProgress(TSide side, uint8_t phase) {
  if (side == TSide::Opponent)
    Opponent().TurnPhase = phase;
  else
    SetTurnPhase(phase);
}

void TGame::TakeUpTurn(TSide side) {
  OpponentsTurn = side == TSide::Opponent ? 1 : 0;
  if (side == TSide::Opponent) Opponent().TurnPhase = OpponentPhaseStart;
}

void TGame::NoteTurnStartMeldValues(TSide side) {
  if (side == TSide::Opponent) {
    Player().MeldValueBeforeTurn = CountPlayerColumnsAndValue();
  } else {
    Player().MeldValue = MeldValueOfTable(TSide::Player);
    Opponent().MeldValueBeforeTurn = Opponent().MeldValue;
  }
}

void TGame::NoteMeldValueBeforeTurn(TSide side) {
  Side(side).MeldValueBeforeTurn = Side(side).MeldValue;
}

}  // namespace canasta
