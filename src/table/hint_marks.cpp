#include "table/hint_marks.h"

#include <QPainter>
#include <QPen>

#include "engine/game.h"

namespace canasta {

namespace {

// What shows of the card: all of it when it ends its column, else the strip
// the next card leaves uncovered.
QRect ShownPart(const TCardPile& pile, int index, const TLayout& l) {
  const TCard& c = pile.Cards[index];
  bool covered = false;
  for (int i = 0; i < pile.Count; ++i)
    covered |= i != index && pile.Cards[i].X == c.X && pile.Cards[i].Y > c.Y;
  return {c.X, c.Y, l.CardWidth, covered ? CardStep : l.CardHeight};
}

void MarkCards(QPainter& painter, const TCardPile& pile, const std::vector<TCardId>& cards,
               const TLayout& l) {
  std::vector<bool> used(pile.Count, false);
  for (const TCardId& id : cards)
    for (int i = 0; i < pile.Count; ++i) {
      const TCard& c = pile.Cards[i];
      if (used[i] || c.Code != id.Code || c.Deck != id.Deck) continue;
      used[i] = true;
      painter.drawRoundedRect(ShownPart(pile, i, l).adjusted(-2, -2, 1, 1), 4, 4);
      break;
    }
}

}  // namespace

uint64_t HintPositionKey(const TGame& g) {
  const TSideState& p = g.Player();
  uint64_t key = g.HandsStarted();
  for (uint64_t part : {uint64_t{p.Hand.Count}, uint64_t{p.Melds.Count}, uint64_t{g.Stock.Count},
                        uint64_t{g.DiscardPile.Count}, uint64_t{g.TurnPhase}, uint64_t{g.HasDrawn},
                        uint64_t{g.OpponentsTurn}})
    key = key * 131 + part;
  return key;
}

void PaintHintMarks(QPainter& painter, const TGame& game, const TMasterMove& move) {
  using K = TMasterMove::TKind;
  const TLayout& l = game.Layout;
  const QRect stock(l.LeftMargin, l.StockTop, l.CardWidth, l.CardHeight);
  const QRect pile(l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight);
  painter.save();
  painter.setPen(QPen(QColor(255, 215, 0), 3));
  painter.setBrush(Qt::NoBrush);
  switch (move.Kind) {
    case K::DrawStock:
      painter.drawRoundedRect(stock.adjusted(-2, -2, 1, 1), 4, 4);
      break;
    case K::TakePile:
    case K::Discard:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      MarkCards(painter, game.Player().Hand, move.Cards, l);
      break;
    case K::Meld:
    case K::GoOut:
      MarkCards(painter, game.Player().Hand, move.Cards, l);
      break;
    case K::DiscardRedThree:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      MarkCards(painter, game.Player().Melds, move.Cards, l);
      break;
    case K::EndHand:
    case K::None:
      break;
  }
  painter.restore();
}

}  // namespace canasta
