// A level plays whichever side it is attached to: the same position, laid
// out once for the opponent and once for the player, gets the same turn
// (the same cards melded, thrown and left in the hand), and every move of
// it leaves the cards sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "computer_table.h"
#include "support/match_listener.h"
#include "support/position.h"
#include "support/state_writer.h"

namespace canasta::test {
namespace {

struct SideCase {
  const char* Name;
  const char* Hand;
  const char* Pile;   // bottom first, top last
  const char* Stock;  // top first
  int MeldColumn;     // 0: the level has not melded
  const char* Meld;
  const char* TheirMeld;  // in the queens' column of the other side
  bool TakesPile;         // some level takes the pile (else all draw)
};

// What a turn leaves of the level's side and the shared table.
struct TOutcome {
  std::vector<int> Hand;
  std::map<int, std::vector<int>> Melds;  // column -> codes, sorted
  std::vector<int> Pile;                  // bottom first
  int Stock = 0;
  int32_t Canastas = 0, Score = 0, MeldValue = 0;
  bool operator==(const TOutcome&) const = default;
};

std::string Describe(const TOutcome& o) {
  std::string s = "hand";
  for (int c : o.Hand) s += " " + std::to_string(c);
  s += "; melds";
  for (const auto& [column, codes] : o.Melds) {
    s += " [" + std::to_string(column) + ":";
    for (int c : codes) s += " " + std::to_string(c);
    s += "]";
  }
  s += "; pile";
  for (int c : o.Pile) s += " " + std::to_string(c);
  return s + "; stock " + std::to_string(o.Stock) + "; canastas " + std::to_string(o.Canastas) +
         "; value " + std::to_string(o.MeldValue);
}

TOutcome OutcomeOf(const TGame& g, TSide side) {
  TOutcome o;
  const TSideState& s = g.State().Side(side);
  for (int i = 0; i < s.Hand.Count; ++i) o.Hand.push_back(s.Hand.Cards[i].Code);
  std::sort(o.Hand.begin(), o.Hand.end());
  for (int i = 0; i < s.Melds.Count; ++i)
    o.Melds[s.Melds.Cards[i].Column].push_back(s.Melds.Cards[i].Code);
  for (auto& [column, codes] : o.Melds) std::sort(codes.begin(), codes.end());
  for (int i = 0; i < g.State().DiscardPile.Count; ++i)
    o.Pile.push_back(g.State().DiscardPile.Cards[i].Code);
  o.Stock = g.State().Stock.Count;
  o.Canastas = s.MeldStatus.Canastas;
  o.Score = s.Score;
  o.MeldValue = g.MeldValueOfTable(side);
  return o;
}

// Plays one turn of the level on the given side of the case's position:
// every move is checked as it is done, and the table is taken as the last
// move left it (before a hand that ended is scored and dealt anew).
TOutcome PlayTurn(const SideCase& c, int level, TSide side, std::string& broken) {
  ComputerTable t;
  const bool player = side == TSide::Player;
  if (player) {
    t.SetPlayerHand(Cards(c.Hand));
    if (c.MeldColumn) t.SetPlayerMeld(c.MeldColumn, Cards(c.Meld));
    t.SetOpponentMeld(12, Cards(c.TheirMeld));
  } else {
    t.SetOpponentHand(Cards(c.Hand));
    if (c.MeldColumn) t.SetOpponentMeld(c.MeldColumn, Cards(c.Meld));
    t.SetPlayerMeld(12, Cards(c.TheirMeld));
  }
  t.SetDiscardPile(Cards(c.Pile));
  t.SetStock(Cards(c.Stock));
  SetPosition(t.Game,
              [&](TGameState& pos) { pos.Side(side).MeldValue = t.Game.MeldValueOfTable(side); });
  // Nobody plays the other side: its turn waits.
  t.Game.Reconfigure([&](TMatchConfig& config) {
    config.Computer = nullptr;
    config.KeepOpponentKnownCards = true;
  });
  SetPosition(t.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = player ? 0 : 1;
    pos.Player().TurnPhase = player ? PhaseDraw : PhaseOpponent;
  });
  TOutcome last;
  bool passed = false;
  MatchListener listener(t.Game);
  listener.OnSideMoveDone = [&](TSide mover) {
    if (mover != side && broken.empty()) broken = "a move of the other side";
    if (std::string bad = t.Game.CheckInvariants(); !bad.empty() && broken.empty()) broken = bad;
    last = OutcomeOf(t.Game, side);
    passed = (t.Game.State().OpponentsTurn != 0) == player;
  };
  auto p = MakeLevel(level);
  p->PlaySide(side);
  canasta::test::PlayTurn(t.Game, *p);
  if (!passed && broken.empty()) broken = "the turn did not pass to the other side";
  return last;
}

class EitherSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(EitherSideTest, EveryLevelPlaysTheSameTurnOnBothSides) {
  const SideCase& c = GetParam();
  bool tookPile = false;
  for (int level = 0; level <= 2; ++level) {
    std::string asOpponent, asPlayer;
    const TOutcome o = PlayTurn(c, level, TSide::Opponent, asOpponent);
    const TOutcome p = PlayTurn(c, level, TSide::Player, asPlayer);
    EXPECT_EQ(asOpponent, "") << "level " << level;
    EXPECT_EQ(asPlayer, "") << "level " << level;
    EXPECT_EQ(p, o) << "level " << level << "\n as the player:   " << Describe(p)
                    << "\n as the opponent: " << Describe(o);
    tookPile = tookPile || o.Pile.size() < Cards(c.Pile).size();
  }
  // The position shows what it is there for (by at least one level).
  EXPECT_EQ(tookPile, c.TakesPile);
}

INSTANTIATE_TEST_SUITE_P(Positions, EitherSideTest,
                         ::testing::Values(
                             // Melded already: a pair of kings takes the pile and its queens.
                             SideCase{"TakesPileOnMeld", "Kh Kd 5s 6s 7h 9c Qh", "4c Qd 9d Ks",
                                      "8h 8d", 7, "7c 7d 7s", "Qs Qc Qs", true},
                             // A pile topped by a black three is blocked: it draws, melds what it
                             // can and discards.
                             SideCase{"DrawsAndMelds", "Kh Kd 5s 6s 7h 9c", "4c 3c", "Ks 8d", 7,
                                      "7c 7d 7s", "Qs Qc Qs", false},
                             // A red three from the stock is laid out and replaced.
                             SideCase{"RedThreeFromStock", "Kh Kd Ks 5s 6s 9c Jh", "4c 3c",
                                      "3h 8d 8h", 7, "7c 7d 7s", "Qs Qc Qs", false},
                             // Not melded yet: the first meld must reach the minimum.
                             SideCase{"FirstMeld", "Ah Ad As Kh Kd Ks 5s 6s 9c", "4c 3c", "8d 8h",
                                      0, "", "Qs Qc Qs", false},
                             // Six sevens and a joker complete a canasta, and the level goes out.
                             SideCase{"CompletesCanastaAndGoesOut", "7h Jo 9c", "4c 3c", "7s 8h", 7,
                                      "7c 7d 7s 7c 7d", "Qs Qc Qs", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A level on the player's side that ends the hand on the exhausted stock
// deals the next hand inside its turn; the next hand's first draw, which
// the deal gives the player, stays the player's.
TEST(EitherSide, EndingTheHandOnTheEmptyStockLeavesTheNextHandsFirstTurnAlone) {
  for (int level : {LevelBeginner, LevelAdvanced, LevelExpert}) {
    SCOPED_TRACE(level);
    ComputerTable t;
    t.SetPlayerHand(Cards("4c 6d 8s 10h Qc"));
    t.SetOpponentHand(Cards("5c 7d Js"));
    t.SetDiscardPile(Cards("5h 9d"));
    MutableStateForTest(t.Game).Stock.Count = 0;  // the last card was drawn
    t.Game.SetStockExhausted(true);
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Computer = nullptr; });
    SetPosition(t.Game, [&](TGameState& pos) {
      pos.OpponentsTurn = 0;
      pos.Player().TurnPhase = PhaseDraw;
      pos.PlayerStarts = 1;
    });
    const uint32_t hands = t.Game.HandsStarted();
    auto p = MakeLevel(level);
    p->PlaySide(TSide::Player);
    canasta::test::PlayTurn(t.Game, *p);
    ASSERT_EQ(t.Game.HandsStarted(), hands + 1) << "the hand ended and the next was dealt";
    EXPECT_EQ(t.Game.State().Player().Hand.Count, 15);
    EXPECT_EQ(t.Game.State().OpponentsTurn, 0);
    EXPECT_EQ(t.Game.State().Player().TurnPhase, PhaseDraw);
  }
}

}  // namespace
}  // namespace canasta::test
