// The opponent's moves. The computer levels, the harness's simple opponent
// and the network partner all move through these, so that what a move does
// to the opponent's side, the pile and the turn is written once.
#include <algorithm>

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta {

namespace {

constexpr int WildcardColumn = 1;
constexpr int ThreesColumn = 2;
constexpr int FirstRankColumn = 3;
constexpr int UndoPilePenalty = 50;

bool IsCanasta(const TMeldStatus& s, int column) {
  return column >= 0 && column < ColumnCount && s.CanastaKind[column] != NoCanasta;
}

void Report(TGame& g, const TMove& move) {
  if (g.OpponentMoveMade) g.OpponentMoveMade(move);
}

bool SameCard(const TCard& a, const TCard& b) {
  return a.Code == b.Code && a.Deck == b.Deck;
}

// The meld values before the opponent's turn: going out concealed earns more.
void OpponentTurnStarts(TGame& g) {
  g.Player().MeldValueBeforeTurn = g.PlayerMeldValue(false);
  g.Opponent().MeldValueBeforeTurn = g.OpponentMeldValue;
}

// Puts a card that left the hand or the pile into the meld column of its
// rank, moving it there from (fromX, fromY).
TCard MeldOpponentCard(TGame& g, TCard card, int32_t fromX, int32_t fromY) {
  const int column = card.Rank;
  const int32_t before = TallyMeldColumn(g.Opponent().Melds, g.Layout, column).Count;
  card.FaceUp = 1;
  PlaceInColumn(g.Opponent().Melds, false, before >= 7, card);
  if (before >= 7) card.Y = g.Layout.OpponentMeldTop - CardStep;
  if (!IsRedThree(card.Code)) g.OpponentMeldValue += card.Points;
  AddCard(g.Opponent().Melds, card);
  g.Host.MoveCardAnimated(card, fromX, fromY, card.X, card.Y);
  g.Host.Pause(g.MoveDelay);
  if (before >= 6 && column != ThreesColumn) g.CheckCanasta(TSide::Opponent, card.X);
  return card;
}

// A red three that reached the hand is laid out at once; the partner's
// program does the same on its own, so this is no move of its own.
void LayOutRedThree(TGame& g) {
  const TCard card = g.Opponent().Hand.Top();
  g.OpponentRemoveFromHand(g.Opponent().Hand.Count - 1);
  MeldOpponentCard(g, card, card.X, card.Y);
}

// A card the opponent took off its hand or melds goes face up on the pile;
// a wildcard or a red three freezes it.
void PutOnPile(TGame& g, TCard card) {
  const int32_t fromX = card.X, fromY = card.Y;
  card.X = g.Layout.LeftMargin;
  card.Y = g.Layout.DiscardTop;
  card.FaceUp = 1;
  AddCard(g.DiscardPile, card);
  g.Host.MoveCardAnimated(card, fromX, fromY, card.X, card.Y);
  if (IsWildcard(card.Code) || IsRedThree(card.Code)) g.DiscardFrozen = 1;
}

}  // namespace

void TGame::OpponentAddToHand(TCard card, bool animate) {
  const int32_t fromX = card.X, fromY = card.Y;
  int32_t x = Layout.LeftMargin;
  if (Opponent().Hand.Count > 0) {
    int32_t rightmost = Opponent().Hand.Cards[0].X;
    for (int i = 1; i < Opponent().Hand.Count; ++i)
      rightmost = std::max(rightmost, Opponent().Hand.Cards[i].X);
    x = rightmost + OpponentCardStep();
  }
  card.FaceUp = OpponentCardsShown;
  card.X = x;
  card.Y = OpponentHandTop;
  AddCard(Opponent().Hand, card);
  if (animate) {
    // A card travelling face down shows the back of its deck.
    TCard shown = card;
    if (!card.FaceUp) shown.Code = static_cast<uint8_t>(54 + card.Deck);
    Host.MoveCardAnimated(shown, fromX, fromY, card.X, card.Y);
  }
  Host.RepaintArea(0, 0, Layout.WindowWidth, Layout.CardHeight + 10);
}

void TGame::OpponentRemoveFromHand(int index) {
  if (index < 0 || index >= Opponent().Hand.Count) {
    Host.MessageBox(TMessageKind::Error, "Internal Failure removing card from computer's hand");
    Host.Quit();
    return;
  }
  const int32_t removedX = Opponent().Hand.Cards[index].X;
  for (int j = index; j + 1 < Opponent().Hand.Count; ++j)
    Opponent().Hand.Cards[j] = Opponent().Hand.Cards[j + 1];
  --Opponent().Hand.Count;
  for (int j = 0; j < Opponent().Hand.Count; ++j)
    if (Opponent().Hand.Cards[j].X > removedX) Opponent().Hand.Cards[j].X -= OpponentCardStep();
}

TCard TGame::OpponentMeldFromHand(int index) {
  if (index < 0 || index >= Opponent().Hand.Count) {
    OpponentRemoveFromHand(index);  // reports the fault
    return {};
  }
  const TCard card = Opponent().Hand.Cards[index];
  OpponentRemoveFromHand(index);
  if (PileTopInHand.Code != 0 && SameCard(card, PileTopInHand))
    PileTopInHand = {};  // the partner has it melded already
  else
    Report(*this, moves::Meld{card.Code});
  return MeldOpponentCard(*this, card, card.X, card.Y);
}

TCard TGame::OpponentDrawFromStock() {
  if (Stock.Count == 0) return {};
  OpponentTurnStarts(*this);
  Report(*this, moves::DrawNew{});
  const TCard card = TakeFromStock();
  OpponentAddToHand(card, true);
  if (IsRedThree(card.Code)) LayOutRedThree(*this);
  OpponentTurnPhase = OpponentPhaseDrawn;
  OpponentTopCardPending = false;
  return card;
}

TCard TGame::OpponentTakeTopCard() {
  if (DiscardPile.Count == 0) return {};
  OpponentTurnStarts(*this);
  Report(*this, moves::DrawPileTop{});
  const TCard top = TakeTopCard(DiscardPile);
  OpponentAddToHand(top, true);
  PileTopInHand = top;
  OpponentTurnPhase = OpponentPhaseDrawn;
  return top;
}

void TGame::OpponentTakePileTop() {
  OpponentTurnPhase = PhaseTopCardTaken;
  if (DiscardPile.Count == 0) return;
  if (DiscardPile.Count > HugePile) Events->Sound(TSoundEvent::TakeHugePile, 0);
  OpponentTurnStarts(*this);
  Report(*this, moves::DrawPileTop{});
  // The player's snapshot slots are free while the opponent moves: they keep
  // the opponent's side for an undo of the taking.
  CopyPile(SavedPlayerHand, Opponent().Hand);
  CopyPile(SavedPlayerMelds, Opponent().Melds);
  SavedPlayerMeldStatus = Opponent().MeldStatus;
  CopyPile(SavedDiscardPile, DiscardPile);
  const TCard top = TakeTopCard(DiscardPile);
  MeldOpponentCard(*this, top, Layout.LeftMargin, Layout.DiscardTop);
  OpponentTopCardPending = true;
}

void TGame::OpponentTakePileRest() {
  OpponentTurnPhase = PhaseMeldSingle;
  Report(*this, moves::DrawPileRest{});
  while (DiscardPile.Count > 0) {
    OpponentAddToHand(TakeTopCard(DiscardPile), true);
    if (IsRedThree(Opponent().Hand.Top().Code)) LayOutRedThree(*this);
  }
  DiscardFrozen = 0;
  OpponentTopCardPending = false;
}

void TGame::OpponentUndoTakingPile() {
  OpponentTurnPhase = PhaseDraw;
  Report(*this, moves::UndoPile{});
  if (!OpponentTopCardPending) return;  // nothing was taken: the snapshot is not the opponent's
  OpponentTopCardPending = false;
  const TCardPile hand = Opponent().Hand, melds = Opponent().Melds, pile = DiscardPile;
  CopyPile(Opponent().Hand, SavedPlayerHand);
  CopyPile(Opponent().Melds, SavedPlayerMelds);
  CopyPile(DiscardPile, SavedDiscardPile);
  if (!CheckCardInvariant(*this).empty()) {
    // The snapshot no longer fits the table: nothing is restored.
    CopyPile(Opponent().Hand, hand);
    CopyPile(Opponent().Melds, melds);
    CopyPile(DiscardPile, pile);
    return;
  }
  Opponent().MeldStatus = SavedPlayerMeldStatus;
  // The partner's program takes the same penalty off its own score.
  Opponent().Score -= UndoPilePenalty;
  if (DiscardPile.Count > 0) OpponentMeldValue -= DiscardPile.Top().Points;
  Host.RepaintAll();
}

void TGame::OpponentMeldWildcard(int handIndex, int column) {
  if (handIndex < 0 || handIndex >= Opponent().Hand.Count || column < 0 || column >= ColumnCount)
    return;
  TCard card = Opponent().Hand.Cards[handIndex];
  Report(*this, moves::MeldWildcard{card.Code, static_cast<uint8_t>(column)});
  const int32_t fromX = card.X, fromY = card.Y;
  const int before = TallyMeldColumn(Opponent().Melds, Layout, column).Count;
  PlaceInColumnAt(Opponent().Melds, false, IsCanasta(Opponent().MeldStatus, column), card, column);
  if (before >= 7) card.Y = Layout.OpponentMeldTop - CardStep;
  card.FaceUp = 1;
  OpponentRemoveFromHand(handIndex);
  AddCard(Opponent().Melds, card);
  OpponentMeldValue += card.Points;
  Host.MoveCardAnimated(card, fromX, fromY, card.X, card.Y);
  Host.Pause(MoveDelay);
  if (before >= 6) CheckCanasta(TSide::Opponent, card.X);
}

void TGame::OpponentUndoMeldCard(int meldIndex) {
  if (meldIndex < 0 || meldIndex >= Opponent().Melds.Count) return;
  const int column = Layout.ColumnOfX(Opponent().Melds.Cards[meldIndex].X);
  if (column < 0 || column >= ColumnCount) return;
  Report(*this, moves::Undo{static_cast<uint8_t>(column), Opponent().Melds.Cards[meldIndex].Code});
  const int count = TallyMeldColumn(Opponent().Melds, Layout, column).Count;
  const bool canastaUndone = count == 7 && IsCanasta(Opponent().MeldStatus, column);
  if (canastaUndone) {
    --Opponent().MeldStatus.Canastas;
    Opponent().MeldStatus.CanastaKind[column] = NoCanasta;
  }
  const TCard card =
      RemoveCardAt(Opponent().Melds, -1, meldIndex, canastaUndone || count > 7, column);
  if (canastaUndone)
    FanOutColumn(Opponent().Melds, Layout, column, Layout.OpponentMeldTop - CardStep, -1);
  CheckCanasta(TSide::Opponent, Layout.ColumnX(column));
  if (!IsRedThree(card.Code)) OpponentMeldValue -= card.Points;
  OpponentAddToHand(card, true);
}

void TGame::OpponentDiscardFromHand(int handIndex) {
  if (handIndex >= 0 && handIndex < Opponent().Hand.Count) {
    const TCard card = Opponent().Hand.Cards[handIndex];
    Report(*this, moves::Discard{card.Code});
    OpponentRemoveFromHand(handIndex);
    PutOnPile(*this, card);
  }
  OpponentEndTurn();
}

void TGame::OpponentDiscardRedThree(int meldIndex) {
  if (meldIndex >= 0 && meldIndex < Opponent().Melds.Count &&
      IsRedThree(Opponent().Melds.Cards[meldIndex].Code)) {
    const int column = Layout.ColumnOfX(Opponent().Melds.Cards[meldIndex].X);
    Report(*this, moves::DiscardRedThree{Opponent().Melds.Cards[meldIndex].Code});
    const TCard card = RemoveCardAt(Opponent().Melds, -1, meldIndex,
                                    IsCanasta(Opponent().MeldStatus, column), ThreesColumn);
    PutOnPile(*this, card);
    DiscardFrozen = 1;
  }
  OpponentEndTurn();
}

void TGame::OpponentPassDiscard() {
  Report(*this, moves::PassDiscard{});
  OpponentEndTurn();
  Host.MessageBox(TMessageKind::Information, IsNetworkGame()
                                                 ? OpponentName + " passes the discard."
                                                 : std::string("The computer passes the discard."));
}

void TGame::OpponentEndTurn() {
  OpponentsTurn = 0;
  OpponentTurnPhase = OpponentPhaseFinished;
  // A taking left pending cannot outlast the turn.
  OpponentTopCardPending = false;
  PileTopInHand = {};
  Player().MeldValueBeforeTurn = PlayerMeldValue(false);
  // The whole table: the pile counts, the frozen mark and a fanned pile lie
  // outside the card rectangles, and a full repaint costs under 2 ms.
  Host.RepaintAll();
  SetTurnPhase(PhaseDraw);
}

bool TGame::OpponentEndHand() {
  Report(*this, moves::HandOver{});
  EndedOnEmptyStock = 1;
  SetStockExhausted(Stock.Count == 0);
  return CheckEndOfHand();
}

bool TGame::OpponentWentOut() {
  CountColumns();
  if (Opponent().Hand.Count != 0) return false;
  if (Opponent().MeldStatus.Canastas < Rules.NumberOfCanastas) return false;
  if (OpponentTopCardPending) return false;
  const auto tallies = TallyMeldColumns(Opponent().Melds, Layout);
  for (int column = FirstRankColumn; column < ColumnCount; ++column) {
    const TColumnTally& t = tallies[column];
    if (t.Count != 0 && t.Count < 3) return false;
    if (t.Naturals < t.Wildcards) return false;
  }
  int blackThrees = 0;
  for (int i = 0; i < Opponent().Melds.Count; ++i)
    if (IsBlackThree(Opponent().Melds.Cards[i].Code)) ++blackThrees;
  if (blackThrees != 0 && blackThrees < 3) return false;
  const int wild = tallies[WildcardColumn].Count;
  return wild == 0 || wild >= 7;
}

}  // namespace canasta
