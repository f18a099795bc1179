// The table: the widget the whole game is painted on. It fills itself with
// the table colour and leaves the cards to the table painter.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QWidget>

#include "computer/master_hint.h"
#include "layout/table_input.h"
#include "table/card_drag.h"

namespace canasta {

class TGame;
class TQtHost;
class TCardPictures;
class TStatusBar;
struct TShownTable;

class TTableView : public QWidget {
  Q_OBJECT
 public:
  explicit TTableView(const TCardPictures& pictures, QWidget* parent = nullptr);
  // The game whose table is shown; nothing but the colour is painted without one.
  void SetGame(TGame* game) { game_ = game; }
  // While its queue plays, the table it shows is painted instead of the
  // game; its layout is the one clicks and keys are read in.
  void SetHost(const TQtHost* host) { host_ = host; }

  // "Settings\\Background Color" as a colour.
  void SetBackground(const QColor& color);
  QColor Background() const { return background_; }

  // While set (start-up), nothing but the table colour is painted.
  void SetPaintingSuspended(bool suspended);
  bool PaintingSuspended() const { return suspended_; }

  // Each paint puts the current figures into this status bar.
  void SetStatusBar(TStatusBar* status) { status_ = status; }
  // The "End Hand" button, 10 pixels from the right edge; hidden until the
  // stock is exhausted.
  QPushButton* EndHandButton() const { return bnEndHand_; }
  // What the table shows now: the host's copy while its queue plays, else
  // the game itself (copied into idle). Null without a game.
  const TShownTable* ShownNow(TShownTable& idle) const;
  // A hint's cards (or the stock, or the pile) marked on the table until the
  // position changes.
  void ShowHint(const TMasterMove& move);
  bool HintShown() const;

 protected:
  // The keys the keyboard modes use reach the engine before any shortcut;
  // tooltips name the pile counts.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Clicks, drags of hand cards and keys go to the engine's controller.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TGame* game_ = nullptr;
  const TQtHost* host_ = nullptr;
  const TCardPictures& pictures_;
  QColor background_{0, 128, 0};
  bool suspended_ = true;
  TStatusBar* status_ = nullptr;
  QPushButton* bnEndHand_ = nullptr;
  TCardDrag drag_;
  // The table's input at the host's layout (the game must be set).
  TTableInput Input() const;
  // The hint's position has been left: its marks and words go.
  void HintOver();
  TMasterMove hint_;
  uint64_t hintPosition_ = 0;
};

}  // namespace canasta
