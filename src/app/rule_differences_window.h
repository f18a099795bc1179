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
  static constexpr const char* Caption = "Rule Differences";
  static constexpr const char* IntroText =
      "The following differences in rules exists between you and your opponent. Resolve these "
      "before starting to play by changing them in the Options | Rules dialog.";
  static constexpr const char* AgreeText =
      "If you agree to use your opponent's rules, press Use Opponent's Rules.";
  static constexpr const char* PartnerAgreesText =
      "If your opponent agrees to use your rules, (s)he should press Use Opponent's Rules.";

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
