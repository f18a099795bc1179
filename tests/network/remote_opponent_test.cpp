// The partner's moves applied on the local table: the cases where one message
// changes more than one card (pile taking and its undo, a dissolved canasta,
// freezing, the hand ending without a message of its own).
#include "network/remote_opponent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta::net {
namespace {

using canasta::test::Cards;
using canasta::test::Code;

// Partner moves are applied in a network game where the partner is to move and the local player
// waits in PhaseOpponent, so the fixture sets up that state before each test.
struct RemoteFixture : canasta::test::TableFixture {
  TRemoteOpponent Remote{Game};
  RemoteFixture() {
    Game.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = LevelNetwork;
      config.OpponentName = "Bob";
    });
    SetPosition(Game, [&](TGameState& pos) { pos.OpponentsTurn = 1; });
    Game.SetTurnPhase(PhaseOpponent);
  }
  // Counts exact "sound NAME" requests the host received, so a sound played twice counts as two.
  int Sounds(const std::string& name) {
    return static_cast<int>(
        std::count(Host.Requests.begin(), Host.Requests.end(), "sound " + name));
  }
};

TEST(RemoteOpponent, TakingAHugePilePlaysItsSoundAndAnUndoPutsEverythingBack) {
  // The Take Huge Pile sound plays only when the pile has more than 12 cards. With 12 cards the
  // count stays 0; with 13 it is 1.
  for (int pile : {12, 13}) {
    RemoteFixture f;
    f.SetOpponentHand(Cards("Kh Kd 5s"));
    std::vector<int> discard;
    const char* fill[] = {"4c", "5c", "6c", "7c", "8c", "9c", "Qc"};
    // For a pile of 13, twelve clubs cycle through the seven ranks and Ks goes on top. Kh and Kd
    // in the partner's hand can then take it as kings.
    for (int i = 0; i < pile - 1; ++i) discard.push_back(Code(fill[i % 7]));
    discard.push_back(Code("Ks"));
    f.SetDiscardPile(discard);
    const TCardPile handBefore = f.Game.State().Opponent().Hand,
                    pileBefore = f.Game.State().DiscardPile;
    const int32_t valueBefore = f.Game.State().Opponent().MeldValue,
                  scoreBefore = f.Game.State().Opponent().Score;
    // DrawPileTop lays the top card down as a single meld and leaves it pending. The rest of the
    // pile stays where it is until DrawPileRest or UndoPile follows.
    f.Remote.Apply(moves::DrawPileTop{});
    EXPECT_EQ(f.Sounds("Take Huge Pile"), pile > 12 ? 1 : 0) << pile;
    EXPECT_TRUE(f.Game.OpponentTopCardPending());
    EXPECT_EQ(f.Game.State().Opponent().Melds.Count, 1);
    // The undo puts back the pile, the hand, the melds and the meld value. The score ends 50 below
    // what it was before the take.
    f.Remote.Apply(moves::UndoPile{});
    EXPECT_EQ(f.Game.State().DiscardPile.Count, pileBefore.Count);
    EXPECT_EQ(f.Game.State().DiscardPile.Top().Code, Code("Ks"));
    EXPECT_EQ(f.Game.State().Opponent().Hand.Count, handBefore.Count);
    EXPECT_EQ(f.Game.State().Opponent().Melds.Count, 0);
    EXPECT_EQ(f.Game.State().Opponent().MeldValue, valueBefore);
    EXPECT_EQ(f.Game.State().Opponent().Score, scoreBefore - 50);
    EXPECT_EQ(f.Game.CheckInvariants(), "");
  }
}

// The pile is frozen before the take. The top Ks and the two melded kings make 3 meld cards,
// leaving the hand empty. DrawPileRest then moves 4c and 9h into the hand (2 cards), empties the
// pile, unfreezes it and clears the pending top card.
TEST(RemoteOpponent, TheRestOfThePileGoesToThePartnersHandAndUnfreezesIt) {
  RemoteFixture f;
  f.SetOpponentHand(Cards("Kh Kd"));
  f.SetDiscardPile(Cards("4c 9h Ks"));
  SetPosition(f.Game, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  f.Remote.Apply(moves::DrawPileTop{});
  f.Remote.Apply(moves::Meld{Code("Kh")});
  f.Remote.Apply(moves::Meld{Code("Kd")});
  f.Remote.Apply(moves::DrawPileRest{});
  EXPECT_EQ(f.Game.State().DiscardPile.Count, 0);
  EXPECT_EQ(f.Game.State().Opponent().Hand.Count, 2);
  EXPECT_EQ(f.Game.State().Opponent().Melds.Count, 3);
  EXPECT_EQ(f.Game.State().DiscardFrozen, 0);
  EXPECT_FALSE(f.Game.OpponentTopCardPending());
  EXPECT_EQ(f.Game.CheckInvariants(), "");
}

// The joker, 2c and 3h freeze the pile; 9s and the black 3s do not. Every discard, freezing or
// not, passes the turn and plays the end-turn sound once.
TEST(RemoteOpponent, DiscardsFreezeThePileOnlyWithWildcardsAndRedThrees) {
  struct Case {
    const char* card;
    uint8_t frozen;
  } cases[] = {{"Jo", 1}, {"2c", 1}, {"3h", 1}, {"9s", 0}, {"3s", 0}};
  for (const Case& c : cases) {
    RemoteFixture f;
    f.SetOpponentHand({Code(c.card), Code("Kh")});
    SetPosition(f.Game, [&](TGameState& pos) { pos.DiscardFrozen = 0; });
    f.Remote.Apply(moves::Discard{Code(c.card)});
    EXPECT_EQ(f.Game.State().DiscardFrozen, c.frozen) << c.card;
    EXPECT_EQ(f.Game.State().DiscardPile.Top().Code, Code(c.card));
    // The turn passes to the local player.
    EXPECT_EQ(f.Game.State().OpponentsTurn, 0);
    EXPECT_EQ(f.Game.State().Player().TurnPhase, PhaseDraw);
    EXPECT_EQ(f.Sounds("End Turn (network games)"), 1);
  }
}

// The seven tens with a joker at index 10 form a canasta. Undoing the joker sends it back to the
// hand, so 2 + 1 = 3 cards, and leaves six cards that no longer count as a canasta.
TEST(RemoteOpponent, UndoOfACanastaCardDissolvesTheCanasta) {
  RemoteFixture f;
  f.SetOpponentHand(Cards("5s 6s"));
  f.SetOpponentMeld(10, Cards("10s 10c 10d 10h 10s 10c Jo"));
  ASSERT_EQ(f.Game.State().Opponent().MeldStatus.Canastas, 1);
  f.Remote.Apply(moves::Undo{10, JokerCode});
  EXPECT_EQ(f.Game.State().Opponent().MeldStatus.Canastas, 0);
  EXPECT_EQ(f.Game.State().Opponent().MeldStatus.CanastaKind[10], NoCanasta);
  EXPECT_EQ(f.Game.State().Opponent().Hand.Count, 3);
  // Spread out again: six cards at six heights.
  std::vector<int32_t> ys;
  // Each remaining meld card is looked up on the table; the six sorted Y values must all differ.
  for (int i = 0; i < f.Game.State().Opponent().Melds.Count; ++i)
    ys.push_back(PlaceOf(f.Game, TPileKind::OpponentMelds, i).Y);
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(std::unique(ys.begin(), ys.end()) - ys.begin(), 6);
  EXPECT_EQ(f.Game.CheckInvariants(), "");
}

// The partner already holds seven tens and Kh Kd. Melding its only card, Ks, empties its hand, and
// the hand ends at once with WentOutOpponent.
TEST(RemoteOpponent, ThePartnersLastMeldEndsTheHandWithoutAMessage) {
  RemoteFixture f;
  f.SetPlayerHand(Cards("4d 9d"));
  f.SetOpponentHand(Cards("Ks"));
  f.SetOpponentMeld(10, Cards("10s 10c 10d 10h 10s 10c 10d"));
  f.SetOpponentMeld(12, Cards("Kh Kd"));
  f.Remote.Apply(moves::Meld{Code("Ks")});
  EXPECT_EQ(f.Game.State().Player().TurnPhase, PhaseHandOver);
  EXPECT_EQ(f.Game.State().WentOut, WentOutOpponent);
}

// A second table with seed 9 supplies the stock. Passing true to DealOfStock gives the start to
// the partner, so the local player is left in PhaseOpponent.
TEST(RemoteOpponent, ADealWherePartnerStartsLeavesTheLocalPlayerWaiting) {
  RemoteFixture f;
  canasta::test::TableFixture dealer(9);
  dealer.Game.BuildDeck();
  moves::Deal d = DealOfStock(dealer.Game.State().Stock, true);
  f.Remote.Apply(d);
  EXPECT_EQ(f.Game.State().OpponentsTurn, 1);
  EXPECT_EQ(f.Game.State().Player().TurnPhase, PhaseOpponent);
  EXPECT_EQ(f.Game.State().Opponent().TurnPhase, PhaseDraw);
  // The partner's 15 cards come from the top after the local player's.
  EXPECT_EQ(f.Game.State().Opponent().Hand.Count, 15);
  EXPECT_EQ(f.Game.CheckInvariants(), "");
  // The partner's dealt cards stay face down on the local table.
  EXPECT_EQ(f.Game.State().Opponent().Hand.Cards[0].FaceUp, 0);
}

}  // namespace
}  // namespace canasta::net
