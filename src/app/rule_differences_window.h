// The window TfmRuleDifferences ("Rule Differences"): where the partner's
// rules differ from ours, with "Hide" and "Use Opponent's Rules". It stays on
// top and never blocks the main window.
#pragma once

#include <QDialog>
#include <vector>

#include "network/rule_differences.h"

class QPushButton;
class QTreeWidget;

namespace canasta {

class TfmRuleDifferences : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* Caption = QT_TR_NOOP("Rule Differences");
  static constexpr const char* IntroText = QT_TR_NOOP(
      "The following differences in rules exists between you and your opponent. Resolve these "
      "before starting to play by changing them in the Options | Rules dialog.");
  static constexpr const char* AgreeText =
      QT_TR_NOOP("If you agree to use your opponent's rules, press Use Opponent's Rules.");
  static constexpr const char* PartnerAgreesText = QT_TR_NOOP(
      "If your opponent agrees to use your rules, (s)he should press Use Opponent's Rules.");

  explicit TfmRuleDifferences(QWidget* parent = nullptr);

  // The rows of a comparison: shown when there are any; with none the list
  // is emptied and the window hidden.
  void ShowDifferences(const std::vector<net::TRuleDifference>& rows);

  QTreeWidget* lvRules = nullptr;
  QPushButton* bnHide = nullptr;
  QPushButton* bnUseOpponents = nullptr;

 signals:
  // The player takes the partner's rules; the window is already hidden.
  void UseOpponentsRules();
};

}  // namespace canasta
