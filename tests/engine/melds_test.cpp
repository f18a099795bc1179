// Meld operations, the meld check and the canasta check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/meld_columns.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::HandIndex;
using test::TableFixture;

// Counts the cards in one of the player's meld columns through TallyMeldColumn. In these tests the
// column number is the rank it holds: 12 for kings, 9 for tens, 4 for fives, 2 for black threes,
// and 1 for the wildcard column.
int MeldColumnCount(const TGame& g, int column) {
  return TallyMeldColumn(g.State().Player().Melds, column).Count;
}

// Collects the drawn Y of every player meld card in the column, in pile order. Equal Ys mean the
// column is squared; Ys 12 apart mean it lies spread out.
std::vector<int> MeldColumnYs(const TGame& g, int column) {
  std::vector<int> ys;
  for (int i = 0; i < g.State().Player().Melds.Count; ++i)
    if (g.State().Player().Melds.Cards[i].Column == column)
      ys.push_back(PlaceOf(g, TPileKind::PlayerMelds, i).Y);
  return ys;
}

// The card drawn on top of a column: the last one in pile order.
TCard TopOfColumn(const TGame& g, int column) {
  // LastIndex is the column's last card in pile order. The callers use it only on columns they
  // have just filled.
  const TColumnTally t = TallyMeldColumn(g.State().Player().Melds, column);
  return g.State().Player().Melds.Cards[t.LastIndex];
}

// Every table built from this fixture starts after the player's draw, so meld moves are not
// refused for lack of a draw. A row that needs the undrawn state overrides HasDrawn afterwards.
struct MeldFixture : TableFixture {
  MeldFixture() { PlayerHasDrawn(); }
  void Meld(std::string_view name) {
    const int i = HandIndex(Game, name);
    // An ASSERT in a void helper returns only from Meld. The test goes on with the card left
    // unmelded, and its later expectations report the failure.
    ASSERT_GE(i, 0) << name << " not in hand";
    Game.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(i)});
  }
};

// Each hint index maps to one fixed English text, and index 0 gives an empty text. The same meld
// error goes with every index, and none of the texts listed here changes with it.
TEST(Melds, HintTexts) {
  const std::pair<int, const char*> cases[] = {
      {1,
       "You cannot meld before drawing; please draw first by clicking on the stock or the "
       "discard pile"},
      {2,
       "You cannot discard before drawing; please draw first by clicking on the stock or the "
       "discard pile"},
      {3, "You have already drawn"},
      {4,
       "Discarding is not possible now: every column on the table must contain at least three "
       "cards"},
      {5, "Taking the discard pile is not possible now because you cannot meld the top card"},
      {6, "Black Threes can only be melded as the last cards when going out"},
      {7, "You need at least seven wildcards to create a wildcard Canasta"},
      {8, "Wildcard Canastas are not allowed with the current rules"},
      {9, "You cannot take a pile with one card if you only have one card in hand"},
      {0, ""},
  };
  for (const auto& [index, text] : cases)
    EXPECT_EQ(HintText(index, TMeldError{MeldErrorShortColumn}).English(), text)
        << "hint " << index;
}

// One row: a position, the check to run, and the expected outcome.
struct CheckCase {
  const char* name;
  // Each pair is a column number and a space-separated card list laid into that column before the
  // check.
  std::vector<std::pair<int, const char*>> melds;  // column, cards
  const char* hand;
  // The first-meld minimum. It is written straight into PlayerMinimumMeld, not taken from the
  // rules.
  int32_t minimum;
  // With BonusCounts set, a canasta of low cards passes a first meld that falls short on card
  // points. In the rows below, a canasta of fours reports 35 points against 50.
  bool bonusCounts;
  bool topCardPending;
  // Passed to every check. The rows that use -1 also stand in for a hand that empties.
  int adjust;  // -1: as if the discarded card had left the hand
  bool ok;
  // The English reason expected after NoteMeldCheck. It is empty whenever ok is true.
  const char* reason;
};

// Several rows break two rules at once, so the table pins down which reason wins. A short column
// comes before the first-meld minimum, and the minimum comes before too many wildcards. Wildcards
// come before black threes, and black threes come before the wildcard column. For example, 7s 7c
// 2s 2c Jo plus three tens reports 130 points against 150, and the wildcard excess is never
// mentioned.
TEST(Melds, MeldCheckReasonsInOrder) {
  // Reasons shared by several rows. Rows with a first-meld shortfall spell their own text inline,
  // because it carries both totals.
  const char* shortCol = "every column on the table must contain at least three cards";
  const char* wild = "there are too many wildcards within one column";
  const char* threes = "the Black Threes have not been melded correctly";
  const char* wildCol = "wildcards must be melded as a canasta";
  const char* top = "you have not melded the top card correctly";
  // clang-format off
  const CheckCase cases[] = {
      // name, melds, hand, minimum, bonus rule, top card pending, adjust, ok, reason
      {"empty table", {}, "Ks 5c", 50, false, false, 0, true, ""},
      {"short column", {{12, "Ks Kc"}}, "5c 9d", 50, false, false, 0, false, shortCol},
      {"short before first meld", {{12, "Ks Kc"}, {4, "5s 5c 5d"}}, "9d 9h", 50, false, false, 0, false, shortCol},
      {"first meld 45 of 50", {{12, "Ks Kc Kd"}, {4, "5s 5c 5d"}}, "9d 9h", 50, false, false, 0, false,
       "your first meld must be at least 50 points (currently 45 points)"},
      {"first meld reached", {{12, "Ks Kc Kd"}, {4, "5s 5c 5d 5h"}}, "9d 9h", 50, false, false, 0, true, ""},
      {"first meld emptying the hand", {{12, "Ks Kc Kd"}, {4, "5s 5c 5d"}}, "9d", 50, false, false, -1, true, ""},
      {"first meld of 90", {{4, "5s 5c 5d"}, {13, "As Ac Ad"}}, "9d 9h", 90, false, false, 0, false,
       "your first meld must be at least 90 points (currently 75 points)"},
      {"exactly the minimum", {{12, "Ks Kc Kd"}, {13, "As Ac Ad"}}, "9d 9h", 90, false, false, 0, true, ""},
      {"canasta without bonus rule", {{3, "4s 4c 4d 4h 4s 4c 4d"}}, "9d 9h", 50, false, false, 0, false,
       "your first meld must be at least 50 points (currently 35 points)"},
      {"canasta with bonus rule", {{3, "4s 4c 4d 4h 4s 4c 4d"}}, "9d 9h", 50, true, false, 0, true, ""},
      {"too many wildcards", {{6, "7s 7c 7d 2s 2c 2d Jo"}}, "9d 9h", 50, false, false, 0, false, wild},
      {"three and three wildcards", {{6, "7s 7c 7d 2s 2c 2d"}}, "9d 9h", 50, false, false, 0, true, ""},
      {"first meld before wildcards", {{6, "7s 7c 2s 2c Jo"}, {9, "10s 10c 10d"}}, "9d 9h", 150, false, false, 0,
       false, "your first meld must be at least 150 points (currently 130 points)"},
      {"black three while holding cards", {{12, "Ks Kc Kd Kh Ad"}, {2, "3s"}}, "9d 9h", 50, false, false, 0, false,
       threes},
      {"two black threes going out", {{12, "Ks Kc Kd Kh Ad"}, {2, "3s 3c"}}, "9d", 50, false, false, -1, false,
       threes},
      {"three black threes going out", {{12, "Ks Kc Kd Kh Ad"}, {2, "3s 3c 3s"}}, "9d", 50, false, false, -1, true,
       ""},
      {"red threes are no black threes", {{12, "Ks Kc Kd Kh Ad"}, {2, "3d 3h"}}, "9d", 50, false, false, 0, true, ""},
      {"wildcards before black threes", {{6, "7s 7c 2s 2c Jo"}, {2, "3s"}}, "9d", 50, false, false, 0, false, wild},
      {"six wildcards in column 1", {{1, "2s 2c 2d 2h Jo Jo"}}, "9d 9h", 50, false, false, 0, false, wildCol},
      {"black threes before column 1", {{1, "2s 2c 2d"}, {2, "3s"}}, "9d 9h", 50, false, false, 0, false, threes},
      {"seven wildcards in column 1", {{1, "2s 2c 2d 2h Jo Jo Jo"}}, "9d 9h", 50, false, false, 0, true, ""},
      {"top card pending", {{12, "Ks Kc Kd"}, {13, "As"}}, "9d 9h", 50, false, true, 0, false, top},
      {"top card pending on a sound table", {{12, "Ks Kc Kd Kh"}}, "9d 9h", 50, false, true, 0, false, top},
  };
  // clang-format on
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture per row, so no meld, rule or error from an earlier row leaks into the next.
    MeldFixture f;
    for (const auto& [column, cards] : c.melds) f.SetPlayerMeld(column, Cards(cards));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = c.minimum; });
    // The rules change goes through Reconfigure. That leaves the position alone, so the minimum
    // written just above stays as set.
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.BonusCounts = c.bonusCounts; });
    SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.TopCardPending = c.topCardPending; });
    // Emptying the hand: the canastas to go out are there, the table is judged.
    if (c.adjust < 0)
      SetPosition(g, [&](TGameState& pos) {
        pos.Player().MeldStatus.Canastas = static_cast<uint8_t>(g.Rules.NumberOfCanastas);
      });
    // Cleared so that any reason read below can only come from the checks run after this point.
    SetPosition(g, [&](TGameState& pos) { pos.MeldError = {}; });
    // std::as_const selects the const overload, which answers the question without writing a
    // reason. The next line holds it to that.
    EXPECT_EQ(std::as_const(g).MeldCheckWithTopCard(c.adjust), c.ok);
    EXPECT_EQ(g.State().MeldError.Reason().English(), "") << "the question leaves no reason";
    // The recording form must give the same verdict as the const question and must also leave the
    // expected reason.
    const bool ok = g.NoteMeldCheck(c.adjust, true);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(g.State().MeldError.Reason().English(), c.reason);
    // Without the top card the plain check gives the table's own verdict.
    if (!c.topCardPending) {
      // Skipped for the pending rows: the plain check ignores the top card, so a sound table with
      // a pending top card would pass it.
      EXPECT_EQ(g.MeldCheck(c.adjust), c.ok);
    }
  }
}

// A 6-card column gets its seventh card by a meld operation.
struct CanastaCase {
  const char* name;
  int column;
  const char* before;
  const char* hand;
  // Which move adds the seventh card. MeldWildcards(1) puts its card into column 1, so only the
  // wildcard-canasta row uses it.
  int action;  // 0 MeldCard(first hand card), 1 AddWildcard(column), 2 MeldWildcards(1)
  // The CanastaKind expected for the column once the seventh card lands.
  uint8_t kind;
  // The host request expected exactly once. The wildcard canasta plays the natural canasta sound.
  const char* sound;
  int topColour;  // 0 any, 1 black natural on top, 2 red natural on top
};

// Four naturals with three wildcards still make a mixed canasta. The reverse split, three naturals
// and four wildcards, is tested separately and makes none.
TEST(Melds, CanastaRecordedAtSeventhCard) {
  const CanastaCase cases[] = {
      {"mixed", 9, "10s 10c 10d 10h 2s 10s", "10d 5c 9h", 0, MixedCanasta, "sound Mixed Canasta",
       1},
      {"mixed with red naturals only", 9, "10d 10h 10d 10h 2s Jo", "Jo 5c 9h", 1, MixedCanasta,
       "sound Mixed Canasta", 2},
      {"natural", 12, "Ks Kc Kd Kh Ks Kc", "Kd 5c 9h", 0, NaturalCanasta, "sound Natural Canasta",
       2},
      {"four naturals and three wildcards", 6, "7s 7c 7d 7h 2s 2c", "Jo 5c 9h", 1, MixedCanasta,
       "sound Mixed Canasta", 1},
      {"wildcard canasta", 1, "2s 2c 2d 2h Jo Jo", "Jo 5c 9h", 2, WildCanasta,
       "sound Natural Canasta", 0},
  };
  for (const CanastaCase& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    f.SetPlayerMeld(c.column, Cards(c.before));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
    // Cleared so the sound count below covers only this one move.
    f.Host.Requests.clear();
    if (c.action == 0) g.Apply(TSide::Player, moves::MeldHandCard{0});
    if (c.action == 1) g.Apply(TSide::Player, moves::AddWildcard{static_cast<uint8_t>(c.column)});
    if (c.action == 2) g.Apply(TSide::Player, moves::MeldWildcards{1});
    // An ASSERT here ends the whole test, not just this row, so the rows after a failing one are
    // not run.
    ASSERT_EQ(MeldColumnCount(g, c.column), 7);
    EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 1);
    EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[c.column], c.kind);
    EXPECT_EQ(std::count(f.Host.Requests.begin(), f.Host.Requests.end(), c.sound), 1);
    // Squared: every card at the Y of the column's first card.
    for (int y : MeldColumnYs(g, c.column)) EXPECT_EQ(y, LayoutOf(g).PlayerMeldTop + 12);
    // After squaring, the card drawn on top must be a natural of the colour the row names. Rows
    // with colour 0 skip the check, since a wildcard canasta has no natural to show.
    const TCard top = TopOfColumn(g, c.column);
    if (c.topColour == 1) {
      EXPECT_TRUE(IsNatural(top.Code) && top.Code <= 26) << int(top.Code);
    }
    if (c.topColour == 2) {
      EXPECT_TRUE(IsNatural(top.Code) && top.Code > 26) << int(top.Code);
    }
  }
}

// The six kings already count as one canasta. Melding both kings from hand gives 6 + 2 = 8 cards,
// yet the canasta count stays at 1 and NaturalCount reaches 8. Requests are not cleared here, so
// the single sound is the only one of the whole test.
TEST(Melds, EighthCardCountsNoSecondCanasta) {
  MeldFixture f;
  f.SetPlayerMeld(12, Cards("Ks Kc Kd Kh Ks Kc"));
  f.SetPlayerHand(Cards("Kd Kh 5c 9h"));
  TGame& g = f.Game;
  g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Kd")), true});
  EXPECT_EQ(MeldColumnCount(g, 12), 8);
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Player().MeldStatus.NaturalCount[12], 8);
  EXPECT_EQ(std::count(f.Host.Requests.begin(), f.Host.Requests.end(), "sound Natural Canasta"), 1);
  for (int y : MeldColumnYs(g, 12)) EXPECT_EQ(y, LayoutOf(g).PlayerMeldTop + 12);
  g.Apply(TSide::Player, moves::AddWildcard{12});  // no wildcard in hand: nothing happens
  EXPECT_EQ(MeldColumnCount(g, 12), 8);
}

// Jo brings the column to seven, but with three naturals against four wildcards it is not
// recorded. The meld check, judged as if the hand had emptied, names the wildcard excess.
TEST(Melds, ThreeNaturalsAndFourWildcardsAreNoCanasta) {
  MeldFixture f;
  f.SetPlayerMeld(6, Cards("7s 7c 7d 2s 2c 2d"));
  f.SetPlayerHand(Cards("Jo 5c 9h"));
  TGame& g = f.Game;
  SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
  g.Apply(TSide::Player, moves::AddWildcard{6});
  EXPECT_EQ(MeldColumnCount(g, 6), 7);
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  EXPECT_FALSE(g.NoteMeldCheck(-1));
  EXPECT_EQ(g.State().MeldError.Reason().English(),
            "there are too many wildcards within one column");
}

// Four naturals and four wildcards make a canasta when the fourth natural
// arrives as the eighth card; it counts, and taking that natural back
// dissolves it again.
TEST(Melds, CanastaCompletedByEighthCardCounts) {
  // Jo makes seven cards with no canasta. The 7h then makes eight, with four naturals against four
  // wildcards, which is recorded as mixed.
  MeldFixture f;
  f.SetPlayerMeld(6, Cards("7s 7c 7d 2s 2c 2d"));
  f.SetPlayerHand(Cards("Jo 7h 5c 9h"));
  TGame& g = f.Game;
  SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
  g.Apply(TSide::Player, moves::AddWildcard{6});
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "7h"))});
  EXPECT_EQ(MeldColumnCount(g, 6), 8);
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[6], MixedCanasta);
  // The recorded canasta lets the table pass even when judged as if the hand had emptied.
  EXPECT_TRUE(g.MeldCheck(-1));
  g.Apply(TSide::Player, moves::UndoMeld{});
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[6], NoCanasta);
  // Undoing the 7h leaves seven cards and no canasta, so the column spreads out again. Sorted, the
  // Ys run from PlayerMeldTop + 12 up to + 84, 12 apart.
  std::vector<int> ys = MeldColumnYs(g, 6);
  std::sort(ys.begin(), ys.end());
  for (size_t i = 0; i < ys.size(); ++i)
    EXPECT_EQ(ys[i], LayoutOf(g).PlayerMeldTop + 12 * int(i + 1));
}

TEST(Melds, MeldCardPlacesCardAndRecordsIt) {
  MeldFixture f;
  f.SetPlayerHand(Cards("Kh Kd Ks 5c"));
  TGame& g = f.Game;
  // At the network level the meld also sends a token request to the host. That token is checked at
  // the end of this test.
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  f.Host.Requests.clear();
  g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kd"))});
  ASSERT_EQ(g.State().Player().Melds.Count, 1);
  const TCard& c = g.State().Player().Melds.Cards[0];
  EXPECT_EQ(c.Code, Code("Kd"));
  // The king goes into column 12 at its first slot, 12 below PlayerMeldTop.
  EXPECT_EQ(c.Column, 12);
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerMelds, 0),
            (TPoint{LayoutOf(g).ColumnX(12), LayoutOf(g).PlayerMeldTop + 12}));
  EXPECT_EQ(c.FaceUp, 1);
  EXPECT_EQ(g.State().Player().Hand.Count, 3);
  // The hand column closed up: the two kings left lie at the first two places.
  std::vector<int> ys;
  // Only the kings are sorted, so the 5c's place does not matter. Their Ys show that the card
  // removed left no gap in the hand column.
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Rank == 12)
      ys.push_back(PlaceOf(g, TPileKind::PlayerHand, i).Y);
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<int>{LayoutOf(g).PlayerHandTop + 12, LayoutOf(g).PlayerHandTop + 24}));
  // One meld leaves one undo entry, tells the host that undo is now enabled, and animates at least
  // once.
  EXPECT_EQ(g.UndoStack().size(), 1u);
  EXPECT_TRUE(f.Host.UndoEnabled);
  EXPECT_GE(f.Host.Animations, 1);
  EXPECT_NE(std::find(f.Host.Requests.begin(), f.Host.Requests.end(), "token MELD|38"),
            f.Host.Requests.end());
}

TEST(Melds, WildcardTokenNamesTheColumn) {
  MeldFixture f;
  f.SetPlayerMeld(10, Cards("Js Jc Jd"));
  f.SetPlayerHand(Cards("Jo 2h 5c 9h"));
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  f.Host.Requests.clear();
  g.Apply(TSide::Player, moves::AddWildcard{10});
  // Unlike the plain meld token, the wildcard token also carries the target column after the card.
  EXPECT_NE(std::find(f.Host.Requests.begin(), f.Host.Requests.end(), "token MELDWILDCARD|53|10"),
            f.Host.Requests.end());
  // A joker goes first, then the twos.
  g.Apply(TSide::Player, moves::AddWildcard{10});
  // The second AddWildcard can only take the 2h, so it lies on top. The first therefore took the
  // joker.
  EXPECT_EQ(TopOfColumn(g, 10).Code, Code("2h"));
}

// Each refusal must set its hint and leave the hand, the melds and the undo stack exactly as they
// were.
TEST(Melds, RefusalsLeaveTheTableAlone) {
  struct Case {
    const char* name;
    bool drawn;
    bool wildcardRule;
    const char* hand;
    const char* column1;
    int action;  // 0 MeldCard(black three or first card), 1 MeldWildcards(1), 2 AddWildcard(12)
    int hint;
  };
  const Case cases[] = {
      {"meld before drawing", false, true, "Ks Kd Kh 5c", "", 0, 1},
      {"wildcard before drawing", false, true, "Ks Kd 2h 5c", "", 2, 1},
      {"black three too early", true, true, "3s 3c Kh 5c", "", 0, 6},
      {"wildcard canasta not allowed", true, false, "Jo Jo 2s 2c 2d 2h Jo 5c", "", 1, 8},
      {"six wildcards are too few", true, true, "Jo Jo 2s 2c 2d 5c", "2h", 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    if (*c.column1) f.SetPlayerMeld(1, Cards(c.column1));
    // The kings' column gives AddWildcard(12) a real target, so that refusal comes from the rule
    // and not from a missing column.
    f.SetPlayerMeld(12, Cards("Ks Kc Kd"));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    // Overrides the fixture's drawn state for the rows that act before a draw.
    SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.HasDrawn = c.drawn; });
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.WildcardCanasta = c.wildcardRule; });
    const TCardPile handBefore = g.State().Player().Hand, meldsBefore = g.State().Player().Melds;
    if (c.action == 0) g.Apply(TSide::Player, moves::MeldHandCard{0});
    if (c.action == 1) g.Apply(TSide::Player, moves::MeldWildcards{1});
    if (c.action == 2) g.Apply(TSide::Player, moves::AddWildcard{12});
    // Hint 1 means no draw yet, 6 black threes too early, 8 the wildcard-canasta rule off, and 7
    // too few wildcards, matching the HintTexts table.
    EXPECT_EQ(g.State().HintIndex, c.hint);
    EXPECT_EQ(g.State().Player().Hand.Count, handBefore.Count);
    EXPECT_EQ(g.State().Player().Melds.Count, meldsBefore.Count);
    EXPECT_TRUE(g.UndoStack().empty());
  }
}

// Melding the second king may bring a wildcard along to reach three cards. It does so only when no
// further king is in hand, a wildcard is in hand, and the wildcard would not be the last card. A
// column that is already three stays at three. These rows all use 0 canastas, so the tens canasta
// is never laid.
TEST(Melds, AutomaticWildcard) {
  struct Case {
    const char* name;
    const char* column;  // kings already melded
    const char* hand;
    const char* meld;  // the card melded
    int canastas;
    int expectColumn;
    bool added;  // a wildcard came along, and the status bar says so
  };
  const Case cases[] = {
      {"last king of two, cards to spare", "Kd", "Ks Jo 5c 9h", "Ks", 0, 3, true},
      {"a further king in hand", "Kd", "Ks Kh Jo 5c", "Ks", 0, 2, false},
      {"no wildcard in hand", "Kd", "Ks 5c 9h", "Ks", 0, 2, false},
      {"wildcard would be the last card", "Kd", "Ks Jo", "Ks", 0, 2, false},
      {"column of three stays", "Kd Kc", "Ks Jo 5c 9h", "Ks", 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    f.SetPlayerMeld(12, Cards(c.column));
    if (c.canastas) f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
    f.Meld(c.meld);
    EXPECT_EQ(MeldColumnCount(g, 12), c.expectColumn);
    // The status text is streamed on failure, so the message shows what was said instead.
    EXPECT_EQ(g.StatusText() == AutomaticWildcardText, c.added) << g.StatusText();
  }
}

// Shift on one of a pair melds the pair and, to make the meld of three, a
// wildcard: the rule, but one the player did not ask for, so it is said.
TEST(Melds, AWildcardAddedToAPairIsSaid) {
  struct Case {
    const char* name;
    std::function<void(TGame&)> gesture;
  } cases[] = {
      {"Shift and a click on a five",
       [](TGame& g) {
         // MeldRank with true melds every king of that rank from the hand. Here that is the pair,
         // and the wildcard is added to make three.
         g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "5c")), true});
       }},
      {"the second five clicked alone",
       [](TGame& g) {
         g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "5c"))});
         g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "5d"))});
       }},
      {"F8, then Shift and 5",
       [](TGame& g) {
         // F8 then a Shift-modified digit reaches the same move through the keyboard handler.
         InputOf(g).KeyDown(keys::F8, {});
         InputOf(g).KeyDown(keys::Digit0 + 5, {true, false, false});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    f.SetPlayerHand(Cards("5c 5d 2h 9h Ks"));
    TGame& g = f.Game;
    c.gesture(g);
    // Column 4 holds 5c, 5d and the 2h. The 9h and Ks stay in hand, and the status is a hint that
    // the host also shows.
    EXPECT_EQ(MeldColumnCount(g, 4), 3);
    EXPECT_EQ(g.StatusText(), AutomaticWildcardText);
    EXPECT_TRUE(g.StatusIsHint());
    EXPECT_EQ(f.Host.Status, AutomaticWildcardText);
  }
}

// MeldRank's flag is true for All and false for UpToThree. All keeps one king back when the hand
// would otherwise empty. UpToThree adds nothing to a column of three and stops at two when only
// two kings are in hand.
TEST(Melds, MeldSeveral) {
  struct Case {
    const char* name;
    const char* column;
    const char* hand;
    TMeldMode mode;
    int canastas;
    int expectColumn;
  };
  const Case cases[] = {
      {"all kings", "", "Ks Kd Kh 5c", TMeldMode::All, 0, 3},
      {"whole hand keeps one", "", "Ks Kd Kh Kc", TMeldMode::All, 0, 3},
      {"up to three", "Kc", "Ks Kd Kh 5c", TMeldMode::UpToThree, 0, 3},
      {"up to three, column full", "Kc Kc Kd", "Ks Kd Kh 5c", TMeldMode::UpToThree, 0, 3},
      {"up to three, fewer in hand", "", "Ks Kd 5c 9h", TMeldMode::UpToThree, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    if (*c.column) f.SetPlayerMeld(12, Cards(c.column));
    if (c.canastas) f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
    g.Apply(TSide::Player,
            moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), c.mode == TMeldMode::All});
    EXPECT_EQ(MeldColumnCount(g, 12), c.expectColumn);
  }
  // A wildcard selects nothing.
  MeldFixture f;
  f.SetPlayerHand(Cards("Jo Jo 5c"));
  // Index 0 is a joker. Wildcards have no rank to select, so nothing is melded.
  f.Game.Apply(TSide::Player, moves::MeldRank{0, true});
  EXPECT_EQ(f.Game.State().Player().Melds.Count, 0);
}

TEST(Melds, FillToCanasta) {
  struct Case {
    const char* column;
    const char* hand;
    int expectColumn;
  };
  // FillToCanasta fills only to exactly seven. Three kings would need four wildcards against three
  // naturals, which is refused. Four kings with two wildcards reach only six, so nothing moves.
  const Case cases[] = {
      {"Ks Kc Kd Kh Ks", "Jo 2c 5c 9h", 7},  // five plus two wildcards
      {"Ks Kc Kd Kh", "Jo 2c 2d 5c", 7},     // four plus three
      {"Ks Kc Kd", "Jo 2c 2d 2h 5c", 3},     // three is too few
      {"Ks Kc Kd Kh", "Jo 2c 5c 9h", 4},     // not enough wildcards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    MeldFixture f;
    f.SetPlayerMeld(12, Cards(c.column));
    f.SetPlayerHand(Cards(c.hand));
    f.Game.Apply(TSide::Player, moves::FillToCanasta{12});
    EXPECT_EQ(MeldColumnCount(f.Game, 12), c.expectColumn);
    EXPECT_EQ(f.Game.State().Player().MeldStatus.Canastas, c.expectColumn == 7 ? 1 : 0);
  }
}

TEST(Melds, MeldWildcardsMovesTheGivenCount) {
  MeldFixture f;
  f.SetPlayerHand(Cards("Jo Jo 2s 2c 2d 2h Jo 2s 5c"));
  TGame& g = f.Game;
  // Three of the hand's three jokers and five twos.
  g.Apply(TSide::Player, moves::MeldWildcards{3});
  EXPECT_EQ(MeldColumnCount(g, 1), 3);
  // Jokers go first.
  for (int i = 0; i < g.State().Player().Melds.Count; ++i)
    EXPECT_EQ(g.State().Player().Melds.Cards[i].Code, JokerCode);
  // Four more make seven wildcards in column 1, a wildcard canasta. That leaves one two and the 5c
  // in hand.
  g.Apply(TSide::Player, moves::MeldWildcards{4});
  EXPECT_EQ(MeldColumnCount(g, 1), 7);
  EXPECT_EQ(g.State().Player().MeldStatus.CanastaKind[1], WildCanasta);
  EXPECT_EQ(g.State().Player().Hand.Count, 2);
}

// Without wildcard canastas no wildcard joins column 1 by any operation.
TEST(Melds, WildcardCanastaRuleOff) {
  MeldFixture f;
  f.SetPlayerMeld(1, Cards("2s 2c 2d 2h Jo"));
  f.SetPlayerHand(Cards("Jo Jo 2s 5c 9h"));
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.WildcardCanasta = false; });
  // Refused with hint 8. The two calls below are refused too, so column 1 keeps its five cards and
  // the hand keeps all five.
  g.Apply(TSide::Player, moves::MeldWildcards{2});
  EXPECT_EQ(g.State().HintIndex, 8);
  g.Apply(TSide::Player, moves::AddWildcard{1});
  g.Apply(TSide::Player, moves::FillToCanasta{1});
  EXPECT_EQ(MeldColumnCount(g, 1), 5);
  EXPECT_EQ(g.State().Player().Hand.Count, 5);
}

TEST(Melds, BlackThreesOnlyWhenGoingOut) {
  struct Case {
    const char* name;
    const char* hand;
    int canastas;
    bool allowed;
  };
  // Black threes are allowed only with a canasta and with all three threes leaving at most one
  // other card in hand. Two threes or two spare cards refuse them with hint 6.
  const Case cases[] = {
      {"three threes and one card", "3s 3c 3s 9h", 1, true},
      {"three threes alone", "3s 3c 3s", 1, true},
      {"no canasta", "3s 3c 3s 9h", 0, false},
      {"two more cards", "3s 3c 3s 9h 9d", 1, false},
      {"two threes", "3s 3c 9h", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    if (c.canastas) f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
    f.SetPlayerHand(Cards(c.hand));
    TGame& g = f.Game;
    f.Meld("3s");
    EXPECT_EQ(g.State().BlackThreesAllowed, c.allowed);
    EXPECT_EQ(MeldColumnCount(g, 2), c.allowed ? 1 : 0);
    EXPECT_EQ(g.State().HintIndex, c.allowed ? 0 : 6);
  }
  // Once allowed it stays allowed for the hand.
  MeldFixture f;
  f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
  f.SetPlayerHand(Cards("3s 3c 3s 9h"));
  // Computed once while the rule holds, then again after the hand no longer qualifies. The flag
  // set the first time must survive.
  f.Game.UpdateBlackThreesAllowed();
  f.SetPlayerHand(Cards("3s 9h 9d 9c 5c"));
  f.Game.UpdateBlackThreesAllowed();
  EXPECT_EQ(f.Game.State().BlackThreesAllowed, 1);
}

// Emptying the hand by melding goes out only with enough canastas and a
// table that passes the meld check; the end-of-hand check then scores it.
TEST(Melds, GoingOut) {
  struct Case {
    const char* name;
    int required, canastas;
    const char* kings;  // already in column 12
    const char* hand;
    int action;  // 0 MeldCard(first card), 1 MeldSeveral(first card, All)
    bool topCardPending;
    bool out;
  };
  // Going out needs the required canastas and a table that passes the check. A lone Ks beside Kd
  // leaves a short column. With one canasta in place, the automatic wildcard may now be the last
  // card: Kd + Ks + Jo empties the hand.
  const Case cases[] = {
      {"last king, one canasta needed", 1, 1, "Ks Kc Kd", "Kh", 0, false, true},
      {"two needed, one made", 2, 1, "Ks Kc Kd", "Kh", 0, false, false},
      {"two needed, two made", 2, 2, "Ks Kc Kd", "Kh", 0, false, true},
      {"automatic wildcard empties the hand", 1, 1, "Kd", "Ks Jo", 0, false, true},
      {"several kings empty the hand", 1, 1, "", "Ks Kd Kh Kc", 1, false, true},
      {"several kings keep one without canastas", 2, 1, "", "Ks Kd Kh Kc", 1, false, false},
      {"black threes as the last cards", 1, 1, "Ks Kc Kd", "3s 3c 3s", 1, false, true},
      {"two black threes are not enough", 1, 1, "Ks Kc Kd", "3s 3c", 1, false, false},
      {"short column", 1, 1, "Kd", "Ks", 0, false, false},
      {"top card pending", 1, 1, "Ks Kc Kd", "Kh", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeldFixture f;
    f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c 10d"));
    // A second canasta, nines in column 8, for the rows that need two.
    if (c.canastas == 2) f.SetPlayerMeld(8, Cards("9s 9c 9d 9h 9s 9c 9d"));
    if (*c.kings) f.SetPlayerMeld(12, Cards(c.kings));
    f.SetPlayerHand(Cards(c.hand));
    // The opponent's hand and the pile give the end-of-hand scoring something to count.
    f.SetOpponentHand(Cards("5c 6c 7c"));
    f.SetDiscardPile(Cards("4c"));
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = c.required; });
    SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.TopCardPending = c.topCardPending; });
    f.Host.Requests.clear();
    if (c.action == 0) g.Apply(TSide::Player, moves::MeldHandCard{0});
    if (c.action == 1) g.Apply(TSide::Player, moves::MeldRank{0, true});
    // Going out is recognised by any host request whose text begins with "scoring". rfind at
    // position 0 is a prefix test.
    const bool scored =
        std::any_of(f.Host.Requests.begin(), f.Host.Requests.end(),
                    [](const std::string& r) { return r.rfind("scoring", 0) == 0; });
    EXPECT_EQ(scored, c.out);
    if (c.out) {
      EXPECT_EQ(g.State().WentOut, WentOutPlayer);
    }
  }
}

// Melds that bring the taken top card's column to three complete the
// taking: the rest of the pile joins the hand and the melds can no longer
// be undone.
TEST(Melds, MeldsCompleteAPendingTaking) {
  // Taking the pile with Kd on top and Ks Kc in hand leaves the taking pending until the kings are
  // melded. Three kings are worth 30, which completes it at a minimum of 30 but not at 50.
  for (int32_t minimum : {30, 50}) {
    SCOPED_TRACE(minimum);
    TableFixture f;
    f.SetPlayerHand(Cards("Ks Kc 5c 9h 7c 6d"));
    f.SetDiscardPile(Cards("4c 8d Kd"));
    f.SetOpponentHand(Cards("4d 6s 6c 8h 8s 10c"));
    TGame& g = f.Game;
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = minimum; });
    g.Apply(TSide::Player, moves::TakePile{});
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(g, "Ks")), true});
    EXPECT_EQ(MeldColumnCount(g, 12), 3);
    const bool complete = minimum == 30;  // three kings are worth 30
    EXPECT_EQ(g.State().Player().Turn.PileTakingPending, complete ? 0 : 1);
    EXPECT_EQ(g.State().Player().Turn.TopCardPending, complete ? 0 : 1);
    // The hand holds six cards, plus the taken Kd, minus three kings, which leaves four. A
    // completed taking adds the other two pile cards, giving six.
    EXPECT_EQ(g.State().Player().Hand.Count, complete ? 6 : 4);
    EXPECT_EQ(g.UndoStack().empty(), complete);
  }
}

TEST(Melds, OpponentCanastaIsSquaredUpward) {
  TableFixture f;
  f.SetOpponentMeld(12, Cards("Ks Kc Kd Kh Ks Kc Kd"));
  TGame& g = f.Game;
  // Not recorded yet: the column lies spread out, growing upward.
  SetPosition(g, [&](TGameState& pos) { ClearMeldStatus(pos.Opponent().MeldStatus); });
  // Before recording, the opponent's column grows upward 12 per card, so its seventh card lies 84
  // above OpponentMeldTop.
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentMelds, 6).Y, LayoutOf(g).OpponentMeldTop - 7 * 12);
  // Recording the canasta squares all seven cards at 12 above the top and touches only the
  // opponent's status.
  EXPECT_TRUE(g.CheckCanasta(TSide::Opponent, 12));
  EXPECT_EQ(g.State().Opponent().MeldStatus.Canastas, 1);
  EXPECT_EQ(g.State().Opponent().MeldStatus.CanastaKind[12], NaturalCanasta);
  for (int i = 0; i < g.State().Opponent().Melds.Count; ++i)
    EXPECT_EQ(PlaceOf(g, TPileKind::OpponentMelds, i).Y, LayoutOf(g).OpponentMeldTop - 12);
  // No canasta sound for the opponent; the player's status is untouched.
  EXPECT_EQ(std::count(f.Host.Requests.begin(), f.Host.Requests.end(), "sound Natural Canasta"), 0);
  EXPECT_EQ(g.State().Player().MeldStatus.Canastas, 0);
  // Threes are never a canasta.
  EXPECT_FALSE(g.CheckCanasta(TSide::Opponent, 2));
}

}  // namespace
}  // namespace canasta
