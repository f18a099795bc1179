// The hint in the window: the melds its cards go to are marked as well as
// the cards; a hint longer than the status bar is said in few words with the
// whole as the tooltip; once the player leaves the hint's position its words
// and marks go, wherever they lay, and the game's own text comes back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/menus.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "support/laid_out.h"
#include "table/hint_words.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {
namespace {

int GoldIn(const QImage& image, const QRect& area) {
  int gold = 0;
  const QRect r = area.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      gold += image.pixelColor(x, y) == QColor(255, 215, 0);
  return gold;
}

// The player's meld area of a column, above the hand, with the rim an
// outline around it takes.
QRect MeldArea(const TGame& g, int column) {
  return QRect(LayoutOf(g).ColumnX(column), LayoutOf(g).PlayerMeldTop, LayoutOf(g).CardWidth,
               LayoutOf(g).PlayerHandTop - LayoutOf(g).PlayerMeldTop - 4)
      .adjusted(-4, -4, 4, 4);
}

// Every region the table is asked to paint.
struct TPaintedRegion : QObject {
  QRegion Painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

struct HintWindowTest : testing::Test, TTempHome {
  // The Master at 10 ms a decision; the player has drawn.
  std::unique_ptr<TfmCanMain> Start() {
    StoreQuickTable([&](SettingsStore& s) {
      s.WriteSetting("Settings\\Level", std::string("Master"));
      s.WriteSetting("Settings\\Thinking Time", int32_t{10});
    });
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    EXPECT_TRUE(Settled(w->Game()));
    QTest::keyClick(w->Table(), Qt::Key_F6);
    EXPECT_TRUE(Settled(w->Game()));
    EXPECT_TRUE(w->Game().State().Player().Turn.HasDrawn);
    return w;
  }
};

TEST_F(HintWindowTest, TheMeldsTheCardsGoToAreMarkedToo) {
  auto w = Start();
  const TGame& g = w->Game();
  const TCardPile& hand = g.State().Player().Hand;
  // Two hand cards, one for the kings and one for the fives, as a hint that
  // places wildcards says; those melds are empty, so gold there is a mark.
  const TMasterMove move{
      TMasterMove::TKind::Meld,
      {{hand.Cards[0].Code, hand.Cards[0].Deck}, {hand.Cards[1].Code, hand.Cards[1].Deck}},
      {12, 4}};
  w->Table()->ShowHint(move);
  const QImage shown = w->Table()->grab().toImage();
  EXPECT_GT(GoldIn(shown, MeldArea(g, 12)), 20);
  EXPECT_GT(GoldIn(shown, MeldArea(g, 4)), 20);
  EXPECT_EQ(GoldIn(shown, MeldArea(g, 8)), 0) << "only where the cards go";
}

TEST_F(HintWindowTest, AHintLongerThanTheBarSaysHowManyCardsAndCarriesTheWhole) {
  TStatusBar bar;
  bar.resize(640, TStatusBar::BarHeight);
  bar.show();
  bar.ShowText("Meld a card by clicking it, discard a card by right-clicking it", false);
  // Twenty-six cards into every meld, wildcards among them.
  TMasterMove move{TMasterMove::TKind::Meld, {}, {}};
  for (int k = 0; k < 26; ++k) {
    const uint8_t column = static_cast<uint8_t>(3 + k % 11);
    const uint8_t code = k % 5 == 4 ? JokerCode : static_cast<uint8_t>(column + 1);
    move.Cards.push_back({code, static_cast<uint8_t>(k % 2)});
    move.Columns.push_back(column);
  }
  const QString whole = HintWords(move);
  ASSERT_FALSE(bar.Fits(whole));
  SayHint(bar, move);
  EXPECT_EQ(bar.Text(), "Hint: meld the 26 marked cards");
  EXPECT_TRUE(bar.Fits(bar.Text()));
  EXPECT_EQ(bar.TextLabel().toolTip(), whole);
  // The game's next text replaces the hint and its tooltip.
  bar.ShowText("Draw a card by clicking on the stock or the discard pile", false);
  EXPECT_TRUE(bar.TextLabel().toolTip().isEmpty());
  // A short hint is said whole.
  SayHint(bar, {TMasterMove::TKind::DrawStock, {}, {}});
  EXPECT_EQ(bar.Text(), "Hint: draw from the stock");
  bar.EndAside();
  EXPECT_EQ(bar.Text(), "Draw a card by clicking on the stock or the discard pile");
}

TEST_F(HintWindowTest, LeavingTheHintsPositionTakesItsWordsAndMarksAway) {
  auto w = Start();
  TGame& g = w->Game();
  // A single card melded: Undo Meld changes the table but not the phase.
  int natural = -1;
  for (int i = 0; i < g.State().Player().Hand.Count && natural < 0; ++i)
    if (IsNatural(g.State().Player().Hand.Cards[i].Code) &&
        !IsBlackThree(g.State().Player().Hand.Cards[i].Code))
      natural = i;
  ASSERT_GE(natural, 0);
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(natural)});
  ASSERT_TRUE(Settled(g));
  const QString phaseText = w->StatusBar()->Text();

  w->Menu().Hint1->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->StatusBar()->Text().startsWith("Hint: "); }, 30000))
      << w->StatusBar()->Text().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->Table()->HintShown(); }, 5000));

  TPaintedRegion painted;
  w->Table()->installEventFilter(&painted);
  QTest::keyClick(w->Table(), Qt::Key_Delete);
  ASSERT_TRUE(Settled(g));
  EXPECT_TRUE(g.UndoStack().empty());
  EXPECT_FALSE(w->Table()->HintShown());
  EXPECT_EQ(w->StatusBar()->Text(), phaseText) << "the hint's words stayed";
  // Every mark goes, not only those in the part the undo repainted.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return (QRegion(w->Table()->rect()) - painted.Painted).isEmpty(); }, 5000));
  w->Table()->removeEventFilter(&painted);
}

}  // namespace
}  // namespace canasta
