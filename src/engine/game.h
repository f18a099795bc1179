// The game engine: one match of two-handed Canasta between the local player
// and an opponent (the computer or a network partner). TGame owns the state,
// the rules and the player's controls, and reaches the outside world only through IHost.
//
// The operations are grouped by file:
//   game.cpp       construction, counters, snapshots, the deck
//   side_moves.cpp the moves of either side, for the computer and the partner
//   turns.cpp      deal and turn sequence: drawing, taking the pile, discarding
//   melds.cpp      meld operations, the meld check, canastas, going out
//   scoring.cpp    end of hand, scoring, end of match
//   undo.cpp       the undo stack
//   controller.cpp the player's controls: right clicks, keyboard mode, phases, hints
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/card_places.h"
#include "engine/cards.h"
#include "engine/game_options.h"
#include "engine/host.h"
#include "engine/level_turn.h"
#include "engine/match_config.h"
#include "engine/match_event_hub.h"
#include "engine/match_events.h"
#include "engine/move_check.h"
#include "engine/moves.h"
#include "engine/random.h"
#include "engine/rules.h"
#include "engine/state.h"

namespace canasta {

class TGame;
namespace engine_detail {
struct TStateAccess;
}
namespace side_move {
class TSideMove;
}
struct TTestStateWriter;

// What "New Game" asks before it leaves a network match in progress.
constexpr const char* NewInNetworkGameText = CANASTA_TEXT(
    "Engine", "You have a network game running. Are you sure you want to start a new game?");

// The player's meld value as the table shows it: red threes never count;
// unless allColumns, only columns of at least three cards do.
int32_t PlayerMeldValueOfTable(const TGameState& s, bool allColumns);

// A saved game and the partner's LOADGAME carry no meld values before the
// turn, which decide whether going out is concealed: they come back from the
// melds. A player who has drawn counts the turn snapshot's melds (the table
// as the turn found it); the opponent's is its meld value, as at the start of
// every turn of the player's.
void DeriveMeldValuesBeforeTurn(TGameState& s);

// A pile of more cards than this is a "Take Huge Pile".
constexpr int HugePile = 12;

enum class TMeldMode { All, UpToThree };

// Hints shown in the status bar (index = HintIndex).
TText HintText(int index, const TMeldError& meldError);

// Who makes a card move: the player's own click, or whoever plays a side
// through the side operations (a level, the harness, the partner). The move
// is the same; only the order in which the window is shown it differs.
enum class TMover : uint8_t { Click, SideOperation };

struct TUndoEntry {
  TCard Card;
};

// A partner's name in a text; "NAME (partner)" when it is also the player's.
TText PartnerNameText(const std::string& name, bool sameAsPlayer);

// The match's settings and listeners as a game keeps them: each setting
// readable under its own name (game.Rules.X, game.ComputerLevel), none
// writable from outside; TGame writes config_. A copy of a game reads its
// own copy of the settings and tells the same listeners.
class TMatchSettings {
 protected:
  TMatchConfig config_;
  TMatchEventHub events_;

 public:
  TMatchSettings() = default;
  explicit TMatchSettings(const TMatchConfig& config) : config_(config) {}
  TMatchSettings(const TMatchSettings& other) : config_(other.config_), events_(other.events_) {}
  TMatchSettings& operator=(const TMatchSettings&) = delete;

  IMatchEvents* const Events = &events_;  // never null: the subscribers
  const TGameOptions& Options = config_.Options;
  const TRules& Rules = config_.Rules;
  const TTableSize& TableSize = config_.TableSize;
  const uint8_t& ComputerLevel = config_.ComputerLevel;
  const int32_t& Aggressiveness = config_.Aggressiveness;
  const int32_t& MoveDelay = config_.MoveDelay;
  IComputerPlayer* const& Computer = config_.Computer;
  const std::string& CurrentPlayerName = config_.CurrentPlayerName;
  const std::string& OpponentName = config_.OpponentName;
  const bool& OpponentNameIsOwn = config_.OpponentNameIsOwn;
  const uint8_t& MouseOption = config_.MouseOption;
  const bool& KeepOpponentKnownCards = config_.KeepOpponentKnownCards;
  const bool& NetServer = config_.NetServer;
  const bool& DealsNextHand = config_.DealsNextHand;
  const bool& CheckAfterEveryAction = config_.CheckAfterEveryAction;
};

// The match's state is the engine's own: everything outside reads it
// through State() and changes it only through the operations below.
class TGame : private TGameState, public TMatchSettings {
 public:
  explicit TGame(IHost& host, uint64_t seed = 1);
  // events: the first subscriber (the window's hub, a harness's counter).
  TGame(IHost& host, IMatchEvents& events, uint64_t seed = 1);
  TGame(IHost& host, IMatchEvents& events, const TMatchConfig& config, uint64_t seed = 1);

  const TGameState& State() const { return *this; }
  // A whole position enters here, the way a saved file or the partner's
  // LOADGAME describes it; checked games test the card invariant. A right
  // click remembered on the old hand is forgotten. Nothing is shown: a
  // loader then shows the phase and the stock's state (ShowLoadedPosition).
  void LoadPosition(const TGameState& position);
  // The loaded position's phase in the status bar and the stock's state
  // taken from its count (the End Hand button).
  void ShowLoadedPosition() {
    SetTurnPhase(Player().TurnPhase);
    SetStockExhausted(Stock.Count == 0);
  }

  IHost& Host;

 private:
  // The deck SetNextDeck gave, for the next deal only.
  std::vector<TCard> NextDeck;

 public:
  // The match's events go out to every subscriber (Events), in the order
  // they subscribed; the same listener may not subscribe twice.
  void Subscribe(IMatchEvents* listener) { events_.Subscribe(listener); }
  void Unsubscribe(IMatchEvents* listener) { events_.Unsubscribe(listener); }

  // The match's settings are read under their own names (TMatchSettings)
  // and written only through Configure and the few setters of values that
  // change alone during a match.
  const TMatchConfig& Config() const { return config_; }
  // The settings taken as they are: nothing on the table changes (the
  // caller shows what it must, as the rules dialog does through ChangeRules).
  void Configure(const TMatchConfig& config) { config_ = config; }
  // The settings with some of them changed.
  template <class F>
  void Reconfigure(F&& change) {
    TMatchConfig config = config_;
    change(config);
    Configure(config);
  }
  // The player set new rules (the rules dialog), in the middle of a hand
  // too: they are the player's own from now on, the pile is frozen or no
  // longer as the initial-block rule now says, and the listeners hear them.
  void ChangeRules(const TRules& rules);
  // The rules of the partner's game (or the player's own again when it
  // ends): the player's own rules stay as they are.
  void AdoptRules(const TRules& rules) { config_.Rules = rules; }
  void SetTableSize(const TTableSize& size) { config_.TableSize = size; }
  void SetComputer(IComputerPlayer* computer) { config_.Computer = computer; }
  // The partner's name, and whether it is the player's own.
  void SetOpponentName(const std::string& name, bool isOwn) {
    config_.OpponentName = name;
    config_.OpponentNameIsOwn = isOwn;
  }
  void SetNetServer(bool server) { config_.NetServer = server; }
  // A copy of a game that looks ahead: nobody plays the other side, nothing
  // waits, nothing is checked and the hand it ends in is the last; the
  // opponent's known cards kept as asked.
  void ConfigureLookAhead(bool keepOpponentKnownCards);
  // A fixed stock order (top card first, as card codes with decks) replaces
  // the random deck at the next deal; cleared after use.
  void SetNextDeck(std::vector<TCard> deck) { NextDeck = std::move(deck); }
  bool NextDeckPending() const { return !NextDeck.empty(); }

  TRandom Rng;

  // Player controls.
  // What the clicks and keys left behind (controller.cpp keeps them).
  int32_t LastRightClickIndex() const { return lastRightClickIndex_; }
  int32_t RightClickCount() const { return rightClickCount_; }
  uint8_t KeyboardMode() const { return keyboardMode_; }  // 0 meld, 1 discard, 2 add wildcard
  uint8_t StatusHintShown() const { return statusHintShown_; }
  // What the status bar shows now, in English: formatted only when asked
  // (a host that shows nothing never asks).
  const std::string& StatusText() const;
  bool StatusIsHint() const { return statusIsHint_; }

  bool IsNetworkGame() const { return ComputerLevel == LevelNetwork; }
  int32_t OpponentCardStep() const { return OpponentCardStepOf(*this); }
  // Where card `index` of a live pile lies, and its last card (the one just
  // added): worked out only for a host that shows the table.
  TTablePlace CardAt(TPileKind kind, int index) const {
    return Host.ShowsTable() ? PlaceInPile(*this, kind, index) : TTablePlace{};
  }
  TTablePlace NewestIn(TPileKind kind) const;
  std::string PlayerDisplayName() const;
  TText PlayerDisplayNameText() const;
  std::string OpponentDisplayName() const;  // "Computer" or the partner's name
  // The partner's name as the texts show it: "NAME (partner)" when the
  // player has the same name.
  TText OpponentNameText() const { return PartnerNameText(OpponentName, OpponentNameIsOwn); }

  // --- cards, counters, snapshots (game.cpp) ---
  void CountColumns();
  // One side's two piles: the hand by rank, the melds by column.
  void CountColumns(TSide side);
  // Only the player's two piles: what the player's own moves and checks read.
  void CountPlayerColumns() { CountColumns(TSide::Player); }
  // CountPlayerColumns, and the value of the player's melds in columns of
  // three or more (red threes left out) from those counts: the value when a
  // turn begins.
  int32_t CountPlayerColumnsAndValue();
  // Card counting on the viewer's side (CountCards) kept in the state, where
  // canasta-cli shows it: the viewer's hand and both sides' melds by column,
  // the melds, the discard pile and the other's known cards by rank. The
  // other side's hand stays untouched.
  void CountAllCards(TSide viewer = TSide::Opponent) {
    ShowCardCounts(viewer, CountCards(*this, viewer));
  }
  void ShowCardCounts(TSide viewer, const TCardCounts& counts);
  // The player's meld value, from the melds alone (no counter is read or
  // touched). Red threes never count; unless allColumns, only columns of at
  // least three cards do.
  int32_t PlayerMeldValueOfTable(bool allColumns = false) const {
    return canasta::PlayerMeldValueOfTable(*this, allColumns);
  }
  // The side's meld points over all its columns, red threes excluded: what
  // the side's MeldValue keeps along.
  int32_t MeldValueOfTable(TSide side) const;
  void TakeTurnSnapshot();
  void RestoreTurnSnapshot();
  // What a look ahead needs of another game, copied over this one without
  // allocating: the state, options, rules, table size, random numbers, the
  // computer's level and aggressiveness, and a partner's pile taking under
  // way. The host, listeners, undo stack and player controls stay this game's.
  void CopyPositionFrom(const TGame& other) { CopyPositionFrom(other, other.State()); }
  // The same with a position of the look ahead's own in place of the other's
  // (the cards it cannot see dealt anew).
  void CopyPositionFrom(const TGame& other, const TGameState& position);
  void BuildDeck();
  // A card of the side's hand that the other side has seen, and one that
  // left the hand.
  void AddKnownCard(TSide side, const TCard& card);
  void RemoveKnownCard(TSide side, const TCard& card);
  // After a card left a column of the player's hand or melds (it lay at
  // removedAt), the cards below it moved up one step (nothing is said when
  // the column is empty now).
  void ColumnClosed(TPileKind kind, const TTablePlace& removedAt);
  // A part of the table changed: the host hears it when it shows the table.
  void TableChanged(const TTableChange& change) {
    if (Host.ShowsTable()) Host.TableChanged(change);
  }
  // CheckCardInvariant plus counters that match the piles; empty when sound.
  std::string CheckInvariants() const;

  // --- the moves of either side (side_moves.cpp) ---
  // Every move that is not the player's own click goes through these: the
  // computer levels on either side, the harness's simple opponent and the
  // network partner. A move that takes a card off the table animates it;
  // the move that ends the turn hands it to the other side.
  // The card travels on the screen from animateFrom when that is given.
  void AddToHand(TSide side, TCard card, std::optional<TTablePlace> animateFrom = std::nullopt);
  void RemoveFromHand(TSide side, int index);
  // The hand card into the meld column of its rank (a red three into the
  // threes); completes a canasta when it is the seventh card.
  TCard MeldFromHand(TSide side, int index);
  // The top card of the stock into the hand; a red three is laid out at once.
  TCard DrawStockCard(TSide side);
  // The top card of the discard pile into the hand: the computer melds it
  // with its own choice of hand cards.
  TCard TakePileTopIntoHand(TSide side);
  // The partner takes the pile in two steps: the top card straight into its
  // meld column (its side kept for an undo), then, after the melds that
  // justify it, the rest into the hand.
  void TakePileTop(TSide side);
  void TakePileRest(TSide side);
  // Puts back what TakePileTop and the melds since took, less 50 points.
  void UndoPileTop(TSide side);
  // A joker or two of the hand onto a meld column.
  void MeldWildcard(TSide side, int handIndex, int column);
  // A melded card back into the hand; a canasta it leaves short is spread out.
  void UndoMeldCard(TSide side, int meldIndex);
  // The three moves that end the turn.
  void DiscardFromHand(TSide side, int handIndex);
  void DiscardRedThree(TSide side, int meldIndex);
  void PassDiscard(TSide side);
  // The turn passes to the other side without a discard (the side went out
  // by melding); the discards call it themselves. The opponent's turn ends
  // with the player to move; the player's with the opponent's turn marked,
  // for whoever plays the player's side to start it.
  void EndTurn(TSide side);
  // The side ends the hand on an exhausted stock.
  bool EndHandOnEmptyStock(TSide side);
  // Whether the side has gone out with a table that may stand: tested after
  // every move of the partner, whose hand can be empty between the steps of
  // taking the pile.
  bool HasGoneOut(TSide side) const;
  // How far the side is in its turn: the opponent's progress as saved games
  // keep it, the player's turn phase (the same numbers for these steps).
  void MarkTurnProgress(TSide side, uint8_t phase);
  // Whoever plays the side (a computer level) takes up its turn: the turn is
  // marked as the side's and the opponent's progress starts over.
  void TakeUpTurn(TSide side);
  // The meld values the side's turn starts from: the other side's as it
  // stands; the player's own clicks do not keep its meld value along, so a
  // level playing the player takes it from the table.
  void NoteTurnStartMeldValues(TSide side);
  // The side's meld value now is the one its next turn starts from.
  void NoteMeldValueBeforeTurn(TSide side);
  // The pile's freeze ends with its taking; a level that takes it in several
  // steps may end it first.
  void UnfreezeDiscardPile() { DiscardFrozen = 0; }
  // The initial-block rule was changed during a hand: the pile is frozen, or
  // no longer, as the rule now says.
  void ApplyInitialBlock(bool block) { DiscardFrozen = block ? 1 : 0; }
  // Each of the moves above is heard once it is done (IMatchEvents::SideMoveDone:
  // tests and the simulator check the cards there).
  // Set between the partner's taking of the top card and of the rest (or
  // its undo): meanwhile it cannot have gone out.
  bool OpponentTopCardPending() const { return Opponent().Turn.TopCardPending != 0; }
  // The connection ended: the rest of a pile the partner was taking never
  // comes, so its side may go out again.
  void ForgetPendingTopCard() { PileTakingSettled(TSide::Opponent); }
  // Every move of the opponent's side is heard as the partner's program
  // would send it (IMatchEvents::OpponentMoveMade).

  // --- deal and turn sequence (turns.cpp) ---
  void NewGame();
  void DealHand(bool atStart = false);
  // The side that draws first in the next deal (a tool sets up a match).
  void ChooseStarter(TSide side) { PlayerStarts = side == TSide::Player ? 1 : 0; }
  // The match's totals before the next deal (a replay sets up a later hand).
  void SetScores(int32_t player, int32_t opponent) {
    Player().Score = player;
    Opponent().Score = opponent;
  }
  void CheckForcedPass();
  bool CanTakePile(bool allowForced) const;
  bool IsPileFrozenFor() const;
  // The questions above read the piles alone. These recount the player's
  // columns where asking them always did, since a level playing the
  // player's side steps those counters along from there.
  void CountColumnsForPileTaking();
  void CountColumnsForFreeze();
  bool MustTakeTopCard(int handCount, const TCounts& meldCounts) const;
  bool CanDiscard(const TCard& card) const;
  void SetStockExhausted(bool exhausted);
  TCard TakeFromStock();
  void StartOpponentTurn();
  // The hand is given up and a new one dealt with the player to move: a
  // harness's way out of a hand that does not end.
  void AbandonHand();
  // The partner dealt: its stock in the order it sent (slot 0 the bottom),
  // the first cards given to the local player, whose turn comes first
  // exactly when the partner's does not.
  void DealPartnersStock(const moves::Deal& deal);
  // The partner started a new match: the scores go back to nought and no
  // match is in progress until its deal.
  void PartnerStartsNewGame();
  // A new match against a partner who connected: both scores to nought.
  void ClearScores();
  // The computer takes over a turn that nobody plays: the partner's turn
  // when the connection ended, or a loaded game saved in it. It plays on
  // from where the partner stood. False when there is nothing to take over
  // or the engine is busy (try again once it is idle).
  bool ContinueOpponentTurn();
  // The table is still showing what the last operations did, or the match
  // waits for the answer whether to play on: what comes from outside (a
  // click, the partner's message, the computer's turn) waits until then.
  // Operations themselves never wait, so nothing runs inside one another.
  bool Busy() const { return awaitingPlayOn_ || thinking_ || Host.Presenting(); }
  // The computer thinks its turn over apart (IHost::ThinkApart).
  bool ComputerThinking() const { return thinking_; }
  // The host's thinking of this ticket is over (what it worked out handed to
  // the computer player): the computer plays its turn. A ticket that is no
  // longer awaited (a new game or a loaded one came between) is ignored.
  void ThoughtOver(uint32_t ticket);
  // Whatever the computer was thinking over is forgotten: a new game or a
  // loaded one replaces the position.
  void ForgetThinking() {
    thinking_ = false;
    ++thinkingTicket_;
  }
  void PlayComputerTurn();
  // A level's turn on the side, from its start or from where a look ahead
  // takes it up, in the turn's frame: the turn taken up, the level's moves
  // applied one at a time, the turn handed over and the end of the hand
  // checked. The level's counts are kept where canasta-cli shows them.
  void PlayLevelTurn(IComputerPlayer& level, TSide side, TTurnFrom from = TTurnFrom::Start,
                     bool drew = false);
  // A level's move: the side operations make it on either side (the
  // player's own clicks keep their hints and undo), and the end of the hand
  // waits for the turn's close.
  void ApplyLevelMove(TSide side, const TMove& move);
  // Run after every meld while the player's pile taking waits for its melds.
  void CompletePileTaking();
  // Moves the rest of the discard pile into the player's hand.
  void TakeRestOfPile();
  // The per-hand reset of a deal: piles emptied, flags and meld statuses
  // cleared.
  void ResetHandState();
  // How many hands have begun: a turn that ended its hand can tell whether
  // the next one was dealt inside it.
  uint32_t HandsStarted() const { return handsStarted_; }
  // Deals both hands from the full stock (red threes laid out and replaced)
  // and turns up the discard pile. The dealer's opponent gets its cards first.
  void DealFromStock(bool playerFirst);
  // A card reaching the player face up: a red three is laid out in the
  // threes column of the melds, anything else goes into its rank column.
  TCard GiveToPlayer(TCard card, std::optional<TTablePlace> animateFrom = std::nullopt);

  // --- melds (melds.cpp) ---
  void UpdateBlackThreesAllowed();
  bool CheckCanasta(TSide side, int column);
  // The player's table judged as it stands (with the hand adjusted), the
  // way the discard's meld check judges it; None when it may stand.
  TMeldError PlayerTableError(int handCountAdjust, bool withTopCard) const;
  bool MeldCheck(int handCountAdjust = 0) const;
  bool MeldCheckWithTopCard(int handCountAdjust = 0) const;
  // The meld check (with the top card when asked) that leaves a failing
  // reason in MeldError, where the status bar's hint finds it.
  bool NoteMeldCheck(int handCountAdjust = 0, bool withTopCard = false);

  // --- the one way in (apply.cpp) ---
  // Makes the side's move: the player's own operations, and the moves of
  // either side as the partner's program sends them (the player's own
  // operations are the player's alone).
  void Apply(TSide side, const TMove& move);
  // Every move the side may make now, each one Check lets pass. The player's
  // own operations are listed once for each card they name.
  std::vector<TMove> LegalMoves(TSide side) const;
  // Every move is heard before Apply makes it and once it is made
  // (IMatchEvents::MoveApplying, MoveApplied: tests hold the moves to Check
  // and LegalMoves there).

  // --- the rules asked of a side's move (move_check.cpp) ---
  // Why the side may not make the move now; Ok() when it may. Nothing
  // changes: the partner's moves are asked here before they are applied.
  TRefusal Check(TSide side, const TMove& move) const;
  // The side has drawn (or taken the pile) in its running turn.
  bool HasDrawnIn(TSide side) const;
  // Someone's turn has begun: a draw, a meld or a pile taking under way.
  bool TurnUnderWay() const;
  // Whether the side may take the pile as it lies (frozen for it or not).
  bool PileMayBeTaken(TSide side, bool allowForced, bool frozen) const;
  // The pile is frozen for a side with these melds on the table.
  bool FrozenForMelds(TSide side, const TCardPile& melds) const;
  // The side's first meld must reach this.
  int32_t MinimumMeldOf(TSide side) const;

  // --- where the position came from ---
  // The partner's saved game replaced the position: neither this hand nor
  // this match was played under the rules from its start.
  void MarkPositionFromPartner() {
    handFromPartner_ = true;
    matchFromPartner_ = true;
  }
  bool HandFromPartner() const { return handFromPartner_; }
  bool MatchFromPartner() const { return matchFromPartner_; }

  // --- end of hand (scoring.cpp) ---
  bool CheckEndOfHand();
  // The answer to "Game Over" when the host gives it later: play on (the
  // next hand is dealt) or not (the host is told to quit).
  void AnswerPlayOn(bool playOn);
  // The match is over and the host asks later whether to play on.
  bool AwaitingPlayOn() const { return awaitingPlayOn_; }
  std::pair<int32_t, int32_t> ScoreHand();
  TScoreTable ScoreSide(TSide side) const { return ScoreSide(side, WentOut); }
  // The same as if wentOut had gone out (WentOutNobody: the table as it stands).
  TScoreTable ScoreSide(TSide side, int32_t wentOut) const;
  // player: the name, or the stand-in (translated where it is shown).
  static TText Verdict(int32_t difference, const TText& player, const std::string& opponent);

  // --- undo (undo.cpp) ---
  void PushUndo(const TCard& card);
  bool PopUndo(TUndoEntry& entry);
  void ClearUndo();
  bool UndoEmpty() const { return undoStack_.empty(); }
  const std::vector<TUndoEntry>& UndoStack() const { return undoStack_; }  // newest at the back

  // --- player controls (controller.cpp); the table's input (layout/table_input.h)
  // turns clicks, keys and drops into these and the player's operations ---
  // What every click and drop of the player does first: a click on the
  // table starts the match, closes the spread pile and, unless it is another
  // right click on the hand, forgets the right click counted so far.
  void BeginClick(bool startsGame, bool handRightClick);
  // A right click on hand card `index` counted towards the double one the
  // mouse option asks for: true when it is the one that discards the card.
  bool CountRightClick(int index);
  // The right click counted towards a double one is forgotten whenever the
  // hand may have changed: another click, an undo, a new position.
  void ForgetRightClick() {
    lastRightClickIndex_ = -1;
    rightClickCount_ = 0;
  }
  // The keyboard mode (0 meld, 1 discard, 2 add wildcard) with its phase.
  void EnterKeyboardMode(uint8_t mode);
  // The notice the status bar shows until the phase changes.
  const TText& Notice() const { return notice_; }
  // The mouse moved over the table: a hint shown gives way to the phase's text.
  void HintSeen();
  // The turn phase's prompt in the status bar again, in place of whatever
  // was written there (a connection's state after it was cancelled).
  void ShowTurnPhaseText();
  void DisplayHint(const TText& hint);
  // A text that flashes as a hint does and stays until the phase changes.
  void ShowNotice(const TText& notice);
  // A text in normal type; the phase stays as it is.
  void ShowStatusLine(const TText& text);
  void SetTurnPhase(int phase);
  void ShowHint(int index);
  void ToggleOpponentCards();

  // The first failure of the card invariant (CheckAfterEveryAction).
  const std::string& InvariantFailure() const { return invariantFailure_; }
  // A failure found outside the engine's own check (the computer's card
  // counts); like the check's, only the first is kept.
  void ReportInvariantFailure(const std::string& failure);
  // The failure kept so far, forgotten here: a harness reports each once.
  std::string TakeInvariantFailure();
  void CheckAfterAction();

  // Reports a local move for the network partner; nothing against the computer.
  void ReportMove(const TMove& move);

 private:
  // The helpers in the engine's own files write through this (state_access.h).
  friend struct engine_detail::TStateAccess;
  // Tests that still write a position in place (tests/support/state_writer.h).
  friend struct TTestStateWriter;
  // Counts the side moves under way, to be heard once the outermost is done.
  friend class side_move::TSideMove;
  int32_t sideMoveDepth_ = 0;
  // The side's pile taking waits for its rest, or no longer.
  void PileTakingUnderWay(TSide side) {
    Side(side).Turn.TopCardPending = 1;
    Side(side).Turn.PileTakingPending = 1;
  }
  void PileTakingSettled(TSide side) {
    Side(side).Turn.TopCardPending = 0;
    Side(side).Turn.PileTakingPending = 0;
  }
  // The side's turn begins with this draw: its counts start over.
  void StartTurnCounts(TSide side);
  TRefusal CheckPileRest(TSide side) const;
  // The player's own operations (player_move_check.cpp).
  TRefusal CheckOperation(const moves::DrawTurn&) const;
  TRefusal CheckOperation(const moves::TakePile&) const;
  TRefusal CheckOperation(const moves::MeldHandCard&) const;
  TRefusal CheckOperation(const moves::MeldRank&) const;
  TRefusal CheckOperation(const moves::AddWildcard&) const;
  TRefusal CheckOperation(const moves::FillToCanasta&) const;
  TRefusal CheckOperation(const moves::MeldWildcards&) const;
  TRefusal CheckOperation(const moves::UndoMeld&) const;
  TRefusal CheckOperation(const moves::UndoAllMelds&) const;
  TRefusal CheckOperation(const moves::UndoPileTaking&) const;
  TRefusal CheckOperation(const moves::DiscardHandCard&) const;
  TRefusal CheckOperation(const moves::DiscardTableRedThree&) const;
  TRefusal CheckOperation(const moves::EndHand&) const;
  // The player's own operations (turns.cpp, melds.cpp, undo.cpp).
  void Play(const moves::DrawTurn&);
  void Play(const moves::TakePile&);
  void Play(const moves::MeldHandCard&);
  void Play(const moves::MeldRank&);
  void Play(const moves::AddWildcard&);
  void Play(const moves::FillToCanasta&);
  void Play(const moves::MeldWildcards&);
  void Play(const moves::UndoMeld&);
  void Play(const moves::UndoAllMelds&);
  void Play(const moves::UndoPileTaking&);
  void Play(const moves::DiscardHandCard&);
  void Play(const moves::DiscardTableRedThree&);
  void Play(const moves::EndHand&);
  // The moves either side sends, as the partner's program sends them (apply.cpp).
  void Play(TSide side, const moves::Deal&);
  void Play(TSide side, const moves::DrawNew&);
  void Play(TSide side, const moves::DrawPileTop&);
  void Play(TSide side, const moves::DrawPileRest&);
  void Play(TSide side, const moves::UndoPile&);
  void Play(TSide side, const moves::Meld&);
  void Play(TSide side, const moves::MeldWildcard&);
  void Play(TSide side, const moves::Undo&);
  void Play(TSide side, const moves::Discard&);
  void Play(TSide side, const moves::DiscardRedThree&);
  void Play(TSide side, const moves::PassDiscard&);
  void Play(TSide side, const moves::HandOver&);
  void Play(TSide side, const moves::NewGame&);
  void Play(TSide side, const moves::LoadGame&);
  // The same kinds as the player's operations, made by the side operations
  // (a computer level on either side), and the levels' own.
  void Play(TSide side, const moves::MeldHandCard&);
  void Play(TSide side, const moves::AddWildcard&);
  void Play(TSide side, const moves::DiscardHandCard&);
  void Play(TSide side, const moves::DiscardTableRedThree&);
  void Play(TSide side, const moves::EndHand&);
  void Play(TSide side, const moves::TakePileTopCard&);
  void Play(TSide side, const moves::UndoMeldAt&);
  // The levels' moves judged as the side operations make them.
  TRefusal CheckLevelMove(TSide side, const TMove& move) const;
  // After a move of the partner: a side that went out ends the hand.
  void GoingOutTest(TSide side);
  TRefusal CheckTurnEnd(TSide side, int handLeft) const;
  // The meld check of the side's table as it lies, with handLeft cards in
  // the hand and a first meld of at least minimum: what ending the turn,
  // completing a pile taking and going out are judged by. The canastas are
  // counted from the melds: a loaded position's recorded ones are a claim.
  TMeldError SideTableError(TSide side, int handLeft, int32_t minimum) const;
  bool TopCardLeftPending(TSide side) const;
  // The hand card onto the discard pile, face up, reported to whoever
  // follows the side; a wildcard or a red three freezes the pile.
  void PutHandCardOnPile(TSide side, int handIndex, TMover mover);
  // The hand card out of the hand, and the hand closed up behind it; a card
  // given as flying is shown on its way to the pile in between.
  void TakeOutOfHand(TSide side, int index, const TCard* flying);
  // A red three of the side's melds onto the pile, which it freezes.
  void PutRedThreeOnPile(TSide side, int meldIndex);
  // The hand card into the side's meld column `column`, face up, reported to
  // whoever follows the side; the card as it lies there.
  TCard PutHandCardInColumn(TSide side, int handIndex, int column, TMover mover);
  // A side's meld of a hand card: the card move, then the canasta it may
  // complete, checked as it happens.
  TCard MeldSideCard(TSide side, int handIndex, int column);
  // The rest of the discard pile into the side's hand (the caller reports
  // the taking where it tells its phase); a red three among it is laid out,
  // and the pile is thawed.
  void TakePileRestIntoHand(TSide side, TMover mover);
  // The side's pending pile taking put back as its turn's snapshot kept
  // it, less the penalty; false when it could not be (the table is left as
  // it was, or a new hand is dealt).
  bool PutPileTakingBack(TSide side, TMover mover);
  // The top card the side took, from its melds back onto the pile.
  bool PutTakenTopCardBack(TSide side);
  // The hand of the side has closed up where a card left it (at).
  void ShowHandClosedUp(TSide side, const TTablePlace& at);
  bool handFromPartner_ = false, matchFromPartner_ = false;
  bool awaitingPlayOn_ = false;
  std::vector<TUndoEntry> undoStack_;
  std::string invariantFailure_;
  int32_t lastRightClickIndex_ = -1;
  int32_t rightClickCount_ = 0;
  uint8_t keyboardMode_ = 0;
  uint8_t statusHintShown_ = 0;
  // The status line as the host was told it; its English text is made from
  // it the first time StatusText asks.
  TText status_;
  mutable std::string statusText_;
  mutable bool statusFormatted_ = true;
  bool statusIsHint_ = false;
  void SetStatus(const TText& text, bool hint);
  TText notice_;  // the notice the status bar shows until the phase changes
  // The hand totals and the match's difference kept for the deal that
  // follows the answer whether to play on.
  struct TPlayOn {
    int32_t PlayerTotal = 0, OpponentTotal = 0, Difference = 0;
  };
  TPlayOn PlayOnPending_;
  void DealNextHand();
  bool computerTurnRunning_ = false;
  // A level's move is being applied (ApplyLevelMove).
  bool levelMoving_ = false;
  bool thinking_ = false, thoughtOver_ = false;
  uint32_t thinkingTicket_ = 0;
  uint32_t handsStarted_ = 0;
};

// The status bar's text of a phase; the opponent's turn named (the computer
// or the partner) when forOpponentsTurn.
TText PhaseText(const TGame& g, int phase, bool forOpponentsTurn);

}  // namespace canasta
