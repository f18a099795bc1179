// What the three computer levels share: the turn's course (draw or take the
// pile, melding, the discard), the card counts the levels decide on, and the
// small meld actions every level uses. Each level fills the course with its
// own decision routines. A level reads a const view of the game and hands
// every card it moves to the engine as a move (IMoveSink), which applies it
// before the level looks again; the turn's frame (taking it up, its end, the
// end of the hand) is the engine's (TGame::PlayLevelTurn). A level plays the
// side it is attached to: "mine" and "theirs" below are that side and the
// other.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/game.h"

namespace canasta {

// The card the level throws: a hand index, or a red three of its own melds
// (the Expert under the freeze rule).
struct TDiscardChoice {
  int HandIndex = -1;
  bool FromMelds = false;
  int MeldIndex = -1;
};

class TComputerBase : public IComputerPlayer {
 public:
  bool PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& sink) override;
  const TCardCounts* CardCounts() const override { return &counts_; }

  // Called after the melding of every computer turn, before the discard
  // choice and the end-of-hand check (the self-play harness inspects melds).
  std::function<void(const TGame&)> AfterMelding;

  // Shared routines, public so that tests can drive them on a position.
  // The level keeps the side it was last attached to (the opponent's at
  // first).
  void Attach(const TGame& view, IMoveSink& sink) {
    G = &view;
    sink_ = &sink;
    mine_ = &view.State().Side(Me);
    theirs_ = &view.State().Side(Other(Me));
    countValid_ = false;
  }
  void Attach(const TGame& view, IMoveSink& sink, TSide side) {
    Me = side;
    Attach(view, sink);
  }
  void PlaySide(TSide side) {
    Me = side;
    if (G) Attach(*G, *sink_);
  }
  TSide PlaysSide() const { return Me; }
  bool CanTakeDiscardPile(const TCard& card, bool frozen);
  void MeldWildcardOnto(int column);
  int WildcardsInColumn(int column) const;

  int32_t InitialMinimum = 0;

  // The level's random numbers: the table's (lent by the engine through the
  // sink), unless the level brought its own (a level that must not change the
  // deals that follow).
  TRandom& Rng() const { return ownRng_ ? *ownRng_ : sink_->Random(); }

  // The card counts as the level keeps them, and counted afresh from the
  // attached view (tests set a position and ask a routine).
  const TCardCounts& Counts() const { return counts_; }
  void CountCardsNow() {
    countValid_ = false;
    Count();
  }

 protected:
  void UseOwnRandom(TRandom* rng) { ownRng_ = rng; }
  // This turn's cards came from the stock (not the pile).
  bool DrewThisTurn() const { return drewThisTurn_; }
  const TGame* G = nullptr;
  // A move of the level: applied before this returns.
  void Make(const TMove& move) { sink_->Make(move); }
  TSide Me = TSide::Opponent;
  // The two sides as of the last Attach.
  const TSideState& Mine() const { return *mine_; }
  const TSideState& Theirs() const { return *theirs_; }

  // --- level hooks of the frame ---
  virtual void TurnStart() {}
  virtual bool WantDiscardPile() = 0;
  // Takes the whole pile: the top card, the level's melds, then the rest.
  virtual void TakePile() = 0;
  // The stock is exhausted and the top card was taken alone.
  virtual void MeldTopCardAlone(int rank) = 0;
  // Expert finishes the frame after an empty-stock end; the others leave.
  virtual bool FinishAfterEmptyStockEnd() const { return false; }
  virtual void Melding() = 0;
  virtual TDiscardChoice ChooseDiscard() = 0;
  // A copy of the level with its per-turn decisions, for a what-if on a
  // scratch table.
  virtual std::unique_ptr<TComputerBase> Clone() const = 0;

  // --- helpers for the levels ---
  // CountAllCards, once per turn: the computer's own moves keep the counts
  // right as they go (the one-card steps below), and a move they do not
  // cover calls CardsMoved for a full recount. Checked games recount every
  // time and report counts that went wrong.
  // The kept counts are valid in almost every call: that test stays inline.
  void Count() {
    if (countValid_ && !G->CheckAfterEveryAction) return;
    CountAfresh();
  }
  // CountAllCards for the level's side, with its what-ifs kept.
  void Recount();
  void CardsMoved() { countValid_ = false; }
  void HandGained(int rank) { Step(counts_.Hand, rank, +1); }
  void HandLost(int rank) { Step(counts_.Hand, rank, -1); }
  // A what-if on the level's own hand ("were the pile's top card in it"):
  // cards of a rank added to the counts the level decides on (and to the
  // hand's size, unless only the rank's count is asked about), kept across
  // recounts; the cards on the table stay as they are. Every what-if takes
  // itself back.
  void Suppose(int rank, int by, bool handSizeToo = true) {
    supposed_[rank % ColumnCount] += by;
    counts_.Hand[rank % ColumnCount] += by;
    if (handSizeToo) supposedSize_ += by;
  }
  void MeldGained(int column, int rank) {
    Step(counts_.Meld, column, +1);
    Step(counts_.MeldRank, rank, +1);
  }
  // The top card of the pile, taken into the hand; thaw: the pile's freeze
  // ends with it (the Beginner's way).
  TCard TakeTopOfPile(bool thaw = false);
  int hand(int r) const { return counts_.Hand[r]; }
  int meld(int r) const { return counts_.Meld[r]; }
  int theirs(int r) const { return counts_.TheirMeld[r]; }
  int theirnat(int r) const { return counts_.TheirMeldRank[r]; }
  int pile(int r) const { return counts_.DiscardRank[r]; }
  int nat(int r) const { return counts_.MeldRank[r]; }
  int known(int r) const { return counts_.KnownRank[r]; }
  int jokers() const { return hand(0); }
  int twos() const { return hand(1); }
  int wild() const { return hand(0) + hand(1); }
  int threes() const { return hand(2); }
  int handsize() const { return Mine().Hand.Count + supposedSize_; }
  int pilesize() const { return G->State().DiscardPile.Count; }
  int stock() const { return G->State().Stock.Count; }
  int canastas() const { return Mine().MeldStatus.Canastas; }
  int theircanastas() const { return Theirs().MeldStatus.Canastas; }
  // The points of the level's melds (red threes left out).
  int32_t meldvalue() const { return Mine().MeldValue; }
  int needed() const { return G->Rules.NumberOfCanastas; }
  bool frozen();

  // A first meld is held to the minimum as the player's is (first_meld_check.cpp).
  // Taking the pile is played out first on a scratch table; melds that fall
  // short after a draw go back into the hand.
  bool TakingReachesMinimum() const;

  // Index of the first (lowest index) or last hand card of a rank, -1 if none.
  int FirstOfRank(int rank) const;
  int LastOfRank(int rank) const;
  // Takes the rest of the discard pile into the hand, top first.
  void TakeRestOfPile();
  // Melds hand cards of a rank one by one, up to limit (0 = all), scanning
  // from the first card upward or from the last card downward. The hand's
  // last card stays while melding it would not go out: without the canastas
  // to go out the turn must end with a card to pass.
  int MeldCardsOfRank(int rank, int limit, bool fromEnd);
  // Melding that many more cards of the rank leaves the canastas to go out.
  bool MayGoOutWith(int rank, int cards);
  // The hand index of the pile's top card taken this turn while it is of
  // that rank and its rest still to come; -1 otherwise.
  int PileTopInHand(int rank) const;
  // The cards the pile's rest brings into the hand while its top card alone
  // is taken: meanwhile the hand may be melded empty.
  int CardsToCome() const;

 private:
  void Step(TCounts& counts, int index, int by) {
    if (countValid_) counts[index % ColumnCount] += by;
  }
  // The player's hand and melds by column counted afresh, as the engine
  // recounts them when the player's side draws or asks whether the pile is
  // frozen: what the level counts of them starts over from there.
  void RecountPlayerColumns();
  // Count's first count of the turn, or its check in checked games.
  void CountAfresh();
  // The side draws or takes the pile's top card (the engine recounts the
  // player's columns first).
  void SideDraws();
  IMoveSink* sink_ = nullptr;
  // A what-if was dropped from the counts by a recount of the player's
  // columns: they are off the table's until the next recount.
  bool whatIfDropped_ = false;
  TCardCounts counts_;
  bool countValid_ = false;
  const TSideState* mine_ = nullptr;
  const TSideState* theirs_ = nullptr;
  TCounts supposed_{};
  int supposedSize_ = 0;

  TRandom* ownRng_ = nullptr;
  bool drewThisTurn_ = false;
  bool pileRestToCome_ = false;
  TCard pileTop_;

  void DrawFromStock();
  void WithdrawShortFirstMeld();
  // The turn from its start: the draw or the pile, melding, the discard.
  bool WholeTurn(const TLevelTurn& turn);
  // The move that ends the turn: a discard, or a pass when going out is
  // not allowed yet; nothing when the level went out by melding.
  void Discard();
};

// Points of a card of rank r (0 joker .. 13 ace; a three counts as black).
int32_t RankPoints(int rank);

}  // namespace canasta
