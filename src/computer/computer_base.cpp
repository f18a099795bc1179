#include "computer/computer_base.h"

#include "engine/meld_columns.h"

namespace canasta {

int32_t RankPoints(int rank) {
  if (rank == 0) return 50;
  if (rank == 1 || rank == 13) return 20;
  if (rank >= 7) return 10;
  return 5;
}

namespace {
constexpr int CanastaSize = 7;

// The counts CountAllCards fills, side by side for comparing.
std::array<TCounts, 7> CardCounts(const TGame& g, TSide me) {
  const TSideState &mine = g.State().Side(me), &theirs = g.State().Side(Other(me));
  return {
      mine.HandCount,     mine.MeldCount,       theirs.MeldCount,        g.State().DiscardRankCount,
      mine.MeldRankCount, theirs.MeldRankCount, g.State().KnownRankCount};
}
}  // namespace

void TComputerBase::Recount() {
  G->CountAllCards(Me);
  for (int r = 0; r < ColumnCount; ++r) G->StepCount(Me, TCountKind::Hand, r, supposed_[r]);
}

void TComputerBase::Count() {
  if (!countValid_) {
    Recount();
    countValid_ = true;
    return;
  }
  if (!G->CheckAfterEveryAction) return;
  // Checked games: the counts kept along the way must equal a fresh recount.
  const std::array<TCounts, 7> kept = CardCounts(*G, Me);
  Recount();
  if (kept != CardCounts(*G, Me))
    G->ReportInvariantFailure("the computer's card counts went stale after a move");
}

TCard TComputerBase::TakeTopOfPile() {
  const TCard top = G->TakePileTopIntoHand(Me);
  pileRestToCome_ = true;
  pileTop_ = top;
  Step(TCountKind::DiscardRank, top.Rank, -1);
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
  G->TakePileRest(Me);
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
    const int left = Mine().Hand.Count + CardsToCome();
    // Without the canastas to go out the last card stays, to pass with.
    if (left == 1 && !MayGoOutWith(rank, 1)) break;
    // That card is one of the hand's: the pile's top card is melded first.
    const bool lastFollows = limit == 0 || melded + 2 <= limit;
    const bool bothOfRank = FirstOfRank(rank) != LastOfRank(rank);
    if (left == 2 && Mine().Hand.Count == 2 && bothOfRank && lastFollows &&
        !MayGoOutWith(rank, 2)) {
      const int top = PileTopInHand(rank);
      if (top >= 0) i = top;
    }
    G->MeldFromHand(Me, i);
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
  if (r < 3) return false;
  if (pilesize() == 1 && handsize() == 1) return false;
  const bool roomOnMeld = rules.AddToCanasta || meld(r) < 7;
  const bool open = !isFrozen && roomOnMeld &&
                    (hand(r) >= 2 || (hand(r) == 1 && wild() > 0 && !rules.NaturalPair) ||
                     (meld(r) >= 3 && (!rules.NaturalPair || !rules.AddExistingMeld)));
  const bool pair = isFrozen && hand(r) >= 2 && roomOnMeld;
  const bool forced = G->State().StockExhausted && G->MustTakeTopCard(handsize(), Mine().MeldCount);
  if (!open && !pair && !forced) return false;
  if (meld(r) == 0 && handsize() + pilesize() < 4) return false;
  return true;
}

void TComputerBase::MeldWildcardOnto(int column) {
  int i = FirstOfRank(0);
  if (i < 0) i = FirstOfRank(1);
  if (i < 0) {
    G->Host.MessageBox(TMessageKind::Error,
                       CANASTA_TEXT("Engine", "Meld error: Wildcard not found."));
    return;
  }
  const int rank = Mine().Hand.Cards[i].Rank;
  G->MeldWildcard(Me, i, column);
  HandLost(rank);
  MeldGained(column, rank);
}

void TComputerBase::DrawFromStock() {
  auto draw = [this] {
    const TCard card = G->DrawStockCard(Me);
    if (IsRedThree(card.Code))
      MeldGained(2, 2);  // laid out at once
    else
      HandGained(card.Rank);
    return card;
  };
  for (int drawn = 0; drawn < G->Rules.NumberOfCards && G->State().Stock.Count > 0; ++drawn) {
    TCard card = draw();
    // A red three is replaced at once and does not use up a draw.
    while (G->Rules.DrawExtra && IsRedThree(card.Code) && G->State().Stock.Count > 0) card = draw();
  }
}

void TComputerBase::Discard() {
  Count();
  if (handsize() < 2 && canastas() < needed()) {
    G->PassDiscard(Me);
    return;
  }
  if (handsize() == 0) return;  // went out by melding
  const TDiscardChoice choice = ChooseDiscard();
  if (choice.FromMelds) {
    G->DiscardRedThree(Me, choice.MeldIndex);
  } else {
    const int i = choice.HandIndex >= 0 && choice.HandIndex < handsize() ? choice.HandIndex : 0;
    G->DiscardFromHand(Me, i);
  }
  CardsMoved();
}

void TComputerBase::ComputerTurn(TGame& game) {
  Attach(game);
  const bool opponent = Me == TSide::Opponent;
  // A turn taken over from the network partner may have begun already: it
  // drew, or took the pile's top card and left the rest pending.
  const uint8_t begun = opponent ? G->State().Opponent().TurnPhase : uint8_t{OpponentPhaseStart};
  const uint32_t hand = G->HandsStarted();
  const bool hasDrawn = begun == OpponentPhaseDrawn || begun == PhaseTopCardTaken;
  G->TakeUpTurn(Me);
  G->Host.SetBusyCursor(true);
  G->NoteTurnStartMeldValues(Me);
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
    if (!G->MustTakeTopCard(handsize(), Mine().MeldCount)) {
      G->EndHandOnEmptyStock(Me);
      if (!FinishAfterEmptyStockEnd()) return;
      meldAndDiscard = false;
    } else {
      const TCard top = TakeTopOfPile();
      pileRestToCome_ = false;  // the top card alone
      Count();
      MeldTopCardAlone(top.Rank);
    }
  }

  if (meldAndDiscard) {
    if (opponent) G->MarkTurnProgress(Me, OpponentPhaseDrawn);
    Count();
    Melding();
    if (drew) WithdrawShortFirstMeld();
    if (AfterMelding) AfterMelding(*G);
    Discard();
  }
  EndOfTurn(hand);
}

void TComputerBase::MeldDiscardAndEndTurn(TGame& game, bool drew) {
  Attach(game);
  const uint32_t hand = G->HandsStarted();
  drewThisTurn_ = drew;
  pileRestToCome_ = false;
  Count();
  Melding();
  if (drew) WithdrawShortFirstMeld();
  Discard();
  EndOfTurn(hand);
}

void TComputerBase::DiscardAndEndTurn(TGame& game) {
  Attach(game);
  const uint32_t hand = G->HandsStarted();
  Discard();
  EndOfTurn(hand);
}

void TComputerBase::EndOfTurn(uint32_t hand) {
  const bool opponent = Me == TSide::Opponent;
  // The discard ended the turn; going out by melding leaves it to end here,
  // unless the hand is over already (ended on the exhausted stock).
  // A hand ended in this turn may have dealt the next one already, whose
  // first turn is not this one to end or to hand over.
  const bool sameHand = G->HandsStarted() == hand;
  const bool stillMine = sameHand && (G->State().OpponentsTurn != 0) == opponent;
  if (stillMine && G->State().Player().TurnPhase != PhaseHandOver) G->EndTurn(Me);
  G->Host.SetBusyCursor(false);
  G->CheckEndOfHand();
  // Only now: the end of the hand above scores a going out by the value
  // from before this turn.
  G->NoteMeldValueBeforeTurn(Me);
  // The player's turn ended with the opponent's marked: it starts once this
  // one is over (the player's own discard starts it the same way).
  if (!opponent && sameHand && G->State().OpponentsTurn &&
      G->State().Player().TurnPhase != PhaseHandOver)
    G->StartOpponentTurn();
}

}  // namespace canasta
