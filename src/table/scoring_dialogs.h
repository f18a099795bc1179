// The dialogs at the end of a hand and of a match: "Scoring Results" with its
// "Details >>" view of both sides' six-row score tables, and "Game Over".
#pragma once

#include <QDialog>
#include <functional>

#include "engine/host.h"
#include "online/result_mail.h"

class QLabel;
class QPushButton;

namespace canasta {

class TfmScoring : public QDialog {
  Q_OBJECT
 public:
  TfmScoring(const THandResult& hand, QWidget* parent = nullptr);

  // Called with true before the details open and with false after they close.
  std::function<void(bool)> OnDetails;
  void bnDetailsClick();

  QLabel* lbPlayerScore;
  QLabel* lbOpponentCaption;
  QLabel* lbOpponentScore;
  QLabel* lbDifference;
  QPushButton* bnOK;
  QPushButton* bnDetails;

 private:
  THandResult hand_;
};

class TfmDetails : public QDialog {
  Q_OBJECT
 public:
  TfmDetails(const THandResult& hand, QWidget* parent = nullptr);
  // The text shown in a cell: side 0 player, 1 opponent; column 0 number, 1 value.
  QString Cell(int side, int row, int column) const;
  QString Heading(int side) const;

 private:
  std::array<std::array<std::array<QLabel*, 2>, 6>, 2> cells_{};
  std::array<QString, 2> headings_;
};

class TfmGameOver : public QDialog {
  Q_OBJECT
 public:
  TfmGameOver(const TMatchResult& match, QWidget* parent = nullptr);

  // "Send &Result" in a network game.
  std::function<void()> OnSendResult;
  // The mail that reports this match, from the texts shown (no timestamp yet).
  TResultMail ResultMail() const;

  QLabel* lbVerdict;
  QLabel* lbPlayerScore;
  QLabel* lbOpponentCaption;
  QLabel* lbOpponentScore;
  QLabel* lbDifference;
  QLabel* lbQuestion;
  QPushButton* bnYes;  // "&Yes", or "&OK" in a network game
  QPushButton* bnNo;   // "&No", or "Send &Result" in a network game

 private:
  std::string playerName_;  // the name the local player plays under
};

// Row labels of the details tables.
extern const std::array<const char*, 6> ScoreRowLabels;

}  // namespace canasta
