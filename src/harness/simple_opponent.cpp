#include "harness/simple_opponent.h"

#include "engine/game.h"

namespace canasta {

TSimpleOpponent& SimpleOpponent() {
  static TSimpleOpponent opponent;
  return opponent;
}

void TSimpleOpponent::ComputerTurn(TGame& g) {
  g.OpponentsTurn = 1;
  g.OpponentTurnPhase = OpponentPhaseStart;
  g.PlayerMeldValueBeforeTurn = g.PlayerMeldValue(false);

  if (g.Stock.Count == 0) {
    // Nothing to draw: end the hand as the End Hand button would.
    g.SetStockExhausted(true);
    g.EndedOnEmptyStock = 1;
    g.CheckEndOfHand();
    return;
  }

  // Draw; a red three is laid out at once and, under the rule, replaced.
  bool again = true;
  while (again && g.Stock.Count > 0) {
    const TCard card = g.TakeFromStock();
    g.OpponentAddToHand(card, true);
    again = false;
    if (IsRedThree(card.Code)) {
      g.OpponentMeldFromHand(g.OpponentHand.Count - 1);
      again = g.Rules.DrawExtra;
    }
  }
  g.OpponentTurnPhase = OpponentPhaseDrawn;

  // Discard the first card, unless that would leave it out without canastas.
  const bool mayGoOut = g.OpponentMeldStatus.Canastas >= g.Rules.NumberOfCanastas;
  if (g.OpponentHand.Count >= 2 || (g.OpponentHand.Count == 1 && mayGoOut)) {
    const TCard card = g.OpponentHand.Cards[0];
    g.OpponentRemoveFromHand(0);
    g.OpponentDiscard(card, card.X, card.Y);
  }
  g.Host.RepaintAll();

  if (g.CheckEndOfHand()) return;
  g.OpponentMeldValueBeforeTurn = g.OpponentMeldValue;
  g.OpponentsTurn = 0;
  g.SetTurnPhase(PhaseDraw);
  g.OpponentTurnPhase = OpponentPhaseFinished;
}

}  // namespace canasta
