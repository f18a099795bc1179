// STUB: replaced by the window-size work.
#include "engine/game.h"

namespace canasta {
void TGame::MoveCardsToLayout(const TLayout&) {}
}  // namespace canasta
