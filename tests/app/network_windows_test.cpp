// Two players' chat and rule-difference windows wired to each other in one
// process, as the connection wires them: lines and rules go across, and
// adopting the partner's rules clears both sides.
#include "app/network_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/chat_window.h"
#include "app/rule_differences_window.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

// One side: its stored rules, the rules it plays by, and its windows; what it
// sends arrives at once at the partner.
struct TSide {
  // Handed to the windows as their settings store, so ChatOnTopIsStoredAndApplied can read back
  // what SetChatOnTop wrote.
  SettingsStore Store;
  // The rules this side keeps on disk; Disconnect puts them back into Rules.
  TRules Stored;
  // The rules in play: the windows read them through the getter callback and overwrite them when
  // the partner's are adopted.
  TRules Rules;
  // Linked by the fixture's SetUp; every callback dereferences it, so neither side may send before
  // both are linked.
  TSide* Partner = nullptr;
  // Declared after Store and Rules because members are built in declaration order and the
  // constructor hands Store to the windows.
  TNetworkWindows Windows;

  // The three callbacks stand in for the connection: a chat line goes straight to the partner's
  // ChatReceived, the getter returns this side's Rules, and adopting sets them and sends them
  // across.
  explicit TSide(const TRules& stored)
      : Stored(stored),
        Rules(stored),
        Windows(Store, nullptr,
                {[this](const std::string& line) { Partner->Windows.ChatReceived(line); },
                 [this] { return Rules; },
                 [this](const TRules& rules) {
                   // Set before sending, so this side's rules already match what the partner is
                   // told.
                   Rules = rules;
                   // The partner now receives rules equal to its own, which is why adopting also
                   // hides the partner's difference window.
                   Partner->Windows.RulesReceived(rules);
                 }}) {}
  // Disconnect: the windows go, the stored rules come back.
  void Disconnect() {
    // Closed first, so that the opponent's rules are dropped along with the windows.
    Windows.Close();
    Rules = Stored;
  }
};

// Ann plays by the Hoyle rules and Bob by the defaults, so before any adoption the two sides
// differ.
struct NetworkWindowsTest : testing::Test {
  TSide Ann{HoyleRules()};
  TSide Bob{TRules{}};
  void SetUp() override {
    Ann.Partner = &Bob;
    Bob.Partner = &Ann;
    // Opened in SetUp, so every test starts with both chat windows up.
    Ann.Windows.Open("Ann");
    Bob.Windows.Open("Bob");
  }
};

TEST_F(NetworkWindowsTest, AChatLineTypedOnOneSideAppearsOnTheOther) {
  Ann.Windows.Welcome("Bob");
  EXPECT_EQ(Ann.Windows.Chat()->Log().Lines().back(),
            "Connection established with Bob. Resize window to see more text, right-click to "
            "change font.");
  // Return in the chat edit sends the line, and the sender's own log shows it as well.
  Ann.Windows.Chat()->edChat->setText("good luck");
  QTest::keyClick(Ann.Windows.Chat()->edChat, Qt::Key_Return);
  EXPECT_EQ(Bob.Windows.Chat()->Log().Lines().back(), "Ann: good luck");
  EXPECT_EQ(Ann.Windows.Chat()->Log().Lines().back(), "Ann: good luck");
}

TEST_F(NetworkWindowsTest, ARulesChangeShowsOnTheOtherSideAndAdoptingClearsBoth) {
  // The handshake: each side sends its rules.
  Ann.Windows.RulesReceived(Bob.Rules);
  // After both calls each side knows the other's rules, and the rules differ, so both difference
  // windows appear.
  Bob.Windows.RulesReceived(Ann.Rules);
  ASSERT_TRUE(Bob.Windows.Differences()->isVisible());
  ASSERT_TRUE(Ann.Windows.Differences()->isVisible());
  // One tree row for each difference that CompareRules finds between Bob's rules and Ann's.
  const int rows = Bob.Windows.Differences()->lvRules->topLevelItemCount();
  EXPECT_EQ(rows, static_cast<int>(net::CompareRules(Bob.Rules, Ann.Rules).size()));
  EXPECT_GT(rows, 0);

  // Bob adopts Ann's rules; through his callback Ann receives rules equal to hers.
  Bob.Windows.Differences()->bnUseOpponents->click();
  EXPECT_EQ(Bob.Rules, Ann.Rules);
  EXPECT_TRUE(Bob.Windows.Differences()->isHidden());
  EXPECT_TRUE(Ann.Windows.Differences()->isHidden());
  // With equal rules, asking to show the differences leaves both windows hidden.
  Ann.Windows.ShowRuleDifferences();
  Bob.Windows.ShowRuleDifferences();
  EXPECT_TRUE(Ann.Windows.Differences()->isHidden());
  EXPECT_TRUE(Bob.Windows.Differences()->isHidden());

  // Adopted rules live in memory only: after disconnecting, the stored ones.
  Bob.Disconnect();
  EXPECT_EQ(Bob.Rules, TRules{});
  EXPECT_FALSE(Bob.Windows.IsOpen());
  EXPECT_FALSE(Bob.Windows.Comparison().OpponentRules().has_value());
}

TEST_F(NetworkWindowsTest, ThePartnersTwoCardsAgainstOneIsTheOnlyRow) {
  // Only the number of cards differs, so the list has exactly one row: column 1 holds Bob's value
  // and column 2 the partner's.
  Bob.Rules.NumberOfCards = 1;
  TRules partner = Bob.Rules;
  partner.NumberOfCards = 2;
  Bob.Windows.RulesReceived(partner);
  const QTreeWidget* list = Bob.Windows.Differences()->lvRules;
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Number of Cards drawn each turn");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "One");
  EXPECT_EQ(list->topLevelItem(0)->text(2), "Two");
}

// The menu command always answers: the list when the rules differ, else a
// message saying they are the same (or that the partner's are not known).
TEST_F(NetworkWindowsTest, TheMenuCommandSaysWhenTheRulesAreTheSame) {
  struct Case {
    const char* name;
    bool partnerSent;
    bool sameRules;
    const char* message;  // null: the list and no message
  };
  const Case cases[] = {
      {"equal rules", true, true, TNetworkWindows::SameRulesText},
      {"different rules", true, false, nullptr},
      {"no rules from the partner yet", false, true, TNetworkWindows::RulesNotKnownText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reopened for each case; the third case expects no partner rules to be left over from the
    // earlier cases.
    Ann.Windows.Open("Ann");
    if (c.partnerSent) Ann.Windows.RulesReceived(c.sameRules ? Ann.Rules : Bob.Rules);
    // Hidden first, so visibility afterwards shows whether the command itself showed the list.
    Ann.Windows.Differences()->hide();
    QString shown;
    // RuleDifferencesCommand blocks while its message box is modal, so a 5 ms timer polls for that
    // box, records its text and accepts it.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    answer.start();
    Ann.Windows.RuleDifferencesCommand();
    // An empty string means no box appeared.
    EXPECT_EQ(shown, c.message ? QString(c.message) : QString());
    EXPECT_EQ(Ann.Windows.Differences()->isVisible(), c.message == nullptr);
  }
}

TEST_F(NetworkWindowsTest, NothingArrivesWithoutAConnection) {
  // Once closed, incoming chat and rules are ignored and no chat window is created.
  Bob.Windows.Close();
  Bob.Windows.ChatReceived("Ann: hello");
  Bob.Windows.RulesReceived(HoyleRules());
  Bob.Windows.ShowRuleDifferences();
  EXPECT_EQ(Bob.Windows.Chat(), nullptr);
  EXPECT_FALSE(Bob.Windows.Comparison().OpponentRules().has_value());
}

TEST_F(NetworkWindowsTest, TextKeysGoToTheChatOthersStayWithTheGame) {
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    bool Taken;
  };
  const Case cases[] = {
      {Qt::Key_G, Qt::NoModifier, "g", true},          {Qt::Key_G, Qt::ShiftModifier, "G", true},
      {Qt::Key_5, Qt::NoModifier, "5", true},          {Qt::Key_G, Qt::AltModifier, "g", false},
      {Qt::Key_Space, Qt::NoModifier, " ", false},     {Qt::Key_F2, Qt::NoModifier, "", false},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    // Letters and digits without Alt go into the chat edit; Alt, space, function keys and Escape
    // stay with the game.
    QKeyEvent key(QEvent::KeyPress, c.Key, c.Modifiers, c.Text);
    EXPECT_EQ(Ann.Windows.KeyTyped(&key), c.Taken);
  }
  // Only the three taken keys reached the edit, in order.
  EXPECT_EQ(Ann.Windows.Chat()->edChat->text(), "gG5");
}

TEST_F(NetworkWindowsTest, ChatOnTopIsStoredAndApplied) {
  Ann.Windows.SetChatOnTop(false);
  // The setting is read with a default of true, so a false result shows that false was stored.
  EXPECT_FALSE(Ann.Store.ReadSetting("Network\\Chat on Top", true));
  EXPECT_FALSE(Ann.Windows.Chat()->windowFlags() & Qt::WindowStaysOnTopHint);
  // Reopening applies the stored setting again.
  Ann.Windows.Open("Ann");
  EXPECT_FALSE(Ann.Windows.Chat()->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
}  // namespace canasta
