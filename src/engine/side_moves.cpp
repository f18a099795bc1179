// The moves of either side, one operation per move taking the side that
// moves. The computer levels (on whichever side they play), the harness's
// simple opponent and the network partner all move through these, so that
// what a move does to a side, the pile and the turn is written once. The
// host hears where a card travels as places on the table
// (engine/card_places.h).
#include "engine/card_places.h"
#include "engine/game.h"
#include "engine/meld_columns.h"
#include "engine/side_move_parts.h"
#include "engine/state_access.h"

namespace canasta {

using engine_detail::StateOf;

using namespace side_move;

namespace {

bool SameCard(const TCard& a, const TCard& b) {
  return a.Code == b.Code && a.Deck == b.Deck;
}

void SetProgress(TGame& g, TSide side, uint8_t phase) {
  g.MarkTurnProgress(side, phase);
}

// The side has drawn or taken the top card.
void MarkDrawn(TGame& g, TSide side) {
  if (side == TSide::Player) {
    StateOf(g).Player().Turn.HasDrawn = 1;
    StateOf(g).Player().Turn.MayTakePile = 0;
  }
  SetProgress(g, side, OpponentPhaseDrawn);
}

// The meld values before the turn: going out concealed earns more.
void TurnStarts(TGame& g) {
  StateOf(g).Player().MeldValueBeforeTurn = g.CountPlayerColumnsAndValue();
  StateOf(g).Opponent().MeldValueBeforeTurn = StateOf(g).Opponent().MeldValue;
}

// Puts a card that left the hand or the pile into the side's meld column of
// its rank, moving it there from where it lay.
TCard MeldCardOf(TGame& g, TSide side, TCard card, TTablePlace from) {
  TSideState& s = StateOf(g).Side(side);
  const int column = card.Rank;
  const int32_t before = CardsInColumn(s.Melds, column);
  card.FaceUp = 1;
  PutInRankColumn(card);
  if (!IsRedThree(card.Code)) s.MeldValue += card.Points;
  AddCard(s.Melds, card);
  g.Host.MoveCardAnimated(card, from, g.NewestIn(MeldsOf(side)));
  g.Host.Pause(g.MoveDelay);
  if (before >= 6 && column != ThreesColumn) g.CheckCanasta(side, column);
  return card;
}

// A red three goes into the side's threes column from where it lies.
void PutRedThreeInMelds(TGame& g, TSide side, TCard card, const TTablePlace& from, TMover mover) {
  card.FaceUp = 1;
  PutInColumn(card, ThreesColumn);
  AddCard(StateOf(g).Side(side).Melds, card);
  g.Host.MoveCardAnimated(card, from, g.NewestIn(MeldsOf(side)));
  if (PausesWhereCardLands(mover)) g.Host.Pause(g.MoveDelay);
}

// A red three that reached the hand is laid out at once; the partner's
// program does the same on its own, so this is no move of its own.
void LayOutRedThree(TGame& g, TSide side) {
  const TCardPile& hand = g.State().Side(side).Hand;
  const TCard card = hand.Top();
  const TTablePlace from = g.CardAt(HandOf(side), hand.Count - 1);
  g.RemoveFromHand(side, hand.Count - 1);
  PutRedThreeInMelds(g, side, card, from, TMover::SideOperation);
}

// A card that came to the side from the stock or the pile (at `from`): into
// its hand, or a red three onto its table.
void ReceiveCard(TGame& g, TSide side, const TCard& card, const TTablePlace& from, TMover mover) {
  if (IsRedThree(card.Code) && !RedThreePassesThroughHand(mover)) {
    PutRedThreeInMelds(g, side, card, from, mover);
    return;
  }
  g.AddToHand(side, card, from);
  if (IsRedThree(card.Code)) LayOutRedThree(g, side);
}

// Whether the side's cards seen by the other side are kept: the player's
// always (the computer counts them), the opponent's only for a level on the
// player's side.
bool KeepsKnownCards(const TGame& g, TSide side) {
  return side == TSide::Player || g.KeepOpponentKnownCards;
}

}  // namespace

void TGame::StartTurnCounts(TSide side) {
  Side(side).Turn.StockDraws = 0;
  Side(side).Turn.Melded.fill(0);
}

void TGame::AddToHand(TSide side, TCard card, std::optional<TTablePlace> animateFrom) {
  TCardPile& hand = Side(side).Hand;
  if (side == TSide::Player) {
    card.FaceUp = 1;
    PutInRankColumn(card);
  } else {
    card.FaceUp = OpponentCardsShown;  // the row's end, right of the others
  }
  AddCard(hand, card);
  if (animateFrom) {
    // A card travelling face down shows the back of its deck.
    TCard shown = card;
    if (!card.FaceUp) shown.Code = static_cast<uint8_t>(54 + card.Deck);
    Host.MoveCardAnimated(shown, *animateFrom, NewestIn(HandOf(side)));
  }
  if (side == TSide::Opponent) TableChanged({TTablePart::OpponentRow});
}

void TGame::RemoveFromHand(TSide side, int index) {
  TakeOutOfHand(side, index, nullptr);
}

void TGame::TakeOutOfHand(TSide side, int index, const TCard* flying) {
  TCardPile& hand = Side(side).Hand;
  if (index < 0 || index >= hand.Count) {
    Host.MessageBox(TMessageKind::Error,
                    CANASTA_TEXT("Engine", "Internal Failure removing card from computer's hand"));
    Host.Quit();
    return;
  }
  if (KeepsKnownCards(*this, side)) RemoveKnownCard(side, hand.Cards[index]);
  const TTablePlace at = CardAt(HandOf(side), index);
  RemoveCardAt(hand, index);
  // The window pictures the table at each request: a card that flies off
  // before the hand closes up has left the hand already.
  if (flying) Host.MoveCardAnimated(*flying, at, OnDiscardPile);
  ShowHandClosedUp(side, at);
}

void TGame::ShowHandClosedUp(TSide side, const TTablePlace& at) {
  if (side == TSide::Player)
    ColumnClosed(TPileKind::PlayerHand, at);
  else
    TableChanged({TTablePart::OpponentRow});
}

TCard TGame::PutHandCardInColumn(TSide side, int handIndex, int column, TMover mover) {
  TSideState& s = Side(side);
  TCard card = s.Hand.Cards[handIndex];
  const TTablePlace from = CardAt(HandOf(side), handIndex);
  if (IsWildcard(card.Code))
    Report(*this, side, moves::MeldWildcard{card.Code, static_cast<uint8_t>(column)});
  else if (s.Turn.TopCardInHand.Code != 0 && SameCard(card, s.Turn.TopCardInHand))
    s.Turn.TopCardInHand = {};  // the partner has it melded already
  else
    Report(*this, side, moves::Meld{card.Code});
  if (KeepsKnownCards(*this, side)) RemoveKnownCard(side, card);
  RemoveCardAt(s.Hand, handIndex);
  const bool flightFirst = CardFliesBeforeHandCloses(mover);
  if (!flightFirst) ShowHandClosedUp(side, from);
  // A canasta stays squared: the new card joins it at the squared position.
  PutInColumn(card, column);
  card.FaceUp = 1;
  AddCard(s.Melds, card);
  if (KeepsTurnCounts(mover)) {
    if (card.Code <= JokerCode) ++s.Turn.Melded[card.Code];
    if (!IsRedThree(card.Code)) s.MeldValue += card.Points;
  }
  if (KeepsUndoEntry(mover)) PushUndo(card);
  Host.MoveCardAnimated(card, from, NewestIn(MeldsOf(side)));
  if (flightFirst) ShowHandClosedUp(side, from);
  if (PausesWhereCardLands(mover)) Host.Pause(MoveDelay);
  return card;
}

TCard TGame::MeldSideCard(TSide side, int handIndex, int column) {
  const int before = CardsInColumn(Side(side).Melds, column);
  const TCard card = PutHandCardInColumn(side, handIndex, column, TMover::SideOperation);
  if (before >= 6) CheckCanasta(side, column);
  return card;
}

TCard TGame::MeldFromHand(TSide side, int index) {
  const TSideMove move(*this, side);
  Side(side).Turn.StockDraws = -1;
  const TCardPile& hand = Side(side).Hand;
  if (index < 0 || index >= hand.Count) {
    RemoveFromHand(side, index);  // reports the fault
    return {};
  }
  return MeldSideCard(side, index, hand.Cards[index].Rank);
}

TCard TGame::DrawStockCard(TSide side) {
  const TSideMove move(*this, side);
  if (Stock.Count == 0) return {};
  int8_t& draws = Side(side).Turn.StockDraws;
  if (!HasDrawnIn(side)) StartTurnCounts(side);
  TurnStarts(*this);
  const TCard card = DrawCardFromStock(*this, side, TMover::SideOperation);
  // A red three replaced from the stock does not use up a draw.
  const bool replaced = IsRedThree(card.Code) && Rules.DrawExtra && Stock.Count > 0;
  if (draws >= 0 && !replaced) ++draws;
  MarkDrawn(*this, side);
  PileTakingSettled(side);
  return card;
}

TCard side_move::DrawCardFromStock(TGame& g, TSide side, TMover mover) {
  const bool reportFirst = !ReportsDrawAfterStockShrinks(mover);
  if (reportFirst) Report(g, side, moves::DrawNew{});
  const TCard card = g.TakeFromStock();
  if (!reportFirst) Report(g, side, moves::DrawNew{});
  ReceiveCard(g, side, card, OnStock, mover);
  return card;
}

TCard TGame::TakePileTopIntoHand(TSide side) {
  const TSideMove move(*this, side);
  if (!HasDrawnIn(side)) StartTurnCounts(side);
  Side(side).Turn.StockDraws = -1;
  if (DiscardPile.Count == 0) return {};
  TurnStarts(*this);
  Report(*this, side, moves::DrawPileTop{});
  const TCard top = TakeTopCard(DiscardPile);
  AddToHand(side, top, OnDiscardPile);
  Side(side).Turn.TopCardInHand = top;
  MarkDrawn(*this, side);
  return top;
}

void TGame::TakePileTop(TSide side) {
  const TSideMove move(*this, side);
  if (!HasDrawnIn(side)) StartTurnCounts(side);
  Side(side).Turn.StockDraws = -1;
  SetProgress(*this, side, PhaseTopCardTaken);
  if (DiscardPile.Count == 0) return;
  if (DiscardPile.Count > HugePile) Events->Sound(TSoundEvent::TakeHugePile, 0);
  TurnStarts(*this);
  Report(*this, side, moves::DrawPileTop{});
  // The turn snapshot's slots keep the side for an undo of the taking (the
  // player's own snapshot is not needed while someone else moves).
  canasta::TakeTurnSnapshot(*this, side);
  // The slot is laid out in columns (the LOADGAME message gives its
  // wildcards a column): the opponent's row lends each card the column its
  // place falls into.
  if (side == TSide::Opponent)
    for (int i = 0; i < Snapshot.Hand.Count; ++i)
      Snapshot.Hand.Cards[i].Column =
          static_cast<uint8_t>(i * OpponentCardStep() / TableSize.ColumnWidth);
  const TCard top = TakeTopCard(DiscardPile);
  MeldCardOf(*this, side, top, OnDiscardPile);
  PileTakingUnderWay(side);
}

void TGame::TakePileRestIntoHand(TSide side, TMover mover) {
  const TCardPile& hand = Side(side).Hand;
  while (DiscardPile.Count > 0) {
    const TCard card = TakeTopCard(DiscardPile);
    ReceiveCard(*this, side, card, OnDiscardPile, mover);
    // Red threes lie on the table; a hand card was seen by the other side
    // as it was taken.
    if (!IsRedThree(card.Code) && KeepsKnownCards(*this, side)) AddKnownCard(side, hand.Top());
  }
  DiscardFrozen = 0;
  PileTakingSettled(side);
  // The taking is final: the melds that justified it stay.
  if (KeepsTurnCounts(mover)) Side(side).Turn.Melded.fill(0);
}

void TGame::TakePileRest(TSide side) {
  const TSideMove move(*this, side);
  SetProgress(*this, side, PhaseMeldSingle);
  Report(*this, side, moves::DrawPileRest{});
  TakePileRestIntoHand(side, TMover::SideOperation);
}

bool TGame::PutPileTakingBack(TSide side, TMover mover) {
  PileTakingSettled(side);
  std::optional<TGameState> before;
  if (ChecksSnapshotFitsTable(mover)) before = State();
  canasta::RestoreTurnSnapshot(*this, side);
  if (before && !CheckCardInvariant(*this).empty()) {
    // The snapshot no longer fits the table: nothing is restored.
    static_cast<TGameState&>(*this) = *before;
    return false;
  }
  if (SnapshotHoldsTakenTopCard(mover) && !PutTakenTopCardBack(side)) return false;
  TSideState& s = Side(side);
  // The partner's program takes the same penalty off its own score.
  s.Score -= UndoPilePenalty;
  if (KeepsTurnCounts(mover) && DiscardPile.Count > 0) s.MeldValue -= DiscardPile.Top().Points;
  // The top card's way back is told before the whole table.
  if (SnapshotHoldsTakenTopCard(mover)) TableChanged({TTablePart::DiscardPile});
  Host.RepaintAll();
  return true;
}

bool TGame::PutTakenTopCardBack(TSide side) {
  TSideState& s = Side(side);
  const TCard& taken = s.Turn.TakenTopCard;
  auto lastWhere = [&s](auto matches) {
    int index = -1;
    for (int i = 0; i < s.Melds.Count; ++i)
      if (matches(s.Melds.Cards[i])) index = i;
    return index;
  };
  // The top card itself (its code and deck), else the last card of its code
  // in its rank column.
  int index = lastWhere([&](const TCard& c) { return SameCard(c, taken); });
  if (index < 0)
    index =
        lastWhere([&](const TCard& c) { return c.Code == taken.Code && c.Column == taken.Rank; });
  if (index < 0) {
    Host.MessageBox(TMessageKind::Error,
                    CANASTA_TEXT("Engine",
                                 "An error occurred while undoing taking the discard pile. A new "
                                 "hand will be dealt."));
    DealHand(false);
    return false;
  }
  const int column = s.Melds.Cards[index].Column;
  // A canasta that the top card completed no longer counts without it.
  const bool canasta = IsCanasta(s.MeldStatus, column);
  TCard card = RemoveCardAt(s.Melds, index);
  if (canasta) CheckCanasta(side, column);
  card.FaceUp = 1;
  AddCard(DiscardPile, card);
  return true;
}

void TGame::UndoPileTop(TSide side) {
  const TSideMove move(*this, side);
  SetProgress(*this, side, PhaseDraw);
  Report(*this, side, moves::UndoPile{});
  // Nothing was taken: the snapshot is not the side's.
  if (!Side(side).Turn.PileTakingPending) return;
  PutPileTakingBack(side, TMover::SideOperation);
}

void TGame::MeldWildcard(TSide side, int handIndex, int column) {
  const TSideMove move(*this, side);
  Side(side).Turn.StockDraws = -1;
  if (handIndex < 0 || handIndex >= Side(side).Hand.Count || column < 0 || column >= ColumnCount)
    return;
  MeldSideCard(side, handIndex, column);
}

void side_move::TakeMeldedCardBack(TGame& g, TSide side, int meldIndex, TMover mover) {
  TSideState& s = StateOf(g).Side(side);
  const int column = s.Melds.Cards[meldIndex].Column;
  Report(g, side, moves::Undo{static_cast<uint8_t>(column), s.Melds.Cards[meldIndex].Code});
  const bool canastaUndone = CardsInColumn(s.Melds, column) == 7 && IsCanasta(s.MeldStatus, column);
  // The player's long column reaches into the hand's area, before the undo
  // or when it is fanned out again: it is told as it lay before and after.
  // The opponent's row is drawn anew with its hand.
  const bool ownColumn = side == TSide::Player;
  TTableChange change{TTablePart::MeldColumn};
  change.Column = column;
  if (ownColumn && g.Host.ShowsTable())
    change.Before = LieOfColumn(LivePile(g.State(), TPileKind::PlayerMelds), column);
  const TTablePlace from = g.CardAt(MeldsOf(side), meldIndex);
  if (canastaUndone) {
    --s.MeldStatus.Canastas;
    s.MeldStatus.CanastaKind[column] = NoCanasta;
  }
  const TCard card = RemoveCardAt(s.Melds, meldIndex);
  if (KeepsTurnCounts(mover)) {
    uint8_t& melded = s.Turn.Melded[card.Code <= JokerCode ? card.Code : 0];
    if (melded > 0) --melded;
    if (!IsRedThree(card.Code)) s.MeldValue -= card.Points;
  }
  // A column of eight or more may still be a canasta; it is squared again.
  g.CheckCanasta(side, column);
  if (ownColumn) {
    if (g.Host.ShowsTable())
      change.After = LieOfColumn(LivePile(g.State(), TPileKind::PlayerMelds), column);
    g.TableChanged(change);
  }
  g.AddToHand(side, card, from);
  // Back in the hand, the card is one the other side has seen.
  if (KeepsKnownCards(g, side)) g.AddKnownCard(side, card);
}

void TGame::UndoMeldCard(TSide side, int meldIndex) {
  const TSideMove move(*this, side);
  TSideState& s = Side(side);
  s.Turn.StockDraws = -1;
  if (meldIndex < 0 || meldIndex >= s.Melds.Count) return;
  const int column = s.Melds.Cards[meldIndex].Column;
  if (column < 0 || column >= ColumnCount) return;
  TakeMeldedCardBack(*this, side, meldIndex, TMover::SideOperation);
}

}  // namespace canasta
