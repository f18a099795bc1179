// Every status text and hint at the smallest window: it fits the status bar
// in a font of at least 7 points, or the whole text is the tooltip.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "table/engine_text.h"
#include "table/status_bar.h"

namespace canasta {
namespace {

// In each language the program speaks.
struct StatusTextFitTest : testing::TestWithParam<const char*>, TTempHome {
  StatusTextFitTest() { InstallLanguage(ChosenLocale(GetParam())); }
  ~StatusTextFitTest() override { RemoveLanguage(); }
};

std::vector<std::pair<std::string, bool>> EveryText() {
  std::vector<std::pair<TText, bool>> texts;
  for (std::string_view t : TurnPhaseTexts) texts.emplace_back(t, false);
  texts.emplace_back(StockExhaustedText, false);
  texts.emplace_back("It's the computer's turn", false);
  texts.emplace_back(TText("It's %1's turn", "Bartholomew Longname"), false);
  // The longest reasons the meld check gives, behind the discard hint.
  const std::vector<TMeldError> reasons = {{MeldErrorShortColumn},
                                           {MeldErrorFirstMeld, 120, 115},
                                           {MeldErrorCanastasToGoOut, 2},
                                           {MeldErrorTopCard}};
  for (int hint = HintDrawBeforeMelding; hint <= HintOneCardPile; ++hint)
    for (const TMeldError& reason :
         hint == HintCannotDiscard ? reasons : std::vector<TMeldError>{{}})
      texts.emplace_back(HintText(hint, reason), true);
  std::vector<std::pair<std::string, bool>> shown;
  for (const auto& [text, hint] : texts) shown.emplace_back(Translated(text).toStdString(), hint);
  return shown;
}

TEST_P(StatusTextFitTest, EveryTextFitsOrCarriesItsTooltipAt640x480) {
  TfmCanMain w;
  w.show();
  w.tmSplashTimer();
  ASSERT_EQ(w.size(), QSize(640, 480));
  TStatusBar& bar = *w.StatusBar();
  const QLabel& label = bar.TextLabel();
  const int normalPixels = QFontInfo(label.font()).pixelSize();
  int smallerOrTooltip = 0;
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
    }
    if (!fits || QFontInfo(label.font()).pixelSize() < normalPixels) ++smallerOrTooltip;
    // The hint's red lights go out: the text keeps fitting in normal type.
    if (hint) {
      bar.tmLEDTimer();
      const bool fitsNow = QFontMetrics(label.font()).horizontalAdvance(label.text()) <=
                           label.contentsRect().width();
      EXPECT_TRUE(fitsNow || label.toolTip().toStdString() == text);
    }
  }
  EXPECT_GT(smallerOrTooltip, 0) << "the keyboard texts are longer than the bar";
  w.close();
}

// A short text after a long one returns to the normal size without a tooltip.
TEST_P(StatusTextFitTest, ShortTextAfterALongOneIsFullSize) {
  TfmCanMain w;
  w.show();
  w.tmSplashTimer();
  TStatusBar& bar = *w.StatusBar();
  const QFont normal = bar.TextLabel().font();
  // Two keyboard texts in a row: longer than the bar in every language.
  bar.ShowText(
      Translated(TurnPhaseTexts[PhaseKeyMeld]) + " " + Translated(TurnPhaseTexts[PhaseKeyDiscard]),
      false);
  EXPECT_LT(QFontInfo(bar.TextLabel().font()).pixelSize(), QFontInfo(normal).pixelSize());
  bar.ShowText(Translated("It's the computer's turn"), false);
  EXPECT_EQ(QFontInfo(bar.TextLabel().font()).pixelSize(), QFontInfo(normal).pixelSize());
  EXPECT_TRUE(bar.TextLabel().toolTip().isEmpty());
  w.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusTextFitTest,
                         testing::Values("en", "es", "pt_BR", "de", "fr", "it"));

}  // namespace
}  // namespace canasta
