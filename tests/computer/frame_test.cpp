// The turn frame and the routines every level shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "computer_table.h"
#include "harness/meld_audit.h"
#include "support/match_listener.h"
#include "support/position.h"
#include "support/state_writer.h"

namespace canasta::test {
namespace {

struct TakeCase {
  const char* Name;
  const char* Hand;
  const char* Pile;  // bottom first, top last
  int MeldColumn;    // 0: no meld
  const char* Meld;
  bool Frozen;
  bool NaturalPair, AddExistingMeld, AddToCanasta;
  bool Expected;
};

class CanTakeDiscardPileTest : public ::testing::TestWithParam<TakeCase> {};

TEST_P(CanTakeDiscardPileTest, Decides) {
  const TakeCase& c = GetParam();
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) {
    config.Rules.NaturalPair = c.NaturalPair;
    config.Rules.AddExistingMeld = c.AddExistingMeld;
    config.Rules.AddToCanasta = c.AddToCanasta;
  });
  t.SetOpponentHand(Cards(c.Hand));
  t.SetDiscardPile(Cards(c.Pile));
  if (c.MeldColumn) t.SetOpponentMeld(c.MeldColumn, Cards(c.Meld));
  TBeginnerPlayer p;
  p.Attach(t.Game, t.Moves);
  EXPECT_EQ(p.CanTakeDiscardPile(t.Game.State().DiscardPile.Top(), c.Frozen), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanTakeDiscardPileTest,
    ::testing::Values(
        TakeCase{"PairOpen", "Kh Kd 5s 6s", "4c Ks", 0, "", false, true, false, true, true},
        TakeCase{"BlackThreeOnTop", "3s 5s 6s 7s", "4c 3c", 0, "", false, true, false, true, false},
        TakeCase{"WildcardOnTop", "2h 2d 5s 6s", "4c 2s", 0, "", false, true, false, true, false},
        TakeCase{"OneCardEach", "Kh", "Ks", 12, "Kc Kd Kh", false, true, false, true, false},
        TakeCase{"JoinWithTwoInHand", "Kh 5s", "Ks", 12, "Kc Kd Kh", false, true, false, true,
                 true},
        TakeCase{"SingleAndWildNaturalPairOn", "Kh Jo 5s 6s", "4c Ks", 0, "", false, true, false,
                 true, false},
        TakeCase{"SingleAndWildNaturalPairOff", "Kh Jo 5s 6s", "4c Ks", 0, "", false, false, false,
                 true, true},
        TakeCase{"JoinRefusedForExistingMelds", "5s 6s", "4c Ks", 12, "Kc Kd Kh", false, true, true,
                 true, false},
        TakeCase{"JoinFrozenRefused", "5s 6s", "4c Ks", 12, "Kc Kd Kh", true, true, false, true,
                 false},
        TakeCase{"FrozenPair", "Kh Kd 5s", "4c Ks", 0, "", true, true, false, true, true},
        TakeCase{"FrozenSingleAndWild", "Kh Jo 5s", "4c Ks", 0, "", true, false, false, true,
                 false},
        TakeCase{"CanastaClosed", "7h 7h 5s", "4c 7s", 6, "7c 7c 7d 7d 7s Jo Jo", false, true,
                 false, false, false},
        TakeCase{"CanastaOpen", "7h 7h 5s", "4c 7s", 6, "7c 7c 7d 7d 7s Jo Jo", false, true, false,
                 true, true},
        TakeCase{"NewMeldNeedsFourCards", "Kh Kd", "Ks", 0, "", false, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// The frame with a hand that cannot meld: a pile the computer cannot take
// (black three on top) and a stock card that it draws.
class FrameTest : public ::testing::TestWithParam<int> {};

TEST_P(FrameTest, OneCardAndNotEnoughCanastasPasses) {
  ComputerTable t;
  t.SetOpponentHand({});
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("5h"));
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  EXPECT_TRUE(t.Said("message information: The computer passes the discard."));
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 1);
  EXPECT_EQ(t.TopCode(), Code("3c"));
  EXPECT_EQ(t.Game.State().OpponentsTurn, 0);
  EXPECT_EQ(t.Game.State().Opponent().TurnPhase, 8);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

TEST_P(FrameTest, OneCardWithEnoughCanastasDiscardsAndGoesOut) {
  ComputerTable t;
  t.SetPlayerHand(Cards("9d 9h"));
  t.SetOpponentHand({});
  t.SetOpponentMeld(12, Cards("Kc Kc Kd Kd Ks Ks Kh"));
  t.Melded();
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("5h"));
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  EXPECT_FALSE(t.Said("passes the discard"));
  EXPECT_TRUE(t.HandEnded());
  EXPECT_EQ(t.Game.State().WentOut, WentOutOpponent);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

TEST_P(FrameTest, RedThreesAreReplacedAndMelded) {
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.DrawExtra = true; });
  t.SetOpponentHand(Cards("4s 6d 8c 10h Qs"));
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("3d 3h 5h 9s"));
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  EXPECT_EQ(t.Meld(2), 2);                                 // both red threes on the table
  EXPECT_EQ(t.Game.State().Stock.Count, 108 - 5 - 2 - 3);  // two replaced, 5h kept
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 5);      // drew 5h, discarded one
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

TEST_P(FrameTest, RedThreeEmptyingTheStockGetsNoExtraCard) {
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.DrawExtra = true; });
  t.SetOpponentHand(Cards("4s 6d 8c 10h Qs"));
  t.SetStock(Cards("3d"));
  t.SetRestUnderDiscardPile(true);
  t.SetDiscardPile(Cards("3c"));  // black three on top of the rest
  t.SetRestUnderDiscardPile(true);
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  EXPECT_EQ(t.Game.State().Stock.Count, 0);
  EXPECT_EQ(t.Meld(2), 1);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 4);  // nothing came in, one card went out
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

// The value the next turn's going-out bonus is decided by is recorded when
// the computer's turn ends, so it shows through the player's turn.
TEST_P(FrameTest, TheMeldValueBeforeTheNextTurnIsRecordedAtTheEnd) {
  ComputerTable t;
  t.SetOpponentHand(Cards("Ks Kd Kh Qs Qd Qh As Ad Ah 5c 6d 7h 9c 10c 4d"));
  t.SetDiscardPile(Cards("4c 3c"));
  t.SetStock(Cards("5h 9s"));
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  ASSERT_EQ(t.Game.State().OpponentsTurn, 0);
  if (GetParam() == LevelBeginner) {
    EXPECT_GT(t.Game.State().Opponent().MeldValue, 0);
  }
  EXPECT_EQ(t.Game.State().Opponent().MeldValueBeforeTurn, t.Game.State().Opponent().MeldValue);
}

// The Expert plays on after ending the hand; the hand must still be scored
// only once, even when it ends the match and the player stops there.
TEST_P(FrameTest, AnExhaustedStockEndsTheHandOnce) {
  ComputerTable t;
  SetPosition(t.Game, [&](TGameState& pos) {
    pos.Opponent().Score = 6000;  // past the target whatever the hand scores
  });
  t.Host.Answers.push_back("no");  // no new match
  t.SetOpponentHand(Cards("4s 6d 8c 10h Qs"));
  t.SetStock({});
  t.SetRestUnderDiscardPile(true);
  t.SetDiscardPile(Cards("3c"));  // not forced: a black three on top
  t.Game.SetStockExhausted(true);
  auto p = MakeLevel(GetParam());
  PlayTurn(t.Game, *p);
  const auto& said = t.Host.Requests;
  const auto scorings = std::count_if(
      said.begin(), said.end(), [](const std::string& r) { return r.rfind("scoring ", 0) == 0; });
  EXPECT_EQ(scorings, 1);
  EXPECT_EQ(t.Game.InvariantFailure(), "");
}

// The partner's program went away in the middle of its turn: the computer
// plays the turn on without drawing again, and completes a pile taking the
// partner began.
TEST_P(FrameTest, TakesOverATurnThePartnerBegan) {
  for (const bool tookPile : {false, true}) {
    SCOPED_TRACE(tookPile ? "took the pile's top card" : "drew");
    ComputerTable t;
    t.SetOpponentHand(Cards("Kh Kd 4s 6d 8c 10h Qs"));
    t.SetDiscardPile(Cards("5c 9d Ks"));
    auto p = MakeLevel(GetParam());
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Computer = p.get(); });
    SetPosition(t.Game, [&](TGameState& pos) { pos.Opponent().TurnPhase = OpponentPhaseStart; });
    if (tookPile) {
      t.Game.TakePileTop(TSide::Opponent);
      t.Game.MeldFromHand(TSide::Opponent, 0);
      t.Game.MeldFromHand(TSide::Opponent, 0);
    } else {
      t.Game.DrawStockCard(TSide::Opponent);
    }
    const int stock = t.Game.State().Stock.Count;
    ASSERT_TRUE(t.Game.ContinueOpponentTurn());
    EXPECT_EQ(t.Game.State().Stock.Count, stock);  // no second draw
    if (tookPile) {
      EXPECT_EQ(t.Game.State().DiscardPile.Count, 1);  // the rest taken, one card thrown
      EXPECT_GE(t.Meld(12), 3);
    }
    EXPECT_EQ(t.Game.State().OpponentsTurn, 0);
    EXPECT_EQ(t.Game.State().Player().TurnPhase, PhaseDraw);
    EXPECT_EQ(t.Game.CheckInvariants(), "");
    EXPECT_FALSE(t.Game.ContinueOpponentTurn());  // nothing left to take over
  }
}

// The computer pauses and animates between its moves; a takeover asked for
// meanwhile (a timer of the window) must not start a second turn inside it.
TEST_P(FrameTest, NoTurnIsTakenOverWhileTheComputerPlaysOne) {
  ComputerTable t;
  t.SetOpponentHand(Cards("4s 6d 8c 10h Qs"));
  t.SetDiscardPile(Cards("4c 3c"));
  auto p = MakeLevel(GetParam());
  t.Game.Reconfigure([&](TMatchConfig& config) { config.Computer = p.get(); });
  bool tookOver = true;
  p->AfterMelding = [&](const TGame&) { tookOver = t.Game.ContinueOpponentTurn(); };
  t.Game.StartOpponentTurn();
  EXPECT_FALSE(tookOver);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 5);  // one turn: drew one, threw one
}

// Two canastas to go out and one on the table; a pair of fours in the hand
// and a four alone on the pile, onto the computer's meld of fours. Melding
// all three empties the hand: only when that completes the second canasta
// may the turn end so, otherwise a card stays to pass with. Every move of
// the turn must pass the rules a partner's engine holds it to.
struct LastCardCase {
  const char* Name;
  const char* Fours;  // the meld of fours before the turn
  bool GoesOut;
};

const LastCardCase LastCardCases[] = {
    {"a card stays to pass with", "4c 4d 4h", false},
    {"the second canasta goes out", "4c 4c 4d 4h 4h Jo", true},
};

TEST_P(FrameTest, TheLastCardStaysUnlessItGoesOut) {
  for (const LastCardCase& c : LastCardCases) {
    SCOPED_TRACE(c.Name);
    ComputerTable t;
    t.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = 2; });
    t.SetPlayerHand(Cards("9d 9h 10c 10d 5s 6s 7s 8s"));
    t.SetOpponentHand(Cards("4d 4s"));
    t.SetOpponentMeld(12, Cards("Kc Kc Kd Kd Ks Ks Kh"));
    t.SetOpponentMeld(3, Cards(c.Fours));
    t.Melded();
    t.SetDiscardPile(Cards("4s"));
    t.SetStock(Cards("5h 6h 7h"));
    std::vector<std::string> refused;
    MatchListener listener(t.Game);
    listener.OnMoveApplying = [&](TSide side, const TMove& move) {
      const TRefusal r = t.Game.Check(side, move);
      if (!r.Ok())
        refused.push_back("move kind " + std::to_string(move.index()) + ": " +
                          std::string(r.Reason().Source()));
    };
    auto p = MakeLevel(GetParam());
    PlayTurn(t.Game, *p);
    EXPECT_EQ(refused, std::vector<std::string>{});
    // A hand still running keeps a card.
    if (!t.HandEnded()) {
      EXPECT_GE(t.Game.State().Opponent().Hand.Count, 1);
    }
    // The Advanced level takes the four and melds it either way.
    if (GetParam() == 1) {
      EXPECT_EQ(t.HandEnded(), c.GoesOut);
      if (c.GoesOut) {
        EXPECT_EQ(t.Game.State().WentOut, WentOutOpponent);
      } else {
        EXPECT_TRUE(t.Said("passes the discard"));
        EXPECT_EQ(t.Meld(3), 5);
      }
    }
    EXPECT_EQ(t.Game.CheckInvariants(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FrameTest, ::testing::Values(0, 1, 2), [](const auto& info) {
  return std::string(info.param == 0 ? "Beginner" : info.param == 1 ? "Advanced" : "Expert");
});

TEST(MeldWildcardOnto, WithoutWildcardShowsErrorAndLeavesMeld) {
  ComputerTable t;
  t.SetOpponentHand(Cards("5s 6s"));
  t.SetOpponentMeld(9, Cards("10s 10c"));
  TBeginnerPlayer p;
  p.Attach(t.Game, t.Moves);
  p.MeldWildcardOnto(9);
  EXPECT_TRUE(t.Said("message error: Meld error: Wildcard not found."));
  EXPECT_EQ(t.Meld(9), 2);
  EXPECT_EQ(t.Game.State().Opponent().Hand.Count, 2);
}

TEST(MeldWildcardOnto, TakesJokerFirstAndCompletesCanasta) {
  ComputerTable t;
  t.SetOpponentHand(Cards("2h 5s Jo"));
  t.SetOpponentMeld(9, Cards("10s 10c 10d 10h 10s 10c"));
  t.Melded();
  const int32_t before = t.Game.State().Opponent().MeldValue;
  TBeginnerPlayer p;
  p.Attach(t.Game, t.Moves);
  p.MeldWildcardOnto(9);
  EXPECT_EQ(t.Meld(9), 7);
  EXPECT_EQ(t.WildcardsIn(9), 1);
  EXPECT_EQ(p.WildcardsInColumn(9), 1);
  EXPECT_EQ(t.HandOf(0), 0);  // the joker went
  EXPECT_EQ(t.Game.State().Opponent().MeldValue, before + 50);
  EXPECT_EQ(t.Game.State().Opponent().MeldStatus.Canastas, 1);
  EXPECT_EQ(t.Game.CheckInvariants(), "");
}

// The levels' card counts are kept until a card moves. A move that bypasses
// the computer's own routines must not leave them stale unnoticed.
TEST(ComputerCounts, MoveBehindTheComputersBackIsReportedInCheckedGames) {
  ComputerTable t;
  t.Game.Reconfigure([&](TMatchConfig& config) { config.CheckAfterEveryAction = true; });
  t.SetOpponentHand(Cards("Kh 5s 6s"));
  t.SetDiscardPile(Cards("4c Ks"));
  TBeginnerPlayer p;
  p.Attach(t.Game, t.Moves);
  EXPECT_FALSE(p.CanTakeDiscardPile(t.Game.State().DiscardPile.Top(), false)) << "one king only";
  EXPECT_TRUE(t.Game.InvariantFailure().empty());

  // A card out of nowhere: no whole position holds it, so it is written in place.
  AddCard(MutableStateForTest(t.Game).Opponent().Hand, MakeCard(Code("Kd")));
  EXPECT_TRUE(p.CanTakeDiscardPile(t.Game.State().DiscardPile.Top(), false)) << "recounted: a pair";
  EXPECT_NE(t.Game.InvariantFailure().find("stale"), std::string::npos);
}

TEST(MeldAudit, CountsColumnsThePlayersCheckWouldRefuse) {
  ComputerTable t;
  t.SetOpponentHand(Cards("5s"));
  t.SetOpponentMeld(9, Cards("10s 10c"));       // short
  t.SetOpponentMeld(10, Cards("Js Jo 2c 2d"));  // three wildcards, one natural
  t.SetOpponentMeld(1, Cards("Jo 2s"));         // wildcards outside a canasta
  t.SetOpponentMeld(2, Cards("3s 3c 3s"));      // black threes with cards in hand
  t.SetOpponentMeld(11, Cards("Qs Qd Qh 2h"));  // fine
  EXPECT_EQ(CountOddMelds(t.Game), 4);
}

}  // namespace
}  // namespace canasta::test
