// The status bar pnStatusbar along the bottom of the table: the turn text or
// a hint on the left, four figure panels on the right (both sides' current
// meld and match score). A hint flashes red and bold for 600 ms (tmLED).
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "table/table_painter.h"

namespace canasta {

class TStatusBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int BarHeight = 16;
  static constexpr int LedMillis = 600;
  // A long text is set smaller to fit, down to this size; what still does
  // not fit is shown whole as the tooltip.
  static constexpr double SmallestPointSize = 7.0;
  enum Panel { PlayerMeld = 0, OpponentMeld = 1, PlayerScore = 2, OpponentScore = 3 };

  explicit TStatusBar(QWidget* parent = nullptr);

  // The phase text in normal type, or a hint: beep, red bold, tmLED started.
  void ShowText(const QString& text, bool hint);
  // A text of the window's own beside the game's (a hint of the Master, the
  // thinking before it) in normal type; whole, when given, is the tooltip.
  // The game's next text replaces it, and EndAside brings back the last one.
  void ShowAside(const QString& text, const QString& whole = {});
  void EndAside();
  bool AsideShown() const { return aside_; }
  // Whether text fits the bar, at its smallest type at the least.
  bool Fits(const QString& text) const;
  void SetFigures(const TStatusFigures& figures);
  // The panels' tooltips, in the order of Panel; the menu-style hints stay.
  void SetFigureTips(const std::array<QString, 4>& tips);
  QString FigureTip(Panel panel) const { return panels_[panel]->toolTip(); }

  QString Text() const { return lbStatus_->text(); }
  // The label that shows the text (its font and tooltip tell whether it fits).
  const QLabel& TextLabel() const { return *lbStatus_; }
  QString Figure(Panel panel) const { return panels_[panel]->text(); }
  // True while the text is in the red bold hint style.
  bool HintStyle() const { return hintStyle_; }
  const QTimer& LedTimer() const { return tmLED_; }

  // tmLED's tick: a red text returns to the normal colour and style; the text stays.
  void tmLEDTimer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetStyle(bool hint);
  // The largest font, from the normal size down to SmallestPointSize, in
  // which the text fits the label; the tooltip carries a text that does not.
  void FitText();

  // The smallest font in which the text fits, or the smallest there is.
  QFont FittingFont(const QString& text, bool* fits) const;

  QLabel* lbStatus_;
  QString gameText_;  // the game's last text, under an aside
  QString whole_;     // the aside's whole text, for its tooltip
  bool aside_ = false;
  std::array<QLabel*, 4> panels_{};
  QTimer tmLED_;
  bool hintStyle_ = false;
};

// Sends every non-empty status tip that reaches window (menu items, panels,
// buttons under the mouse) to show; the main window puts it into the status
// bar as a menu hint.
void InstallHintRelay(QWidget* window, std::function<void(const QString&)> show);

}  // namespace canasta
