/*
 * Builds a non-modal dialog that stays on top, with a three-column list of rules and the player's
 * and partner's settings. ShowDifferences translates each row, orders the rows by their translated
 * rule names, fills the list and shows the window, or hides it when there are no rows. "Use
 * Opponent's Rules" hides the window before it emits UseOpponentsRules.
 */
#include "app/rule_differences_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/text.h"

namespace canasta {

namespace {

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TfmRuleDifferences::TfmRuleDifferences(QWidget* parent) : QDialog(parent) {
  setObjectName("fmRuleDifferences");
  setWindowTitle(tr(Caption));
  // With the flag, the window stays above the main window, which it does not block because it is
  // non-modal.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setModal(false);

  lvRules = new QTreeWidget;
  lvRules->setObjectName("lvRules");
  lvRules->setColumnCount(3);
  lvRules->setHeaderLabels({tr("Rule"), tr("Your Setting"), tr("Opponent's Setting")});
  lvRules->setRootIsDecorated(false);
  lvRules->setSelectionMode(QAbstractItemView::NoSelection);
  lvRules->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvRules->header()->setStretchLastSection(false);
  // Sorting is on from the start, so the list is ordered by the rule column, ascending.
  lvRules->setSortingEnabled(true);
  lvRules->sortByColumn(0, Qt::AscendingOrder);

  bnHide = new QPushButton(tr("Hide"));
  bnUseOpponents = new QPushButton(tr("Use Opponent's Rules"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnHide);
  buttons->addWidget(bnUseOpponents);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WrappedLabel(tr(IntroText)));
  layout->addWidget(lvRules, 1);
  layout->addWidget(WrappedLabel(tr(AgreeText)));
  layout->addWidget(WrappedLabel(tr(PartnerAgreesText)));
  layout->addLayout(buttons);
  // Wide enough for the longest rule name beside both settings.
  resize(640, 340);

  connect(bnHide, &QPushButton::clicked, this, &QWidget::hide);
  connect(bnUseOpponents, &QPushButton::clicked, this, [this] {
    // The window is hidden before the signal, so a handler sees it already closed.
    hide();
    emit UseOpponentsRules();
  });
}

void TfmRuleDifferences::ShowDifferences(const std::vector<net::TRuleDifference>& rows) {
  // Emptied first, so rows from an earlier comparison never remain, even when the new one has
  // none.
  lvRules->clear();
  // The rows come sorted by their English names; the list sorts the names
  // as the player reads them.
  const auto shown = [](const std::string& english) {
    return QCoreApplication::translate(EngineTextContext, english.c_str());
  };
  std::vector<QStringList> items;
  for (const net::TRuleDifference& row : rows)
    items.push_back({shown(row.Rule), shown(row.Yours), shown(row.Opponents)});
  // The sort is stable: two rules whose translated names compare equal keep the order in which
  // they came.
  std::stable_sort(items.begin(), items.end(), [](const QStringList& a, const QStringList& b) {
    return QString::localeAwareCompare(a[0], b[0]) < 0;
  });
  for (const QStringList& item : items) new QTreeWidgetItem(lvRules, item);
  // Column 0 stretches, so only the two setting columns are fitted to their text.
  for (int c = 1; c < lvRules->columnCount(); ++c) lvRules->resizeColumnToContents(c);
  if (rows.empty()) {
    hide();
    return;
  }
  // Shown without blocking: the main window stays in play.
  show();
  raise();
}

}  // namespace canasta
