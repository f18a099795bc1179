/*
 * Works out each card's screen position from the layout and the card's place on the table.
 * LivePile and SavedPileView build a TPileView that points into the live state or into its turn
 * snapshot. CardPlace, PlacePile, ColumnEnds, LastCardPlace and ColumnBottom all use that view,
 * and for column piles each goes through ColumnCardPlace. A column whose meld status records a
 * canasta lies squared, so every card in it sits at the first step. The stock, the discard pile
 * and the opponent's hand sit at fixed spots or in one row.
 */
#include "engine/table_places.h"

#include <algorithm>

namespace canasta {

namespace {

// Only these three kinds are laid out in columns. The stock, the discard pile and the opponent's
// hand are not.
bool IsColumnPile(TPileKind kind) {
  return kind == TPileKind::PlayerHand || kind == TPileKind::PlayerMelds ||
         kind == TPileKind::OpponentMelds;
}

// Every other kind falls to the player's meld row, so callers pass column piles only.
int32_t RowTop(const TLayout& layout, TPileKind kind) {
  switch (kind) {
    case TPileKind::PlayerHand:
      return layout.PlayerHandTop;
    case TPileKind::OpponentMelds:
      return layout.OpponentMeldTop;
    default:
      return layout.PlayerMeldTop;
  }
}

}  // namespace

bool LiesSquared(const TPileView& pile, int column) {
  // Status is null for any pile that is not a meld pile, so hands never lie squared. The bound
  // check keeps a column at or past ColumnCount out of CanastaKind.
  return pile.Status && column < ColumnCount && pile.Status->CanastaKind[column] != NoCanasta;
}

bool ShowsWhole(const TPileView& pile, int index) {
  const TCardPile& cards = *pile.Pile;
  const int column = cards.Cards[index].Column;
  if (LiesSquared(pile, column)) return true;
  // Any later card in the same column lies further along and covers this one.
  for (int i = index + 1; i < cards.Count; ++i)
    if (cards.Cards[i].Column == column) return false;
  return true;
}

TPileView LivePile(const TGameState& s, TPileKind kind) {
  TPileView v;
  v.Kind = kind;
  // RowStep is set for every kind, but CardPlace reads it only for the opponent's hand.
  v.RowStep = OpponentCardStepOf(s);
  switch (kind) {
    case TPileKind::Stock:
      v.Pile = &s.Stock;
      break;
    case TPileKind::DiscardPile:
      v.Pile = &s.DiscardPile;
      break;
    case TPileKind::OpponentHand:
      v.Pile = &s.Opponent().Hand;
      break;
    case TPileKind::PlayerHand:
      v.Pile = &s.Player().Hand;
      break;
    case TPileKind::PlayerMelds:
      v.Pile = &s.Player().Melds;
      v.Status = &s.Player().MeldStatus;
      break;
    case TPileKind::OpponentMelds:
      v.Pile = &s.Opponent().Melds;
      v.Status = &s.Opponent().MeldStatus;
      break;
  }
  return v;
}

TPileView SavedPileView(const TGameState& s, int index) {
  TPileView v;
  // Only the snapshot views below use this RowStep. The live cases return LivePile's own view.
  v.RowStep = OpponentCardStepOf(s);
  switch (index) {
    case 0:
      return LivePile(s, TPileKind::Stock);
    case 1:
      return LivePile(s, TPileKind::OpponentHand);
    case 2:
      return LivePile(s, TPileKind::DiscardPile);
    case 3:
      v.Pile = &s.Snapshot.DiscardPile;
      v.Kind = TPileKind::DiscardPile;
      return v;
    case 4:
      return LivePile(s, TPileKind::OpponentMelds);
    case 5:
      return LivePile(s, TPileKind::PlayerHand);
    case 6:
      return LivePile(s, TPileKind::PlayerMelds);
    // The snapshot's hand and melds are placed where the snapshot's side keeps its live piles.
    case 7:
      v.Pile = &s.Snapshot.Hand;
      v.Kind = HandOf(s.Snapshot.Side);
      return v;
    // Any index of 8 or more reads the snapshot melds, with their status so that their canastas
    // lie squared.
    default:
      v.Pile = &s.Snapshot.Melds;
      v.Kind = MeldsOf(s.Snapshot.Side);
      v.Status = &s.Snapshot.MeldStatus;
      return v;
  }
}

// Place 2 unsquared gives step 3, so y = top + 3*CardStep, or top - 3*CardStep for the opponent's
// melds. A squared column puts every card at step 1.
TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared) {
  const int32_t x = layout.ColumnX(column);
  const int step = squared ? 1 : place + 1;
  const int32_t top = RowTop(layout, kind);
  return {x, kind == TPileKind::OpponentMelds ? top - step * CardStep : top + step * CardStep};
}

TPoint CardPlace(const TPileView& pile, const TLayout& layout, int index) {
  switch (pile.Kind) {
    case TPileKind::Stock:
      return {layout.LeftMargin, layout.StockTop};
    case TPileKind::DiscardPile:
      return {layout.LeftMargin, layout.DiscardTop};
    case TPileKind::OpponentHand:
      // With RowStep 12, index 3 lies at LeftMargin + 36.
      return {layout.LeftMargin + index * pile.RowStep, OpponentHandTop};
    default:
      break;
  }
  const int column = pile.Pile->Cards[index].Column;
  int place = 0;
  // The place is the number of earlier cards in the same column. Each call rescans, which is why
  // PlacePile keeps running counts instead.
  for (int i = 0; i < index; ++i)
    if (pile.Pile->Cards[i].Column == column) ++place;
  return ColumnCardPlace(layout, pile.Kind, column, place, LiesSquared(pile, column));
}

void PlacePile(const TPileView& pile, const TLayout& layout, TPilePlaces& out) {
  const TCardPile& cards = *pile.Pile;
  // Outside columns, only the final card in pile order counts as last.
  if (!IsColumnPile(pile.Kind)) {
    for (int i = 0; i < cards.Count; ++i) {
      out.At[i] = CardPlace(pile, layout, i);
      out.LastInColumn[i] = i + 1 == cards.Count;
    }
    return;
  }
  // Slot ColumnCount gathers the cards whose column is at or past ColumnCount, so they keep a
  // running place without overrunning the arrays. A value of -1 in last means no card is in that
  // slot.
  std::array<int, ColumnCount + 1> placed{}, last{};
  last.fill(-1);
  for (int i = 0; i < cards.Count; ++i) {
    const int column = cards.Cards[i].Column;
    const int k = column < ColumnCount ? column : ColumnCount;
    const bool squared = LiesSquared(pile, column);
    out.At[i] = ColumnCardPlace(layout, pile.Kind, column, placed[k]++, squared);
    out.LastInColumn[i] = squared;  // a squared column shows every card whole
    last[k] = i;
  }
  // The last card of each slot that has cards is drawn whole.
  for (int k = 0; k <= ColumnCount; ++k)
    if (last[k] >= 0) out.LastInColumn[last[k]] = true;
}

std::array<TPoint, ColumnCount> ColumnEnds(const TPileView& pile, const TLayout& layout) {
  std::array<TPoint, ColumnCount> ends{};
  // The opponent's row has no columns: its ends stay at the corner.
  if (!IsColumnPile(pile.Kind)) return ends;
  const int32_t top = RowTop(layout, pile.Kind);
  for (int k = 0; k < ColumnCount; ++k) ends[k] = {layout.ColumnX(k), top};
  std::array<int, ColumnCount> placed{};
  const TCardPile& cards = *pile.Pile;
  for (int i = 0; i < cards.Count; ++i) {
    const int column = cards.Cards[i].Column;
    // Cards past the last column move no end.
    if (column >= ColumnCount) continue;
    // Later cards overwrite earlier ones, so each end finishes at the column's last card.
    ends[column] =
        ColumnCardPlace(layout, pile.Kind, column, placed[column]++, LiesSquared(pile, column));
  }
  return ends;
}

int CardsInColumn(const TCardPile& pile, int column) {
  int n = 0;
  for (int i = 0; i < pile.Count; ++i) n += pile.Cards[i].Column == column;
  return n;
}

std::optional<TPoint> LastCardPlace(const TPileView& pile, const TLayout& layout, int column) {
  const int n = CardsInColumn(*pile.Pile, column);
  // For a column of 4 cards, the last card lies at place 3.
  if (n == 0) return std::nullopt;
  return ColumnCardPlace(layout, pile.Kind, column, n - 1, LiesSquared(pile, column));
}

int32_t ColumnBottom(const TPileView& pile, const TLayout& layout, int column, int32_t floor) {
  const int n = CardsInColumn(*pile.Pile, column);
  if (n == 0) return floor;
  // The opponent's columns grow upward: their first card lies lowest.
  const int lowest = pile.Kind == TPileKind::OpponentMelds ? 0 : n - 1;
  const TPoint at = ColumnCardPlace(layout, pile.Kind, column, lowest, LiesSquared(pile, column));
  // The bottom edge is the card's y plus CardHeight, and floor wins whenever it lies lower.
  return std::max(floor, at.Y + layout.CardHeight);
}

}  // namespace canasta
