#include "harness/simple_opponent.h"

#include "engine/game.h"

namespace canasta {

TSimpleOpponent& SimpleOpponent() {
  static TSimpleOpponent opponent;
  return opponent;
}

bool TSimpleOpponent::PlayTurn(const TGame& g, const TLevelTurn& turn, IMoveSink& sink) {
  const TSideState& me = g.State().Side(turn.Side);
  // Nothing to draw: end the hand as the End Hand button would.
  if (g.State().Stock.Count == 0) {
    sink.Make(moves::EndHand{});
    return false;  // the hand is over: nothing to close
  }

  // Draw; a red three is laid out at once and, under the rule, replaced.
  bool again = true;
  while (again && g.State().Stock.Count > 0) {
    const int melds = me.Melds.Count;
    sink.Make(moves::DrawNew{});
    again = me.Melds.Count > melds && IsRedThree(me.Melds.Top().Code) && g.Rules.DrawExtra;
  }

  // Discard the first card, unless that would leave it out without canastas.
  const bool mayGoOut = me.MeldStatus.Canastas >= g.Rules.NumberOfCanastas;
  if (me.Hand.Count >= 2 || (me.Hand.Count == 1 && mayGoOut))
    sink.Make(moves::DiscardHandCard{0});
  else
    sink.Make(moves::PassDiscard{});
  return true;
}

}  // namespace canasta
