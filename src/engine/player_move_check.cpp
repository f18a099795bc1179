// The rules asked of the player's own operations before they are made: the
// same answers the operations give when a click is refused, with the hint
// the status bar then shows. Nothing here changes the game.
#include <algorithm>

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta {

namespace {

// Column 1 is where wildcards meld on their own; a column reaches a canasta at seven cards.
constexpr int WildcardColumn = 1;
constexpr int CanastaSize = 7;

// Builds a refusal of the given kind. The hint defaults to HintNone when the caller names none.
TRefusal Refuse(TRefusalKind kind, uint8_t hint = HintNone) {
  TRefusal r;
  r.Kind = kind;
  r.Hint = hint;
  return r;
}

// Counts the hand's cards whose Rank equals rank; an empty hand gives 0.
int OfRank(const TCardPile& hand, int rank) {
  int n = 0;
  for (int i = 0; i < hand.Count; ++i)
    if (hand.Cards[i].Rank == rank) ++n;
  return n;
}

// Counts the cards in the hand for which IsWildcard holds on the card's code.
int Wildcards(const TCardPile& hand) {
  int n = 0;
  for (int i = 0; i < hand.Count; ++i)
    if (IsWildcard(hand.Cards[i].Code)) ++n;
  return n;
}

// A column wildcards may join from the player's hand: column 1 only while
// wildcard canastas are allowed, never the threes.
bool TakesPlayersWildcards(const TRules& rules, int column) {
  // Accepts columns from 1 up to below ColumnCount, except ThreesColumn. Column 1 also needs
  // rules.WildcardCanasta, so with that rule off only the natural columns other than the threes
  // remain.
  return column >= WildcardColumn && column < ColumnCount && column != ThreesColumn &&
         (column != WildcardColumn || rules.WildcardCanasta);
}

}  // namespace

// Asks MeldErrorOfTable about the table with the hand count shifted by handCountAdjust and
// increased by what a pending pile taking brings in. Example: a hand of 5, adjust −1, and a
// pending pile of 6 cards with one red three give 5 − 1 + 5 = 9.
TMeldError TGame::PlayerTableError(int handCountAdjust, bool withTopCard) const {
  // A pending taking still brings the rest of the pile into the hand, except
  // its red threes, which go to the table: the hand is judged as it will be.
  int comingIn = 0;
  if (Player().Turn.PileTakingPending)
    for (int i = 0; i < DiscardPile.Count; ++i)
      if (!IsRedThree(DiscardPile.Cards[i].Code)) ++comingIn;
  const TMeldError error = MeldErrorOfTable(Player().Melds, Player().MeldStatus.Canastas,
                                            Player().Hand.Count + handCountAdjust + comingIn,
                                            Player().Turn.HasDrawn != 0, PlayerMinimumMeld, Rules);
  // This check comes after the table check and overrides its result, so while the top card waits
  // even an acceptable table is refused with MeldErrorTopCard.
  if (withTopCard && Player().Turn.TopCardPending) return {MeldErrorTopCard, 0, 0};
  return error;
}

TRefusal TGame::CheckOperation(const moves::DrawTurn&) const {
  // The stock is checked before the draw mark, so an empty stock reports StockEmpty with no hint
  // even after drawing.
  if (StockExhausted || Stock.Count == 0) return Refuse(TRefusalKind::StockEmpty);
  if (Player().Turn.HasDrawn) return Refuse(TRefusalKind::AlreadyDrawn, HintAlreadyDrawn);
  return {};
}

TRefusal TGame::CheckOperation(const moves::TakePile&) const {
  if (!Player().Turn.MayTakePile) {
    // A second click undoes the taking that waits for its melds.
    if (Player().Turn.PileTakingPending) return {};
    return Refuse(TRefusalKind::AlreadyDrawn, HintAlreadyDrawn);
  }
  // A one-card pile facing a one-card hand is refused with HintOneCardPile. Every other refusal
  // here carries HintCannotMeldTopCard.
  const bool oneCardEach = DiscardPile.Count == 1 && Player().Hand.Count == 1;
  // The pile counts as frozen when DiscardFrozen is set. Under InitialBlock with
  // InitialBlockForBoth it is also frozen while PlayerMeldValueOfTable(false) is 0.
  const bool frozen = DiscardFrozen || (Rules.InitialBlock && Rules.InitialBlockForBoth &&
                                        PlayerMeldValueOfTable(false) == 0);
  if (DiscardPile.Count == 0 || oneCardEach || !PileMayBeTaken(TSide::Player, true, frozen))
    return Refuse(TRefusalKind::PileNotTaken,
                  oneCardEach ? HintOneCardPile : HintCannotMeldTopCard);
  return {};
}

TRefusal TGame::CheckOperation(const moves::MeldHandCard& m) const {
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeMelding);
  const TCardPile& hand = Player().Hand;
  // The index is only compared against Count; an index at or past the hand's end is CardNotHeld.
  if (m.Index >= hand.Count) return Refuse(TRefusalKind::CardNotHeld);
  const TCard& card = hand.Cards[m.Index];
  if (!IsNatural(card.Code)) return Refuse(TRefusalKind::NotANatural);
  if (IsBlackThree(card.Code) && !BlackThreesAllowed) {
    // Black threes join the table only as the last cards when going out.
    const int threes = OfRank(hand, card.Rank);
    // OfRank counts every card of the three's rank in the hand. Example: with the needed canastas
    // made, three threes plus one other card pass, since 4 = 3 + 1. Two threes plus two other
    // cards are refused.
    const bool goingOut = Player().MeldStatus.Canastas >= Rules.NumberOfCanastas && threes >= 3 &&
                          (hand.Count == threes || hand.Count == threes + 1);
    if (!goingOut) return Refuse(TRefusalKind::MeldRefused, HintBlackThreesGoingOut);
  }
  return {};
}

TRefusal TGame::CheckOperation(const moves::MeldRank& m) const {
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeMelding);
  const TCardPile& hand = Player().Hand;
  if (m.Index >= hand.Count) return Refuse(TRefusalKind::CardNotHeld);
  const int rank = hand.Cards[m.Index].Rank;
  if (rank < ThreesColumn) return Refuse(TRefusalKind::NotANatural);
  const int inHand = OfRank(hand, rank);
  // With All, every card of the rank is melded; otherwise only enough to bring the column to
  // three. Example: 1 in the column and 4 in hand gives 2. An empty column with 2 in hand gives 3,
  // which is clipped to 2.
  int n = m.All ? inHand : 3 - TallyMeldColumn(Player().Melds, rank).Count;
  n = std::min(n, inHand);
  if (n < 1) return Refuse(TRefusalKind::NothingToMeld);
  // Since n equals hand.Count and n is 1, this refuses melding a lone last card while the canastas
  // needed are still short.
  if (n == hand.Count && Player().MeldStatus.Canastas < Rules.NumberOfCanastas && n == 1)
    return Refuse(TRefusalKind::KeepDiscard);
  return {};
}

TRefusal TGame::CheckOperation(const moves::AddWildcard& m) const {
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeMelding);
  if (!TakesPlayersWildcards(Rules, m.Column)) return Refuse(TRefusalKind::ColumnRefused);
  // With one card left and no way to go out, only a card that completes a
  // canasta may leave the hand.
  const TCardPile& hand = Player().Hand;
  // Example: one card in hand, canastas short, and 6 in the column passes, because 6 + 1 = 7. With
  // 5 in the column it is refused. This check runs before the wildcard count, so an empty hand
  // with canastas short reports KeepDiscard rather than CardNotHeld.
  if (hand.Count < 2 && Player().MeldStatus.Canastas < Rules.NumberOfCanastas &&
      TallyMeldColumn(Player().Melds, m.Column).Count != CanastaSize - 1)
    return Refuse(TRefusalKind::KeepDiscard);
  if (Wildcards(hand) == 0) return Refuse(TRefusalKind::CardNotHeld);
  return {};
}

TRefusal TGame::CheckOperation(const moves::FillToCanasta& m) const {
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeMelding);
  if (!TakesPlayersWildcards(Rules, m.Column)) return Refuse(TRefusalKind::ColumnRefused);
  const int count = TallyMeldColumn(Player().Melds, m.Column).Count;
  // The column must hold 4 to 6 cards, and together with the hand's wildcards reach seven.
  // Example: 5 with 2 wildcards passes; 5 with 1 does not; a column of 7 is refused.
  if (count < 4 || count >= CanastaSize || count + Wildcards(Player().Hand) < CanastaSize)
    return Refuse(TRefusalKind::NothingToMeld);
  return {};
}

TRefusal TGame::CheckOperation(const moves::MeldWildcards& m) const {
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeMelding);
  if (!Rules.WildcardCanasta) return Refuse(TRefusalKind::ColumnRefused, HintWildcardCanastaRule);
  const int inHand = Wildcards(Player().Hand);
  // Wildcards in hand plus those already in column 1 must reach seven. Example: 3 in hand and 4
  // melded pass.
  if (inHand + TallyMeldColumn(Player().Melds, WildcardColumn).Count < CanastaSize)
    return Refuse(TRefusalKind::MeldRefused, HintWildcardCanastaSize);
  // m.Count is clipped to the wildcards in hand, so a Count of 0, or a hand without wildcards, is
  // NothingToMeld.
  if (std::min<int>(m.Count, inHand) < 1) return Refuse(TRefusalKind::NothingToMeld);
  return {};
}

TRefusal TGame::CheckOperation(const moves::UndoMeld&) const {
  // Both undo checks look only at whether undoStack_ holds anything, not at the turn's state.
  return undoStack_.empty() ? Refuse(TRefusalKind::NothingToUndo) : TRefusal{};
}

TRefusal TGame::CheckOperation(const moves::UndoAllMelds&) const {
  return undoStack_.empty() ? Refuse(TRefusalKind::NothingToUndo) : TRefusal{};
}

TRefusal TGame::CheckOperation(const moves::UndoPileTaking&) const {
  return Player().Turn.PileTakingPending ? TRefusal{} : Refuse(TRefusalKind::NoPileTaking);
}

TRefusal TGame::CheckOperation(const moves::DiscardHandCard& m) const {
  const TCardPile& hand = Player().Hand;
  // The index is checked before the draw mark, so a bad index reports CardNotHeld even before
  // drawing.
  if (m.Index >= hand.Count) return Refuse(TRefusalKind::CardNotHeld);
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn, HintDrawBeforeDiscarding);
  if (!CanDiscard(hand.Cards[m.Index]))
    return Refuse(TRefusalKind::RedThreeRule, HintCannotDiscard);
  // The table is judged with the hand one card smaller and the pending top card counted. The
  // MeldErrorOfTable reason travels with the refusal in r.Meld.
  if (const TMeldError error = PlayerTableError(-1, true); error.Kind != MeldErrorNone) {
    TRefusal r = Refuse(TRefusalKind::MeldRefused, HintCannotDiscard);
    r.Meld = error;
    return r;
  }
  return {};
}

TRefusal TGame::CheckOperation(const moves::DiscardTableRedThree& m) const {
  // A red three may leave the table for the discard pile only under ThreeBlock.
  if (!Rules.ThreeBlock) return Refuse(TRefusalKind::RedThreeRule);
  if (!Player().Turn.HasDrawn) return Refuse(TRefusalKind::NotDrawn);
  const TCardPile& melds = Player().Melds;
  // Index names a card among the player's melds, which must be a red three lying in the threes
  // column.
  if (m.Index >= melds.Count || !IsRedThree(melds.Cards[m.Index].Code) ||
      melds.Cards[m.Index].Column != ThreesColumn)
    return Refuse(TRefusalKind::CardNotHeld);
  // The hand count is unchanged (adjust 0) because the card leaves the table, not the hand.
  if (const TMeldError error = PlayerTableError(0, true); error.Kind != MeldErrorNone) {
    TRefusal r = Refuse(TRefusalKind::MeldRefused, HintCannotDiscard);
    r.Meld = error;
    return r;
  }
  return {};
}

TRefusal TGame::CheckOperation(const moves::EndHand&) const {
  if (!StockExhausted) return Refuse(TRefusalKind::StockNotEmpty);
  if (Player().Turn.HasDrawn) return Refuse(TRefusalKind::AlreadyDrawn);
  TCounts meldCounts{};
  CountByColumn(Player().Melds, meldCounts);
  // MustTakeTopCard is given the hand size and the melds counted per column by CountByColumn.
  if (MustTakeTopCard(Player().Hand.Count, meldCounts))
    return Refuse(TRefusalKind::MustTakeTopCard);
  return {};
}

}  // namespace canasta
