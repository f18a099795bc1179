// Every card of a hand or a meld pile knows its column: the moves that lay
// cards out, square a canasta, spread it again and take cards back keep it,
// and the screen position drawn from it lies in that same column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/meld_columns.h"
#include "support/fixture.h"
#include "support/laid_out.h"
#include "support/state_writer.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::HandIndex;
using test::TableFixture;

// The column of the first card of that code in the pile, -1 when none.
int ColumnOfCode(const TCardPile& pile, std::string_view name) {
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Code == Code(name)) return pile.Cards[i].Column;
  return -1;
}

// The Ys of one column's cards as the layout places them, in pile order.
std::vector<int32_t> ColumnYs(const TGame& g, TPileKind kind, int column) {
  std::vector<int32_t> ys;
  const TCardPile& pile = *LivePile(g.State(), kind).Pile;
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Column == column) ys.push_back(PlaceOf(g, kind, i).Y);
  return ys;
}

// Where a card is painted agrees with the column it is counted in.
void ExpectPlacesAgree(const TGame& g) {
  for (TPileKind kind : {TPileKind::PlayerHand, TPileKind::PlayerMelds, TPileKind::OpponentMelds}) {
    const TCardPile& pile = *LivePile(g.State(), kind).Pile;
    for (int i = 0; i < pile.Count; ++i)
      EXPECT_EQ(LayoutOf(g).ColumnOfX(PlaceOf(g, kind, i).X), pile.Cards[i].Column)
          << "card " << int(pile.Cards[i].Code);
  }
}

struct TColumnCase {
  const char* name;
  const char* hand;
  const char* kings;  // the kings' column before the moves
  void (*moves)(TGame& g);
  // Where the cards are afterwards: melds of the player, then the hand.
  std::vector<std::pair<const char*, int>> melded, inHand;
  bool squared;                                     // the kings' column lies squared up at the end
  std::vector<std::pair<int, int>> wildcards = {};  // column, wildcards in it
};

const std::vector<TColumnCase> ColumnCases = {
    {"a joker on the kings' column",
     "Ks Kd Kh Jo 5c 9h",
     "",
     [](TGame& g) {
       g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
       g.Apply(TSide::Player, moves::AddWildcard{12});
     },
     {{"Ks", 12}, {"Jo", 12}},
     {{"5c", 4}, {"9h", 8}},
     false},
    {"seven wildcards on their own column, the eighth on the kings",
     "Jo Jo Jo 2c 2d 2h 2s 2c Ks Kd Kh 9h 5c",
     "",
     [](TGame& g) {
       g.Reconfigure([&](TMatchConfig& config) { config.Rules.WildcardCanasta = 1; });
       g.Apply(TSide::Player, moves::MeldWildcards{7});
       g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
       g.Apply(TSide::Player, moves::AddWildcard{12});
     },
     {{"Jo", 1}, {"2s", 1}, {"Kd", 12}},
     {{"9h", 8}},
     false,
     {{1, 7}, {12, 1}}},
    {"a red three reaches the threes column",
     "5c 9h 9d",
     "",
     [](TGame& g) {
       int i = 0;
       while (g.State().Stock.Cards[i].Code != Code("3h")) ++i;
       const TCard three = g.State().Stock.Cards[i];
       RemoveCardByCode(MutableStateForTest(g).Stock, three);  // the first of its code: this one
       g.GiveToPlayer(three);
     },
     {{"3h", 2}},
     {{"5c", 4}},
     false},
    {"the seventh card squares the kings up",
     "Jo 5c 9h",
     "Ks Kc Kd Kh Ks Kc",
     [](TGame& g) { g.Apply(TSide::Player, moves::AddWildcard{12}); },
     {{"Jo", 12}, {"Ks", 12}},
     {{"5c", 4}},
     true},
    {"an undo spreads the canasta again",
     "Jo 5c 9h",
     "Ks Kc Kd Kh Ks Kc",
     [](TGame& g) {
       g.Apply(TSide::Player, moves::AddWildcard{12});
       g.Apply(TSide::Player, moves::UndoMeld{});
     },
     {{"Ks", 12}},
     {{"Jo", 0}, {"5c", 4}},
     false},
    {"squared, spread by an undo and squared once more",
     "Jo 2h 5c 9h",
     "Ks Kc Kd Kh Ks Kc",
     [](TGame& g) {
       g.Apply(TSide::Player, moves::AddWildcard{12});
       g.Apply(TSide::Player, moves::UndoMeld{});
       g.Apply(TSide::Player, moves::AddWildcard{12});
     },
     {{"Jo", 12}, {"Ks", 12}},
     {{"2h", 1}, {"5c", 4}},
     true},
    {"a window size change between the meld and its undo",
     "Ks Kd Kh Jo 5c 9h",
     "",
     [](TGame& g) {
       g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
       g.Apply(TSide::Player, moves::AddWildcard{12});
       LayOut(g, ComputeLayout(3));
       g.Apply(TSide::Player, moves::UndoMeld{});
     },
     {{"Ks", 12}},
     {{"Jo", 0}, {"5c", 4}},
     false},
};

TEST(ColumnIndex, MovesKeepEachCardsColumn) {
  for (const TColumnCase& c : ColumnCases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    f.PlayerHasDrawn();
    SetPosition(f.Game, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
    if (*c.kings) f.SetPlayerMeld(12, Cards(c.kings));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    c.moves(g);
    EXPECT_EQ(g.CheckInvariants(), "");
    for (const auto& [name, column] : c.melded)
      EXPECT_EQ(ColumnOfCode(g.State().Player().Melds, name), column) << name;
    for (const auto& [name, column] : c.inHand)
      EXPECT_EQ(ColumnOfCode(g.State().Player().Hand, name), column) << name;
    const std::vector<int32_t> kings = ColumnYs(g, TPileKind::PlayerMelds, 12);
    const bool squared = kings.size() > 1 && kings.front() == kings.back();
    EXPECT_EQ(squared, c.squared);
    EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[12] != NoCanasta, c.squared);
    for (const auto& [column, wildcards] : c.wildcards)
      EXPECT_EQ(TallyMeldColumn(g.State().Player().Melds, column).Wildcards, wildcards) << column;
    ExpectPlacesAgree(g);
  }
}

// The opponent's melds from its hand, a wildcard on one of its columns and
// an undo taking it back.
TEST(ColumnIndex, OpponentMeldsAndUndo) {
  TableFixture f;
  f.SetOpponentHand(Cards("Qs Qd Qh 2s 5c 9h"));
  TGame& g = f.Game;
  for (int i = 0; i < 3; ++i) g.MeldFromHand(TSide::Opponent, 0);
  g.MeldWildcard(TSide::Opponent, 0, 11);
  EXPECT_EQ(ColumnOfCode(g.State().Opponent().Melds, "Qs"), 11);
  EXPECT_EQ(ColumnOfCode(g.State().Opponent().Melds, "2s"), 11);
  EXPECT_EQ(TallyMeldColumn(g.State().Opponent().Melds, 11).Count, 4);
  ExpectPlacesAgree(g);
  int wildcard = -1;
  for (int i = 0; i < g.State().Opponent().Melds.Count; ++i)
    if (g.State().Opponent().Melds.Cards[i].Code == Code("2s")) wildcard = i;
  g.UndoMeldCard(TSide::Opponent, wildcard);
  EXPECT_EQ(TallyMeldColumn(g.State().Opponent().Melds, 11).Count, 3);
  EXPECT_EQ(ColumnOfCode(g.State().Opponent().Melds, "2s"), -1);
  EXPECT_EQ(g.CheckInvariants(), "");
}

// While the opponent takes the pile its hand waits in the turn snapshot,
// a pile laid out in columns: each card carries the column its place in the
// opponent's row falls into, as saved games and the LOADGAME message give it.
TEST(ColumnIndex, OpponentsSnapshotHandCarriesTheColumnOfItsPlace) {
  TableFixture f;
  f.SetOpponentHand(Cards("Kh Kd Jo 2c 4s 6d 8c 10h Qs Qd Qh 5c 7d 9s"));
  f.SetDiscardPile(Cards("5s 9d Ks"));
  TGame& g = f.Game;
  g.TakePileTop(TSide::Opponent);
  ASSERT_EQ(g.State().Snapshot.Hand.Count, 14);
  bool beyondFirstColumn = false;
  // The snapshot is the opponent's: its hand lies in the row, as saved games write it.
  const TPileView snapshot = SavedPileView(g.State(), 7);
  EXPECT_EQ(snapshot.Kind, TPileKind::OpponentHand);
  for (int i = 0; i < g.State().Snapshot.Hand.Count; ++i) {
    const TCard& c = g.State().Snapshot.Hand.Cards[i];
    EXPECT_EQ(c.Column, LayoutOf(g).ColumnOfX(CardPlace(snapshot, LayoutOf(g), i).X))
        << "card " << int(c.Code);
    beyondFirstColumn = beyondFirstColumn || c.Column > 0;
  }
  EXPECT_TRUE(beyondFirstColumn);
}

}  // namespace
}  // namespace canasta
