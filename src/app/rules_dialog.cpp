/*
 * Builds the Rules dialog: a check box or a two-item radio group for each rule field, on three tab
 * pages, with a warning, Hoyle Rules, OK and Cancel. The constructor fills the controls from the
 * given rules, then sets what may be edited: nothing while a game is in progress, and two
 * dependent boxes only when the box they follow is ticked. Hoyle Rules only refills the controls.
 * OK stores Rules(), read back from the controls, and accepts. The Canasta-required caption
 * follows the go-out choice through rgGoOutClick.
 */
#include "app/rules_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "storage/game_settings.h"
#include "storage/settings_store.h"
#include "table/dialog_title.h"

namespace canasta {

// Both radio buttons share the group box as their parent, so Qt's auto-exclusivity lets only one
// be checked. The first one starts checked.
TRadioGroup2::TRadioGroup2(const QString& caption, const QString& first, const QString& second,
                           QWidget* parent)
    : QWidget(parent),
      box_(new QGroupBox(caption, this)),
      first_(new QRadioButton(first, box_)),
      second_(new QRadioButton(second, box_)) {
  auto* inner = new QHBoxLayout(box_);
  inner->addWidget(first_);
  inner->addWidget(second_);
  inner->addStretch();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(box_);
  first_->setChecked(true);
  connect(first_, &QRadioButton::clicked, this, &TRadioGroup2::Clicked);
  connect(second_, &QRadioButton::clicked, this, &TRadioGroup2::Clicked);
}

// Any state where the second button is not checked reads as 0.
int TRadioGroup2::ItemIndex() const {
  return second_->isChecked() ? 1 : 0;
}

void TRadioGroup2::SetItemIndex(int index) {
  (index == 1 ? second_ : first_)->setChecked(true);
}

namespace {

// The stretch at the end pushes the widgets to the top of the tab page.
QWidget* Page(std::initializer_list<QWidget*> widgets) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (QWidget* w : widgets) layout->addWidget(w);
  layout->addStretch();
  return page;
}

QGroupBox* Group(const QString& caption, std::initializer_list<QWidget*> widgets) {
  auto* box = new QGroupBox(caption);
  auto* layout = new QVBoxLayout(box);
  for (QWidget* w : widgets) layout->addWidget(w);
  return box;
}

}  // namespace

TfmRules::TfmRules(SettingsStore& store, const TRules& rules, bool gameInProgress, int pageIndex,
                   QWidget* parent)
    : QDialog(parent), store_(store), gameInProgress_(gameInProgress) {
  setWindowTitle(tr("Rules"));
  ckRequired = new QCheckBox(tr("&Canasta(s) required for positive score"));
  rgGoOut = new TRadioGroup2(tr("&Number of Canastas needed to go out"), tr("&One"), tr("&Two"));
  rgDrawn = new TRadioGroup2(tr("Number of &Cards drawn each turn"), tr("On&e"), tr("T&wo"));
  ckAddTop = new QCheckBox(tr("&Add top card to Canasta"));
  ckTopCount = new QCheckBox(tr("&Top card counts for initial meld"));
  ckInitFreeze = new QCheckBox(tr("&Initially frozen"));
  ckNaturalPair = new QCheckBox(tr("&Natural pair required"));
  ckDrawExtra = new QCheckBox(tr("&Draw extra card"));
  ckFreezeDiscard = new QCheckBox(tr("&Freeze discard pile"));
  ckBonus = new QCheckBox(tr("Canasta &bonus counts for initial meld"));
  ckInitBlock = new QCheckBox(tr("&Separately frozen for each player"));
  ckwildcardallowed = new QCheckBox(tr("Wildcard Canasta is allowed"));
  ckAddExisting = new QCheckBox(tr("Also when adding to existing meld"));

  pcRules = new QTabWidget;
  pcRules->addTab(Page({rgGoOut, Group(tr("Canastas"), {ckRequired, ckwildcardallowed}),
                        Group(tr("Initial Meld"), {ckTopCount, ckBonus})}),
                  tr("Melding"));
  pcRules->addTab(
      Page({Group(tr("Frozen Discard Pile"), {ckInitFreeze, ckInitBlock}),
            Group(tr("Taking the Discard Pile"), {ckNaturalPair, ckAddExisting, ckAddTop})}),
      tr("Discard Pile"));
  pcRules->addTab(Page({rgDrawn, Group(tr("Red Three"), {ckDrawExtra, ckFreezeDiscard})}),
                  tr("Drawing"));

  lbWarning = new QLabel(tr(WarningText));
  lbWarning->setWordWrap(true);
  QPalette warn = lbWarning->palette();
  warn.setColor(QPalette::WindowText, QColor(200, 0, 0));
  lbWarning->setPalette(warn);

  bnHoyle = new QPushButton(tr("Hoyle Rules"));
  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnCancel = new QPushButton(tr("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bnHoyle);
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcRules);
  layout->addWidget(lbWarning);
  layout->addLayout(buttons);

  connect(bnHoyle, &QPushButton::clicked, this, &TfmRules::bnHoyleClick);
  connect(bnOK, &QPushButton::clicked, this, &TfmRules::bnOKClick);
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ckInitFreeze, &QCheckBox::clicked, this, &TfmRules::ckInitFreezeClick);
  connect(ckNaturalPair, &QCheckBox::clicked, this, &TfmRules::ckNaturalPairClick);
  connect(rgGoOut, &TRadioGroup2::Clicked, this, &TfmRules::rgGoOutClick);

  // After the layout: the check box's text grows once the controls are set.
  KeepTitleWhole(*this);
  // The controls are filled before the enabling is set, because the two dependent boxes follow the
  // ticks just set.
  SetControls(rules);
  lbWarning->setVisible(gameInProgress_);
  UpdateEnabling();
  // A page index outside the tabs, such as -1, leaves the first page showing.
  if (pageIndex >= 0 && pageIndex < pcRules->count()) pcRules->setCurrentIndex(pageIndex);
}

void TfmRules::SetControls(const TRules& r) {
  ckRequired->setChecked(r.CanastaRequired);
  // The radio index is the rule value minus one: one Canasta is index 0, two are index 1.
  rgGoOut->SetItemIndex(r.NumberOfCanastas - 1);
  rgDrawn->SetItemIndex(r.NumberOfCards - 1);
  ckAddTop->setChecked(r.AddToCanasta);
  ckTopCount->setChecked(r.TopCardCounts);
  ckInitFreeze->setChecked(r.InitialBlock);
  ckNaturalPair->setChecked(r.NaturalPair);
  ckDrawExtra->setChecked(r.DrawExtra);
  ckFreezeDiscard->setChecked(r.ThreeBlock);
  ckBonus->setChecked(r.BonusCounts);
  ckInitBlock->setChecked(r.InitialBlockForBoth);
  ckwildcardallowed->setChecked(r.WildcardCanasta);
  ckAddExisting->setChecked(r.AddExistingMeld);
  // Checking buttons in code does not emit clicked, so the caption that depends on the go-out
  // choice is updated here.
  rgGoOutClick();
}

void TfmRules::UpdateEnabling() {
  // OK and Cancel are not in the list and stay enabled during a game. OK then stores the unchanged
  // controls.
  const bool free = !gameInProgress_;
  for (QWidget* w : std::initializer_list<QWidget*>{
           ckRequired, rgGoOut, rgDrawn, ckAddTop, ckTopCount, ckInitFreeze, ckNaturalPair,
           ckDrawExtra, ckFreezeDiscard, ckBonus, ckwildcardallowed, bnHoyle})
    w->setEnabled(free);
  // The tick is kept even while the box is disabled, and Rules() still reads it.
  ckInitBlock->setEnabled(free && ckInitFreeze->isChecked());
  ckAddExisting->setEnabled(free && ckNaturalPair->isChecked());
}

TRules TfmRules::Rules() const {
  TRules r;
  r.CanastaRequired = ckRequired->isChecked();
  // ItemIndex is 0 or 1, so these fields read back as 1 or 2.
  r.NumberOfCanastas = rgGoOut->ItemIndex() + 1;
  r.NumberOfCards = rgDrawn->ItemIndex() + 1;
  r.AddToCanasta = ckAddTop->isChecked();
  r.TopCardCounts = ckTopCount->isChecked();
  r.InitialBlock = ckInitFreeze->isChecked();
  r.NaturalPair = ckNaturalPair->isChecked();
  r.DrawExtra = ckDrawExtra->isChecked();
  r.ThreeBlock = ckFreezeDiscard->isChecked();
  r.BonusCounts = ckBonus->isChecked();
  r.InitialBlockForBoth = ckInitBlock->isChecked();
  r.WildcardCanasta = ckwildcardallowed->isChecked();
  r.AddExistingMeld = ckAddExisting->isChecked();
  return r;
}

int TfmRules::PageIndex() const {
  return pcRules->currentIndex();
}

// Only the controls change; nothing is stored before OK.
void TfmRules::bnHoyleClick() {
  SetControls(HoyleRules());
  UpdateEnabling();
}

void TfmRules::bnOKClick() {
  // Stored before accept, so the store already holds the new rules when the dialog closes.
  SaveRules(store_, Rules());
  accept();
}

// The tick of ckInitBlock stays as it is; only whether it may change follows.
void TfmRules::ckInitFreezeClick() {
  // Called on every click of ckInitFreeze; only the enabling of ckInitBlock depends on it.
  UpdateEnabling();
}

void TfmRules::ckNaturalPairClick() {
  UpdateEnabling();
}

void TfmRules::rgGoOutClick() {
  // Index 0 is "One", so the caption asks for one Canasta, and index 1 for two.
  ckRequired->setText(rgGoOut->ItemIndex() == 0
                          ? tr("At least one Canasta required for positive score")
                          : tr("At least two Canastas required for positive score"));
}

}  // namespace canasta
