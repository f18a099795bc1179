// The table's input: keys name what they mean without any pixel, and clicks
// at the layout reach the same operations.
#include "layout/table_input.h"

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::TableFixture;

// What a key did to the table: the piles' sizes, the phase and the status.
struct TOutcome {
  int Stock, Pile, Hand, Melds, Phase, Mode, RightClicks;
  std::string Status;
  bool operator==(const TOutcome&) const = default;
};

TOutcome OutcomeOf(const TGame& g) {
  const TGameState& s = g.State();
  return {s.Stock.Count,        s.DiscardPile.Count, s.Player().Hand.Count, s.Player().Melds.Count,
          s.Player().TurnPhase, g.KeyboardMode(),    g.RightClickCount(),   g.StatusText()};
}

// A table where the player has drawn: the hand holds three eights, a pair
// of kings, a joker and a five; eights lie melded, the threes column holds
// a red three.
struct KeyTable {
  TableFixture f;
  TGame& g = f.Game;
  explicit KeyTable(bool drawn) {
    f.SetPlayerHand(Cards("8h 8d Kh Kd Jo 5s 9c"));
    f.SetPlayerMeld(7, Cards("8s 8c 8d"));
    f.SetPlayerMeld(2, Cards("3d"));
    f.SetDiscardPile(Cards("4c 6h"));
    f.SetOpponentHand(Cards("Ah As 7d 7h Qs"));
    f.SetStock(Cards("Qh Qd"));
    g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = 1; });
    SetPosition(g, [&](TGameState& pos) {
      pos.PlayerMinimumMeld = 15;
      pos.Player().Turn.HasDrawn = drawn ? 1 : 0;
      pos.Player().Turn.MayTakePile = drawn ? 0 : 1;
    });
    g.SetTurnPhase(drawn ? PhaseMeldSingle : PhaseDraw);
  }
};

// Every key does the same at any layout, even one where no click could hit
// anything: a key is no click at made-up pixels.
TEST(TableInput, KeysMeanTheSameAtAnyLayout) {
  TLayout nowhere;
  nowhere.CardWidth = nowhere.CardHeight = 0;
  nowhere.LeftMargin = -5000;
  struct Case {
    const char* what;
    bool drawn;
    std::vector<int> keys;
    TShiftState shift;
  };
  const int K = keys::LetterA + ('K' - 'A'), eight = keys::Digit0 + 8, W = keys::LetterA + 22;
  const Case cases[] = {
      {"F6 draws", false, {keys::F6}, {}},
      {"F7 takes the pile", false, {keys::F7}, {}},
      {"F8 then a rank melds it", true, {keys::F8, eight}, {}},
      {"Shift melds every card of the rank", true, {keys::F8, K}, {true, false, false}},
      {"F10 counts a right click towards the double one", true, {keys::F10, keys::Digit0 + 5}, {}},
      {"F10 twice discards", true, {keys::F10, keys::Digit0 + 5, keys::Digit0 + 5}, {}},
      {"F9 adds a wildcard to the eights", true, {keys::F9, eight}, {}},
      {"W melds the joker in the meld mode", true, {keys::F8, W}, {}},
      {"a rank with no card does nothing", true, {keys::F8, keys::Digit0 + 4}, {}},
      {"Esc leaves the mode", true, {keys::F10, keys::Escape}, {}},
  };
  for (const Case& c : cases) {
    KeyTable usual(c.drawn), odd(c.drawn);
    for (int key : c.keys) {
      InputOf(usual.g).KeyDown(key, c.shift);
      TTableInput(odd.g, nowhere).KeyDown(key, c.shift);
    }
    EXPECT_EQ(OutcomeOf(odd.g), OutcomeOf(usual.g)) << c.what;
    EXPECT_EQ(odd.g.InvariantFailure(), "") << c.what;
  }
  // And the keys did something: the table of moves is no list of no-ops.
  KeyTable drew(false);
  TTableInput(drew.g, nowhere).KeyDown(keys::F6, {});
  EXPECT_EQ(drew.g.State().Player().Hand.Count, 8);
  KeyTable melded(true);
  TTableInput input(melded.g, nowhere);
  input.KeyDown(keys::F8, {});
  input.KeyDown(eight, {});
  EXPECT_EQ(melded.g.State().Player().Melds.Count, 5);
  EXPECT_EQ(melded.g.State().Player().TurnPhase, PhaseKeyMeld) << "the mode stays";
}

// A rank key in the add-wildcard mode names a meld column: the wildcard
// key names no meld and leaves the pile alone (the pile has its own key).
TEST(TableInput, TheWildcardModeNamesMeldColumnsOnly) {
  KeyTable t(true);
  TTableInput input = InputOf(t.g);
  input.KeyDown(keys::F9, {});
  const TOutcome before = OutcomeOf(t.g);
  input.KeyDown(keys::LetterA + ('W' - 'A'), {});
  EXPECT_EQ(OutcomeOf(t.g), before);
  input.KeyDown(keys::Digit0 + 3, {});  // the threes: a left click there does nothing
  EXPECT_EQ(t.g.State().Player().Melds.Count, before.Melds);
  EXPECT_EQ(t.g.State().DiscardPile.Count, before.Pile);
}

// The stock's key on an exhausted stock is a click on nothing: it only
// closes the spread pile and forgets the right click counted.
TEST(TableInput, TheStockKeyOnAnExhaustedStockClicksNothing) {
  KeyTable t(true);
  SetPosition(t.g, [&](TGameState& pos) {
    pos.StockExhausted = 1;
    pos.DiscardPileSpread = 1;
  });
  TTableInput input = InputOf(t.g);
  input.KeyDown(keys::F10, {});
  input.KeyDown(keys::Digit0 + 5, {});
  ASSERT_EQ(t.g.RightClickCount(), 0);
  ASSERT_EQ(t.g.LastRightClickIndex(), test::HandIndex(t.g, "5s"));
  const int hand = t.g.State().Player().Hand.Count;
  input.KeyDown(keys::F6, {});
  EXPECT_EQ(t.g.State().DiscardPileSpread, 0);
  EXPECT_EQ(t.g.LastRightClickIndex(), -1);
  EXPECT_EQ(t.g.State().Player().Hand.Count, hand);
}

// The same click lands on the same card at every size: the input reads the
// pixels of its own layout.
TEST(TableInput, ClicksFollowTheLayoutTheyAreGivenIn) {
  for (int size = 0; size < 4; ++size) {
    KeyTable t(true);
    const TLayout layout = ComputeLayout(size);
    const TTableInput input(t.g, layout);
    const int kh = test::HandIndex(t.g, "Kh");
    const TPoint at = CardPlace(t.g.State(), layout, TPileKind::PlayerHand, kh);
    EXPECT_EQ(input.HitTest(at.X + 1, at.Y + 1), (THit{HitHandNatural, kh})) << size;
    EXPECT_EQ(input.HitTest(layout.LeftMargin + 1, layout.StockTop + 1), (THit{HitStock, -1}));
    EXPECT_EQ(input.HitTest(layout.LeftMargin + 1, layout.DiscardTop + 1),
              (THit{HitDiscardPile, -1}));
  }
}

}  // namespace
}  // namespace canasta
