// A card of the hand dragged across the table: it follows the pointer, the
// places it may go are marked, and the drop is handed to the engine, which
// makes the move of the matching click. A press that does not travel past
// the drag distance stays a click.
#pragma once

#include <QPoint>
#include <vector>

#include "engine/game.h"
#include "layout/table_input.h"

class QPainter;
class QPixmap;

namespace canasta {

struct TShownTable;

class TCardDrag {
 public:
  // A left press: remembers the hand card under it, if the engine lets one go.
  void Press(const TTableInput& input, QPoint at);
  // The pointer moved with the button held; true when the table must be
  // repainted (the drag began or the card moved).
  bool Move(const TTableInput& input, QPoint at, int dragDistance);
  // The button was released: true when it ended a drag (the drop has been
  // handed to the engine), false when it was a click.
  bool Release(TTableInput input, TShiftState shift, QPoint at);
  // Forgets the press and any drag (the engine became busy, the window lost the mouse).
  void Cancel();

  bool Dragging() const { return dragging_; }
  int HandIndex() const { return handIndex_; }
  // The table without the dragged card in the hand, as it is painted meanwhile.
  void HideDraggedCard(TShownTable& shown) const;
  // The marked places and the card at the pointer, over the painted table.
  void Paint(QPainter& painter, const QPixmap& face) const;

 private:
  int handIndex_ = -1;
  bool dragging_ = false;
  QPoint pressedAt_, grabOffset_, at_;
  std::vector<TDropTarget> targets_;
};

}  // namespace canasta
