/*
 * Builds the replay choice dialog. The constructor reads every kept match record up front into
 * reads_ and lists one line per record. Choosing a match fills the hand list from the stored read,
 * and choosing a hand enables Replay. After acceptance the caller reads Match() and Hand(), both
 * of which go by the current rows. MatchLine, HandLine and LevelText format the lines.
 */
#include "app/replay_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/game_options.h"
#include "engine/match_events.h"
#include "engine/text.h"
#include "records/hand_replay.h"
#include "table/dialog_title.h"

namespace canasta {

QString LevelText(uint8_t level) {
  switch (level) {
    case LevelBeginner:
      return TfmReplayChoice::tr("Beginner");
    case LevelAdvanced:
      return TfmReplayChoice::tr("Advanced");
    case LevelExpert:
      return TfmReplayChoice::tr("Expert");
    case LevelMaster:
      return TfmReplayChoice::tr("Master");
    case LevelNetwork:
      return TfmReplayChoice::tr("Partner");
    default:
      // A level with no name is shown as its number.
      return QString::number(level);
  }
}

namespace {

// The default names the record holds in English, in the player's language.
QString ShownName(const std::string& name) {
  // Only these two stored names are translated; a player's own name is shown as written.
  if (name == NoPlayerName || name == ComputerSideName)
    return QCoreApplication::translate(EngineTextContext, name.c_str());
  return QString::fromStdString(name);
}

}  // namespace

QString MatchLine(const TMatchRecord& match) {
  const int hands = static_cast<int>(match.Hands.size());
  QString line = TfmReplayChoice::tr("%1: %2 - %3 (%4), hands: %5")
                     .arg(QString::fromStdString(match.Started), ShownName(match.PlayerName),
                          ShownName(match.OpponentName), LevelText(match.Level))
                     .arg(hands);
  // The totals: the match's end, or the last hand scored.
  std::optional<std::pair<int32_t, int32_t>> totals = match.Final;
  // Without a final result, each scored hand overwrites totals, so the last scored hand wins.
  // Results 120-80, none, 300-250 give ", 300 - 250 (not finished)".
  for (const THandRecord& hand : match.Hands)
    if (!match.Final && hand.Result) totals = hand.Result;
  if (totals) line += TfmReplayChoice::tr(", %1 - %2").arg(totals->first).arg(totals->second);
  if (!match.Final) line += TfmReplayChoice::tr(" (not finished)");
  return line;
}

QString HandLine(const THandRecord& hand) {
  if (!hand.Result)
    return TfmReplayChoice::tr("Hand %1: not scored (%2 - %3 before it)")
        .arg(hand.Number)
        .arg(hand.PlayerScoreBefore)
        .arg(hand.OpponentScoreBefore);
  // A hand's own score is its total after minus its total before. Before 500 - 300 with result
  // 1200 - 700 gives "700 - 400 (totals 1200 - 700)".
  return TfmReplayChoice::tr("Hand %1: %2 - %3 (totals %4 - %5)")
      .arg(hand.Number)
      .arg(hand.Result->first - hand.PlayerScoreBefore)
      .arg(hand.Result->second - hand.OpponentScoreBefore)
      .arg(hand.Result->first)
      .arg(hand.Result->second);
}

TfmReplayChoice::TfmReplayChoice(const std::string& folder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Replay a Hand"));
  lbMatches = new QListWidget;
  lbMatches->setObjectName("lbMatches");
  lbHands = new QListWidget;
  lbHands->setObjectName("lbHands");
  lbProblem = new QLabel;
  lbProblem->setObjectName("lbProblem");
  lbProblem->setWordWrap(true);
  lbProblem->setTextFormat(Qt::PlainText);
  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Replay"));
  std::vector<int> numbers = MatchRecordNumbers(folder);
  // The numbers are taken in reverse order. numbers_ and reads_ grow in step with the list, so one
  // row indexes both.
  for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) {
    numbers_.push_back(*n);
    reads_.push_back(ReadMatchRecord(MatchRecordPath(folder, *n)));
    const TRecordRead& read = reads_.back();
    // Only a record that failed with no hands at all is listed as unreadable; one that failed
    // part-way still gets its match line.
    lbMatches->addItem(read.Record.Hands.empty() && !read.Ok()
                           ? tr("Record %1: cannot be read").arg(*n)
                           : MatchLine(read.Record));
  }
  if (numbers_.empty()) lbProblem->setText(tr(NoRecordsText));
  // A short list fits the small window; a long one scrolls.
  lbMatches->setMinimumSize(460, 120);
  lbHands->setMinimumHeight(90);
  auto* layout = new QVBoxLayout(this);
  auto* matchesLabel = new QLabel(tr("&Match:"));
  matchesLabel->setBuddy(lbMatches);
  layout->addWidget(matchesLabel);
  layout->addWidget(lbMatches, 2);
  auto* handsLabel = new QLabel(tr("&Hand:"));
  handsLabel->setBuddy(lbHands);
  layout->addWidget(handsLabel);
  layout->addWidget(lbHands, 1);
  layout->addWidget(lbProblem);
  layout->addWidget(buttons);
  connect(lbMatches, &QListWidget::currentRowChanged, this, &TfmReplayChoice::MatchChosen);
  connect(lbHands, &QListWidget::currentRowChanged, this, [this] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(lbHands->currentRow() >= 0);
  });
  connect(lbHands, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Replay stays disabled until a hand row is current.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
  KeepTitleWhole(*this);
  // Selecting the first row after the connections runs MatchChosen, which fills the hands and
  // picks the last one.
  if (!numbers_.empty()) lbMatches->setCurrentRow(0);
}

const TRecordRead& TfmReplayChoice::Match() const {
  // at() throws when no match row is current; Hand() returns nullopt in that case, so check it
  // first.
  return reads_.at(lbMatches->currentRow());
}

std::optional<size_t> TfmReplayChoice::Hand() const {
  if (lbMatches->currentRow() < 0 || lbHands->currentRow() < 0) return std::nullopt;
  return static_cast<size_t>(lbHands->currentRow());
}

void TfmReplayChoice::MatchChosen() {
  // Clearing sets the hand row to -1, which disables Replay through the row-change connection.
  lbHands->clear();
  const int row = lbMatches->currentRow();
  if (row < 0) return;
  const TRecordRead& read = reads_[row];
  for (const THandRecord& hand : read.Record.Hands) lbHands->addItem(HandLine(hand));
  // The message is emptied for a record read whole, so no message stays behind from the previous
  // choice.
  lbProblem->setText(
      read.Ok() ? QString()
                : tr("This record is damaged: %1").arg(QString::fromStdString(read.Message())));
  // The last hand: mostly the one just played.
  if (lbHands->count() > 0) lbHands->setCurrentRow(lbHands->count() - 1);
}

}  // namespace canasta
