// The Master's hints for the player: played move after move through the
// player's own operations, every hint is a move the player may make, and in
// the positions where one move stands out, the hint is that move.
#include "computer/master_hint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "computer/computer_player.h"
#include "computer/hint_text.h"
#include "support/fixture.h"

namespace canasta::test {
namespace {

TMasterSettings QuickSettings() {
  TMasterSettings s;
  s.ThinkMs = 2;
  s.Threads = 1;
  return s;
}

int InHand(const TGame& g, const TCardId& id) {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Code == id.Code &&
        g.State().Player().Hand.Cards[i].Deck == id.Deck)
      return i;
  return -1;
}

int CountInHand(const TGame& g, const TCardId& id) {
  int n = 0;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    n += g.State().Player().Hand.Cards[i].Code == id.Code &&
         g.State().Player().Hand.Cards[i].Deck == id.Deck;
  return n;
}

bool InMelds(const TGame& g, const TCardId& id) {
  for (int i = 0; i < g.State().Player().Melds.Count; ++i)
    if (g.State().Player().Melds.Cards[i].Code == id.Code &&
        g.State().Player().Melds.Cards[i].Deck == id.Deck)
      return true;
  return false;
}

// Melds the hint's cards from the hand: naturals into their columns,
// wildcards into the columns the hint names for them.
std::string MeldAll(TGame& g, const TMasterMove& m) {
  // Black threes only as the last cards, when they go out.
  std::vector<size_t> order;
  for (int pass = 0; pass < 3; ++pass)
    for (size_t k = 0; k < m.Cards.size(); ++k) {
      const uint8_t code = m.Cards[k].Code;
      const int kind = IsBlackThree(code) ? 2 : IsNatural(code) ? 0 : 1;
      if (kind == pass) order.push_back(k);
    }
  const uint32_t hands = g.HandsStarted();
  for (size_t k : order) {
    // Going out ends the hand (and may deal the next) before the last card.
    if (g.State().Player().TurnPhase == PhaseHandOver || g.HandsStarted() != hands) break;
    const TCardId& id = m.Cards[k];
    const int i = InHand(g, id);
    // Melding the last naturals of a pair brings a wildcard along by itself.
    if (i < 0 && !IsNatural(id.Code) && InMelds(g, id)) continue;
    if (i < 0) return "names " + CardWords(id.Code) + ", which is not in the hand";
    // Two jokers of a deck are alike: the hand must hold one fewer.
    const int before = CountInHand(g, id);
    if (IsNatural(id.Code))
      g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(i)});
    else if (k < m.Columns.size() && m.Columns[k] == 1)
      g.Apply(TSide::Player, moves::MeldWildcards{1});
    else
      g.Apply(TSide::Player,
              moves::AddWildcard{static_cast<uint8_t>(k < m.Columns.size() ? m.Columns[k] : -1),
                                 static_cast<int16_t>(i)});
    if (CountInHand(g, id) >= before && g.State().Player().TurnPhase != PhaseHandOver)
      return "melding " + CardWords(id.Code) + " was refused (column " +
             std::to_string(k < m.Columns.size() ? m.Columns[k] : -1) + ", " + g.StatusText() + ")";
  }
  return "";
}

// Makes the hint's move as the player would; empty when it was allowed.
std::string Apply(TGame& g, const TMasterMove& m) {
  using K = TMasterMove::TKind;
  switch (m.Kind) {
    case K::None:
      return "no hint in the player's turn";
    case K::DrawStock:
      if (g.State().Player().Turn.HasDrawn) return "draws again";
      g.Apply(TSide::Player, moves::DrawTurn{});
      return g.State().Player().Turn.HasDrawn ? "" : "the draw was refused";
    case K::TakePile: {
      if (g.State().Player().Turn.HasDrawn) return "takes the pile after drawing";
      g.Apply(TSide::Player, moves::TakePile{});
      if (!g.State().Player().Turn.HasDrawn) return "taking the pile was refused";
      if (const std::string e = MeldAll(g, m); !e.empty()) return e;
      return g.State().Player().Turn.PileTakingPending ? "the pile is still to be taken" : "";
    }
    case K::Meld:
    case K::GoOut: {
      const uint32_t hands = g.HandsStarted();
      if (const std::string e = MeldAll(g, m); !e.empty()) return e;
      // Out: the hand is over, or the next one dealt already.
      if (m.Kind == K::GoOut && g.State().Player().TurnPhase != PhaseHandOver &&
          g.HandsStarted() == hands && g.State().Player().Hand.Count > 0)
        return "did not go out";
      return "";
    }
    case K::Discard: {
      const int i = InHand(g, m.Cards.at(0));
      if (i < 0) return "throws a card not in the hand";
      const uint32_t hands = g.HandsStarted();
      const int copies = CountInHand(g, m.Cards[0]);
      g.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(i)});
      // Within a hand a thrown card never comes back to the hand; a joker
      // may have a twin of the same deck still there.
      return CountInHand(g, m.Cards[0]) < copies || g.HandsStarted() != hands
                 ? ""
                 : "the discard was refused: " + g.StatusText();
    }
    case K::DiscardRedThree:
      return "throws a red three";  // only under rules these games do not play
    case K::TakePileBack:
      if (!g.State().Player().Turn.PileTakingPending) return "takes back a pile not being taken";
      g.Apply(TSide::Player, moves::TakePile{});
      return g.State().Player().Turn.PileTakingPending ? "taking the pile back was refused" : "";
    case K::EndHand: {
      if (!g.State().StockExhausted) return "ends the hand with stock left";
      g.Apply(TSide::Player, moves::EndHand{});
      return "";
    }
  }
  return "an unknown move";
}

TEST(MasterHint, EveryHintIsAMoveThePlayerMayMake) {
  int moves = 0;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TableFixture f(seed);
    TGame& g = f.Game;
    auto expert = MakeComputerPlayer(LevelExpert);
    g.Reconfigure([&](TMatchConfig& config) {
      config.Computer = expert.get();
      config.KeepOpponentKnownCards = true;
      config.CheckAfterEveryAction = true;
    });
    g.NewGame();
    for (int step = 0; step < 60; ++step) {
      if (g.State().OpponentsTurn || g.State().Player().TurnPhase == PhaseHandOver ||
          g.AwaitingPlayOn())
        break;
      const TMasterMove m = MasterNextMove(g, TSide::Player, QuickSettings());
      const std::string said = HintSentence(m);
      ASSERT_EQ(Apply(g, m), "") << said << " (drawn " << int(g.State().Player().Turn.HasDrawn)
                                 << ", phase " << int(g.State().Player().TurnPhase)
                                 << ", pile taking "
                                 << int(g.State().Player().Turn.PileTakingPending) << ", hand "
                                 << int(g.State().Player().Hand.Count) << ")";
      ASSERT_EQ(g.InvariantFailure(), "") << said;
      ++moves;
    }
  }
  EXPECT_GT(moves, 200) << "the positions ran out early";
}

TEST(MasterHint, WhereOneMoveStandsOutTheHintIsThatMove) {
  struct Case {
    const char* name;
    std::function<void(TableFixture&)> lay;
    TMasterMove::TKind kind;
  };
  using K = TMasterMove::TKind;
  const Case cases[] = {
      {"the pile's king completes the kings' canasta",
       [](TableFixture& f) {
         f.SetPlayerMeld(12, Cards("Kc Kd Kh Ks Kc Kd"));
         f.SetPlayerMeld(9, Cards("10c 10d 10h"));
         f.SetPlayerHand(Cards("4c 6d 8h 9s Jd"));
         f.SetDiscardPile(Cards("5c 7d Ac Ad Qh Qs Kh"));
       },
       K::TakePile},
      {"going out wins the match before the computer can go out",
       [](TableFixture& f) {
         SetPosition(f.Game, [&](TGameState& pos) {
           pos.Player().Score = 4700;
           pos.Opponent().Score = 4700;
         });
         f.SetPlayerMeld(12, Cards("Kc Kd Kh Ks Kc Kd Kh"));
         f.SetPlayerMeld(9, Cards("10c 10d 10h"));
         f.SetPlayerHand(Cards("7c 7d 7h"));
         f.SetOpponentMeld(11, Cards("Qc Qd Qh Qs Qc Qd Qh"));
         f.SetOpponentMeld(6, Cards("6c 6d 6h"));
         f.SetOpponentHand(Cards("6s 9c"));
         f.SetDiscardPile(Cards("5c"));
         f.PlayerHasDrawn();
         // Melded in an earlier turn: this is no first meld.
         SetPosition(f.Game, [&](TGameState& pos) {
           pos.Player().MeldValue = f.Game.MeldValueOfTable(TSide::Player);
         });
       },
       K::GoOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    c.lay(f);
    f.Game.Reconfigure([&](TMatchConfig& config) { config.KeepOpponentKnownCards = true; });
    ASSERT_EQ(CheckCardInvariant(f.Game.State()), "");
    TMasterSettings s = QuickSettings();
    s.ThinkMs = 20;
    const TMasterMove m = MasterNextMove(f.Game, TSide::Player, s);
    EXPECT_EQ(m.Kind, c.kind) << HintSentence(m);
  }
}

// While the pile is being taken for a first meld, the hint names what
// completes the taking from whatever the hand holds, and where nothing does,
// says to take the pile back: never "no hint".
TEST(MasterHint, WhileThePileIsTakenTheHintFinishesTheTaking) {
  using K = TMasterMove::TKind;
  struct Case {
    const char* name;
    const char* hand;  // after the kings went with the pile's king
    K kind;
    bool completes;
  } cases[] = {
      {"a pair with a wildcard reaches the minimum", "5c 5d Jo 9h", K::Meld, true},
      {"a wildcard onto the kings reaches it", "Jo 9h 7c", K::Meld, true},
      {"three of a rank reach it", "Qc Qd Qh 9h", K::Meld, true},
      {"nothing reaches it", "9h 7c 5d", K::TakePileBack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    TGame& g = f.Game;
    f.SetPlayerHand(Cards(std::string("Ks Kc ") + c.hand));
    f.SetDiscardPile(Cards("4c 8d Kd"));
    g.Apply(TSide::Player, moves::TakePile{});
    g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Ks"))});
    g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(HandIndex(g, "Kc"))});
    // Thirty points of kings: short of the first meld's fifty.
    ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
    const TMasterMove m = MasterNextMove(g, TSide::Player, QuickSettings());
    ASSERT_EQ(m.Kind, c.kind) << HintSentence(m);
    ASSERT_EQ(Apply(g, m), "") << HintSentence(m);
    EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
    EXPECT_EQ(g.State().DiscardPile.Count == 0, c.completes) << HintSentence(m);
    EXPECT_EQ(g.InvariantFailure(), "");
  }
}

}  // namespace
}  // namespace canasta::test
