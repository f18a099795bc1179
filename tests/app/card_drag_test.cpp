// Dragging a card of the hand in the window: a drop on the discard pile or a
// meld column makes the move of the matching click, and a refused or
// misplaced drop leaves the table as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "support/laid_out.h"
#include "table/table_view.h"

namespace canasta {
namespace {

// "Kd", "10h", "2c", "Jo" as card codes (suit * 13 + 1 for a two .. 13 for an ace).
uint8_t CardCode(const std::string& name) {
  if (name == "Jo") return JokerCode;
  static const std::string ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
  static const std::string suits = "scdh";
  const std::string rank = name.substr(0, name.size() - 1);
  int r = 0;
  while (ranks[r] != rank) ++r;
  return static_cast<uint8_t>(suits.find(name.back()) * 13 + r + 1);
}

// The stock from the top: the computer's fifteen cards, the player's, the
// upcard and the player's first draw (the player draws first).
std::vector<TCard> ScriptedDeck() {
  const char* order =
      "4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 4c 5c 6c 7c "
      "Kd Kh 9d 9h 2c Jo 5d 6d 7d 8d 10d Jd Qd Ad 4h "
      "8h 7h";
  std::vector<TCard> deck;
  std::istringstream in(order);
  for (std::string name; in >> name;) {
    const uint8_t code = CardCode(name);
    uint8_t deck01 = 0;
    for (const TCard& c : deck) deck01 += c.Code == code && code != JokerCode;
    deck.push_back(MakeCard(code, deck01));
  }
  return deck;
}

int HandIndexOf(const TGame& g, const std::string& name) {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Code == CardCode(name)) return i;
  return -1;
}

// Every pile by its codes, and the status line: what two ways of making a
// move must leave alike.
std::string TableText(const TGame& g) {
  std::string text;
  for (const TCardPile* pile : SavedPiles(g.State())) {
    for (int i = 0; i < pile->Count; ++i) text += std::to_string(pile->Cards[i].Code) + ' ';
    text += "| ";
  }
  return text + g.StatusText() + (g.StatusIsHint() ? " (hint)" : "");
}

struct CardDragTest : testing::Test, TTempHome {
  CardDragTest() { StoreQuickTable(); }

  // A window at the start of play with the scripted deal, its first card drawn
  // unless drawn is false.
  std::unique_ptr<TfmCanMain> Start(bool drawn = true) {
    auto w = std::make_unique<TfmCanMain>();
    SeedFirstDraw(w->Game(), true);
    w->Game().SetNextDeck(ScriptedDeck());
    w->show();
    w->tmSplashTimer();
    EXPECT_TRUE(Settled(w->Game()));
    if (drawn) {
      QTest::keyClick(w->Table(), Qt::Key_F6);
      EXPECT_TRUE(Settled(w->Game()));
      EXPECT_TRUE(w->Game().State().Player().Turn.HasDrawn);
    }
    return w;
  }

  static QPoint OnHandCard(const TGame& g, const std::string& name) {
    const int i = HandIndexOf(g, name);
    EXPECT_GE(i, 0) << name << " is not in the hand";
    const TPoint at = PlaceOf(g, TPileKind::PlayerHand, i < 0 ? 0 : i);
    return {at.X + 5, at.Y + 4};
  }
  static QPoint OnMeldColumn(const TGame& g, int column) {
    return {LayoutOf(g).ColumnX(column) + 8, LayoutOf(g).PlayerMeldTop + 30};
  }
  static QPoint OnDiscardPile(const TGame& g) {
    return {LayoutOf(g).LeftMargin + 8, LayoutOf(g).DiscardTop + 20};
  }

  // Press, a travel in steps with the button held, and the release, as the
  // window system delivers them.
  static void Drag(QWidget* table, QPoint from, QPoint to) {
    QTest::mousePress(table, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
      const QPointF at = from + (to - from) * step / 4;
      QMouseEvent move(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(table, &move);
    }
    QTest::mouseRelease(table, Qt::LeftButton, {}, to);
  }
};

constexpr int Kings = 12;

TEST_F(CardDragTest, EachDropMakesTheMoveOfTheMatchingClick) {
  using TAct = std::function<void(TfmCanMain&)>;
  struct Case {
    const char* name;
    TAct byClicks, byDrag;
  };
  const auto click = [](TfmCanMain& w, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(w.Table(), button, {}, at);
    ASSERT_TRUE(Settled(w.Game()));
  };
  const auto drag = [](TfmCanMain& w, QPoint from, QPoint to) {
    Drag(w.Table(), from, to);
    ASSERT_TRUE(Settled(w.Game()));
  };
  const Case cases[] = {
      {"a natural onto its meld column: the left click on it",
       [&](TfmCanMain& w) { click(w, Qt::LeftButton, OnHandCard(w.Game(), "Kd")); },
       [&](TfmCanMain& w) { drag(w, OnHandCard(w.Game(), "Kd"), OnMeldColumn(w.Game(), Kings)); }},
      {"a card onto the discard pile: the right click on it, and the computer's turn after",
       [&](TfmCanMain& w) { click(w, Qt::RightButton, OnHandCard(w.Game(), "4h")); },
       [&](TfmCanMain& w) { drag(w, OnHandCard(w.Game(), "4h"), OnDiscardPile(w.Game())); }},
      {"the joker onto a laid-out meld: the left click on the meld",
       [&](TfmCanMain& w) {
         click(w, Qt::LeftButton, OnHandCard(w.Game(), "Kd"));
         click(w, Qt::LeftButton, OnMeldColumn(w.Game(), Kings) - QPoint(0, 12));
       },
       [&](TfmCanMain& w) {
         drag(w, OnHandCard(w.Game(), "Kd"), OnMeldColumn(w.Game(), Kings));
         drag(w, OnHandCard(w.Game(), "Jo"), OnMeldColumn(w.Game(), Kings));
       }},
      {"a press that does not travel: still the click",
       [&](TfmCanMain& w) { click(w, Qt::LeftButton, OnHandCard(w.Game(), "9h")); },
       [&](TfmCanMain& w) {
         drag(w, OnHandCard(w.Game(), "9h"), OnHandCard(w.Game(), "9h") + QPoint(1, 0));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clicked = Start();
    auto dragged = Start();
    ASSERT_EQ(TableText(clicked->Game()), TableText(dragged->Game()));
    const std::string before = TableText(dragged->Game());
    c.byClicks(*clicked);
    c.byDrag(*dragged);
    EXPECT_NE(TableText(dragged->Game()), before) << "the drop made no move";
    EXPECT_EQ(TableText(dragged->Game()), TableText(clicked->Game()));
    EXPECT_EQ(dragged->Game().InvariantFailure(), "");
  }
}

TEST_F(CardDragTest, TheDraggedWildcardIsTheOneMelded) {
  // A click on the meld takes the joker first; the dragged two goes instead.
  auto w = Start();
  TGame& g = w->Game();
  Drag(w->Table(), OnHandCard(g, "Kh"), OnMeldColumn(g, Kings));
  ASSERT_TRUE(Settled(g));
  Drag(w->Table(), OnHandCard(g, "2c"), OnMeldColumn(g, Kings));
  ASSERT_TRUE(Settled(g));
  EXPECT_EQ(HandIndexOf(g, "2c"), -1);
  EXPECT_GE(HandIndexOf(g, "Jo"), 0);
  ASSERT_EQ(g.State().Player().Melds.Count, 2);
  EXPECT_EQ(g.State().Player().Melds.Top().Code, CardCode("2c"));
  EXPECT_EQ(g.State().Player().Melds.Top().Column, Kings);
}

TEST_F(CardDragTest, ARefusedOrMisplacedDropLeavesTheTableAsItWas) {
  struct Case {
    const char* name;
    bool drawn;
    std::function<QPoint(const TGame&)> to;
    const char* hint;  // the refusal's hint, or null for none
  };
  const Case cases[] = {
      {"discarding before the draw", false, [](const TGame& g) { return OnDiscardPile(g); },
       "cannot discard before drawing"},
      {"melding before the draw", false, [](const TGame& g) { return OnMeldColumn(g, Kings); },
       "cannot meld before drawing"},
      {"onto another rank's column", true, [](const TGame& g) { return OnMeldColumn(g, 9); },
       nullptr},
      {"onto the stock", true,
       [](const TGame& g) { return QPoint(LayoutOf(g).LeftMargin + 8, LayoutOf(g).StockTop + 20); },
       nullptr},
      {"onto the computer's hand", true, [](const TGame&) { return QPoint(200, 20); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto w = Start(c.drawn);
    TGame& g = w->Game();
    const std::string before = TableText(g);
    Drag(w->Table(), OnHandCard(g, "Kd"), c.to(g));
    ASSERT_TRUE(Settled(g));
    EXPECT_GE(HandIndexOf(g, "Kd"), 0);
    if (c.hint) {
      EXPECT_TRUE(g.StatusIsHint());
      EXPECT_NE(g.StatusText().find(c.hint), std::string::npos) << g.StatusText();
    } else {
      EXPECT_EQ(TableText(g), before);
    }
    EXPECT_EQ(g.InvariantFailure(), "");
  }
}

}  // namespace
}  // namespace canasta
