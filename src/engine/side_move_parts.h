// What the operations of either side share: the columns they name, where a
// side's melds grow, how a move is reported and heard, and the pile a card
// goes to, and the card moves the player's clicks share with them. For the
// files of the side operations and of those clicks only.
#pragma once

#include "engine/game.h"
#include "engine/state_access.h"

namespace canasta::side_move {

using engine_detail::StateOf;

inline constexpr int WildcardColumn = 1;
inline constexpr int FirstRankColumn = 3;

inline bool IsCanasta(const TMeldStatus& s, int column) {
  return column >= 0 && column < ColumnCount && s.CanastaKind[column] != NoCanasta;
}

// The opponent's moves go to whoever replays them (OpponentMoveMade); the
// player's to the network partner, as the player's own clicks do.
inline void Report(TGame& g, TSide side, const TMove& move) {
  if (side == TSide::Player) {
    g.ReportMove(move);
    return;
  }
  g.Events->OpponentMoveMade(move);
}

// A card the side took off its hand or melds goes face up on the pile; a
// wildcard or a red three freezes it. The caller shows it on its way.
inline void PutOnPile(TGame& g, TCard card) {
  card.FaceUp = 1;
  AddCard(StateOf(g).DiscardPile, card);
  if (IsWildcard(card.Code) || IsRedThree(card.Code)) StateOf(g).DiscardFrozen = 1;
}

// The player's own click shows its card leaving before the hand closes up
// behind it; a side operation closes the hand first and then the card flies,
// as the window has always shown a level's moves.
inline bool CardFliesBeforeHandCloses(TMover mover) {
  return mover == TMover::Click;
}

// Only the player's own click is taken back by the undo button; a side
// takes its meld back by a move of its own.
inline bool KeepsUndoEntry(TMover mover) {
  return mover == TMover::Click;
}

// A side's operations keep the counts its level steps along during the turn
// (the cards melded, the meld value); the click's table is counted afresh
// from its columns whenever it is asked.
inline bool KeepsTurnCounts(TMover mover) {
  return mover == TMover::SideOperation;
}

// A side's card is held a moment where it lands, so that the eye can follow
// the other side's play; the player's own click is not slowed.
inline bool PausesWhereCardLands(TMover mover) {
  return mover == TMover::SideOperation;
}

// A side's red three from the stock or the pile is seen arriving in its
// hand and then laid out; the player's own click lays it out straight from
// where it came.
inline bool RedThreePassesThroughHand(TMover mover) {
  return mover == TMover::SideOperation;
}

// The player's click keeps its turn's snapshot from after its pile taking,
// the top card already melded (a game saved then holds it so); a side's is
// kept from before the top card left the pile.
inline bool SnapshotHoldsTakenTopCard(TMover mover) {
  return mover == TMover::Click;
}

// A side's snapshot may have been replaced since its taking (a position
// from the partner's program): it is restored only if it fits the table.
// The click's own is restored as it was kept; one that lost the top card
// deals the hand anew.
inline bool ChecksSnapshotFitsTable(TMover mover) {
  return mover == TMover::SideOperation;
}

// The player's click reports its draw once the stock has shown the card
// gone; a side's draw is reported before the card leaves the stock.
inline bool ReportsDrawAfterStockShrinks(TMover mover) {
  return mover == TMover::Click;
}

// The top card of the stock to the side, reported to whoever follows it:
// into the hand, or a red three onto its table (RedThreePassesThroughHand).
// The card as it came off the stock.
TCard DrawCardFromStock(TGame& g, TSide side, TMover mover);

// A card of the side's melds back into its hand; a canasta it leaves short
// no longer counts, and the card is one the other side has seen.
void TakeMeldedCardBack(TGame& g, TSide side, int meldIndex, TMover mover);

// One move of a side: heard once it is done. A move made inside another (a
// discard's end of the turn, a turn of the next hand dealt at the end of
// this one) is part of the outer one.
class TSideMove {
 public:
  TSideMove(TGame& g, TSide side) : g_(g), side_(side) { ++g_.sideMoveDepth_; }
  ~TSideMove() {
    if (--g_.sideMoveDepth_ == 0) g_.Events->SideMoveDone(side_);
  }
  TSideMove(const TSideMove&) = delete;
  TSideMove& operator=(const TSideMove&) = delete;

 private:
  TGame& g_;
  TSide side_;
};

}  // namespace canasta::side_move
