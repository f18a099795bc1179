// The "Players" page of the customize dialog: a working copy of the player
// list (sharing the win and loss counts with the real one) with New, Rename,
// Delete, Set as Current Player and Reset Stats, and the start-up choice.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "app/records_dialogs.h"
#include "records/players.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace canasta {

// An input box: nullopt when cancelled.
using TAskText = std::function<std::optional<QString>(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& proposed)>;
std::optional<QString> AskText(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& proposed);
using TWarn = std::function<void(QWidget* parent, const QString& text)>;
void ShowWarning(QWidget* parent, const QString& text);

class TPlayersPage : public QWidget {
  Q_OBJECT
 public:
  TPlayersPage(const TPlayers& players, bool selectOnStartup, QWidget* parent = nullptr);

  // The working list with the current player taken from the label.
  TPlayers Players() const;
  bool SelectOnStartup() const;

  void bnNewClick();
  void bnRenameClick();
  void bnDeleteClick();
  void bnSetCurrentClick();
  void bnResetStatsClick();

  TAskText Ask = AskText;
  TConfirm Confirm = AskYesNo;
  TWarn Warn = ShowWarning;

  QLabel* lbCurrentPlayer;
  QListWidget* lbPlayerList;
  QPushButton* bnSetCurrent;
  QPushButton* bnResetStats;
  QPushButton* bnDelete;
  QPushButton* bnRename;
  QPushButton* bnNew;
  QCheckBox* ckSelectPlayer;

 signals:
  void Changed();

 private:
  // The name asked for, or nullopt when cancelled or refused.
  std::optional<std::string> AskName(const QString& caption, const QString& prompt,
                                     const QString& proposed, const std::string& oldName);
  void FillList(int selectRow);
  void UpdateEnabling();
  TPlayer* Selected();

  std::vector<TPlayer> list_;
  std::string current_;  // the label's player; empty for none
};

}  // namespace canasta
