// The card-back dialogs: the pattern picker's places and clicks, the deck
// dialog's type per deck, "&Change..." per type, and OK / Apply writing only
// the keys of each deck's type (Cancel nothing).
#include "app/deck_dialog.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>

#include "storage/settings_store.h"
#include "table/card_pictures.h"

namespace canasta {
namespace {

// Collects every stored value as "key\name" under each key SubKeys returns for the root, sorted so
// that two snapshots compare equal whatever order the dialog wrote in.
std::vector<std::string> StoredPaths(const SettingsStore& s) {
  std::vector<std::string> paths;
  for (const std::string& key : s.SubKeys(""))
    for (const std::string& name : s.ValueNames(key)) paths.push_back(key + "\\" + name);
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(PatternDialog, BacksLieInTwoRowsOfFiveAndAClickSelects) {
  // Backs sit on a 58-pixel pitch (53 wide plus a 5-pixel gap) and rows 86 apart: back 4 ends row
  // one at x 4*58+5 = 237, back 7 is column 2 of row two at (121, 91).
  EXPECT_EQ(TfmPattern::BackRect(0), QRect(5, 5, 53, 81));
  EXPECT_EQ(TfmPattern::BackRect(4), QRect(4 * 58 + 5, 5, 53, 81));
  EXPECT_EQ(TfmPattern::BackRect(7), QRect(2 * 58 + 5, 86 + 5, 53, 81));
  TfmPattern d(3);
  EXPECT_EQ(d.windowTitle(), "Select Card Back Pattern");
  EXPECT_EQ(d.Pattern(), 3);
  // (131, 131) lies inside back 7's rect, x 121 to 173 and y 91 to 171, so the click selects 7.
  d.ClickAt(QPoint(2 * 58 + 5 + 10, 86 + 5 + 40));
  EXPECT_EQ(d.Pattern(), 7);
  d.ClickAt(QPoint(2, 2));  // the gap between backs
  EXPECT_EQ(d.Pattern(), 7);
  // (289, 85) is the last pixel of back 4: 237+52 and 5+80, so the rect's right and bottom edges
  // still count as a hit.
  d.ClickAt(QPoint(4 * 58 + 5 + 52, 5 + 80));
  EXPECT_EQ(d.Pattern(), 4);
}

TEST(DeckDialog, TypeFollowsTheEditedDeckAndOkWritesOnlyItsKeys) {
  SettingsStore store("");
  // Deck two starts as type 1 with pattern 6, so its state differs from deck one, which has
  // nothing stored.
  store.WriteSetting("Cardback\\Type1", int32_t{1});
  store.WriteSetting("Cardback\\Pattern1", int32_t{6});
  const std::vector<std::string> before = StoredPaths(store);
  {
    TfmDeck cancelled(store);
    cancelled.rgType->button(2)->click();
    cancelled.bnCancel->click();
    // Cancel after a type change must leave every stored path exactly as before.
    EXPECT_EQ(StoredPaths(store), before);
  }

  TfmDeck d(store);
  EXPECT_EQ(d.windowTitle(), "Select Card Back");
  EXPECT_EQ(d.Deck(), 0);
  EXPECT_TRUE(d.rgType->button(0)->isChecked());
  d.rgDeck->button(1)->click();
  // Switching decks shows the type stored for the deck now edited.
  EXPECT_TRUE(d.rgType->button(1)->isChecked());
  EXPECT_EQ(d.pbPreview->size(), QSize(53, 81));

  // Starting values of 0, -1 and "none" tell whether each picker ran and with what argument.
  int colourAsked = 0, patternAsked = -1;
  std::string fileAsked = "none";
  // Injected pickers stand in for the real dialogs; the colour one returns its input unchanged.
  d.PickColor = [&](QWidget*, int32_t c) -> std::optional<int32_t> {
    ++colourAsked;
    return c;
  };
  d.PickPattern = [&](QWidget*, int p) -> std::optional<int> {
    patternAsked = p;
    return 9;
  };
  d.PickFile = [&](QWidget*, const std::string& f) -> std::optional<std::string> {
    fileAsked = f;
    return std::string("/pictures/back.png");
  };
  d.bnChange->click();  // deck two, pattern
  // Deck two is type 1, so "&Change..." asks for a pattern, passing the stored 6; the picker
  // returns 9.
  EXPECT_EQ(patternAsked, 6);
  d.rgDeck->button(0)->click();
  d.rgType->button(2)->click();
  EXPECT_TRUE(d.bnApply->isEnabled());
  d.bnChange->click();  // deck one, picture file
  // Deck one has no stored filename, so the file picker gets an empty one.
  EXPECT_EQ(fileAsked, "");
  // Neither change went through the colour type.
  EXPECT_EQ(colourAsked, 0);

  d.bnOK->click();
  // OK writes deck one's type and filename and deck two's type and pattern, and no colour keys.
  EXPECT_EQ(StoredPaths(store),
            (std::vector<std::string>{"Cardback\\Filename0", "Cardback\\Pattern1",
                                      "Cardback\\Type0", "Cardback\\Type1"}));
  EXPECT_EQ(store.ReadSetting("Cardback\\Type0", 0), 2);
  EXPECT_EQ(store.ReadSetting("Cardback\\Filename0", ""), "/pictures/back.png");
  EXPECT_EQ(store.ReadSetting("Cardback\\Pattern1", 0), 9);
  EXPECT_EQ(d.Backs()[1].Pattern, 9);
}

TEST(DeckDialog, ApplyWritesReportsAndDisablesItself) {
  SettingsStore store("");
  TfmDeck d(store);
  int applied = 0;
  QObject::connect(&d, &TfmDeck::Applied, [&] { ++applied; });
  // Deck one defaults to type 0, so "&Change..." asks for a colour, here pure green.
  d.PickColor = [](QWidget*, int32_t) -> std::optional<int32_t> { return 0x00FF00; };
  d.bnChange->click();
  d.bnApply->click();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(d.bnApply->isEnabled());
  EXPECT_EQ(store.ReadSetting("Cardback\\Color0", 0), 0x00FF00);
  EXPECT_EQ(store.ReadSetting("Cardback\\Type0", -1), 0);
  // (26, 40) is the middle of the 53 by 81 preview, which shows the chosen colour.
  EXPECT_EQ(d.pbPreview->pixmap().toImage().pixelColor(26, 40), QColor(0, 255, 0));
}

// The picture-open dialog takes every format the system reads, SVG too.
TEST(DeckDialog, PictureFilesOfAnyReadableFormat) {
  const QString filter = PictureFileFilter();
  for (const char* ext : {"*.bmp", "*.png", "*.jpg", "*.svg"})
    EXPECT_TRUE(filter.contains(ext)) << ext;
  QTemporaryDir dir;
  const QString svg = dir.filePath("back.svg");
  QFile f(svg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A 10 by 10 SVG filled with blue, so the preview's middle pixel proves it was rendered.
  f.write(
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
      "<rect width='10' height='10' fill='#0000ff'/></svg>");
  f.close();
  TCardBack back;
  back.Type = 2;
  back.Filename = svg.toStdString();
  EXPECT_EQ(BackPreview(back).toImage().pixelColor(26, 40), QColor(0, 0, 255));
}

}  // namespace
}  // namespace canasta
