// The customize dialog: every control shows its value, the enabling rules,
// the melding-speed slider, Apply, OK writing exactly its keys and Cancel
// writing nothing; and the players page.
#include "app/customize_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>

#include "app/app_test_util.h"
#include "app/language.h"
#include "app/players_page.h"
#include "app/window_size.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

// Each test fills Store, Values and Players before calling Open. Open builds the dialog on the
// given page with a deck lister of two folder names, then fills the deck list at once so that
// index 1 is "svg-b".
struct CustomizeTest : testing::Test {
  SettingsStore Store{""};
  TCustomizeValues Values;
  TPlayers Players;
  std::unique_ptr<TfmCustomize> Open(int page = ScreenPage) {
    auto d = std::make_unique<TfmCustomize>(
        Store, Values, Players,
        [] {
          return QStringList{"svg-a", "svg-b"};
        },
        page);
    d->FillDeckList();
    return d;
  }
};

// Lists every stored value as "section\\name", sorted, so the comparison does not depend on the
// order the store keeps.
std::vector<std::string> StoredPaths(const SettingsStore& s) {
  std::vector<std::string> paths;
  for (const std::string& key : s.SubKeys(""))
    for (const std::string& name : s.ValueNames(key)) paths.push_back(key + "\\" + name);
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST_F(CustomizeTest, MeldingSpeedSliderAndDelay) {
  // The checked points: position 10 gives 0 ms and position 0 gives 3000 ms. A delay of 300 ms
  // maps to position 9, and any delay from 3000 ms upwards, 60000 included, maps to position 0.
  EXPECT_EQ(DelayOfPosition(10), 0);
  EXPECT_EQ(DelayOfPosition(0), 3000);
  EXPECT_EQ(PositionOfDelay(300), 9);
  EXPECT_EQ(PositionOfDelay(3000), 10 - 10);
  EXPECT_EQ(PositionOfDelay(60000), 0);
  Values.Delay = 300;
  auto d = Open(GeneralPage);
  EXPECT_EQ(d->tbDelay->value(), 9);
  d->tbDelay->setValue(10);
  // Values() reflects the slider as soon as it moves, without Apply.
  EXPECT_EQ(d->Values().Delay, 0);
  d->tbDelay->setValue(0);
  EXPECT_EQ(d->Values().Delay, 3000);
}

TEST_F(CustomizeTest, LargerWindowSizesThanTheScreenAllowsAreDisabled) {
  // A stored 640x480 window on a 1024x768 screen gives the largest index allowed. Button 3, 1280 x
  // 1024, is then disabled while button 2 stays enabled.
  Values.LargestWindowSizeIndex = ChooseStartSize("0,0,640x480", QSize(1024, 768)).LargestSizeIndex;
  Values.WindowSizeIndex = 1;
  auto d = Open();
  EXPECT_EQ(d->rgWindowSize->button(3)->text(), "1&280 x 1024");
  EXPECT_FALSE(d->rgWindowSize->button(3)->isEnabled());
  EXPECT_TRUE(d->rgWindowSize->button(2)->isEnabled());
  EXPECT_TRUE(d->rgWindowSize->button(1)->isChecked());
}

TEST_F(CustomizeTest, LevelGroupAndAggressivenessFollowTheGameAndTheLevel) {
  struct Case {
    bool InProgress, Network;
    uint8_t Level;
    bool LevelEnabled, SliderEnabled, Warning;
  };
  // Level 0 alone leaves the slider disabled, and level 2 enables it. A game in progress locks
  // both the level buttons and the slider and shows the warning. A network game locks only the
  // level buttons.
  const Case cases[] = {
      {false, false, 0, true, false, false},
      {false, false, 2, true, true, false},
      {true, false, 2, false, false, true},
      {false, true, 2, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.InProgress) + std::to_string(c.Network) +
                 std::to_string(c.Level));
    Values.GameInProgress = c.InProgress;
    Values.NetworkGame = c.Network;
    Values.ComputerLevel = c.Level;
    auto d = Open(LevelPage);
    EXPECT_EQ(d->PageIndex(), LevelPage);
    for (QAbstractButton* b : d->rgLevel->buttons()) EXPECT_EQ(b->isEnabled(), c.LevelEnabled);
    EXPECT_EQ(d->tbAggression->isEnabled(), c.SliderEnabled);
    EXPECT_EQ(!d->lbLevelWarning->isHidden(), c.Warning);
  }
  // Back to default values: no game in progress and no network game, so the level buttons can be
  // clicked.
  Values = {};
  auto d = Open(LevelPage);
  d->rgLevel->button(2)->click();
  EXPECT_TRUE(d->tbAggression->isEnabled());
  d->tbAggression->setValue(70);
  // The label shows the slider value as a percentage.
  EXPECT_EQ(d->lbAggression->text(), "70%");
  d->rgLevel->button(1)->click();
  EXPECT_FALSE(d->tbAggression->isEnabled());
}

TEST_F(CustomizeTest, NoAnimationDisablesTheSpeedSliderAndEveryChangeEnablesApply) {
  // Index 3 enables every window size, so clicking button 2 below is a real change.
  Values.LargestWindowSizeIndex = 3;
  Players.List = {{"Ann"}, {"Bob"}};  // the start-up choice needs two
  auto d = Open();
  // Replaces the color picker so that bnColor returns a fixed color without opening a dialog.
  d->PickColor = [](QWidget*, const QColor&) { return QColor(0, 0, 128); };
  EXPECT_FALSE(d->bnApply->isEnabled());
  EXPECT_TRUE(d->tbSpeed->isEnabled());
  d->ckNoAnimation->click();
  EXPECT_FALSE(d->tbSpeed->isEnabled());
  EXPECT_TRUE(d->bnApply->isEnabled());
  d->bnApplyClick();
  EXPECT_FALSE(d->bnApply->isEnabled());

  const std::vector<std::function<void()>> changes = {
      [&] { d->ckStatusbar->click(); },           [&] { d->ckTurns->click(); },
      [&] { d->ckHighscores->click(); },          [&] { d->rgWindowSize->button(2)->click(); },
      [&] { d->rgLevel->button(1)->click(); },    [&] { d->bnColor->click(); },
      [&] { d->rgDiscard->button(1)->click(); },  [&] { d->tbDelay->setValue(3); },
      [&] { d->tbSpeed->setValue(2); },           [&] { d->ckAutoSave->click(); },
      [&] { d->cbCardDeck->setCurrentIndex(1); }, [&] { d->pnPlayers->ckSelectPlayer->click(); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    // Apply is disabled before each change so that every change alone must enable it again.
    d->bnApply->setEnabled(false);
    changes[i]();
    EXPECT_TRUE(d->bnApply->isEnabled()) << "change " << i;
  }
}

TEST_F(CustomizeTest, CancelWritesNothingAndOkWritesExactlyItsKeys) {
  TTempHome home;
  {
    auto d = Open();
    d->ckStatusbar->click();
    d->bnCancel->click();
    // Cancel after a change leaves the store without any value.
    EXPECT_TRUE(StoredPaths(Store).empty());
  }
  Players.List = {{"Ann"}};
  Players.CurrentPlayer = 0;
  auto d = Open();
  d->rgLevel->button(2)->click();
  d->tbAggression->setValue(80);
  d->rgDiscard->button(1)->click();
  d->tbDelay->setValue(10);
  d->ckNoAnimation->click();
  d->tbSpeed->setValue(4);
  d->ckTurns->click();
  d->cbCardDeck->setCurrentIndex(1);
  // The language is chosen by its code through findData, not by the text shown.
  d->cbLanguage->setCurrentIndex(d->cbLanguage->findData("pt_BR"));
  int applied = 0;
  // OK applies once, counted through the Applied signal.
  QObject::connect(d.get(), &TfmCustomize::Applied, [&] { ++applied; });
  d->bnOK->click();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  const std::vector<std::string> expected = {
      "Player Names\\PlayerName1", "Settings\\AutoSave",
      "Settings\\Aggression",      "Settings\\Background Color",
      "Settings\\Card Deck",       "Settings\\Card Movement",
      "Settings\\Card Speed",      "Settings\\Delay",
      "Settings\\Language",        "Settings\\Level",
      "Settings\\Mouse Options",   "Settings\\Select Player on startup",
      "Settings\\Show Highscores", "Settings\\Show Statusbar",
      "Settings\\Show Turns",      "Settings\\Thinking Time"};
  // Sorted so it matches StoredPaths, which sorts as well.
  std::vector<std::string> sortedExpected = expected;
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(StoredPaths(Store), sortedExpected);
  EXPECT_EQ(Store.ReadSetting("Settings\\Level", ""), "Expert");
  EXPECT_EQ(Store.ReadSetting("Settings\\Aggression", 0), 80);
  EXPECT_EQ(Store.ReadSetting("Settings\\Mouse Options", ""), "Double Right Click");
  EXPECT_EQ(Store.ReadSetting("Settings\\Delay", -1), 0);
  EXPECT_FALSE(Store.ReadSetting("Settings\\Card Movement", true));
  EXPECT_EQ(Store.ReadSetting("Settings\\Card Speed", 0), 4);
  EXPECT_FALSE(Store.ReadSetting("Settings\\Show Turns", true));
  EXPECT_EQ(Store.ReadSetting("Settings\\Card Deck", ""), "svg-b");
  EXPECT_EQ(Store.ReadSetting("Player Names\\PlayerName1", ""), "Ann,0,0");
  // The language as its code, whatever the list shows.
  EXPECT_EQ(Store.ReadSetting("Settings\\Language", ""), "pt_BR");
}

// The language list offers the desktop's choice first, then each language
// in its own name; the stored choice is selected, and an unknown stored
// code reads as the desktop's.
TEST_F(CustomizeTest, LanguageListShowsTheStoredChoice) {
  // "xx" is an unknown code, so it reads as "System".
  for (const auto& [stored, shown] :
       std::vector<std::pair<const char*, const char*>>{{"System", "System"},
                                                        {"es", "Español"},
                                                        {"pt_BR", "Português (Brasil)"},
                                                        {"xx", "System"}}) {
    Store.WriteSetting("Settings\\Language", std::string(stored));
    Values.Language = LanguageSetting(Store);
    auto d = Open(GeneralPage);
    EXPECT_EQ(d->cbLanguage->currentText().toStdString(), shown) << stored;
  }
}

// Reading every installed deck takes a while: only when the list is opened,
// and the choice stays as it was. A deck shows by its own name; the folder
// name is what is stored.
TEST_F(CustomizeTest, CardFacesAreListedWhenTheListIsFirstUsed) {
  // Decks go into a temporary folder. TDecksRoot points CANASTA_CARDDECKS at it and, on scope
  // exit, restores the old value or unsets the variable so later tests see the previous root.
  QTemporaryDir decks;
  struct TDecksRoot {
    QByteArray Old = qgetenv("CANASTA_CARDDECKS");
    explicit TDecksRoot(const QString& root) { qputenv("CANASTA_CARDDECKS", root.toLocal8Bit()); }
    ~TDecksRoot() {
      Old.isNull() ? qunsetenv("CANASTA_CARDDECKS") : qputenv("CANASTA_CARDDECKS", Old);
    }
  } root(decks.path());
  for (const char* folder : {"svg-b", "svg-c"}) {
    QDir(decks.path()).mkpath(folder);
    QFile index(QDir(decks.path()).filePath(QString(folder) + "/index.desktop"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // folder[4] is the letter after "svg-", so the names shown become "Deck b" and "Deck c".
    index.write(QByteArray("[KDE Backdeck]\nName=Deck ") + folder[4] + "\n");
  }
  Values.CardDeck = "svg-b";
  int asked = 0;
  // Built directly rather than through Open, so FillDeckList has not run yet.
  TfmCustomize d(Store, Values, Players, [&] {
    ++asked;
    return QStringList{"svg-a", "svg-b", "svg-c"};
  });
  EXPECT_EQ(asked, 0);
  // Before the list is used, it holds the stored deck as its only entry.
  EXPECT_EQ(d.cbCardDeck->count(), 1);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // A mouse press on the combo box fills the list, calling the lister once.
  QApplication::sendEvent(d.cbCardDeck, &press);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(d.cbCardDeck->count(), 3);
  EXPECT_EQ(d.cbCardDeck->currentText(), "Deck b");
  // Entries are sorted by the names shown. svg-a has no index file and so shows its folder name,
  // which sorts after "Deck c".
  EXPECT_EQ(d.cbCardDeck->itemText(0), "Deck b") << "by the names shown";
  EXPECT_EQ(d.cbCardDeck->itemText(1), "Deck c");
  EXPECT_EQ(d.cbCardDeck->itemText(2), "svg-a") << "no index: the folder name";
  // Filling the list and keeping the same choice does not count as a change.
  EXPECT_FALSE(d.bnApply->isEnabled());
  // Once filled, the list is not read again.
  d.FillDeckList();
  EXPECT_EQ(asked, 1);
  // Closes the popup the press may have opened, so it does not catch the OK click that follows.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Index 1 is "Deck c", and its folder name "svg-c" is what gets stored.
  d.cbCardDeck->setCurrentIndex(1);
  d.bnOK->click();
  EXPECT_EQ(Store.ReadSetting("Settings\\Card Deck", ""), "svg-c");
}

TEST_F(CustomizeTest, AutosaveSwitchedOffDeletesTheWaitingGame) {
  TTempHome home;
  // An empty file at the autosave path is enough for it to count as a waiting game.
  QFile f(QString::fromStdString(AutosavePath()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  auto d = Open(GeneralPage);
  d->ckAutoSave->click();
  d->bnOK->click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(AutosavePath())));
  EXPECT_FALSE(Store.ReadSetting("Settings\\AutoSave", true));
}

// The players page with scripted input boxes, questions and warnings.
struct PlayersPageTest : testing::Test {
  // Answers feeds Ask in order. An empty queue answers with the proposed text, and an empty
  // optional is passed on as it is. Warnings and Questions record what the page said, and Yes is
  // Confirm's answer.
  std::deque<std::optional<QString>> Answers;
  std::vector<QString> Warnings, Questions;
  bool Yes = true;
  void Script(TPlayersPage& page) {
    page.Ask = [this](QWidget*, const QString&, const QString&, const QString& proposed) {
      if (Answers.empty()) return std::optional<QString>(proposed);
      auto a = Answers.front();
      Answers.pop_front();
      return a;
    };
    page.Warn = [this](QWidget*, const QString& t) { Warnings.push_back(t); };
    page.Confirm = [this](QWidget*, const QString& q) {
      Questions.push_back(q);
      return Yes;
    };
  }
};

TEST_F(PlayersPageTest, NewRenameDeleteAndTheCurrentPlayer) {
  TPlayersPage page({}, true);
  Script(page);
  // With no players, the current name shows as "Player", and neither Delete nor the start-up
  // choice is enabled.
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Player");
  EXPECT_FALSE(page.bnDelete->isEnabled());
  EXPECT_FALSE(page.ckSelectPlayer->isEnabled());

  // A comma in the name is refused with a warning, and nothing is added.
  Answers = {QString("Ann, Bob")};
  page.bnNew->click();
  EXPECT_EQ(Warnings, std::vector<QString>{"Please do not use commas in the name."});
  EXPECT_EQ(page.lbPlayerList->count(), 0);

  Answers = {QString("Ann")};
  page.bnNew->click();
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Ann");  // the only player is current
  EXPECT_FALSE(page.ckSelectPlayer->isEnabled());
  Answers = {QString("Bob")};
  page.bnNew->click();
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Ann");
  // The start-up choice becomes enabled only once there are two players.
  EXPECT_TRUE(page.ckSelectPlayer->isEnabled());

  // Calls the slot directly, acting on the row New left selected.
  page.bnSetCurrentClick();  // Bob is selected after New
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Bob");
  Answers = {QString("Bo,b")};
  page.bnRename->click();
  // A comma in a new name is refused in the same way, giving the second warning.
  EXPECT_EQ(Warnings.size(), 2u);
  Answers = {QString("Robert")};
  page.bnRename->click();
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Robert");

  page.lbPlayerList->setCurrentRow(0);
  // Answering No leaves the list as it was.
  Yes = false;
  page.bnDelete->click();
  EXPECT_EQ(Questions.back(), "Do you want to delete the player Ann?");
  EXPECT_EQ(page.lbPlayerList->count(), 2);
  Yes = true;
  page.bnDelete->click();
  EXPECT_EQ(page.lbPlayerList->count(), 1);
  // With one player left, the start-up choice is disabled again.
  EXPECT_FALSE(page.ckSelectPlayer->isEnabled());
  const TPlayers players = page.Players();
  ASSERT_EQ(players.List.size(), 1u);
  EXPECT_EQ(players.CurrentName(), "Robert");

  // Deleting the last player leaves no current one, shown as "Player" with index -1.
  page.bnDelete->click();
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Player");
  EXPECT_FALSE(page.bnRename->isEnabled());
  EXPECT_EQ(page.Players().CurrentPlayer, -1);
}

TEST_F(PlayersPageTest, TheLastPlayerLeftBecomesCurrent) {
  TPlayers start;
  start.List = {{"Ann"}, {"Bob"}};
  start.CurrentPlayer = 0;
  TPlayersPage page(start, true);
  Script(page);
  page.lbPlayerList->setCurrentRow(0);
  page.bnDelete->click();
  EXPECT_EQ(page.lbCurrentPlayer->text(), "Bob");
  EXPECT_EQ(page.Players().CurrentName(), "Bob");
}

TEST_F(PlayersPageTest, ResetStatsZeroesTheSharedCountsAtOnce) {
  TPlayers start;
  start.List = {{"Ann"}};
  *start.List[0].Ratio = {4, 2};
  start.CurrentPlayer = 0;
  TPlayersPage page(start, true);
  Script(page);
  page.bnResetStats->click();
  EXPECT_EQ(Questions.back(), "Do you want to reset the win ratio statistics for player Ann?");
  EXPECT_EQ(start.List[0].Ratio->Wins, 0);
  EXPECT_EQ(start.List[0].Ratio->Losses, 0);
}

TEST_F(CustomizeTest, OkRewritesThePlayersWithTheCurrentOneFirst) {
  Players.List = {{"Ann"}, {"Bob"}, {"Cy"}};
  Players.CurrentPlayer = 0;
  auto d = Open(PlayersPage);
  EXPECT_EQ(d->PageIndex(), PlayersPage);
  // Makes Cy current and turns the start-up choice off before pressing OK.
  d->pnPlayers->lbPlayerList->setCurrentRow(2);
  d->pnPlayers->bnSetCurrent->click();
  d->pnPlayers->ckSelectPlayer->click();
  d->bnOK->click();
  // OK writes the current player as PlayerName1, followed by the others in their old order.
  EXPECT_EQ(Store.ReadSetting("Player Names\\PlayerName1", ""), "Cy,0,0");
  EXPECT_EQ(Store.ReadSetting("Player Names\\PlayerName2", ""), "Ann,0,0");
  EXPECT_EQ(Store.ReadSetting("Player Names\\PlayerName3", ""), "Bob,0,0");
  EXPECT_FALSE(Store.ReadSetting("Settings\\Select Player on startup", true));
  EXPECT_EQ(d->Players().CurrentName(), "Cy");
}

}  // namespace
}  // namespace canasta
