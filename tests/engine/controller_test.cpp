// The player's controls: hit test, clicks, the double right click, keys,
// phase texts and hints.
#include <gtest/gtest.h>

#include "engine/meld_columns.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

using test::Cards;
using test::Code;
using test::TableFixture;

int IndexOf(const TCardPile& pile, int code) {
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Code == code) return i;
  return -1;
}

// Size 640x480: LeftMargin 3, ColumnWidth 45, cards 42 x 65, StockTop 135,
// DiscardTop 204, PlayerMeldTop 196, PlayerHandTop 323.
struct ControllerTest : ::testing::Test {
  TableFixture f;
  TGame& g = f.Game;

  void SetUp() override {
    f.SetPlayerHand(Cards("Kh Kd 5s Jo 2c 9c"));
    f.SetPlayerMeld(7, Cards("8s 8c 8d"));
    f.SetPlayerMeld(2, Cards("3d"));
    f.SetDiscardPile(Cards("4c 6h"));
    f.SetOpponentHand(Cards("Ah As 7d 7h Qs"));
    f.SetStock(Cards("Qh"));
    SetPosition(g, [&](TGameState& pos) {
      pos.PlayerMinimumMeld = 15;  // the eights on the table are enough
    });
  }
  void Right(int code, TShiftState s = {}) {
    const TPoint at = PlaceOf(g, TPileKind::PlayerHand, IndexOf(g.State().Player().Hand, code));
    InputOf(g).MouseUp(TMouseButton::Right, s, at.X + 5, at.Y + 5);
  }
};

TEST_F(ControllerTest, HitTestKindsAndCoveredCards) {
  ASSERT_EQ(LayoutOf(g).ColumnWidth, 45);
  const int kh = IndexOf(g.State().Player().Hand, Code("Kh")),
            kd = IndexOf(g.State().Player().Hand, Code("Kd"));
  // Kh lies at (543, 335) under Kd at (543, 347).
  ASSERT_EQ(PlaceOf(g, TPileKind::PlayerHand, kh).Y, 335);
  ASSERT_EQ(PlaceOf(g, TPileKind::PlayerHand, kd).Y, 347);
  const int m8 = IndexOf(g.State().Player().Melds, Code("8s")),
            m8d = IndexOf(g.State().Player().Melds, Code("8d"));
  struct Case {
    int32_t x, y;
    int kind, index;
  };
  const Case cases[] = {
      {3, 135, HitStock, -1},
      {44, 199, HitStock, -1},
      {45, 150, HitNone, -1},  // right of the stock
      {3, 204, HitDiscardPile, -1},
      {44, 268, HitDiscardPile, -1},
      {3, 269, HitNone, -1},
      {543, 335, HitHandNatural, kh},
      {584, 346, HitHandNatural, kh},  // the covered card's top 12 pixels
      {543, 347, HitHandNatural, kd},
      {550, 360, HitHandNatural, kd},  // lower part of the covered card: the card on it
      {543, 411, HitHandNatural, kd},
      {543, 412, HitNone, -1},
      {585, 340, HitNone, -1},  // between two columns
      {183, 399, HitHandNatural, IndexOf(g.State().Player().Hand, Code("5s"))},
      {3, 340, HitHandWildcard, IndexOf(g.State().Player().Hand, Code("Jo"))},
      {50, 340, HitHandWildcard, IndexOf(g.State().Player().Hand, Code("2c"))},
      {318, 208, HitPlayerMeld, m8},
      {318, 219, HitPlayerMeld, m8},
      {318, 296, HitPlayerMeld, m8d},
      {318, 297, HitNone, -1},
      {93, 210, HitThrees, IndexOf(g.State().Player().Melds, Code("3d"))},
  };
  for (const Case& c : cases) {
    const THit hit = InputOf(g).HitTest(c.x, c.y);
    EXPECT_EQ(hit.Kind, c.kind) << c.x << "," << c.y;
    EXPECT_EQ(hit.Index, c.index) << c.x << "," << c.y;
  }
  SetPosition(g, [&](TGameState& pos) {
    pos.StockExhausted = 1;  // an exhausted stock cannot be clicked
  });
  EXPECT_EQ(InputOf(g).HitTest(3, 135).Kind, HitNone);
}

TEST_F(ControllerTest, HitTestOnSquaredCanastaHitsTheColumn) {
  f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c Jo"));
  const THit hit =
      InputOf(g).HitTest(LayoutOf(g).ColumnX(9) + 10, LayoutOf(g).PlayerMeldTop + 12 + 60);
  ASSERT_EQ(hit.Kind, HitPlayerMeld);
  EXPECT_EQ(g.State().Player().Melds.Cards[hit.Index].Column, 9);
}

// Right clicks by card, in order; which card, if any, ends up discarded.
TEST_F(ControllerTest, RightClickRule) {
  struct Case {
    uint8_t mouseOption;
    const char* clicks;  // card names
    const char* discarded;
  };
  const Case cases[] = {
      {0, "9c", "9c"},     {1, "9c", ""},
      {1, "9c 9c", "9c"},  {1, "5s 9c 9c", "9c"},  // A, B, B discards B
      {1, "5s 9c", ""},                            // A once, then B once: nothing
      {1, "5s 9c 5s", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    f.PlayerHasDrawn();
    g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = c.mouseOption; });
    const int before = g.State().DiscardPile.Count;
    for (int code : Cards(c.clicks))
      if (IndexOf(g.State().Player().Hand, code) >= 0 && !g.State().OpponentsTurn &&
          g.State().Player().Turn.HasDrawn)
        Right(code);
    const std::vector<int> want = Cards(c.discarded);
    if (want.empty()) {
      EXPECT_EQ(g.State().DiscardPile.Count, before) << c.clicks;
      EXPECT_EQ(g.State().Player().Hand.Count, 6) << c.clicks;
    } else {
      // The simple opponent has drawn and discarded on top of it since.
      ASSERT_GT(g.State().DiscardPile.Count, before) << c.clicks;
      EXPECT_EQ(g.State().DiscardPile.Cards[before].Code, want[0]) << c.clicks;
      EXPECT_EQ(IndexOf(g.State().Player().Hand, want[0]), -1) << c.clicks;
    }
  }
}

TEST_F(ControllerTest, RightClickBeforeDrawingShowsHintTwo) {
  g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = 0; });
  Right(Code("9c"));
  EXPECT_EQ(g.State().HintIndex, 2);
  EXPECT_TRUE(f.Host.StatusIsHint);
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
}

// A hand index remembered from one right click must not carry over to a
// different card after the hand has changed in between.
TEST_F(ControllerTest, OtherClicksForgetTheFirstRightClick) {
  f.PlayerHasDrawn();
  g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = 1; });
  Right(Code("9c"));
  EXPECT_EQ(g.LastRightClickIndex(), IndexOf(g.State().Player().Hand, Code("9c")));
  InputOf(g).MouseUp(TMouseButton::Left, {}, 600, 100);  // on the empty table
  EXPECT_EQ(g.LastRightClickIndex(), -1);
  Right(Code("9c"));
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
  // A position loaded in between (a saved game, the partner's) is another hand.
  SetPosition(g, [](TGameState&) {});
  EXPECT_EQ(g.LastRightClickIndex(), -1);
  Right(Code("9c"));
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
}

TEST_F(ControllerTest, ClicksIgnoredInPhaseNineAndDuringTheOpponentsTurn) {
  for (int which = 0; which < 2; ++which) {
    SetUp();
    if (which == 0)
      SetPosition(g, [&](TGameState& pos) { pos.Player().TurnPhase = PhaseHandOver; });
    else
      SetPosition(g, [&](TGameState& pos) { pos.OpponentsTurn = 1; });
    SetPosition(g, [&](TGameState& pos) { pos.GameInProgress = 0; });
    const uint8_t stock = g.State().Stock.Count;
    InputOf(g).MouseUp(TMouseButton::Left, {}, 10, 150);  // the stock
    InputOf(g).KeyDown(keys::F6, {});
    EXPECT_EQ(g.State().Stock.Count, stock);
    EXPECT_EQ(g.State().GameInProgress, 0);
    EXPECT_EQ(g.State().HintIndex, 0);
  }
}

TEST_F(ControllerTest, GameInProgressOnlyForStockPileAndNaturals) {
  struct Case {
    int32_t x, y;
    uint8_t inProgress;
  };
  const Case cases[] = {{3, 340, 0}, {318, 210, 0}, {93, 210, 0}, {600, 100, 0}, {183, 340, 1}};
  for (const Case& c : cases) {
    SetUp();
    f.PlayerHasDrawn();
    SetPosition(g, [&](TGameState& pos) { pos.GameInProgress = 0; });
    InputOf(g).MouseUp(TMouseButton::Middle, {}, c.x, c.y);
    EXPECT_EQ(g.State().GameInProgress, c.inProgress) << c.x << "," << c.y;
  }
}

TEST_F(ControllerTest, ClickClosesTheSpreadDiscardPile) {
  SetPosition(g, [&](TGameState& pos) { pos.DiscardPileSpread = 1; });
  InputOf(g).MouseUp(TMouseButton::Middle, {}, 600, 100);
  EXPECT_EQ(g.State().DiscardPileSpread, 0);
}

TEST_F(ControllerTest, WildcardClicksInTheHand) {
  f.PlayerHasDrawn();
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.WildcardCanasta = false; });
  InputOf(g).MouseUp(TMouseButton::Left, {}, 3, 340);
  EXPECT_EQ(g.State().HintIndex, 8);
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.WildcardCanasta = true; });
  InputOf(g).MouseUp(TMouseButton::Left, {}, 3, 340);
  EXPECT_EQ(g.State().HintIndex, 7);  // two wildcards are not seven
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
  SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.HasDrawn = 0; });
  InputOf(g).MouseUp(TMouseButton::Left, {}, 3, 340);
  EXPECT_EQ(g.State().HintIndex, 1);
}

TEST_F(ControllerTest, MeldColumnClickKeepsACardForTheDiscard) {
  // One card left and no canasta: a wildcard onto a column of 3 would leave
  // nothing to discard, so the click does nothing; onto a column of 6 it
  // completes a canasta.
  f.SetPlayerHand(Cards("Jo"));
  f.PlayerHasDrawn();
  InputOf(g).MouseUp(TMouseButton::Left, {}, 320, 210);
  EXPECT_EQ(g.State().Player().Hand.Count, 1);
  EXPECT_EQ(g.State().Player().Melds.Count, 4);
  f.SetPlayerMeld(7, Cards("8s 8c 8d 8h 8s 8c"));
  f.PlayerHasDrawn();
  InputOf(g).MouseUp(TMouseButton::Left, {}, 320, 210);
  EXPECT_EQ(g.State().WentOut, WentOutPlayer);  // the canasta and going out
}

TEST_F(ControllerTest, KeyboardMeldModeWithoutSuchCardStaysActive) {
  f.PlayerHasDrawn();
  InputOf(g).KeyDown(keys::F8, {});
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);
  EXPECT_EQ(g.KeyboardMode(), 0);
  EXPECT_EQ(g.StatusText(), TurnPhaseTexts[PhaseKeyMeld]);
  InputOf(g).KeyDown(keys::Digit0 + 7, {});  // no seven in the hand
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
  EXPECT_EQ(g.State().Player().Melds.Count, 4);
  InputOf(g).KeyDown(keys::LetterA + ('K' - 'A'), {});  // melds a king, mode stays
  EXPECT_EQ(g.State().Player().Hand.Count, 5);
  EXPECT_GE(
      IndexOf(g.State().Player().Melds, Code("Kh")) + IndexOf(g.State().Player().Melds, Code("Kd")),
      -1);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyMeld);
  InputOf(g).KeyDown(keys::Escape, {});
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldSingle);
}

TEST_F(ControllerTest, KeyboardDiscardModeUsesTheMouseOption) {
  f.PlayerHasDrawn();
  g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = 1; });
  g.SetTurnPhase(PhaseMeldSingle);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldDouble);
  InputOf(g).KeyDown(keys::F10, {});
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyDiscard);
  InputOf(g).KeyDown(keys::Digit0 + 9, {});
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseKeyDiscard);
  const int before = g.State().DiscardPile.Count;
  InputOf(g).KeyDown(keys::Digit0 + 9, {});  // second press discards the nine
  ASSERT_GT(g.State().DiscardPile.Count, before);
  EXPECT_EQ(g.State().DiscardPile.Cards[before].Code, Code("9c"));
  EXPECT_NE(g.State().Player().TurnPhase, PhaseKeyDiscard);  // the turn has passed
}

// A rank key with Shift or Ctrl does what the click with Shift or Ctrl does:
// in meld mode Shift melds every card of the rank and Ctrl up to three; in
// wildcard mode Shift fills the meld to a canasta.
TEST(KeyboardModes, ShiftAndCtrlActAsWithTheMouse) {
  struct Case {
    const char* name;
    int modeKey;
    int key;
    TShiftState shift;
    int fivesLeft;   // in the hand
    int eightsMeld;  // cards in the eights' meld column
  };
  const TShiftState none{}, shift{true, false, false}, ctrl{false, true, false};
  const Case cases[] = {
      {"meld mode, 5", keys::F8, keys::Digit0 + 5, none, 3, 4},
      {"meld mode, Shift+5", keys::F8, keys::Digit0 + 5, shift, 0, 4},
      {"meld mode, Ctrl+5", keys::F8, keys::Digit0 + 5, ctrl, 1, 4},
      {"wildcard mode, 8", keys::F9, keys::Digit0 + 8, none, 4, 5},
      {"wildcard mode, Shift+8", keys::F9, keys::Digit0 + 8, shift, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    TGame& g = f.Game;
    f.SetPlayerHand(Cards("5s 5h 5d 5c Jo Jo 2c 2d 9c Kh"));
    f.SetPlayerMeld(7, Cards("8s 8c 8d 8h"));
    f.PlayerHasDrawn();
    InputOf(g).KeyDown(c.modeKey, {});
    InputOf(g).KeyDown(c.key, c.shift);
    int fives = 0;
    for (int i = 0; i < g.State().Player().Hand.Count; ++i)
      fives += g.State().Player().Hand.Cards[i].Rank == 4;
    EXPECT_EQ(fives, c.fivesLeft);
    EXPECT_EQ(TallyMeldColumn(g.State().Player().Melds, 7).Count, c.eightsMeld);
  }
}

TEST_F(ControllerTest, ModeKeysOnlyWhileMelding) {
  // Before the draw a keyboard mode would claim a phase the turn is not in.
  g.SetTurnPhase(PhaseDraw);
  for (int key : {keys::F8, keys::F9, keys::F10, keys::Escape}) {
    InputOf(g).KeyDown(key, {});
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw) << key;
  }
}

TEST_F(ControllerTest, FunctionKeysClickStockAndPile) {
  g.SetTurnPhase(PhaseDraw);
  InputOf(g).KeyDown(keys::F5, {});
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
  const uint8_t stock = g.State().Stock.Count;
  InputOf(g).KeyDown(keys::F6, {});
  EXPECT_EQ(g.State().Stock.Count, stock - 1);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
  EXPECT_GE(IndexOf(g.State().Player().Hand, Code("Qh")), 0);
  InputOf(g).KeyDown(keys::F7, {});  // already drawn
  EXPECT_EQ(g.State().HintIndex, 3);
}

TEST_F(ControllerTest, CtrlF11TwiceRestoresTheHiddenHand) {
  const TCardPile before = g.State().Opponent().Hand;
  InputOf(g).KeyDown(keys::F11, {});  // without Ctrl: nothing
  EXPECT_EQ(g.State().OpponentCardsShown, 0);
  InputOf(g).KeyDown(keys::F11, TShiftState{false, true, false});
  EXPECT_EQ(g.State().OpponentCardsShown, 1);
  for (int i = 0; i < g.State().Opponent().Hand.Count; ++i) {
    EXPECT_EQ(g.State().Opponent().Hand.Cards[i].FaceUp, 1);
    EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, i).X, 3 + 12 * i);
  }
  InputOf(g).KeyDown(keys::F11, TShiftState{false, true, false});
  EXPECT_EQ(g.State().OpponentCardsShown, 0);
  ASSERT_EQ(g.State().Opponent().Hand.Count, before.Count);
  for (int i = 0; i < before.Count; ++i)
    EXPECT_EQ(g.State().Opponent().Hand.Cards[i], before.Cards[i]);
}

TEST_F(ControllerTest, DeleteUndoesMeldsCtrlDeleteAll) {
  f.PlayerHasDrawn();
  InputOf(g).MouseUp(TMouseButton::Left, TShiftState{true, false, false}, 545, 340);  // both kings
  const int after = g.State().Player().Hand.Count;
  ASSERT_LE(after, 4);
  InputOf(g).KeyDown(keys::Delete, {});
  EXPECT_EQ(g.State().Player().Hand.Count, after + 1);
  InputOf(g).KeyDown(keys::Delete, TShiftState{false, true, false});
  EXPECT_EQ(g.State().Player().Hand.Count, 6);
  EXPECT_TRUE(g.UndoEmpty());
}

TEST(SetTurnPhase, TextsSwapAndEndHandButton) {
  struct Case {
    uint8_t mouseOption, exhausted, level;
    int phase;
    int wantPhase;
    std::string_view text;
    bool endHandEnabled;
  };
  const Case cases[] = {
      {0, 0, LevelBeginner, PhaseMeldDouble, PhaseMeldSingle, TurnPhaseTexts[1], false},
      {1, 0, LevelBeginner, PhaseMeldSingle, PhaseMeldDouble, TurnPhaseTexts[2], false},
      {0, 0, LevelBeginner, PhaseDraw, PhaseDraw, TurnPhaseTexts[0], true},
      {0, 1, LevelBeginner, PhaseDraw, PhaseDraw, StockExhaustedText, true},
      {0, 1, LevelBeginner, PhaseMeldSingle, PhaseMeldSingle, TurnPhaseTexts[1], false},
      {0, 0, LevelExpert, PhaseOpponent, PhaseOpponent, "It's the computer's turn", false},
      {0, 0, LevelNetwork, PhaseOpponent, PhaseOpponent, "It's Anna's turn", false},
      {0, 0, LevelBeginner, PhaseHandOver, PhaseHandOver, TurnPhaseTexts[9], false},
  };
  for (const Case& c : cases) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.MouseOption = c.mouseOption; });
    SetPosition(g, [&](TGameState& pos) { pos.StockExhausted = c.exhausted; });
    g.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = c.level;
      config.OpponentName = "Anna";
    });
    SetPosition(g, [&](TGameState& pos) { pos.HintIndex = 4; });
    g.SetTurnPhase(c.phase);
    EXPECT_EQ(g.State().Player().TurnPhase, c.wantPhase) << c.phase;
    EXPECT_EQ(g.State().HintIndex, 0);
    EXPECT_EQ(g.StatusText(), c.text);
    EXPECT_EQ(f.Host.Status, c.text);
    EXPECT_FALSE(f.Host.StatusIsHint);
    EXPECT_EQ(f.Host.EndHandVisible, c.exhausted != 0);
    EXPECT_EQ(f.Host.EndHandEnabled, c.endHandEnabled) << c.phase;
  }
}

TEST(ShowHint, HintAndBackToThePhaseText) {
  TableFixture f;
  TGame& g = f.Game;
  g.SetTurnPhase(PhaseOpponent);
  SetPosition(g, [&](TGameState& pos) { pos.MeldError = {MeldErrorShortColumn}; });
  g.ShowHint(4);
  EXPECT_EQ(g.State().HintIndex, 4);
  EXPECT_TRUE(f.Host.StatusIsHint);
  EXPECT_EQ(f.Host.Status,
            "Discarding is not possible now: every column on the table must contain at least three "
            "cards");
  // Cleared during the opponent's turn: the table's own phase 8 text.
  g.ShowHint(0);
  EXPECT_EQ(g.State().HintIndex, 0);
  EXPECT_FALSE(f.Host.StatusIsHint);
  EXPECT_EQ(f.Host.Status, TurnPhaseTexts[PhaseOpponent]);
}

TEST(DisplayHint, MouseMoveRestoresThePhaseText) {
  TableFixture f;
  TGame& g = f.Game;
  g.SetTurnPhase(PhaseDraw);
  InputOf(g).MouseMove();  // nothing to restore
  EXPECT_EQ(g.StatusHintShown(), 0);
  g.DisplayHint("Start a new game");
  EXPECT_EQ(f.Host.Status, "Start a new game");
  EXPECT_EQ(g.StatusHintShown(), 1);
  InputOf(g).MouseMove();
  EXPECT_EQ(g.StatusHintShown(), 0);
  EXPECT_EQ(f.Host.Status, TurnPhaseTexts[PhaseDraw]);
}

}  // namespace
}  // namespace canasta

namespace canasta {
namespace {

TEST_F(ControllerTest, InvariantCheckAfterEveryClickAndKey) {
  g.Reconfigure([&](TMatchConfig& config) { config.CheckAfterEveryAction = true; });
  g.SetTurnPhase(PhaseDraw);
  InputOf(g).KeyDown(keys::F6, {});
  EXPECT_EQ(g.InvariantFailure(), "");
  // A card lost from the stock is caught by the next click, and only the
  // first failure is kept.
  SetPosition(g, [&](TGameState& pos) { --pos.Stock.Count; });
  InputOf(g).MouseUp(TMouseButton::Middle, {}, 1, 1);
  EXPECT_EQ(g.InvariantFailure(), "the piles hold 107 cards, not 108");
  SetPosition(g, [&](TGameState& pos) { --pos.Stock.Count; });
  InputOf(g).KeyDown(keys::F5, {});
  EXPECT_EQ(g.InvariantFailure(), "the piles hold 107 cards, not 108");
}

}  // namespace
}  // namespace canasta
