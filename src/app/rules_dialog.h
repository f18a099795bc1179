// The Rules dialog TfmRules: the thirteen rule variants on three pages, the
// "Hoyle Rules" preset, and read-only while a game is in progress.
#pragma once

#include <QDialog>

#include "engine/rules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace canasta {

class SettingsStore;

// A radio group of two items; ItemIndex 0 or 1.
class TRadioGroup2 : public QWidget {
  Q_OBJECT
 public:
  TRadioGroup2(const QString& caption, const QString& first, const QString& second,
               QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return index == 0 ? first_ : second_; }
  QGroupBox* Box() const { return box_; }

 signals:
  void Clicked();

 private:
  QGroupBox* box_;
  QRadioButton* first_;
  QRadioButton* second_;
};

class TfmRules : public QDialog {
  Q_OBJECT
 public:
  TfmRules(SettingsStore& store, const TRules& rules, bool gameInProgress, int pageIndex,
           QWidget* parent = nullptr);

  // The controls as a rule record (radio groups give item index + 1).
  TRules Rules() const;
  int PageIndex() const;

  // Control handlers.
  void bnHoyleClick();
  void bnOKClick();
  void ckInitFreezeClick();
  void ckNaturalPairClick();
  void rgGoOutClick();

  QCheckBox* ckRequired;
  TRadioGroup2* rgGoOut;
  TRadioGroup2* rgDrawn;
  QCheckBox* ckAddTop;
  QCheckBox* ckTopCount;
  QCheckBox* ckInitFreeze;
  QCheckBox* ckNaturalPair;
  QCheckBox* ckDrawExtra;
  QCheckBox* ckFreezeDiscard;
  QCheckBox* ckBonus;
  QCheckBox* ckInitBlock;
  QCheckBox* ckwildcardallowed;
  QCheckBox* ckAddExisting;
  QLabel* lbWarning;
  QPushButton* bnHoyle;
  QPushButton* bnOK;
  QPushButton* bnCancel;
  QTabWidget* pcRules;

  static constexpr const char* WarningText = QT_TR_NOOP(
      "The rules cannot be changed now, because a game is in progress. Press OK and then F2 to "
      "start a new game. The current game will be aborted.");

 private:
  void SetControls(const TRules& rules);
  void UpdateEnabling();

  SettingsStore& store_;
  bool gameInProgress_;
};

}  // namespace canasta
