/*
 * Shared machinery of the computer levels: card counts, one-card meld steps and the turn frame.
 * PlayTurn attaches to a side and either runs WholeTurn (draw or pile, Melding, withdrawing a
 * short first meld after a draw, Discard) or resumes at melding or the discard. Counts come from
 * CountCards once per turn. Each move the level makes through Make is mirrored on counts_ by Step,
 * and a move the steps cannot follow calls CardsMoved so the next Count recounts. Suppose what-ifs
 * live in supposed_ and are re-added by Recount; frozen() and SideDraws track when a player-column
 * recount drops them.
 */
#include "computer/computer_base.h"

#include "engine/meld_columns.h"

namespace canasta {

// Joker 50, twos and aces 20, ranks 7 to 12 ten, the rest (threes included) five.
int32_t RankPoints(int rank) {
  if (rank == 0) return 50;
  if (rank == 1 || rank == 13) return 20;
  if (rank >= 7) return 10;
  return 5;
}

namespace {
constexpr int CanastaSize = 7;
}  // namespace

void TComputerBase::Recount() {
  CountCards(G->State(), Me, counts_);
  // Supposed cards survive the recount.
  for (int r = 0; r < ColumnCount; ++r) counts_.Hand[r] += supposed_[r];
  whatIfDropped_ = false;
}

void TComputerBase::SideDraws() {
  // The player's columns are counted afresh before the card comes: that
  // changes the level's counts only when a what-if was dropped from them
  // (the frozen pile's recount) or is still in them.
  if (Me == TSide::Player && countValid_ && (whatIfDropped_ || supposed_ != TCounts{}))
    RecountPlayerColumns();
}

void TComputerBase::RecountPlayerColumns() {
  const TSideState& player = G->State().Player();
  TCounts byColumn{};
  CountByColumn(player.Melds, byColumn);
  // When the level plays the opponent, the player's melds are theirs and the level's own counts
  // stay.
  if (Me == TSide::Opponent) {
    counts_.TheirMeld = byColumn;
    return;
  }
  counts_.Meld = byColumn;
  // The hand rebuilt from the table loses any supposed cards.
  counts_.Hand.fill(0);
  for (int i = 0; i < player.Hand.Count; ++i)
    ++counts_.Hand[player.Hand.Cards[i].Rank % ColumnCount];
}

bool TComputerBase::frozen() {
  const TGameState& s = G->State();
  const TRules& rules = G->Rules;
  // Only before the pile freezes, under the initial block for both sides, on the player's turn.
  if (!s.DiscardFrozen && rules.InitialBlock && rules.InitialBlockForBoth && !s.OpponentsTurn) {
    if (Me == TSide::Player && supposed_ != TCounts{}) whatIfDropped_ = true;
    RecountPlayerColumns();
  }
  return G->IsPileFrozenFor();
}

void TComputerBase::CountAfresh() {
  if (!countValid_) {
    Recount();
    countValid_ = true;
    return;
  }
  if (!G->CheckAfterEveryAction) return;
  // Checked games: the counts kept along the way must equal a fresh recount.
  const TCardCounts kept = counts_;
  Recount();
  if (kept != counts_)
    sink_->InvariantFailure("the computer's card counts went stale after a move");
}

TCard TComputerBase::TakeTopOfPile(bool thaw) {
  const bool any = G->State().DiscardPile.Count > 0;
  // An empty pile gives a default card, and only a real card triggers SideDraws.
  const TCard top = any ? G->State().DiscardPile.Top() : TCard{};
  if (any) SideDraws();
  Make(moves::TakePileTopCard{thaw});
  // Remembered so that PileTopInHand and CardsToCome know the rest is still due.
  pileRestToCome_ = true;
  pileTop_ = top;
  Step(counts_.DiscardRank, top.Rank, -1);
  HandGained(top.Rank);
  return top;
}

int TComputerBase::FirstOfRank(int rank) const {
  const TCardPile& h = Mine().Hand;
  for (int i = 0; i < h.Count; ++i)
    if (h.Cards[i].Rank == rank) return i;
  return -1;
}

int TComputerBase::LastOfRank(int rank) const {
  const TCardPile& h = Mine().Hand;
  for (int i = h.Count - 1; i >= 0; --i)
    if (h.Cards[i].Rank == rank) return i;
  return -1;
}

int TComputerBase::WildcardsInColumn(int column) const {
  const TCardPile& m = Mine().Melds;
  int n = 0;
  for (int i = 0; i < m.Count; ++i)
    if (m.Cards[i].Column == column && m.Cards[i].Rank < 2) ++n;
  return n;
}

void TComputerBase::TakeRestOfPile() {
  Make(moves::DrawPileRest{});
  pileRestToCome_ = false;
  CardsMoved();
}

int TComputerBase::CardsToCome() const {
  if (!pileRestToCome_) return 0;
  const TCardPile& rest = G->State().DiscardPile;
  int n = 0;
  for (int i = 0; i < rest.Count; ++i)
    if (!IsRedThree(rest.Cards[i].Code)) ++n;  // laid out, not taken up
  return n;
}

bool TComputerBase::MayGoOutWith(int rank, int cards) {
  Count();
  // Only a meld still under seven can become a new canasta: five melded plus two completes one,
  // seven plus one does not.
  const bool completes = meld(rank) < CanastaSize && meld(rank) + cards >= CanastaSize;
  return canastas() + (completes ? 1 : 0) >= needed();
}

int TComputerBase::PileTopInHand(int rank) const {
  if (!pileRestToCome_ || pileTop_.Rank != rank) return -1;
  const TCardPile& h = Mine().Hand;
  for (int i = 0; i < h.Count; ++i)
    if (h.Cards[i].Code == pileTop_.Code && h.Cards[i].Deck == pileTop_.Deck) return i;
  return -1;
}

int TComputerBase::MeldCardsOfRank(int rank, int limit, bool fromEnd) {
  int melded = 0;
  while (limit == 0 || melded < limit) {
    int i = fromEnd ? LastOfRank(rank) : FirstOfRank(rank);
    if (i < 0) break;
    // Counting the pile's rest lets the hand run empty while that rest is still due.
    const int left = Mine().Hand.Count + CardsToCome();
    // Without the canastas to go out the last card stays, to pass with.
    if (left == 1 && !MayGoOutWith(rank, 1)) break;
    // That card is one of the hand's: the pile's top card is melded first.
    const bool lastFollows = limit == 0 || melded + 2 <= limit;
    // Both hand cards of the rank: asked only when the hand is down to two.
    auto bothOfRank = [&] { return FirstOfRank(rank) != LastOfRank(rank); };
    // With two hand cards left, both of the rank, the next pass stops at one card. Melding the
    // pile's top card now leaves the other to pass with.
    if (left == 2 && Mine().Hand.Count == 2 && bothOfRank() && lastFollows &&
        !MayGoOutWith(rank, 2)) {
      const int top = PileTopInHand(rank);
      if (top >= 0) i = top;
    }
    Make(moves::MeldHandCard{static_cast<uint8_t>(i)});
    HandLost(rank);
    MeldGained(rank, rank);
    ++melded;
  }
  return melded;
}

bool TComputerBase::CanTakeDiscardPile(const TCard& card, bool isFrozen) {
  Count();
  const int r = card.Rank;
  const TRules& rules = G->Rules;
  // Jokers, twos and threes never take the pile.
  if (r < 3) return false;
  if (pilesize() == 1 && handsize() == 1) return false;
  const bool roomOnMeld = rules.AddToCanasta || meld(r) < 7;
  // Open pile: a pair, one natural with a wildcard unless pairs must be natural, or a meld of
  // three or more.
  const bool open = !isFrozen && roomOnMeld &&
                    (hand(r) >= 2 || (hand(r) == 1 && wild() > 0 && !rules.NaturalPair) ||
                     (meld(r) >= 3 && (!rules.NaturalPair || !rules.AddExistingMeld)));
  // A frozen pile takes only a natural pair.
  const bool pair = isFrozen && hand(r) >= 2 && roomOnMeld;
  const bool forced = G->State().StockExhausted && G->MustTakeTopCard(handsize(), counts_.Meld);
  if (!open && !pair && !forced) return false;
  // A new meld needs at least four cards between hand and pile.
  if (meld(r) == 0 && handsize() + pilesize() < 4) return false;
  return true;
}

void TComputerBase::MeldWildcardOnto(int column) {
  // Jokers are spent before twos.
  int i = FirstOfRank(0);
  if (i < 0) i = FirstOfRank(1);
  if (i < 0) {
    sink_->Error(CANASTA_TEXT("Engine", "Meld error: Wildcard not found."));
    return;
  }
  const int rank = Mine().Hand.Cards[i].Rank;
  Make(moves::AddWildcard{static_cast<uint8_t>(column), static_cast<int16_t>(i)});
  HandLost(rank);
  MeldGained(column, rank);
}

void TComputerBase::DrawFromStock() {
  auto draw = [this] {
    // The card drawn is the hand's newest, or the red three laid out at once.
    const int melds = Mine().Melds.Count;
    SideDraws();
    Make(moves::DrawNew{});
    // A red three goes straight to the melds, so the newest meld card shows it. Otherwise the
    // hand's top card is the one drawn.
    const TCard card = Mine().Melds.Count > melds ? Mine().Melds.Top() : Mine().Hand.Top();
    if (IsRedThree(card.Code))
      MeldGained(2, 2);  // laid out at once
    else
      HandGained(card.Rank);
    return card;
  };
  // Draws NumberOfCards, stopping early if the stock runs out.
  for (int drawn = 0; drawn < G->Rules.NumberOfCards && G->State().Stock.Count > 0; ++drawn) {
    TCard card = draw();
    // A red three is replaced at once and does not use up a draw.
    while (G->Rules.DrawExtra && IsRedThree(card.Code) && G->State().Stock.Count > 0) card = draw();
  }
}

void TComputerBase::Discard() {
  Count();
  // Short of canastas, a last card cannot be thrown, so the turn passes.
  if (handsize() < 2 && canastas() < needed()) {
    Make(moves::PassDiscard{});
    return;
  }
  if (handsize() == 0) return;  // went out by melding
  const TDiscardChoice choice = ChooseDiscard();
  if (choice.FromMelds) {
    Make(moves::DiscardTableRedThree{static_cast<uint8_t>(choice.MeldIndex)});
  } else {
    // An out-of-range choice falls back to index 0.
    const int i = choice.HandIndex >= 0 && choice.HandIndex < handsize() ? choice.HandIndex : 0;
    Make(moves::DiscardHandCard{static_cast<uint8_t>(i)});
  }
  CardsMoved();
}

bool TComputerBase::PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& sink) {
  Attach(view, sink, turn.Side);
  if (turn.From == TTurnFrom::Start) return WholeTurn(turn);
  // Resumed at melding: the draw already happened, so only its flag is restored.
  if (turn.From == TTurnFrom::Melding) {
    drewThisTurn_ = turn.Drew;
    pileRestToCome_ = false;
    Count();
    Melding();
    if (turn.Drew) WithdrawShortFirstMeld();
  }
  // Every other resume point goes straight to the discard.
  Discard();
  return true;
}

bool TComputerBase::WholeTurn(const TLevelTurn& turn) {
  const uint8_t begun = turn.TakenOverAt;
  // Taken over after a draw, or after the top card was taken: the draw is done.
  const bool hasDrawn = begun == OpponentPhaseDrawn || begun == PhaseTopCardTaken;
  InitialMinimum = MinimumMeld(Mine().Score);
  Count();
  TurnStart();

  bool meldAndDiscard = true, drew = false;
  drewThisTurn_ = false;
  pileRestToCome_ = false;
  if (hasDrawn) {
    if (begun == PhaseTopCardTaken && G->State().DiscardPile.Count > 0) TakeRestOfPile();
    CardsMoved();
  } else if (WantDiscardPile() && TakingReachesMinimum()) {
    TakePile();
  } else if (!G->State().StockExhausted) {
    DrawFromStock();
    drew = true;
    drewThisTurn_ = true;
  } else {
    Count();
    // With the stock exhausted, the hand ends unless the top card must be taken. Levels whose
    // FinishAfterEmptyStockEnd gives false return false here.
    if (!G->MustTakeTopCard(handsize(), counts_.Meld)) {
      Make(moves::EndHand{});
      if (!FinishAfterEmptyStockEnd()) return false;
      meldAndDiscard = false;
    } else {
      const TCard top = TakeTopOfPile();
      pileRestToCome_ = false;  // the top card alone
      Count();
      MeldTopCardAlone(top.Rank);
    }
  }

  if (meldAndDiscard) {
    sink_->Drawn();
    Count();
    Melding();
    // Only a stock draw can leave a first meld short.
    if (drew) WithdrawShortFirstMeld();
    if (AfterMelding) AfterMelding(*G);
    Discard();
  }
  return true;
}

}  // namespace canasta
