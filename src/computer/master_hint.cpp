#include "computer/master_hint.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/meld_columns.h"

namespace canasta {

namespace {

std::vector<TCardId> IdsOf(const TCardPile& pile) {
  std::vector<TCardId> ids;
  for (int i = 0; i < pile.Count; ++i) ids.push_back({pile.Cards[i].Code, pile.Cards[i].Deck});
  return ids;
}

// The meld column the card lies in (0 when it is not among the melds).
uint8_t ColumnOf(const TCardPile& melds, const TCardId& id) {
  for (int i = 0; i < melds.Count; ++i)
    if (melds.Cards[i].Code == id.Code && melds.Cards[i].Deck == id.Deck)
      return melds.Cards[i].Column;
  return 0;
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
struct TFirstStep : IMatchEvents {
  TSide Side = TSide::Opponent;
  const TGame* Game = nullptr;
  TMasterMove Move;
  bool Done = false;
  int Stock = 0, Pile = 0;
  TCardId Top{};
  std::vector<TCardId> Melds;

  void Start() {
    Stock = Game->State().Stock.Count;
    Pile = Game->State().DiscardPile.Count;
    if (Pile > 0)
      Top = {Game->State().DiscardPile.Top().Code, Game->State().DiscardPile.Top().Deck};
    Melds = IdsOf(Game->State().Side(Side).Melds);
    FirstMeld = Game->MeldValueOfTable(Side) == 0;
    HandAtStart = IdsOf(Game->State().Side(Side).Hand);
  }
  bool FirstMeld = false;
  std::vector<TCardId> HandAtStart;
  void SideMoveDone(TSide mover) override { Moved(mover); }
  void Moved(TSide mover) {
    if (mover != Side || Done) return;
    const TGame& g = *Game;
    using K = TMasterMove::TKind;
    if (Move.Kind == K::None) {
      if (g.State().Stock.Count < Stock) {
        Move.Kind = K::DrawStock;
        Done = true;
      } else if (g.State().DiscardPile.Count < Pile) {
        Move.Kind = K::TakePile;
        Pile = g.State().DiscardPile.Count;
      } else if (g.State().Player().TurnPhase == PhaseHandOver || g.State().EndedOnEmptyStock) {
        Move.Kind = K::EndHand;
        Done = true;
      }
      return;
    }
    // Taking the pile: the melds of the turn until its discard (or its
    // end); Finish keeps those that joined the top card's column.
    if (g.State().DiscardPile.Count > Pile || g.State().Player().TurnPhase == PhaseHandOver) {
      Done = true;
      return;
    }
    Pile = g.State().DiscardPile.Count;  // the least it has held since the taking
    const std::vector<TCardId> now = IdsOf(g.State().Side(Side).Melds);
    for (const TCardId& id : Added(Melds, now))
      if (!(id == Top)) {
        Move.Cards.push_back(id);
        Move.Columns.push_back(ColumnOf(g.State().Side(Side).Melds, id));
      }
    Melds = now;
  }
  // The hand cards the top card was melded with, where it reached the melds;
  // for a first meld every meld of the turn, as all of them may be needed
  // to reach the minimum that lets the pile come in.
  void Finish() {
    if (Move.Kind != TMasterMove::TKind::TakePile) return;
    // Only what the hand held: cards of the pile melded once it came in
    // (and its red threes) are no part of taking it.
    std::vector<TCardId> hand = HandAtStart;
    TMasterMove fromHand{Move.Kind, {}, {}};
    for (size_t i = 0; i < Move.Cards.size(); ++i) {
      const auto at = std::find(hand.begin(), hand.end(), Move.Cards[i]);
      if (at == hand.end()) continue;
      hand.erase(at);
      fromHand.Cards.push_back(Move.Cards[i]);
      fromHand.Columns.push_back(Move.Columns[i]);
    }
    Move = fromHand;
    if (FirstMeld) return;
    const TCardPile& melds = Game->State().Side(Side).Melds;
    int topColumn = -1;
    for (int i = 0; i < melds.Count; ++i)
      if (melds.Cards[i].Code == Top.Code && melds.Cards[i].Deck == Top.Deck)
        topColumn = melds.Cards[i].Column;
    if (topColumn < 0) return;
    TMasterMove kept{Move.Kind, {}, {}};
    for (size_t i = 0; i < Move.Cards.size(); ++i)
      if (Move.Columns[i] == topColumn) {
        kept.Cards.push_back(Move.Cards[i]);
        kept.Columns.push_back(Move.Columns[i]);
      }
    Move = kept;
  }
};

// Whether the player may throw the move's card now: the rules' own answer
// to that discard, asked of the game as it stands.
bool PlayerMayThrow(const TGame& game, const TMasterMove& move) {
  const TCardPile& hand = game.State().Player().Hand;
  for (int i = 0; i < hand.Count; ++i)
    if (hand.Cards[i].Code == move.Cards[0].Code && hand.Cards[i].Deck == move.Cards[0].Deck)
      return game.Check(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(i)}).Ok();
  return false;
}

// The player's melds of one or two cards (a pile taken with cards the
// player has not melded all of) completed to three from the hand: naturals
// of the rank first, then wildcards while the naturals stay the most.
TMasterMove FillShortColumns(const TGame& game) {
  TMasterMove move;
  move.Kind = TMasterMove::TKind::Meld;
  const TCardPile& hand = game.State().Player().Hand;
  std::vector<bool> used(hand.Count, false);
  const auto tallies = TallyMeldColumns(game.State().Player().Melds);
  for (int column = 3; column < ColumnCount; ++column) {
    const TColumnTally& t = tallies[column];
    if (t.Count == 0 || t.Count >= 3) continue;
    int naturals = t.Naturals, wildcards = t.Wildcards;
    for (int pass = 0; pass < 2 && naturals + wildcards < 3; ++pass)
      for (int i = 0; i < hand.Count && naturals + wildcards < 3; ++i) {
        const TCard& c = hand.Cards[i];
        const bool fits =
            pass == 0 ? c.Rank == column : IsWildcard(c.Code) && naturals > wildcards + 1;
        if (used[i] || !fits) continue;
        used[i] = true;
        (pass == 0 ? naturals : wildcards) += 1;
        move.Cards.push_back({c.Code, c.Deck});
        move.Columns.push_back(static_cast<uint8_t>(column));
      }
  }
  // Never the whole hand: a card stays for the discard.
  if (static_cast<int>(move.Cards.size()) >= hand.Count) move.Cards.clear();
  return move;
}

// While the player takes the pile the next step is the rules' own, not a
// choice: the top card's rank from the hand, else a wildcard onto it, else
// towards the first meld's minimum a rank held three times, a pair with a
// wildcard, or a wildcard onto a meld; else taking the pile back.
TMasterMove FinishTakingPile(const TGame& game) {
  const TGameState& s = game.State();
  const TCardPile& hand = s.Player().Hand;
  const int rank = s.Player().Turn.TakenTopRank;
  TMasterMove move;
  move.Kind = TMasterMove::TKind::Meld;
  const auto add = [&](const TCard& c, int column) {
    move.Cards.push_back({c.Code, c.Deck});
    move.Columns.push_back(static_cast<uint8_t>(column));
  };
  for (int i = 0; i < hand.Count && move.Cards.size() < 2; ++i)
    if (hand.Cards[i].Rank == rank && IsNatural(hand.Cards[i].Code)) add(hand.Cards[i], rank);
  if (!move.Cards.empty()) return move;
  const auto tallies = TallyMeldColumns(s.Player().Melds);
  if (!s.Player().Turn.NaturalPairNeeded &&
      tallies[rank].Count < s.Player().Turn.MeldCountBeforeTake + 3)
    for (int i = 0; i < hand.Count; ++i)
      if (IsWildcard(hand.Cards[i].Code)) {
        add(hand.Cards[i], rank);
        return move;
      }
  std::array<int, ColumnCount> held{};
  int wildcard = -1;
  for (int i = 0; i < hand.Count; ++i) {
    if (IsNatural(hand.Cards[i].Code) && hand.Cards[i].Rank >= 4) ++held[hand.Cards[i].Rank];
    if (IsWildcard(hand.Cards[i].Code) && wildcard < 0) wildcard = i;
  }
  // Never the whole hand: a card stays for the discard.
  const auto leavesACard = [&] { return static_cast<int>(move.Cards.size()) < hand.Count; };
  const auto start = [&] { move.Cards.clear(), move.Columns.clear(); };
  for (int pairs = 0; pairs < 2; ++pairs)
    for (int r = 4; r < ColumnCount; ++r) {
      // Three of a rank first; then a pair with a wildcard.
      if (r == rank || (pairs == 0 ? held[r] < 3 : held[r] != 2)) continue;
      if (pairs == 1 && wildcard < 0) break;
      start();
      for (int i = 0; i < hand.Count; ++i)
        if (hand.Cards[i].Rank == r && IsNatural(hand.Cards[i].Code) && move.Cards.size() < 3)
          add(hand.Cards[i], r);
      if (pairs == 1) add(hand.Cards[wildcard], r);
      if (leavesACard()) return move;
    }
  // A wildcard more on a meld it leaves legal, the top card's meld first.
  start();
  std::vector<int> columns = {rank};
  for (int c = 3; c < ColumnCount; ++c) columns.push_back(c);
  if (wildcard >= 0 && hand.Count > 1)
    for (int to : columns) {
      const TColumnTally& t = tallies[to];
      if (t.Count < 3 || t.Count >= 7 || t.Naturals <= t.Wildcards) continue;
      add(hand.Cards[wildcard], to);
      return move;
    }
  // Nothing in the hand completes the taking: only taking it back is left.
  return {TMasterMove::TKind::TakePileBack, {}, {}};
}

}  // namespace

// Reaches the Master's own steps of a turn on a scratch table.
class TMasterHintRunner {
 public:
  // The next step after the draw: melds, or else the discard. original is
  // the position g was copied from, to start again without melding when the
  // Master's melds would only make a first meld short of its minimum.
  static TMasterMove AfterDraw(TMasterPlayer& m, TGame& g, TSide side, const TGame& original) {
    TMasterMove move;
    TLevelMoves sink(g, side);
    m.Attach(g, sink, side);
    m.SeedFrom(g);
    m.InitialMinimum = MinimumMeld(g.State().Side(side).Score);
    m.Count();
    const std::vector<TCardId> hand = IdsOf(g.State().Side(side).Hand);
    // From the table: the player's own clicks leave the kept value behind.
    const int32_t valueBefore = g.MeldValueOfTable(side);
    m.Melding();
    const TSideState& s = g.State().Side(side);
    const int32_t valueAfter = g.MeldValueOfTable(side);
    const bool shortFirstMeld =
        valueBefore == 0 && valueAfter > 0 && valueAfter < MinimumMeld(s.Score);
    if (s.Hand.Count < static_cast<int>(hand.size()) && !shortFirstMeld) {
      const bool goesOut = s.Hand.Count == 0;
      move.Kind = goesOut ? TMasterMove::TKind::GoOut : TMasterMove::TKind::Meld;
      for (const TCardId& id : Added(IdsOf(s.Hand), hand)) {
        // A player melds black threes only as the last cards, going out.
        if (IsBlackThree(id.Code) && !goesOut) continue;
        move.Cards.push_back(id);
        move.Columns.push_back(ColumnOf(s.Melds, id));
      }
      if (!move.Cards.empty()) return move;
      move = {};
    }
    if (s.Hand.Count < static_cast<int>(hand.size())) {
      // Only a short first meld (or black threes the player may not meld
      // yet): the advice is the discard, melding nothing.
      g.CopyPositionFrom(original);
      m.Attach(g, sink, side);
      m.SeedFrom(g);
    }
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
  const bool sidesTurn = (game.State().OpponentsTurn != 0) != player;
  if (!sidesTurn || game.State().Player().TurnPhase == PhaseHandOver) return {};
  const bool atStart =
      player ? !game.State().Player().Turn.HasDrawn && game.State().Player().TurnPhase == PhaseDraw
             : game.State().Opponent().TurnPhase == OpponentPhaseStart;
  const bool drawn = player ? game.State().Player().Turn.HasDrawn &&
                                  !game.State().Player().Turn.PileTakingPending &&
                                  !game.State().Player().Turn.TopCardPending
                            : game.State().Opponent().TurnPhase == OpponentPhaseDrawn;
  const bool takingPile = player && (game.State().Player().Turn.PileTakingPending ||
                                     game.State().Player().Turn.TopCardPending);
  if (takingPile) return FinishTakingPile(game);
  if (!atStart && !drawn) return {};

  TSilentHost host;
  auto scratch = std::make_unique<TGame>(host);
  scratch->CopyPositionFrom(game);
  scratch->Reconfigure([&game](TMatchConfig& c) {
    c.KeepOpponentKnownCards = game.KeepOpponentKnownCards;
    c.Computer = nullptr;
    c.CheckAfterEveryAction = false;
  });
  TMasterPlayer master(settings);
  master.Cancel = cancel;
  master.PlaySide(side);
  TMasterMove move;
  if (atStart) {
    TFirstStep step;
    step.Side = side;
    step.Game = scratch.get();
    step.Start();
    scratch->Subscribe(&step);
    scratch->PlayLevelTurn(master, side);
    step.Finish();
    move = step.Move;
  } else {
    move = TMasterHintRunner::AfterDraw(master, *scratch, side, game);
    if (player && move.Kind == TMasterMove::TKind::Discard && !PlayerMayThrow(game, move))
      if (TMasterMove fill = FillShortColumns(game); !fill.Cards.empty()) move = fill;
  }
  if (cancel && cancel->load()) return {};
  return move;
}

}  // namespace canasta
