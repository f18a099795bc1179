// The rule-difference window: its rows, Hide, and Use Opponent's Rules.
#include "app/rule_differences_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace canasta {
namespace {

// The window stays on top and is not modal, so ShowDifferences returns at once. Three rules
// differ, and the expected rows run alphabetically by caption rather than in the order the fields
// were set.
TEST(RuleDifferencesWindow, ShowsTheRowsSortedWithoutBlocking) {
  TfmRuleDifferences w;
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  TRules mine;
  TRules theirs;
  theirs.NumberOfCards = 2;
  theirs.WildcardCanasta = !mine.WildcardCanasta;
  theirs.CanastaRequired = !mine.CanastaRequired;
  w.ShowDifferences(net::CompareRules(mine, theirs));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isModal());
  ASSERT_EQ(w.lvRules->topLevelItemCount(), 3);
  // Column 1 holds the player's own setting ("One") and column 2 the opponent's ("Two"), as the
  // header's third title confirms.
  const QTreeWidgetItem* cards = w.lvRules->topLevelItem(1);
  EXPECT_EQ(cards->text(0), "Number of Cards drawn each turn");
  EXPECT_EQ(cards->text(1), "One");
  EXPECT_EQ(cards->text(2), "Two");
  EXPECT_EQ(w.lvRules->topLevelItem(0)->text(0), "Canasta Required for Positive Score");
  EXPECT_EQ(w.lvRules->topLevelItem(2)->text(0), "Wildcard Canasta allowed");
  EXPECT_EQ(w.lvRules->headerItem()->text(2), "Opponent's Setting");
}

// A comparison with no differences hides the window and also clears the rows left by the call
// before it.
TEST(RuleDifferencesWindow, EqualRulesEmptyAndHideIt) {
  TfmRuleDifferences w;
  TRules theirs;
  theirs.NumberOfCards = 2;
  w.ShowDifferences(net::CompareRules(TRules{}, theirs));
  ASSERT_TRUE(w.isVisible());
  w.ShowDifferences(net::CompareRules(TRules{}, TRules{}));
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(w.lvRules->topLevelItemCount(), 0);
}

// Both buttons hide the window, but only Use Opponent's Rules emits UseOpponentsRules, which the
// spy counts. Showing the same rows again reopens the window between the two clicks.
TEST(RuleDifferencesWindow, HideAndUseOpponentsRulesBothHideOnlyOneAsks) {
  TfmRuleDifferences w;
  QSignalSpy use(&w, &TfmRuleDifferences::UseOpponentsRules);
  TRules theirs;
  theirs.NumberOfCards = 2;
  const auto rows = net::CompareRules(TRules{}, theirs);
  w.ShowDifferences(rows);
  w.bnHide->click();
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(use.count(), 0);
  w.ShowDifferences(rows);
  w.bnUseOpponents->click();
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(use.count(), 1);
}

}  // namespace
}  // namespace canasta
