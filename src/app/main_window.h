// The main window TfmCanMain: the shell that owns the settings store, the
// game, the card pictures and the table, and wires them together. It runs
// the start-up (settings, window size, splash timer) and the exit.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

#include "app/menus.h"
#include "engine/match_event_hub.h"
#include "engine/random.h"
#include "layout/layout.h"
#include "online/desktop_url_opener.h"
#include "records/match_recorder.h"
#include "records/records.h"
#include "storage/data_folder.h"
#include "storage/startup_settings.h"
#include "table/card_pictures.h"

class QAction;
class QActionGroup;

namespace canasta {

class TEventsInTurn;
class TAutosavePoints;

class SettingsStore;
struct TFileResult;
class TNetworkWindows;
class TGame;
class IComputerPlayer;
class TComputerThinker;
class TQtHost;
class TSoundPlayer;
class TStatusBar;
class TTableView;
class TNetworkPlay;
class TCloth;
class TFullScreen;
class TReplayView;
struct TMatchRecord;

class TfmCanMain : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int SplashMillis = 2000;
  // "Canasta 4.16": the name and the first two parts of the version.
  static QString Caption();

  // FormCreate. splash is freed at the first tick of tmSplash. settings is
  // the store the program loaded at start (what its load met is told once
  // the window shows); without one the window loads the settings file.
  explicit TfmCanMain(QWidget* splash = nullptr, std::unique_ptr<SettingsStore> settings = nullptr);
  ~TfmCanMain() override;

  SettingsStore& Settings() { return *settings_; }
  TGame& Game() { return *game_; }
  TCardPictures& Pictures() { return pictures_; }
  TTableView* Table() const { return table_; }
  // F11: the table alone on the screen.
  TFullScreen& FullScreen() { return *fullScreen_; }
  TStatusBar* StatusBar() const { return statusBar_; }
  TQtHost* Host() const { return host_; }
  TMatchEventHub& Events() { return events_; }
  // The chat and rule-difference windows of a network connection.
  TNetworkWindows& NetworkWindows() { return *networkWindows_; }
  TSoundPlayer& SoundPlayer() { return *sound_; }
  TNetworkPlay& Network() { return *network_; }
  const TMainMenu& Menu() const { return menu_; }
  const TStartupSettings& Startup() const { return startup_; }
  QTimer& SplashTimer() { return tmSplash_; }
  // This run may resume and write "autosave.can": false when another
  // running program holds the data folder. Set before the splash tick.
  bool AutosaveAllowed = true;
  // Writes the running game to "autosave.can" now, when auto-saving is on
  // and a hand is under way (the end of a hand, every few minutes).
  void AutosaveNow();
  TAutosavePoints& AutosavePoints() { return *autosavePoints_; }

  uint8_t WindowSizeIndex = 0;
  uint8_t LargestWindowSizeIndex = 0;
  TLayout PreviousLayout;  // the layout before a size change
  std::array<TCardBack, 2> CardBacks{};
  int RulesPageIndex = 0;  // page of the Rules dialog last shown
  // The program's parameters (without the program name): a ".can" file to
  // open at the start, "/setup", or an invitation.
  QStringList CommandLine;

  // First tick of tmSplash: the splash goes, layout and pictures are made,
  // painting starts.
  void tmSplashTimer();
  // After the splash: the saved game named on the command line, the
  // automatic save of the last session, or a new deal.
  void StartPlay();
  // New (F2) and Load (F3) ask this before a match against the computer
  // is thrown away.
  static constexpr const char* AbandonGameText = QT_TR_NOOP("Abandon the game in progress?");
  // True when no match against the computer runs or the player agrees to
  // abandon it.
  bool MayAbandonComputerGame();
  // The Load (F3) and Save (F4) commands with their file dialogs.
  void LoadGameCommand();
  void SaveGameCommand();
  // When nobody plays the opponent's turn (the connection ended in the
  // partner's turn, or a game saved in it was loaded), the computer takes
  // it over as soon as the engine is idle and no dialog waits.
  void ContinueOpponentTurnLater();
  void TryContinueOpponentTurn();
  // The player ended the match: no automatic save from now on, and the
  // program ends without writing one.
  void QuitAtGameOver();
  // Switches to another window size.
  void ChangeWindowSize(uint8_t sizeIndex);
  // Window, metrics, cards and pictures in line with WindowSizeIndex.
  void ApplyWindowSize();
  // The table laid out anew (start-up): the window's layout and the game's size.
  void LayOutTable(const TLayout& layout);
  // New card backs: pictures reloaded, table repainted.
  void ReloadCardBacks(const std::array<TCardBack, 2>& backs);
  // The Rules menu command; while connected the rules are compared with the
  // partner's afterwards.
  void OpenRulesDialog();
  // "Use Opponent's Rules": the partner's rules in memory only (the stored
  // ones come back at Disconnect), and the partner is told.
  void AdoptRules(const TRules& rules);
  // The records commands and the option dialogs (options_commands.cpp).
  void OpenHighscores();
  void OpenWinRatio();
  void OpenMatchHistory();
  // "Replay a Hand..." (also the Match History's button): a recorded hand
  // chosen, then replayed in place of the table. Offered only while the
  // game waits for the player, so nothing of it runs meanwhile.
  void OpenReplayChoice();
  static constexpr const char* ReplayNotNowText =
      QT_TR_NOOP("A hand can be replayed while the game waits for your move.");
  static constexpr const char* ReplayInNetworkGameText =
      QT_TR_NOOP("Hands are not replayed during a network game.");
  static constexpr const char* HandNotReplayedText = QT_TR_NOOP("This hand cannot be replayed: %1");
  // The replay of a hand in place of the table, the menu put aside; false
  // (and said why) when the hand has no move to show.
  bool StartReplay(const TMatchRecord& match, size_t hand);
  // Back to the live game as it was left.
  void EndReplay();
  bool ReplayShown() const;
  TReplayView* ReplayView() const { return replay_; }
  // "Customize Canasta", opened on a page (ScreenPage, PlayersPage, ...).
  void OpenCustomize(int page = 0);
  void OpenDecks();
  // At start-up, with two or more players and the option on: "Select Player".
  void OfferPlayerSelection();
  TRecords& Records() { return *records_; }
  // The folder name of the card faces; empty for the default deck.
  QString CardDeck;

  // The Sound menu command: the sound dialog, then the music as it says.
  void OpenSoundDialog();
  // Help Topics: the help window, greeted by the next of the three help sounds.
  void HelpTopicsCommand();
  // About: "about.wav" (when sound is on) and the About window.
  void AboutCommand();
  // Web pages, the download and result mails leave through this opener
  // (the desktop's unless a test puts its own in).
  IUrlOpener& UrlOpener() { return *urlOpener_; }
  void SetUrlOpener(IUrlOpener* opener) { urlOpener_ = opener ? opener : &desktopOpener_; }
  // "&Canasta Home Page", "Check &Upgrade..." and "&Ladder...".
  void OpenHomePage();
  void OpenUpgradeCheck();
  void OpenLadderDialog();
  // "&Hint" (H): the Master's advice for the player's turn, worked out apart
  // and then marked on the table and said in the status bar.
  void HintCommand();
  // The computer thinks (the Master, on its thread), or a hint is worked out.
  TComputerThinker& Thinker() { return *thinker_; }
  // "Settings\\Resolution" as written at exit.
  std::string ResolutionText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Keys typed on the table during a network game go to the chat.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void LoadPictures();
  // The engine names the records' current player.
  void PlayerChanged();
  // The computer player of the game's level, with the stored thinking time.
  void MakeComputer();
  void ShowPictureErrors();
  QSize ScreenSize() const;
  // Shows a storage result's message, if it has one.
  void ShowFileMessage(const TFileResult& result);

  // Problems with the folders and files, told once; before settings_, which reports into it.
  TStorageAlerts storageAlerts_;
  std::unique_ptr<SettingsStore> settings_;
  TStartupSettings startup_;
  TCardPictures pictures_;
  TCloth* cloth_ = nullptr;       // the central widget
  QWidget* tableArea_ = nullptr;  // the table and the status bar
  TFullScreen* fullScreen_ = nullptr;
  TTableView* table_ = nullptr;
  // The replay, made at its first use; while shown, the table and its
  // status bar are hidden and the menu's commands are off.
  TReplayView* replay_ = nullptr;
  std::vector<std::pair<QAction*, bool>> menuBeforeReplay_;
  bool statusBarBeforeReplay_ = true;
  TStatusBar* statusBar_ = nullptr;
  TQtHost* host_ = nullptr;
  TMatchEventHub events_;  // before game_: the game reports into it
  std::unique_ptr<IRecordsUi> recordsUi_;
  std::unique_ptr<TRecords> records_;
  std::unique_ptr<TGame> game_;
  std::unique_ptr<TMatchRecorder> matchRecorder_;  // every match, in the data folder
  TRandom soundRng_;
  std::unique_ptr<TSoundPlayer> sound_;
  std::unique_ptr<TEventsInTurn> soundsInTurn_, recordsInTurn_;
  bool continuePending_ = false;
  std::unique_ptr<TAutosavePoints> autosavePoints_;
  QTimer tmSplash_;
  QPointer<QWidget> splash_;
  TMainMenu menu_;
  std::unique_ptr<IComputerPlayer> computer_;
  // Declared after the game and the computer: stopped before they go.
  std::unique_ptr<TComputerThinker> thinker_;
  std::unique_ptr<TNetworkWindows> networkWindows_;
  std::unique_ptr<TNetworkPlay> network_;
  QAction* Rules1 = nullptr;
  TDesktopUrlOpener desktopOpener_;
  IUrlOpener* urlOpener_ = &desktopOpener_;
  bool playStarted_ = false;  // the splash tick has dealt or loaded
  bool quitting_ = false;     // closing after the game over, without a save
  int helpSounds_ = 0;        // Help Topics commands so far
  // "autosave.can" holds this run's game: it was resumed or loaded from
  // there, or saved there in this run. Only then may the exit delete it.
  bool autosaveHoldsThisGame_ = false;
};

}  // namespace canasta
