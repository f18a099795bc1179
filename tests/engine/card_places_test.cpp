// The engine tells its host where cards travel as places on the table (the
// pile, the column, the place in it), worked out as the table stands at the
// request; a host that shows nothing is spared them.
#include "engine/card_places.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace canasta {
namespace {

using test::Cards;
using test::TableFixture;

// Hears every card movement and change of the table as the engine says it.
struct TPlacesHost : RecordingHost {
  struct TMoved {
    int Code;
    TTablePlace From, To;
  };
  std::vector<TMoved> Moved;
  std::vector<TTableChange> Changed;
  bool Shows = true;
  void MoveCardAnimated(const TCard& card, const TTablePlace& from,
                        const TTablePlace& to) override {
    Moved.push_back({card.Code, from, to});
    RecordingHost::MoveCardAnimated(card, from, to);
  }
  void TableChanged(const TTableChange& change) override {
    Changed.push_back(change);
    RecordingHost::TableChanged(change);
  }
  bool ShowsTable() const override { return Shows; }
};

struct PlacesTable {
  TPlacesHost Host;
  TableFixture f;
  TGame g{Host, Host, 1};
  PlacesTable() {
    f.SetPlayerHand(Cards("Kh Kd Ks 5s 5d Jo"));
    f.SetPlayerMeld(12, Cards("Kc Kc 2c"));
    f.SetOpponentHand(Cards("4s 4c 4d 7h"));
    f.SetDiscardPile(Cards("9c 9h"));
    f.SetStock(Cards("Qh Qd"));
    g.Reconfigure([&](TMatchConfig& config) {
      config.Computer = f.Game.Computer;
      config.MoveDelay = 0;
    });
    g.LoadPosition(f.Game.State());
  }
};

TTablePlace Column(TPileKind pile, int column, int place, bool squared = false) {
  return {pile, column, place, squared, 10};
}
TTablePlace Row(int index, int32_t step = 10) {
  return {TPileKind::OpponentHand, 0, index, false, step};
}

TEST(EnginePlaces, EveryMoveIsToldFromWhereTheCardLayToWhereItLies) {
  struct Case {
    const char* what;
    void (*move)(TGame&);
    int code;
    TTablePlace from, to;
  };
  const Case cases[] = {
      {"the player's draw", [](TGame& g) { g.DrawStockCard(TSide::Player); }, test::Code("Qh"),
       OnStock, Column(TPileKind::PlayerHand, 11, 0)},
      {"a king melded from under the others", [](TGame& g) { g.MeldFromHand(TSide::Player, 1); },
       test::Code("Kd"), Column(TPileKind::PlayerHand, 12, 1),
       Column(TPileKind::PlayerMelds, 12, 3)},
      {"a joker onto the kings", [](TGame& g) { g.MeldWildcard(TSide::Player, 5, 12); },
       test::Code("Jo"), Column(TPileKind::PlayerHand, 0, 0),
       Column(TPileKind::PlayerMelds, 12, 3)},
      {"a meld taken back", [](TGame& g) { g.UndoMeldCard(TSide::Player, 2); }, test::Code("2c"),
       Column(TPileKind::PlayerMelds, 12, 2), Column(TPileKind::PlayerHand, 1, 0)},
      {"the opponent's draw", [](TGame& g) { g.DrawStockCard(TSide::Opponent); }, 54, OnStock,
       Row(4)},
      {"the opponent's meld from the middle of its row",
       [](TGame& g) { g.MeldFromHand(TSide::Opponent, 1); }, test::Code("4c"), Row(1),
       Column(TPileKind::OpponentMelds, 3, 0)},
      {"the opponent's discard", [](TGame& g) { g.DiscardFromHand(TSide::Opponent, 3); },
       test::Code("7h"), Row(3), OnDiscardPile},
  };
  for (const Case& c : cases) {
    PlacesTable t;
    c.move(t.g);
    ASSERT_FALSE(t.Host.Moved.empty()) << c.what;
    const TPlacesHost::TMoved& m = t.Host.Moved.front();
    EXPECT_EQ(m.Code, c.code) << c.what;
    EXPECT_EQ(m.From, c.from) << c.what;
    EXPECT_EQ(m.To, c.to) << c.what;
  }
}

// The opponent's row spreads wider while its cards are shown: the places
// say so, and the squared canasta a seventh card completes lies squared.
TEST(EnginePlaces, PlacesCarryTheRowStepAndTheSquaredColumns) {
  PlacesTable t;
  SetPosition(t.g, [](TGameState& pos) { pos.OpponentCardsShown = 1; });
  t.g.DrawStockCard(TSide::Opponent);
  ASSERT_FALSE(t.Host.Moved.empty());
  EXPECT_EQ(t.Host.Moved.back().To, Row(4, 12));
  EXPECT_EQ(t.Host.Moved.back().Code, test::Code("Qh")) << "shown face up, it travels face up";

  PlacesTable k;
  k.g.MeldFromHand(TSide::Player, 0);
  k.g.MeldFromHand(TSide::Player, 0);
  k.g.MeldFromHand(TSide::Player, 0);
  k.g.MeldWildcard(TSide::Player, 2, 12);  // the seventh card squares the canasta
  // It travels to the fanned-out column's end; the column is squared after.
  EXPECT_EQ(k.Host.Moved.back().To, Column(TPileKind::PlayerMelds, 12, 6));
  ASSERT_FALSE(k.Host.Changed.empty());
  const TTableChange& squared = k.Host.Changed.back();
  EXPECT_EQ(squared.Part, TTablePart::MeldColumn);
  EXPECT_EQ(squared.Column, 12);
  EXPECT_EQ(squared.Before, (TColumnLie{7, false})) << "the column as it lay fanned out";
}

// A host that shows nothing hears no parts of the table change, and the play
// is the same whether places are worked out or not.
TEST(EnginePlaces, AHostThatShowsNothingIsToldNoPlaces) {
  PlacesTable shown, silent;
  silent.Host.Shows = false;
  for (PlacesTable* t : {&shown, &silent}) {
    t->g.DrawStockCard(TSide::Player);
    t->g.MeldFromHand(TSide::Player, 0);
    t->g.DiscardFromHand(TSide::Player, 2);
  }
  EXPECT_FALSE(shown.Host.Changed.empty());
  EXPECT_TRUE(silent.Host.Changed.empty());
  for (const TPlacesHost::TMoved& m : silent.Host.Moved) EXPECT_EQ(m.From, TTablePlace{});
  EXPECT_EQ(silent.g.State().Player().Melds.Cards, shown.g.State().Player().Melds.Cards);
  EXPECT_EQ(silent.g.State().DiscardPile.Cards, shown.g.State().DiscardPile.Cards);
}

}  // namespace
}  // namespace canasta
