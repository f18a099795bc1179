#include "app/rule_differences_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    hide();
    emit UseOpponentsRules();
  });
}

void TfmRuleDifferences::ShowDifferences(const std::vector<net::TRuleDifference>& rows) {
  lvRules->clear();
  for (const net::TRuleDifference& row : rows)
    new QTreeWidgetItem(lvRules,
                        {QString::fromStdString(row.Rule), QString::fromStdString(row.Yours),
                         QString::fromStdString(row.Opponents)});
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
