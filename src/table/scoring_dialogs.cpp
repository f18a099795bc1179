/*
 * Builds the dialogs for the end of a hand and of a match. TfmScoring shows both totals and their
 * difference, and opens TfmDetails modally on request. TfmDetails lays out each side's six score
 * rows in its own group box. TfmGameOver shows the match verdict and the final scores, and asks
 * whether to play on. ScoreGrid is shared by the scoring and game-over dialogs and hands its value
 * labels back through reference parameters, which ResultMail reads later.
 */
#include "table/scoring_dialogs.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/game.h"
#include "table/dialog_title.h"
#include "table/engine_text.h"
#include "table/plain_text.h"

namespace canasta {

// The six captions follow the row order of a score table; they are marked for translation here and
// translated when they are used, in the same context.
const std::array<const char*, 6> ScoreRowLabels = {
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "Cards on the Table"),
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "Cards in Hand"),
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "Canastas"),
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "Red Threes"),
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "Finish Bonus"),
    QT_TRANSLATE_NOOP("canasta::TfmDetails", "TOTAL")};

namespace {

// Right-aligned with a minimum width, so the figures of a column line up.
QLabel* Figure(int value, QWidget* parent) {
  auto* label = new QLabel(QString::number(value), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(50);
  return label;
}

// The partner's name; told apart from the player's when both are the same.
QString PartnerName(const std::string& partner, const std::string& player) {
  // Passes true when the two names are equal, so the partner's name can be told apart from the
  // player's.
  return Translated(PartnerNameText(partner, partner == player));
}

// "Your Score:", the opponent's score and the difference as a small grid.
QGridLayout* ScoreGrid(QLabel*& player, QLabel*& opponentCaption, QLabel*& opponent,
                       QLabel*& difference, const QString& opponentText, int playerValue,
                       int opponentValue, QWidget* parent) {
  // Three rows: the player, the opponent, and the difference player minus opponent (1200 and 1450
  // give -250).
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(TfmScoring::tr("Your Score:"), parent), 0, 0);
  // Each assignment inside addWidget fills the caller's label pointer.
  grid->addWidget(player = Figure(playerValue, parent), 0, 1);
  grid->addWidget(opponentCaption = new QLabel(opponentText, parent), 1, 0);
  // The partner's name is shown as it is written.
  ShowAsPlainText(*opponentCaption);
  grid->addWidget(opponent = Figure(opponentValue, parent), 1, 1);
  grid->addWidget(new QLabel(TfmScoring::tr("Difference:"), parent), 2, 0);
  grid->addWidget(difference = Figure(playerValue - opponentValue, parent), 2, 1);
  return grid;
}

}  // namespace

TfmScoring::TfmScoring(const THandResult& hand, QWidget* parent) : QDialog(parent), hand_(hand) {
  setWindowTitle(tr("Scoring Results"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(tr("Hand Finished"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  // Two points above the default size.
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);
  heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading);
  const QString opponent =
      hand.Network ? tr("%1's Score:").arg(PartnerName(hand.OpponentName, hand.PlayerName))
                   : tr("Computer's Score:");
  // Both totals come from the RowTotal row of each side's score table.
  layout->addLayout(ScoreGrid(lbPlayerScore, lbOpponentCaption, lbOpponentScore, lbDifference,
                              opponent, hand.Player[RowTotal].Value, hand.Opponent[RowTotal].Value,
                              this));
  auto* buttons = new QHBoxLayout;
  bnOK = new QPushButton(tr("OK"), this);
  bnOK->setDefault(true);
  bnDetails = new QPushButton(tr("&Details >>"), this);
  // Enter means OK, also after the details were open.
  bnDetails->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(bnOK);
  buttons->addWidget(bnDetails);
  layout->addLayout(buttons);
  connect(bnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(bnDetails, &QPushButton::clicked, this, [this] { bnDetailsClick(); });
  FixSizeForTitle(*this);
}

void TfmScoring::bnDetailsClick() {
  // OnDetails(true) before the blocking exec and OnDetails(false) after it, so the host's face-up
  // table is shown exactly while the details are open.
  if (OnDetails) OnDetails(true);
  TfmDetails details(hand_, this);
  details.exec();
  if (OnDetails) OnDetails(false);
  // Focus goes back to OK, so that Enter closes the dialog.
  bnOK->setFocus();
}

TfmDetails::TfmDetails(const THandResult& hand, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Detailed Scoring Results"));
  auto* layout = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  // A missing or unnamed player is shown as "Player"; a network opponent is shown by name, the
  // computer as "Computer".
  headings_ = {hand.PlayerName.empty() || hand.Unnamed ? tr("Player")
                                                       : QString::fromStdString(hand.PlayerName),
               hand.Network ? PartnerName(hand.OpponentName, hand.PlayerName) : tr("Computer")};
  // Side 0 is the player, side 1 the opponent; Cell and Heading take the same side numbers.
  const std::array<const TScoreTable*, 2> tables = {&hand.Player, &hand.Opponent};
  for (int side = 0; side < 2; ++side) {
    auto* box = new QGroupBox(headings_[side], this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Number"), box), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("Value"), box), 0, 2, Qt::AlignRight);
    // Six rows, one per ScoreRowLabels entry; grid row 0 holds the column headings, so each score
    // row goes one lower.
    for (int row = 0; row < 6; ++row) {
      // tr in this class uses the context the captions were marked with, so their translations are
      // found.
      auto* caption = new QLabel(tr(ScoreRowLabels[row]), box);
      const TScoreRow& r = (*tables[side])[row];
      // The finish bonus and the total have a value only.
      if (row <= RowRedThrees) cells_[side][row][0] = Figure(r.Count, box);
      cells_[side][row][1] = Figure(r.Value, box);
      if (row == RowTotal) {
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        // The total's value is bold like its caption; the total has no count.
        cells_[side][row][1]->setFont(bold);
      }
      grid->addWidget(caption, row + 1, 0);
      // Rows without a count get no label in the count column.
      if (cells_[side][row][0]) grid->addWidget(cells_[side][row][0], row + 1, 1);
      grid->addWidget(cells_[side][row][1], row + 1, 2);
    }
    sides->addWidget(box);
  }
  layout->addLayout(sides);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  FixSizeForTitle(*this);
}

QString TfmDetails::Cell(int side, int row, int column) const {
  const QLabel* cell = cells_[side][row][column];
  // A cell without a label (the count of the finish bonus or total) reads as empty text.
  return cell ? cell->text() : QString();
}

QString TfmDetails::Heading(int side) const {
  return headings_[side];
}

TfmGameOver::TfmGameOver(const TMatchResult& match, QWidget* parent)
    : QDialog(parent), playerName_(match.PlayerName) {
  setWindowTitle(tr("Game Over"));
  auto* layout = new QVBoxLayout(this);
  // A result put together without the engine carries only its English verdict.
  lbVerdict = new QLabel(match.VerdictText.empty() ? QString::fromStdString(match.Verdict)
                                                   : Translated(match.VerdictText),
                         this);
  lbVerdict->setWordWrap(true);
  // The verdict is shown as plain text, so a name inside it cannot act as markup.
  ShowAsPlainText(*lbVerdict);
  QFont bold = lbVerdict->font();
  bold.setBold(true);
  lbVerdict->setFont(bold);
  layout->addWidget(lbVerdict);
  const QString opponentCaption =
      !match.Network
          ? tr("Computer's score:")
          : tr("%1's score:").arg(PartnerName(match.OpponentShortName, match.PlayerName));
  auto* grid = ScoreGrid(lbPlayerScore, lbOpponentCaption, lbOpponentScore, lbDifference,
                         opponentCaption, match.PlayerScore, match.OpponentScore, this);
  layout->addLayout(grid);
  lbQuestion = new QLabel(
      match.Network ? tr("Press OK to continue.") : tr("Do you want to play another game?"), this);
  layout->addWidget(lbQuestion);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // In a network game the buttons become OK and Send Result; against the computer, Yes and No.
  bnYes = new QPushButton(match.Network ? tr("&OK") : tr("&Yes"), this);
  bnNo = new QPushButton(match.Network ? tr("Send &Result") : tr("&No"), this);
  bnYes->setDefault(true);
  buttons->addWidget(bnYes);
  buttons->addWidget(bnNo);
  layout->addLayout(buttons);
  connect(bnYes, &QPushButton::clicked, this, &QDialog::accept);
  if (match.Network) {
    // Sending the result keeps the dialog open; only OK closes it.
    connect(bnNo, &QPushButton::clicked, this, [this] {
      if (OnSendResult) OnSendResult();
    });
  } else {
    // No rejects, so the host does not count it as playing on.
    connect(bnNo, &QPushButton::clicked, this, &QDialog::reject);
  }
  // Keeps a short verdict from making the dialog too narrow.
  setMinimumWidth(320);
  FixSizeForTitle(*this);
}

// The mail carries the scores and opponent caption as shown in the labels, as text, along with the
// player's name as given by the match.
TResultMail TfmGameOver::ResultMail() const {
  TResultMail mail;
  mail.PlayerName = playerName_;
  mail.PlayerScore = lbPlayerScore->text().toStdString();
  mail.OpponentCaption = lbOpponentCaption->text().toStdString();
  mail.OpponentScore = lbOpponentScore->text().toStdString();
  return mail;
}

}  // namespace canasta
