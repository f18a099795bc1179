// Every status text and hint at the smallest window: it fits the status bar
// in a font of at least 7 points, or the whole text is the tooltip.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

struct StatusTextFitTest : testing::Test, TTempHome {};

std::vector<std::pair<std::string, bool>> EveryText() {
  std::vector<std::pair<std::string, bool>> texts;
  for (std::string_view t : TurnPhaseTexts) texts.emplace_back(t, false);
  texts.emplace_back(StockExhaustedText, false);
  texts.emplace_back("It's the computer's turn", false);
  texts.emplace_back("It's Bartholomew Longname's turn", false);
  // The longest reasons the meld check gives, behind the discard hint.
  const std::vector<std::string> reasons = {
      "every column on the table must contain at least three cards",
      "your first meld must be at least 120 points, but you only have 115 points",
      "you need 2 Canastas to go out", "you have not melded the top card correctly"};
  for (int hint = HintDrawBeforeMelding; hint <= HintOneCardPile; ++hint)
    for (const std::string& reason :
         hint == HintCannotDiscard ? reasons : std::vector<std::string>{""})
      texts.emplace_back(HintText(hint, reason), true);
  return texts;
}

TEST_F(StatusTextFitTest, EveryTextFitsOrCarriesItsTooltipAt640x480) {
  TfmCanMain w;
  w.show();
  w.tmSplashTimer();
  ASSERT_EQ(w.size(), QSize(640, 480));
  TStatusBar& bar = *w.StatusBar();
  const QLabel& label = bar.TextLabel();
  int tooltips = 0;
  for (const auto& [text, hint] : EveryText()) {
    SCOPED_TRACE(text);
    bar.ShowText(QString::fromStdString(text), hint);
    ASSERT_GT(label.contentsRect().width(), 300);
    EXPECT_GE(QFontInfo(label.font()).pointSizeF(), TStatusBar::SmallestPointSize - 0.01);
    const bool fits =
        QFontMetrics(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width();
    if (fits) {
      EXPECT_TRUE(label.toolTip().isEmpty()) << "no tooltip for a text that fits";
    } else {
      EXPECT_EQ(label.toolTip().toStdString(), text);
      ++tooltips;
    }
    // The hint's red lights go out: the text keeps fitting in normal type.
    if (hint) {
      bar.tmLEDTimer();
      const bool fitsNow = QFontMetrics(label.font()).horizontalAdvance(label.text()) <=
                           label.contentsRect().width();
      EXPECT_TRUE(fitsNow || label.toolTip().toStdString() == text);
    }
  }
  EXPECT_GT(tooltips, 0) << "the keyboard texts are longer than the bar";
  w.close();
}

// A short text after a long one returns to the normal size without a tooltip.
TEST_F(StatusTextFitTest, ShortTextAfterALongOneIsFullSize) {
  TfmCanMain w;
  w.show();
  w.tmSplashTimer();
  TStatusBar& bar = *w.StatusBar();
  const QFont normal = bar.TextLabel().font();
  bar.ShowText(QString::fromStdString(std::string(TurnPhaseTexts[PhaseKeyMeld])), false);
  EXPECT_LT(QFontInfo(bar.TextLabel().font()).pixelSize(), QFontInfo(normal).pixelSize());
  bar.ShowText("It's the computer's turn", false);
  EXPECT_EQ(QFontInfo(bar.TextLabel().font()).pixelSize(), QFontInfo(normal).pixelSize());
  EXPECT_TRUE(bar.TextLabel().toolTip().isEmpty());
  w.close();
}

}  // namespace
}  // namespace canasta
