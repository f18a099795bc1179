#include "network/remote_opponent.h"

#include "engine/game.h"
#include "engine/meld_columns.h"
#include "storage/settings_keys.h"

namespace canasta::net {

namespace {

constexpr int HugePile = 12;
constexpr int ThreesColumn = 2;
constexpr int WildcardColumn = 1;
constexpr int FirstRankColumn = 3;
constexpr int OpponentRowY = 5;

bool IsCanasta(const TMeldStatus& s, int column) {
  return s.CanastaKind[column] != NoCanasta;
}

}  // namespace

int TRemoteOpponent::FindInHand(uint8_t code) const {
  for (int i = game_.OpponentHand.Count - 1; i >= 0; --i)
    if (game_.OpponentHand.Cards[i].Code == code) return i;
  return -1;
}

void TRemoteOpponent::Apply(const moves::Deal& m) {
  TGame& g = game_;
  g.Host.SetBusyCursor(true);
  g.Events->Sound(TSoundEvent::Deal, 0);
  // The local player draws first exactly when the partner does not.
  g.PlayerStarts = m.SenderStarts ? 0 : 1;
  if (ReadSetting(g.Settings, setting::ShowTurns))
    g.Host.ShowWhoDrawsFirst(g.PlayerStarts ? "It's your turn to draw first."
                                            : "It's " + g.OpponentName + "'s turn to draw first.");
  g.ResetHandState();
  OpponentTopCardPending = false;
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
  g.PlayerMinimumMeld = MinimumMeld(g.PlayerScore);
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
  TGame& g = game_;
  if (g.Stock.Count == 0) return;  // nothing to draw: the partner's stock differs
  const TCard c = g.TakeFromStock();
  g.OpponentAddToHand(c, true);
  if (IsRedThree(c.Code)) g.OpponentMeldFromHand(g.OpponentHand.Count - 1);
  g.PlayerMeldValueBeforeTurn = g.PlayerMeldValue(false);
  g.OpponentMeldValueBeforeTurn = g.OpponentMeldValue;
  OpponentTopCardPending = false;
}

void TRemoteOpponent::Apply(const moves::DrawPileTop&) {
  TGame& g = game_;
  g.OpponentTurnPhase = PhaseTopCardTaken;
  if (g.DiscardPile.Count == 0) return;
  if (g.DiscardPile.Count > HugePile) g.Events->Sound(TSoundEvent::TakeHugePile, 0);
  // The player's snapshot slots are free while the partner moves: they keep
  // the partner's side for an undo of the taking.
  CopyPile(g.SavedPlayerHand, g.OpponentHand);
  CopyPile(g.SavedPlayerMelds, g.OpponentMelds);
  g.SavedPlayerMeldStatus = g.OpponentMeldStatus;
  CopyPile(g.SavedDiscardPile, g.DiscardPile);
  g.OpponentMeldValueBeforeTurn = g.OpponentMeldValue;

  TCard top = TakeTopCard(g.DiscardPile);
  top.FaceUp = 1;
  const int column = top.Rank;
  const int before = TallyMeldColumn(g.OpponentMelds, g.Layout, column).Count;
  PlaceInColumn(g.OpponentMelds, false, before >= 7, top);
  if (before >= 7) top.Y = g.Layout.OpponentMeldTop - CardStep;
  AddCard(g.OpponentMelds, top);
  if (!IsRedThree(top.Code)) g.OpponentMeldValue += top.Points;
  g.Host.MoveCardAnimated(top, g.Layout.LeftMargin, g.Layout.DiscardTop, top.X, top.Y);
  if (before >= 6) g.CheckCanasta(TSide::Opponent, top.X);
  OpponentTopCardPending = true;
}

void TRemoteOpponent::Apply(const moves::DrawPileRest&) {
  TGame& g = game_;
  g.OpponentTurnPhase = PhaseMeldSingle;
  while (g.DiscardPile.Count > 0) {
    g.OpponentAddToHand(TakeTopCard(g.DiscardPile), true);
    if (IsRedThree(g.OpponentHand.Top().Code)) g.OpponentMeldFromHand(g.OpponentHand.Count - 1);
  }
  g.DiscardFrozen = 0;
  OpponentTopCardPending = false;
  // The meld that completed the taking may have emptied the partner's hand:
  // it went out, and the rest of the pile is sent after that meld.
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::UndoPile&) {
  TGame& g = game_;
  g.OpponentTurnPhase = PhaseDraw;
  if (!OpponentTopCardPending) return;  // nothing was taken: the snapshot is not the partner's
  const TCardPile hand = g.OpponentHand, melds = g.OpponentMelds, pile = g.DiscardPile;
  CopyPile(g.OpponentHand, g.SavedPlayerHand);
  CopyPile(g.OpponentMelds, g.SavedPlayerMelds);
  CopyPile(g.DiscardPile, g.SavedDiscardPile);
  OpponentTopCardPending = false;
  if (!CheckCardInvariant(g).empty()) {
    // The snapshot no longer fits the table: nothing is restored.
    CopyPile(g.OpponentHand, hand);
    CopyPile(g.OpponentMelds, melds);
    CopyPile(g.DiscardPile, pile);
    return;
  }
  g.OpponentMeldStatus = g.SavedPlayerMeldStatus;
  // The partner's program takes the same penalty off its own score.
  g.OpponentScore -= 50;
  if (g.DiscardPile.Count > 0) g.OpponentMeldValue -= g.DiscardPile.Top().Points;
  OpponentTopCardPending = false;
  g.Host.RepaintAll();
}

void TRemoteOpponent::Apply(const moves::Meld& m) {
  game_.OpponentTurnPhase = PhaseMeldSingle;
  const int i = FindInHand(m.Code);
  if (i >= 0) game_.OpponentMeldFromHand(i);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::MeldWildcard& m) {
  TGame& g = game_;
  const int i = FindInHand(m.Code);
  if (i >= 0) {
    const int column = m.Column;
    TCard card = g.OpponentHand.Cards[i];
    const int32_t fromX = card.X, fromY = card.Y;
    const int before = TallyMeldColumn(g.OpponentMelds, g.Layout, column).Count;
    PlaceInColumnAt(g.OpponentMelds, false, IsCanasta(g.OpponentMeldStatus, column), card, column);
    if (before >= 7) card.Y = g.Layout.OpponentMeldTop - CardStep;
    card.FaceUp = 1;
    g.OpponentRemoveFromHand(i);
    AddCard(g.OpponentMelds, card);
    g.OpponentMeldValue += card.Points;
    g.Host.MoveCardAnimated(card, fromX, fromY, card.X, card.Y);
    g.Host.Pause(g.MoveDelay);
    if (before >= 6) g.CheckCanasta(TSide::Opponent, card.X);
  }
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::Undo& m) {
  TGame& g = game_;
  const int column = m.Column;
  // The last card of that code in that column: the same code may lie in
  // another column too (two decks, wildcards).
  int index = -1;
  for (int i = 0; i < g.OpponentMelds.Count; ++i) {
    const TCard& c = g.OpponentMelds.Cards[i];
    if (c.Code == m.Code && g.Layout.ColumnOfX(c.X) == column) index = i;
  }
  if (index < 0) return;
  const int count = TallyMeldColumn(g.OpponentMelds, g.Layout, column).Count;
  const bool canastaUndone = count == 7 && IsCanasta(g.OpponentMeldStatus, column);
  if (canastaUndone) {
    --g.OpponentMeldStatus.Canastas;
    g.OpponentMeldStatus.CanastaKind[column] = NoCanasta;
  }
  TCard card = RemoveCardAt(g.OpponentMelds, -1, index, canastaUndone || count > 7, column);
  if (canastaUndone)
    FanOutColumn(g.OpponentMelds, g.Layout, column, g.Layout.OpponentMeldTop - CardStep, -1);
  g.CheckCanasta(TSide::Opponent, g.Layout.ColumnX(column));
  if (!IsRedThree(card.Code)) g.OpponentMeldValue -= card.Points;
  g.OpponentAddToHand(card, true);
}

void TRemoteOpponent::Apply(const moves::Discard& m) {
  TGame& g = game_;
  const int i = FindInHand(m.Code);
  if (i >= 0) {
    const TCard card = g.OpponentHand.Cards[i];
    g.OpponentRemoveFromHand(i);
    g.OpponentDiscard(card, card.X, card.Y);
    g.Host.RepaintAll();
  }
  EndOfPartnersTurn();
  g.Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::DiscardRedThree& m) {
  TGame& g = game_;
  g.OpponentTurnPhase = PhaseOpponent;
  int index = -1;
  for (int i = g.OpponentMelds.Count - 1; i >= 0 && index < 0; --i)
    if (g.OpponentMelds.Cards[i].Code == m.Code && IsRedThree(m.Code)) index = i;
  if (index >= 0) {
    g.DiscardFrozen = 1;
    const int column = g.Layout.ColumnOfX(g.OpponentMelds.Cards[index].X);
    const bool squared =
        column >= 0 && column < ColumnCount && IsCanasta(g.OpponentMeldStatus, column);
    TCard card = RemoveCardAt(g.OpponentMelds, -1, index, squared, ThreesColumn);
    const int32_t fromX = card.X, fromY = card.Y;
    card.X = g.Layout.LeftMargin;
    card.Y = g.Layout.DiscardTop;
    card.FaceUp = 1;
    AddCard(g.DiscardPile, card);
    g.Host.MoveCardAnimated(card, fromX, fromY, card.X, card.Y);
    g.Host.RepaintAll();
  }
  EndOfPartnersTurn();
  g.Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest();
}

void TRemoteOpponent::Apply(const moves::PassDiscard&) {
  EndOfPartnersTurn();
  game_.Host.MessageBox(TMessageKind::Information, game_.OpponentName + " passes the discard.");
}

void TRemoteOpponent::Apply(const moves::HandOver&) {
  game_.EndedOnEmptyStock = 1;
  game_.SetStockExhausted(game_.Stock.Count == 0);
  game_.CheckEndOfHand();
}

void TRemoteOpponent::Apply(const moves::NewGame&) {
  game_.OpponentScore = 0;
  game_.PlayerScore = 0;
  game_.GameInProgress = 0;
}

void TRemoteOpponent::EndOfPartnersTurn() {
  TGame& g = game_;
  g.OpponentsTurn = 0;
  g.OpponentTurnPhase = PhaseOpponent;
  // A taking that the partner left pending cannot outlast its turn.
  OpponentTopCardPending = false;
  g.PlayerMeldValueBeforeTurn = g.PlayerMeldValue(false);
  g.SetTurnPhase(PhaseDraw);
}

void TRemoteOpponent::GoingOutTest() {
  if (OpponentWentOut()) game_.CheckEndOfHand();
}

bool TRemoteOpponent::OpponentWentOut() {
  TGame& g = game_;
  g.CountColumns();
  if (g.OpponentHand.Count != 0) return false;
  if (g.OpponentMeldStatus.Canastas < g.Rules.NumberOfCanastas) return false;
  if (OpponentTopCardPending) return false;
  const auto tallies = TallyMeldColumns(g.OpponentMelds, g.Layout);
  for (int column = FirstRankColumn; column < ColumnCount; ++column) {
    const TColumnTally& t = tallies[column];
    if (t.Count != 0 && t.Count < 3) return false;
    if (t.Naturals < t.Wildcards) return false;
  }
  int blackThrees = 0;
  for (int i = 0; i < g.OpponentMelds.Count; ++i)
    if (IsBlackThree(g.OpponentMelds.Cards[i].Code)) ++blackThrees;
  if (blackThrees != 0 && blackThrees < 3) return false;
  const int wild = tallies[WildcardColumn].Count;
  return wild == 0 || wild >= 7;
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

}  // namespace

void TRemoteOpponent::Apply(const TLoadedGame& m) {
  TGame& g = game_;
  g.ResetHandState();
  OpponentTopCardPending = false;
  for (const TWireCard& w : m.Piles[SecStock]) {
    TCard c = CardOf(w);
    c.X = g.Layout.LeftMargin;
    c.Y = g.Layout.StockTop;
    c.FaceUp = 0;
    AddCard(g.Stock, c);
  }
  for (const TWireCard& w : m.Piles[SecOpponentHand]) {
    TCard c = CardOf(w);
    c.FaceUp = 1;
    PlaceInColumn(g.PlayerHand, true, false, c);
    AddCard(g.PlayerHand, c);
  }
  for (const TWireCard& w : m.Piles[SecDiscardPile]) {
    TCard c = CardOf(w);
    c.X = g.Layout.LeftMargin;
    c.Y = g.Layout.DiscardTop;
    c.FaceUp = 1;
    AddCard(g.DiscardPile, c);
  }
  for (const TWireCard& w : m.Piles[SecPlayerHand]) {
    TCard c = CardOf(w);
    c.X = g.Layout.LeftMargin + g.OpponentHand.Count * g.OpponentCardStep();
    c.Y = OpponentRowY;
    c.FaceUp = 0;
    AddCard(g.OpponentHand, c);
  }
  // The two sides trade places: the sender's player is the local opponent.
  g.OpponentMeldStatus = m.Statuses[0];
  PlaceMelds(g.OpponentMelds, m.Piles[SecPlayerMelds], g.OpponentMeldStatus, false);
  g.PlayerMeldStatus = m.Statuses[1];
  PlaceMelds(g.PlayerMelds, m.Piles[SecOpponentMelds], g.PlayerMeldStatus, true);
  g.DiscardFrozen = m.DiscardFrozen;
  g.OpponentTurnPhase = m.TurnPhase;
  g.SetTurnPhase(m.OpponentTurnPhase);
  g.OpponentMeldValue = m.PlayerMeldValue;
  g.OpponentScore = m.PlayerScore;
  g.PlayerScore = m.OpponentScore;
  g.SetStockExhausted(g.Stock.Count == 0);
  g.HasDrawn = 0;
  g.MayTakePile = 1;
  g.OpponentsTurn = g.TurnPhase == PhaseOpponent ? 1 : 0;
  g.OpponentCardsHidden = 1;
  g.TakeTurnSnapshot();
  g.PlayerMinimumMeld = MinimumMeld(g.PlayerScore);
  g.Host.RepaintAll();
}

}  // namespace canasta::net
