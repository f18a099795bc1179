// The undo stack of the player's melds within one turn, and undoing a
// pending pile taking.
#include <algorithm>

#include "engine/game.h"
#include "engine/meld_columns.h"
#include "engine/side_move_parts.h"

namespace canasta {

void TGame::PushUndo(const TCard& card) {
  undoStack_.push_back({card});
  Host.SetUndoEnabled(true);
}

bool TGame::PopUndo(TUndoEntry& entry) {
  if (undoStack_.empty()) return false;
  entry = undoStack_.back();
  undoStack_.pop_back();
  return true;
}

void TGame::ClearUndo() {
  undoStack_.clear();
  Host.SetUndoEnabled(false);
}

void TGame::Play(const moves::UndoMeld&) {
  if (undoStack_.empty()) return;
  TUndoEntry entry;
  PopUndo(entry);
  const TCard& undone = entry.Card;
  const int column = undone.Column;
  // The last card of that code in that column: a canasta may have moved the
  // card within the pile, past an equal card of another column.
  int index = -1;
  for (int i = 0; i < Player().Melds.Count; ++i) {
    const TCard& c = Player().Melds.Cards[i];
    if (c.Code == undone.Code && c.Column == column) index = i;
  }
  if (index < 0) {  // cannot happen while the stack and the table agree
    if (undoStack_.empty()) Host.SetUndoEnabled(false);
    return;
  }

  side_move::TakeMeldedCardBack(*this, TSide::Player, index, TMover::Click);
  if (undoStack_.empty()) Host.SetUndoEnabled(false);
}

void TGame::Play(const moves::UndoAllMelds&) {
  while (!undoStack_.empty()) Play(moves::UndoMeld{});
}

void TGame::Play(const moves::UndoPileTaking&) {
  if (!Rules.TopCardCounts) PlayerMinimumMeld -= Player().Turn.TakenTopCard.Points;
  Player().Turn.HasDrawn = 0;
  // The melds made since the taking go with it; their undo entries must not
  // take other cards of the same code off the table.
  ClearUndo();
  if (!PutPileTakingBack(TSide::Player, TMover::Click)) return;
  ReportMove(moves::UndoPile{});
  SetTurnPhase(PhaseDraw);
  Player().Turn.MayTakePile = 1;
}

}  // namespace canasta
