// Start of play after the splash (new deal, resumed automatic save, a file
// from the command line), the automatic save at exit, the end of the
// program after a lost match, and the Load and Save commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"
#include "support/laid_out.h"
#include "support/position.h"
#include "table/qt_host.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

struct StartExitTest : testing::Test, TTempHome {
  StartExitTest() {
    // The computer's turns run without pauses or animation.
    StoreQuickTable();
  }

  // A window past its splash tick.
  static std::unique_ptr<TfmCanMain> Start(bool playerStarts = true, QStringList args = {}) {
    auto w = std::make_unique<TfmCanMain>();
    w->CommandLine = args;
    SeedFirstDraw(w->Game(), playerStarts);
    w->show();
    w->tmSplashTimer();
    return w;
  }

  // Everything a saved game holds, with fixed pile keys.
  static std::string Position(const TGame& g) {
    return FormatSavedGame(g.State(), g.TableSize.Index, [] { return 0; });
  }

  // The player draws from the stock and discards a natural card; the
  // computer answers with its turn.
  static void PlayOneTurn(TGame& g) {
    ASSERT_EQ(g.State().Player().TurnPhase, PhaseDraw);
    InputOf(g).MouseUp(TMouseButton::Left, {}, LayoutOf(g).LeftMargin + 2,
                       LayoutOf(g).StockTop + 2);
    ASSERT_TRUE(g.State().Player().Turn.HasDrawn);
    int natural = -1;
    for (int i = 0; i < g.State().Player().Hand.Count && natural < 0; ++i)
      if (IsNatural(g.State().Player().Hand.Cards[i].Code) &&
          !IsRedThree(g.State().Player().Hand.Cards[i].Code))
        natural = i;
    ASSERT_GE(natural, 0);
    g.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(natural)});
    ASSERT_EQ(g.State().Player().TurnPhase, PhaseDraw) << "the computer's turn is over";
  }

  // While it lives, answers every question with one button and cancels every
  // file dialog, noting both.
  struct TAnswerer {
    QTimer Timer;
    QStringList Questions;
    int FileDialogs = 0;
    explicit TAnswerer(QMessageBox::StandardButton answer) {
      Timer.setInterval(5);
      QObject::connect(&Timer, &QTimer::timeout, [this, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
          Questions << box->text();
          box->button(answer)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
          ++FileDialogs;
          dialog->reject();
        }
      });
      Timer.start();
    }
  };

  static int CardsOnTable(const TGame& g) {
    return g.State().Stock.Count + g.State().DiscardPile.Count + g.State().Opponent().Hand.Count +
           g.State().Player().Hand.Count + g.State().Opponent().Melds.Count +
           g.State().Player().Melds.Count;
  }
};

// Without a saved game a new hand is dealt; who draws first is chosen at random.
TEST_F(StartExitTest, WithoutAutosaveANewHandIsDealt) {
  for (const bool playerStarts : {true, false}) {
    SCOPED_TRACE(playerStarts ? "player starts" : "computer starts");
    auto w = Start(playerStarts);
    const TGame& g = w->Game();
    EXPECT_EQ(CardsOnTable(g), 108);
    EXPECT_EQ(g.State().Player().Hand.Count, 15);
    EXPECT_GE(g.State().DiscardPile.Count, 1);
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
    EXPECT_FALSE(g.State().OpponentsTurn);
    EXPECT_FALSE(g.State().OpponentCardsHidden);
    EXPECT_EQ(g.State().PlayerStarts, playerStarts ? 0 : 1) << "toggled by the deal";
    if (playerStarts) {
      int redThrees = 0;
      for (int i = 0; i < g.State().Opponent().Melds.Count; ++i)
        redThrees += IsRedThree(g.State().Opponent().Melds.Cards[i].Code);
      EXPECT_EQ(g.State().Opponent().Hand.Count, 15);
      EXPECT_EQ(g.State().Opponent().Melds.Count, redThrees);
    }
    EXPECT_TRUE(w->Menu().Load1->isEnabled());
    EXPECT_TRUE(w->Menu().Save1->isEnabled());
    w->close();
    EXPECT_FALSE(fs::exists(AutosavePath())) << "no game in progress before the first move";
  }
}

// Play, close, start again: the same position, the opponent's cards face
// down until the next deal.
TEST_F(StartExitTest, ExitSavesAndTheNextStartResumes) {
  std::string before;
  {
    auto w = Start();
    PlayOneTurn(w->Game());
    ASSERT_TRUE(w->Game().State().GameInProgress);
    before = Position(w->Game());
    w->close();
  }
  ASSERT_TRUE(fs::exists(AutosavePath()));
  EXPECT_EQ(Saved().ReadSetting("Settings\\Resolution", "none"), "0,0,640x480");

  auto w = Start(false);
  TGame& g = w->Game();
  EXPECT_EQ(Position(g), before);
  EXPECT_EQ(g.State().OpponentCardsHidden, 1);
  EXPECT_FALSE(w->Menu().UndoMeld1->isEnabled());
  // The resumed game goes on and is saved again at the next exit.
  PlayOneTurn(g);
  const std::string after = Position(g);
  w->close();
  auto again = Start();
  EXPECT_EQ(Position(again->Game()), after);

  const TAnswerer yes(QMessageBox::Yes);
  again->Menu().New1->trigger();
  EXPECT_EQ(again->Game().State().OpponentCardsHidden, 0)
      << "a deal shows the opponent's cards again";
}

// Auto-saving off, "/setup" and unknown parameters: the waiting file is not
// resumed, and as this run did not make it, it stays at exit.
TEST_F(StartExitTest, AutosaveOffOrOtherParametersDealANewHand) {
  struct Case {
    const char* name;
    bool autoSave;
    QStringList args;
  };
  const Case cases[] = {
      {"auto-save off", false, {}},
      {"/setup", true, {"/setup"}},
      {"unknown parameter", true, {"hello"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string saved;
    {
      Store([](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", true); });
      auto w = Start();
      PlayOneTurn(w->Game());
      saved = Position(w->Game());
      w->close();
    }
    ASSERT_TRUE(fs::exists(AutosavePath()));
    Store([&](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", c.autoSave); });
    auto w = Start(true, c.args);
    EXPECT_EQ(w->Game().State().Player().Hand.Count, 15) << "a new hand";
    EXPECT_NE(Position(w->Game()), saved);
    EXPECT_EQ(w->Game().State().OpponentCardsHidden, 0);
    EXPECT_FALSE(w->Game().State().GameInProgress);
    w->close();
    EXPECT_TRUE(fs::exists(AutosavePath()));
  }
}

// A game in progress with auto-saving switched off during the session: not
// saved again, and not thrown away either, as the player did not end it.
TEST_F(StartExitTest, AutosaveSwitchedOffKeepsTheUnfinishedGame) {
  {
    auto w = Start();
    PlayOneTurn(w->Game());
    w->close();
  }
  ASSERT_TRUE(fs::exists(AutosavePath()));
  auto w = Start();
  ASSERT_TRUE(w->Game().State().GameInProgress);
  w->Settings().WriteSetting("Settings\\AutoSave", false);
  w->close();
  EXPECT_TRUE(fs::exists(AutosavePath()));
}

// Whether "autosave.can" is there after the exit: only a game that came from
// it (resumed or written in this run) and has ended takes it along; whatever
// the player did not end is still there, unchanged.
TEST_F(StartExitTest, ExitDeletesTheAutosaveOnlyWithTheGameItHeld) {
  struct Case {
    const char* name;
    bool autoSave;
    QStringList args;  // "FILE" and "DAMAGED" stand for files of the test
    bool endMatch;     // as the end of the match leaves the game
    bool there;
  };
  const Case cases[] = {
      {"resumed and finished", true, {}, true, false},
      {"resumed and unfinished", true, {}, false, true},
      {"command-line file", true, {"FILE"}, false, true},
      {"command-line file finished", true, {"FILE"}, true, true},
      {"damaged command-line file", true, {"DAMAGED"}, false, true},
      {"/setup", true, {"/setup"}, false, true},
      {"auto-save off", false, {}, false, true},
  };
  const QString file = Home.filePath("other.can");
  const QString damaged = Home.filePath("damaged.can");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store([](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", true); });
    std::string before;
    {
      auto w = Start();
      PlayOneTurn(w->Game());
      before = Position(w->Game());
      w->close();
    }
    QFile::remove(file);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(AutosavePath()), file));
    std::ofstream(damaged.toStdString(), std::ios::binary)
        << "CanastaSavedGame 415 \r\n0 \r\n17 \r\n999 \r\n";

    Store([&](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", c.autoSave); });
    const bool isDamaged = c.args == QStringList{"DAMAGED"};
    QStringList args = c.args;
    for (QString& a : args) a = a == "FILE" ? file : a == "DAMAGED" ? damaged : a;
    int cardsBehindMessage = -1;
    if (isDamaged)
      OnNextModal<QMessageBox>([&](QMessageBox& box) {
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* main = qobject_cast<TfmCanMain*>(top))
            cardsBehindMessage = main->Game().State().Player().Hand.Count;
        box.accept();
      });
    {
      auto w = Start(true, args);
      if (isDamaged) {
        EXPECT_EQ(cardsBehindMessage, 15) << "the new hand lies behind the message";
      }
      if (c.endMatch) SetPosition(w->Game(), [](TGameState& pos) { pos.GameInProgress = 0; });
      w->close();
    }
    ASSERT_EQ(fs::exists(AutosavePath()), c.there);
    if (c.there) {
      // The waiting game comes back as it was.
      Store([](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", true); });
      auto w = Start(false);
      EXPECT_EQ(Position(w->Game()), before);
      w->close();
    }
  }
}

// Closing the window while the splash still shows must not throw away the
// last session's game, which was never loaded.
TEST_F(StartExitTest, ClosedDuringTheSplashKeepsTheAutosave) {
  std::string before;
  {
    auto w = Start();
    PlayOneTurn(w->Game());
    before = Position(w->Game());
    w->close();
  }
  {
    TfmCanMain w;
    w.show();
    w.close();
    EXPECT_FALSE(w.SplashTimer().isActive());
  }
  ASSERT_TRUE(fs::exists(AutosavePath()));
  auto w = Start();
  EXPECT_EQ(Position(w->Game()), before);
}

// A ".can" file named on the command line is loaded even with auto-saving off.
TEST_F(StartExitTest, CommandLineFileIsLoaded) {
  const QString file = Home.filePath("match one.can");
  std::string before;
  {
    auto w = Start();
    PlayOneTurn(w->Game());
    before = Position(w->Game());
    w->close();
  }
  ASSERT_TRUE(QFile::rename(QString::fromStdString(AutosavePath()), file));
  Store([](SettingsStore& s) { s.WriteSetting("Settings\\AutoSave", false); });
  auto w = Start(true, {file});
  EXPECT_EQ(Position(w->Game()), before);
  EXPECT_EQ(w->Game().State().OpponentCardsHidden, 1);
}

// A game saved in the network partner's turn (the save of a lost
// connection) goes on against the computer, which plays that turn.
TEST_F(StartExitTest, AGameSavedInThePartnersTurnGoesOnWithTheComputer) {
  const std::string file = Home.filePath("Ann_Bob.can").toStdString();
  {
    auto w = Start();
    TGame& g = w->Game();
    SetPosition(g, [&](TGameState& pos) {
      pos.OpponentsTurn = 1;
      pos.Opponent().TurnPhase = OpponentPhaseStart;
    });
    g.SetTurnPhase(PhaseOpponent);
    ASSERT_TRUE(SaveGame(g, file, true).Ok);
    SetPosition(g, [&](TGameState& pos) {
      pos.GameInProgress = 0;  // no automatic save of this one
    });
    w->close();
  }
  auto w = Start(true, {QString::fromStdString(file)});
  const TGame& g = w->Game();
  for (int i = 0; i < 100 && g.State().OpponentsTurn; ++i) QTest::qWait(10);
  EXPECT_EQ(g.State().OpponentsTurn, 0);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_EQ(CardsOnTable(g), DeckSize);
}

// Files that cannot be loaded are reported and a new hand is dealt.
TEST_F(StartExitTest, UnreadableFileIsReportedAndANewHandDealt) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  const std::string path = AutosavePath();
  const Case cases[] = {
      {"foreign file", "hello world, not a game", NotASavedGameText(path).English()},
      {"old version", "CanastaSavedGame 414 \r\n0 \r\n", VersionErrorText(path).English()},
      {"damaged", "CanastaSavedGame 415 \r\n0 \r\n17 \r\n999 \r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(path, std::ios::binary) << c.text;
    QString shown;
    OnNextModal<QMessageBox>([&shown](QMessageBox& box) {
      shown = box.text();
      box.accept();
    });
    auto w = Start();
    if (c.message.empty())
      EXPECT_TRUE(shown.contains("damaged")) << shown.toStdString();
    else
      EXPECT_EQ(shown.toStdString(), c.message);
    EXPECT_EQ(w->Game().State().Player().Hand.Count, 15);
    EXPECT_EQ(CardsOnTable(w->Game()), 108);
    w->close();
  }
}

// An invitation without its address or its second word: the warning, then a
// new game as without parameters (the last session's game stays saved).
TEST_F(StartExitTest, IncompleteInvitationWarnsAndDealsANewHand) {
  for (const QStringList& args : {QStringList{"/ip:10.0.0.7"}, QStringList{"/ip:", "/join"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    QString shown;
    OnNextModal<QMessageBox>([&shown](QMessageBox& box) {
      shown = box.text();
      box.accept();
    });
    auto w = Start(true, args);
    EXPECT_EQ(shown, "IP number, /invite or /join parameter missing");
    EXPECT_EQ(w->Game().State().Player().Hand.Count, 15);
    EXPECT_EQ(CardsOnTable(w->Game()), 108);
    EXPECT_FALSE(w->Game().IsNetworkGame());
    w->close();
  }
}

// "No" at the game over: the automatic save goes, auto-saving is switched
// off and the program ends without writing a new one.
TEST_F(StartExitTest, QuitAfterTheMatchDeletesAutosaveAndSwitchesItOff) {
  {
    auto w = Start();
    PlayOneTurn(w->Game());
    w->close();
  }
  ASSERT_TRUE(fs::exists(AutosavePath()));
  auto w = Start();
  SetPosition(w->Game(), [&](TGameState& pos) {
    pos.GameInProgress = 0;  // as the end of the match leaves it
  });
  w->Host()->Quit();
  EXPECT_TRUE(Settled(w->Game()));
  EXPECT_FALSE(fs::exists(AutosavePath()));
  for (int i = 0; i < 200 && w->isVisible(); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(fs::exists(AutosavePath()));
  EXPECT_FALSE(Saved().ReadSetting("Settings\\AutoSave", true));
}

// Save (F4) and Load (F3): the dialogs' titles, filters and proposed name;
// the saved position comes back.
TEST_F(StartExitTest, SaveAndLoadCommandsUseTheFileDialogs) {
  auto w = Start();
  TGame& g = w->Game();
  g.Reconfigure([&](TMatchConfig& config) { config.CurrentPlayerName = "Ann: who?"; });
  PlayOneTurn(g);
  const std::string before = Position(g);
  const QString file = Home.filePath("Ann who.can");

  OnNextModal<QFileDialog>([&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Save Canasta Game");
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d.nameFilters(), QStringList({"Canasta Games (*.can)", "All Files (*)"}));
    EXPECT_EQ(d.defaultSuffix(), "can");
    ASSERT_FALSE(d.selectedFiles().isEmpty());
    EXPECT_TRUE(d.selectedFiles().first().endsWith("/Ann who.can"))
        << d.selectedFiles().first().toStdString();
    d.selectFile(file);
    static_cast<QDialog&>(d).accept();
  });
  w->Menu().Save1->trigger();
  ASSERT_TRUE(QFile::exists(file));

  {
    const TAnswerer yes(QMessageBox::Yes);
    w->Menu().New1->trigger();
  }
  ASSERT_NE(Position(g), before);
  OnNextModal<QFileDialog>([&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Load Canasta Game");
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
    d.selectFile(file);
    static_cast<QDialog&>(d).accept();
  });
  w->Menu().Load1->trigger();
  EXPECT_EQ(Position(g), before);
  EXPECT_EQ(g.State().OpponentCardsHidden, 1);

  // Cancelling the open dialog changes nothing.
  const TAnswerer yes(QMessageBox::Yes);
  w->Menu().Load1->trigger();
  EXPECT_EQ(yes.FileDialogs, 1);
  EXPECT_EQ(Position(g), before);
}

// New (F2) and Load (F3) in a match against the computer ask first: No
// keeps the match and opens no file dialog. Before the first move, and in a
// network game (which asks its own question), they ask nothing more.
TEST_F(StartExitTest, NewAndLoadAskBeforeAbandoningTheMatch) {
  auto w = Start();
  TGame& g = w->Game();
  {
    const TAnswerer no(QMessageBox::No);
    w->Menu().Load1->trigger();
    w->Menu().New1->trigger();
    EXPECT_TRUE(no.Questions.isEmpty()) << "nothing to lose yet";
    EXPECT_EQ(no.FileDialogs, 1);
  }
  PlayOneTurn(g);
  SetPosition(g, [&](TGameState& pos) {
    pos.Player().Score = 680;
    pos.Opponent().Score = -55;
  });
  const std::string before = Position(g);
  for (QAction* command : {w->Menu().New1, w->Menu().Load1}) {
    SCOPED_TRACE(command->text().toStdString());
    const TAnswerer no(QMessageBox::No);
    command->trigger();
    EXPECT_EQ(no.Questions, QStringList{TfmCanMain::AbandonGameText});
    EXPECT_EQ(no.FileDialogs, 0);
    EXPECT_EQ(Position(g), before);
  }
  {
    const TAnswerer yes(QMessageBox::Yes);
    w->Menu().Load1->trigger();
    EXPECT_EQ(yes.Questions, QStringList{TfmCanMain::AbandonGameText});
    EXPECT_EQ(yes.FileDialogs, 1);
    EXPECT_EQ(Position(g), before) << "the load was cancelled";
  }
  {
    const TAnswerer yes(QMessageBox::Yes);
    w->Menu().New1->trigger();
    EXPECT_EQ(yes.Questions, QStringList{TfmCanMain::AbandonGameText});
    EXPECT_EQ(g.State().Player().Score, 0);
    EXPECT_EQ(g.State().Opponent().Score, 0);
    EXPECT_FALSE(g.State().GameInProgress);
  }
  PlayOneTurn(g);
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  const std::string network = Position(g);
  for (QAction* command : {w->Menu().New1, w->Menu().Load1}) {
    SCOPED_TRACE(command->text().toStdString());
    const TAnswerer no(QMessageBox::No);
    command->trigger();
    ASSERT_EQ(no.Questions.size(), 1);
    EXPECT_NE(no.Questions[0], TfmCanMain::AbandonGameText);
    EXPECT_EQ(Position(g), network);
  }
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelBeginner; });
}

// A save that is refused says why before any dialog opens.
TEST_F(StartExitTest, SaveWhileTakingThePileIsRefused) {
  auto w = Start();
  TGame& g = w->Game();
  SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.PileTakingPending = 1; });
  QString shown;
  OnNextModal<QMessageBox>([&shown](QMessageBox& box) {
    shown = box.text();
    box.accept();
  });
  w->Menu().Save1->trigger();
  EXPECT_EQ(shown.toStdString(), SaveWhileTakingText);
  SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.PileTakingPending = 0; });
}

}  // namespace
}  // namespace canasta
