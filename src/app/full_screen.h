// Full screen (F11): the table keeps its size and lies in the middle of the
// screen on the table colour; F11 again or Esc brings the window back where
// it was.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

class QMainWindow;
class QAction;

namespace canasta {

// The window's central widget: the table colour around the table.
class TCloth : public QWidget {
 public:
  TCloth(std::function<QColor()> colour, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<QColor()> colour_;
};

class TFullScreen : public QObject {
 public:
  // area is the table with its status bar, the only child of cloth's layout;
  // refit gives the window its fixed size again after full screen.
  TFullScreen(QMainWindow& window, TCloth& cloth, QWidget& area, QAction& action,
              std::function<void()> refit);

  bool Active() const { return active_; }
  // Where the window was before full screen (what the settings keep).
  QPoint NormalPos() const { return normalPos_; }
  void Toggle();
  void Enter();
  void Leave();

 private:
  QMainWindow& window_;
  TCloth& cloth_;
  QWidget& area_;
  QAction& action_;
  std::function<void()> refit_;
  bool active_ = false;
  QPoint normalPos_;
  QRect normalGeometry_;
};

}  // namespace canasta
