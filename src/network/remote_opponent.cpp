#include "network/remote_opponent.h"

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta::net {

int TRemoteOpponent::FindInHand(uint8_t code) const {
  for (int i = game_.Opponent().Hand.Count - 1; i >= 0; --i)
    if (game_.Opponent().Hand.Cards[i].Code == code) return i;
  return -1;
}

void TRemoteOpponent::Apply(const moves::Deal& m) {
  TGame& g = game_;
  g.Host.SetBusyCursor(true);
  g.Events->Sound(TSoundEvent::Deal, 0);
  // The local player draws first exactly when the partner does not.
  g.PlayerStarts = m.SenderStarts ? 0 : 1;
  if (g.Options.ShowTurns)
    g.Host.ShowWhoDrawsFirst(
        g.PlayerStarts
            ? TText(CANASTA_TEXT("Engine", "It's your turn to draw first."))
            : TText(CANASTA_TEXT("Engine", "It's %1's turn to draw first."), g.OpponentName));
  g.ResetHandState();
  for (int slot = 0; slot < DeckSize; ++slot) {
    TCard c = MakeCard(m.Stock[slot].Code, m.Stock[slot].Deck);
    c.X = g.Layout.LeftMargin;
    c.Y = g.Layout.StockTop;
    c.FaceUp = 0;
    g.Stock.Cards[slot] = c;
  }
  g.Stock.Count = DeckSize;
  g.Events->HandDealt();
  // The dealer gave its partner (the local player) the first 15 cards.
  g.DealFromStock(true);
  g.TakeTurnSnapshot();
  g.PlayerMinimumMeld = MinimumMeld(g.Player().Score);
  g.Host.RepaintAll();
  const bool playerStarts = g.PlayerStarts != 0;
  g.OpponentsTurn = playerStarts ? 0 : 1;
  g.OpponentTurnPhase = playerStarts ? PhaseOpponent : PhaseDraw;
  g.DiscardPileSpread = 1;
  g.SetTurnPhase(playerStarts ? PhaseDraw : PhaseOpponent);
  g.PlayerStarts = playerStarts ? 0 : 1;
  g.Host.SetBusyCursor(false);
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
  game_.OpponentTurnPhase = PhaseMeldSingle;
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
  for (int i = 0; i < g.Opponent().Melds.Count; ++i) {
    const TCard& c = g.Opponent().Melds.Cards[i];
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
  for (int i = g.Opponent().Melds.Count - 1; i >= 0 && index < 0; --i)
    if (g.Opponent().Melds.Cards[i].Code == m.Code) index = i;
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
  game_.Opponent().Score = 0;
  game_.Player().Score = 0;
  game_.GameInProgress = 0;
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

// Meld cards into their columns (a wildcard's given column, else its rank);
// a column recorded as a canasta keeps all its cards at its first place.
void PlaceMelds(TCardPile& pile, const std::vector<TWireCard>& cards, const TMeldStatus& status,
                bool growDown) {
  std::array<bool, ColumnCount> placed{};
  for (const TWireCard& w : cards) {
    TCard c = CardOf(w);
    c.FaceUp = 1;
    const int column = w.Column >= 0 ? w.Column : w.Rank;
    if (column < 0 || column >= ColumnCount) continue;
    const bool squared = status.CanastaKind[column] != NoCanasta && placed[column];
    PlaceInColumnAt(pile, growDown, squared, c, column);
    placed[column] = true;
    AddCard(pile, c);
  }
}

// Cards stacked at one place (the stock face down, the pile face up).
void StackAt(TCardPile& pile, const std::vector<TWireCard>& cards, int32_t x, int32_t y,
             uint8_t faceUp) {
  for (const TWireCard& w : cards) {
    TCard c = CardOf(w);
    c.X = x;
    c.Y = y;
    c.FaceUp = faceUp;
    AddCard(pile, c);
  }
}

}  // namespace

void TRemoteOpponent::Apply(const TLoadedGame& m) {
  TGame& g = game_;
  g.ResetHandState();
  StackAt(g.Stock, m.Piles[SecStock], g.Layout.LeftMargin, g.Layout.StockTop, 0);
  for (const TWireCard& w : m.Piles[SecOpponentHand]) {
    TCard c = CardOf(w);
    c.FaceUp = 1;
    PlaceInColumn(g.Player().Hand, true, false, c);
    AddCard(g.Player().Hand, c);
  }
  StackAt(g.DiscardPile, m.Piles[SecDiscardPile], g.Layout.LeftMargin, g.Layout.DiscardTop, 1);
  for (const TWireCard& w : m.Piles[SecPlayerHand]) {
    TCard c = CardOf(w);
    c.X = g.Layout.LeftMargin + g.Opponent().Hand.Count * g.OpponentCardStep();
    c.Y = OpponentHandTop;
    c.FaceUp = 0;
    AddCard(g.Opponent().Hand, c);
  }
  // The two sides trade places: the sender's player is the local opponent.
  g.Opponent().MeldStatus = m.Statuses[0];
  PlaceMelds(g.Opponent().Melds, m.Piles[SecPlayerMelds], g.Opponent().MeldStatus, false);
  g.Player().MeldStatus = m.Statuses[1];
  PlaceMelds(g.Player().Melds, m.Piles[SecOpponentMelds], g.Player().MeldStatus, true);
  g.DiscardFrozen = m.DiscardFrozen;
  g.OpponentTurnPhase = m.TurnPhase;
  g.SetTurnPhase(m.OpponentTurnPhase);
  g.Opponent().MeldValue = m.PlayerMeldValue;
  g.Opponent().Score = m.PlayerScore;
  g.Player().Score = m.OpponentScore;
  g.SetStockExhausted(g.Stock.Count == 0);
  // The message does not say whether the player has drawn: a melding phase does.
  const uint8_t phase = g.TurnPhase;
  const bool drawn = phase == PhaseMeldSingle || phase == PhaseMeldDouble ||
                     (phase >= PhaseKeyMeld && phase <= PhaseKeyWildcard);
  g.HasDrawn = drawn ? 1 : 0;
  g.MayTakePile = drawn ? 0 : 1;
  g.OpponentsTurn = g.TurnPhase == PhaseOpponent ? 1 : 0;
  g.OpponentCardsHidden = 1;
  g.TakeTurnSnapshot();
  g.PlayerMinimumMeld = MinimumMeld(g.Player().Score);
  g.Host.RepaintAll();
}

}  // namespace canasta::net
