// The measure of the Master's worlds: dealt with weights that point at the
// other hand's real cards they match it better than the uniform deal, and
// worse with weights that point away.
#include <gtest/gtest.h>

#include "computer_table.h"
#include "harness/world_check.h"

namespace canasta::test {
namespace {

// The other side (the player) holds kings and fives; the stock none of
// either but plenty of everything else.
void LayOutHidden(ComputerTable& t) {
  t.SetPlayerHand(Cards("Kh Kd Ks 5s 5h 5d"));
  t.SetOpponentHand(Cards("9c 9d 4h"));
  t.SetDiscardPile(Cards("4c Qd"));
  t.SetStock(Cards("6s 6h 7s 7h 8s 8h 10s 10h Js Jh Qs Qh As Ah 6d 7d 8d 10d Jd Ad"));
}

TEST(MasterWorldMeasure, WeightsTowardTheRealHandScoreAboveUniform) {
  ComputerTable t;
  LayOutHidden(t);
  const TGameState& s = t.Game.State();
  TDealWeights toward, away;
  for (int r : {RankOf(Code("Kh")), RankOf(Code("5s"))}) {
    toward.Hand[r] = 20.0;
    away.Hand[r] = 0.05;
  }
  const TWorldFigures uniform = CheckWorlds(s, TSide::Opponent, nullptr, 200, 7);
  const TWorldFigures better = CheckWorlds(s, TSide::Opponent, &toward, 200, 7);
  const TWorldFigures worse = CheckWorlds(s, TSide::Opponent, &away, 200, 7);
  EXPECT_EQ(uniform.Decisions, 1);
  EXPECT_EQ(uniform.HandCards, 6 * 200);
  // Six of 26 hidden cards in the hand: about 6 * 6 / 26 matched by rank.
  EXPECT_NEAR(uniform.HitRate(), 0.25, 0.1);
  EXPECT_GT(better.HitRate(), 0.6);
  EXPECT_LT(worse.HitRate(), 0.1);
  EXPECT_GT(better.MeanLogLikelihood(), uniform.MeanLogLikelihood());
  EXPECT_LT(worse.MeanLogLikelihood(), uniform.MeanLogLikelihood());
}

// The cards the side has seen in the other hand are not counted: they are
// placed, not dealt, and every world has them.
TEST(MasterWorldMeasure, SeenCardsAreNotCounted) {
  ComputerTable t;
  LayOutHidden(t);
  for (int i = 0; i < 3; ++i)
    t.Game.AddKnownCard(TSide::Player, t.Game.State().Player().Hand.Cards[i]);
  const TWorldFigures f = CheckWorlds(t.Game.State(), TSide::Opponent, nullptr, 50, 3);
  EXPECT_EQ(f.HandCards, 3 * 50);
}

}  // namespace
}  // namespace canasta::test
