// The whole game state of one match: the two sides (each one TSideState),
// the shared table beside them, the counters and every per-hand and
// per-turn field. Widths are the ones saved games and network messages
// carry; their names there (PlayerHand, OpponentScore, ...) are mapped where
// the file, the payloads and canasta-cli's state are written.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cards.h"
#include "engine/short_text.h"
#include "engine/text.h"

namespace canasta {

struct TMeldStatus {
  int32_t Canastas = 0;
  std::array<uint8_t, ColumnCount> CanastaKind{};   // 0 none, 1 mixed, 2 natural, 3 wildcard
  std::array<uint8_t, ColumnCount> NaturalCount{};  // naturals when the canasta was recorded
  bool operator==(const TMeldStatus&) const = default;
};
enum : uint8_t { NoCanasta = 0, MixedCanasta = 1, NaturalCanasta = 2, WildCanasta = 3 };

inline void ClearMeldStatus(TMeldStatus& s) {
  s = TMeldStatus{};
}

struct TKnownCards {
  std::array<TCard, DeckSize> Cards{};
  uint8_t Count = 0;
};

using TCounts = std::array<int32_t, ColumnCount>;
// Adds a pile's cards to counts by meld column. A card outside the 14
// columns is not counted, which CheckInvariants then reports.
void CountByColumn(const TCardPile& pile, TCounts& counts);

// Who went out.
enum : int32_t { WentOutPlayer = 0, WentOutOpponent = 1, WentOutNobody = 2 };

// The two sides of the table.
enum class TSide : uint8_t { Player = 0, Opponent = 1 };
constexpr int SideCount = 2;
constexpr int SideIndex(TSide side) {
  return static_cast<int>(side);
}
constexpr TSide Other(TSide side) {
  return side == TSide::Player ? TSide::Opponent : TSide::Player;
}

// Where one side stands in its running turn. The player's clicks keep the
// first fields (saved games, the LOADGAME message and canasta-cli carry the
// player's under these names); a pile taking under way marks the side that
// takes it, whether the player's click or the partner's first step took the
// top card.
struct TTurnState {
  uint8_t HasDrawn = 0;  // the opponent's is read from its progress
  uint8_t MayTakePile = 1;
  // The top card is on the side's melds and the rest of the pile waits for
  // the melds that justify it (both set together while it waits).
  uint8_t TopCardPending = 0;
  uint8_t PileTakingPending = 0;
  // The cards drawn so far in the one draw of a click that draws several;
  // nought again once the draw is done.
  uint8_t StockDrawsThisTurn = 0;
  // The player's taking under way: its top card, and what completing it
  // needs (the counts of the rank before the taking, a natural pair).
  TCard TakenTopCard{};
  uint8_t TakenTopRank = 0;
  int32_t MeldCountBeforeTake = 0, RankCountBeforeTake = 0;
  uint8_t NaturalPairNeeded = 0;
  // The stock draws of the side's moves (a level, the partner) in this turn
  // while it has done nothing else; -1 once it has (a pile taking, a meld):
  // no more draws then. Unlike StockDrawsThisTurn it lasts the whole turn.
  int8_t StockDraws = 0;
  // The cards (by code) melded from the hand in this turn: only these may
  // be taken back.
  std::array<uint8_t, JokerCode + 1> Melded{};
  // The pile's top card while it lies in a level's hand: the partner's
  // program melds it at once, so its meld from the hand is not reported.
  TCard TopCardInHand{};
  // A level took the pile's top card into its hand this turn and the rest
  // of the pile is still to come.
  bool PileRestDue = false;
};

// What each side holds on its own: its hand, its melds and their canastas,
// the counts taken of them, and its score.
struct TSideState {
  TCardPile Hand, Melds;
  TMeldStatus MeldStatus;
  // Recomputed by CountColumns; within its turn the computer steps its own
  // counts along with each move.
  TCounts HandCount{}, MeldCount{};
  // Filled by the computer's larger recount (card counting).
  TCounts MeldRankCount{};
  int32_t Score = 0;
  // The points of the side's melds, red threes left out: kept along by the
  // side operations (game.h); the player's own clicks leave it to a recount.
  int32_t MeldValue = 0;
  // The meld value when the side's turn began: going out concealed earns more.
  int32_t MeldValueBeforeTurn = 0;
  // Where the side is in its turn: for the player the phase the table shows
  // (Phase*, the opponent's turn and the hand's end among them), for the
  // opponent its progress (OpponentPhase*). Saved games and canasta-cli
  // name them TurnPhase and OpponentTurnPhase.
  uint8_t TurnPhase = 0;
  // The cards of the side's hand that the other side has seen: taken with
  // the pile, or melded and taken back.
  TKnownCards KnownCards{};
  TTurnState Turn;
};

// What an undo of a pile taking puts back: the player's turn as it stood
// after its last draw or meld, or, while the network partner takes the pile,
// the partner's side as it stood before. Saved games and the LOADGAME
// message call its piles SavedPlayerHand, SavedPlayerMelds and
// SavedDiscardPile.
struct TTurnSnapshot {
  TCardPile Hand, Melds, DiscardPile;
  TMeldStatus MeldStatus;
  TSide Side = TSide::Player;  // whose cards it holds
};

// Why the meld check refused, with its numbers: the reason is translated
// where it is shown.
enum : uint8_t {
  MeldErrorNone = 0,
  MeldErrorCanastaToGoOut = 1,   // First: the canastas needed (one)
  MeldErrorCanastasToGoOut = 2,  // First: the canastas needed (more than one)
  MeldErrorShortColumn = 3,
  MeldErrorFirstMeld = 4,  // First: the minimum; Second: the value melded
  MeldErrorTooManyWildcards = 5,
  MeldErrorBlackThrees = 6,
  MeldErrorWildcardCanasta = 7,
  MeldErrorTopCard = 8,
};
struct TMeldError {
  uint8_t Kind = MeldErrorNone;
  int32_t First = 0, Second = 0;
  // The reason alone, and the hint that refuses a discard with it.
  TText Reason() const;
  TText DiscardHint() const;
};

struct TGameState {
  std::array<TSideState, SideCount> Sides;
  TSideState& Side(TSide side) { return Sides[SideIndex(side)]; }
  const TSideState& Side(TSide side) const { return Sides[SideIndex(side)]; }
  TSideState& Player() { return Sides[SideIndex(TSide::Player)]; }
  const TSideState& Player() const { return Sides[SideIndex(TSide::Player)]; }
  TSideState& Opponent() { return Sides[SideIndex(TSide::Opponent)]; }
  const TSideState& Opponent() const { return Sides[SideIndex(TSide::Opponent)]; }

  // The shared table.
  TCardPile Stock, DiscardPile;
  TTurnSnapshot Snapshot;
  TCounts DiscardRankCount{}, KnownRankCount{};

  int32_t PlayerMinimumMeld = 50;
  int32_t WentOut = WentOutNobody;
  uint8_t PlayerStarts = 1;
  uint8_t GameInProgress = 0;
  uint8_t OpponentsTurn = 0;
  uint8_t HintIndex = 0;
  uint8_t DiscardFrozen = 0;
  uint8_t BlackThreesAllowed = 0;
  uint8_t StockExhausted = 0;
  uint8_t EndedOnEmptyStock = 0;
  uint8_t OpponentCardsShown = 0;
  TMeldError MeldError;
  // The discard pile is drawn fanned out after a deal until the next click.
  uint8_t DiscardPileSpread = 0;
  // Set by loading a saved game, cleared by the next deal: the opponent's
  // hand is then drawn face down whatever its cards say.
  uint8_t OpponentCardsHidden = 0;
};

// The nine piles in the order saved games and the LOADGAME message carry
// them, under the names they have there; the last five are laid out in
// columns. (TState: TGameState, const or not.)
constexpr int SavedPileCount = 9, FirstColumnPile = 4;
extern const std::array<const char*, SavedPileCount> SavedPileNames;
template <class TState>
auto SavedPiles(TState& s) {
  return std::array{&s.Stock,
                    &s.Opponent().Hand,
                    &s.DiscardPile,
                    &s.Snapshot.DiscardPile,
                    &s.Opponent().Melds,
                    &s.Player().Hand,
                    &s.Player().Melds,
                    &s.Snapshot.Hand,
                    &s.Snapshot.Melds};
}
// The three meld statuses in the same order (player, opponent, snapshot).
template <class TState>
auto SavedMeldStatuses(TState& s) {
  return std::array{&s.Player().MeldStatus, &s.Opponent().MeldStatus, &s.Snapshot.MeldStatus};
}

// Turn phases and their status texts.
enum : uint8_t {
  PhaseDraw = 0,
  PhaseMeldSingle = 1,
  PhaseMeldDouble = 2,
  PhaseTopCardTaken = 3,
  PhaseSecondCard = 4,
  PhaseKeyMeld = 5,
  PhaseKeyDiscard = 6,
  PhaseKeyWildcard = 7,
  PhaseOpponent = 8,
  PhaseHandOver = 9,
};
extern const std::array<std::string_view, 10> TurnPhaseTexts;

// The opponent's progress through its turn, as saved games keep it.
enum : uint8_t {
  OpponentPhaseStart = 0,     // the turn began, nothing drawn yet
  OpponentPhaseDrawn = 1,     // drawn or took the pile; melding and discarding
  OpponentPhaseFinished = 8,  // the turn is over
};

// Hints shown in the status bar in place of the phase's text (HintIndex).
enum : uint8_t {
  HintNone = 0,  // the phase's own text
  HintDrawBeforeMelding = 1,
  HintDrawBeforeDiscarding = 2,
  HintAlreadyDrawn = 3,
  HintCannotDiscard = 4,  // with the meld check's reason
  HintCannotMeldTopCard = 5,
  HintBlackThreesGoingOut = 6,
  HintWildcardCanastaSize = 7,
  HintWildcardCanastaRule = 8,
  HintOneCardPile = 9,
};
// What taking the discard pile back costs the side that took it.
constexpr int32_t UndoPilePenalty = 50;
constexpr std::string_view UndoPilePenaltyText = CANASTA_TEXT(
    "Engine",
    "Taking the discard pile back cost you %1 points; draw a card from the stock or the pile");

constexpr std::string_view AutomaticWildcardText = CANASTA_TEXT(
    "Engine", "A wildcard from your hand was added: a meld needs at least three cards");

constexpr std::string_view ComputerThinkingText =
    CANASTA_TEXT("Engine", "It's the computer's turn: it is thinking...");

constexpr std::string_view StockExhaustedText =
    CANASTA_TEXT("Engine", "Stock exhausted; take discard pile or end hand");

// The turn snapshot of a side (the player's, unless the network partner is
// taking the pile): its hand, melds and their status, and the discard pile,
// put back when the pile taking is undone.
void TakeTurnSnapshot(TGameState& s, TSide side = TSide::Player);
void RestoreTurnSnapshot(TGameState& s, TSide side = TSide::Player);

// First-meld minimum by a side's running score.
int32_t MinimumMeld(int32_t score);

// The invariant every action keeps: all 108 cards (each code and deck the
// right number of times) in the six live piles exactly once, counts within
// range. Returns an empty string when it holds, else what broke.
std::string CheckCardInvariant(const TGameState& s);

}  // namespace canasta
