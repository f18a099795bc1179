/*
 * Builds the ladder options dialog: a checkbox for reporting network matches, a spin box for how
 * many matches to wait before asking (0 to 999, starting at AskAfterMatches), and OK and Cancel
 * buttons. The constructor only lays out the controls and wires the two buttons to accept and
 * reject; no value is read or stored here.
 */
#include "app/ladder_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "table/dialog_title.h"

namespace canasta {

TfmLadder::TfmLadder(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Canasta Ladder Options"));
  auto* layout = new QVBoxLayout(this);
  ckReport = new QCheckBox(tr("&Report network matches to the Canasta ladder"), this);
  layout->addWidget(ckReport);
  auto* ask = new QHBoxLayout;
  auto* before = new QLabel(tr("Ask after"), this);
  edAskAfter = new QSpinBox(this);
  edAskAfter->setMinimum(0);
  edAskAfter->setMaximum(999);
  edAskAfter->setValue(AskAfterMatches);
  before->setBuddy(edAskAfter);
  ask->addWidget(before);
  ask->addWidget(edAskAfter);
  ask->addWidget(new QLabel(tr("matches"), this));
  ask->addStretch();
  layout->addLayout(ask);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  bnOK = new QPushButton(tr("OK"), this);
  // As the default button, OK is also what Enter in the dialog presses.
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"), this);
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);
  layout->addLayout(buttons);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  FixSizeForTitle(*this);
}

}  // namespace canasta
