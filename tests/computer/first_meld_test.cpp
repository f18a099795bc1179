// The computer's first meld is held to the minimum as the player's is: when it
// takes the pile, the minimum is reached with the hand and the top card before
// the rest of the pile comes in; after a draw it lays no first meld short of it.
#include <gtest/gtest.h>

#include "computer_table.h"
#include "support/match_listener.h"
#include "support/position.h"

namespace canasta::test {
namespace {

struct FirstMeldCase {
  const char* Name;
  const char* Hand;
  const char* Pile;  // bottom first, top last
  // What the Beginner does: take the pile, or draw.
  bool BeginnerTakes;
};

class FirstMeldMinimumTest
    : public ::testing::TestWithParam<std::tuple<FirstMeldCase, int /* level */>> {};

TEST_P(FirstMeldMinimumTest, IsReachedBeforeTheRestOfThePile) {
  const auto& [c, level] = GetParam();
  ComputerTable t;
  SetPosition(t.Game, [&](TGameState& pos) {
    pos.Opponent().Score = 3000;  // a first meld of 120
  });
  const int32_t minimum = MinimumMeld(t.Game.State().Opponent().Score);
  t.SetOpponentHand(Cards(c.Hand));
  t.SetDiscardPile(Cards(c.Pile));
  t.SetStock(Cards("5h 9s 6c 8d"));
  bool tookRest = false;
  int32_t valueAtRest = 0;
  MatchListener listener(t.Game);
  listener.OnOpponentMove = [&](const TMove& m) {
    if (!std::holds_alternative<moves::DrawPileRest>(m)) return;
    tookRest = true;
    valueAtRest = t.Game.State().Opponent().MeldValue;
  };
  auto p = MakeLevel(level);
  PlayTurn(t.Game, *p);

  if (tookRest) {
    EXPECT_GE(valueAtRest, minimum);
  }
  const int32_t value = t.Game.MeldValueOfTable(TSide::Opponent);
  EXPECT_TRUE(value == 0 || value >= minimum) << "first meld of " << value;
  if (level == LevelBeginner) {
    EXPECT_EQ(tookRest, c.BeginnerTakes);
  }
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<FirstMeldCase, int>>& info) {
  static const char* const levels[] = {"Beginner", "Advanced", "Expert"};
  return std::string(std::get<0>(info.param).Name) + levels[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstMeldMinimumTest,
    ::testing::Combine(::testing::Values(
                           // Seven fours are a canasta but only 35 points: no wildcard may go
                           // onto a finished canasta, so the pile stays where it is.
                           FirstMeldCase{"CanastaOfFoursIsTooLittle",
                                         "4s 4d 4h 4c 4s 4d Jo Jo 9c 10d 6h", "7c Kc 8d 4h", false},
                           // Four kings are 40: the two jokers the decision counted on go
                           // onto them before the rest of the pile is taken.
                           FirstMeldCase{"KingsReachItWithTheJokers", "Ks Kd Kh Jo Jo 9c 10d 6h",
                                         "Kc Ks 5c Kd", true}),
                       ::testing::Values(0, 1, 2)),
    CaseName);

}  // namespace
}  // namespace canasta::test
