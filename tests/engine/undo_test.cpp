// Undoing melds within a turn and undoing a pending pile taking.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/meld_columns.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::HandIndex;
using test::TableFixture;

// Code and Y of every card of a column, sorted: the same cards at the same
// places, whatever their order in the pile.
struct TColumnCards {
  std::vector<int> Codes, Ys;
  bool operator==(const TColumnCards&) const = default;
};
TColumnCards ColumnCards(const TGame& g, TPileKind kind, int column,
                         const TCardPile* pile = nullptr) {
  TPileView view = LivePile(g.State(), kind);
  if (pile) view.Pile = pile;  // a copy taken earlier, laid out the same way
  TColumnCards out;
  for (int i = 0; i < view.Pile->Count; ++i) {
    const TCard& c = view.Pile->Cards[i];
    if (c.Column != column) continue;
    const TPoint at = CardPlace(view, LayoutOf(g), i);
    EXPECT_EQ(at.X, LayoutOf(g).ColumnX(column));
    out.Codes.push_back(c.Code);
    out.Ys.push_back(at.Y);
  }
  std::sort(out.Codes.begin(), out.Codes.end());
  std::sort(out.Ys.begin(), out.Ys.end());
  return out;
}

// Where a column of the live pile ends (saved games write these).
TPoint EndOf(const TGame& g, TPileKind kind, int column) {
  return ColumnEnds(LivePile(g.State(), kind), LayoutOf(g))[column];
}

bool Requested(const RecordingHost& host, const std::string& line) {
  return std::find(host.Requests.begin(), host.Requests.end(), line) != host.Requests.end();
}

struct UndoFixture : TableFixture {
  UndoFixture() {
    PlayerHasDrawn();
    SetPosition(Game, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
  }
};

TEST(Undo, UndoAllReturnsKingsAndWildcard) {
  UndoFixture f;
  f.SetPlayerHand(Cards("Ks Kd Kh Jo 5c 9h 9d"));
  TGame& g = f.Game;
  const TCardPile hand = g.State().Player().Hand;
  g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
  g.Apply(TSide::Player, moves::AddWildcard{12});
  ASSERT_EQ(g.State().Player().Melds.Count, 4);
  ASSERT_EQ(g.UndoStack().size(), 4u);
  EXPECT_TRUE(f.Host.UndoEnabled);
  g.Apply(TSide::Player, moves::UndoAllMelds{});
  EXPECT_EQ(g.State().Player().Melds.Count, 0);
  EXPECT_EQ(g.State().Player().Hand.Count, hand.Count);
  for (int k = 0; k < ColumnCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ColumnCards(g, TPileKind::PlayerHand, k),
              ColumnCards(g, TPileKind::PlayerHand, k, &hand));
    EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, k).Y, LayoutOf(g).PlayerMeldTop);
  }
  EXPECT_TRUE(g.UndoStack().empty());
  EXPECT_FALSE(f.Host.UndoEnabled);
}

TEST(Undo, SeventhCardTakesTheCanastaWithIt) {
  UndoFixture f;
  f.SetPlayerMeld(12, Cards("Ks Kc Kd Kh Ks Kc"));
  f.SetPlayerHand(Cards("Kd 5c 9h"));
  TGame& g = f.Game;
  const TColumnCards before = ColumnCards(g, TPileKind::PlayerMelds, 12);
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kd"))});
  ASSERT_EQ(g.State().Player().MeldStatus.Canastas, 1);
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[12], NoCanasta);
  // Fanned out again, one below the other, the anchor at the last card.
  EXPECT_EQ(ColumnCards(g, TPileKind::PlayerMelds, 12), before);
  EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 12).Y, LayoutOf(g).PlayerMeldTop + 72);
  ASSERT_GE(HandIndex(g, "Kd"), 0);
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerHand, HandIndex(g, "Kd")).Y,
            LayoutOf(g).PlayerHandTop + 12);
}

TEST(Undo, EighthCardKeepsTheCanasta) {
  UndoFixture f;
  f.SetPlayerMeld(12, Cards("Ks Kc Kd Kh Ks Kc Kd"));
  f.SetPlayerHand(Cards("Kh 5c 9h"));
  TGame& g = f.Game;
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kh"))});
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[12], NaturalCanasta);
  const TColumnCards col = ColumnCards(g, TPileKind::PlayerMelds, 12);
  EXPECT_EQ(col.Ys, std::vector<int>(7, LayoutOf(g).PlayerMeldTop + 12));
  EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 12).Y, LayoutOf(g).PlayerMeldTop + 12);
}

// A card joining a canasta is moved within the pile (the canasta shows a
// card of its kind on top), so it may end up before an equal card of
// another column; undo must still take it from its own column.
TEST(Undo, EqualCardsInTwoColumns) {
  UndoFixture f;
  f.SetPlayerMeld(13, Cards("As Ac Ad Ah As Ac Ad"));
  f.SetPlayerMeld(12, Cards("Kd"));
  f.SetPlayerHand(Cards("Ks Jo Jo 5c 9h"));
  TGame& g = f.Game;
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(
                             HandIndex(g, "Ks"))});  // the first joker follows on its own
  ASSERT_EQ(ColumnCards(g, TPileKind::PlayerMelds, 12).Codes.size(), 3u);
  g.Apply(TSide::Player, moves::AddWildcard{13});
  ASSERT_EQ(ColumnCards(g, TPileKind::PlayerMelds, 13).Codes.size(), 8u);
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_EQ(ColumnCards(g, TPileKind::PlayerMelds, 12).Codes,
            (std::vector<int>{Code("Ks"), Code("Kd"), JokerCode}));
  EXPECT_EQ(ColumnCards(g, TPileKind::PlayerMelds, 13).Codes.size(), 7u);
  EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 12).Y, LayoutOf(g).PlayerMeldTop + 36);
}

TEST(Undo, WildcardCanastaUndone) {
  UndoFixture f;
  f.SetPlayerMeld(1, Cards("2s 2c 2d 2h Jo Jo"));
  f.SetPlayerHand(Cards("Jo 5c 9h"));
  TGame& g = f.Game;
  g.Apply(TSide::Player, moves::MeldWildcards{1});
  ASSERT_EQ(g.State().Player().MeldStatus.CanastaKind[1], WildCanasta);
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[1], NoCanasta);
  EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 1).Y, LayoutOf(g).PlayerMeldTop + 72);
}

TEST(Undo, NothingAfterADiscard) {
  UndoFixture f;
  f.SetPlayerHand(Cards("Ks Kd Kh 5c 9h"));
  f.SetOpponentHand(Cards("4c 4d 6s 6c 8h 8s 10c Jd Qd Qs 7h 7d 9s 9c Ac"));
  TGame& g = f.Game;
  g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
  ASSERT_EQ(g.State().Player().Melds.Count, 3);

  g.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(g, "5c"))});
  EXPECT_TRUE(g.UndoStack().empty());
  EXPECT_FALSE(f.Host.UndoEnabled);
  const int melds = g.State().Player().Melds.Count;
  g.Apply(TSide::Player, moves::UndoMeld{});
  g.Apply(TSide::Player, moves::UndoAllMelds{});
  EXPECT_EQ(g.State().Player().Melds.Count, melds);
}

TEST(Undo, TokenNamesColumnAndCard) {
  UndoFixture f;
  f.SetPlayerMeld(10, Cards("Js Jc Jd"));
  f.SetPlayerHand(Cards("Jo Kd 5c 9h"));
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  g.Apply(TSide::Player, moves::AddWildcard{10});
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_TRUE(Requested(f.Host, "token UNDO|10|53"));
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kd"))});
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_TRUE(Requested(f.Host, "token UNDO|12|38"));
}

// The undone card leaves the column it joined, whatever the window size
// since: a change of size moves where the cards lie but not their columns.
TEST(Undo, AfterWindowSizeChange) {
  for (bool canasta : {false, true}) {
    SCOPED_TRACE(canasta ? "seventh card" : "fourth card");
    UndoFixture f;
    f.SetPlayerMeld(12, Cards(canasta ? "Ks Kc Kd Kh Ks Kc" : "Ks Kc Kd"));
    f.SetPlayerMeld(7, Cards("8s 8c 8d"));
    f.SetPlayerHand(Cards("Kd 5c 9h"));
    TGame& g = f.Game;
    g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kd"))});
    const TLayout old = LayoutOf(g);
    LayOut(g, ComputeLayout(2));
    ASSERT_NE(LayoutOf(g).ColumnWidth, old.ColumnWidth);
    const TPoint eights = EndOf(g, TPileKind::PlayerMelds, 7);
    g.Apply(TSide::Player, moves::UndoMeld{});
    EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
    const TColumnCards kings = ColumnCards(g, TPileKind::PlayerMelds, 12);
    EXPECT_EQ(kings.Codes.size(), canasta ? 6u : 3u);
    EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 12).Y,
              LayoutOf(g).PlayerMeldTop + 12 * static_cast<int>(kings.Codes.size()));
    EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 7), eights);
    const int back = HandIndex(g, "Kd");
    ASSERT_GE(back, 0);
    EXPECT_EQ(PlaceOf(g, TPileKind::PlayerHand, back),
              (TPoint{LayoutOf(g).ColumnX(12), LayoutOf(g).PlayerHandTop + 12}));
  }
}

// A pending taking: the top king lies in the melds, the rest of the pile waits.
struct PendingTake : TableFixture {
  explicit PendingTake(const char* kings = "", bool frozen = false,
                       const char* hand = "Ks Kc 5c 9h 7c 6d") {
    if (*kings) SetPlayerMeld(12, Cards(kings));
    SetPlayerHand(Cards(hand));
    SetDiscardPile(Cards("4c 8d Kd"));
    SetOpponentHand(Cards("4d 6s 6c 8h 8s 10c"));
    SetPosition(Game, [&](TGameState& pos) {
      pos.DiscardFrozen = frozen;
      pos.Player().Score = 500;
    });
    Game.Apply(TSide::Player, moves::TakePile{});
  }
};

TEST(Undo, TakingThePileCostsFiftyPoints) {
  for (bool topCardCounts : {true, false}) {
    SCOPED_TRACE(topCardCounts ? "top card counts" : "top card does not count");
    PendingTake f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.TopCardCounts = topCardCounts; });
    // The rule is read when the pile is taken: take it again under this rule.
    f.SetPlayerHand(Cards("Ks Kc 5c 9h 7c 6d"));
    SetPosition(g, [&](TGameState& pos) {
      pos.Player().Turn.HasDrawn = 0;
      pos.Player().Turn.MayTakePile = 1;
      pos.Player().Turn.PileTakingPending = 0;
      pos.Player().Turn.TopCardPending = 0;
      pos.PlayerMinimumMeld = 50;
    });
    g.Apply(TSide::Player, moves::TakePile{});
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    EXPECT_EQ(g.State().PlayerMinimumMeld, topCardCounts ? 50 : 60);  // a king is 10
    const TCardPile handAfterTake = g.State().Player().Hand;
    g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });

    g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Ks"))});
    ASSERT_EQ(g.State().Player().Melds.Count, 2);
    g.Apply(TSide::Player, moves::TakePile{});  // the click on the pile undoes the taking

    EXPECT_EQ(g.State().Player().Score, 450);
    EXPECT_EQ(g.State().PlayerMinimumMeld, 50);
    EXPECT_EQ(g.State().Player().Melds.Count, 0);
    ASSERT_EQ(g.State().DiscardPile.Count, 3);
    EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("Kd"));
    for (int k = 0; k < ColumnCount; ++k)
      EXPECT_EQ(ColumnCards(g, TPileKind::PlayerHand, k),
                ColumnCards(g, TPileKind::PlayerHand, k, &handAfterTake));
    EXPECT_EQ(g.State().Player().Turn.TopCardPending, 0);
    EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
    EXPECT_EQ(g.State().Player().Turn.MayTakePile, 1);
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
    // The penalty is said where the player looks, not only taken.
    EXPECT_EQ(g.StatusText(),
              "Taking the discard pile back cost you 50 points; draw a card from the stock or "
              "the pile");
    EXPECT_TRUE(Requested(f.Host, "hint " + g.StatusText()));
    EXPECT_TRUE(Requested(f.Host, "token UNDOPILE|"));
    // The melds went with the taking; nothing is left to undo.
    EXPECT_TRUE(g.UndoStack().empty());
    g.Apply(TSide::Player, moves::UndoMeld{});
    EXPECT_EQ(g.State().Player().Hand.Count, handAfterTake.Count);
    EXPECT_EQ(CheckCardInvariant(g.State()), "");
  }
}

// The window size changes while a taking is pending: undoing the taking puts
// hand, melds and pile back, laid out at the new size.
TEST(Undo, TakingAfterWindowSizeChange) {
  for (int size : {1, 2, 3}) {
    SCOPED_TRACE(size);
    TableFixture f;
    f.SetPlayerMeld(7, Cards("8s 8c 8d"));
    f.SetPlayerHand(Cards("Ks Kc 5c 9h 7c 6d"));
    f.SetDiscardPile(Cards("4c 8d Kd"));
    TGame& g = f.Game;
    g.Apply(TSide::Player, moves::TakePile{});
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    LayOut(g, ComputeLayout(size));
    g.Apply(TSide::Player, moves::TakePile{});
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 0);
    const TLayout& l = LayoutOf(g);
    for (int i = 0; i < g.State().Player().Hand.Count; ++i) {
      const TCard& c = g.State().Player().Hand.Cards[i];
      const TPoint at = PlaceOf(g, TPileKind::PlayerHand, i);
      EXPECT_EQ(at.X, l.ColumnX(c.Rank)) << i;
      EXPECT_GT(at.Y, l.PlayerHandTop) << i;
      EXPECT_LE(at.Y, l.PlayerHandTop + 12 * 4) << i;
    }
    ASSERT_EQ(g.State().Player().Melds.Count, 3);
    const TColumnCards eights = ColumnCards(g, TPileKind::PlayerMelds, 7);
    EXPECT_EQ(eights.Ys,
              (std::vector<int>{l.PlayerMeldTop + 12, l.PlayerMeldTop + 24, l.PlayerMeldTop + 36}));
    EXPECT_EQ(EndOf(g, TPileKind::PlayerMelds, 7).Y, l.PlayerMeldTop + 36);
    ASSERT_EQ(g.State().DiscardPile.Count, 3);
    EXPECT_EQ(CheckCardInvariant(g.State()), "");
  }
}

// Melding the whole hand while a taking is pending: when the rest of the
// pile brings no card into the hand (only red threes, which go to the table) and
// the canastas to go out are missing, the taking stays pending so it can
// still be undone; a rest that refills the hand completes it.
TEST(Undo, TakingThatWouldLeaveTheHandEmpty) {
  struct Case {
    const char* name;
    const char* pile;  // bottom first, the king on top
    bool completes;
  };
  const Case cases[] = {
      {"red three under the king", "3h Ks", false},
      {"red threes under the king", "3d 3h Ks", false},
      {"a card under the king", "5c Ks", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    TGame& g = f.Game;
    f.SetPlayerHand(Cards("Kh Kd"));
    f.SetDiscardPile(Cards(c.pile));
    SetPosition(g, [&](TGameState& pos) {
      pos.DiscardFrozen = 1;
      pos.PlayerMinimumMeld = 0;
    });
    g.Apply(TSide::Player, moves::TakePile{});
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    for (const char* king : {"Kh", "Kd"})
      g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, king))});
    if (c.completes) {
      EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
      EXPECT_EQ(g.State().Player().Hand.Count, 1);
      continue;
    }
    ASSERT_EQ(g.State().Player().Hand.Count, 0);
    EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    EXPECT_FALSE(g.UndoStack().empty());
    g.Apply(TSide::Player, moves::TakePile{});  // undoes the taking
    EXPECT_EQ(g.State().Player().Hand.Count, 2);
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
    EXPECT_EQ(g.State().DiscardPile.Count, static_cast<int>(Cards(c.pile).size()));
    EXPECT_EQ(CheckCardInvariant(g.State()), "");
  }
}

// Black threes melded while a taking is pending: the rest of the pile comes
// into the hand, so they are judged as melded with cards in hand and the
// taking cannot complete; the melds can still be undone.
TEST(Undo, BlackThreesCannotCompleteATakingThatRefillsTheHand) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("3s 3c 3s Kh Kd"));
  f.SetDiscardPile(Cards("5c Ks"));
  SetPosition(g, [&](TGameState& pos) {
    pos.DiscardFrozen = 1;
    pos.PlayerMinimumMeld = 0;
  });
  g.Apply(TSide::Player, moves::TakePile{});
  ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "3s")), true});
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kh"))});
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kd"))});
  ASSERT_EQ(g.State().Player().Hand.Count, 0);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  EXPECT_EQ(g.State().MeldError.Reason().English(),
            "the Black Threes have not been melded correctly");
  EXPECT_EQ(g.UndoStack().size(), 5u);
  g.Apply(TSide::Player, moves::UndoAllMelds{});
  EXPECT_EQ(g.State().Player().Hand.Count, 5);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

// On a frozen pile the top king completes a canasta of six; undoing the
// taking must take the canasta back with the king.
TEST(Undo, TakingThatCompletedACanasta) {
  PendingTake f("Ks Kc Kd Kh 2s Jo", true, "Ks Kc 5c 9h 7c 6d");
  TGame& g = f.Game;
  ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  ASSERT_EQ(g.State().Player().MeldStatus.Canastas, 1);
  g.Apply(TSide::Player, moves::TakePile{});
  EXPECT_FALSE(std::any_of(f.Host.Requests.begin(), f.Host.Requests.end(),
                           [](const std::string& r) { return r.rfind("message", 0) == 0; }));
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[12], NoCanasta);
  std::vector<int> ys = ColumnCards(g, TPileKind::PlayerMelds, 12).Ys;
  ASSERT_EQ(ys.size(), 6u);
  for (size_t i = 0; i < ys.size(); ++i)
    EXPECT_EQ(ys[i], LayoutOf(g).PlayerMeldTop + 12 * int(i + 1));
  EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("Kd"));
  EXPECT_EQ(g.State().Player().Score, 450);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

TEST(Undo, TakingThatCannotBeFoundDealsAgain) {
  PendingTake f;
  TGame& g = f.Game;
  ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  // The top card is gone from the melds (a damaged state).
  SetPosition(g, [&](TGameState& pos) { pos.Snapshot.Melds.Count = 0; });
  f.Host.Requests.clear();
  g.Apply(TSide::Player, moves::TakePile{});
  EXPECT_TRUE(Requested(f.Host,
                        "message error: An error occurred while undoing taking the discard pile. A "
                        "new hand will be dealt."));
  EXPECT_TRUE(Requested(f.Host, "sound Deal"));
  EXPECT_EQ(g.State().Player().Score, 500);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

}  // namespace
}  // namespace canasta
