#include "app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>

#include "app/autosave_points.h"
#include "app/customize_dialog.h"
#include "app/full_screen.h"
#include "app/help_about.h"
#include "app/ladder_dialog.h"
#include "app/network_play.h"
#include "app/network_windows.h"
#include "app/online_play.h"
#include "app/open_address.h"
#include "app/records_ui.h"
#include "app/replay_view.h"
#include "app/result_mail_prompt.h"
#include "app/rules_dialog.h"
#include "app/sound_dialog.h"
#include "app/upgrade_dialog.h"
#include "app/window_size.h"
#include "computer/computer_player.h"
#include "computer/master.h"
#include "engine/game.h"
#include "network/invitation.h"
#include "online/upgrade_check.h"
#include "online/version.h"
#include "storage/saved_game.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"
#include "table/computer_thinker.h"
#include "table/qt_host.h"
#include "table/sound_player.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {

TfmCanMain::TfmCanMain(QWidget* splash, std::unique_ptr<SettingsStore> settings)
    : settings_(settings ? std::move(settings) : LoadSettingsFile()), splash_(splash) {
  setWindowTitle(Caption());
  CheckDataFolders(storageAlerts_);
  settings_->OnSaveFailure = [this](const std::string& file, const std::string& reason) {
    storageAlerts_.SettingsNotSaved(file, reason);
  };
  if (!settings_->LoadProblem().empty()) storageAlerts_.Tell(settings_->LoadProblem());
  if (MigrateSettings(*settings_, ConfigDir(), DataDir())) settings_->Save();
  startup_ = ReadStartupSettings(*settings_, DataDir());

  // The table colour lies around the table only in full screen.
  cloth_ = new TCloth([this] { return table_->Background(); }, this);
  auto* clothLayout = new QVBoxLayout(cloth_);
  clothLayout->setContentsMargins(0, 0, 0, 0);
  tableArea_ = new QWidget(cloth_);
  // The status bar lies on the window's own colour, not on the cloth.
  tableArea_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(tableArea_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  table_ = new TTableView(pictures_, tableArea_);
  table_->setObjectName("table");
  statusBar_ = new TStatusBar(tableArea_);
  layout->addWidget(table_, 1);
  layout->addWidget(statusBar_);
  clothLayout->addWidget(tableArea_);
  setCentralWidget(cloth_);

  host_ = new TQtHost(table_, statusBar_);
  table_->SetHost(host_);
  // Whatever waited for the table to show everything goes on from here.
  connect(&host_->Queue(), &TShowQueue::Idle, this, [this] {
    if (network_) network_->EngineIdle();
    TryContinueOpponentTurn();
  });
  recordsUi_ = MakeRecordsUi(*this);
  records_ = std::make_unique<TRecords>(*settings_, *recordsUi_, events_);
  records_->Today = [] {
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
  };
  records_->Now = [] {
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
  };
  records_->Load();
  CardDeck = QString::fromStdString(ReadSetting(*settings_, setting::CardDeck));
  const auto seed =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  game_ = std::make_unique<TGame>(*host_, events_, seed);
  // Straight from the game, not in the table's turn: it reads the position
  // each event leaves.
  matchRecorder_ = std::make_unique<TMatchRecorder>(*game_, MatchRecordsFolder(), OwnVersion);
  events_.Subscribe(matchRecorder_.get());
  host_->SetGame(game_.get());
  host_->SetPictures([this](int index) -> const QPixmap& { return pictures_.Picture(index); });
  table_->SetGame(game_.get());
  table_->SetStatusBar(statusBar_);
  host_->SetEndHandControl(table_->EndHandButton());
  host_->OnQuit = [this] { QuitAtGameOver(); };
  // The sounds draw from their own generator: a sound picked at random must
  // not change the cards the game deals next.
  soundRng_.Seed(seed ^ 0x5eed5eedULL);
  sound_ = std::make_unique<TSoundPlayer>(soundRng_, ShareDirs());
  sound_->Settings = ReadSoundSettings(*settings_, DefaultJukeboxDir(ShareDirs()));
  sound_->Events = LoadSoundEvents(*settings_);
  recordsInTurn_ = std::make_unique<TEventsInTurn>(*host_, *records_);
  events_.Subscribe(recordsInTurn_.get());
  soundsInTurn_ = std::make_unique<TEventsInTurn>(*host_, *sound_);
  events_.Subscribe(soundsInTurn_.get());
  autosavePoints_ = std::make_unique<TAutosavePoints>([this] { AutosaveNow(); }, nullptr);
  events_.Subscribe(autosavePoints_.get());
  host_->OnSendResult = [this](QWidget* dialog, const TResultMail& mail) {
    SendResultMail(dialog, mail, UrlOpener());
  };

  // Settings into the game and the window.
  TGame& g = *game_;
  g.Reconfigure([this](TMatchConfig& c) {
    c.Options.OwnRules = startup_.Rules;
    c.Options.ShowTurns = startup_.ShowTurns;
    c.Rules = startup_.Rules;
    c.ComputerLevel = startup_.ComputerLevel;
    c.Aggressiveness = startup_.Aggression;
    c.MoveDelay = startup_.Delay;
    c.MouseOption = startup_.MouseOption;
    // What the player has seen of the computer's hand, for the hints.
    c.KeepOpponentKnownCards = true;
  });
  MakeComputer();
  thinker_ = std::make_unique<TComputerThinker>(g);
  host_->OnThinkApart = [this](uint32_t ticket) { return thinker_->StartTurn(ticket); };
  PlayerChanged();
  host_->CardMovement = startup_.CardMovement;
  host_->CardSpeed = startup_.CardSpeed;
  CardBacks = startup_.CardBacks;
  table_->SetBackground(ColorFromValue(startup_.BackgroundColor));
  statusBar_->setVisible(startup_.ShowStatusbar);

  networkWindows_ = std::make_unique<TNetworkWindows>(
      *settings_, this,
      TNetworkWindows::TLinks{
          [this](const std::string& line) { network_->Session().SendChatLine(line); },
          [this] { return game_->Rules; }, [this](const TRules& rules) { AdoptRules(rules); }});
  table_->installEventFilter(this);

  CreateMenus();
  fullScreen_ = new TFullScreen(*this, *cloth_, *tableArea_, *menu_.FullScreen1,
                                [this] { FitWindow(*this, WindowSizeIndex, ScreenSize(), false); });
  connect(menu_.FullScreen1, &QAction::triggered, fullScreen_, &TFullScreen::Toggle);
  host_->SetRulesAction(Rules1);
  network_ = std::make_unique<TNetworkPlay>(*this);
  connect(menu_.ConnecttoPartner1, &QAction::triggered, this,
          [this] { network_->ConnecttoPartner1Click(); });
  connect(menu_.StopWaiting1, &QAction::triggered, this, [this] { network_->StopWaiting1Click(); });
  connect(menu_.Online1, &QAction::triggered, this, [this] { network_->Online().ShowSignIn(); });
  connect(menu_.Contacts1, &QAction::triggered, this,
          [this] { network_->Online().ShowContacts(); });
  connect(menu_.Lobby1, &QAction::triggered, this, [this] { network_->Online().ShowLobby(); });
  SetNetworkMenuConnected(menu_, false);

  const TStartSize start = ChooseStartSize(startup_.Resolution, ScreenSize());
  LargestWindowSizeIndex = start.LargestSizeIndex;
  WindowSizeIndex = start.SizeIndex;
  move(start.Pos);
  FitWindow(*this, WindowSizeIndex, ScreenSize(), false);
  LayOutTable(ComputeLayout(WindowSizeIndex));

  table_->SetPaintingSuspended(true);
  tmSplash_.setObjectName("tmSplash");
  tmSplash_.setSingleShot(true);
  tmSplash_.setInterval(SplashMillis);
  connect(&tmSplash_, &QTimer::timeout, this, &TfmCanMain::tmSplashTimer);
  tmSplash_.start();
  // The deck is parsed and the faces rendered while the splash is up, so the
  // tick finds them ready.
  QTimer::singleShot(100, this, [this] {
    if (tmSplash_.isActive()) LoadPictures();
  });
  // The audio device opens once the splash is on the screen; the music
  // starts with it.
  QTimer::singleShot(0, this, [this] {
    if (sound_->Open()) sound_->PlayMusic();
  });
}

TfmCanMain::~TfmCanMain() {
  settings_->OnSaveFailure = nullptr;
  // A message still open (the lost connection's warning) is deleted with the
  // window: its end must not start the computer's turn in a window going away.
  continuePending_ = false;
  // The connection ends while the windows it reports to still exist.
  network_.reset();
  networkWindows_.reset();
  events_.Unsubscribe(soundsInTurn_.get());
  events_.Unsubscribe(recordsInTurn_.get());
  soundsInTurn_.reset();
  recordsInTurn_.reset();
  sound_->Close();
  // The host and the table refer to the game; they go first.
  delete host_;
  host_ = nullptr;
  if (table_) table_->SetGame(nullptr);
}

QString TfmCanMain::Caption() {
  return QString("Canasta ") + ShortVersion().c_str();
}

QSize TfmCanMain::ScreenSize() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->size() : QSize(640, 480);
}

void TfmCanMain::CreateMenus() {
  menu_ = BuildMenuBar(menuBar());
  Rules1 = menu_.Rules1;
  connect(Rules1, &QAction::triggered, this, &TfmCanMain::OpenRulesDialog);
  connect(menu_.Exit1, &QAction::triggered, this, &QWidget::close);
  connect(menu_.HelpTopics1, &QAction::triggered, this, &TfmCanMain::HelpTopicsCommand);
  connect(menu_.About1, &QAction::triggered, this, &TfmCanMain::AboutCommand);
  connect(menu_.Sound1, &QAction::triggered, this, &TfmCanMain::OpenSoundDialog);
  menu_.Sound1->setEnabled(true);
  connect(menu_.CanastaHomePage1, &QAction::triggered, this, &TfmCanMain::OpenHomePage);
  connect(menu_.CheckUpgrade1, &QAction::triggered, this, &TfmCanMain::OpenUpgradeCheck);
  connect(menu_.Ladder1, &QAction::triggered, this, &TfmCanMain::OpenLadderDialog);
  for (QAction* a : {menu_.CanastaHomePage1, menu_.CheckUpgrade1, menu_.Ladder1})
    a->setEnabled(true);
  host_->SetUndoActions(menu_.UndoMeld1, menu_.UndoAll1);
  connect(menu_.New1, &QAction::triggered, this, [this] {
    TGame& g = *game_;
    if (g.IsNetworkGame() && g.State().GameInProgress &&
        !host_->MessageNow(TMessageKind::Confirmation, NewInNetworkGameText))
      return;
    if (!MayAbandonComputerGame()) return;
    matchRecorder_->NewMatch();
    g.NewGame();
  });
  connect(menu_.Load1, &QAction::triggered, this, &TfmCanMain::LoadGameCommand);
  connect(menu_.Save1, &QAction::triggered, this, &TfmCanMain::SaveGameCommand);
  // Until play starts there is no position to save, and a game loaded now
  // would give way to the start's own.
  menu_.Load1->setEnabled(false);
  menu_.Save1->setEnabled(false);
  connect(menu_.UndoMeld1, &QAction::triggered, this,
          [this] { game_->Apply(TSide::Player, moves::UndoMeld{}); });
  connect(menu_.UndoAll1, &QAction::triggered, this,
          [this] { game_->Apply(TSide::Player, moves::UndoAllMelds{}); });
  connect(menu_.Hint1, &QAction::triggered, this, &TfmCanMain::HintCommand);
  menu_.Hint1->setEnabled(!game_->IsNetworkGame());
  connect(menu_.ShowRuleDifferences1, &QAction::triggered, networkWindows_.get(),
          &TNetworkWindows::RuleDifferencesCommand);
  menu_.ChatWindowontop->setChecked(ReadSetting(*settings_, setting::ChatOnTop));
  connect(menu_.ChatWindowontop, &QAction::triggered, networkWindows_.get(),
          &TNetworkWindows::SetChatOnTop);
  // Menu hints show in the status bar until the mouse moves over the table.
  InstallHintRelay(this, [this](const QString& hint) {
    game_->DisplayHint(TText::Verbatim(hint.toStdString()));
  });
  // A closing menu takes its hint along: the turn text comes back as after a
  // move over the table. Queued, as the menu sends its last hint while it
  // hides.
  for (QMenu* m : menuBar()->findChildren<QMenu*>())
    connect(
        m, &QMenu::aboutToHide, this, [this] { game_->HintSeen(); }, Qt::QueuedConnection);

  connect(menu_.Hiscores1, &QAction::triggered, this, &TfmCanMain::OpenHighscores);
  connect(menu_.WinRatio1, &QAction::triggered, this, &TfmCanMain::OpenWinRatio);
  connect(menu_.MatchHistory1, &QAction::triggered, this, &TfmCanMain::OpenMatchHistory);
  connect(menu_.ReplayHand1, &QAction::triggered, this, &TfmCanMain::OpenReplayChoice);
  connect(menu_.Customize1, &QAction::triggered, this, [this] { OpenCustomize(); });
  connect(menu_.Decks1, &QAction::triggered, this, &TfmCanMain::OpenDecks);
  for (QAction* a : {menu_.Hiscores1, menu_.WinRatio1, menu_.MatchHistory1, menu_.ReplayHand1,
                     menu_.Customize1, menu_.Decks1})
    a->setEnabled(true);
}

void TfmCanMain::LoadPictures() {
  pictures_.Load(WindowSizeIndex, devicePixelRatio(), CardBacks, CardDeck);
}

void TfmCanMain::ShowPictureErrors() {
  if (pictures_.Errors().isEmpty()) return;
  // Not modal: a missing picture must not hold up the start.
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Canasta"), pictures_.Errors().join("\n"),
                              QMessageBox::Ok, this);
  box->setObjectName("pictureErrors");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void TfmCanMain::tmSplashTimer() {
  tmSplash_.stop();
  if (splash_) splash_->close();
  // Shown and framed by now: a size whose window with its frame does not fit
  // the screen gives way to the largest that does, moved wholly onto it.
  LargestWindowSizeIndex = LargestFittingSizeIndex(ScreenSize(), FrameExtra(*this));
  if (WindowSizeIndex > LargestWindowSizeIndex) {
    WindowSizeIndex = LargestWindowSizeIndex;
    FitWindow(*this, WindowSizeIndex, ScreenSize(), true);
  }
  LayOutTable(ComputeLayout(WindowSizeIndex));
  LoadPictures();
  table_->SetPaintingSuspended(false);
  table_->setFocus();
  ShowPictureErrors();
  // What went wrong with the folders so far, and from now on at once.
  storageAlerts_.SetTeller(
      [this](const TText& message) { host_->MessageNow(TMessageKind::Warning, message); });
  OfferPlayerSelection();
  StartPlay();
}

void TfmCanMain::ShowFileMessage(const TFileResult& result) {
  if (!result.Message.empty()) host_->MessageNow(result.Kind, result.Message);
}

void TfmCanMain::StartPlay() {
  TGame& g = *game_;
  playStarted_ = true;
  menu_.Load1->setEnabled(true);
  menu_.Save1->setEnabled(true);
  if (AutosaveAllowed) autosavePoints_->Start();
  g.ChooseStarter(g.Rng.Real() > 0.5 ? TSide::Player : TSide::Opponent);

  // The first parameter decides; without any, the last session's game is
  // resumed when auto-saving is on.
  std::vector<std::string> parameters;
  for (const QString& p : CommandLine) parameters.push_back(p.toStdString());
  const net::TStartPlan plan = net::PlanStart(parameters);
  std::string file;
  switch (plan.Kind) {
    case net::TStartKind::Autosave:
      if (AutosaveAllowed && ReadSetting(*settings_, setting::AutoSave)) file = AutosavePath();
      break;
    case net::TStartKind::LoadFile:
      file = plan.File;
      break;
    case net::TStartKind::MissingPartner:
      host_->MessageNow(TMessageKind::Warning, net::InvitationMissingText);
      break;
    case net::TStartKind::Serve:
    case net::TStartKind::Connect:
      // A local hand is dealt as well; once connected the server deals.
      network_->AcceptInvitation(QString::fromStdString(plan.Address),
                                 plan.Kind == net::TStartKind::Serve);
      break;
    case net::TStartKind::Setup:
    case net::TStartKind::NewDeal:
      break;
  }
  TFileResult failure{true, {}, {}};
  if (!file.empty()) {
    const TFileResult check = CheckSavedGameFile(file);
    if (check.Ok) {
      events_.Sound(TSoundEvent::Start, 0);
      const TLoadResult loaded = LoadGame(g, file);
      if (loaded.Ok) {
        matchRecorder_->PositionLoaded();
        autosaveHoldsThisGame_ = SameFile(file, AutosavePath());
        ContinueOpponentTurnLater();
        return;
      }
      failure = loaded;
    } else {
      failure = check;
    }
  }
  // The new hand lies on the table behind a message about the file.
  g.DealHand(true);
  ShowFileMessage(failure);
}

namespace {

// The keyboard modes (F8, F9, F10) own the digit and letter keys.
bool InKeyboardMode(const TGame& g) {
  return g.State().Player().TurnPhase >= PhaseKeyMeld &&
         g.State().Player().TurnPhase <= PhaseKeyWildcard;
}

QString DialogFilter() {
  // "Name|pattern|Name|pattern" as the file dialogs of this platform want it.
  const QStringList parts = QString(SavedGameFilter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString pattern = parts[i + 1] == "*.*" ? QString("*") : parts[i + 1];
    filters << parts[i] + " (" + pattern + ")";
  }
  return filters.join(";;");
}

// A modal file dialog; empty when cancelled.
QString AskFileName(QWidget* parent, bool save, const QString& proposed) {
  QFileDialog dialog(parent, save ? SaveDialogTitle : LoadDialogTitle,
                     QString::fromStdString(DataDir()), DialogFilter());
  dialog.setObjectName(save ? "saveDialog" : "loadDialog");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(SavedGameExtension);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

bool TfmCanMain::MayAbandonComputerGame() {
  const TGame& g = *game_;
  // A network game asks its own question.
  if (g.IsNetworkGame() || !g.State().GameInProgress) return true;
  return host_->MessageNow(TMessageKind::Confirmation,
                           TText::Verbatim(tr(AbandonGameText).toStdString()));
}

void TfmCanMain::LoadGameCommand() {
  TGame& g = *game_;
  if (!playStarted_) return;
  if (g.IsNetworkGame() && g.State().GameInProgress &&
      !host_->MessageNow(TMessageKind::Confirmation, LoadInNetworkGameText))
    return;
  if (!MayAbandonComputerGame()) return;
  const QString file = AskFileName(this, false, {});
  if (file.isEmpty()) return;
  const TLoadResult loaded = LoadGame(g, file.toStdString());
  if (loaded.Ok) matchRecorder_->PositionLoaded();
  if (loaded.Ok) autosaveHoldsThisGame_ = SameFile(file.toStdString(), AutosavePath());
  ShowFileMessage(loaded);
  if (loaded.Ok) ContinueOpponentTurnLater();
}

void TfmCanMain::ContinueOpponentTurnLater() {
  // Not at once: a warning about the connection, posted by the same socket
  // event, opens first and is read before the computer moves.
  continuePending_ = true;
  QTimer::singleShot(0, this, &TfmCanMain::TryContinueOpponentTurn);
}

void TfmCanMain::TryContinueOpponentTurn() {
  if (!continuePending_) return;
  // A reconnection under way keeps the turn for the partner.
  if (network_ && network_->Session().ConnectionState != net::NotConnected) {
    continuePending_ = false;
    return;
  }
  if (game_->Busy()) return;  // the queue's Idle comes back here
  if (QWidget* modal = QApplication::activeModalWidget()) {
    // Once the message is read.
    connect(modal, &QObject::destroyed, this, &TfmCanMain::TryContinueOpponentTurn,
            Qt::UniqueConnection);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      connect(dialog, &QDialog::finished, this, &TfmCanMain::TryContinueOpponentTurn,
              Qt::QueuedConnection);
    return;
  }
  continuePending_ = false;
  game_->ContinueOpponentTurn();
}

void TfmCanMain::SaveGameCommand() {
  TGame& g = *game_;
  // Refusals come before the dialog, so nobody picks a file for nothing.
  if (const std::string broken = CheckCardInvariant(g.State()); !playStarted_ || !broken.empty()) {
    host_->MessageNow(TMessageKind::Warning,
                      UnsoundPositionText(playStarted_ ? broken : "no hand dealt yet"));
    return;
  }
  if (g.State().Player().Turn.PileTakingPending) {
    host_->MessageNow(TMessageKind::Information, SaveWhileTakingText);
    return;
  }
  if (!g.NoteMeldCheck(0, true)) {
    host_->MessageNow(TMessageKind::Information, SaveBadMeldText);
    return;
  }
  const std::string proposed =
      g.CurrentPlayerName.empty() ? "player.can" : SafeFileName(g.CurrentPlayerName);
  const QString file = AskFileName(this, true, QString::fromStdString(proposed));
  if (file.isEmpty()) return;
  const TFileResult saved = SaveGame(g, file.toStdString(), true);
  if (saved.Ok && SameFile(file.toStdString(), AutosavePath())) autosaveHoldsThisGame_ = true;
  ShowFileMessage(saved);
}

void TfmCanMain::AutosaveNow() {
  if (!playStarted_ || quitting_ || !AutosaveAllowed || !ReadSetting(*settings_, setting::AutoSave))
    return;
  // Only a hand under way is a position play goes on from.
  const TGameState& s = game_->State();
  if (!s.GameInProgress || s.Player().TurnPhase == PhaseHandOver) return;
  const TFileResult saved = SaveGame(*game_, AutosavePath(), true);
  if (saved.Ok)
    autosaveHoldsThisGame_ = true;
  else if (!saved.Message.empty())
    storageAlerts_.AutosaveFailed(AutosavePath(), saved.Message);
}

void TfmCanMain::QuitAtGameOver() {
  // Quit also ends the program after an internal failure in the middle of a
  // game; only a finished match switches auto-saving off. The automatic save
  // goes only when it held the match that just ended.
  if (!game_->State().GameInProgress) {
    AutosaveAtExit(*game_, false, autosaveHoldsThisGame_);
    WriteSetting(*settings_, setting::AutoSave, false);
  }
  quitting_ = true;
  // The engine call that ended the match returns first.
  QTimer::singleShot(0, this, &QWidget::close);
}

void TfmCanMain::LayOutTable(const TLayout& layout) {
  host_->Layout = layout;
  SetTableLayout(*game_, layout);
  PreviousLayout = layout;
}

void TfmCanMain::ChangeWindowSize(uint8_t sizeIndex) {
  if (sizeIndex > LargestWindowSizeIndex || sizeIndex > 3) return;
  PreviousLayout = host_->Layout;
  WindowSizeIndex = sizeIndex;
  ApplyWindowSize();
}

void TfmCanMain::ApplyWindowSize() {
  // A new size is a window of that size again.
  if (fullScreen_) fullScreen_->Leave();
  const bool changed = canasta::ApplyWindowSize({*this, *game_, host_->Layout, pictures_, CardBacks,
                                                 PreviousLayout, ScreenSize(), devicePixelRatio()},
                                                WindowSizeIndex);
  statusBar_->setVisible(ReadSetting(*settings_, setting::ShowStatusbar));
  if (!changed) return;
  ShowPictureErrors();
  table_->update();
}

void TfmCanMain::ReloadCardBacks(const std::array<TCardBack, 2>& backs) {
  CardBacks = backs;
  LoadPictures();
  ShowPictureErrors();
  table_->update();
}

void TfmCanMain::OpenRulesDialog() {
  TGame& g = *game_;
  TfmRules dialog(*settings_, g.Rules, g.State().GameInProgress != 0, RulesPageIndex, this);
  const int result = dialog.exec();
  RulesPageIndex = dialog.PageIndex();
  if (result != QDialog::Accepted) return;
  const bool oldInitialBlock = g.Rules.InitialBlock;
  // The game takes them in (the pile's freeze as the initial-block rule now
  // says) and tells the connection, which sends RULES.
  g.ChangeRules(dialog.Rules());
  settings_->Save();
  if (g.Rules.InitialBlock != oldInitialBlock) {
    const TLayout& l = host_->Layout;
    host_->RepaintArea(QRect(0, l.DiscardTop, l.CardWidth + l.LeftMargin + 10, l.CardHeight + 30));
  }
  networkWindows_->ShowRuleDifferences();
}

void TfmCanMain::AdoptRules(const TRules& rules) {
  TGame& g = *game_;
  g.AdoptRules(rules);
  // The connection hears of every rules change and sends RULES.
  events_.RulesChanged(g.Rules);
}

bool TfmCanMain::eventFilter(QObject* watched, QEvent* event) {
  // Esc leaves full screen unless a keyboard mode takes it; the engine sees
  // it either way.
  if (fullScreen_ && watched == table_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !InKeyboardMode(*game_))
    fullScreen_->Leave();
  if (watched == table_ && event->type() == QEvent::KeyPress && game_->IsNetworkGame() &&
      !InKeyboardMode(*game_) && networkWindows_->KeyTyped(static_cast<QKeyEvent*>(event)))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void TfmCanMain::OpenSoundDialog() {
  TfmSound dialog(*settings_, *sound_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  settings_->Save();
  sound_->TakeSettings(dialog.SoundSettings(), dialog.EventTable());
}

void TfmCanMain::HelpTopicsCommand() {
  // First, second, third call for help, then the third again.
  static constexpr TSoundEvent helpSounds[] = {TSoundEvent::Help1, TSoundEvent::Help2,
                                               TSoundEvent::Help3};
  events_.Sound(helpSounds[std::min(helpSounds_, 2)], 0);
  ++helpSounds_;
  ShowHelp(this);
}

void TfmCanMain::AboutCommand() {
  if (sound_->Settings.SoundOn) sound_->PlayFile(AboutSoundFile);
  ShowAbout(this, QString::fromStdString(sound_->SoundFont()));
}

void TfmCanMain::OpenHomePage() {
  OpenOrShowAddress(this, UrlOpener(), HomePageUrl());
}

void TfmCanMain::OpenUpgradeCheck() {
  TfmCheckUpgrade dialog(UrlOpener(), this);
  dialog.exec();
}

void TfmCanMain::OpenLadderDialog() {
  TfmLadder dialog(this);
  dialog.exec();
}

std::string TfmCanMain::ResolutionText() const {
  // A maximized window's frame may lie a little off the screen.
  const QPoint at = fullScreen_ && fullScreen_->Active() ? fullScreen_->NormalPos() : pos();
  return FormatResolution(std::max(0, at.x()), std::max(0, at.y()), WindowSizeIndex);
}

void TfmCanMain::closeEvent(QCloseEvent* event) {
  // A network game asks for confirmation first; the music and the
  // connection stop before the exit sound.
  if (!quitting_ && network_ && !network_->MayClose()) {
    event->ignore();
    return;
  }
  tmSplash_.stop();
  autosavePoints_->Stop();
  thinker_->Stop();
  if (replay_) replay_->StopReview();
  sound_->Settings.MusicOn = false;
  sound_->StopMusic();
  if (network_) network_->CloseLink();
  // Heard at once: the table will not play anything after this.
  if (!quitting_) {
    // A hand that ended on the table still counts in the records.
    recordsInTurn_->Flush();
    host_->Queue().Clear();
    sound_->Sound(TSoundEvent::Exit, 0);
  }
  CloseHelp();
  // Closed during the splash, the last session's game was never loaded and
  // stays for the next start.
  if (playStarted_ && !quitting_ && AutosaveAllowed) {
    const TFileResult saved =
        AutosaveAtExit(*game_, ReadSetting(*settings_, setting::AutoSave), autosaveHoldsThisGame_);
    if (saved.Kind == TMessageKind::Error)
      storageAlerts_.AutosaveFailed(AutosavePath(), saved.Message);
    else
      ShowFileMessage(saved);
  }
  WriteSetting(*settings_, setting::Resolution, ResolutionText());
  settings_->Save();
  // The goodbye is heard to its end, but never holds the program for long.
  if (sound_->Settings.SoundOn) sound_->WaitForSound(TSoundPlayer::ExitWaitMillis);
  sound_->Close();
  event->accept();
}

}  // namespace canasta

namespace canasta {

void TfmCanMain::MakeComputer() {
  TGame& g = *game_;
  computer_ = MakeComputerPlayer(g.ComputerLevel);
  if (auto* master = dynamic_cast<TMasterPlayer*>(computer_.get()))
    master->SetThinkMs(ReadSetting(*settings_, setting::ThinkingTime));
  g.SetComputer(computer_.get());
}

}  // namespace canasta
