/*
 * Checks the rules dialog TfmRules against a SettingsStore made with an empty path. Each test
 * builds the dialog from a TRules record, a flag for a game in progress and a starting page index.
 * It then clicks its buttons and reads back Rules(), which controls are enabled, the captions and
 * what the store holds. Only OK writes the rules to the store; the Hoyle preset and Cancel leave
 * it untouched.
 */
#include "app/rules_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "storage/game_settings.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

// gtest makes a new fixture for each test, so every HasValue check sees only what that test's
// dialog wrote.
struct RulesDialogTest : testing::Test {
  SettingsStore Store{""};
};

// These are all the rule controls that read-only mode must grey and normal mode must enable;
// bnHoyle is checked on its own.
std::vector<QWidget*> RuleControls(TfmRules& d) {
  return {d.ckRequired,   d.rgGoOut,           d.rgDrawn,      d.ckAddTop,        d.ckTopCount,
          d.ckInitFreeze, d.ckNaturalPair,     d.ckDrawExtra,  d.ckFreezeDiscard, d.ckBonus,
          d.ckInitBlock,  d.ckwildcardallowed, d.ckAddExisting};
}

// NumberOfCanastas = 2 and NumberOfCards = 2 select Item(1) of their radio groups, so the item
// index is the count minus one, and the Required caption says "two" to match.
TEST_F(RulesDialogTest, OpensWithTheRecordAndReturnsItUnchanged) {
  TRules r;
  r.NumberOfCanastas = 2;
  r.NumberOfCards = 2;
  r.ThreeBlock = true;
  r.AddExistingMeld = true;
  r.WildcardCanasta = false;
  TfmRules d(Store, r, false, 0);
  EXPECT_EQ(d.Rules(), r);
  EXPECT_TRUE(d.rgGoOut->Item(1)->isChecked());
  EXPECT_TRUE(d.rgDrawn->Item(1)->isChecked());
  EXPECT_EQ(d.ckRequired->text().toStdString(),
            "At least two Canastas required for positive score");
  EXPECT_TRUE(d.lbWarning->isHidden());
  for (QWidget* w : RuleControls(d)) EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(d.bnHoyle->isEnabled());
}

// ckInitBlock follows ckInitFreeze and ckAddExisting follows ckNaturalPair;
// greying never changes their ticks.
TEST_F(RulesDialogTest, DependentRulesAreEnabledByTheirParents) {
  // InitialBlock false starts ckInitBlock greyed even though InitialBlockForBoth is ticked, while
  // NaturalPair true starts ckAddExisting enabled.
  TRules r;
  r.InitialBlock = false;
  r.InitialBlockForBoth = true;
  r.NaturalPair = true;
  r.AddExistingMeld = true;
  TfmRules d(Store, r, false, 0);
  EXPECT_FALSE(d.ckInitBlock->isEnabled());
  EXPECT_TRUE(d.ckAddExisting->isEnabled());

  d.ckInitFreeze->click();
  EXPECT_TRUE(d.ckInitBlock->isEnabled());
  EXPECT_TRUE(d.ckInitBlock->isChecked());
  // Unticking the natural pair greys ckAddExisting, but Rules() still reports AddExistingMeld as
  // true.
  d.ckNaturalPair->click();
  EXPECT_FALSE(d.ckAddExisting->isEnabled());
  EXPECT_TRUE(d.ckAddExisting->isChecked());
  EXPECT_TRUE(d.Rules().AddExistingMeld);

  // The Required caption changes with the go-out choice: Item(1) gives "two" and Item(0) gives
  // "one".
  d.rgGoOut->Item(1)->click();
  EXPECT_EQ(d.ckRequired->text().toStdString(),
            "At least two Canastas required for positive score");
  d.rgGoOut->Item(0)->click();
  EXPECT_EQ(d.ckRequired->text().toStdString(), "At least one Canasta required for positive score");
}

// The preset sets the controls only; the store stays empty until OK.
TEST_F(RulesDialogTest, HoylePresetSetsControlsAndOkStoresThem) {
  // HoyleRules() has the natural pair off, so ckAddExisting is greyed, and it has initial freezing
  // on, so ckInitBlock is enabled.
  TfmRules d(Store, TRules{}, false, 0);
  d.bnHoyle->click();
  EXPECT_EQ(d.Rules(), HoyleRules());
  EXPECT_FALSE(d.ckAddTop->isChecked());
  EXPECT_FALSE(d.ckNaturalPair->isChecked());
  EXPECT_FALSE(d.ckAddExisting->isEnabled());
  EXPECT_TRUE(d.ckInitBlock->isEnabled());
  EXPECT_EQ(d.ckRequired->text().toStdString(),
            "At least two Canastas required for positive score");
  EXPECT_FALSE(Store.HasValue("Settings\\Number of Canastas"));

  d.bnOK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Number of Cards is read with a default of 0, so a missing key would fail rather than pass as
  // 2.
  EXPECT_EQ(LoadRules(Store), HoyleRules());
  EXPECT_EQ(Store.ReadSetting("Settings\\Number of Cards", int32_t{0}), 2);
}

// Cancel after the preset rejects the dialog and writes no key.
TEST_F(RulesDialogTest, CancelStoresNothing) {
  TfmRules d(Store, TRules{}, false, 0);
  d.bnHoyle->click();
  d.bnCancel->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(Store.HasValue("Settings\\Number of Canastas"));
}

// While a game is in progress everything is read-only and OK stores the
// unchanged rules again.
TEST_F(RulesDialogTest, ReadOnlyWhileGameInProgress) {
  // Passing true for a game in progress shows WarningText and greys every rule control and Hoyle.
  // OK stays usable and stores r again, ThreeBlock included.
  TRules r;
  r.ThreeBlock = true;
  TfmRules d(Store, r, true, 0);
  EXPECT_FALSE(d.lbWarning->isHidden());
  EXPECT_EQ(d.lbWarning->text().toStdString(), TfmRules::WarningText);
  for (QWidget* w : RuleControls(d)) EXPECT_FALSE(w->isEnabled());
  EXPECT_FALSE(d.bnHoyle->isEnabled());
  EXPECT_TRUE(d.bnOK->isEnabled());
  d.bnOK->click();
  EXPECT_EQ(LoadRules(Store), r);
}

// A starting index of 2 is kept, and PageIndex follows the tab widget; 7, beyond the last page,
// falls back to 0.
TEST_F(RulesDialogTest, OpensOnTheLastPage) {
  TfmRules d(Store, TRules{}, false, 2);
  EXPECT_EQ(d.PageIndex(), 2);
  d.pcRules->setCurrentIndex(1);
  EXPECT_EQ(d.PageIndex(), 1);
  TfmRules outOfRange(Store, TRules{}, false, 7);
  EXPECT_EQ(outOfRange.PageIndex(), 0);
}

TEST_F(RulesDialogTest, CaptionsAreTheRuleTexts) {
  TfmRules d(Store, TRules{}, false, 0);
  // Each & marks the letter Qt uses as the shortcut, so One and Two in the two groups get
  // different letters.
  const std::pair<QAbstractButton*, const char*> captions[] = {
      {d.rgGoOut->Item(0), "&One"},
      {d.rgGoOut->Item(1), "&Two"},
      {d.rgDrawn->Item(0), "On&e"},
      {d.rgDrawn->Item(1), "T&wo"},
      {d.ckAddTop, "&Add top card to Canasta"},
      {d.ckTopCount, "&Top card counts for initial meld"},
      {d.ckInitFreeze, "&Initially frozen"},
      {d.ckNaturalPair, "&Natural pair required"},
      {d.ckDrawExtra, "&Draw extra card"},
      {d.ckFreezeDiscard, "&Freeze discard pile"},
      {d.ckBonus, "Canasta &bonus counts for initial meld"},
      {d.ckInitBlock, "&Separately frozen for each player"},
      {d.ckwildcardallowed, "Wildcard Canasta is allowed"},
      {d.ckAddExisting, "Also when adding to existing meld"},
      {d.bnHoyle, "Hoyle Rules"},
  };
  for (auto [button, text] : captions) EXPECT_EQ(button->text().toStdString(), text);
  // The radio groups' titles are read from their group boxes through Box().
  EXPECT_EQ(d.rgGoOut->Box()->title().toStdString(), "&Number of Canastas needed to go out");
  EXPECT_EQ(d.rgDrawn->Box()->title().toStdString(), "Number of &Cards drawn each turn");
}

}  // namespace
}  // namespace canasta
