// The Master's next move for either side in the current position: what a
// hint shows the player (or what the computer is about to do).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "computer/master.h"
#include "engine/moves.h"

namespace canasta {

struct TMasterMove {
  enum class TKind : uint8_t {
    None,             // nothing to advise (not the side's turn, or a pile taking under way)
    DrawStock,        // draw from the stock
    TakePile,         // take the pile, melding its top card with Cards from the hand
    Meld,             // meld Cards from the hand
    GoOut,            // meld Cards, the whole hand: the side goes out
    Discard,          // throw Cards[0] from the hand
    DiscardRedThree,  // throw the red three Cards[0] from the side's own melds
    EndHand,          // end the hand on the exhausted stock
    TakePileBack,     // undo the pile's taking: nothing in the hand completes it
  };
  TKind Kind = TKind::None;
  std::vector<TCardId> Cards;
  // The meld column each of Cards goes to (melds and the pile's taking):
  // where a wildcard is meant to go.
  std::vector<uint8_t> Columns;
};

// Thinks on a copy of the game (the game itself is not touched): safe on a
// worker thread while the game waits. Cancel stops it at once (None). For
// the player's side the game should keep the opponent's known cards
// (TGame::KeepOpponentKnownCards), or the Master knows less than it may.
TMasterMove MasterNextMove(const TGame& game, TSide side, const TMasterSettings& settings = {},
                           const std::atomic<bool>* cancel = nullptr);

}  // namespace canasta
