// The menu bar: every command with its caption, shortcut and starting state,
// and menu hints reaching the status bar.
#include "app/menus.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <map>

#include "app/help_about.h"
#include "table/status_bar.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

// One expected command: the object name it is looked up by, its caption with '&' before the
// mnemonic, its shortcut (empty where none) and whether it is enabled before any game starts.
struct MenuCase {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
  bool enabled;
};

TEST(Menus, CommandsCaptionsShortcutsAndStartingState) {
  QMainWindow window;
  const TMainMenu menu = BuildMenuBar(window.menuBar());
  const MenuCase cases[] = {
      {"New1", "&New", QKeySequence(Qt::Key_F2), true},
      {"Load1", "&Load...", QKeySequence(Qt::Key_F3), false},
      {"Save1", "&Save...", QKeySequence(Qt::Key_F4), false},
      {"UndoMeld1", "&Undo Meld", QKeySequence(Qt::Key_Delete), false},
      {"UndoAll1", "Undo &All", QKeySequence(Qt::CTRL | Qt::Key_Delete), false},
      {"HelpTopics1", "&Help Topics", QKeySequence(Qt::Key_F1), true},
      {"Rules1", "&Rules...", {}, true},
      {"Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
      {"FullScreen1", "&Full Screen", QKeySequence(Qt::Key_F11), true},
      {"About1", "&About...", {}, true},
      {"Hiscores1", "&Hiscores...", {}, false},
      {"WinRatio1", "&Win Ratio...", {}, false},
      {"MatchHistory1", "&Match History...", {}, false},
      {"ReplayHand1", "&Replay a Hand...", {}, false},
      {"Customize1", "&Customize...", {}, false},
      {"Decks1", "&Decks...", {}, false},
      {"Ladder1", "&Ladder...", {}, false},
      {"ConnecttoPartner1", "&Connect to Opponent...", {}, false},
      {"ShowRuleDifferences1", "&Rule Differences...", {}, false},
      {"StopWaiting1", "&Disconnect", {}, false},
      {"ChatWindowontop", "&Chat window always on top", {}, false},
      {"CanastaHomePage1", "&Canasta Home Page", {}, false},
      {"CheckUpgrade1", "Check &Upgrade...", {}, false},
  };
  for (const MenuCase& c : cases) {
    // Commands are found by object name anywhere under the window, so each action must carry the
    // name listed here.
    auto* action = window.findChild<QAction*>(c.name);
    ASSERT_NE(action, nullptr) << c.name;
    EXPECT_EQ(action->text(), c.caption) << c.name;
    EXPECT_EQ(action->shortcut(), c.shortcut) << c.name;
    EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
    // Every listed command needs a status tip, since those tips are what reaches the status bar.
    EXPECT_FALSE(action->statusTip().isEmpty()) << c.name;
  }
  // All() must hold no null action; the manual test below walks the same list.
  for (QAction* a : menu.All()) EXPECT_NE(a, nullptr);
  EXPECT_EQ(menu.Rules1->statusTip(), "Adjust the rules of Canasta to your local variant");
  EXPECT_TRUE(menu.ChatWindowontop->isCheckable());
}

TEST(Menus, EveryItemOfAMenuHasItsOwnMnemonic) {
  QMainWindow window;
  BuildMenuBar(window.menuBar());
  for (QAction* top : window.menuBar()->actions()) {
    SCOPED_TRACE(top->text().toStdString());
    std::map<QChar, QStringList> byLetter;
    for (QAction* a : top->menu()->actions()) {
      if (a->isSeparator()) continue;
      const int amp = a->text().indexOf('&');
      ASSERT_GE(amp, 0) << a->text().toStdString() << " has no mnemonic";
      // The letter after the first '&' is lower-cased, so 'N' and 'n' count as one mnemonic; two
      // captions under one letter in one menu fail, except the Network menu's two C captions.
      byLetter[a->text().at(amp + 1).toLower()] << a->text();
    }
    for (const auto& [letter, captions] : byLetter) {
      // The two network captions are given as they are, both on C.
      if (top->text() == "&Network" && letter == 'c') continue;
      EXPECT_EQ(captions.size(), 1) << captions.join(" / ").toStdString();
    }
  }
}

TEST(Menus, NetworkItemsSwitchBetweenTheTwoSets) {
  QMainWindow window;
  const TMainMenu menu = BuildMenuBar(window.menuBar());
  // Disconnected enables Connect and keeps Disconnect off; connected turns Connect off and enables
  // Rule Differences, Disconnect and the chat option.
  SetNetworkMenuConnected(menu, false);
  EXPECT_TRUE(menu.ConnecttoPartner1->isEnabled());
  EXPECT_FALSE(menu.StopWaiting1->isEnabled());
  SetNetworkMenuConnected(menu, true);
  EXPECT_FALSE(menu.ConnecttoPartner1->isEnabled());
  EXPECT_TRUE(menu.ShowRuleDifferences1->isEnabled());
  EXPECT_TRUE(menu.StopWaiting1->isEnabled());
  EXPECT_TRUE(menu.ChatWindowontop->isEnabled());
}

TEST(Menus, HintOfTheItemUnderTheMouseReachesTheStatusBar) {
  QMainWindow window;
  const TMainMenu menu = BuildMenuBar(window.menuBar());
  QStringList shown;
  InstallHintRelay(&window, [&](const QString& tip) { shown << tip; });
  window.show();
  // showStatusText sends a status tip event to the menu bar; the relay installed on the shown
  // window must catch it and hand the tip to the callback.
  menu.New1->showStatusText(window.menuBar());
  menu.New1->setStatusTip("");
  menu.New1->showStatusText(window.menuBar());  // leaving an item: ignored
  menu.UndoMeld1->showStatusText(window.menuBar());
  // Two hints, not three: the empty tip sent by New on leaving is not passed on.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], "Start a new game; the current game is aborted");
  EXPECT_EQ(shown[1], "Take back the last meld of this turn");
}

TEST(Help, ManualIsBuiltInAndShownInItsOwnWindow) {
  const QString html = ManualHtml();
  for (const char* topic :
       {"Playing with the mouse", "Playing with the keyboard", "Rule variants", "Ctrl+F11", "F10"})
    EXPECT_TRUE(html.contains(topic)) << topic;
  QWidget parent;
  // The help browser is a child of parent yet still its own top-level window.
  QWidget* help = ShowHelp(&parent);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isWindow());
  EXPECT_EQ(ShowHelp(&parent), help);  // one help window
  auto* browser = qobject_cast<QTextBrowser*>(help);
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains("two-handed Canasta"));
  CloseHelp();
  // Polls because closing need not remove the browser at once; it passes only when no QTextBrowser
  // is left under parent.
  EXPECT_TRUE(WaitUntil([&] { return parent.findChild<QTextBrowser*>() == nullptr; }));
  // Esc closes it too.
  help = ShowHelp(&parent);
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_TRUE(WaitUntil([&] { return parent.findChild<QTextBrowser*>() == nullptr; }));
}

// The manual's section on the menus names every command of the menu bar.
TEST(Help, MenuSectionNamesEveryCommand) {
  const QString html = ManualHtml();
  // Walks back from the "menus" anchor to the <h2 heading before it, so the section starts at its
  // heading; the next <h2, or the end of the manual, ends it.
  const qsizetype start = html.lastIndexOf("<h2", html.indexOf("name=\"menus\""));
  ASSERT_GE(start, 0);
  qsizetype end = html.indexOf("<h2", start + 1);
  if (end < 0) end = html.size();
  QTextDocument section;
  section.setHtml(html.mid(start, end - start));
  // QTextDocument strips the tags and simplified collapses whitespace, so a caption broken over
  // lines in the HTML still matches.
  const QString text = section.toPlainText().simplified();
  QMainWindow window;
  const TMainMenu menu = BuildMenuBar(window.menuBar());
  for (const QAction* a : menu.All()) {
    // Captions are sought without their '&', so E&xit is looked for as Exit.
    const QString caption = QString(a->text()).remove('&');
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
}

}  // namespace
}  // namespace canasta::test
