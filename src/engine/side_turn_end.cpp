// The operations that end a side's turn or its hand: the discards, the
// pass, the hand-over on the empty stock, and whether the side has gone out.
#include "engine/meld_columns.h"
#include "engine/side_move_parts.h"

namespace canasta {

using namespace side_move;

void TGame::PutHandCardOnPile(TSide side, int handIndex, TMover mover) {
  TCard card = Side(side).Hand.Cards[handIndex];
  card.FaceUp = 1;
  const TTablePlace from = CardAt(HandOf(side), handIndex);
  Report(*this, side, moves::Discard{card.Code});
  if (CardFliesBeforeHandCloses(mover)) {
    TakeOutOfHand(side, handIndex, &card);
  } else {
    RemoveFromHand(side, handIndex);
    Host.MoveCardAnimated(card, from, OnDiscardPile);
  }
  PutOnPile(*this, card);
}

void TGame::PutRedThreeOnPile(TSide side, int meldIndex) {
  TSideState& s = Side(side);
  const TTablePlace from = CardAt(MeldsOf(side), meldIndex);
  TCard card = RemoveCardAt(s.Melds, meldIndex);
  card.FaceUp = 1;
  Report(*this, side, moves::DiscardRedThree{card.Code});
  Host.MoveCardAnimated(card, from, OnDiscardPile);
  // The player's threes close up; the opponent's row is drawn anew once
  // its turn ends.
  if (side == TSide::Player) ColumnClosed(TPileKind::PlayerMelds, from);
  PutOnPile(*this, card);
}

void TGame::DiscardFromHand(TSide side, int handIndex) {
  const TSideMove move(*this, side);
  const TCardPile& hand = Side(side).Hand;
  if (handIndex >= 0 && handIndex < hand.Count)
    PutHandCardOnPile(side, handIndex, TMover::SideOperation);
  EndTurn(side);
}

void TGame::DiscardRedThree(TSide side, int meldIndex) {
  const TSideMove move(*this, side);
  TSideState& s = Side(side);
  if (meldIndex >= 0 && meldIndex < s.Melds.Count && IsRedThree(s.Melds.Cards[meldIndex].Code))
    PutRedThreeOnPile(side, meldIndex);
  EndTurn(side);
}

void TGame::PassDiscard(TSide side) {
  const TSideMove move(*this, side);
  Report(*this, side, moves::PassDiscard{});
  EndTurn(side);
  // The player is told of the opponent's pass; a level playing the player's
  // side needs no notice of its own.
  if (side == TSide::Player) return;
  Host.MessageBox(
      TMessageKind::Information,
      IsNetworkGame()
          ? TText::Composed(CANASTA_TEXT("Engine", "%1 passes the discard."), {OpponentNameText()})
          : TText(CANASTA_TEXT("Engine", "The computer passes the discard.")));
}

void TGame::EndTurn(TSide side) {
  const TSideMove move(*this, side);
  // A taking left pending cannot outlast the turn.
  PileTakingSettled(side);
  Side(side).Turn.TopCardInHand = {};
  if (side == TSide::Player) {
    // As the player's own discard leaves it; the opponent's turn starts once
    // whoever plays the player's side has finished (TComputerBase).
    ClearUndo();
    Player().Turn.HasDrawn = 0;
    Player().Turn.MayTakePile = 1;
    Player().Turn.TopCardPending = 0;
    Player().Turn.PileTakingPending = 0;
    Player().Turn.StockDrawsThisTurn = 0;
    OpponentsTurn = 1;
    Opponent().TurnPhase = OpponentPhaseStart;
    Host.RepaintAll();
    SetTurnPhase(PhaseOpponent);
    return;
  }
  OpponentsTurn = 0;
  Opponent().TurnPhase = OpponentPhaseFinished;
  Player().MeldValueBeforeTurn = CountPlayerColumnsAndValue();
  // The whole table: the pile counts, the frozen mark and a fanned pile lie
  // outside the card rectangles, and a full repaint costs under 2 ms.
  Host.RepaintAll();
  SetTurnPhase(PhaseDraw);
}

bool TGame::EndHandOnEmptyStock(TSide side) {
  const TSideMove move(*this, side);
  Report(*this, side, moves::HandOver{});
  EndedOnEmptyStock = 1;
  SetStockExhausted(Stock.Count == 0);
  return CheckEndOfHand();
}

bool TGame::HasGoneOut(TSide side) const {
  const TSideState& s = Side(side);
  if (s.Hand.Count != 0 || s.Turn.TopCardPending) return false;
  // The meld check of a table with an empty hand is the test of going out.
  return SideTableError(side, 0, MinimumMeldOf(side)).Kind == MeldErrorNone;
}

}  // namespace canasta
