#include "network/remote_opponent.h"

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta::net {

void TRemoteOpponent::Apply(const TMove& move) {
  game_.Apply(TSide::Opponent, move);
}

// ---- LOADGAME ----

namespace {

TCard CardOf(const TWireCard& w) {
  TCard c = MakeCard(w.Code, w.Deck);
  c.Rank = w.Rank;
  c.Points = w.Points;
  return c;
}

// Meld cards into their columns (a wildcard's given column, else its rank).
void PlaceMelds(TCardPile& pile, const std::vector<TWireCard>& cards) {
  for (const TWireCard& w : cards) {
    TCard c = CardOf(w);
    c.FaceUp = 1;
    const int column = w.Column >= 0 ? w.Column : w.Rank;
    if (column < 0 || column >= ColumnCount) continue;
    PutInColumn(c, column);
    AddCard(pile, c);
  }
}

// Cards stacked on one pile (the stock face down, the discard pile face up).
void Stack(TCardPile& pile, const std::vector<TWireCard>& cards, uint8_t faceUp) {
  for (const TWireCard& w : cards) {
    TCard c = CardOf(w);
    c.FaceUp = faceUp;
    AddCard(pile, c);
  }
}

// The meld status the cards on a table bear out. A claimed natural canasta
// stays one while seven naturals lie there (a wildcard may join it later);
// any other claim is counted again from the cards.
TMeldStatus StatusOfTable(const TCardPile& melds, const TMeldStatus& claimed) {
  TMeldStatus s;
  s.NaturalCount = claimed.NaturalCount;
  const auto tallies = TallyMeldColumns(melds);
  for (int column = 0; column < ColumnCount; ++column) {
    const TColumnTally& t = tallies[column];
    if (!IsCanastaColumn(t, column)) continue;
    ++s.Canastas;
    constexpr int SevenNaturals = 7;
    const bool natural = t.Naturals == t.Count || (claimed.CanastaKind[column] == NaturalCanasta &&
                                                   t.Naturals >= SevenNaturals);
    s.CanastaKind[column] = column == 1 ? WildCanasta : natural ? NaturalCanasta : MixedCanasta;
    s.NaturalCount[column] = static_cast<uint8_t>(t.Naturals);
  }
  return s;
}

}  // namespace

void TRemoteOpponent::Apply(const TLoadedGame& m) {
  TGame& g = game_;
  g.ResetHandState();
  // The position is built on the emptied table, then taken as a whole.
  TGameState s = g.State();
  Stack(s.Stock, m.Piles[SecStock], 0);
  for (const TWireCard& w : m.Piles[SecOpponentHand]) {
    TCard c = CardOf(w);
    c.FaceUp = 1;
    PutInRankColumn(c);
    AddCard(s.Player().Hand, c);
  }
  Stack(s.DiscardPile, m.Piles[SecDiscardPile], 1);
  for (const TWireCard& w : m.Piles[SecPlayerHand]) {
    TCard c = CardOf(w);
    c.FaceUp = 0;
    AddCard(s.Opponent().Hand, c);
  }
  // The two sides trade places: the sender's player is the local opponent.
  // The sides' canastas are what their melds show, never the claim alone.
  PlaceMelds(s.Opponent().Melds, m.Piles[SecPlayerMelds]);
  s.Opponent().MeldStatus = StatusOfTable(s.Opponent().Melds, m.Statuses[0]);
  PlaceMelds(s.Player().Melds, m.Piles[SecOpponentMelds]);
  s.Player().MeldStatus = StatusOfTable(s.Player().Melds, m.Statuses[1]);
  s.DiscardFrozen = m.DiscardFrozen;
  s.Opponent().TurnPhase = m.TurnPhase;
  if (m.OpponentTurnPhase <= PhaseHandOver) s.Player().TurnPhase = m.OpponentTurnPhase;
  // Counted as the sender counts it: columns of at least three cards.
  s.Opponent().MeldValue = MeldValueOfPile(s.Opponent().Melds, false);
  s.Opponent().Score = m.PlayerScore;
  s.Player().Score = m.OpponentScore;
  // The message does not say whether the player has drawn: a melding phase does.
  const uint8_t phase = s.Player().TurnPhase;
  const bool drawn = phase == PhaseMeldSingle || phase == PhaseMeldDouble ||
                     (phase >= PhaseKeyMeld && phase <= PhaseKeyWildcard);
  s.Player().Turn.HasDrawn = drawn ? 1 : 0;
  s.Player().Turn.MayTakePile = drawn ? 0 : 1;
  s.OpponentsTurn = phase == PhaseOpponent ? 1 : 0;
  s.OpponentCardsHidden = 1;
  TakeTurnSnapshot(s);
  DeriveMeldValuesBeforeTurn(s);
  // The partner in the middle of its turn had the melds of its own snapshot,
  // as its loader counts them.
  if (m.TurnPhase != PhaseDraw && m.TurnPhase < PhaseOpponent) {
    TCardPile before;
    PlaceMelds(before, m.Piles[SecSavedPlayerMelds]);
    s.Opponent().MeldValueBeforeTurn = MeldValueOfPile(before, false);
  }
  s.PlayerMinimumMeld = MinimumMeld(s.Player().Score);
  g.Apply(TSide::Opponent, moves::LoadGame{std::make_shared<const TGameState>(s)});
}

}  // namespace canasta::net
