// The table's tooltips: whose figure each status-bar panel shows (and what
// the first meld still needs), and what the pile counts count.
#include "table/table_tips.h"

#include <gtest/gtest.h>

#include "support/position.h"
#include "table/table_painter.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

constexpr int Kings = 12;

// n card codes of one rank (either deck).
std::vector<int> OfRank(int rank, int n) {
  // Scans codes 1 to 53 of deck 0 and keeps the first n whose rank matches; fewer come back if the
  // rank has fewer codes.
  std::vector<int> codes;
  for (int code = 1; code <= 53 && static_cast<int>(codes.size()) < n; ++code)
    if (MakeCard(static_cast<uint8_t>(code), 0).Rank == rank) codes.push_back(code);
  return codes;
}

TEST(TableTips, StatusFiguresSayWhoseTheyAreAndWhatTheFirstMeldNeeds) {
  // Each case fixes the player's king column, the first-meld minimum, the meld value before the
  // turn and whether the game is networked. The tips are in panel order: player meld, opponent
  // meld, player score, opponent score.
  struct Case {
    const char* name;
    int kings;           // in one meld column of the player
    int32_t minimum;     // PlayerMinimumMeld
    int32_t beforeTurn;  // Player().MeldValueBeforeTurn
    bool network;
    std::array<const char*, 4> tips;
  };
  // Three kings make 30 points. Short of 50, the tip says what is still needed; at 15 it says the
  // minimum is reached; with 120 melded before this turn, the second line goes.
  const Case cases[] = {
      {"first meld still short",
       3,
       50,
       0,
       false,
       {"Your melds on the table: 30 points\nYour first meld needs at least 50 points",
        "The computer's melds on the table: 70 points", "Your score in this match: 1250 points",
        "The computer's score in this match: 2100 points"}},
      {"first meld reached this turn",
       3,
       15,
       0,
       false,
       {"Your melds on the table: 30 points\nYour first meld reaches the minimum of 15 points",
        "The computer's melds on the table: 70 points", "Your score in this match: 1250 points",
        "The computer's score in this match: 2100 points"}},
      {"first meld made in an earlier turn",
       3,
       50,
       120,
       false,
       {"Your melds on the table: 30 points", "The computer's melds on the table: 70 points",
        "Your score in this match: 1250 points",
        "The computer's score in this match: 2100 points"}},
      // A column of two is not counted for the minimum, but is on the table.
      {"a short column counts on the table only",
       2,
       15,
       0,
       true,
       {"Your melds on the table: 20 points\nYour first meld needs at least 15 points",
        "Ann's melds on the table: 70 points", "Your score in this match: 1250 points",
        "Ann's score in this match: 2100 points"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTableGame t;
    t.Meld(TSide::Player, 12, OfRank(Kings, c.kings));
    SetPosition(t.G(), [&](TGameState& pos) {
      pos.PlayerMinimumMeld = c.minimum;
      pos.Player().MeldValueBeforeTurn = c.beforeTurn;
      pos.Opponent().MeldValue = 70;
      pos.Player().Score = 1250;
      pos.Opponent().Score = 2100;
    });
    TShownTable shown(t.G(), t.L());
    // In a network game the opponent is named by the name passed to StatusTips, here "Ann";
    // otherwise the tip says "The computer".
    shown.Network = c.network;
    const std::array<QString, 4> tips = TTableTips::StatusTips(shown, "Ann");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tips[i].toStdString(), c.tips[i]) << "panel " << i;
  }
}

TEST(TableTips, PileCountsTellWhatTheyCount) {
  struct Case {
    const char* name;
    bool frozen;
    bool spread;
    const char* stockTip;
    const char* pileTip;
  };
  const Case cases[] = {
      {"open pile", false, false, "Cards left in the stock: 40", "Cards in the discard pile: 5"},
      {"frozen pile", true, false, "Cards left in the stock: 40",
       "Cards in the discard pile: 5\nThe pile is frozen"},
      {"spread pile: its count lies lower", false, true, "Cards left in the stock: 40",
       "Cards in the discard pile: 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTableGame t;
    t.FillStock(40);
    // Five face-up cards make the pile count read 5, or *5 when the pile is frozen.
    t.FillDiscard({1, 2, 3, 4, 5});
    SetPosition(t.G(), [&](TGameState& pos) {
      pos.DiscardFrozen = c.frozen;
      pos.DiscardPileSpread = c.spread;
    });
    const TShownTable shown(t.G(), t.L());
    // Five fanned cards give four steps below the first, so the count area moves down 4 ×
    // CardStep.
    const int32_t spread = c.spread ? 4 * CardStep : 0;
    const QRect stock = StockCountArea(t.L());
    const QRect pile = PileCountArea(t.L(), spread);
    EXPECT_EQ(TTableTips::CountTipAt(shown, stock.center()).toStdString(), c.stockTip);
    EXPECT_EQ(TTableTips::CountTipAt(shown, pile.center()).toStdString(), c.pileTip);
    // On the cards themselves no count tip shows.
    EXPECT_TRUE(
        TTableTips::CountTipAt(shown, {t.L().LeftMargin + 5, t.L().StockTop + 5}).isEmpty());
    if (c.spread) {
      // Once the pile is spread, the unspread count area is empty: the tip follows the count down.
      EXPECT_TRUE(TTableTips::CountTipAt(shown, PileCountArea(t.L(), 0).center()).isEmpty());
    }

    // The areas are where the counts are painted.
    const QImage image = t.Paint();
    const QFontMetrics fm(PileCountFont());
    const QString pileText = c.frozen ? "*5" : "5";
    const int centre = t.L().LeftMargin + t.L().CardWidth / 2;
    // Painted on the default background, each count's text starts at its area's top, centred on
    // the pile column.
    EXPECT_TRUE(TextAt(image, {centre - fm.horizontalAdvance("40") / 2, stock.top()}, "40",
                       PileCountFont(), TPaintOptions{}.Background));
    EXPECT_TRUE(TextAt(image, {centre - fm.horizontalAdvance(pileText) / 2, pile.top()}, pileText,
                       PileCountFont(), TPaintOptions{}.Background));
  }
}

}  // namespace
}  // namespace canasta::test
