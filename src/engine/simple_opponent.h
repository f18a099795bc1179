// The opponent used when no computer level is attached (tests, headless
// tools): it draws one card, melds nothing and discards its first card.
#pragma once

namespace canasta {

class TGame;

// Plays one whole opponent turn through the engine's opponent operations.
void SimpleOpponentTurn(TGame& game);

}  // namespace canasta
