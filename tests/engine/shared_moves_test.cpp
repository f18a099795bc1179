// The player's click and a side's move share one card move: from a mirrored
// position, the player's discard (of a hand card or of a red three of the
// table) and the opponent's leave the same table on their own side, report
// the same move and end the turn the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/position.h"

namespace canasta::test {
namespace {

struct MovesHeard : IMatchEvents {
  std::vector<TMove> Moves;
  void MoveMade(const TMove& m) override { Moves.push_back(m); }
  void OpponentMoveMade(const TMove& m) override { Moves.push_back(m); }
};

std::vector<int> CodesOf(const TCardPile& pile) {
  std::vector<int> codes;
  for (int i = 0; i < pile.Count; ++i) codes.push_back(pile.Cards[i].Code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

struct Outcome {
  std::vector<int> Hand, Melds, Pile, Known;
  bool TopFaceUp = false;
  uint8_t Frozen = 0;
  std::vector<TMove> Reported;
  bool OtherSidesTurn = false;
};

// The mover holds the same hand (and a red three on the table) on its own
// side and discards `card`: the player by a click, the opponent by its
// side's move; with fromTable the red three of its melds.
Outcome Discard(TSide mover, const char* card, bool fromTable = false) {
  TableFixture f;
  MovesHeard heard;
  f.Game.Subscribe(&heard);
  f.Game.Reconfigure([](TMatchConfig& c) {
    c.ComputerLevel = LevelNetwork;
    c.KeepOpponentKnownCards = true;
    c.Rules.ThreeBlock = 1;
  });
  const std::vector<int> hand = Cards("Kh Kd 5s 9c Jo 2h");
  if (mover == TSide::Player) {
    f.SetPlayerHand(hand);
    f.SetPlayerMeld(ThreesColumn, Cards("3h"));
  } else {
    f.SetOpponentHand(hand);
    f.SetOpponentMeld(ThreesColumn, Cards("3h"));
  }
  f.SetDiscardPile(Cards("4c 7h"));
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseMeldSingle : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseDrawn;
    pos.Player().Turn.HasDrawn = mover == TSide::Player ? 1 : 0;
    pos.Player().Turn.MayTakePile = 0;
  });
  // The mover has seen every card of its hand shown: each one is known.
  const TCardPile& held = f.Game.State().Side(mover).Hand;
  for (int i = 0; i < held.Count; ++i) f.Game.AddKnownCard(mover, held.Cards[i]);
  const TCardPile& from = fromTable ? f.Game.State().Side(mover).Melds : held;
  int index = -1;
  for (int i = 0; i < from.Count && index < 0; ++i)
    if (from.Cards[i].Code == Code(card)) index = i;
  EXPECT_GE(index, 0);
  const auto at = static_cast<uint8_t>(index);
  const TMove move = mover == TSide::Player ? (fromTable ? TMove{moves::DiscardTableRedThree{at}}
                                                         : TMove{moves::DiscardHandCard{at}})
                                            : (fromTable ? TMove{moves::DiscardRedThree{Code(card)}}
                                                         : TMove{moves::Discard{Code(card)}});
  EXPECT_TRUE(f.Game.Check(mover, move).Ok());
  f.Game.Apply(mover, move);

  const TGameState& s = f.Game.State();
  Outcome o;
  o.Hand = CodesOf(s.Side(mover).Hand);
  o.Melds = CodesOf(s.Side(mover).Melds);
  o.Pile = CodesOf(s.DiscardPile);
  const TKnownCards& known = s.Side(mover).KnownCards;
  for (int i = 0; i < known.Count; ++i) o.Known.push_back(known.Cards[i].Code);
  std::sort(o.Known.begin(), o.Known.end());
  o.TopFaceUp = s.DiscardPile.Top().FaceUp != 0 && s.DiscardPile.Top().Code == Code(card);
  o.Frozen = s.DiscardFrozen;
  o.Reported = heard.Moves;
  f.Game.Unsubscribe(&heard);
  o.OtherSidesTurn = (s.OpponentsTurn != 0) == (mover == TSide::Player);
  EXPECT_EQ(f.Game.CheckInvariants(), "");
  return o;
}

TEST(Apply, ADiscardIsOneCardMoveForTheClickAndTheSide) {
  struct Case {
    const char* card;
    bool fromTable;
    uint8_t frozen;
  };
  const Case cases[] = {
      {"9c", false, 0}, {"Kd", false, 0}, {"Jo", false, 1}, {"2h", false, 1}, {"3h", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const Outcome player = Discard(TSide::Player, c.card, c.fromTable);
    const Outcome opponent = Discard(TSide::Opponent, c.card, c.fromTable);
    EXPECT_EQ(player.Hand, opponent.Hand);
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(player.Hand.size(), c.fromTable ? 6u : 5u);
    EXPECT_EQ(player.Melds.size(), c.fromTable ? 0u : 1u);
    EXPECT_EQ(player.Pile, opponent.Pile);
    EXPECT_EQ(player.Known, opponent.Known);
    EXPECT_EQ(std::count(player.Known.begin(), player.Known.end(), Code(c.card)), 0);
    EXPECT_TRUE(player.TopFaceUp);
    EXPECT_TRUE(opponent.TopFaceUp);
    EXPECT_EQ(player.Frozen, c.frozen);
    EXPECT_EQ(opponent.Frozen, c.frozen);
    ASSERT_EQ(player.Reported.size(), 1u);
    EXPECT_EQ(player.Reported, opponent.Reported);
    EXPECT_EQ(player.Reported[0], c.fromTable ? TMove{moves::DiscardRedThree{Code(c.card)}}
                                              : TMove{moves::Discard{Code(c.card)}});
    EXPECT_TRUE(player.OtherSidesTurn);
    EXPECT_TRUE(opponent.OtherSidesTurn);
  }
}

// The window pictures the table at every request it is given: a thrown card
// that is still in the hand when its flight is asked for stays drawn there
// until the next request, which may be the end of the computer's turn.
struct FlightWatch : TSilentHost {
  const TGame* Game = nullptr;
  TSide Mover = TSide::Player;
  int Flights = 0, FlightsFromAFullHand = 0;
  bool ShowsTable() const override { return true; }
  void MoveCardAnimated(const TCard& card, const TTablePlace&, const TTablePlace&) override {
    ++Flights;
    const TCardPile& hand = Game->State().Side(Mover).Hand;
    for (int i = 0; i < hand.Count; ++i)
      if (hand.Cards[i].Code == card.Code && hand.Cards[i].Deck == card.Deck)
        ++FlightsFromAFullHand;
  }
};

TEST(Apply, AThrownCardHasLeftTheHandWhenItFlies) {
  for (TSide mover : {TSide::Player, TSide::Opponent}) {
    SCOPED_TRACE(mover == TSide::Player ? "the click" : "the side's move");
    TableFixture f;
    if (mover == TSide::Player)
      f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
    else
      f.SetOpponentHand(Cards("Kh Kd 5s 9c"));
    f.SetDiscardPile(Cards("4c 7h"));
    SetPosition(f.Game, [&](TGameState& pos) {
      pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
      pos.Player().TurnPhase = mover == TSide::Player ? PhaseMeldSingle : PhaseOpponent;
      pos.Opponent().TurnPhase = OpponentPhaseDrawn;
      pos.Player().Turn.HasDrawn = mover == TSide::Player ? 1 : 0;
      pos.Player().Turn.MayTakePile = 0;
    });
    FlightWatch watch;
    watch.Mover = mover;
    TGame g(watch);
    watch.Game = &g;
    g.Reconfigure([](TMatchConfig& c) { c.ComputerLevel = LevelNetwork; });
    g.LoadPosition(f.Game.State());
    const TCardPile& hand = g.State().Side(mover).Hand;
    int index = 0;
    while (index < hand.Count && hand.Cards[index].Code != Code("5s")) ++index;
    ASSERT_LT(index, hand.Count);
    const TMove move = mover == TSide::Player
                           ? TMove{moves::DiscardHandCard{static_cast<uint8_t>(index)}}
                           : TMove{moves::Discard{Code("5s")}};
    ASSERT_TRUE(g.Check(mover, move).Ok());
    g.Apply(mover, move);
    EXPECT_EQ(watch.Flights, 1);
    EXPECT_EQ(watch.FlightsFromAFullHand, 0);
    EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("5s"));
  }
}

// Going out is the meld check of the side's table with an empty hand: the
// same answer for either side from the same table.
TEST(Apply, GoingOutIsTheMeldCheckOfTheSidesTable) {
  struct Case {
    const char* name;
    std::vector<int> canasta, other;
    bool out;
  };
  const Case cases[] = {
      {"a canasta and a meld", Cards("8s 8c 8d 8h 8s 8c 8d"), Cards("Kh Kd Ks"), true},
      {"no canasta", Cards("8s 8c 8d 8h"), Cards("Kh Kd Ks"), false},
      {"a short column", Cards("8s 8c 8d 8h 8s 8c 8d"), Cards("Kh Kd"), false},
      {"too many wildcards", Cards("8s 8c 8d 8h 8s 8c 8d"), Cards("Kh Jo 2c"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TSide side : {TSide::Player, TSide::Opponent}) {
      TableFixture f;
      if (side == TSide::Player) {
        f.SetPlayerHand({});
        f.SetPlayerMeld(RankOf(Code("8s")), c.canasta);
        f.SetPlayerMeld(RankOf(Code("Kh")), c.other);
      } else {
        f.SetOpponentHand({});
        f.SetOpponentMeld(RankOf(Code("8s")), c.canasta);
        f.SetOpponentMeld(RankOf(Code("Kh")), c.other);
      }
      EXPECT_EQ(f.Game.HasGoneOut(side), c.out) << (side == TSide::Player ? "player" : "opponent");
    }
  }
}

}  // namespace
}  // namespace canasta::test
