// The one way in: the player's operations as move values. Check answers
// them with the hint the status bar shows when the click is refused, Apply
// makes exactly what Check lets pass, and the other side may not make them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fixture.h"
#include "support/position.h"

namespace canasta::test {
namespace {

// Every card where it lies, to tell whether a move moved any.
std::string CardsOf(const TGameState& s) {
  std::string text;
  for (const TCardPile* pile : SavedPiles(s)) {
    text += '|';
    for (int i = 0; i < pile->Count; ++i)
      text +=
          std::to_string(pile->Cards[i].Code) + "." + std::to_string(pile->Cards[i].Column) + " ";
  }
  return text;
}

bool Offered(const TGame& g, TSide side, const TMove& move) {
  for (const TMove& m : g.LegalMoves(side))
    if (m == move) return true;
  return false;
}

// The player's kinds a computer level makes as well, on either side.
bool MadeByLevels(const TMove& move) {
  return std::holds_alternative<moves::MeldHandCard>(move) ||
         std::holds_alternative<moves::AddWildcard>(move) ||
         std::holds_alternative<moves::DiscardHandCard>(move) ||
         std::holds_alternative<moves::DiscardTableRedThree>(move) ||
         std::holds_alternative<moves::EndHand>(move);
}

struct TCase {
  const char* Name;
  std::function<void(TableFixture&)> Position;
  std::function<TMove(const TGame&)> Move;
  TRefusalKind Expected;
  uint8_t Hint;
};

// The player in the draw phase: a pair of kings, the king on the pile.
void BeforeDraw(TableFixture& f) {
  f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
  f.SetDiscardPile(Cards("4c Ks"));
}

// Drawn, with a meld of sevens that a discard would leave short of the minimum.
void DrawnWithSmallMeld(TableFixture& f) {
  f.SetPlayerHand(Cards("7h 7d 7s 9c Jo 3s"));
  f.SetDiscardPile(Cards("4c"));
  f.PlayerHasDrawn();
}

TMove Hand(const TGame& g, const char* name, bool meldAll = false) {
  const auto i = static_cast<uint8_t>(HandIndex(g, name));
  return meldAll ? TMove{moves::MeldRank{i, true}} : TMove{moves::MeldHandCard{i}};
}

const TCase Cases[] = {
    {"draw", BeforeDraw, [](const TGame&) { return TMove{moves::DrawTurn{}}; }, TRefusalKind::None,
     HintNone},
    {"take the pile with a pair", BeforeDraw, [](const TGame&) { return TMove{moves::TakePile{}}; },
     TRefusalKind::None, HintNone},
    {"meld before drawing", BeforeDraw, [](const TGame& g) { return Hand(g, "Kh"); },
     TRefusalKind::NotDrawn, HintDrawBeforeMelding},
    {"discard before drawing", BeforeDraw,
     [](const TGame&) { return TMove{moves::DiscardHandCard{0}}; }, TRefusalKind::NotDrawn,
     HintDrawBeforeDiscarding},
    {"draw twice", DrawnWithSmallMeld, [](const TGame&) { return TMove{moves::DrawTurn{}}; },
     TRefusalKind::AlreadyDrawn, HintAlreadyDrawn},
    {"take the pile after drawing", DrawnWithSmallMeld,
     [](const TGame&) { return TMove{moves::TakePile{}}; }, TRefusalKind::AlreadyDrawn,
     HintAlreadyDrawn},
    {"meld a natural", DrawnWithSmallMeld, [](const TGame& g) { return Hand(g, "7h"); },
     TRefusalKind::None, HintNone},
    {"meld all sevens", DrawnWithSmallMeld, [](const TGame& g) { return Hand(g, "7h", true); },
     TRefusalKind::None, HintNone},
    {"meld a black three", DrawnWithSmallMeld, [](const TGame& g) { return Hand(g, "3s"); },
     TRefusalKind::MeldRefused, HintBlackThreesGoingOut},
    {"meld a joker as a natural", DrawnWithSmallMeld, [](const TGame& g) { return Hand(g, "Jo"); },
     TRefusalKind::NotANatural, HintNone},
    {"wildcard canasta of one joker", DrawnWithSmallMeld,
     [](const TGame&) { return TMove{moves::MeldWildcards{1}}; }, TRefusalKind::MeldRefused,
     HintWildcardCanastaSize},
    {"wildcard onto the threes", DrawnWithSmallMeld,
     [](const TGame&) {
       return TMove{moves::AddWildcard{ThreesColumn, -1}};
     },
     TRefusalKind::ColumnRefused, HintNone},
    {"undo with nothing melded", DrawnWithSmallMeld,
     [](const TGame&) { return TMove{moves::UndoMeld{}}; }, TRefusalKind::NothingToUndo, HintNone},
    {"end the hand while the stock lasts", BeforeDraw,
     [](const TGame&) { return TMove{moves::EndHand{}}; }, TRefusalKind::StockNotEmpty, HintNone},
};

TEST(Apply, ThePlayersOperationsAreJudgedAsTheirClicksAre) {
  for (const TCase& c : Cases) {
    TableFixture f;
    c.Position(f);
    const TMove move = c.Move(f.Game);
    const TRefusal refusal = f.Game.Check(TSide::Player, move);
    EXPECT_EQ(refusal.Kind, c.Expected) << c.Name << ": " << refusal.Reason().Source();
    EXPECT_EQ(refusal.Hint, c.Hint) << c.Name;
    EXPECT_EQ(Offered(f.Game, TSide::Player, move), refusal.Ok()) << c.Name;
    // The other side never makes the player's own operations; the kinds a
    // level makes by index are the other side's too, and wait for its turn.
    EXPECT_EQ(f.Game.Check(TSide::Opponent, move).Kind,
              MadeByLevels(move) ? TRefusalKind::NotInTurn : TRefusalKind::PlayerOnly)
        << c.Name;

    const std::string before = CardsOf(f.Game.State());
    f.Game.Apply(TSide::Player, move);
    EXPECT_EQ(CardsOf(f.Game.State()) != before, refusal.Ok()) << c.Name;
    if (refusal.Hint != HintNone) {
      EXPECT_EQ(f.Game.State().HintIndex, refusal.Hint) << c.Name << ": the status bar's hint";
    }
  }
}

TEST(Apply, ADiscardRefusedByTheMeldCheckCarriesItsReason) {
  TableFixture f;
  DrawnWithSmallMeld(f);
  f.Game.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(HandIndex(f.Game, "7h")), true});
  const TRefusal refusal = f.Game.Check(
      TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(f.Game, "9c"))});
  EXPECT_EQ(refusal.Kind, TRefusalKind::MeldRefused);
  EXPECT_EQ(refusal.Hint, HintCannotDiscard);
  EXPECT_EQ(refusal.Meld.Kind, MeldErrorFirstMeld);
  // The same sentence the status bar shows when the discard is clicked.
  f.Game.Apply(TSide::Player,
               moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(f.Game, "9c"))});
  EXPECT_EQ(f.Game.StatusText(), HintText(HintCannotDiscard, refusal.Meld).English());
}

TEST(Apply, ThePlayersOperationsAreNoMovesOfTheOtherSide) {
  TableFixture f;
  DrawnWithSmallMeld(f);
  const std::string before = CardsOf(f.Game.State());
  f.Game.Apply(TSide::Opponent, moves::MeldRank{0, true});
  f.Game.Apply(TSide::Opponent, moves::DrawTurn{});
  EXPECT_EQ(CardsOf(f.Game.State()), before);
  for (const TMove& m : f.Game.LegalMoves(TSide::Opponent))
    EXPECT_NE(f.Game.Check(TSide::Opponent, m).Kind, TRefusalKind::PlayerOnly);
}

// A pass is the turn's end for a side that holds one card and may not go
// out: the card stays. With nothing left in the hand the side has gone out,
// which needs the canastas to go out; with them it throws instead of passing.
struct TPassCase {
  const char* Name;
  const char* Hand;
  bool Canasta;
  TRefusalKind Expected;
};

const TPassCase PassCases[] = {
    {"one card kept", "9c", false, TRefusalKind::None},
    {"the hand melded away", "", false, TRefusalKind::MeldRefused},
    {"two cards held", "9c 9d", false, TRefusalKind::NoForcedPass},
    {"one card with the canasta to go out", "9c", true, TRefusalKind::NoForcedPass},
};

TEST(Apply, APassKeepsTheLastCardWithoutTheCanastasToGoOut) {
  for (const TPassCase& c : PassCases) {
    TableFixture f;
    SetPosition(f.Game, [](TGameState& pos) {
      pos.OpponentsTurn = 1;
      pos.Player().TurnPhase = PhaseOpponent;
      pos.Opponent().TurnPhase = OpponentPhaseDrawn;
    });
    f.SetOpponentHand(Cards(c.Hand));
    f.SetOpponentMeld(7, Cards("8s 8c 8d"));
    if (c.Canasta) f.SetOpponentMeld(12, Cards("Kc Kc Kd Kd Ks Ks Kh"));
    f.SetDiscardPile(Cards("4c"));
    const TMove pass = moves::PassDiscard{};
    const TRefusal refusal = f.Game.Check(TSide::Opponent, pass);
    EXPECT_EQ(refusal.Kind, c.Expected) << c.Name << ": " << refusal.Reason().Source();
    if (c.Expected == TRefusalKind::MeldRefused) {
      EXPECT_EQ(refusal.Meld.Kind, MeldErrorCanastaToGoOut) << c.Name;
    }
    EXPECT_EQ(Offered(f.Game, TSide::Opponent, pass), refusal.Ok()) << c.Name;
  }
}

}  // namespace
}  // namespace canasta::test
