// Why a move may not be made: the answer of the rules to a side's move on the
// table as it stands. The partner's messages are held to it before they are
// applied, so that the network partner plays by the rules the player's own
// clicks are held to.
#pragma once

#include <cstdint>

#include "engine/cards.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "engine/text.h"

namespace canasta {

enum class TRefusalKind : uint8_t {
  None = 0,
  NotInTurn,          // not the side's turn, or no hand is running
  AlreadyDrawn,       // a second draw, or a draw after melding
  NotDrawn,           // melding or ending the turn before drawing
  StockEmpty,         // nothing to draw
  PileNotTaken,       // the pile may not be taken (frozen, no pair, ...)
  NoPileTaking,       // the rest of the pile, or its undo, without its top card
  TakingShort,        // the rest of the pile before the melds that justify it
  CardNotHeld,        // a card the side does not hold where the move needs it
  NotANatural,        // MELD of a wildcard or a red three
  NotAWildcard,       // MELDWILDCARD of a natural card
  ColumnRefused,      // a wildcard onto a column that takes none
  MeldRefused,        // the table would break the meld check (see Meld)
  NoForcedPass,       // a pass the side is not forced to
  StockNotEmpty,      // ending the hand while the stock lasts
  MustTakeTopCard,    // ending the hand while forced to take the top card
  RedThreeRule,       // a red three onto the pile without the rule allowing it
  NoHandToStart,      // a deal in the middle of a hand
  TurnUnderWay,       // a whole new position in the middle of a turn
  NotMeldedThisTurn,  // taking back a card melded in an earlier turn
  PlayerOnly,         // one of the player's own operations, for the other side
  NothingToMeld,      // no card of the hand would move
  KeepDiscard,        // the last card must stay for the discard
  NothingToUndo,      // no meld of this turn to take back
};

struct TRefusal {
  TRefusalKind Kind = TRefusalKind::None;
  TMeldError Meld;  // with MeldRefused: the meld check's reason
  // The status bar's hint for the player's refused operation (HintIndex);
  // HintNone when the operation refuses it without a word.
  uint8_t Hint = HintNone;
  bool Ok() const { return Kind == TRefusalKind::None; }
  // The reason in a sentence's middle: "it has drawn already".
  TText Reason() const;
};

// The meld check of one side's table: its melds and canastas, its hand as it
// will be, whether it has drawn, and its first-meld minimum. None when the
// table may stand.
TMeldError MeldErrorOfTable(const TCardPile& melds, int32_t canastas, int handCount, bool drawn,
                            int32_t minimum, const TRules& rules);

// The canastas that lie on a side's table, counted from its melds.
int32_t CanastasOnTable(const TCardPile& melds);

// The points of a side's melds, red threes left out; unless allColumns,
// only columns of at least three cards count.
int32_t MeldValueOfPile(const TCardPile& melds, bool allColumns);
// The same, with the melds' cards already counted by column (CountByColumn).
int32_t MeldValueOfPile(const TCardPile& melds, bool allColumns, const TCounts& byColumn);

}  // namespace canasta
