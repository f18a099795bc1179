// A hint marked on the table: gold around the cards of the player's hand (or
// melds) it names, the stock it draws from, the pile it takes or feeds.
#pragma once

#include <cstdint>

#include "computer/master_hint.h"
#include "layout/layout.h"

class QPainter;

namespace canasta {

class TGame;

// What a hint belongs to: it is no longer shown once any of this changed.
uint64_t HintPositionKey(const TGame& game);

void PaintHintMarks(QPainter& painter, const TGame& game, const TLayout& layout,
                    const TMasterMove& move);

}  // namespace canasta
