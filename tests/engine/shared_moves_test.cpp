// The player's click and a side's move share one card move: from a mirrored
// position, the player's discard (of a hand card or of a red three of the
// table) and the opponent's leave the same table on their own side, report
// the same move and end the turn the same way; so do their melds of a hand
// card, a natural or a wildcard, their taking such a card back, and their
// taking of the rest of the pile, their putting a pile taking back and their
// draws from the stock.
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

// The codes of a pile or of the known cards, sorted.
template <typename TCards>
std::vector<int> CodesOf(const TCards& pile) {
  std::vector<int> codes;
  for (int i = 0; i < pile.Count; ++i) codes.push_back(pile.Cards[i].Code);
  std::sort(codes.begin(), codes.end());
  return codes;
}

// The melds as code and column, sorted: where each card lies, not in which order.
std::vector<std::pair<int, int>> MeldsOf(const TCardPile& melds) {
  std::vector<std::pair<int, int>> cards;
  for (int i = 0; i < melds.Count; ++i)
    cards.emplace_back(melds.Cards[i].Code, melds.Cards[i].Column);
  std::sort(cards.begin(), cards.end());
  return cards;
}

// The moves heard, once the fixture's game stops being listened to and its
// table is checked whole.
std::vector<TMove> Finish(TableFixture& f, MovesHeard& heard) {
  f.Game.Unsubscribe(&heard);
  EXPECT_EQ(f.Game.CheckInvariants(), "");
  return heard.Moves;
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
  o.Known = CodesOf(s.Side(mover).KnownCards);
  o.TopFaceUp = s.DiscardPile.Top().FaceUp != 0 && s.DiscardPile.Top().Code == Code(card);
  o.Frozen = s.DiscardFrozen;
  o.OtherSidesTurn = (s.OpponentsTurn != 0) == (mover == TSide::Player);
  o.Reported = Finish(f, heard);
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

struct MeldOutcome {
  std::vector<int> Hand, Known;
  std::vector<std::pair<int, int>> Melds;  // code and column, sorted
  int32_t Canastas = 0;
  uint8_t CanastaKind = NoCanasta;
  bool AllFaceUp = true;
  std::vector<TMove> Reported;
};

// The mover holds the same hand and the same column on its own side and
// melds hand card `card` (into `column`, for a wildcard): the player by a
// click, the opponent by its side's move. With thenUndo it takes the card
// back again: the player by the undo button, the opponent by naming it.
MeldOutcome MeldHandCardOf(TSide mover, const char* card, int column,
                           const std::vector<int>& inColumn, bool thenUndo = false) {
  TableFixture f;
  MovesHeard heard;
  f.Game.Subscribe(&heard);
  f.Game.Reconfigure([](TMatchConfig& c) {
    c.ComputerLevel = LevelNetwork;
    c.KeepOpponentKnownCards = true;
    c.Rules.WildcardCanasta = 1;
  });
  const std::vector<int> hand = Cards("Kd 9c 5s 5h Jo 2h 7c");
  if (mover == TSide::Player) {
    f.SetPlayerHand(hand);
    if (!inColumn.empty()) f.SetPlayerMeld(column, inColumn);
  } else {
    f.SetOpponentHand(hand);
    if (!inColumn.empty()) f.SetOpponentMeld(column, inColumn);
  }
  f.SetDiscardPile(Cards("4c 7h"));
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseMeldSingle : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseDrawn;
    pos.Player().Turn.HasDrawn = mover == TSide::Player ? 1 : 0;
    pos.Player().Turn.MayTakePile = 0;
  });
  const TCardPile& held = f.Game.State().Side(mover).Hand;
  for (int i = 0; i < held.Count; ++i) f.Game.AddKnownCard(mover, held.Cards[i]);
  int index = -1;
  for (int i = 0; i < held.Count && index < 0; ++i)
    if (held.Cards[i].Code == Code(card)) index = i;
  EXPECT_GE(index, 0);
  const TMove move =
      IsWildcard(Code(card))
          ? TMove{moves::AddWildcard{static_cast<uint8_t>(column), static_cast<int16_t>(index)}}
          : TMove{moves::MeldHandCard{static_cast<uint8_t>(index)}};
  EXPECT_TRUE(f.Game.Check(mover, move).Ok());
  f.Game.Apply(mover, move);
  if (thenUndo) {
    const TMove undo = mover == TSide::Player
                           ? TMove{moves::UndoMeld{}}
                           : TMove{moves::Undo{static_cast<uint8_t>(column), Code(card)}};
    EXPECT_TRUE(f.Game.Check(mover, undo).Ok());
    f.Game.Apply(mover, undo);
  }

  const TSideState& s = f.Game.State().Side(mover);
  MeldOutcome o;
  o.Hand = CodesOf(s.Hand);
  for (int i = 0; i < s.Melds.Count; ++i) {
    o.Melds.emplace_back(s.Melds.Cards[i].Code, s.Melds.Cards[i].Column);
    o.AllFaceUp = o.AllFaceUp && s.Melds.Cards[i].FaceUp != 0;
  }
  std::sort(o.Melds.begin(), o.Melds.end());
  o.Known = CodesOf(s.KnownCards);
  o.Canastas = s.MeldStatus.Canastas;
  o.CanastaKind = s.MeldStatus.CanastaKind[column];
  o.Reported = Finish(f, heard);
  return o;
}

TEST(Apply, AMeldOfAHandCardIsOneCardMoveForTheClickAndTheSide) {
  const int kings = RankOf(Code("Kd"));
  const std::vector<int> three = Cards("Kc Ks Kh"), six = Cards("Kc Ks Kh Kc Ks Kh");
  struct Case {
    const char* name;
    const char* card;
    int column;
    std::vector<int> inColumn;
    int32_t canastas;
    uint8_t kind;
  };
  const Case cases[] = {
      {"a natural onto its meld", "Kd", kings, three, 0, NoCanasta},
      {"a natural completing a canasta", "Kd", kings, six, 1, NaturalCanasta},
      {"a natural opening its column", "9c", RankOf(Code("9c")), {}, 0, NoCanasta},
      {"a joker onto a meld", "Jo", kings, three, 0, NoCanasta},
      {"a two completing a mixed canasta", "2h", kings, six, 1, MixedCanasta},
      {"a joker onto the wildcards' column", "Jo", 1, Cards("2c 2d 2s Jo 2c 2d"), 1, WildCanasta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeldOutcome player = MeldHandCardOf(TSide::Player, c.card, c.column, c.inColumn);
    const MeldOutcome opponent = MeldHandCardOf(TSide::Opponent, c.card, c.column, c.inColumn);
    EXPECT_EQ(player.Hand, opponent.Hand);
    EXPECT_EQ(player.Hand.size(), 6u);
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(player.Melds.size(), c.inColumn.size() + 1);
    EXPECT_NE(std::find(player.Melds.begin(), player.Melds.end(),
                        std::pair<int, int>{Code(c.card), c.column}),
              player.Melds.end());
    EXPECT_TRUE(player.AllFaceUp);
    EXPECT_TRUE(opponent.AllFaceUp);
    EXPECT_EQ(player.Known, opponent.Known);
    EXPECT_EQ(std::count(player.Known.begin(), player.Known.end(), Code(c.card)), 0);
    EXPECT_EQ(player.Canastas, c.canastas);
    EXPECT_EQ(opponent.Canastas, c.canastas);
    EXPECT_EQ(player.CanastaKind, c.kind);
    EXPECT_EQ(opponent.CanastaKind, c.kind);
    ASSERT_EQ(player.Reported.size(), 1u);
    EXPECT_EQ(player.Reported, opponent.Reported);
    const TMove meld =
        IsWildcard(Code(c.card))
            ? TMove{moves::MeldWildcard{Code(c.card), static_cast<uint8_t>(c.column)}}
            : TMove{moves::Meld{Code(c.card)}};
    EXPECT_EQ(player.Reported[0], meld);
  }
}

// Taking a card of this turn's melds back: the same table on either side,
// a canasta it leaves short no longer counted, the card known again.
TEST(Apply, TakingAMeldedCardBackIsOneCardMoveForTheClickAndTheSide) {
  const int kings = RankOf(Code("Kd"));
  const std::vector<int> three = Cards("Kc Ks Kh"), six = Cards("Kc Ks Kh Kc Ks Kh"),
                         seven = Cards("Kc Ks Kh Kc Ks Kh Kd");
  struct Case {
    const char* name;
    const char* card;
    int column;
    std::vector<int> inColumn;
    int32_t canastas;
    uint8_t kind;
  };
  const Case cases[] = {
      {"a natural off its meld", "Kd", kings, three, 0, NoCanasta},
      {"the natural that completed a canasta", "Kd", kings, six, 0, NoCanasta},
      {"a natural off a longer canasta", "Kd", kings, seven, 1, NaturalCanasta},
      {"the only card of its column", "9c", RankOf(Code("9c")), {}, 0, NoCanasta},
      {"the two that completed a mixed canasta", "2h", kings, six, 0, NoCanasta},
      {"the joker of the wildcards' canasta", "Jo", 1, Cards("2c 2d 2s Jo 2c 2d"), 0, NoCanasta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeldOutcome player = MeldHandCardOf(TSide::Player, c.card, c.column, c.inColumn, true);
    const MeldOutcome opponent =
        MeldHandCardOf(TSide::Opponent, c.card, c.column, c.inColumn, true);
    EXPECT_EQ(player.Hand, opponent.Hand);
    std::vector<int> dealt = Cards("Kd 9c 5s 5h Jo 2h 7c");
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(player.Hand, dealt);
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(player.Melds.size(), c.inColumn.size());
    EXPECT_TRUE(player.AllFaceUp);
    EXPECT_EQ(player.Known, opponent.Known);
    EXPECT_EQ(std::count(player.Known.begin(), player.Known.end(), Code(c.card)), 1);
    EXPECT_EQ(player.Canastas, c.canastas);
    EXPECT_EQ(opponent.Canastas, c.canastas);
    EXPECT_EQ(player.CanastaKind, c.kind);
    EXPECT_EQ(opponent.CanastaKind, c.kind);
    ASSERT_EQ(player.Reported.size(), 2u);
    EXPECT_EQ(player.Reported, opponent.Reported);
    const TMove undo = moves::Undo{static_cast<uint8_t>(c.column), Code(c.card)};
    EXPECT_EQ(player.Reported[1], undo);
  }
}

struct PileOutcome {
  std::vector<int> Hand, Known;
  std::vector<std::pair<int, int>> Melds;  // code and column, sorted
  int PileLeft = 0;
  uint8_t Frozen = 0, TopCardPending = 0, PileTakingPending = 0;
  std::vector<TMove> Reported;
};

// The mover holds the same hand and meld of kings on its own side and takes
// the open pile, whose top king joins that meld: the player by a click that
// takes it all at once, the opponent by its side's two moves, the top card
// and then the rest.
PileOutcome TakePileOf(TSide mover, const std::vector<int>& pile) {
  TableFixture f;
  MovesHeard heard;
  f.Game.Subscribe(&heard);
  f.Game.Reconfigure([](TMatchConfig& c) {
    c.ComputerLevel = LevelNetwork;
    c.KeepOpponentKnownCards = true;
  });
  const int kings = RankOf(Code("Kd"));
  if (mover == TSide::Player) {
    f.SetPlayerHand(Cards("5h 9d Qs"));
    f.SetPlayerMeld(kings, Cards("Kc Ks Kh"));
  } else {
    f.SetOpponentHand(Cards("5h 9d Qs"));
    f.SetOpponentMeld(kings, Cards("Kc Ks Kh"));
  }
  f.SetDiscardPile(pile);
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.DiscardFrozen = 0;
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseDraw : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
    pos.Player().Turn.HasDrawn = 0;
    pos.Player().Turn.MayTakePile = mover == TSide::Player ? 1 : 0;
  });
  const std::vector<TMove> turn =
      mover == TSide::Player ? std::vector<TMove>{moves::TakePile{}}
                             : std::vector<TMove>{moves::DrawPileTop{}, moves::DrawPileRest{}};
  for (const TMove& move : turn) {
    EXPECT_TRUE(f.Game.Check(mover, move).Ok());
    f.Game.Apply(mover, move);
  }

  const TGameState& state = f.Game.State();
  const TSideState& s = state.Side(mover);
  PileOutcome o;
  o.Hand = CodesOf(s.Hand);
  o.Melds = MeldsOf(s.Melds);
  o.Known = CodesOf(s.KnownCards);
  o.PileLeft = state.DiscardPile.Count;
  o.Frozen = state.DiscardFrozen;
  o.TopCardPending = s.Turn.TopCardPending;
  o.PileTakingPending = s.Turn.PileTakingPending;
  o.Reported = Finish(f, heard);
  return o;
}

// The rest of the pile: its hand cards into the hand and known to the other
// side, its red threes laid out, the pile empty and open, on either side.
TEST(Apply, TheRestOfThePileIsOneCardMoveForTheClickAndTheSide) {
  struct Case {
    const char* name;
    std::vector<int> pile;  // bottom first, the king on top
    int redThrees;
  };
  const Case cases[] = {
      {"naturals", Cards("5s 9c 7h Kd"), 0},
      {"a red three among them", Cards("5s 3h 9c Kd"), 1},
      {"red threes at both ends", Cards("3d 5s 9c 3h Kd"), 2},
      {"a black three", Cards("3s 7h Kd"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PileOutcome player = TakePileOf(TSide::Player, c.pile);
    const PileOutcome opponent = TakePileOf(TSide::Opponent, c.pile);
    EXPECT_EQ(player.Hand, opponent.Hand);
    EXPECT_EQ(player.Hand.size(), 3 + c.pile.size() - 1 - c.redThrees);
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(std::count_if(player.Melds.begin(), player.Melds.end(),
                            [](const auto& m) { return m.second == ThreesColumn; }),
              c.redThrees);
    EXPECT_EQ(player.Known, opponent.Known);
    EXPECT_EQ(player.Known.size(), c.pile.size() - 1 - c.redThrees);
    EXPECT_EQ(player.PileLeft, 0);
    EXPECT_EQ(opponent.PileLeft, 0);
    EXPECT_EQ(player.Frozen, 0);
    EXPECT_EQ(opponent.Frozen, 0);
    EXPECT_EQ(player.TopCardPending + player.PileTakingPending, 0);
    EXPECT_EQ(opponent.TopCardPending + opponent.PileTakingPending, 0);
    const std::vector<TMove> taking = {moves::DrawPileTop{}, moves::DrawPileRest{}};
    EXPECT_EQ(player.Reported, taking);
    EXPECT_EQ(opponent.Reported, taking);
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

struct UndoneTakingOutcome {
  std::vector<int> Hand, Pile;
  std::vector<std::pair<int, int>> Melds;  // code and column, sorted
  int TopCode = 0;
  uint8_t Frozen = 0, TopCardPending = 0, PileTakingPending = 0;
  int32_t Score = 0, Canastas = 0;
  std::vector<TMove> Reported;
};

// The mover holds the same hand and table on its own side, takes the pile
// by its top card (the taking waits for its melds), melds `meldAfter` from
// its hand and then puts the taking back: the player by its clicks, the
// opponent by its side's moves.
UndoneTakingOutcome UndoTakingOf(TSide mover, const std::vector<int>& hand, int column,
                                 const std::vector<int>& inColumn, const std::vector<int>& pile,
                                 bool frozen, const std::vector<int>& meldAfter) {
  TableFixture f;
  MovesHeard heard;
  f.Game.Subscribe(&heard);
  f.Game.Reconfigure([](TMatchConfig& c) { c.ComputerLevel = LevelNetwork; });
  if (mover == TSide::Player) {
    f.SetPlayerHand(hand);
    if (!inColumn.empty()) f.SetPlayerMeld(column, inColumn);
  } else {
    f.SetOpponentHand(hand);
    if (!inColumn.empty()) f.SetOpponentMeld(column, inColumn);
  }
  f.SetDiscardPile(pile);
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.DiscardFrozen = frozen ? 1 : 0;
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseDraw : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
    pos.Player().Turn.HasDrawn = 0;
    pos.Player().Turn.MayTakePile = mover == TSide::Player ? 1 : 0;
    pos.Player().Score = pos.Opponent().Score = 1000;
  });
  const auto apply = [&](const TMove& move) {
    EXPECT_TRUE(f.Game.Check(mover, move).Ok());
    f.Game.Apply(mover, move);
  };
  apply(mover == TSide::Player ? TMove{moves::TakePile{}} : TMove{moves::DrawPileTop{}});
  EXPECT_EQ(f.Game.State().Side(mover).Turn.PileTakingPending, 1);
  for (const int code : meldAfter) {
    if (mover == TSide::Opponent) {
      apply(moves::Meld{static_cast<uint8_t>(code)});
      continue;
    }
    const TCardPile& held = f.Game.State().Player().Hand;
    int index = 0;
    while (index < held.Count && held.Cards[index].Code != code) ++index;
    apply(moves::MeldHandCard{static_cast<uint8_t>(index)});
  }
  apply(mover == TSide::Player ? TMove{moves::UndoPileTaking{}} : TMove{moves::UndoPile{}});

  const TGameState& state = f.Game.State();
  const TSideState& s = state.Side(mover);
  UndoneTakingOutcome o;
  o.Hand = CodesOf(s.Hand);
  o.Melds = MeldsOf(s.Melds);
  o.Pile = CodesOf(state.DiscardPile);
  o.TopCode = state.DiscardPile.Count > 0 ? state.DiscardPile.Top().Code : 0;
  o.Frozen = state.DiscardFrozen;
  o.TopCardPending = s.Turn.TopCardPending;
  o.PileTakingPending = s.Turn.PileTakingPending;
  o.Score = s.Score;
  o.Canastas = s.MeldStatus.Canastas;
  o.Reported = Finish(f, heard);
  return o;
}

// Putting a pile taking back: the pile, the hand and the table as they were
// before it, a canasta its top card completed no longer counted, the
// penalty paid, on either side.
TEST(Apply, PuttingAPileTakingBackIsOneMoveForTheClickAndTheSide) {
  const int kings = RankOf(Code("Kd")), queens = RankOf(Code("Qd"));
  struct Case {
    const char* name;
    std::vector<int> hand;
    int column;
    std::vector<int> inColumn, pile;
    bool frozen;
    std::vector<int> meldAfter;
  };
  const Case cases[] = {
      {"at once", Cards("Kc Ks 5h 9d Qs 7c"), kings, {}, Cards("4c 7h Kd"), false, {}},
      {"after melding the pair",
       Cards("Kc Ks 5h 9d Qs 7c"),
       kings,
       {},
       Cards("4c 7h Kd"),
       false,
       Cards("Kc Ks")},
      {"a frozen pile whose top card completed a canasta",
       Cards("Qd Qd 5h 9d 7c"),
       queens,
       Cards("Qc Qs Qh Qc Qs 2c"),
       Cards("4c 7h Qh"),
       true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto undone = [&](TSide mover) {
      return UndoTakingOf(mover, c.hand, c.column, c.inColumn, c.pile, c.frozen, c.meldAfter);
    };
    const UndoneTakingOutcome player = undone(TSide::Player);
    const UndoneTakingOutcome opponent = undone(TSide::Opponent);
    std::vector<int> hand = c.hand, pile = c.pile;
    std::sort(hand.begin(), hand.end());
    std::sort(pile.begin(), pile.end());
    for (const UndoneTakingOutcome* o : {&player, &opponent}) {
      EXPECT_EQ(o->Hand, hand);
      EXPECT_EQ(o->Pile, pile);
      EXPECT_EQ(o->TopCode, c.pile.back());
      EXPECT_EQ(o->Melds.size(), c.inColumn.size());
      EXPECT_EQ(o->Frozen, c.frozen ? 1 : 0);
      EXPECT_EQ(o->TopCardPending + o->PileTakingPending, 0);
      EXPECT_EQ(o->Score, 1000 - UndoPilePenalty);
      EXPECT_EQ(o->Canastas, 0);
    }
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(player.Reported, opponent.Reported);
    ASSERT_FALSE(player.Reported.empty());
    EXPECT_EQ(player.Reported.front(), TMove{moves::DrawPileTop{}});
    EXPECT_EQ(player.Reported.back(), TMove{moves::UndoPile{}});
  }
}

struct DrawOutcome {
  std::vector<int> Hand;
  std::vector<std::pair<int, int>> Melds;  // code and column, sorted
  int StockLeft = 0;
  std::vector<TMove> Reported;
};

// The mover holds the same hand and draws from the same stock on its own
// side: the player by one click that draws the whole turn, the opponent by
// its side's draws of one card each, for as long as it may draw.
DrawOutcome DrawOf(TSide mover, const std::vector<int>& stock, int cardsPerTurn, bool drawExtra) {
  TableFixture f;
  MovesHeard heard;
  f.Game.Subscribe(&heard);
  f.Game.Reconfigure([&](TMatchConfig& c) {
    c.ComputerLevel = LevelNetwork;
    c.Rules.NumberOfCards = cardsPerTurn;
    c.Rules.DrawExtra = drawExtra;
  });
  if (mover == TSide::Player)
    f.SetPlayerHand(Cards("5h 9d Qs 7c"));
  else
    f.SetOpponentHand(Cards("5h 9d Qs 7c"));
  f.SetDiscardPile(Cards("4c 7h"));
  f.SetStock(stock);
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
    pos.Player().TurnPhase = mover == TSide::Player ? PhaseDraw : PhaseOpponent;
    pos.Opponent().TurnPhase = OpponentPhaseStart;
    pos.Player().Turn.HasDrawn = 0;
    pos.Player().Turn.MayTakePile = mover == TSide::Player ? 1 : 0;
  });
  if (mover == TSide::Player) {
    EXPECT_TRUE(f.Game.Check(mover, moves::DrawTurn{}).Ok());
    f.Game.Apply(mover, moves::DrawTurn{});
  } else {
    for (int draw = 0; draw < 10 && f.Game.Check(mover, moves::DrawNew{}).Ok(); ++draw)
      f.Game.Apply(mover, moves::DrawNew{});
  }

  const TGameState& state = f.Game.State();
  const TSideState& s = state.Side(mover);
  DrawOutcome o;
  o.Hand = CodesOf(s.Hand);
  o.Melds = MeldsOf(s.Melds);
  o.StockLeft = state.Stock.Count;
  o.Reported = Finish(f, heard);
  return o;
}

// A draw: the cards of the turn into the hand, its red threes laid out and
// replaced when the rules say so, one reported draw a card, on either side.
TEST(Apply, ADrawIsOneCardMoveForTheClickAndTheSide) {
  struct Case {
    const char* name;
    std::vector<int> stock;  // top first
    int cardsPerTurn;
    bool drawExtra;
    int cardsTaken, redThrees;
  };
  const Case cases[] = {
      {"one card", Cards("9h 2c Kd"), 1, true, 1, 0},
      {"two cards", Cards("9h 2c Kd"), 2, true, 2, 0},
      {"a red three replaced", Cards("3h 9h Kd"), 1, true, 2, 1},
      {"two red threes replaced", Cards("3h 3d 9h Kd"), 1, true, 3, 2},
      {"a red three kept as the draw", Cards("3h 9h Kd"), 1, false, 1, 1},
      {"a red three between two cards", Cards("9h 3d Kd 5s"), 2, true, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawOutcome player = DrawOf(TSide::Player, c.stock, c.cardsPerTurn, c.drawExtra);
    const DrawOutcome opponent = DrawOf(TSide::Opponent, c.stock, c.cardsPerTurn, c.drawExtra);
    EXPECT_EQ(player.Hand, opponent.Hand);
    EXPECT_EQ(player.Hand.size(), 4u + c.cardsTaken - c.redThrees);
    EXPECT_EQ(player.Melds, opponent.Melds);
    EXPECT_EQ(player.Melds.size(), static_cast<size_t>(c.redThrees));
    EXPECT_EQ(player.StockLeft, opponent.StockLeft);
    EXPECT_EQ(player.Reported, opponent.Reported);
    EXPECT_EQ(player.Reported, std::vector<TMove>(c.cardsTaken, moves::DrawNew{}));
  }
}

// Where a red three flies and how long the table holds still after it.
struct RedThreeWatch : TSilentHost {
  std::vector<std::pair<TPileKind, TPileKind>> Flights;
  int Pauses = 0;
  bool ShowsTable() const override { return true; }
  void MoveCardAnimated(const TCard& card, const TTablePlace& from,
                        const TTablePlace& to) override {
    if (IsRedThree(card.Code)) Flights.emplace_back(from.Pile, to.Pile);
  }
  void Pause(int32_t) override { ++Pauses; }
};

// The one difference the window shows: the player's click lays a red three
// of the pile or the stock out straight from where it lay, a side's move
// lets it arrive in the hand first and holds it a moment where it lands.
TEST(Apply, ARedThreeFliesThroughASidesHandOnly) {
  for (const bool fromStock : {false, true}) {
    for (TSide mover : {TSide::Player, TSide::Opponent}) {
      SCOPED_TRACE(fromStock ? "from the stock" : "from the pile");
      SCOPED_TRACE(mover == TSide::Player ? "the click" : "the side's move");
      TableFixture f;
      const int kings = RankOf(Code("Kd"));
      if (mover == TSide::Player) {
        f.SetPlayerHand(Cards("5h 9d Qs"));
        f.SetPlayerMeld(kings, Cards("Kc Ks Kh"));
      } else {
        f.SetOpponentHand(Cards("5h 9d Qs"));
        f.SetOpponentMeld(kings, Cards("Kc Ks Kh"));
      }
      f.SetDiscardPile(fromStock ? Cards("5s 9c Kd") : Cards("5s 3h 9c Kd"));
      if (fromStock) f.SetStock(Cards("3h 8c"));
      SetPosition(f.Game, [&](TGameState& pos) {
        pos.DiscardFrozen = 0;
        pos.OpponentsTurn = mover == TSide::Opponent ? 1 : 0;
        pos.Player().TurnPhase = mover == TSide::Player ? PhaseDraw : PhaseOpponent;
        pos.Opponent().TurnPhase = OpponentPhaseStart;
        pos.Player().Turn.HasDrawn = 0;
        pos.Player().Turn.MayTakePile = mover == TSide::Player ? 1 : 0;
        pos.OpponentCardsShown = 1;  // the card flies face up into the row
      });
      RedThreeWatch watch;
      TGame g(watch);
      g.Reconfigure([](TMatchConfig& c) {
        c.ComputerLevel = LevelNetwork;
        c.MoveDelay = 1;
      });
      g.LoadPosition(f.Game.State());
      std::vector<TMove> turn;
      if (fromStock)
        turn = {mover == TSide::Player ? TMove{moves::DrawTurn{}} : TMove{moves::DrawNew{}}};
      else if (mover == TSide::Player)
        turn = {moves::TakePile{}};
      else
        turn = {moves::DrawPileTop{}, moves::DrawPileRest{}};
      for (const TMove& move : turn) {
        ASSERT_TRUE(g.Check(mover, move).Ok());
        watch.Pauses = 0;  // those of the move that brings the red three
        g.Apply(mover, move);
      }
      const TPileKind from = fromStock ? TPileKind::Stock : TPileKind::DiscardPile;
      const TPileKind hand =
          mover == TSide::Player ? TPileKind::PlayerHand : TPileKind::OpponentHand;
      const TPileKind melds =
          mover == TSide::Player ? TPileKind::PlayerMelds : TPileKind::OpponentMelds;
      using Flight = std::pair<TPileKind, TPileKind>;
      const std::vector<Flight> expected = mover == TSide::Player
                                               ? std::vector<Flight>{{from, melds}}
                                               : std::vector<Flight>{{from, hand}, {hand, melds}};
      EXPECT_EQ(watch.Flights, expected);
      EXPECT_EQ(watch.Pauses, mover == TSide::Player ? 0 : 1);
    }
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
