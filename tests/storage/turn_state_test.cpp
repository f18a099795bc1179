// Each side keeps its running turn on its own: the player's pile taking by a
// click and the partner's taking in two steps mark the same fields of the
// side that takes, never the other side's. A saved game holds the player's
// marks alone, so a game saved in the middle of either taking loads back
// the same, and a copy of the game carries the taking on to its undo.
#include <gtest/gtest.h>

#include "storage/saved_game.h"
#include "support/fixture.h"
#include "support/position.h"

namespace canasta::test {
namespace {

std::function<int32_t()> Keys() {
  return [k = 1]() mutable { return k++ * 37 % 1000; };
}

// The side to move holds a pair of kings; a king lies on the frozen pile.
// The player takes it with a click, the partner with its first step.
void TakeThePile(TableFixture& f, TSide mover) {
  if (mover == TSide::Player)
    f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
  else
    f.SetOpponentHand(Cards("Kh Kd 5s 9c"));
  f.SetDiscardPile(Cards("4c 9h Ks"));
  f.Game.TakeTurnSnapshot();
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.DiscardFrozen = 1;
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseDraw : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
  });
  f.Game.Apply(mover,
               mover == TSide::Player ? TMove{moves::TakePile{}} : TMove{moves::DrawPileTop{}});
}

TEST(SavedGameTurnState, APileTakingUnderWayIsTheTakersAloneAndSurvivesSaveAndCopy) {
  struct Case {
    const char* name;
    TSide mover;
    TMove undo;
  };
  const Case cases[] = {
      {"the player's click", TSide::Player, moves::UndoPileTaking{}},
      {"the partner's first step", TSide::Opponent, moves::UndoPile{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    TakeThePile(f, c.mover);
    const TGameState& s = f.Game.State();
    ASSERT_EQ(s.DiscardPile.Count, 2) << f.Host.Status;
    const TTurnState& mine = s.Side(c.mover).Turn;
    const TTurnState& theirs = s.Side(Other(c.mover)).Turn;
    EXPECT_EQ(mine.TopCardPending, 1);
    EXPECT_EQ(mine.PileTakingPending, 1);
    EXPECT_EQ(theirs.TopCardPending, 0);
    EXPECT_EQ(theirs.PileTakingPending, 0);
    EXPECT_EQ(f.Game.OpponentTopCardPending(), c.mover == TSide::Opponent);
    EXPECT_TRUE(f.Game.TurnUnderWay());
    EXPECT_TRUE(f.Game.Check(c.mover, c.undo).Ok());

    // The file holds the player's marks: set for the player's taking, clear
    // for the partner's, and the same bytes once more after loading.
    const std::string text = FormatSavedGame(s, 0, Keys());
    TableFixture other;
    const TParsedGame parsed = ParseSavedGame(text, other.Game.State());
    ASSERT_EQ(parsed.Result, TParsedGame::Ok) << parsed.Detail;
    const TTurnState& loaded = parsed.State.Player().Turn;
    const TTurnState& saved = s.Player().Turn;
    EXPECT_EQ(loaded.PileTakingPending, saved.PileTakingPending);
    EXPECT_EQ(loaded.TopCardPending, saved.TopCardPending);
    EXPECT_EQ(loaded.HasDrawn, saved.HasDrawn);
    EXPECT_EQ(loaded.PileTakingPending, c.mover == TSide::Player ? 1 : 0);
    // The player's taking writes the same file again once loaded. (A file
    // does not say whose the turn snapshot is: the partner's is laid out
    // as the player's once loaded.)
    if (c.mover == TSide::Player) {
      EXPECT_EQ(FormatSavedGame(parsed.State, 0, Keys()), text);
    }

    // A copy takes the taking under way with the position and undoes it.
    TableFixture copy;
    copy.Game.CopyPositionFrom(f.Game);
    ASSERT_TRUE(copy.Game.Check(c.mover, c.undo).Ok());
    const int32_t score = copy.Game.State().Side(c.mover).Score;
    copy.Game.Apply(c.mover, c.undo);
    const TGameState& after = copy.Game.State();
    EXPECT_EQ(after.DiscardPile.Count, 3);
    EXPECT_EQ(after.DiscardPile.Top().Code, Code("Ks"));
    EXPECT_EQ(after.Side(c.mover).Score, score - UndoPilePenalty);
    EXPECT_EQ(after.Side(c.mover).Turn.PileTakingPending, 0);
    EXPECT_EQ(after.Side(c.mover).Turn.TopCardPending, 0);
    EXPECT_FALSE(copy.Game.OpponentTopCardPending());
    EXPECT_EQ(copy.Game.CheckInvariants(), "");
  }
}

// The turn's own counts (the draws while nothing else was done, the cards
// melded from the hand) belong to the side that moves and go with a copy:
// what the partner melded this turn may come back, on the copy too, and
// nothing of it reaches the player's side.
TEST(SavedGameTurnState, TheCardsMeldedThisTurnAreTheMoversAndGoWithACopy) {
  TableFixture f;
  f.SetOpponentHand(Cards("Kh Kd Ks 5s 9c"));
  f.SetStock(Cards("9h"));
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = 1;
    pos.Player().TurnPhase = PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
  });
  f.Game.Apply(TSide::Opponent, moves::DrawNew{});
  EXPECT_FALSE(f.Game.Check(TSide::Opponent, moves::DrawNew{}).Ok()) << "one card a turn";
  for (const char* king : {"Kh", "Kd", "Ks"})
    f.Game.Apply(TSide::Opponent, moves::Meld{Code(king)});
  const moves::Undo back{RankOf(Code("Kd")), Code("Kd")};
  EXPECT_TRUE(f.Game.Check(TSide::Opponent, back).Ok());
  EXPECT_EQ(f.Game.State().Opponent().Turn.Melded[Code("Kd")], 1);
  EXPECT_EQ(f.Game.State().Player().Turn.Melded[Code("Kd")], 0);

  TableFixture copy;
  copy.Game.CopyPositionFrom(f.Game);
  EXPECT_TRUE(copy.Game.Check(TSide::Opponent, back).Ok());
  EXPECT_FALSE(copy.Game.Check(TSide::Opponent, moves::DrawNew{}).Ok());
  copy.Game.Apply(TSide::Opponent, back);
  EXPECT_EQ(copy.Game.State().Opponent().Hand.Count, f.Game.State().Opponent().Hand.Count + 1);
  EXPECT_EQ(copy.Game.CheckInvariants(), "");
}

}  // namespace
}  // namespace canasta::test
