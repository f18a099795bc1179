/*
 * Builds the two card-back dialogs and the helpers they share. TfmDeck keeps a working copy of
 * both decks' backs, read from the startup settings. The deck radio buttons choose which copy the
 * type buttons and "&Change..." act on, and each edit redraws the preview through BackPreview and
 * enables Apply. The choosers behind "&Change..." are replaceable function members; the default
 * pattern chooser runs a modal TfmPattern, which paints its ten built-in backs through an event
 * filter on a plain widget and maps clicks to backs with BackRect. OK and Apply write the copies
 * to the store, and Apply also emits Applied.
 */
#include "app/deck_dialog.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "storage/settings_keys.h"
#include "storage/startup_settings.h"
#include "table/card_pictures.h"
#include "table/dialog_title.h"

namespace canasta {

namespace {

const QSize PreviewSize(PreviewWidth, PreviewHeight);

// Each button's id in the group is its index in items, so checkedId() gives the item's position.
// The box owns the buttons through its layout; the group only links them so that one is checked at
// a time.
QGroupBox* RadioBox(const QString& caption, const QStringList& items, QButtonGroup* group) {
  auto* box = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* rb = new QRadioButton(items[i]);
    group->addButton(rb, i);
    layout->addWidget(rb);
  }
  return box;
}

}  // namespace

// Type 1 draws a built-in pattern. Type 2 reads the picture file and stretches it to the preview
// size, ignoring its aspect ratio. If either gives a null pixmap, such as for an unreadable file,
// and for type 0 or any other type, the back is drawn plain in back.Color.
QPixmap BackPreview(const TCardBack& back) {
  if (back.Type == 1) {
    QPixmap pm = TCardPictures::BuiltInBack(back.Pattern, PreviewSize, 1);
    if (!pm.isNull()) return pm;
  } else if (back.Type == 2) {
    const QImage img = QImageReader(QString::fromStdString(back.Filename)).read();
    if (!img.isNull())
      return QPixmap::fromImage(
          img.scaled(PreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return TCardPictures::PlainBack(back.Color, PreviewSize, 1);
}

// If the supported formats are png and jpg, the result is "Pictures (*.png *.jpg);;All files (*)",
// where ";;" separates the two filters that the file dialog offers.
QString PictureFileFilter() {
  QStringList patterns;
  for (const QByteArray& f : QImageReader::supportedImageFormats())
    patterns << "*." + QString::fromLatin1(f);
  return TfmDeck::tr("Pictures (%1);;All files (*)").arg(patterns.join(' '));
}

// Backs lie in rows of PerRow cells, each cell the preview size plus one Gap. For example, i = 7
// is in column 2 and row 1, so x = 2 * 58 + 5 = 121 and y = 1 * 86 + 5 = 91.
QRect TfmPattern::BackRect(int i) {
  return QRect((i % PerRow) * (PreviewWidth + Gap) + Gap,
               (i / PerRow) * (PreviewHeight + Gap) + Gap, PreviewWidth, PreviewHeight);
}

TfmPattern::TfmPattern(int pattern, QWidget* parent)
    : QDialog(parent), pattern_(std::clamp(pattern, 0, 9)) {
  setWindowTitle(tr("Select Card Back Pattern"));
  for (int i = 0; i < 10; ++i) backs_[i] = TCardPictures::BuiltInBack(i, PreviewSize, 1);
  pbPatterns = new QWidget;
  // Back 9 is the last cell, at the bottom right. QRect's right() and bottom() stop one pixel
  // short of the edge, hence the + 1. This gives 295 x 177, the same Gap margin on every side.
  pbPatterns->setFixedSize(BackRect(9).right() + Gap + 1, BackRect(9).bottom() + Gap + 1);
  // The widget has no paint code of its own; this dialog's filter paints it and takes its clicks.
  pbPatterns->installEventFilter(this);
  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pbPatterns, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
  KeepTitleWhole(*this);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A point that falls in a gap matches no rect and leaves the selection as it was.
void TfmPattern::ClickAt(QPoint p) {
  for (int i = 0; i < 10; ++i)
    if (BackRect(i).contains(p)) {
      pattern_ = i;
      pbPatterns->update();
      return;
    }
}

bool TfmPattern::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pbPatterns) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::LeftButton) ClickAt(me->position().toPoint());
    // Every mouse press on the picker is consumed, but only a left click changes the selection.
    return true;
  }
  if (event->type() == QEvent::Paint) {
    QPainter p(pbPatterns);
    for (int i = 0; i < 10; ++i) {
      const QRect r = BackRect(i);
      p.drawPixmap(r.topLeft(), backs_[i]);
      if (i == pattern_) {
        // The selected back: tinted in the highlight colour and framed.
        QColor tint = palette().color(QPalette::Highlight);
        // An alpha of 110 out of 255 lets the back show through the tint.
        tint.setAlpha(110);
        p.fillRect(r, tint);
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.drawRect(r.adjusted(-2, -2, 1, 1));
      }
    }
    // Returning true stops the widget's own empty paint handler from running after this one.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TfmDeck::TfmDeck(SettingsStore& store, QWidget* parent)
    : QDialog(parent), store_(store), backs_(ReadStartupSettings(store).CardBacks) {
  setWindowTitle(tr("Select Card Back"));
  // Each default chooser returns nullopt on cancel, so bnChangeClick keeps the old value. Callers
  // can replace these members.
  PickColor = [](QWidget* parent, int32_t color) -> std::optional<int32_t> {
    // QColorDialog::getColor returns an invalid colour when the user cancels.
    const QColor c = QColorDialog::getColor(ColorFromValue(color), parent, tr("Card Back Color"));
    if (!c.isValid()) return std::nullopt;
    return ValueFromColor(c);
  };
  PickPattern = [](QWidget* parent, int pattern) -> std::optional<int> {
    TfmPattern picker(pattern, parent);
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.Pattern();
  };
  PickFile = [](QWidget* parent, const std::string& file) -> std::optional<std::string> {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, tr("Card Back Picture"), QString::fromStdString(file), PictureFileFilter());
    // getOpenFileName returns an empty string when the user cancels.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
  };

  rgDeck = new QButtonGroup(this);
  rgType = new QButtonGroup(this);
  QGroupBox* decks = RadioBox(tr("Select Deck"), {tr("Deck One"), tr("Deck Two")}, rgDeck);
  QGroupBox* types =
      RadioBox(tr("Cardback Type"),
               {tr("&Solid Color"), tr("S&tandard Pattern"), tr("C&ustom Pattern")}, rgType);
  pbPreview = new QLabel;
  pbPreview->setFixedSize(PreviewSize);
  auto* preview = new QGroupBox(tr("Current Cardback"));
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->addWidget(pbPreview, 0, Qt::AlignHCenter);
  bnChange = new QPushButton(tr("&Change..."));
  previewLayout->addWidget(bnChange);
  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"));
  bnApply = new QPushButton(tr("&Apply"));
  // Apply stays disabled until Changed runs after the first edit.
  bnApply->setEnabled(false);

  auto* left = new QVBoxLayout;
  left->addWidget(decks);
  left->addWidget(types);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(preview);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  buttons->addWidget(bnApply);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  // A translated title can be wider than the controls.
  KeepTitleWhole(*this);

  // Deck one starts selected, and the type buttons show the type of its back.
  rgDeck->button(0)->setChecked(true);
  rgType->button(backs_[0].Type)->setChecked(true);
  connect(rgDeck, &QButtonGroup::idClicked, this, &TfmDeck::rgDeckClick);
  connect(rgType, &QButtonGroup::idClicked, this, &TfmDeck::rgTypeClick);
  connect(bnChange, &QPushButton::clicked, this, &TfmDeck::bnChangeClick);
  connect(bnOK, &QPushButton::clicked, this, &TfmDeck::bnOKClick);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(bnApply, &QPushButton::clicked, this, &TfmDeck::bnApplyClick);
  ShowPreview();
}

// Any checked id other than 1, including -1 when nothing is checked, counts as deck one, which is
// index 0.
int TfmDeck::Deck() const {
  return rgDeck->checkedId() == 1 ? 1 : 0;
}

void TfmDeck::ShowPreview() {
  pbPreview->setPixmap(BackPreview(backs_[Deck()]));
}

void TfmDeck::Changed() {
  ShowPreview();
  bnApply->setEnabled(true);
}

void TfmDeck::rgDeckClick() {
  // Switching decks only shows the other deck's type and preview. It changes no value, so Apply
  // keeps its state.
  rgType->button(backs_[Deck()].Type)->setChecked(true);
  ShowPreview();
}

void TfmDeck::rgTypeClick() {
  // The button ids follow RadioBox order: 0 solid colour, 1 standard pattern, 2 custom picture.
  // The back's other values are kept, so switching the type back restores them.
  backs_[Deck()].Type = static_cast<uint8_t>(rgType->checkedId());
  Changed();
}

void TfmDeck::bnChangeClick() {
  TCardBack& b = backs_[Deck()];
  // The chooser depends on the type; the default case serves type 2. Changed runs even after a
  // cancel, so Apply is enabled then too.
  switch (b.Type) {
    case 0:
      if (const auto c = PickColor(this, b.Color)) b.Color = *c;
      break;
    case 1:
      if (const auto p = PickPattern(this, b.Pattern)) b.Pattern = static_cast<uint8_t>(*p);
      break;
    default:
      if (const auto f = PickFile(this, b.Filename)) b.Filename = *f;
      break;
  }
  Changed();
}

void TfmDeck::WriteSettings() {
  // For each deck d (0 or 1), the type is written under a path numbered with d. Only the value
  // that this type uses is written, so the stored values for the other types stay as they were.
  for (int d = 0; d < 2; ++d) {
    using namespace setting;
    const TCardBack& b = backs_[d];
    store_.WriteSetting(NumberedPath(CardbackType.Path, d), int32_t{b.Type});
    if (b.Type == 0) store_.WriteSetting(NumberedPath(CardbackColor, d), b.Color);
    if (b.Type == 1) store_.WriteSetting(NumberedPath(CardbackPattern.Path, d), int32_t{b.Pattern});
    if (b.Type == 2) store_.WriteSetting(NumberedPath(CardbackFilename.Path, d), b.Filename);
  }
  // The store is saved once, after both decks are written.
  store_.Save();
}

void TfmDeck::bnOKClick() {
  WriteSettings();
  accept();
}

void TfmDeck::bnApplyClick() {
  WriteSettings();
  // Applied is emitted after the write, so listeners read the new backs. Apply is then disabled
  // until the next change.
  emit Applied();
  bnApply->setEnabled(false);
}

}  // namespace canasta
