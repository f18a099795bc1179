#include "table/table_view.h"

#include <QPainter>

#include "engine/game.h"
#include "table/card_pictures.h"

namespace canasta {

TTableView::TTableView(const TCardPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
  setAutoFillBackground(true);
  SetBackground(background_);
}

void TTableView::SetBackground(const QColor& color) {
  background_ = color;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  update();
}

void TTableView::SetPaintingSuspended(bool suspended) {
  suspended_ = suspended;
  update();
}

void PaintStock(QPainter& painter, const TGame& game, const TCardPictures& pictures) {
  if (game.Stock.Empty()) return;
  const TCard& top = game.Stock.Top();
  painter.drawPixmap(top.X, top.Y, pictures.Picture(TCardPictures::BackIndex0 + top.Deck));
}

void TTableView::paintEvent(QPaintEvent*) {
  if (suspended_ || !game_) return;
  QPainter painter(this);
  PaintStock(painter, *game_, pictures_);
}

}  // namespace canasta
