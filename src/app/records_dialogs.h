// The records' dialogs: the Hall of Fame (highscores), the win ratio of a
// player, the match history, and the choice of player at start-up.
#pragma once

#include <QDialog>
#include <functional>

#include "records/players.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace canasta {

class SettingsStore;

// A Yes/No question; true for Yes. Dialogs ask through one of these so that
// tests can answer without a message box.
using TConfirm = std::function<bool(QWidget* parent, const QString& text)>;
bool AskYesNo(QWidget* parent, const QString& text);

class TfmHighscores : public QDialog {
  Q_OBJECT
 public:
  // Opens on level 0..3 and type (hand 0, match 1); boldPlace 1..10 marks
  // the new entry of that table, 0 none.
  TfmHighscores(SettingsStore& store, int level, int type, int boldPlace = 0,
                QWidget* parent = nullptr);

  int Level() const;
  int Type() const;
  QString Cell(int row, int column) const;
  bool RowIsBold(int row) const;

  void bnClearClick();
  TConfirm Confirm = AskYesNo;

  QButtonGroup* rgLevel;
  QButtonGroup* rgType;
  QTableWidget* lbScores;
  QPushButton* bnOK;
  QPushButton* bnClear;

 private:
  void Fill();
  SettingsStore& store_;
  int boldLevel_, boldType_, boldPlace_;
};

class TfmWinRatio : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* NoPlayersText = QT_TR_NOOP(
      "There are no players defined to show statistics for. To create players, select "
      "Options|Customize...|Players and press 'New...'");

  TfmWinRatio(SettingsStore& store, TPlayers& players, QWidget* parent = nullptr);

  void cbPlayersChange();
  void bnResetClick();
  TConfirm Confirm = AskYesNo;

  QComboBox* cbPlayers;
  QLabel* lbWins;
  QLabel* lbLosses;
  QLabel* lbRatio;
  QPushButton* bnOK;
  QPushButton* bnReset;

 private:
  TPlayer* Selected();
  SettingsStore& store_;
  TPlayers& players_;
};

// The question before a player's counts are reset.
QString ResetStatsQuestion(const std::string& name);

class TfmMatchHistory : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* HeadingText =
      QT_TR_NOOP("Match end: player - opponent: final scores, winner (newest first)");
  static constexpr const char* NoMatchesText = QT_TR_NOOP("No matches played yet.");

  // What the dialog ends with when the player asks for a replay.
  static constexpr int ReplayRequested = 2;

  explicit TfmMatchHistory(const SettingsStore& store, QWidget* parent = nullptr);
  QListWidget* lbHistory;
  QPushButton* bnReplay;  // "Replay a Hand...": closes with ReplayRequested; so does a double-click
  QPushButton* bnOK;
};

class TfmSelectPlayer : public QDialog {
  Q_OBJECT
 public:
  TfmSelectPlayer(TPlayers& players, QWidget* parent = nullptr);
  void bnOKClick();
  QListWidget* lbPlayers;
  QPushButton* bnOK;

 private:
  TPlayers& players_;
};

}  // namespace canasta
