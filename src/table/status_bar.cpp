/*
 * Builds the bottom bar: a stretching text label on the left and four fixed-width figure labels on
 * the right, each set off by a sunken vertical line. ShowText and ShowAside set the label's text,
 * then SetStyle sets the hint style and FitText shrinks the font pixel by pixel until the text
 * fits or reaches the smallest size, putting text that does not fit into the tooltip. gameText_
 * keeps the game's text so EndAside can restore it after an aside. The single-shot tmLED_ ends the
 * red bold style after LedMillis, and eventFilter refits on resize and draws the tooltips itself.
 */
#include "table/status_bar.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QStatusTipEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "table/plain_text.h"

namespace canasta {
namespace {

// Widths in pixels, in panel order; the wider first panel holds the player's meld, which may carry
// its minimum in brackets.
constexpr std::array<int, 4> PanelWidths = {50, 34, 34, 34};
// QT_TRANSLATE_NOOP only marks the strings for extraction; tr() in the constructor translates
// them, which works because its context is the same "canasta::TStatusBar".
constexpr std::array<const char*, 4> PanelHints = {
    QT_TRANSLATE_NOOP("canasta::TStatusBar", "Your Current Meld (and Current Minimum)"),
    QT_TRANSLATE_NOOP("canasta::TStatusBar", "Opponent's Current Meld"),
    QT_TRANSLATE_NOOP("canasta::TStatusBar", "Your Current Score"),
    QT_TRANSLATE_NOOP("canasta::TStatusBar", "Opponent's Current Score")};
constexpr std::array<const char*, 4> PanelNames = {"pnPCurrMeld", "pnCCurrMeld", "pnPCurrScore",
                                                   "pnCCurrScore"};

// A pixel size rather than a point size keeps the text the same on any screen; FittingFont starts
// from these 12 pixels and shrinks.
QFont StatusFont() {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                    "Nimbus Sans", "DejaVu Sans"});
  font.setPixelSize(12);
  return font;
}

QFrame* EtchedLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setFixedWidth(2);
  return line;
}

// Parented to the window, so it is deleted with it. It consumes every StatusTip event that reaches
// the window, so Qt's own status-tip handling never runs there.
class THintRelay : public QObject {
 public:
  THintRelay(QObject* parent, std::function<void(const QString&)> show)
      : QObject(parent), show_(std::move(show)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::StatusTip) return false;
    // Leaving a menu item sends an empty tip; the turn text stays until the
    // mouse moves over the table again.
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) show_(tip);
    return true;
  }

 private:
  std::function<void(const QString&)> show_;
};

}  // namespace

// The text label and the panels share one font.
TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
  setObjectName("pnStatusbar");
  setFixedHeight(BarHeight);
  const QFont font = StatusFont();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 0, 2, 0);
  layout->setSpacing(2);
  lbStatus_ = new QLabel(this);
  lbStatus_->setFont(font);
  lbStatus_->setTextFormat(Qt::PlainText);
  lbStatus_->setMinimumWidth(1);
  // Ignored lets the label shrink below its text's width, so a long text never widens the bar;
  // FitText handles the overflow instead.
  lbStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Resize events let the text refit, and tooltip events are drawn by eventFilter.
  lbStatus_->installEventFilter(this);
  // Stretch 1 gives the label all width the fixed panels leave.
  layout->addWidget(lbStatus_, 1);
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(EtchedLine(this));
    auto* panel = new QLabel("0", this);
    panel->setObjectName(PanelNames[i]);
    panel->setFont(font);
    panel->setFixedWidth(PanelWidths[i]);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setToolTip(tr(PanelHints[i]));
    // SetFigureTips later replaces only the tooltip, so the status tip keeps this hint.
    panel->setStatusTip(tr(PanelHints[i]));
    panel->installEventFilter(this);
    panels_[i] = panel;
    layout->addWidget(panel);
  }
  tmLED_.setObjectName("tmLED");
  tmLED_.setInterval(LedMillis);
  // Each hint in ShowText restarts it, so the red lasts LedMillis after the latest hint.
  tmLED_.setSingleShot(true);
  connect(&tmLED_, &QTimer::timeout, this, [this] { tmLEDTimer(); });
  SetStyle(false);
}

// Example: at 96 dpi, smallest is ceil(7 × 96 / 72 − 0.01) = ceil(9.32) = 10, so 12, 11 and 10
// pixels are tried. At 144 dpi it is 14, above the starting 12, and the loop never runs. Bold
// follows hintStyle_, so that must be set before measuring.
QFont TStatusBar::FittingFont(const QString& text, bool* fits) const {
  QFont font = StatusFont();
  font.setBold(hintStyle_);
  const int width = lbStatus_->contentsRect().width();
  // Whole pixels from the normal size down to the smallest point size on
  // this screen, rounded up so the text never gets smaller than that.
  const double dpi = std::max(1, lbStatus_->logicalDpiY());
  // The 0.01 keeps a value a hair above a whole number, such as 14.0000001, from rounding up a
  // pixel.
  const int smallest = static_cast<int>(std::ceil(SmallestPointSize * dpi / 72.0 - 0.01));
  int pixels = font.pixelSize();
  *fits = QFontMetrics(font).horizontalAdvance(text) <= width;
  while (!*fits && pixels > smallest) {
    font.setPixelSize(--pixels);
    *fits = QFontMetrics(font).horizontalAdvance(text) <= width;
  }
  return font;
}

// Measures against the label's present width and style without changing the label.
bool TStatusBar::Fits(const QString& text) const {
  bool fits = false;
  FittingFont(text, &fits);
  return fits;
}

// Setting font and tooltip only when they differ avoids a relayout on every call.
void TStatusBar::FitText() {
  const QString text = lbStatus_->text();
  bool fits = false;
  const QFont font = FittingFont(text, &fits);
  if (lbStatus_->font() != font) lbStatus_->setFont(font);
  QString tip = fits ? QString() : text;
  // During an aside with a distinct whole text, that text is the tooltip even when the short one
  // fits.
  if (aside_ && !whole_.isEmpty() && whole_ != text) tip = whole_;
  if (lbStatus_->toolTip() != tip) lbStatus_->setToolTip(tip);
}

void TStatusBar::SetStyle(bool hint) {
  // Set before FitText, because bold text is wider and may need a smaller size.
  hintStyle_ = hint;
  FitText();
  QPalette pal = lbStatus_->palette();
  pal.setColor(QPalette::WindowText,
               hint ? QColor(Qt::red) : palette().color(QPalette::WindowText));
  lbStatus_->setPalette(pal);
}

void TStatusBar::ShowText(const QString& text, bool hint) {
  // Kept apart from the label so EndAside can bring it back.
  gameText_ = text;
  aside_ = false;
  whole_.clear();
  lbStatus_->setText(text);
  if (hint) {
    QApplication::beep();
    SetStyle(true);
    tmLED_.start();
  } else {
    // Stopping here keeps a pending tick from acting on the new text.
    tmLED_.stop();
    SetStyle(false);
  }
}

// gameText_ is left alone, so EndAside restores the game's last text.
void TStatusBar::ShowAside(const QString& text, const QString& whole) {
  aside_ = true;
  whole_ = whole;
  lbStatus_->setText(text);
  tmLED_.stop();
  SetStyle(false);
}

void TStatusBar::EndAside() {
  if (!aside_) return;
  aside_ = false;
  whole_.clear();
  // The hint style is not restored; the text comes back in normal type.
  lbStatus_->setText(gameText_);
  FitText();
}

void TStatusBar::tmLEDTimer() {
  tmLED_.stop();
  if (hintStyle_) SetStyle(false);
}

// Runs after every paint; comparing first avoids relabelling panels whose figure did not change.
void TStatusBar::SetFigures(const TStatusFigures& f) {
  const std::array<const std::string*, 4> texts = {&f.PlayerMeld, &f.OpponentMeld, &f.PlayerScore,
                                                   &f.OpponentScore};
  for (int i = 0; i < 4; ++i) {
    const QString text = QString::fromStdString(*texts[i]);
    if (panels_[i]->text() != text) panels_[i]->setText(text);
  }
}

void TStatusBar::SetFigureTips(const std::array<QString, 4>& tips) {
  for (int i = 0; i < 4; ++i)
    if (panels_[i]->toolTip() != tips[i]) panels_[i]->setToolTip(tips[i]);
}

// Only lbStatus_ and the four panels install this filter, so every other watched object is a
// panel.
bool TStatusBar::eventFilter(QObject* watched, QEvent* event) {
  // The tips may name the partner: shown as written, never as markup.
  if (watched == lbStatus_) {
    // Not returned: the resize still goes on to the label.
    if (event->type() == QEvent::Resize) FitText();
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      QToolTip::showText(help->globalPos(), PlainToolTip(lbStatus_->toolTip()), lbStatus_);
      // Returning true keeps Qt from showing its own tooltip as well.
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }
  // Tooltips of the panels appear 40 pixels higher than usual, clear of the
  // bottom edge of the screen.
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    QToolTip::showText(help->globalPos() - QPoint(0, 40), PlainToolTip(w->toolTip()), w);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void InstallHintRelay(QWidget* window, std::function<void(const QString&)> show) {
  window->installEventFilter(new THintRelay(window, std::move(show)));
}

}  // namespace canasta
