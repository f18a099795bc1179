/*
 * Turns a card's place on the table into pixels from the layout. ColumnCardPlace is the base rule:
 * a column card lies one CardStep per place below its row's top, or above it for the opponent's
 * melds, and a squared column puts every card one step in. PointOf, PlacePile, ColumnEnds,
 * LastCardPlace and ColumnBottom all go through it, so a change to the step rule moves painting,
 * hit tests and the saved pixel fields together. AreaOf uses the same places to turn a change of
 * the table into the rectangle it touches.
 */
#include "layout/table_places.h"

#include <algorithm>

namespace canasta {

namespace {

// Any kind other than the player's hand and the opponent's melds gets the player's meld row.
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

// The lowest edge of the player's meld column as it lay, or `floor`.
int32_t BottomOf(const TLayout& layout, int column, const TColumnLie& lie, int32_t floor) {
  // An empty column adds nothing, so the floor comes back unchanged.
  if (lie.Cards == 0) return floor;
  // The last card is the lowest of a player's column. For example, three unsquared cards put place
  // 2 at PlayerMeldTop + 3 * CardStep.
  const TPoint at =
      ColumnCardPlace(layout, TPileKind::PlayerMelds, column, lie.Cards - 1, lie.Squared);
  return std::max(floor, at.Y + layout.CardHeight);
}

}  // namespace

// Place 0 already lies one step off the row's top (step = place + 1). Place 4 of a player's column
// lies at top + 5 * CardStep. Squared, every place lies at top + CardStep, so the column shows as
// one stack.
TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared) {
  const int32_t x = layout.ColumnX(column);
  const int step = squared ? 1 : place + 1;
  const int32_t top = RowTop(layout, kind);
  return {x, kind == TPileKind::OpponentMelds ? top - step * CardStep : top + step * CardStep};
}

// The stock and the discard pile have fixed places at the left margin. The opponent's hand spreads
// to the right by the place's RowStep. Every other pile is placed as a column.
TPoint PointOf(const TLayout& layout, const TTablePlace& at) {
  switch (at.Pile) {
    case TPileKind::Stock:
      return {layout.LeftMargin, layout.StockTop};
    case TPileKind::DiscardPile:
      return {layout.LeftMargin, layout.DiscardTop};
    case TPileKind::OpponentHand:
      return {layout.LeftMargin + at.Place * at.RowStep, OpponentHandTop};
    default:
      return ColumnCardPlace(layout, at.Pile, at.Column, at.Place, at.Squared);
  }
}

// Only indices below cards.Count are written; the rest of out keeps whatever it held. For a pile
// without columns, only the final card counts as last.
void PlacePile(const TPileView& pile, const TLayout& layout, TPilePlaces& out) {
  const TCardPile& cards = *pile.Pile;
  if (!IsColumnPile(pile.Kind)) {
    for (int i = 0; i < cards.Count; ++i) {
      out.At[i] = CardPlace(pile, layout, i);
      out.LastInColumn[i] = i + 1 == cards.Count;
    }
    return;
  }
  // Slot ColumnCount gathers every card whose column is ColumnCount or more, so such cards share
  // one counter and never index past the arrays.
  std::array<int, ColumnCount + 1> placed{}, last{};
  last.fill(-1);
  // placed[k]++ gives each card its place within its column in pile order, so pile order within a
  // column is the order on screen.
  for (int i = 0; i < cards.Count; ++i) {
    const int column = cards.Cards[i].Column;
    const int k = column < ColumnCount ? column : ColumnCount;
    const bool squared = LiesSquared(pile, column);
    out.At[i] = ColumnCardPlace(layout, pile.Kind, column, placed[k]++, squared);
    // Unsquared cards start false here; the pass below marks only the final card of each such
    // column.
    out.LastInColumn[i] = squared;  // a squared column shows every card whole
    last[k] = i;
  }
  // The last card of a column is known only once the whole pile has been walked, hence this second
  // pass.
  for (int k = 0; k <= ColumnCount; ++k)
    if (last[k] >= 0) out.LastInColumn[last[k]] = true;
}

// Later cards overwrite ends[column], so each end is the place of that column's last card. A
// column with no cards keeps its row's top, and cards beyond ColumnCount are skipped.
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
    if (column >= ColumnCount) continue;
    ends[column] =
        ColumnCardPlace(layout, pile.Kind, column, placed[column]++, LiesSquared(pile, column));
  }
  return ends;
}

std::optional<TPoint> LastCardPlace(const TPileView& pile, const TLayout& layout, int column) {
  const std::optional<TTablePlace> last = LastInColumn(pile, column);
  if (!last) return std::nullopt;
  return PointOf(layout, *last);
}

int32_t ColumnBottom(const TPileView& pile, const TLayout& layout, int column, int32_t floor) {
  const int n = CardsInColumn(*pile.Pile, column);
  if (n == 0) return floor;
  // The opponent's columns grow upward: their first card lies lowest.
  const int lowest = pile.Kind == TPileKind::OpponentMelds ? 0 : n - 1;
  // For a player's column of three unsquared cards, place 2 lies at top + 3 * CardStep. Its bottom
  // edge is that plus CardHeight, unless floor is lower.
  const TPoint at = ColumnCardPlace(layout, pile.Kind, column, lowest, LiesSquared(pile, column));
  return std::max(floor, at.Y + layout.CardHeight);
}

// The piles' area reaches from the window's left edge to past the cards, with fixed margins above
// the stock and below the discard pile.
std::optional<TArea> AreaOf(const TLayout& l, const TTableChange& change) {
  switch (change.Part) {
    case TTablePart::Piles: {
      const int32_t top = l.StockTop - 20;
      return TArea{0, top, l.CardWidth + l.LeftMargin + 10, l.DiscardTop + l.CardHeight + 30 - top};
    }
    case TTablePart::DiscardPile:
      return TArea{l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight};
    case TTablePart::OpponentRow:
      return TArea{0, 0, l.WindowWidth, l.CardHeight + 10};
    case TTablePart::OpponentCards:
      return TArea{0, 0, l.WindowWidth, OpponentHandTop + l.CardHeight + 1};
    case TTablePart::ClosedColumn: {
      // The cards below the one that left moved up a step: from its place
      // down to where the column's last card ended before.
      const TPoint removed = PointOf(l, change.From), last = PointOf(l, change.Last);
      if (last.Y < removed.Y) return std::nullopt;
      // The height runs from the removed card's top to CardHeight below the step after the old
      // last place. With removed.Y 100 and last.Y 140, it is 40 + CardStep + CardHeight.
      return TArea{removed.X, removed.Y, l.CardWidth, last.Y + CardStep + l.CardHeight - removed.Y};
    }
    case TTablePart::MeldColumn: {
      const int32_t x = l.ColumnX(change.Column);
      // The opponent's columns grow upward, so their area runs from the window's top down to one
      // card below their row.
      if (change.Side == TSide::Opponent)
        return TArea{x, 0, l.CardWidth, l.OpponentMeldTop + l.CardHeight};
      // A long column of the player reaches into the hand's area; squaring
      // or fanning it out changes that part too.
      int32_t bottom = BottomOf(l, change.Column, change.Before, l.PlayerHandTop);
      // The bottom is the lower of the lie before and the lie after, never above the hand's top,
      // so a column that grows and one that shrinks are both covered.
      bottom = BottomOf(l, change.Column, change.After, bottom);
      return TArea{x, l.PlayerMeldTop, l.CardWidth, bottom - l.PlayerMeldTop};
    }
  }
  // This is reached only for a part the switch does not name.
  return std::nullopt;
}

}  // namespace canasta
