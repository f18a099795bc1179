/*
 * Exercises TGame through a TableFixture, whose Set helpers lay cards into a position and whose
 * RecordingHost collects what the game asks of the window: repaints, messages, animations and
 * quitting. The tests cover the fixture itself, the per-column counters, meld values, turn
 * snapshots and copying a position for a look ahead. They also cover the opponent's hand row,
 * invariant checks, known cards and network tokens. Outside edits go through SetPosition, except
 * where a test must break an invariant and uses MutableStateForTest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/random_player.h"
#include "harness/simple_opponent.h"
#include "support/fixture.h"
#include "support/laid_out.h"
#include "support/state_writer.h"

namespace canasta::test {
namespace {

TEST(Fixture, LaysOutAPositionThatKeepsAllCards) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh Kd 5s Jo"));
  f.SetPlayerMeld(7, Cards("8s 8c 8d"));
  // Seven cards with a joker, which the fixture records as a mixed canasta, checked below.
  f.SetOpponentMeld(9, Cards("10s 10c 10d 10h 10s 10c Jo"));
  f.SetDiscardPile(Cards("4c Ks"));
  f.SetStock(Cards("9h 2c"));
  const TGame& g = f.Game;
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
  EXPECT_EQ(g.State().Player().Hand.Count, 4);
  EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("Ks"));
  EXPECT_EQ(g.State().Stock.Top().Code, Code("9h"));
  // The first card named in SetStock ends on top, at the last index, with 2c under it.
  EXPECT_EQ(g.State().Stock.Cards[g.State().Stock.Count - 2].Code, Code("2c"));
  // Hand columns by rank; melds by column, the canasta squared and recorded.
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerHand, 0),
            (TPoint{LayoutOf(g).ColumnX(12), LayoutOf(g).PlayerHandTop + 12}));
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerHand, 1).Y, LayoutOf(g).PlayerHandTop + 24);
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerMelds, 2).Y, LayoutOf(g).PlayerMeldTop + 36);
  EXPECT_EQ(g.State().Opponent().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Opponent().MeldStatus.CanastaKind[9], MixedCanasta);
  // The seventh card of the squared canasta lies 12 above the opponent's meld top like all its
  // cards, instead of climbing one step per card.
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentMelds, 6).Y, LayoutOf(g).OpponentMeldTop - 12);
  // The second ten of spades comes from the second deck.
  EXPECT_EQ(g.State().Opponent().Melds.Cards[4].Deck, 1);
}

TEST(Fixture, RestUnderDiscardPileLeavesAShortStock) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh"));
  f.SetStock(Cards("9h"));
  f.SetRestUnderDiscardPile(true);
  // Resting the rest under the discard pile keeps the one stock card set above, and the card check
  // still passes.
  EXPECT_EQ(f.Game.State().Stock.Count, 1);
  EXPECT_EQ(CheckCardInvariant(f.Game.State()), "");
}

TEST(Fixture, CardNames) {
  // Codes run from two to ace within a suit: 2s is 1 and As is 13, and "10" and "T" name the same
  // rank.
  EXPECT_EQ(Code("2s"), 1);
  EXPECT_EQ(Code("As"), 13);
  EXPECT_EQ(Code("3d"), RedThreeDiamonds);
  EXPECT_EQ(Code("3h"), RedThreeHearts);
  EXPECT_EQ(Code("3c"), BlackThreeClubs);
  EXPECT_EQ(Code("10h"), 48);
  EXPECT_EQ(Code("Th"), 48);
  EXPECT_EQ(Code("Jh"), 49);
  EXPECT_EQ(Code("Jo"), JokerCode);
  // An unknown rank throws instead of giving a code.
  EXPECT_THROW(Code("1s"), std::invalid_argument);
}

bool HasRequest(const RecordingHost& h, const std::string& line) {
  // Requests hold whole lines, so the match must be exact.
  return std::find(h.Requests.begin(), h.Requests.end(), line) != h.Requests.end();
}

TEST(Counters, MeldColumnsComeFromPositionHandsFromRank) {
  TableFixture f;
  TGame& g = f.Game;
  // A wildcard melded onto the sevens lies in column 6 and counts there.
  f.SetPlayerMeld(6, Cards("7s 7c 2d"));
  f.SetPlayerMeld(2, Cards("3h"));
  f.SetPlayerHand(Cards("Jo 2s 7h Kd"));
  f.SetOpponentMeld(12, Cards("Ks Kc Jo"));
  f.SetOpponentHand(Cards("4s 4c"));
  g.CountColumns();
  // The 2d counts in column 6 with the sevens, not under twos in column 1, because meld counts
  // follow the card's column.
  EXPECT_EQ(g.State().Player().MeldCount[6], 3);
  EXPECT_EQ(g.State().Player().MeldCount[1], 0);
  EXPECT_EQ(g.State().Player().MeldCount[2], 1);
  // Hand counts follow rank: the joker in 0, the 2s in 1, the 7h in 6; the opponent's two fours
  // land in 3.
  EXPECT_EQ(g.State().Player().HandCount[0], 1);
  EXPECT_EQ(g.State().Player().HandCount[1], 1);
  EXPECT_EQ(g.State().Player().HandCount[6], 1);
  EXPECT_EQ(g.State().Opponent().MeldCount[12], 3);
  EXPECT_EQ(g.State().Opponent().HandCount[3], 2);

  // The larger recount adds per-rank counts and leaves the player's hand alone.
  f.SetDiscardPile(Cards("9h 9d Qs"));
  // Hand index 2 is the 7h, which becomes the one known seven checked below.
  g.AddKnownCard(TSide::Player, g.State().Player().Hand.Cards[2]);
  // Marks the player's hand counts so the test can see that CountAllCards leaves them alone.
  SetPosition(g, [&](TGameState& pos) { pos.Player().HandCount.fill(-1); });
  g.CountAllCards();
  EXPECT_EQ(g.State().Player().MeldRankCount[6], 2) << "naturals of the sevens";
  // Rank counts follow the card itself: the 2d of the sevens counts under twos and the joker of
  // the opponent's kings under 0.
  EXPECT_EQ(g.State().Player().MeldRankCount[1], 1);
  EXPECT_EQ(g.State().Opponent().MeldRankCount[12], 2);
  EXPECT_EQ(g.State().Opponent().MeldRankCount[0], 1);
  EXPECT_EQ(g.State().DiscardRankCount[8], 2);
  EXPECT_EQ(g.State().KnownRankCount[6], 1);
  EXPECT_EQ(g.State().Player().MeldCount[6], 3);
  EXPECT_EQ(g.State().Player().HandCount[0], -1);
}

TEST(Counters, MeldValueCountedOnlyOrAllColumns) {
  TableFixture f;
  f.SetPlayerMeld(12, Cards("Ks Kc Jo"));  // 70
  f.SetPlayerMeld(8, Cards("9s 9c"));      // 20, too short to count
  f.SetPlayerMeld(2, Cards("3h 3d"));      // red threes never count
  // Counted columns only: 10 + 10 for the kings and 50 for the joker make 70; counting all columns
  // adds the short nines' 20 for 90.
  EXPECT_EQ(f.Game.PlayerMeldValueOfTable(false), 70);
  EXPECT_EQ(f.Game.PlayerMeldValueOfTable(true), 90);
  f.SetOpponentMeld(12, Cards("Ks Kc Jo"));
  f.SetOpponentMeld(2, Cards("3h"));
  // The opponent's lone red three adds nothing, leaving the kings' 70.
  EXPECT_EQ(f.Game.MeldValueOfTable(TSide::Opponent), 70);
}

TEST(Snapshot, RestoreBringsBackHandMeldsStatusAndPile) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("5s 6s"));
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetDiscardPile(Cards("4h Kd"));
  g.TakeTurnSnapshot();
  const TGameState before = g.State();
  // Takes the top discard and a hand card, sets a status and empties the melds, all of which the
  // restore must undo.
  SetPosition(g, [&](TGameState& pos) {
    TakeTopCard(pos.DiscardPile);
    RemoveCardAt(pos.Player().Hand, 0);
    pos.Player().MeldStatus.Canastas = 3;
    pos.Player().Melds.Count = 0;
  });
  g.RestoreTurnSnapshot();
  EXPECT_EQ(g.State().Player().Hand.Cards, before.Player().Hand.Cards);
  EXPECT_EQ(g.State().Player().Melds.Count, 3);
  EXPECT_EQ(g.State().Player().MeldStatus, before.Player().MeldStatus);
  EXPECT_EQ(g.State().DiscardPile.Count, 2);
}

// The piles, scores and turn of a game, as text to compare two games by.
std::string Position(const TGame& g) {
  std::string out;
  for (const TCardPile* pile :
       {&g.State().Stock, &g.State().DiscardPile, &g.State().Opponent().Hand,
        &g.State().Player().Hand, &g.State().Opponent().Melds, &g.State().Player().Melds}) {
    for (int i = 0; i < pile->Count; ++i)
      out +=
          std::to_string(pile->Cards[i].Code) + "." + std::to_string(pile->Cards[i].Column) + " ";
    out += "| ";
  }
  return out + std::to_string(g.State().Player().Score) + ":" +
         std::to_string(g.State().Opponent().Score) + " " +
         std::to_string(g.State().Player().TurnPhase) + " " +
         std::to_string(g.State().DiscardFrozen) + " " + g.State().MeldError.Reason().English();
}

// A look ahead plays on from a copied position: it must go exactly as the
// original would, by the same rules, layout and random numbers, and leave
// the original alone.
TEST(Copy, ACopiedPositionPlaysOnAsTheOriginal) {
  TableFixture f(5);
  TGame& g = f.Game;
  // The second call only drops InitialBlock from the player's own rules, which takes hold at the
  // next deal's freeze.
  g.Reconfigure([&](TMatchConfig& config) {
    config.Rules = HoyleRules();
    config.Options.OwnRules = HoyleRules();
  });
  g.Reconfigure([&](TMatchConfig& config) {
    config.Options.OwnRules.InitialBlock = false;
  });  // the next deal's freeze
  LayOut(g, ComputeLayout(2));
  g.NewGame();
  TRandomPlayer warmUp = RandomPlayerFor(g, 3);
  // Four random turns move the game off its fresh deal before the copy is taken.
  for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(warmUp.PlayTurn(g));

  RecordingHost otherHost;
  // Its own host and another seed: the copy must take its random numbers from g to play alike.
  TGame copy(otherHost, otherHost, 99);
  // Another computer and no delay, which the copy's play must not depend on.
  copy.Reconfigure([&](TMatchConfig& config) {
    config.Computer = &SimpleOpponent();
    config.MoveDelay = 0;
  });
  copy.CopyPositionFrom(g);
  const std::string before = Position(g);
  ASSERT_EQ(Position(copy), before);

  // Both players are built from g with seed 17, so they make the same choices on equal positions.
  TRandomPlayer onCopy = RandomPlayerFor(g, 17), onOriginal = RandomPlayerFor(g, 17);
  // Cleared so any request the copy makes to the original's host shows in the check below.
  f.Host.Requests.clear();
  for (int turn = 0; turn < 12; ++turn) ASSERT_TRUE(onCopy.PlayTurn(copy));
  EXPECT_EQ(Position(g), before) << "the original moved";
  EXPECT_TRUE(f.Host.Requests.empty()) << "the copy shows on its own host";
  for (int turn = 0; turn < 12; ++turn) ASSERT_TRUE(onOriginal.PlayTurn(g));
  EXPECT_EQ(Position(copy), Position(g));
  // A new deal shuffles by the copied random numbers and freezes by the options.
  copy.DealHand();
  g.DealHand();
  EXPECT_EQ(Position(copy), Position(g));
  EXPECT_EQ(copy.InvariantFailure(), "");
}

TEST(OpponentMoves, AddToHandGoesRightOfTheRightmostCard) {
  TableFixture f;
  TGame& g = f.Game;
  TCard c = MakeCard(Code("Kh"));
  g.AddToHand(TSide::Opponent, c);
  // A card added with no source lies face down at the left of the top row and is not animated.
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, 0), (TPoint{LayoutOf(g).LeftMargin, 5}));
  EXPECT_EQ(g.State().Opponent().Hand.Cards[0].FaceUp, 0);
  EXPECT_EQ(f.Host.Animations, 0);
  SetPosition(g, [&](TGameState& pos) { pos.OpponentCardsShown = 1; });
  // With one card shown and the card coming from the stock, it lies face up, is animated once, and
  // sits 12 pixels right of the first.
  g.AddToHand(TSide::Opponent, MakeCard(Code("Qh")), OnStock);
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, 1).X, LayoutOf(g).LeftMargin + 12);
  EXPECT_EQ(g.State().Opponent().Hand.Cards[1].FaceUp, 1);
  EXPECT_EQ(f.Host.Animations, 1);
}

// The row along the top closes up when a card leaves it (the partner melds
// from its hand): the whole row is repainted, as when a card joins it.
TEST(OpponentMoves, TheRowIsRepaintedWhenACardLeavesIt) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetOpponentHand(Cards("4s 5s 6s 7s"));
  f.Host.RecordPainting = true;
  f.Host.Requests.clear();
  g.RemoveFromHand(TSide::Opponent, 1);
  // The repainted row spans the full window width and a card height plus 10, from the top-left
  // corner.
  const std::string row = "repaint 0,0 " + std::to_string(LayoutOf(g).WindowWidth) + "x" +
                          std::to_string(LayoutOf(g).CardHeight + 10);
  EXPECT_TRUE(HasRequest(f.Host, row));
}

TEST(OpponentMoves, RemoveClosesTheRowAndRefusesABadIndex) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetOpponentHand(Cards("4s 5s 6s 7s"));
  g.RemoveFromHand(TSide::Opponent, 1);
  ASSERT_EQ(g.State().Opponent().Hand.Count, 3);
  EXPECT_EQ(g.State().Opponent().Hand.Cards[1].Code, Code("6s"));
  // After a removal the row is laid out again at 10 pixels a card, closing the gap.
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, 1).X, LayoutOf(g).LeftMargin + 10);
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, 2).X, LayoutOf(g).LeftMargin + 20);
  // Indexes below 0 or at or past Count report an internal failure and ask the host to quit,
  // changing no pile.
  for (int bad : {-1, 3, 200}) {
    f.Host.Requests.clear();
    f.Host.QuitRequested = false;
    g.RemoveFromHand(TSide::Opponent, bad);
    EXPECT_TRUE(
        HasRequest(f.Host, "message error: Internal Failure removing card from computer's hand"));
    EXPECT_TRUE(f.Host.QuitRequested);
    EXPECT_EQ(g.State().Opponent().Hand.Count, 3) << "the piles stay untouched";
  }
  // A bad index to MeldFromHand gives back a card with code 0 and melds nothing.
  EXPECT_EQ(g.MeldFromHand(TSide::Opponent, 7).Code, 0);
  EXPECT_EQ(g.State().Opponent().Melds.Count, 0);
}

TEST(OpponentMoves, MeldFromHandGrowsUpwardAndSquaresCanastas) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetOpponentHand(Cards("Kh 3d Kd Ks"));
  f.SetOpponentMeld(12, Cards("Kh Kd Kc Kc Jo"));
  // The hand is Kh 3d Kd Ks, so index 0 takes the Kh and leaves 3d Kd Ks.
  const TCard king = g.MeldFromHand(TSide::Opponent, 0);
  auto lastPlace = [&] {
    return PlaceOf(g, TPileKind::OpponentMelds, g.State().Opponent().Melds.Count - 1);
  };
  // The sixth king climbs 6 × 12 pixels above the opponent's meld top.
  EXPECT_EQ(lastPlace(), (TPoint{LayoutOf(g).ColumnX(12), LayoutOf(g).OpponentMeldTop - 6 * 12}));
  EXPECT_EQ(king.FaceUp, 1);
  // MeldValue grows only by what MeldFromHand adds, the king's 10; the five cards laid by the
  // fixture are not in it.
  EXPECT_EQ(g.State().Opponent().MeldValue, 10);
  // The seventh card completes the canasta, which squares the column.
  g.MeldFromHand(TSide::Opponent, 1);
  EXPECT_EQ(g.State().Opponent().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Opponent().MeldStatus.CanastaKind[12], MixedCanasta);
  for (int i = 0; i < g.State().Opponent().Melds.Count; ++i)
    EXPECT_EQ(PlaceOf(g, TPileKind::OpponentMelds, i).Y, LayoutOf(g).OpponentMeldTop - 12);
  // An eighth card lies squared too; a red three goes to the threes for nothing.
  g.MeldFromHand(TSide::Opponent, 1);
  EXPECT_EQ(lastPlace().Y, LayoutOf(g).OpponentMeldTop - 12);
  EXPECT_EQ(g.State().Opponent().MeldStatus.Canastas, 1);
  const int32_t value = g.State().Opponent().MeldValue;
  // Index 0 is the 3d, the last card in the hand.
  const TCard three = g.MeldFromHand(TSide::Opponent, 0);
  EXPECT_EQ(three.Column, ThreesColumn);
  EXPECT_EQ(g.State().Opponent().MeldValue, value);
  EXPECT_EQ(g.State().Opponent().Hand.Count, 0);
  EXPECT_EQ(g.CheckInvariants(), "");
}

TEST(Invariants, CatchAMisplacedCardAndKeepTheCounters) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  EXPECT_EQ(g.CheckInvariants(), "");
  // Counters set to 42 show whether CheckInvariants recounts them.
  SetPosition(g, [&](TGameState& pos) { pos.Player().MeldCount.fill(42); });
  MutableStateForTest(g).Player().Melds.Cards[1].Column = ColumnCount;  // outside the 14 columns
  EXPECT_NE(g.CheckInvariants(), "");
  EXPECT_EQ(g.State().Player().MeldCount[8], 42) << "counters are left as they were";
  SetPosition(g, [&](TGameState& pos) { pos.Player().Melds.Cards[1].Column = 8; });
  MutableStateForTest(g).Player().Melds.Count = 2;  // a card lost
  EXPECT_NE(g.CheckInvariants(), "");
}

TEST(KnownCards, LeaveByCode) {
  TableFixture f;
  TGame& g = f.Game;
  g.AddKnownCard(TSide::Player, MakeCard(Code("Kh")));
  g.AddKnownCard(TSide::Player, MakeCard(Code("Qh")));
  g.AddKnownCard(TSide::Player, MakeCard(Code("Kh"), 1));
  // Removal matches by code only and takes the first match, so the deck-0 Kh at index 0 leaves,
  // not the deck-1 card named.
  g.RemoveKnownCard(TSide::Player, MakeCard(Code("Kh"), 1));
  ASSERT_EQ(g.State().Player().KnownCards.Count, 2);
  EXPECT_EQ(g.State().Player().KnownCards.Cards[0].Code, Code("Qh"));
  // A code not held leaves the known cards as they were.
  g.RemoveKnownCard(TSide::Player, MakeCard(Code("As")));
  EXPECT_EQ(g.State().Player().KnownCards.Count, 2);
}

TEST(Network, TokensOnlyInANetworkGame) {
  TableFixture f;
  // Outside a network game a move sends no token.
  f.Game.ReportMove(moves::Discard{13});
  EXPECT_TRUE(f.Host.Requests.empty());
  f.Game.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  f.Game.ReportMove(moves::Discard{13});
  // With LevelNetwork the move reaches the host as a token line, the discard's 13 after the bar.
  EXPECT_TRUE(HasRequest(f.Host, "token DISCARD|13"));
}

}  // namespace
}  // namespace canasta::test
