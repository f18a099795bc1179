// The local player's moves as the engine reports them (one struct each), for
// whoever must repeat them: the network partner turns them into messages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>

#include "engine/cards.h"
#include "engine/state.h"

namespace canasta {

// One physical card: its code and which of the two decks it comes from.
struct TCardId {
  uint8_t Code = 0;
  uint8_t Deck = 0;
  bool operator==(const TCardId&) const = default;
};

namespace moves {

// A new hand: the whole shuffled stock, slot 0 the bottom, slot 107 the top.
struct Deal {
  bool SenderStarts = false;  // the dealing side's player draws first
  std::array<TCardId, DeckSize> Stock{};
  bool operator==(const Deal&) const = default;
};
struct DrawNew {
  bool operator==(const DrawNew&) const = default;
};
struct DrawPileTop {
  bool operator==(const DrawPileTop&) const = default;
};
struct DrawPileRest {
  bool operator==(const DrawPileRest&) const = default;
};
struct UndoPile {
  bool operator==(const UndoPile&) const = default;
};
struct Meld {
  uint8_t Code = 0;
  bool operator==(const Meld&) const = default;
};
struct MeldWildcard {
  uint8_t Code = 0;
  uint8_t Column = 0;
  bool operator==(const MeldWildcard&) const = default;
};
struct Undo {
  uint8_t Column = 0;
  uint8_t Code = 0;
  bool operator==(const Undo&) const = default;
};
struct Discard {
  uint8_t Code = 0;
  bool operator==(const Discard&) const = default;
};
struct DiscardRedThree {
  uint8_t Code = 0;
  bool operator==(const DiscardRedThree&) const = default;
};
struct PassDiscard {
  bool operator==(const PassDiscard&) const = default;
};
struct HandOver {
  bool operator==(const HandOver&) const = default;
};
struct NewGame {
  bool operator==(const NewGame&) const = default;
};
// A saved game was loaded: the position, its cards in their columns.
struct LoadGame {
  std::shared_ptr<const TGameState> State;
};

}  // namespace moves

using TMove = std::variant<moves::Deal, moves::DrawNew, moves::DrawPileTop, moves::DrawPileRest,
                           moves::UndoPile, moves::Meld, moves::MeldWildcard, moves::Undo,
                           moves::Discard, moves::DiscardRedThree, moves::PassDiscard,
                           moves::HandOver, moves::NewGame, moves::LoadGame>;

}  // namespace canasta
