// The Master: it decides only on what its side can see, alike on any number
// of threads, and a turn worked out on a copy plays the same on the game.
#include "computer/master.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "computer/master_hint.h"
#include "computer/master_search.h"
#include "computer_table.h"
#include "support/position.h"

namespace canasta::test {
namespace {

struct MasterCase {
  const char* Name;
  TSide Side;
  bool Drawn;  // the side has drawn: melds or a discard to choose
  const char* Hand;
  const char* Pile;  // bottom first, top last
  int MeldColumn;    // 0: the side has not melded
  const char* Meld;
  const char* TheirHand;
  const char* TheirMeld;  // in the queens' column of the other side
};

// The position of the case, the side to move.
void LayOut(ComputerTable& t, const MasterCase& c) {
  const bool player = c.Side == TSide::Player;
  using THand = void (TableFixture::*)(const std::vector<int>&);
  using TMeld = void (TableFixture::*)(int, const std::vector<int>&);
  const THand mine = player ? &TableFixture::SetPlayerHand : &TableFixture::SetOpponentHand;
  const THand theirs = player ? &TableFixture::SetOpponentHand : &TableFixture::SetPlayerHand;
  const TMeld myMeld = player ? &TableFixture::SetPlayerMeld : &TableFixture::SetOpponentMeld;
  const TMeld theirMeld = player ? &TableFixture::SetOpponentMeld : &TableFixture::SetPlayerMeld;
  (t.*mine)(Cards(c.Hand));
  (t.*theirs)(Cards(c.TheirHand));
  if (c.MeldColumn) (t.*myMeld)(c.MeldColumn, Cards(c.Meld));
  (t.*theirMeld)(12, Cards(c.TheirMeld));
  t.SetDiscardPile(Cards(c.Pile));
  SetPosition(t.Game, [&](TGameState& pos) {
    for (TSide s : {TSide::Player, TSide::Opponent})
      pos.Side(s).MeldValue = t.Game.MeldValueOfTable(s);
  });
  t.Game.Reconfigure([&](TMatchConfig& config) {
    config.Computer = nullptr;
    config.KeepOpponentKnownCards = true;
  });
  SetPosition(t.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = player ? 0 : 1;
    pos.Player().TurnPhase = player ? PhaseDraw : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
  });
  if (c.Drawn) {
    if (player)
      t.PlayerHasDrawn();
    else
      SetPosition(t.Game, [&](TGameState& pos) { pos.Opponent().TurnPhase = OpponentPhaseDrawn; });
  }
}

std::vector<std::pair<int, int>> IdsOfPile(const TCardPile& pile) {
  std::vector<std::pair<int, int>> ids;
  for (int i = 0; i < pile.Count; ++i) ids.emplace_back(pile.Cards[i].Code, pile.Cards[i].Deck);
  return ids;
}

std::string Describe(const TMasterMove& m) {
  std::string s = std::to_string(static_cast<int>(m.Kind)) + ":";
  for (const TCardId& id : m.Cards)
    s += " " + std::to_string(id.Code) + "/" + std::to_string(id.Deck);
  return s;
}

TMasterSettings Quick(int threads = 1) {
  TMasterSettings s;
  s.ThinkMs = 3;
  s.Threads = threads;
  s.WallCapMs = 0;
  return s;
}

const MasterCase Cases[] = {
    // A pair of kings on a pile the side could take or leave.
    {"PileOrStock", TSide::Opponent, false, "Kh Kd 5s 6s 7h 9c Qh 4d", "4c Qd 9d Ks", 7, "7c 7d 7s",
     "8s 8c Jh Jd 10s 6d", "Qs Qc Qs"},
    {"PileOrStockAsPlayer", TSide::Player, false, "Kh Kd 5s 6s 7h 9c Qh 4d", "4c Qd 9d Ks", 7,
     "7c 7d 7s", "8s 8c Jh Jd 10s 6d", "Qs Qc Qs"},
    // Drawn: which card of a mixed hand to throw.
    {"WhichDiscard", TSide::Opponent, true, "Kh 5s 6s 9c Jh 4d 8h", "4c 9d", 7, "7c 7d 7s",
     "8s 8c Jh Jd 10s 6d 5d", "Qs Qc Qs"},
    {"WhichDiscardAsPlayer", TSide::Player, true, "Kh 5s 6s 9c Jh 4d 8h", "4c 9d", 7, "7c 7d 7s",
     "8s 8c Jh Jd 10s 6d 5d", "Qs Qc Qs"},
    // Not melded yet, the first meld within reach.
    {"FirstMeld", TSide::Opponent, true, "Ah Ad As Kh Kd Ks 5s 6s 9c", "4c 10c", 0, "",
     "8s 8c Jh Jd 10s 6d 5d", "Qs Qc Qs"},
};

class MasterHonestyTest : public ::testing::TestWithParam<MasterCase> {};

// Dealing the hidden cards (the other hand and the stock) anew never
// changes the Master's move: it cannot have looked at them.
TEST_P(MasterHonestyTest, ReshufflingTheHiddenCardsNeverChangesTheMove) {
  const MasterCase& c = GetParam();
  ComputerTable t;
  LayOut(t, c);
  const TMasterMove seen = MasterNextMove(t.Game, c.Side, Quick());
  EXPECT_NE(seen.Kind, TMasterMove::TKind::None);
  for (uint64_t seed : {11u, 12u, 13u}) {
    ComputerTable other;
    LayOut(other, c);
    SetPosition(other.Game, [&](TGameState& pos) { DealHiddenCards(pos, c.Side, seed); });
    ASSERT_EQ(other.Game.CheckInvariants(), "");
    const TCardPile& theirs = other.Game.State().Side(Other(c.Side)).Hand;
    ASSERT_FALSE(std::equal(theirs.Cards.begin(), theirs.Cards.begin() + theirs.Count,
                            t.Game.State().Side(Other(c.Side)).Hand.Cards.begin()))
        << "the other hand was dealt anew";
    const TMasterMove again = MasterNextMove(other.Game, c.Side, Quick());
    EXPECT_EQ(Describe(again), Describe(seen)) << "hidden cards dealt with seed " << seed;
  }
}

// The thread count spreads the same playouts: the same move on one or three.
TEST_P(MasterHonestyTest, TheThreadCountNeverChangesTheMove) {
  const MasterCase& c = GetParam();
  ComputerTable t;
  LayOut(t, c);
  EXPECT_EQ(Describe(MasterNextMove(t.Game, c.Side, Quick(3))),
            Describe(MasterNextMove(t.Game, c.Side, Quick(1))));
}

INSTANTIATE_TEST_SUITE_P(Positions, MasterHonestyTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The plan's first decision: those after the draw depend on the card drawn.
std::string DescribeFirst(const TMasterPlan& plan) {
  std::string s = plan.Complete ? "complete" : "incomplete";
  for (const TMasterDecision& d : plan.Decisions) {
    s += " " + std::to_string(static_cast<int>(d.Kind)) + ":" + std::to_string(d.Position) + ":" +
         std::to_string(d.TakePile) + ":" + std::to_string(d.Discard.HandIndex) + ":" +
         std::to_string(d.Discard.FromMelds) + ":" + std::to_string(d.Discard.MeldIndex) + ":" +
         std::to_string(d.Melding);
    break;
  }
  return s;
}

// The turn the Master plans after it saw the other side draw, leave the pile
// of nines (it had melded: a pair would have taken it) and throw a king: its
// worlds are weighted by that, and still neither a new deal of the hidden
// cards nor the thread count changes its decision.
TEST(MasterHonestyWithReading, NeitherTheHiddenCardsNorTheThreadsChangeTheDecision) {
  const MasterCase& c = Cases[0];
  const auto plan = [&](std::optional<uint64_t> hidden, int threads) {
    ComputerTable t;
    LayOut(t, c);
    TMasterPlayer master(Quick(threads));
    master.PlaySide(c.Side);
    TGameState before = t.Game.State();
    --before.DiscardPile.Count;  // the king was not thrown yet
    master.Reading().MyTurnEnded(before, c.Side, t.Game.HandsStarted());
    if (hidden)
      SetPosition(t.Game, [&](TGameState& pos) { DealHiddenCards(pos, c.Side, *hidden); });
    TTableReading read = master.Reading();
    read.MyTurnBegins(t.Game.State(), c.Side, t.Game.HandsStarted());
    const TDealWeights w = read.Weights(t.Game.State(), c.Side);
    EXPECT_LT(w.Hand[RankOf(Code("Ks"))], 0.5);
    EXPECT_LT(w.Hand[RankOf(Code("9s"))], 0.5);
    TSilentHost host;
    TGame copy(host);
    copy.CopyPositionFrom(t.Game);
    copy.Reconfigure([&](TMatchConfig& config) { config.KeepOpponentKnownCards = true; });
    const TMasterPlan p = master.PlanTurn(copy);
    EXPECT_FALSE(p.Decisions.empty());
    return DescribeFirst(p);
  };
  const std::string seen = plan(std::nullopt, 1);
  for (uint64_t seed : {11u, 12u, 13u})
    EXPECT_EQ(plan(seed, 1), seen) << "hidden cards dealt with seed " << seed;
  EXPECT_EQ(plan(std::nullopt, 2), seen) << "two threads";
}

// Dealing the hidden cards keeps the cards the side has seen in the other
// hand, and never puts a red three there.
TEST(MasterWorlds, SeenCardsStayAndRedThreesStayInTheStock) {
  ComputerTable t;
  t.SetOpponentHand(Cards("Kh Kd 5s 6s"));
  t.SetPlayerHand(Cards("9c 9d 4h"));
  t.SetDiscardPile(Cards("4c Qd"));
  t.SetStock(Cards("3h 3d 3h 3d"));
  t.Game.AddKnownCard(TSide::Player, t.Game.State().Player().Hand.Cards[1]);  // the 9d
  for (uint64_t seed = 0; seed < 50; ++seed) {
    ComputerTable w;
    w.SetOpponentHand(Cards("Kh Kd 5s 6s"));
    w.SetPlayerHand(Cards("9c 9d 4h"));
    w.SetDiscardPile(Cards("4c Qd"));
    w.SetStock(Cards("3h 3d 3h 3d"));
    w.Game.AddKnownCard(TSide::Player, w.Game.State().Player().Hand.Cards[1]);
    SetPosition(w.Game, [&](TGameState& pos) { DealHiddenCards(pos, TSide::Opponent, seed); });
    ASSERT_EQ(w.Game.CheckInvariants(), "") << seed;
    const TCardPile& hand = w.Game.State().Player().Hand;
    EXPECT_EQ(hand.Cards[1].Code, Code("9d")) << seed;
    for (int i = 0; i < hand.Count; ++i) EXPECT_FALSE(IsRedThree(hand.Cards[i].Code)) << seed;
    EXPECT_EQ(w.Game.State().Opponent().Hand.Count, 4);
  }
}

// A turn worked out on a copy plays on the game without searching again,
// and leaves the game as it left the copy.
TEST(MasterPlan, ATurnPlannedOnACopyReplaysOnTheGame) {
  for (const MasterCase& c : Cases) {
    if (c.Drawn) continue;
    SCOPED_TRACE(c.Name);
    ComputerTable t;
    LayOut(t, c);
    TMasterPlayer master(Quick(2));
    master.PlaySide(c.Side);
    TSilentHost host;
    TGame copy(host);
    copy.CopyPositionFrom(t.Game);
    copy.Reconfigure([&](TMatchConfig& config) { config.KeepOpponentKnownCards = true; });
    TMasterPlan plan = master.PlanTurn(copy);
    ASSERT_TRUE(plan.Complete);
    ASSERT_FALSE(plan.Decisions.empty());
    const size_t decisions = plan.Decisions.size();
    master.FollowPlan(std::move(plan));
    PlayTurn(t.Game, master);
    EXPECT_EQ(master.Searches, 0);
    EXPECT_EQ(master.Replayed, static_cast<int64_t>(decisions));
    EXPECT_EQ(t.Game.CheckInvariants(), "");
    for (TSide s : {TSide::Player, TSide::Opponent}) {
      EXPECT_EQ(IdsOfPile(t.Game.State().Side(s).Hand), IdsOfPile(copy.State().Side(s).Hand));
      EXPECT_EQ(IdsOfPile(t.Game.State().Side(s).Melds), IdsOfPile(copy.State().Side(s).Melds));
    }
    EXPECT_EQ(IdsOfPile(t.Game.State().DiscardPile), IdsOfPile(copy.State().DiscardPile));
  }
}

// The Master's turn leaves the game's random numbers alone: they shuffle
// the decks to come.
TEST(MasterPlan, ATurnLeavesTheGamesRandomNumbersAlone) {
  for (const MasterCase& c : Cases) {
    SCOPED_TRACE(c.Name);
    ComputerTable t;
    LayOut(t, c);
    const TRandom before = t.Game.Rng;
    const uint32_t hand = t.Game.HandsStarted();
    TMasterPlayer master(Quick());
    master.PlaySide(c.Side);
    PlayTurn(t.Game, master);
    ASSERT_EQ(t.Game.HandsStarted(), hand) << "no new deal in the turn";
    TRandom expected = before;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Game.Rng.Below(1000000), expected.Below(1000000));
  }
}

// A plan from another position is not followed: the game's turn searches.
TEST(MasterPlan, APlanForAnotherPositionIsSearchedAgain) {
  const MasterCase& c = Cases[0];
  ComputerTable t;
  LayOut(t, c);
  TMasterPlayer master(Quick());
  master.PlaySide(c.Side);
  TMasterPlan plan;
  plan.Complete = true;
  plan.Decisions.push_back({TMasterDecision::TKind::Pile, 12345, true, {}});
  master.FollowPlan(plan);
  PlayTurn(t.Game, master);
  EXPECT_EQ(master.Replayed, 0);
  EXPECT_GT(master.Searches, 0);
}

// A cancelled search stops at once and its plan is marked incomplete.
TEST(MasterPlan, ACancelledPlanIsIncomplete) {
  ComputerTable t;
  LayOut(t, Cases[0]);
  TMasterSettings s = Quick();
  s.ThinkMs = 100000;  // would run for minutes
  TMasterPlayer master(s);
  master.PlaySide(Cases[0].Side);
  std::atomic<bool> cancel{true};
  TSilentHost host;
  TGame copy(host);
  copy.CopyPositionFrom(t.Game);
  EXPECT_FALSE(master.PlanTurn(copy, &cancel).Complete);
}

}  // namespace
}  // namespace canasta::test
