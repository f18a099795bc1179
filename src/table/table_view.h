// The table: the widget the whole game is painted on. It fills itself with
// the table colour and leaves the cards to the table painter.
#pragma once

#include <QColor>
#include <QWidget>

namespace canasta {

class TGame;
class TCardPictures;

class TTableView : public QWidget {
  Q_OBJECT
 public:
  explicit TTableView(const TCardPictures& pictures, QWidget* parent = nullptr);
  // The game whose table is shown; nothing but the colour is painted without one.
  void SetGame(TGame* game) { game_ = game; }

  // "Settings\\Background Color" as a colour.
  void SetBackground(const QColor& color);
  QColor Background() const { return background_; }

  // While set (start-up), nothing but the table colour is painted.
  void SetPaintingSuspended(bool suspended);
  bool PaintingSuspended() const { return suspended_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TGame* game_ = nullptr;
  const TCardPictures& pictures_;
  QColor background_{0, 128, 0};
  bool suspended_ = true;
};

// The top card of the stock as the back of its deck, at its stored place.
void PaintStock(QPainter& painter, const TGame& game, const TCardPictures& pictures);

}  // namespace canasta
