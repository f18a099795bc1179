// STUB: replaced by the engine work on the player's controls.
#include "engine/game.h"

namespace canasta {
THit TGame::HitTest(int32_t, int32_t) const { return {}; }
void TGame::FormMouseUp(TMouseButton, TShiftState, int32_t, int32_t) {}
void TGame::FormKeyDown(int, TShiftState) {}
void TGame::FormMouseMove() {}
void TGame::DisplayHint(const std::string&) {}
void TGame::SetTurnPhase(int) {}
void TGame::ShowHint(int) {}
void TGame::ToggleOpponentCards() {}
}  // namespace canasta
