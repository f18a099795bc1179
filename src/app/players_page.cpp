/*
 * Edits a copy of the players list and the current player's name, not the caller's records.
 * Buttons work on the selected row through Selected, change list_ or current_, and emit Changed.
 * New and Rename check names through AskName, and the list is refilled after additions, renames
 * and deletions. Players builds the result, turning the current name back into an index.
 */
#include "app/players_page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "table/dialog_title.h"

namespace canasta {

// Returns nullopt when cancelled; otherwise it returns the text exactly as typed, untrimmed.
std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& proposed) {
  QInputDialog d(parent);
  d.setWindowTitle(caption);
  d.setLabelText(prompt);
  d.setTextValue(proposed);
  // Wide enough for the whole caption in the title bar.
  KeepTitleWhole(d);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

void ShowWarning(QWidget* parent, const QString& text) {
  QMessageBox::warning(parent, TPlayersPage::tr("Warning"), text);
}

// The current player is kept by name rather than by index; Players turns it back into an index.
TPlayersPage::TPlayersPage(const TPlayers& players, bool selectOnStartup, QWidget* parent)
    : QWidget(parent), list_(players.List) {
  if (players.HasCurrent()) current_ = players.CurrentName();
  lbCurrentPlayer = new QLabel;
  lbCurrentPlayer->setObjectName("lbCurrentPlayer");
  QFont bold = lbCurrentPlayer->font();
  bold.setBold(true);
  lbCurrentPlayer->setFont(bold);
  lbPlayerList = new QListWidget;
  bnSetCurrent = new QPushButton(tr("Set as &Current Player"));
  bnResetStats = new QPushButton(tr("Reset &Stats"));
  bnDelete = new QPushButton(tr("&Delete"));
  bnRename = new QPushButton(tr("&Rename..."));
  bnNew = new QPushButton(tr("&New..."));
  ckSelectPlayer = new QCheckBox(tr("Select player when starting Canasta"));
  ckSelectPlayer->setChecked(selectOnStartup);

  auto* current = new QHBoxLayout;
  current->addWidget(new QLabel(tr("Current Player:")));
  current->addWidget(lbCurrentPlayer, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {bnSetCurrent, bnResetStats, bnDelete, bnRename, bnNew})
    buttons->addWidget(b);
  buttons->addStretch();
  auto* listBox = new QGroupBox(tr("&Player List"));
  auto* listLayout = new QHBoxLayout(listBox);
  listLayout->addWidget(lbPlayerList, 1);
  listLayout->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(current);
  layout->addWidget(listBox, 1);
  layout->addWidget(ckSelectPlayer);

  connect(bnNew, &QPushButton::clicked, this, &TPlayersPage::bnNewClick);
  connect(bnRename, &QPushButton::clicked, this, &TPlayersPage::bnRenameClick);
  connect(bnDelete, &QPushButton::clicked, this, &TPlayersPage::bnDeleteClick);
  connect(bnSetCurrent, &QPushButton::clicked, this, &TPlayersPage::bnSetCurrentClick);
  connect(bnResetStats, &QPushButton::clicked, this, &TPlayersPage::bnResetStatsClick);
  connect(ckSelectPlayer, &QCheckBox::toggled, this, &TPlayersPage::Changed);
  connect(lbPlayerList, &QListWidget::currentRowChanged, this, &TPlayersPage::UpdateEnabling);
  // With no current player (-1), the first row is selected.
  FillList(std::max(0, players.CurrentPlayer));
}

void TPlayersPage::FillList(int selectRow) {
  lbPlayerList->clear();
  for (const TPlayer& p : list_) lbPlayerList->addItem(QString::fromStdString(p.Name));
  if (!list_.empty())
    lbPlayerList->setCurrentRow(std::clamp(selectRow, 0, static_cast<int>(list_.size()) - 1));
  // No player chosen: the stand-in name, in the player's language.
  lbCurrentPlayer->setText(current_.empty()
                               ? QCoreApplication::translate(EngineTextContext, NoPlayerName)
                               : QString::fromStdString(current_));
  UpdateEnabling();
}

void TPlayersPage::UpdateEnabling() {
  // The row buttons need a selected row. The start-up check box needs at least two players, which
  // is also when the main window offers the choice.
  const bool any = !list_.empty() && lbPlayerList->currentRow() >= 0;
  for (QPushButton* b : {bnSetCurrent, bnResetStats, bnDelete, bnRename}) b->setEnabled(any);
  ckSelectPlayer->setEnabled(list_.size() >= 2);
}

// The pointer points into list_ and is no longer valid once list_ grows or loses an element.
TPlayer* TPlayersPage::Selected() {
  const int row = lbPlayerList->currentRow();
  return row >= 0 && row < static_cast<int>(list_.size()) ? &list_[row] : nullptr;
}

// The checks run in this order. A cancel ends silently. The trimmed name is then tested for
// validity, with a warning if it fails. An empty or unchanged name ends silently, so renaming to
// the same name never warns about a duplicate. A name already in the list, compared exactly, gives
// a warning. Example: "  bob " is checked as "bob".
std::optional<std::string> TPlayersPage::AskName(const QString& caption, const QString& prompt,
                                                 const QString& proposed,
                                                 const std::string& oldName) {
  const std::optional<QString> answer = Ask(this, caption, prompt, proposed);
  if (!answer) return std::nullopt;
  const std::string name = answer->trimmed().toStdString();
  if (!IsValidPlayerName(name)) {
    Warn(this, QCoreApplication::translate(EngineTextContext, CommaRefusedText));
    return std::nullopt;
  }
  if (name.empty() || name == oldName) return std::nullopt;
  // Two players of one name could not be told apart in the store.
  for (const TPlayer& p : list_)
    if (p.Name == name) {
      Warn(this,
           QString(tr("There is already a player named %1.")).arg(QString::fromStdString(name)));
      return std::nullopt;
    }
  return name;
}

void TPlayersPage::bnNewClick() {
  const auto name = AskName(tr("New Player"), tr("Enter the name of the new player:"), {}, {});
  if (!name) return;
  list_.push_back({*name});
  // The first player becomes current at once.
  if (list_.size() == 1) current_ = *name;
  // The new player, added at the end, is selected.
  FillList(static_cast<int>(list_.size()) - 1);
  emit Changed();
}

void TPlayersPage::bnRenameClick() {
  TPlayer* p = Selected();
  if (!p) return;
  const auto name = AskName(tr("Rename Player"), tr("Enter the new name of the player:"),
                            QString::fromStdString(p->Name), p->Name);
  if (!name) return;
  // current_ is compared with the old name before p->Name is overwritten.
  if (current_ == p->Name) current_ = *name;
  p->Name = *name;
  FillList(lbPlayerList->currentRow());
  emit Changed();
}

void TPlayersPage::bnDeleteClick() {
  TPlayer* p = Selected();
  if (!p ||
      !Confirm(this,
               tr("Do you want to delete the player %1?").arg(QString::fromStdString(p->Name))))
    return;
  // The row is read before erase. FillList clamps it, so deleting the last of three rows selects
  // row 1.
  const int row = lbPlayerList->currentRow();
  const bool wasCurrent = current_ == p->Name;
  list_.erase(list_.begin() + row);
  // Someone must stay current while players are left: the last one, or the
  // first when the current player went.
  if (list_.empty())
    current_.clear();
  else if (list_.size() == 1 || wasCurrent)
    current_ = list_.front().Name;
  FillList(row);
  emit Changed();
}

void TPlayersPage::bnSetCurrentClick() {
  if (const TPlayer* p = Selected()) {
    current_ = p->Name;
    // Only the label is updated; the list and its selection do not change.
    lbCurrentPlayer->setText(QString::fromStdString(current_));
    emit Changed();
  }
}

void TPlayersPage::bnResetStatsClick() {
  TPlayer* p = Selected();
  if (!p || !Confirm(this, ResetStatsQuestion(p->Name))) return;
  *p->Ratio = {};
  emit Changed();
}

TPlayers TPlayersPage::Players() const {
  TPlayers players;
  players.List = list_;
  // An empty current name gives -1.
  players.CurrentPlayer = current_.empty() ? -1 : players.IndexOf(current_);
  return players;
}

bool TPlayersPage::SelectOnStartup() const {
  return ckSelectPlayer->isChecked();
}

}  // namespace canasta
