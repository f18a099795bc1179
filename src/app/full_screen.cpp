#include "app/full_screen.h"

#include <QAction>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QWindow>

namespace canasta {

TCloth::TCloth(std::function<QColor()> colour, QWidget* parent)
    : QWidget(parent), colour_(std::move(colour)) {}

void TCloth::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), colour_());
}

TFullScreen::TFullScreen(QMainWindow& window, TCloth& cloth, QWidget& area, QAction& action,
                         std::function<void()> refit)
    : QObject(&window),
      window_(window),
      cloth_(cloth),
      area_(area),
      action_(action),
      refit_(std::move(refit)) {
  action_.setChecked(false);
}

void TFullScreen::Toggle() {
  if (active_)
    Leave();
  else
    Enter();
}

void TFullScreen::Enter() {
  if (active_) return;
  active_ = true;
  normalPos_ = window_.pos();
  normalGeometry_ = window_.geometry();
  // The layout metrics are pixels: the table keeps its size and the cloth
  // fills the rest.
  area_.setFixedSize(area_.size());
  cloth_.layout()->setAlignment(&area_, Qt::AlignCenter);
  window_.setMinimumSize(0, 0);
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_.showFullScreen();
  action_.setChecked(true);
}

void TFullScreen::Leave() {
  if (!active_) return;
  active_ = false;
  window_.showNormal();
  cloth_.layout()->setAlignment(&area_, {});
  area_.setMinimumSize(0, 0);
  area_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Under X11 the window manager gives the frame back only later: the
  // inside goes where it was (a move by the frame's corner would put the
  // frame off the screen). Where the platform restored it already, it stays.
  if (window_.geometry() != normalGeometry_) window_.windowHandle()->setGeometry(normalGeometry_);
  refit_();
  action_.setChecked(false);
}

}  // namespace canasta
