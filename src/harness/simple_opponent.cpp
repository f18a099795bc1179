#include "harness/simple_opponent.h"

#include "engine/game.h"

namespace canasta {

TSimpleOpponent& SimpleOpponent() {
  static TSimpleOpponent opponent;
  return opponent;
}

void TSimpleOpponent::ComputerTurn(TGame& g) {
  g.TakeUpTurn(TSide::Opponent);

  // Nothing to draw: end the hand as the End Hand button would.
  if (g.State().Stock.Count == 0) {
    g.EndHandOnEmptyStock(TSide::Opponent);
    return;
  }

  // Draw; a red three is laid out at once and, under the rule, replaced.
  bool again = true;
  while (again && g.State().Stock.Count > 0) {
    const TCard card = g.DrawStockCard(TSide::Opponent);
    again = IsRedThree(card.Code) && g.Rules.DrawExtra;
  }

  // Discard the first card, unless that would leave it out without canastas.
  const bool mayGoOut = g.State().Opponent().MeldStatus.Canastas >= g.Rules.NumberOfCanastas;
  if (g.State().Opponent().Hand.Count >= 2 || (g.State().Opponent().Hand.Count == 1 && mayGoOut))
    g.DiscardFromHand(TSide::Opponent, 0);
  else
    g.PassDiscard(TSide::Opponent);
  g.CheckEndOfHand();
}

}  // namespace canasta
