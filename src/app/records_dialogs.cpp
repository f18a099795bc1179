/*
 * Builds the records' dialogs. The Hall of Fame reads one stored highscore table per level and
 * type and refills its grid on every radio click. The win ratio dialog shows and resets a chosen
 * player's counts, the match history lists the stored lines, and the player selection writes the
 * chosen row back as the current player. Dialogs that take something away ask through their
 * Confirm member, which defaults to AskYesNo, before they write to the settings store and save it.
 * Stored default names go through ShownName so that they appear in the player's language.
 */
#include "app/records_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/match_events.h"
#include "engine/text.h"
#include "records/highscores.h"
#include "storage/settings_store.h"
#include "table/dialog_title.h"
#include "table/plain_text.h"

namespace canasta {

// Returns true only when the pressed button is Yes; every other way of closing the box gives
// false.
bool AskYesNo(QWidget* parent, const QString& text) {
  // Every question here takes something away: Enter keeps it.
  // Names in the question are shown as written.
  QMessageBox box(QMessageBox::Question, TfmHighscores::tr("Confirm"), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  ShowAsPlainText(box);
  return box.exec() == QMessageBox::Yes;
}

namespace {

// A group box of radio buttons numbered 0.. in a button group.
QGroupBox* RadioGroup(const QString& caption, const QStringList& items, QButtonGroup* group,
                      bool vertical) {
  auto* box = new QGroupBox(caption);
  QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                : static_cast<QBoxLayout*>(new QHBoxLayout(box));
  for (int i = 0; i < items.size(); ++i) {
    auto* rb = new QRadioButton(items[i]);
    // The button ids equal the item positions, so checkedId() gives the chosen item's index: the
    // third level, for example, gives 2.
    group->addButton(rb, i);
    layout->addWidget(rb);
  }
  return box;
}

// The stretch comes first, so the buttons sit at the right edge in the order given.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

}  // namespace

// The level and type given pick the checked radio buttons. They are also kept with boldPlace so
// that Fill knows which table and row to mark.
TfmHighscores::TfmHighscores(SettingsStore& store, int level, int type, int boldPlace,
                             QWidget* parent)
    : QDialog(parent), store_(store), boldLevel_(level), boldType_(type), boldPlace_(boldPlace) {
  setWindowTitle(tr("Canasta Hall of Fame"));
  rgLevel = new QButtonGroup(this);
  rgType = new QButtonGroup(this);
  QGroupBox* levels =
      RadioGroup(tr("&Level"),
                 {tr("&Beginner"), tr("&Advanced"), tr("&Expert"), tr("&Network"), tr("Ma&ster")},
                 rgLevel, true);
  QGroupBox* types =
      RadioGroup(tr("&Type of Highscore"), {tr("&Hand"), tr("&Match")}, rgType, true);
  // One fixed row per place; Fill replaces the items of every row each time it runs.
  lbScores = new QTableWidget(HighscorePlaces, 4);
  lbScores->setHorizontalHeaderLabels({tr("Place"), tr("Player"), tr("Date"), tr("Score")});
  lbScores->verticalHeader()->hide();
  lbScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbScores->setSelectionMode(QAbstractItemView::NoSelection);
  lbScores->setFocusPolicy(Qt::NoFocus);
  lbScores->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  lbScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lbScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // All ten places at once, without scrolling.
  const int rowHeight = fontMetrics().height() + 8;
  // For example, a font 16 pixels high gives 24-pixel rows. The fixed height adds the header,
  // HighscorePlaces such rows, and the frame at top and bottom.
  lbScores->verticalHeader()->setDefaultSectionSize(rowHeight);
  lbScores->setFixedHeight(lbScores->horizontalHeader()->sizeHint().height() +
                           HighscorePlaces * rowHeight + 2 * lbScores->frameWidth());
  lbScores->setMinimumWidth(420);
  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnClear = new QPushButton(tr("&Clear"));

  auto* side = new QVBoxLayout;
  side->addWidget(levels);
  side->addWidget(types);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(lbScores, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(ButtonRow({bnClear, bnOK}));

  // An out-of-range level is clamped to the first or last button, so a level is always checked.
  // Any type other than MatchHighscore opens on the hand table.
  rgLevel->button(std::clamp(level, 0, HighscoreLevels - 1))->setChecked(true);
  rgType->button(type == MatchHighscore ? 1 : 0)->setChecked(true);
  // idClicked fires on the user's clicks but not on setChecked, so the first fill comes from the
  // explicit call below.
  connect(rgLevel, &QButtonGroup::idClicked, this, &TfmHighscores::Fill);
  connect(rgType, &QButtonGroup::idClicked, this, &TfmHighscores::Fill);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnClear, &QPushButton::clicked, this, &TfmHighscores::bnClearClick);
  Fill();
}

// The id of the checked level button, which is the level's position in the radio list.
int TfmHighscores::Level() const {
  return rgLevel->checkedId();
}

namespace {

// The names the records keep for a side without one ("Player", "Computer")
// are the program's words: shown in the player's language.
QString ShownName(const std::string& name) {
  // Compares against the stored English names; any other name, a player's own included, is shown
  // unchanged.
  if (name == "Computer") return QCoreApplication::translate("TfmHighscores", "Computer");
  if (name == NoPlayerName) return QCoreApplication::translate(EngineTextContext, NoPlayerName);
  return QString::fromStdString(name);
}

}  // namespace

int TfmHighscores::Type() const {
  return rgType->checkedId();
}

// Rereads the selected table from the store on every call, so it shows the stored data after a
// clear or a radio switch.
void TfmHighscores::Fill() {
  const THighscoreTable t = ReadHighscores(store_, Level(), Type());
  // Bold needs both the opening table and the place. Opened on level 1, type 0 and boldPlace 3,
  // only row index 2 is bold, and only while level 1 and type 0 are selected. boldPlace 0 never
  // matches, because row + 1 starts at 1.
  const bool markedTable = Level() == boldLevel_ && Type() == boldType_;
  for (int row = 0; row < HighscorePlaces; ++row) {
    // t is read for each place from 0 to HighscorePlaces - 1. A score of zero or below leaves the
    // Score cell blank.
    const THighscoreEntry& e = t[row];
    const QStringList texts = {QString::number(row + 1), ShownName(e.Name),
                               QString::fromStdString(e.Date),
                               e.Score > 0 ? QString::number(e.Score) : QString()};
    for (int column = 0; column < 4; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      // The place and score columns are right-aligned so that the numbers line up.
      if (column == 0 || column == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QFont f = item->font();
      // Every cell of the marked row gets the bold font; RowIsBold reads it back from the Player
      // column.
      f.setBold(markedTable && row + 1 == boldPlace_);
      item->setFont(f);
      lbScores->setItem(row, column, item);
    }
  }
}

// Returns an empty string both for a cell without an item and for an empty cell.
QString TfmHighscores::Cell(int row, int column) const {
  const QTableWidgetItem* item = lbScores->item(row, column);
  return item ? item->text() : QString();
}

// Looks at the Player column only, since Fill gives every cell of a row the same weight.
bool TfmHighscores::RowIsBold(int row) const {
  const QTableWidgetItem* item = lbScores->item(row, 1);
  return item && item->font().bold();
}

// Deletes only the stored table for the level and type currently selected, then saves the store
// and refills the grid from it.
void TfmHighscores::bnClearClick() {
  const QString question =
      QString(tr("Are you sure you want to clear all highscores for the %1 level?"))
          .arg(LevelWord(Level()));
  const bool yes = Confirm(this, question);
  // Away from Clear, so that a second Enter closes the dialog instead.
  bnOK->setFocus();
  if (!yes) return;
  store_.DeleteKey(HighscoreKey(Level(), Type()));
  store_.Save();
  Fill();
}

// The player's name goes into the question as given, untranslated.
QString ResetStatsQuestion(const std::string& name) {
  return TfmWinRatio::tr("Do you want to reset the win ratio statistics for player %1?")
      .arg(QString::fromStdString(name));
}

// The combo box lists the names sorted without regard to case, so its rows do not follow
// players.List; Selected finds the player by the shown text instead.
TfmWinRatio::TfmWinRatio(SettingsStore& store, TPlayers& players, QWidget* parent)
    : QDialog(parent), store_(store), players_(players) {
  setWindowTitle(tr("Win Ratio"));
  cbPlayers = new QComboBox;
  QStringList names;
  for (const TPlayer& p : players.List) names << QString::fromStdString(p.Name);
  names.sort(Qt::CaseInsensitive);
  cbPlayers->addItems(names);
  // If no item matches the current player's name, the combo box keeps its first row.
  cbPlayers->setCurrentText(QString::fromStdString(players.CurrentName()));
  lbWins = new QLabel;
  lbLosses = new QLabel;
  lbRatio = new QLabel;
  bnOK = new QPushButton(tr("OK"));
  bnOK->setDefault(true);
  bnReset = new QPushButton(tr("&Reset"));

  auto* form = new QFormLayout;
  form->addRow(cbPlayers);
  form->addRow(tr("Wins:"), lbWins);
  form->addRow(tr("Losses:"), lbLosses);
  form->addRow(tr("Ratio:"), lbRatio);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({bnReset, bnOK}));

  // Connected only after the labels exist and the starting text is set; the explicit call at the
  // end fills the labels for that starting row.
  connect(cbPlayers, &QComboBox::currentIndexChanged, this, &TfmWinRatio::cbPlayersChange);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnReset, &QPushButton::clicked, this, &TfmWinRatio::bnResetClick);
  KeepTitleWhole(*this);
  cbPlayersChange();
}

// Null when the combo box is empty or its text matches no player.
TPlayer* TfmWinRatio::Selected() {
  const int i = players_.IndexOf(cbPlayers->currentText().toStdString());
  return i < 0 ? nullptr : &players_.List[i];
}

void TfmWinRatio::cbPlayersChange() {
  const TPlayer* p = Selected();
  // With no player the labels show a default TWinRatio and Reset is disabled.
  const TWinRatio r = p ? *p->Ratio : TWinRatio{};
  lbWins->setText(QString::number(r.Wins));
  lbLosses->setText(QString::number(r.Losses));
  lbRatio->setText(QString::fromStdString(WinRatioText(r)));
  bnReset->setEnabled(p != nullptr);
}

void TfmWinRatio::bnResetClick() {
  TPlayer* p = Selected();
  // Nothing changes if the player answers No.
  if (!p || !Confirm(this, ResetStatsQuestion(p->Name))) return;
  *p->Ratio = {};
  SavePlayers(store_, players_);
  store_.Save();
  // Refreshes the labels to show the cleared counts.
  cbPlayersChange();
}

TfmMatchHistory::TfmMatchHistory(const SettingsStore& store, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Match History"));
  lbHistory = new QListWidget;
  const auto lines = ReadMatchHistory(store);
  // all_of is also true for an empty result, so having no stored lines and having only blank lines
  // both lead to the single placeholder.
  if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); })) {
    // Not a hundred empty rows, the first of them highlighted.
    auto* item = new QListWidgetItem(tr(NoMatchesText), lbHistory);
    // With no flags the placeholder cannot be selected or highlighted.
    item->setFlags(Qt::NoItemFlags);
    lbHistory->setFocusPolicy(Qt::NoFocus);
  } else {
    for (const std::string& line : lines) {
      // A line that parses is rebuilt in the player's language with translated default names. A
      // note is added when it came from the partner's saved game.
      const auto e = ParseMatchHistoryLine(line);
      // A line of another form is shown as it was written.
      lbHistory->addItem(
          !e ? QString::fromStdString(line)
             : tr("%1: %2 - %3: %4 - %5, winner: %6")
                       .arg(QString::fromStdString(e->When), ShownName(e->Player),
                            ShownName(e->Opponent), QString::number(e->PlayerTotal),
                            QString::number(e->OpponentTotal), ShownName(e->Winner)) +
                   (e->FromPartnersSave ? tr(" [from the partner's saved game]") : QString()));
    }
  }
  lbHistory->setMinimumSize(480, 300);
  bnReplay = new QPushButton(tr("&Replay a Hand..."));
  bnReplay->setObjectName("bnReplay");
  bnOK = new QPushButton(tr("&OK"));
  bnOK->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr(HeadingText)));
  layout->addWidget(lbHistory);
  layout->addLayout(ButtonRow({bnReplay, bnOK}));
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  // ReplayRequested is 2, which differs from QDialog's Rejected (0) and Accepted (1), so the
  // caller can tell a replay request apart from OK.
  connect(bnReplay, &QPushButton::clicked, this, [this] { done(ReplayRequested); });
  connect(lbHistory, &QListWidget::itemDoubleClicked, this, [this] { done(ReplayRequested); });
}

TfmSelectPlayer::TfmSelectPlayer(TPlayers& players, QWidget* parent)
    : QDialog(parent), players_(players) {
  setWindowTitle(tr("Select Player"));
  lbPlayers = new QListWidget;
  for (const TPlayer& p : players.List) lbPlayers->addItem(QString::fromStdString(p.Name));
  // A negative CurrentPlayer highlights the first row instead.
  lbPlayers->setCurrentRow(std::max(0, players.CurrentPlayer));
  bnOK = new QPushButton(tr("&OK"));
  bnOK->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lbPlayers);
  layout->addLayout(ButtonRow({bnOK}));
  // A translated title can be wider than the list.
  KeepTitleWhole(*this);
  connect(bnOK, &QPushButton::clicked, this, &TfmSelectPlayer::bnOKClick);
  connect(lbPlayers, &QListWidget::itemDoubleClicked, this, &TfmSelectPlayer::bnOKClick);
}

void TfmSelectPlayer::bnOKClick() {
  // With an empty list the row stays negative and CurrentPlayer is left as it was, but the dialog
  // still closes as accepted.
  if (lbPlayers->currentRow() >= 0) players_.CurrentPlayer = lbPlayers->currentRow();
  accept();
}

}  // namespace canasta
