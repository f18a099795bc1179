// The replay commands of the main window: the choice of a recorded hand and
// the switch between the live table and the replay. The live game is left
// as it waits for the player: the replay reads records and plays its own
// copy of the hand, so the game, its record and its automatic save stay
// as they were.
#include <QAction>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/network_play.h"
#include "app/replay_dialog.h"
#include "app/replay_view.h"
#include "engine/game.h"
#include "network/session.h"
#include "table/computer_thinker.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {

bool TfmCanMain::ReplayShown() const {
  return replay_ && replay_->isVisible();
}

void TfmCanMain::OpenReplayChoice() {
  if (ReplayShown()) return;
  const TGame& g = *game_;
  if (g.IsNetworkGame() || network_->Session().ConnectionState != net::NotConnected) {
    host_->MessageNow(TMessageKind::Information,
                      TText::Verbatim(tr(ReplayInNetworkGameText).toStdString()));
    return;
  }
  // What the table still shows (the menu's hint just written, the
  // computer's last card on its way) is shown first: the choice comes then.
  const bool playersTurn = g.State().Player().TurnPhase != PhaseOpponent;
  if (playStarted_ && playersTurn && host_->Presenting() && !g.ComputerThinking()) {
    connect(&host_->Queue(), &TShowQueue::Idle, this, &TfmCanMain::OpenReplayChoice,
            static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::UniqueConnection));
    return;
  }
  // The computer's turn or a question open: the replay waits, so that no
  // timer of the game runs behind it.
  if (!playStarted_ || g.Busy() || continuePending_ || !playersTurn) {
    host_->MessageNow(TMessageKind::Information,
                      TText::Verbatim(tr(ReplayNotNowText).toStdString()));
    return;
  }
  TfmReplayChoice dialog(MatchRecordsFolder(), this);
  dialog.setObjectName("replayChoice");
  if (dialog.exec() != QDialog::Accepted || !dialog.Hand()) return;
  StartReplay(dialog.Match().Record, *dialog.Hand());
}

bool TfmCanMain::StartReplay(const TMatchRecord& match, size_t hand) {
  if (!replay_) {
    replay_ = new TReplayView(pictures_, tableArea_);
    replay_->hide();
    static_cast<QVBoxLayout*>(tableArea_->layout())->insertWidget(0, replay_, 1);
    connect(replay_, &TReplayView::BackToGame, this, &TfmCanMain::EndReplay);
  }
  replay_->Start(match, hand, host_->Layout, table_->Background());
  if (replay_->Replay().MoveCount() == 0 && !replay_->Replay().Error().empty()) {
    host_->MessageNow(TMessageKind::Warning,
                      TText::Verbatim(tr(HandNotReplayedText)
                                          .arg(QString::fromStdString(replay_->Replay().Error()))
                                          .toStdString()));
    return false;
  }
  // Every command of the menu would reach the live game (or the table's
  // size): they wait, but for leaving the program and the help.
  menuBeforeReplay_.clear();
  for (QAction* a : menu_.All()) {
    menuBeforeReplay_.emplace_back(a, a->isEnabled());
    if (a != menu_.Exit1 && a != menu_.HelpTopics1 && a != menu_.About1) a->setEnabled(false);
  }
  statusBarBeforeReplay_ = statusBar_->isVisibleTo(tableArea_);
  table_->hide();
  statusBar_->hide();
  replay_->show();
  replay_->setFocus();
  return true;
}

void TfmCanMain::EndReplay() {
  if (!ReplayShown()) return;
  replay_->SetPlaying(false);
  replay_->hide();
  table_->show();
  statusBar_->setVisible(statusBarBeforeReplay_);
  for (const auto& [action, enabled] : menuBeforeReplay_) action->setEnabled(enabled);
  menuBeforeReplay_.clear();
  table_->setFocus();
  table_->update();
}

}  // namespace canasta
