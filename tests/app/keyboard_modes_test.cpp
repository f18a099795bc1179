// The keyboard modes played in the window: F6 draws, F8 enters the meld
// mode, and Shift with a digit melds every card of that rank, whether the
// key arrives as the digit or as the symbol Shift puts on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "storage/settings_store.h"
#include "table/table_view.h"

namespace canasta {
namespace {

struct KeyboardModesTest : testing::Test, TTempHome {
  KeyboardModesTest() { StoreQuickTable(); }
};

// Rank codes: 2 the threes, 3 the fours ... 9 the tens.
constexpr int Fours = 3, Tens = 9;

int InHand(const TGame& g, int rank) {
  int n = 0;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    n += g.State().Player().Hand.Cards[i].Rank == rank;
  return n;
}

// The rank of fours to tens the hand holds most of (the digit keys' ranks
// without the threes).
int MostHeldRank(const TGame& g) {
  int best = Fours;
  for (int rank = Fours + 1; rank <= Tens; ++rank)
    if (InHand(g, rank) > InHand(g, best)) best = rank;
  return best;
}

// A key press as the window system delivers it, with its place on the
// keyboard (0 where the platform tells none).
void Press(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode,
           const QString& text) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &release);
}

TEST_F(KeyboardModesTest, ShiftWithADigitMeldsEveryCardOfTheRank) {
  struct Case {
    const char* name;
    bool withScanCode;
    bool asSymbol;
  };
  const Case cases[] = {
      {"US keyboard on X11: the symbol and the key's place", true, true},
      {"no scan code: the US symbol", false, true},
      {"a layout whose Shift types the digit", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->show();
    w->tmSplashTimer();
    TGame& g = w->Game();
    QWidget* table = w->Table();
    ASSERT_TRUE(Settled(g));
    QTest::keyClick(table, Qt::Key_F6);
    ASSERT_TRUE(g.State().Player().Turn.HasDrawn);
    ASSERT_TRUE(Settled(g));
    QTest::keyClick(table, Qt::Key_F8);
    ASSERT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);

    const int rank = MostHeldRank(g);
    ASSERT_GT(InHand(g, rank), 0);
    ASSERT_LT(InHand(g, rank), g.State().Player().Hand.Count);
    const int digit = (rank + 1) % 10;  // "0" for the tens
    const char symbol = ")!@#$%^&*("[digit];
    const quint32 scanCode = c.withScanCode ? (digit == 0 ? 19 : 9 + digit) : 0;
    ASSERT_TRUE(Settled(g));
    if (c.asSymbol)
      Press(table, symbol, Qt::ShiftModifier, scanCode, QString(QChar(symbol)));
    else
      Press(table, Qt::Key_0 + digit, Qt::ShiftModifier, scanCode, QString::number(digit));
    EXPECT_EQ(InHand(g, rank), 0) << "rank " << rank;
    EXPECT_GT(g.State().Player().Melds.Count, 0);
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld) << "the mode stays";
    w->close();
  }
}

}  // namespace
}  // namespace canasta
