/*
 * TCardDrag tracks one press, drag and release of a hand card. Press records the card and where on
 * it the pointer grabbed it. Move turns the press into a drag only after the pointer travels
 * dragDistance, and fetches the drop targets once at that moment. Release hands the drop to the
 * input only when a drag took place. While dragging, painting calls HideDraggedCard on the table
 * and then Paint over it.
 */
#include "table/card_drag.h"

#include <QPainter>
#include <QPixmap>

#include "layout/table_places.h"
#include "table/shown_table.h"

namespace canasta {

void TCardDrag::Press(const TTableInput& input, QPoint at) {
  Cancel();
  const TGame& game = input.Game();
  // While the engine is busy no card can be taken, so the press is ignored.
  handIndex_ = game.Busy() ? -1 : input.DraggableHandCard(at.x(), at.y());
  if (handIndex_ < 0) return;
  const TPoint place = CardPlace(game.State(), input.Layout, TPileKind::PlayerHand, handIndex_);
  pressedAt_ = at_ = at;
  // grabOffset_ keeps the card at the same spot under the pointer as it moves.
  grabOffset_ = at - QPoint(place.X, place.Y);
}

bool TCardDrag::Move(const TTableInput& input, QPoint at, int dragDistance) {
  if (handIndex_ < 0) return false;
  if (input.Game().Busy()) {
    const bool wasDragging = dragging_;
    Cancel();
    // Returns true only when a drag was being shown, so the table repaints without it.
    return wasDragging;
  }
  if (!dragging_) {
    // A move of (3, 2) has a Manhattan length of 5, which with a drag distance of 10 stays a
    // click.
    if ((at - pressedAt_).manhattanLength() < dragDistance) return false;
    dragging_ = true;
    targets_ = input.DropTargets(handIndex_);
  }
  at_ = at;
  return true;
}

bool TCardDrag::Release(TTableInput input, TShiftState shift, QPoint at) {
  const bool dropped = dragging_;
  const int index = handIndex_;
  // The index is saved first because Cancel resets handIndex_ to -1 before the drop is made.
  Cancel();
  if (dropped && !input.Game().Busy()) input.DropHandCard(index, shift, at.x(), at.y());
  return dropped;
}

void TCardDrag::Cancel() {
  handIndex_ = -1;
  dragging_ = false;
  targets_.clear();
}

void TCardDrag::HideDraggedCard(TShownTable& shown) const {
  if (!dragging_) return;
  TCardPile& hand = shown.State.Player().Hand;
  // Guards against a hand that has shrunk since the press.
  if (handIndex_ >= hand.Count) return;
  // Out of the pile as painted: the pointer carries it.
  RemoveCardAt(hand, handIndex_);
}

void TCardDrag::Paint(QPainter& painter, const QPixmap& face) const {
  if (!dragging_) return;
  painter.save();
  // Gold around each place the card may go (outside it, so that a white card
  // face does not hide the mark), brighter and filled under the pointer.
  for (const TDropTarget& t : targets_) {
    const QRect area(t.Area.Left, t.Area.Top, t.Area.Width, t.Area.Height);
    const bool under = area.contains(at_);
    painter.setPen(QPen(under ? QColor(255, 240, 120) : QColor(230, 190, 40), under ? 3 : 2));
    painter.setBrush(under ? QBrush(QColor(255, 255, 200, 70)) : QBrush(Qt::NoBrush));
    // Enlarging the rect by 2 px up and left and 1 px down and right draws the mark just outside
    // the area.
    painter.drawRoundedRect(area.adjusted(-2, -2, 1, 1), 4, 4);
  }
  painter.restore();
  if (!face.isNull()) painter.drawPixmap(at_ - grabOffset_, face);
}

}  // namespace canasta
