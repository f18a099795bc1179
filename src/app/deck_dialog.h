// The card-back dialogs: TfmDeck ("Select Card Back") chooses the back of
// each deck, a plain colour, a built-in pattern or a picture file; TfmPattern
// ("Select Card Back Pattern") picks one of the ten built-in backs.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

#include "layout/layout.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace canasta {

class SettingsStore;

// The picture size of the dialogs: the backs of the 800 x 600 table.
inline constexpr int PreviewWidth = 53;
inline constexpr int PreviewHeight = 81;

// The preview of a back at the dialogs' size.
QPixmap BackPreview(const TCardBack& back);

class TfmPattern : public QDialog {
  Q_OBJECT
 public:
  static constexpr int Gap = 5;
  static constexpr int PerRow = 5;

  explicit TfmPattern(int pattern, QWidget* parent = nullptr);
  int Pattern() const { return pattern_; }
  // Where back i lies in the picker.
  static QRect BackRect(int i);
  // A left click at a point of the picker: selects the back there, if any.
  void ClickAt(QPoint p);

  QWidget* pbPatterns;
  QPushButton* bnOK;
  QPushButton* bnCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int pattern_;
  std::array<QPixmap, 10> backs_;
};

class TfmDeck : public QDialog {
  Q_OBJECT
 public:
  explicit TfmDeck(SettingsStore& store, QWidget* parent = nullptr);

  const std::array<TCardBack, 2>& Backs() const { return backs_; }
  int Deck() const;

  void rgDeckClick();
  void rgTypeClick();
  void bnChangeClick();
  void bnOKClick();
  void bnApplyClick();
  // Writes each deck's type and the one value its type uses.
  void WriteSettings();

  // The choosers of "&Change...", one per type; nullopt when cancelled.
  std::function<std::optional<int32_t>(QWidget*, int32_t color)> PickColor;
  std::function<std::optional<int>(QWidget*, int pattern)> PickPattern;
  std::function<std::optional<std::string>(QWidget*, const std::string& file)> PickFile;

  QButtonGroup* rgDeck;
  QButtonGroup* rgType;
  QLabel* pbPreview;
  QPushButton* bnChange;
  QPushButton* bnOK;
  QPushButton* bnCancel;
  QPushButton* bnApply;

 signals:
  // OK or Apply wrote the backs; the window reloads its pictures.
  void Applied();

 private:
  void ShowPreview();
  void Changed();
  SettingsStore& store_;
  std::array<TCardBack, 2> backs_;
};

// The filter of the picture-open dialog: every format this system reads.
QString PictureFileFilter();

}  // namespace canasta
