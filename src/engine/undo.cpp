// STUB: replaced by the engine work on undo.
#include "engine/game.h"

namespace canasta {
void TGame::PushUndo(const TCard&) {}
bool TGame::PopUndo(TUndoEntry&) { return false; }
void TGame::ClearUndo() {}
void TGame::UndoMeld() {}
void TGame::UndoAll() {}
void TGame::UndoTakingPile() {}
}  // namespace canasta
