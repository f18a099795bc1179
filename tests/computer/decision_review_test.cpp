// The Master's judgement of a single decision: a throw that lets the other
// side go out is marked, with a better card named; a sound one is not.
#include "computer/decision_review.h"

#include <gtest/gtest.h>

#include "computer_table.h"
#include "support/position.h"

namespace canasta::test {
namespace {

// The player has drawn and throws the seven or the five; it holds its
// canasta of tens and a meld of fives. The Computer has its canasta of
// queens, the player has seen it take a pair of sevens, and the pile is
// most of the deck: a seven on top lets it take the pile and go out.
void LayOutThrow(ComputerTable& t) {
  t.SetPlayerHand(Cards("7s 5d"));
  t.SetPlayerMeld(9, Cards("10s 10c 10h 10d 10s 10c 10h"));
  t.SetPlayerMeld(4, Cards("5s 5c 5h"));
  t.SetOpponentHand(Cards("7h 7d"));
  t.SetOpponentMeld(11, Cards("Qs Qc Qh Qd Qs Qc Qh"));
  t.SetRestUnderDiscardPile(true);
  t.SetStock(Cards("4s 4c 4h 6s 6c 6h 8s 8h 9s 9h Js Jc Jh Ks Kc Kh As Ac Ah 6d"));
  t.SetDiscardPile(Cards("8c 9c Qd"));
  SetPosition(t.Game, [&](TGameState& pos) {
    for (TSide s : {TSide::Player, TSide::Opponent})
      pos.Side(s).MeldValue = t.Game.MeldValueOfTable(s);
    pos.OpponentsTurn = 0;
    pos.Player().TurnPhase = PhaseDraw;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
    TKnownCards& known = pos.Opponent().KnownCards;
    known.Count = 0;
    for (int i = 0; i < pos.Opponent().Hand.Count; ++i)
      known.Cards[known.Count++] = pos.Opponent().Hand.Cards[i];
  });
  t.Game.Reconfigure([](TMatchConfig& config) {
    config.Computer = nullptr;
    config.KeepOpponentKnownCards = true;
  });
  t.PlayerHasDrawn();
}

TReviewSettings Budget(int threads = 1) {
  TReviewSettings s;
  s.ThinkMs = 4;
  s.Threads = threads;
  return s;
}

struct ThrowCase {
  const char* Name;
  const char* Thrown;
  bool Marked;
};

const ThrowCase ThrowCases[] = {
    {"TheSevenLetsThemOut", "7s", true},
    {"TheFiveIsSafe", "5d", false},
};

class DecisionReviewThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(DecisionReviewThrow, MarkedOnlyWhenTheMastersCardIsClearlyBetter) {
  const ThrowCase& c = GetParam();
  ComputerTable t;
  LayOutThrow(t);
  TDecisionPoint point;
  point.Kind = TDecisionPoint::TKind::Discard;
  point.Side = TSide::Player;
  point.Move = 9;
  point.Before = t.Game.State();
  point.Thrown = Code(c.Thrown);
  TDecisionJudge judge(Budget());
  const TDecisionVerdict v = judge.Judge(t.Game, point);
  ASSERT_TRUE(v.Judged);
  EXPECT_EQ(v.Move, 9u);
  EXPECT_EQ(v.Choice.Kind, TReviewChoice::TKind::Throw);
  ASSERT_EQ(v.Choice.Cards.size(), 1u);
  EXPECT_EQ(v.Choice.Cards[0], Code(c.Thrown));
  EXPECT_EQ(v.Marked, c.Marked) << "cost " << v.Cost << " ± " << v.Error;
  const std::string text = VerdictText(v).English();
  if (c.Marked) {
    ASSERT_EQ(v.Master.Cards.size(), 1u);
    EXPECT_EQ(v.Master.Cards[0], Code("5d"));
    EXPECT_GT(v.Cost, 500);
    EXPECT_GT(v.Cost, 2 * v.Error);
    EXPECT_EQ(text.rfind("Throwing the 7♠ cost about ", 0), 0u) << text;
    EXPECT_NE(text.find("; the Master would throw the 5♦."), std::string::npos) << text;
  } else {
    EXPECT_EQ(v.Master.Cards, v.Choice.Cards);
    EXPECT_EQ(v.Cost, 0);
    EXPECT_EQ(text, "");
  }
  ASSERT_EQ(t.Game.CheckInvariants(), "");
  // The same verdict on three threads.
  TDecisionJudge threaded(Budget(3));
  const TDecisionVerdict again = threaded.Judge(t.Game, point);
  EXPECT_EQ(again.Cost, v.Cost);
  EXPECT_EQ(again.Error, v.Error);
  EXPECT_EQ(again.Master.Cards, v.Master.Cards);
}

INSTANTIATE_TEST_SUITE_P(Positions, DecisionReviewThrow, ::testing::ValuesIn(ThrowCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace canasta::test
