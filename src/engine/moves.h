// The moves of a side as values (one struct each): the engine's one way in
// (TGame::Apply). The first kinds are those the engine reports for whoever
// must repeat them: the network partner turns them into messages. The
// player's own operations follow; they never reach the wire, since the card
// moves they make are reported in the first kinds.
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
  bool operator==(const LoadGame&) const = default;
};

// The player's own operations, as clicks, keys and drops make them. A hand
// or table index names the card where it lies now.

// The turn's draw from the stock: every card the rules give.
struct DrawTurn {
  bool operator==(const DrawTurn&) const = default;
};
// The discard pile's top card onto the melds, and the rest when it follows
// at once; while the taking waits for its melds, the same move undoes it.
struct TakePile {
  bool operator==(const TakePile&) const = default;
};
// A natural of the hand onto the column of its rank.
struct MeldHandCard {
  uint8_t Index = 0;
  bool operator==(const MeldHandCard&) const = default;
};
// Several of the hand card's rank: all of them, or up to three in the column.
struct MeldRank {
  uint8_t Index = 0;
  bool All = true;
  bool operator==(const MeldRank&) const = default;
};
// A wildcard of the hand (that one, else a joker before a two) onto a column.
struct AddWildcard {
  uint8_t Column = 0;
  int16_t Index = -1;
  bool operator==(const AddWildcard&) const = default;
};
// Wildcards of the hand onto a column until it is a canasta.
struct FillToCanasta {
  uint8_t Column = 0;
  bool operator==(const FillToCanasta&) const = default;
};
// Count wildcards of the hand into the wildcard canasta's column.
struct MeldWildcards {
  int16_t Count = 0;  // none moves when below one
  bool operator==(const MeldWildcards&) const = default;
};
// The turn's last meld back into the hand, or all of them.
struct UndoMeld {
  bool operator==(const UndoMeld&) const = default;
};
struct UndoAllMelds {
  bool operator==(const UndoAllMelds&) const = default;
};
// The pile taking that waits for its melds, undone at a penalty.
struct UndoPileTaking {
  bool operator==(const UndoPileTaking&) const = default;
};
// The hand card onto the discard pile, ending the turn.
struct DiscardHandCard {
  uint8_t Index = 0;
  bool operator==(const DiscardHandCard&) const = default;
};
// A red three of the table onto the discard pile, ending the turn.
struct DiscardTableRedThree {
  uint8_t Index = 0;
  bool operator==(const DiscardTableRedThree&) const = default;
};
// The End Hand button on the exhausted stock.
struct EndHand {
  bool operator==(const EndHand&) const = default;
};

// The computer levels' own ways, which the player's clicks have none of.
// The discard pile's top card into the hand, to be melded with hand cards of
// the level's choice before the rest follows (the partner hears the top
// card's taking). Thaw: the Beginner's way, the table pausing first and the
// pile's freeze ending at once, not only with the rest.
struct TakePileTopCard {
  bool Thaw = false;
  bool operator==(const TakePileTopCard&) const = default;
};
// A card melded in this turn back into the hand, named by its place in the
// melds.
struct UndoMeldAt {
  uint8_t Index = 0;
  bool operator==(const UndoMeldAt&) const = default;
};

}  // namespace moves

// The wire's kinds come first, in the order their index is known by; new
// kinds go at the end.
using TMove =
    std::variant<moves::Deal, moves::DrawNew, moves::DrawPileTop, moves::DrawPileRest,
                 moves::UndoPile, moves::Meld, moves::MeldWildcard, moves::Undo, moves::Discard,
                 moves::DiscardRedThree, moves::PassDiscard, moves::HandOver, moves::NewGame,
                 moves::LoadGame, moves::DrawTurn, moves::TakePile, moves::MeldHandCard,
                 moves::MeldRank, moves::AddWildcard, moves::FillToCanasta, moves::MeldWildcards,
                 moves::UndoMeld, moves::UndoAllMelds, moves::UndoPileTaking,
                 moves::DiscardHandCard, moves::DiscardTableRedThree, moves::EndHand,
                 moves::TakePileTopCard, moves::UndoMeldAt>;

// The kinds the partner's program knows: only these are reported and sent.
inline bool IsWireMove(const TMove& move) {
  return move.index() <= TMove(moves::LoadGame{}).index();
}

}  // namespace canasta
