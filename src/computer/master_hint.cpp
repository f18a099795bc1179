#include "computer/master_hint.h"

#include <algorithm>
#include <memory>

namespace canasta {

namespace {

std::vector<TCardId> IdsOf(const TCardPile& pile) {
  std::vector<TCardId> ids;
  for (int i = 0; i < pile.Count; ++i) ids.push_back({pile.Cards[i].Code, pile.Cards[i].Deck});
  return ids;
}

// The cards of after that before did not hold (each physical card once).
std::vector<TCardId> Added(const std::vector<TCardId>& before, const std::vector<TCardId>& after) {
  std::vector<TCardId> rest = before, added;
  for (const TCardId& id : after) {
    const auto it = std::find(rest.begin(), rest.end(), id);
    if (it != rest.end())
      rest.erase(it);
    else
      added.push_back(id);
  }
  return added;
}

// Watches the side's moves on the scratch table and keeps its first step:
// the draw, the pile with the hand cards melded with its top card, or the
// end of the hand.
struct TFirstStep {
  TSide Side = TSide::Opponent;
  const TGame* Game = nullptr;
  TMasterMove Move;
  bool Done = false;
  int Stock = 0, Pile = 0;
  TCardId Top{};
  std::vector<TCardId> Melds;

  void Start() {
    Stock = Game->Stock.Count;
    Pile = Game->DiscardPile.Count;
    if (Pile > 0) Top = {Game->DiscardPile.Top().Code, Game->DiscardPile.Top().Deck};
    Melds = IdsOf(Game->Side(Side).Melds);
  }
  void Moved(TSide mover) {
    if (mover != Side || Done) return;
    const TGame& g = *Game;
    using K = TMasterMove::TKind;
    if (Move.Kind == K::None) {
      if (g.Stock.Count < Stock) {
        Move.Kind = K::DrawStock;
        Done = true;
      } else if (g.DiscardPile.Count < Pile) {
        Move.Kind = K::TakePile;
      } else if (g.TurnPhase == PhaseHandOver || g.EndedOnEmptyStock) {
        Move.Kind = K::EndHand;
        Done = true;
      }
      return;
    }
    // Taking the pile: the hand cards melded until the rest comes in.
    const std::vector<TCardId> now = IdsOf(g.Side(Side).Melds);
    for (const TCardId& id : Added(Melds, now))
      if (!(id == Top)) Move.Cards.push_back(id);
    Melds = now;
    if (g.DiscardPile.Count == 0) Done = true;
  }
};

}  // namespace

// Reaches the Master's own steps of a turn on a scratch table.
class TMasterHintRunner {
 public:
  static TMasterMove AfterDraw(TMasterPlayer& m, TGame& g, TSide side) {
    TMasterMove move;
    m.Attach(g, side);
    m.SeedFrom(g);
    m.InitialMinimum = MinimumMeld(g.Side(side).Score);
    m.Count();
    const std::vector<TCardId> hand = IdsOf(g.Side(side).Hand);
    const int32_t valueBefore = g.Side(side).MeldValue;
    m.Melding();
    const TSideState& s = g.Side(side);
    const bool shortFirstMeld =
        valueBefore == 0 && s.MeldValue > 0 && s.MeldValue < MinimumMeld(s.Score);
    if (s.Hand.Count < static_cast<int>(hand.size()) && !shortFirstMeld) {
      move.Kind = s.Hand.Count == 0 ? TMasterMove::TKind::GoOut : TMasterMove::TKind::Meld;
      move.Cards = Added(IdsOf(s.Hand), hand);
      return move;
    }
    if (s.Hand.Count < static_cast<int>(hand.size())) return move;  // only a short first meld
    m.Count();
    const TDiscardChoice d = m.ChooseDiscard();
    if (d.FromMelds && d.MeldIndex >= 0 && d.MeldIndex < s.Melds.Count) {
      move.Kind = TMasterMove::TKind::DiscardRedThree;
      move.Cards = {{s.Melds.Cards[d.MeldIndex].Code, s.Melds.Cards[d.MeldIndex].Deck}};
    } else if (!d.FromMelds && d.HandIndex >= 0 && d.HandIndex < s.Hand.Count) {
      move.Kind = TMasterMove::TKind::Discard;
      move.Cards = {{s.Hand.Cards[d.HandIndex].Code, s.Hand.Cards[d.HandIndex].Deck}};
    }
    return move;
  }
};

TMasterMove MasterNextMove(const TGame& game, TSide side, const TMasterSettings& settings,
                           const std::atomic<bool>* cancel) {
  const bool player = side == TSide::Player;
  const bool sidesTurn = (game.OpponentsTurn != 0) != player;
  if (!sidesTurn || game.TurnPhase == PhaseHandOver) return {};
  const bool atStart = player ? !game.HasDrawn && game.TurnPhase == PhaseDraw
                              : game.OpponentTurnPhase == OpponentPhaseStart;
  const bool drawn = player ? game.HasDrawn && !game.PileTakingPending && !game.TopCardPending
                            : game.OpponentTurnPhase == OpponentPhaseDrawn;
  if (!atStart && !drawn) return {};

  TSilentHost host;
  auto scratch = std::make_unique<TGame>(host);
  scratch->CopyPositionFrom(game);
  scratch->KeepOpponentKnownCards = game.KeepOpponentKnownCards;
  scratch->Computer = nullptr;
  scratch->CheckAfterEveryAction = false;
  TMasterPlayer master(settings);
  master.Cancel = cancel;
  master.PlaySide(side);
  TMasterMove move;
  if (atStart) {
    TFirstStep step;
    step.Side = side;
    step.Game = scratch.get();
    step.Start();
    scratch->SideMoveDone = [&step](TSide mover) { step.Moved(mover); };
    master.ComputerTurn(*scratch);
    move = step.Move;
  } else {
    move = TMasterHintRunner::AfterDraw(master, *scratch, side);
  }
  if (cancel && cancel->load()) return {};
  return move;
}

}  // namespace canasta
