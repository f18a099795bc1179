// A saved game loaded on one side during a network game: the LOADGAME it
// sends must leave the partner holding the same table seen from the other
// side, and a LOADGAME that is not a whole game must change nothing there.
#include <gtest/gtest.h>

#include <set>

#include "network_peer.h"
#include "storage/saved_game.h"
#include "storage/temp_home.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta::net::test {
namespace {

using canasta::test::Cards;
using canasta::test::Code;
using canasta::test::TableFixture;

// Mid-hand: canastas on both sides (one holding a wildcard), a wildcard in a
// rank column, a red three each, a frozen pile, a running match score.
void SavedPosition(TableFixture& f) {
  f.SetPlayerHand(Cards("Kh Kd 5s 2c 9h 9d 3s"));
  f.SetPlayerMeld(7, Cards("8s 8c 8d 2h"));
  f.SetPlayerMeld(2, Cards("3d"));
  f.SetPlayerMeld(9, Cards("10s 10c 10d 10h 10s 10c Jo"));
  f.SetOpponentHand(Cards("4c 4d Qs Qh 7c"));
  f.SetOpponentMeld(10, Cards("Jc Jd Js Jo"));
  f.SetOpponentMeld(5, Cards("6c 6s 6h 6c 6s 6h 2d"));
  f.SetOpponentMeld(2, Cards("3h"));
  f.SetDiscardPile(Cards("4h Jo 6d"));
  SetPosition(f.Game, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  f.Game.TakeTurnSnapshot();
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.Player().Score = 1250;
    pos.Opponent().Score = -40;
    pos.Opponent().MeldValue = 30;
    pos.GameInProgress = 1;
  });
}
// The sender's meld value over its columns of three cards or more:
// 8 8 8 2 (50) and 10 10 10 10 10 10 Jo (110); the lone red three is not counted.
constexpr int32_t SenderMeldValue = 160;

std::function<int32_t()> Keys() {
  return [k = 1]() mutable { return k++ * 37 % 1000; };
}

// Where a meld pile's cards lie, by column.
std::map<int, std::set<std::pair<int32_t, int32_t>>> Places(const TGame& g, TPileKind kind) {
  std::map<int, std::set<std::pair<int32_t, int32_t>>> places;
  const TCardPile& p = *LivePile(g.State(), kind).Pile;
  for (int i = 0; i < p.Count; ++i) {
    const TPoint at = PlaceOf(g, kind, i);
    places[p.Cards[i].Column].insert({at.X, at.Y});
  }
  return places;
}

bool Holds(const TGame&, const TCardPile& p, int column, uint8_t code) {
  for (int i = 0; i < p.Count; ++i)
    if (p.Cards[i].Code == code && p.Cards[i].Column == column) return true;
  return false;
}

bool Complained(const TPeer& p) {
  for (const std::string& r : p.Host.Requests)
    if (r.rfind("message warning", 0) == 0) return true;
  return false;
}

TEST(ReceivedLoadGame, ThePartnerHoldsTheLoadedGameFromTheOtherSide) {
  struct Case {
    const char* Name;
    uint8_t TurnPhase, OpponentTurnPhase;
    bool Drawn;
    uint8_t SenderSize;  // the loader's window size (the file is saved at size 0)
  } cases[] = {
      {"the loader's turn, nothing drawn", PhaseDraw, OpponentPhaseFinished, false, 0},
      {"the loader has drawn", PhaseMeldSingle, OpponentPhaseFinished, true, 0},
      {"the partner's turn, partner has drawn", PhaseOpponent, OpponentPhaseDrawn, false, 0},
      {"the loader plays at another window size", PhaseDraw, OpponentPhaseFinished, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    canasta::testing::TempHome home;
    TPeer ann(11, "Ann"), bob(12, "Bob");
    Connect(ann, bob);
    ASSERT_EQ(bob.Session.Stage, TStage::Connected);
    LayOut(ann.Game, ComputeLayout(c.SenderSize));

    TableFixture f;
    SavedPosition(f);
    if (c.Drawn) f.PlayerHasDrawn();
    SetPosition(f.Game, [&](TGameState& pos) {
      pos.Player().TurnPhase = c.TurnPhase;
      pos.Opponent().TurnPhase = c.OpponentTurnPhase;
    });
    home.Write("game.can", FormatSavedGame(f.Game.State(), f.Game.TableSize.Index, Keys()));
    ann.Host.TakeRequests();
    bob.Host.TakeRequests();
    ASSERT_TRUE(LoadGame(ann.Game, home.File("game.can")).Ok);
    ASSERT_FALSE(ann.Link.Out.empty()) << "the partner is sent the loaded game";
    Pump(ann, bob);

    EXPECT_FALSE(Complained(bob));
    const TGame& a = ann.Game;
    const TGame& b = bob.Game;
    EXPECT_EQ(Mirrored(a, b), "");
    EXPECT_EQ(b.State().Stock.Count, f.Game.State().Stock.Count);
    EXPECT_EQ(b.State().Player().TurnPhase, c.OpponentTurnPhase);
    EXPECT_EQ(b.State().Opponent().TurnPhase, c.TurnPhase);
    EXPECT_EQ(b.State().OpponentsTurn, b.State().Player().TurnPhase == PhaseOpponent ? 1 : 0);
    // In the middle of its turn the partner has drawn already, and draws no more.
    EXPECT_EQ(b.State().Player().Turn.HasDrawn,
              b.State().Player().TurnPhase == PhaseMeldSingle ? 1 : 0);
    EXPECT_EQ(b.State().Player().Turn.MayTakePile, b.State().Player().Turn.HasDrawn ? 0 : 1);
    EXPECT_EQ(b.State().DiscardFrozen, 1);
    EXPECT_EQ(b.State().Opponent().MeldValue, SenderMeldValue);
    EXPECT_EQ(b.State().Player().Score, -40);
    EXPECT_EQ(b.State().Opponent().Score, 1250);
    for (int k = 1; k < ColumnCount; ++k) {
      EXPECT_EQ(b.State().Opponent().MeldStatus.NaturalCount[k],
                a.State().Player().MeldStatus.NaturalCount[k])
          << k;
      EXPECT_EQ(b.State().Player().MeldStatus.NaturalCount[k],
                a.State().Opponent().MeldStatus.NaturalCount[k])
          << k;
    }
    // Wildcards keep the column they were laid in, red threes their own.
    EXPECT_TRUE(Holds(b, b.State().Opponent().Melds, 7, Code("2h")));
    EXPECT_TRUE(Holds(b, b.State().Opponent().Melds, 9, JokerCode));
    EXPECT_TRUE(Holds(b, b.State().Player().Melds, 5, Code("2d")));
    EXPECT_TRUE(Holds(b, b.State().Player().Melds, 10, JokerCode));
    EXPECT_TRUE(Holds(b, b.State().Opponent().Melds, 2, Code("3d")));
    EXPECT_TRUE(Holds(b, b.State().Player().Melds, 2, Code("3h")));
    // A canasta lies squared in one place; other melds fan out.
    const auto mine = Places(b, TPileKind::PlayerMelds),
               theirs = Places(b, TPileKind::OpponentMelds);
    ASSERT_EQ(b.State().Player().MeldStatus.CanastaKind[5], MixedCanasta);
    ASSERT_EQ(b.State().Opponent().MeldStatus.CanastaKind[9], MixedCanasta);
    EXPECT_EQ(mine.at(5).size(), 1u);
    EXPECT_EQ(theirs.at(9).size(), 1u);
    EXPECT_EQ(mine.at(10).size(), 4u);
    EXPECT_EQ(theirs.at(7).size(), 4u);
    // The own hand is shown, the partner's is not.
    for (int i = 0; i < b.State().Player().Hand.Count; ++i)
      EXPECT_TRUE(b.State().Player().Hand.Cards[i].FaceUp);
    for (int i = 0; i < b.State().Opponent().Hand.Count; ++i)
      EXPECT_FALSE(b.State().Opponent().Hand.Cards[i].FaceUp);
  }
}

TEST(ReceivedLoadGame, SectionsWithoutTheWholeDeckAreRefusedAndChangeNothing) {
  TPeer ann(21, "Ann"), bob(22, "Bob");
  Connect(ann, bob);
  ASSERT_EQ(bob.Session.Stage, TStage::Connected);
  const std::string before = FormatSavedGame(bob.Game.State(), 0, Keys());
  std::vector<std::string> good = LoadGameFields(LoadedGameOf(ann.Game.State()));
  // The stock's bottom card as written: four numbers, each with its blank.
  size_t end = 0;
  for (int n = 0; n < 4; ++n) end = good[SecStock].find(' ', end) + 1;
  const std::string bottomCard = good[SecStock].substr(0, end);
  std::vector<std::string> cardShort = good;
  cardShort[SecStock].erase(0, end);
  std::vector<std::string> cardTwice = good;
  cardTwice[SecDiscardPile] += bottomCard;
  std::vector<std::string> oneSectionLess(good.begin(), good.end() - 1);
  for (const auto& fields : {cardShort, cardTwice, oneSectionLess}) {
    std::string bytes = "LOADGAME";
    for (const std::string& f : fields) bytes += FieldSeparator + f;
    bytes += MessageTerminator;
    bob.Host.TakeRequests();
    bob.Session.Received(bytes);
    EXPECT_TRUE(Complained(bob));
    EXPECT_EQ(FormatSavedGame(bob.Game.State(), 0, Keys()), before);
    EXPECT_EQ(bob.Session.Stage, TStage::Connected) << "the connection goes on";
  }
}

}  // namespace
}  // namespace canasta::net::test
