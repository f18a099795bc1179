// Moving every card when the window size changes: cards keep their column
// and their place in it, only the pixel metrics change.
#include "engine/game.h"

namespace canasta {

namespace {

// Cards and anchors of a column pile: X from the card's column, Y shifted
// by the change of the pile's row metric.
void MoveColumnPile(TCardPile& pile, const TLayout& now, int32_t oldTop, int32_t newTop) {
  for (int i = 0; i < pile.Count; ++i) {
    TCard& c = pile.Cards[i];
    c.X = now.ColumnX(c.Column);
    c.Y = c.Y - oldTop + newTop;
  }
  for (int k = 0; k < ColumnCount; ++k) {
    pile.Columns[k].X = now.ColumnX(k);
    pile.Columns[k].Y = pile.Columns[k].Y - oldTop + newTop;
  }
}

}  // namespace

void TGame::MoveCardsToLayout(const TLayout& old) {
  const TLayout& now = Layout;
  MoveColumnPile(Player().Hand, now, old.PlayerHandTop, now.PlayerHandTop);
  MoveColumnPile(Player().Melds, now, old.PlayerMeldTop, now.PlayerMeldTop);
  MoveColumnPile(Opponent().Melds, now, old.OpponentMeldTop, now.OpponentMeldTop);
  for (int i = 0; i < Stock.Count; ++i) Stock.Cards[i].Y = now.StockTop;
  for (int i = 0; i < DiscardPile.Count; ++i) DiscardPile.Cards[i].Y = now.DiscardTop;
  // The piles saved for undoing a pile taking move with their live piles, so
  // the undo puts the cards back at the places of the current size.
  MoveColumnPile(SavedPlayerHand, now, old.PlayerHandTop, now.PlayerHandTop);
  MoveColumnPile(SavedPlayerMelds, now, old.PlayerMeldTop, now.PlayerMeldTop);
  for (int i = 0; i < SavedDiscardPile.Count; ++i) SavedDiscardPile.Cards[i].Y = now.DiscardTop;
  // The opponent's hand row and the X of stock and discard pile stay as they are.
}

}  // namespace canasta
