// The main window's records commands (Hall of Fame, win ratio, match
// history), the player choice at start-up, and the two option dialogs:
// customize and card backs, with what the window takes over from them.
#include <QMessageBox>

#include "app/customize_dialog.h"
#include "app/deck_dialog.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/records_dialogs.h"
#include "computer/computer_player.h"
#include "computer/master.h"
#include "engine/game.h"
#include "storage/settings_keys.h"
#include "table/card_decks.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {

void TfmCanMain::PlayerChanged() {
  // The engine's empty name stands for "Player".
  const std::string name = records_->Players.HasCurrent() ? records_->PlayerName() : std::string();
  game_->Reconfigure([&name](TMatchConfig& c) { c.CurrentPlayerName = name; });
}

void TfmCanMain::OpenHighscores() {
  // Levels beyond the Hall of Fame's tables show the last one: with HighscoreLevels 3, level 5
  // opens table 2.
  const int level = std::min<int>(game_->ComputerLevel, HighscoreLevels - 1);
  TfmHighscores dialog(*settings_, level, HandHighscore, 0, this);
  dialog.exec();
}

void TfmCanMain::OpenWinRatio() {
  // Without a current player, only a message is shown.
  if (!records_->Players.HasCurrent()) {
    host_->MessageNow(TMessageKind::Information,
                      TText::Verbatim(TfmWinRatio::tr(TfmWinRatio::NoPlayersText).toStdString()));
    return;
  }
  TfmWinRatio dialog(*settings_, records_->Players, this);
  dialog.exec();
}

void TfmCanMain::OpenMatchHistory() {
  TfmMatchHistory dialog(*settings_, this);
  // The replay choice opens only after the history dialog has closed, and only when it ended with
  // ReplayRequested.
  if (dialog.exec() == TfmMatchHistory::ReplayRequested) OpenReplayChoice();
}

void TfmCanMain::OfferPlayerSelection() {
  // Offered only with at least two players and the start-up setting on, the same threshold at
  // which the players page enables that check box.
  if (records_->Players.List.size() < 2 || !ReadSetting(*settings_, setting::SelectPlayerOnStartup))
    return;
  TfmSelectPlayer dialog(records_->Players, this);
  dialog.exec();
  // This runs even when the dialog was cancelled, so the game's name follows whatever current
  // player the records hold.
  PlayerChanged();
}

void TfmCanMain::OpenCustomize(int page) {
  TGame& g = *game_;
  TCustomizeValues v;
  const SettingsStore& s = *settings_;
  v.BackgroundColor = ReadSetting(s, setting::BackgroundColor);
  v.ShowStatusbar = ReadSetting(s, setting::ShowStatusbar);
  v.ShowTurns = ReadSetting(s, setting::ShowTurns);
  v.ShowHighscores = ReadSetting(s, setting::ShowHighscores);
  v.WindowSizeIndex = WindowSizeIndex;
  v.LargestWindowSizeIndex = LargestWindowSizeIndex;
  v.CardDeck = CardDeck.toStdString();
  v.NetworkGame = g.IsNetworkGame();
  // In a network game the group shows the computer level kept for later.
  v.ComputerLevel = v.NetworkGame ? ReadStartupSettings(*settings_).ComputerLevel : g.ComputerLevel;
  v.Aggressiveness = g.Aggressiveness;
  v.ThinkingTime = ReadSetting(s, setting::ThinkingTime);
  v.GameInProgress = g.State().GameInProgress != 0;
  v.MouseOption = g.MouseOption;
  v.Delay = g.MoveDelay;
  v.CardMovement = host_->CardMovement;
  v.CardSpeed = host_->CardSpeed;
  v.AutoSave = ReadSetting(s, setting::AutoSave);
  v.SelectPlayerOnStartup = ReadSetting(s, setting::SelectPlayerOnStartup);
  v.Language = LanguageSetting(s);

  TfmCustomize dialog(*settings_, v, records_->Players, CompleteDeckNames, page, this);
  dialog.DeckPreview = DeckPreview;
  dialog.ShowDeckPreview();
  PreviousLayout = host_->Layout;
  // Runs on every Applied signal while the dialog is open, not only after it closes, and each run
  // takes over all values again.
  connect(&dialog, &TfmCustomize::Applied, this, [this, &dialog] {
    TGame& g = *game_;
    const TCustomizeValues n = dialog.Values();
    table_->SetBackground(ColorFromValue(n.BackgroundColor));
    // The level changes only between games and outside network play. MakeComputer then rebuilds
    // the computer before the thinking time below reaches it.
    if (!g.State().GameInProgress && !g.IsNetworkGame() && n.ComputerLevel != g.ComputerLevel) {
      g.Reconfigure([&n](TMatchConfig& c) { c.ComputerLevel = n.ComputerLevel; });
      MakeComputer();
    }
    // Only a master player takes a thinking time; other computer players are left as they are.
    if (auto* master = dynamic_cast<TMasterPlayer*>(computer_.get()))
      master->SetThinkMs(n.ThinkingTime);
    g.Reconfigure([&n](TMatchConfig& c) {
      c.Options.ShowTurns = n.ShowTurns;
      c.Aggressiveness = n.Aggressiveness;
      c.MouseOption = n.MouseOption;
      c.MoveDelay = n.Delay;
    });
    host_->CardMovement = n.CardMovement;
    host_->CardSpeed = n.CardSpeed;
    records_->Players = dialog.Players();
    PlayerChanged();
    const QString deck = QString::fromStdString(n.CardDeck);
    // Pictures are reloaded only when the deck name differs.
    if (deck != CardDeck) {
      CardDeck = deck;
      LoadPictures();
      ShowPictureErrors();
    }
    // The chosen size is clamped: index 7 with a largest of 5 gives 5.
    WindowSizeIndex = std::min(n.WindowSizeIndex, LargestWindowSizeIndex);
    ApplyWindowSize();
    table_->update();
  });
  dialog.exec();
}

void TfmCanMain::OpenDecks() {
  TfmDeck dialog(*settings_, this);
  // Applied reloads at once. An accepted dialog reloads again, and a cancelled one keeps whatever
  // an earlier Applied loaded.
  connect(&dialog, &TfmDeck::Applied, this, [this, &dialog] { ReloadCardBacks(dialog.Backs()); });
  if (dialog.exec() == QDialog::Accepted) ReloadCardBacks(dialog.Backs());
}

}  // namespace canasta
