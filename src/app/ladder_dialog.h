// "Ladder...": the options for reporting network matches to a ladder. The
// dialog only shows its controls; nothing is stored or changed.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace canasta {

class TfmLadder : public QDialog {
  Q_OBJECT
 public:
  static constexpr int AskAfterMatches = 2;

  explicit TfmLadder(QWidget* parent = nullptr);

  QCheckBox* ckReport;
  QSpinBox* edAskAfter;
  QPushButton* bnOK;
  QPushButton* bnCancel;
};

}  // namespace canasta
