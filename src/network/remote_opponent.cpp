#include "network/remote_opponent.h"

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta::net {

int TRemoteOpponent::FindInHand(uint8_t code) const {
  for (int i = game_.State().Opponent().Hand.Count - 1; i >= 0; --i)
    if (game_.State().Opponent().Hand.Cards[i].Code == code) return i;
  return -1;
}

void TRemoteOpponent::Apply(const moves::Deal& m) {
  game_.DealPartnersStock(m);
}

void TRemoteOpponent::Apply(const moves::DrawNew&) {
  // Nothing to draw when the partner's stock differs.
  game_.DrawStockCard(TSide::Opponent);
}

void TRemoteOpponent::Apply(const moves::DrawPileTop&) {
  game_.TakePileTop(TSide::Opponent);
}

void TRemoteOpponent::Apply(const moves::DrawPileRest&) {
  game_.TakePileRest(TSide::Opponent);
  // The meld that completed the taking may have emptied the partner's hand:
  // it went out, and the rest of the pile is sent after that meld.
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::UndoPile&) {
  game_.UndoPileTop(TSide::Opponent);
}

void TRemoteOpponent::Apply(const moves::Meld& m) {
  game_.MarkTurnProgress(TSide::Opponent, PhaseMeldSingle);
  const int i = FindInHand(m.Code);
  if (i >= 0) game_.MeldFromHand(TSide::Opponent, i);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::MeldWildcard& m) {
  const int i = FindInHand(m.Code);
  if (i >= 0) game_.MeldWildcard(TSide::Opponent, i, m.Column);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::Undo& m) {
  TGame& g = game_;
  // The last card of that code in that column: the same code may lie in
  // another column too (two decks, wildcards).
  int index = -1;
  for (int i = 0; i < g.State().Opponent().Melds.Count; ++i) {
    const TCard& c = g.State().Opponent().Melds.Cards[i];
    if (c.Code == m.Code && c.Column == m.Column) index = i;
  }
  if (index >= 0) g.UndoMeldCard(TSide::Opponent, index);
}

void TRemoteOpponent::Apply(const moves::Discard& m) {
  game_.DiscardFromHand(TSide::Opponent, FindInHand(m.Code));
  game_.Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::DiscardRedThree& m) {
  TGame& g = game_;
  int index = -1;
  for (int i = g.State().Opponent().Melds.Count - 1; i >= 0 && index < 0; --i)
    if (g.State().Opponent().Melds.Cards[i].Code == m.Code) index = i;
  g.DiscardRedThree(TSide::Opponent, index);
  g.Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::PassDiscard&) {
  game_.PassDiscard(TSide::Opponent);
}

void TRemoteOpponent::Apply(const moves::HandOver&) {
  game_.EndHandOnEmptyStock(TSide::Opponent);
}

void TRemoteOpponent::Apply(const moves::NewGame&) {
  game_.PartnerStartsNewGame();
}

void TRemoteOpponent::GoingOutTest() {
  if (game_.HasGoneOut(TSide::Opponent)) game_.CheckEndOfHand();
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
  s.HasDrawn = drawn ? 1 : 0;
  s.MayTakePile = drawn ? 0 : 1;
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
  g.LoadPosition(s);
  g.MarkPositionFromPartner();
  g.ShowLoadedPosition();
  g.Host.RepaintAll();
}

}  // namespace canasta::net
