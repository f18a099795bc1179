/*
 * Tests the engine's turn flow: dealing, drawing, taking the discard pile, ending a hand, forced
 * passes, discarding, the simple opponent, new games, and the order in which status text and card
 * moves reach the window. Each test builds a TableFixture, shapes the rules through Reconfigure
 * and the position through SetPosition and the fixture's setters, then plays moves through
 * TGame::Apply or calls an engine step directly. It then checks the resulting TGameState and the
 * request lines the recording host logged, such as "token ...", "sound ...", "hint ..." and
 * "scoring ...". Many tests end by requiring CheckCardInvariant to return an empty string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "computer/computer_player.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta::test {
namespace {

// Counts logged requests that begin with prefix. rfind(prefix, 0) can only match at position 0, so
// it acts as a starts-with test. For example, "token DEAL|" counts every dealt deck line but never
// "token DRAWNEW|...".
int CountRequests(const RecordingHost& h, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(h.Requests.begin(), h.Requests.end(),
                    [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
}

// Needs an exact whole-line match, unlike CountRequests, so a text with a trailing payload will
// not match a shorter line.
bool HasRequest(const RecordingHost& h, const std::string& line) {
  return std::find(h.Requests.begin(), h.Requests.end(), line) != h.Requests.end();
}

// Counts cards in a pile with exactly this code. Each comparison adds 0 or 1 to n.
int CodesIn(const TCardPile& pile, int code) {
  int n = 0;
  for (int i = 0; i < pile.Count; ++i) n += pile.Cards[i].Code == code;
  return n;
}

// Moves a hand card to its rank column of the melds, as a meld would.
void MeldByHand(TGame& g, int code, int column = -1) {
  // Moves only the first hand card with this code; the return after it leaves duplicates in the
  // hand. A column below 0 (the default) sends the card to the column of its own rank.
  for (int i = 0; i < g.State().Player().Hand.Count; ++i) {
    if (g.State().Player().Hand.Cards[i].Code != code) continue;
    SetPosition(g, [&](TGameState& pos) {
      // The card is taken out at index i inside the position edit, so i must still point at it.
      // Nothing changes the hand between the search and the removal.
      TCard c = RemoveCardAt(pos.Player().Hand, i);
      PutInColumn(c, column < 0 ? c.Rank : column);
      AddCard(pos.Player().Melds, c);
    });
    return;
  }
  // FAIL ends only this helper; the calling test goes on with the card still in hand.
  FAIL() << "card " << code << " not in hand";
}

// ---------------------------------------------------------------- dealing

// A scripted deal: the opponent's cards, the player's cards and the upcards,
// in the order they leave the stock.
std::vector<TCard> Script(const std::vector<int>& codes) {
  // Builds the deck in the exact order given. used[] counts how often each code has appeared, so
  // repeated codes get copy indexes 0, 1, ... in MakeCard. Jokers get n / 2 instead, so the 1st
  // and 2nd jokers share index 0 and the 3rd and 4th share 1. used has 54 entries, so every code
  // passed in must be below 54.
  std::vector<TCard> deck;
  int used[54] = {};
  for (int code : codes) {
    const int n = used[code]++;
    deck.push_back(
        MakeCard(static_cast<uint8_t>(code), static_cast<uint8_t>(code == JokerCode ? n / 2 : n)));
  }
  return deck;
}

// Two 15-card hands with no threes, twos or jokers, so dealing them lays nothing out and puts
// nothing on the pile.
const std::vector<int> kOpponent15 = Cards("4s 5s 6s 7s 8s 9s 10s Js Qs Ks As 4c 5c 6c 7c");
const std::vector<int> kPlayer15 = Cards("4d 5d 6d 7d 8d 9d 10d Jd Qd Kd Ad 4h 5h 6h 7h");

TEST(Deal, RedThreesAreLaidOutAndReplaced) {
  TableFixture f;
  TGame& g = f.Game;
  SetPosition(g, [&](TGameState& pos) { pos.PlayerStarts = 1; });
  // The 3h is dealt first, among the opponent's cards, and the 3d among the player's. Each is laid
  // out and replaced, so each side draws 16 cards to keep 15. With the 8h upcard, 1 + 15 + 1 + 15
  // + 1 = 33 cards leave the stock.
  std::vector<int> order = Cards("3h");
  order.insert(order.end(), kOpponent15.begin(), kOpponent15.end());
  order.push_back(Code("3d"));
  order.insert(order.end(), kPlayer15.begin(), kPlayer15.end());
  order.push_back(Code("8h"));
  g.SetNextDeck(Script(order));
  g.DealHand();
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
  EXPECT_EQ(g.State().Opponent().Hand.Count, 15);
  EXPECT_EQ(g.State().Player().Hand.Count, 15);
  ASSERT_EQ(g.State().Opponent().Melds.Count, 1);
  EXPECT_EQ(g.State().Opponent().Melds.Cards[0].Code, Code("3h"));
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentMelds, 0),
            (TPoint{LayoutOf(g).ColumnX(2), LayoutOf(g).OpponentMeldTop - 12}));
  ASSERT_EQ(g.State().Player().Melds.Count, 1);
  EXPECT_EQ(g.State().Player().Melds.Cards[0].Code, Code("3d"));
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerMelds, 0).Y, LayoutOf(g).PlayerMeldTop + 12);
  EXPECT_EQ(g.State().Player().Melds.Cards[0].FaceUp, 1);
  // Hand cards lie in their rank columns, 12 pixels apart.
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerHand, 0),
            (TPoint{LayoutOf(g).ColumnX(3), LayoutOf(g).PlayerHandTop + 12}));
  // The opponent's hand is fanned from the left margin at 10 pixels per card on row y = 5, so card
  // 14 sits 140 pixels in.
  EXPECT_EQ(PlaceOf(g, TPileKind::OpponentHand, 14), (TPoint{LayoutOf(g).LeftMargin + 14 * 10, 5}));
  EXPECT_EQ(g.State().DiscardPile.Count, 1);
  EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("8h"));
  EXPECT_EQ(g.State().Stock.Count, 108 - 33);
  // PlayerStarts was 1, so the player opens in the draw phase and it is not the opponent's turn.
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_EQ(g.State().OpponentsTurn, 0);
  EXPECT_EQ(g.State().PlayerStarts, 0) << "toggled for the next deal";
  EXPECT_EQ(g.State().DiscardPileSpread, 1);
}

TEST(Deal, UpcardJokerThenRedThreeFreezeAndStayInThePile) {
  TableFixture f;
  TGame& g = f.Game;
  // The player's own initial-block rule is off, so any freeze seen here comes from the turned-up
  // cards themselves.
  f.Game.Reconfigure([&](TMatchConfig& config) { config.Options.OwnRules.InitialBlock = false; });
  SetPosition(g, [&](TGameState& pos) { pos.PlayerStarts = 1; });
  std::vector<int> order = kOpponent15;
  order.insert(order.end(), kPlayer15.begin(), kPlayer15.end());
  // The joker and the 3d are turned up first and stay in the pile. Turning goes on through the 2c
  // until the 9h, an ordinary card, ends it. The pile then holds all four cards, with the 9h face
  // up on top.
  for (int c : Cards("Jo 3d 2c 9h")) order.push_back(c);
  g.SetNextDeck(Script(order));
  g.DealHand();
  ASSERT_EQ(g.State().DiscardPile.Count, 4);
  EXPECT_EQ(g.State().DiscardPile.Cards[0].Code, JokerCode);
  EXPECT_EQ(g.State().DiscardPile.Cards[1].Code, Code("3d"));
  EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("9h"));
  EXPECT_EQ(g.State().DiscardPile.Top().FaceUp, 1);
  EXPECT_EQ(g.State().DiscardFrozen, 1);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

TEST(Deal, InitialFreezeFollowsThePlayersOwnRules) {
  // Both settings are tried. For each, the rules of play are set to the opposite value and
  // DiscardFrozen is preset to the opposite result. The deal must therefore overwrite the freeze
  // from Options.OwnRules alone.
  for (bool initialBlock : {true, false}) {
    TableFixture f;
    f.Game.Reconfigure(
        [&](TMatchConfig& config) { config.Options.OwnRules.InitialBlock = initialBlock; });
    // The rules played by (a partner's, say) do not decide it.
    f.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.InitialBlock = !initialBlock; });
    SetPosition(f.Game, [&](TGameState& pos) {
      pos.DiscardFrozen = !initialBlock;
      pos.PlayerStarts = 1;
    });
    std::vector<int> order = kOpponent15;
    order.insert(order.end(), kPlayer15.begin(), kPlayer15.end());
    order.push_back(Code("9h"));
    f.Game.SetNextDeck(Script(order));
    f.Game.DealHand();
    EXPECT_EQ(f.Game.State().DiscardFrozen, initialBlock ? 1 : 0);
  }
}

TEST(Deal, AnnouncesWhoDrawsFirst) {
  // One row per announcement case; notice holds the exact expected line, or nullptr when no notice
  // may appear at all.
  struct Case {
    bool showTurns;
    uint8_t playerStarts;
    uint8_t level;
    const char* notice;  // nullptr: no notice
  };
  const Case cases[] = {
      {true, 1, LevelBeginner, "notice It's your turn to draw first."},
      {true, 0, LevelBeginner, "notice It's the computer's turn to draw first."},
      {true, 0, LevelNetwork, "notice It's Anna's turn to draw first."},
      {false, 1, LevelBeginner, nullptr},
  };
  for (const Case& c : cases) {
    TableFixture f;
    f.Game.Reconfigure([&](TMatchConfig& config) { config.Options.ShowTurns = c.showTurns; });
    SetPosition(f.Game, [&](TGameState& pos) { pos.PlayerStarts = c.playerStarts; });
    f.Game.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = c.level;
      config.OpponentName = "Anna";
    });
    f.Game.DealHand(false);
    // Exactly one notice, or none when ShowTurns is off; every row also plays the deal sound.
    EXPECT_EQ(CountRequests(f.Host, "notice"), c.notice ? 1 : 0);
    if (c.notice) {
      EXPECT_TRUE(HasRequest(f.Host, c.notice)) << c.notice;
    }
    EXPECT_TRUE(HasRequest(f.Host, "sound Deal"));
  }
}

TEST(Deal, ComputerDrawingFirstPlaysAtOnce) {
  TableFixture f(9);
  TGame& g = f.Game;
  SetPosition(g, [&](TGameState& pos) { pos.PlayerStarts = 0; });
  // The opponent starts here. With this flag set, the deal runs the built-in opponent's turn
  // straight away.
  g.DealHand(true);
  EXPECT_TRUE(HasRequest(f.Host, "sound Start"));
  // The built-in opponent drew and discarded; now it is the player's turn.
  EXPECT_EQ(g.State().OpponentsTurn, 0);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_EQ(g.State().Opponent().Hand.Count, 15);
  // The pile holds at least the upcard and the opponent's discard. There can be more if extra
  // cards were turned at the deal.
  EXPECT_GE(g.State().DiscardPile.Count, 2);
  // PlayerStarts is toggled by the deal, from 0 to 1.
  EXPECT_EQ(g.State().PlayerStarts, 1);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

TEST(Deal, NetworkDealSendsTheDeck) {
  TableFixture f;
  f.Game.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  SetPosition(f.Game, [&](TGameState& pos) { pos.PlayerStarts = 0; });
  f.Game.DealHand();
  // Exactly one DEAL token is sent. The next step pulls its text after the "token DEAL|" prefix
  // and checks only its length and first character.
  ASSERT_EQ(CountRequests(f.Host, "token DEAL|"), 1);
  const auto it = std::find_if(f.Host.Requests.begin(), f.Host.Requests.end(),
                               [](const std::string& r) { return r.rfind("token DEAL|", 0) == 0; });
  const std::string payload = it->substr(std::string("token DEAL|").size());
  ASSERT_EQ(payload.size(), 109u);
  EXPECT_EQ(payload[0], '0');
  // In a network game the partner's messages drive its turn.
  EXPECT_EQ(f.Game.State().OpponentsTurn, 1);
  EXPECT_EQ(f.Game.State().Player().TurnPhase, PhaseOpponent);
}

// ---------------------------------------------------------------- drawing

TEST(Draw, CardsAndRedThreesByRule) {
  // Each row sets the number of cards drawn and the DrawExtra rule, the stock's top cards with the
  // first drawn first, and the expected gain in hand cards, laid-out red threes and stock cards
  // used.
  struct Case {
    int numberOfCards;
    bool drawExtra;
    const char* stockTop;
    int handGain, redThrees, stockUsed;
  };
  // Worked row {1, true, "3d 9h Kc"}: the 3d is drawn, laid out and replaced by the 9h, giving
  // hand +1, one red three and two stock cards. Row {1, false, "3d 9h"}: without DrawExtra the 3d
  // is laid out unreplaced, so the hand gains nothing.
  const Case cases[] = {
      {1, true, "9h Kc", 1, 0, 1},    {2, true, "9h Kc 5d", 2, 0, 2},
      {1, true, "3d 9h Kc", 1, 1, 2}, {2, true, "3d 9h 3h Kc 5d", 2, 2, 4},
      {1, false, "3d 9h", 0, 1, 1},   {2, false, "3d 9h Kc", 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stockTop);
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = LevelNetwork;
    });  // to see the DRAWNEW messages
    g.Reconfigure([&](TMatchConfig& config) {
      config.Rules.NumberOfCards = c.numberOfCards;
      config.Rules.DrawExtra = c.drawExtra;
    });
    f.SetPlayerHand(Cards("4s 4c 6h 7h 8h"));
    f.SetStock(Cards(c.stockTop));
    const int stock = g.State().Stock.Count;
    g.Apply(TSide::Player, moves::DrawTurn{});
    EXPECT_EQ(g.State().Player().Hand.Count, 5 + c.handGain);
    EXPECT_EQ(g.State().Player().Melds.Count, c.redThrees);
    EXPECT_EQ(stock - g.State().Stock.Count, c.stockUsed);
    // One DRAWNEW token goes out for each card taken from the stock, replacements included.
    EXPECT_EQ(CountRequests(f.Host, "token DRAWNEW|"), c.stockUsed);
    // After any draw the turn records it and closes the pile to taking. The turn also moves on to
    // the single-meld phase.
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
    EXPECT_EQ(g.State().Player().Turn.MayTakePile, 0);
    EXPECT_EQ(g.State().Player().Turn.StockDrawsThisTurn, 0);
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldSingle);
    EXPECT_EQ(g.State().Snapshot.Hand.Count, g.State().Player().Hand.Count)
        << "snapshot after the draw";
    for (int i = 0; i < g.State().Player().Melds.Count; ++i) {
      EXPECT_TRUE(IsRedThree(g.State().Player().Melds.Cards[i].Code));
      // Every red three drawn goes to ThreesColumn, never to a rank column.
      EXPECT_EQ(g.State().Player().Melds.Cards[i].Column, ThreesColumn);
    }
    EXPECT_EQ(CheckCardInvariant(g.State()), "");
  }
}

TEST(Draw, SecondClickIsRefused) {
  TableFixture f;
  f.SetPlayerHand(Cards("4s 4c 6h"));
  f.Game.Apply(TSide::Player, moves::DrawTurn{});
  const int stock = f.Game.State().Stock.Count;
  // A second draw in the same turn is refused. The stock is left unchanged, and hint index 3 is
  // shown with its "already drawn" text.
  f.Game.Apply(TSide::Player, moves::DrawTurn{});
  EXPECT_EQ(f.Game.State().Stock.Count, stock);
  EXPECT_EQ(f.Game.State().HintIndex, 3);
  EXPECT_TRUE(HasRequest(f.Host, "hint You have already drawn"));
}

TEST(Draw, LastCardOfStockExhaustsIt) {
  TableFixture f;
  TGame& g = f.Game;
  // Two cards per draw are asked for but only one is left, so the draw takes what there is.
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCards = 2; });
  f.SetPlayerHand(Cards("4s 4c 6h"));
  f.SetDiscardPile(Cards("Qd"));
  f.SetStock(Cards("9h"));
  f.SetRestUnderDiscardPile(true);
  ASSERT_EQ(g.State().Stock.Count, 1);
  g.Apply(TSide::Player, moves::DrawTurn{});
  EXPECT_EQ(g.State().Stock.Count, 0);
  EXPECT_EQ(g.State().Player().Hand.Count, 4) << "only one card was left to draw";
  EXPECT_EQ(g.State().StockExhausted, 1);
  // The end-hand control is shown as soon as the stock runs out, but enabled only in the draw
  // phase.
  EXPECT_TRUE(f.Host.EndHandVisible);
  EXPECT_FALSE(f.Host.EndHandEnabled) << "enabled only in phase 0";
  // Next turn: the stock cannot be drawn from; phase 0 says so.
  SetPosition(g, [&](TGameState& pos) { pos.Player().Turn.HasDrawn = 0; });
  g.SetTurnPhase(PhaseDraw);
  // Entering the draw phase on an exhausted stock enables ending the hand and shows
  // StockExhaustedText. A draw then changes nothing.
  EXPECT_TRUE(f.Host.EndHandEnabled);
  EXPECT_EQ(f.Host.Status, StockExhaustedText);
  g.Apply(TSide::Player, moves::DrawTurn{});
  EXPECT_EQ(g.State().Player().Hand.Count, 4);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
}

// ---------------------------------------------------------------- end hand

TEST(EndHand, RefusedWhileForcedToTakeTheTopCard) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("4s 5c 6h"));
  // The player holds three nines on the table and the pile shows the 9h. With the stock empty, the
  // player is forced to meld that top card, so ending the hand must be refused.
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetDiscardPile(Cards("9h"));
  f.SetRestUnderDiscardPile(true);  // empty stock
  ASSERT_EQ(g.State().StockExhausted, 1);
  g.Apply(TSide::Player, moves::EndHand{});
  EXPECT_TRUE(HasRequest(f.Host,
                         "message warning: You cannot end this hand now, because you must \n\rmeld "
                         "the top card of the pile. (You are 'forced')."));
  // The refusal leaves EndedOnEmptyStock at 0 and starts no scoring.
  EXPECT_EQ(g.State().EndedOnEmptyStock, 0);
  EXPECT_EQ(CountRequests(f.Host, "scoring"), 0);
}

TEST(EndHand, EndsTheHandWithoutFinishBonusAndDealsAgain) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) {
    // In a network match run as server, ending the hand is announced with a HANDOVER token. The
    // new deck also goes out as a DEAL token.
    config.ComputerLevel = LevelNetwork;
    config.NetServer = true;
  });
  f.SetPlayerHand(Cards("4s 5c 6h"));
  f.SetOpponentHand(Cards("Kh 7c"));
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetDiscardPile(Cards("5h"));
  f.SetRestUnderDiscardPile(true);
  g.Apply(TSide::Player, moves::EndHand{});
  EXPECT_TRUE(HasRequest(f.Host, "token HANDOVER|"));
  EXPECT_EQ(g.State().WentOut, WentOutNobody);
  // 30 melded - 15 in hand = 15; the opponent -15: no finish bonus for anyone.
  EXPECT_TRUE(HasRequest(f.Host, "scoring 15 -15"));
  // The recorded hand total is the 30 melded points alone, before the 15 in hand are taken off.
  EXPECT_TRUE(HasRequest(f.Host, "record hand 30"));
  EXPECT_EQ(g.State().Player().Score, 15);
  EXPECT_EQ(CountRequests(f.Host, "token DEAL|"), 1) << "the higher hand total deals";
  // The new deal resets the exhausted-stock flag.
  EXPECT_EQ(g.State().StockExhausted, 0);
}

// ---------------------------------------------------------------- freezing

TEST(Pile, FrozenForTheSideToMove) {
  // Each row sets the freeze flags and rules, whether the player has a three-card meld, the
  // opponent's meld value and whose turn it is. It ends with the expected answer of
  // IsPileFrozenFor.
  struct Case {
    bool discardFrozen, initialBlock, forBoth, playerMelded;
    int32_t opponentMeldValue;
    bool opponentsTurn, frozen;
  };
  // Some rows traced. With InitialBlockForBoth on and no player meld, the pile is frozen for the
  // player. On the opponent's turn with MeldValue 0 it is frozen for the opponent, but not with
  // MeldValue 60. DiscardFrozen set gives frozen in every row that has it.
  const Case cases[] = {
      {true, false, false, true, 90, false, true},  {false, false, true, false, 0, false, false},
      {false, true, false, false, 0, false, false}, {false, true, true, false, 0, false, true},
      {false, true, true, true, 0, false, false},   {false, true, true, true, 0, true, true},
      {false, true, true, false, 60, true, false},  {true, true, true, true, 60, true, true},
  };
  for (const Case& c : cases) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) {
      config.Rules.InitialBlock = c.initialBlock;
      config.Rules.InitialBlockForBoth = c.forBoth;
    });
    // Two cards in a column do not count as a meld yet.
    f.SetPlayerMeld(8, c.playerMelded ? Cards("9s 9c 9d") : Cards("9s 9c"));
    SetPosition(g, [&](TGameState& pos) {
      pos.DiscardFrozen = c.discardFrozen;
      pos.Opponent().MeldValue = c.opponentMeldValue;
      pos.OpponentsTurn = c.opponentsTurn;
    });
    // The flags are streamed as digits so a failing row can be told apart.
    EXPECT_EQ(g.IsPileFrozenFor(), c.frozen)
        << c.discardFrozen << c.initialBlock << c.forBoth << c.playerMelded << " "
        << c.opponentMeldValue << c.opponentsTurn;
  }
}

// ---------------------------------------------------------------- taking the pile

struct TakeCase {
  const char* name;
  const char* hand;
  int meldColumn;  // 0: no meld
  const char* meld;
  const char* pile;  // bottom first
  // canTake is the expected result of CanTakePile(true) and canTakeUnforced that of
  // CanTakePile(false). The two differ only in the exhausted-stock row.
  bool frozen, naturalPair, addExisting, addToCanasta, exhausted;
  bool canTake, canTakeUnforced;
};

void LayOut(TableFixture& f, const TakeCase& c) {
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) {
    // The initial block is switched off, so only the row's own frozen flag freezes the pile. The
    // rest of the row's rules are applied next.
    config.Rules.InitialBlock = false;
    config.Rules.NaturalPair = c.naturalPair;
    config.Rules.AddExistingMeld = c.addExisting;
    config.Rules.AddToCanasta = c.addToCanasta;
  });
  f.SetPlayerHand(Cards(c.hand));
  // A meldColumn of 0 means the row lays out no meld.
  if (c.meldColumn) f.SetPlayerMeld(c.meldColumn, Cards(c.meld));
  f.SetDiscardPile(Cards(c.pile));
  if (c.exhausted) f.SetRestUnderDiscardPile(true);
  // The freeze is written straight into the position, after the piles are in place.
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = c.frozen; });
}

// Rows traced: "join, pair needed for existing meld" has a hand of 5s 6s with no king pair. With
// AddExistingMeld and NaturalPair both on, the Ks cannot join the kings. Dropping NaturalPair, as
// in the next row, allows it. "one card each" refuses a one-card pile when the hand holds one
// card.
const TakeCase kTakeCases[] = {
    // name, hand, column, meld, pile, frozen, natPair, addExisting, addToCanasta, exhausted
    {"pair", "Kh Kd 5s", 0, "", "4c Ks", true, true, false, true, false, true, true},
    {"pair, pile+hand too small", "Kh Kd", 0, "", "Ks", false, true, false, true, false, false,
     false},
    {"pair, pile+hand enough", "Kh Kd", 0, "", "4c Ks", false, true, false, true, false, true,
     true},
    {"one natural + joker, pair rule", "Kh Jo 5s", 0, "", "4c Ks", false, true, false, true, false,
     false, false},
    {"one natural + joker", "Kh Jo 5s", 0, "", "4c Ks", false, false, false, true, false, true,
     true},
    {"one natural + joker, frozen", "Kh Jo 5s", 0, "", "4c Ks", true, false, false, true, false,
     false, false},
    {"join", "5s 6s", 12, "Kh Kd Kc", "4c Ks", false, true, false, true, false, true, true},
    {"join, frozen", "5s 6s", 12, "Kh Kd Kc", "4c Ks", true, true, false, true, false, false,
     false},
    {"join, pair needed for existing meld", "5s 6s", 12, "Kh Kd Kc", "4c Ks", false, true, true,
     true, false, false, false},
    {"join, existing-meld rule without pair rule", "5s 6s", 12, "Kh Kd Kc", "4c Ks", false, false,
     true, true, false, true, true},
    {"join a canasta", "5s 6s", 12, "Kh Kd Kc Kh Kd Kc Jo", "4c Ks", false, true, false, true,
     false, true, true},
    {"join a canasta, not allowed", "5s 6s", 12, "Kh Kd Kc Kh Kd Kc Jo", "4c Ks", false, true,
     false, false, false, false, false},
    {"black three on top", "3c 3s 5s", 0, "", "4c 3s", false, true, false, true, false, false,
     false},
    {"wildcard on top", "2c 2h 5s", 0, "", "4c 2s", false, true, false, true, false, false, false},
    {"one card each", "Kh", 12, "Kh Kd Kc", "Ks", false, true, false, true, false, false, false},
    {"forced by the exhausted stock", "5s 6s", 12, "Kh Kd Kc", "4c Ks", false, true, true, true,
     true, true, false},
};

TEST(Pile, CanTakeTable) {
  for (const TakeCase& c : kTakeCases) {
    TableFixture f;
    LayOut(f, c);
    EXPECT_EQ(f.Game.CanTakePile(true), c.canTake) << c.name;
    EXPECT_EQ(f.Game.CanTakePile(false), c.canTakeUnforced) << c.name;
  }
}

TEST(Pile, RefusalsShowTheirHints) {
  struct Case {
    const char* name;
    int hint;
    const char* text;
  };
  const Case cases[] = {
      {"black three on top", 5,
       "hint Taking the discard pile is not possible now because you cannot meld the top card"},
      {"wildcard on top", 5,
       "hint Taking the discard pile is not possible now because you cannot meld the top card"},
      {"one card each", 9,
       "hint You cannot take a pile with one card if you only have one card in hand"},
  };
  for (const Case& rc : cases) {
    // Looks up the kTakeCases row by its name, so these names must match the rows there word for
    // word.
    const TakeCase* c =
        std::find_if(std::begin(kTakeCases), std::end(kTakeCases),
                     [&](const TakeCase& t) { return t.name == std::string(rc.name); });
    TableFixture f;
    LayOut(f, *c);
    // The state is copied before the move, so the pile count can be compared after the refused
    // take.
    const TGameState before = f.Game.State();
    f.Game.Apply(TSide::Player, moves::TakePile{});
    EXPECT_EQ(f.Game.State().HintIndex, rc.hint) << rc.name;
    EXPECT_TRUE(HasRequest(f.Host, rc.text)) << rc.name;
    EXPECT_EQ(f.Game.State().DiscardPile.Count, before.DiscardPile.Count);
    // A refused take leaves the pile open to a later try this turn.
    EXPECT_EQ(f.Game.State().Player().Turn.MayTakePile, 1);
  }
}

TEST(Pile, TakingOntoAnExistingMeldTakesEverythingAtOnce) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  f.SetPlayerHand(Cards("5s 6s"));
  f.SetPlayerMeld(12, Cards("Kh Kd Kc"));
  // The pile, bottom first: red three, two plain cards, then the top king. Taking onto the
  // existing kings moves it all in one step.
  f.SetDiscardPile(Cards("3h 4c 9h Ks"));
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 0; });
  g.Apply(TSide::Player, moves::TakePile{});
  EXPECT_EQ(g.State().DiscardPile.Count, 0);
  EXPECT_EQ(CodesIn(g.State().Player().Melds, Code("Ks")), 1);
  // The hand goes from 2 to 4 with the 4c and 9h, and KnownCards counts only those two. The 3h is
  // laid out instead.
  EXPECT_EQ(g.State().Player().Melds.Count, 5) << "three kings, the top king and the red three";
  EXPECT_EQ(g.State().Player().Hand.Count, 4);
  EXPECT_EQ(g.State().Player().KnownCards.Count, 2) << "4c and 9h; the red three lies on the table";
  EXPECT_EQ(g.State().Player().Turn.TopCardPending, 0);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
  EXPECT_EQ(g.State().Player().Turn.MayTakePile, 0);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldSingle);
  EXPECT_TRUE(HasRequest(f.Host, "token DRAWPILETOP|"));
  EXPECT_TRUE(HasRequest(f.Host, "token DRAWPILEREST|"));
  // The top king lies under the other kings of its column.
  EXPECT_EQ(g.State().Player().Melds.Cards[3].Column, 12);
  EXPECT_EQ(PlaceOf(g, TPileKind::PlayerMelds, 3),
            (TPoint{LayoutOf(g).ColumnX(12), LayoutOf(g).PlayerMeldTop + 48}));
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

TEST(Pile, TakingForANewMeldStaysPendingUntilThePairIsMelded) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.TopCardCounts = false; });
  f.SetPlayerHand(Cards("Kh Kd Qh Qd Qc 5s"));
  f.SetDiscardPile(Cards("4c 9h Ks"));
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  g.Apply(TSide::Player, moves::TakePile{});
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseTopCardTaken);
  EXPECT_EQ(g.State().Player().Turn.TopCardPending, 1);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  EXPECT_EQ(g.State().Player().Turn.NaturalPairNeeded, 1);
  EXPECT_EQ(g.State().Player().Turn.MeldCountBeforeTake, 0);
  EXPECT_EQ(g.State().Player().Turn.RankCountBeforeTake, 0);
  // The taken top card's rank is kept as 12, the same column the kings use in the other tests.
  EXPECT_EQ(g.State().Player().Turn.TakenTopRank, 12);
  EXPECT_EQ(g.State().PlayerMinimumMeld, 60) << "the top king is added to the minimum";
  EXPECT_EQ(g.State().DiscardPile.Count, 2);
  EXPECT_EQ(g.State().Snapshot.DiscardPile.Count, 2)
      << "snapshot just after the top card was taken";

  // Three kings (30 points) do not reach 60 yet; the queens do.
  MeldByHand(g, Code("Kh"));
  MeldByHand(g, Code("Kd"));
  // CompletePileTaking is called after each group of melds. It finishes the take only once the
  // melds qualify, and otherwise leaves it pending.
  g.CompletePileTaking();
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  MeldByHand(g, Code("Qh"));
  MeldByHand(g, Code("Qd"));
  MeldByHand(g, Code("Qc"));
  g.CompletePileTaking();
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
  EXPECT_EQ(g.State().Player().Turn.TopCardPending, 0);
  EXPECT_EQ(g.State().DiscardFrozen, 0);
  EXPECT_EQ(g.State().DiscardPile.Count, 0);
  // The hand had 6 cards and 5 were melded, leaving the 5s. The pile's 4c and 9h then join it, so
  // the count is 3.
  EXPECT_EQ(g.State().Player().Hand.Count, 3);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldSingle);
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
}

TEST(Pile, PendingTakingNeedsTwoNaturalsOfTheRank) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.NaturalPair = true; });
  f.SetPlayerHand(Cards("Ks Kh Jo 2c 5s 6s"));
  f.SetPlayerMeld(12, Cards("Kh Kd Kc"));
  f.SetPlayerMeld(13, Cards("Ah Ad Ac"));
  f.SetDiscardPile(Cards("4c Ks"));
  SetPosition(g, [&](TGameState& pos) {
    pos.DiscardFrozen = 1;  // frozen: even an existing meld needs the pair
  });
  g.Apply(TSide::Player, moves::TakePile{});
  ASSERT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  // The counts before the take are recorded as 3 and 3 when the take begins. The checks below
  // compare what is melded afterwards against them.
  EXPECT_EQ(g.State().Player().Turn.MeldCountBeforeTake, 3);
  EXPECT_EQ(g.State().Player().Turn.RankCountBeforeTake, 3);
  // The column grows by three, but two of them are wildcards.
  MeldByHand(g, JokerCode, 12);
  MeldByHand(g, Code("2c"), 12);
  MeldByHand(g, Code("Ks"), 12);
  // Only one natural king came from the hand, so the take stays pending until a second natural
  // king follows.
  g.CompletePileTaking();
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 1);
  MeldByHand(g, Code("Kh"));
  g.CompletePileTaking();
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
  EXPECT_EQ(g.State().DiscardPile.Count, 0);
}

TEST(Pile, ForcedTakeMovesOnlyTheTopCard) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) {
    config.Rules.NaturalPair = true;
    config.Rules.AddExistingMeld = true;
  });
  f.SetPlayerHand(Cards("5s 6s"));
  f.SetPlayerMeld(12, Cards("Kh Kd Kc"));
  f.SetDiscardPile(Cards("4c Ks"));
  // The stock is empty, which forces the take. As a result only the top king moves onto the meld,
  // and the rest of the pile stays.
  f.SetRestUnderDiscardPile(true);
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 0; });
  const int pile = g.State().DiscardPile.Count;
  g.Apply(TSide::Player, moves::TakePile{});
  // Exactly one card leaves the pile and nothing stays pending. The draw counts as done, and the
  // turn moves to single melds.
  EXPECT_EQ(g.State().DiscardPile.Count, pile - 1);
  EXPECT_EQ(g.State().Player().Melds.Count, 4);
  EXPECT_EQ(g.State().Player().Turn.TopCardPending, 0);
  EXPECT_EQ(g.State().Player().Turn.PileTakingPending, 0);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseMeldSingle);
}

TEST(Pile, HugePileSoundAndAlreadyDrawn) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("Kh Kd 5s"));
  // A 13-card pile, enough to play the "Take Huge Pile" sound.
  f.SetDiscardPile(Cards("4c 4c 5c 5c 6c 6c 7c 7c 8c 8c 9c 9c Ks"));
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  g.Apply(TSide::Player, moves::TakePile{});
  EXPECT_TRUE(HasRequest(f.Host, "sound Take Huge Pile"));
  // Requests are cleared, and the pending take is marked as finished by hand, so only the second
  // take's answer is checked.
  f.Host.Requests.clear();
  SetPosition(g, [&](TGameState& pos) {
    pos.Player().Turn.PileTakingPending = 0;  // as if completed
  });
  g.Apply(TSide::Player, moves::TakePile{});
  // Hint index 3 is the same answer a second draw gets.
  EXPECT_EQ(g.State().HintIndex, 3);
}

// ---------------------------------------------------------------- forced pass

TEST(ForcedPass, LastCardThatCannotGoOut) {
  struct Case {
    const char* name;
    const char* hand;
    const char* column8;  // the nines
    int canastasNeeded;
    bool passes;
  };
  // Rows traced: six nines plus the 9h make seven naturals, a canasta, so the player can go out
  // unless two canastas are needed. A joker completes six cards holding two wildcards, but not six
  // holding three. With two cards left no pass is forced.
  const Case cases[] = {
      {"natural, short of a canasta", "5s", "9s 9c 9d", 1, true},
      {"natural completes a canasta", "9h", "9s 9c 9d 9h 9s 9c", 1, false},
      {"natural completes one, two needed", "9h", "9s 9c 9d 9h 9s 9c", 2, true},
      {"wildcard onto six with two wildcards", "Jo", "9s 9c 9d 9h 2s 2c", 1, false},
      {"wildcard onto six with three wildcards", "Jo", "9s 9c 9d 2h 2s 2c", 1, true},
      {"two cards left", "5s 6s", "9s 9c 9d", 1, false},
  };
  for (const Case& c : cases) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = c.canastasNeeded; });
    f.SetPlayerHand(Cards(c.hand));
    f.SetPlayerMeld(8, Cards(c.column8));
    f.SetPlayerMeld(13, Cards("Ah Ad Ac"));  // past the first-meld minimum
    // The draw is marked done first, since CheckForcedPass is called directly here without a draw
    // move.
    f.PlayerHasDrawn();
    g.CheckForcedPass();
    // The pass is detected by its exact information message.
    const bool passed = HasRequest(
        f.Host,
        "message information: You only have one card left, and not enough Canastas to go out.\r "
        "You have to pass the discard.");
    EXPECT_EQ(passed, c.passes) << c.name;
    if (c.passes) {
      // The opponent has had its turn and the player's next turn begins.
      EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0) << c.name;
      EXPECT_EQ(g.State().Player().Turn.MayTakePile, 1) << c.name;
      EXPECT_EQ(g.State().OpponentsTurn, 0) << c.name;
      EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw) << c.name;
      // The single card is kept through the pass.
      EXPECT_EQ(g.State().Player().Hand.Count, 1) << c.name;
    } else {
      EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1) << c.name;
    }
  }
}

TEST(ForcedPass, RedThreeDrawnWithOneCardInHandPassesAfterTheDraw) {
  TableFixture f;
  TGame& g = f.Game;
  // Without DrawExtra the drawn 3h is laid out and not replaced. The hand is back to one card
  // after the draw, so the pass comes then.
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.DrawExtra = false; });
  f.SetPlayerHand(Cards("5s"));
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetPlayerMeld(13, Cards("Ah Ad Ac"));
  f.SetStock(Cards("3h 7c"));
  g.Apply(TSide::Player, moves::DrawTurn{});
  EXPECT_EQ(CountRequests(f.Host, "message information: You only have one card left"), 1);
  // Three nines, three aces and the 3h make the 7 table cards.
  EXPECT_EQ(g.State().Player().Melds.Count, 7);
  // The pass handed the turn over and nothing of the draw undid it.
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
  EXPECT_EQ(g.State().Player().Turn.MayTakePile, 1);
  EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
  EXPECT_EQ(g.State().Opponent().Hand.Count, 1) << "the opponent drew the 7c";
}

TEST(ForcedPass, TwoCardRuleDrawsTheSecondCardInstead) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) {
    config.Rules.DrawExtra = false;
    config.Rules.NumberOfCards = 2;
  });
  f.SetPlayerHand(Cards("5s"));
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetStock(Cards("3h 7c"));
  g.Apply(TSide::Player, moves::DrawTurn{});
  EXPECT_EQ(CountRequests(f.Host, "message"), 0);
  EXPECT_EQ(g.State().Player().Hand.Count, 2);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
}

// ---------------------------------------------------------------- discarding

TEST(Discard, BeforeDrawingIsRefused) {
  TableFixture f;
  f.SetPlayerHand(Cards("5s 6s"));
  f.Game.Apply(TSide::Player, moves::DiscardHandCard{0});
  // Discarding before the draw gives hint index 2 and leaves the hand as it was.
  EXPECT_EQ(f.Game.State().HintIndex, 2);
  EXPECT_EQ(f.Game.State().Player().Hand.Count, 2);
}

TEST(Discard, WhileTheTopCardIsPendingIsRefused) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("Kh Kd 5s 6s"));
  f.SetDiscardPile(Cards("4c Ks"));
  SetPosition(g, [&](TGameState& pos) { pos.DiscardFrozen = 1; });
  // Taking the frozen pile for a new king meld leaves the top card pending. A discard is then
  // refused with hint index 4.
  g.Apply(TSide::Player, moves::TakePile{});
  ASSERT_EQ(g.State().Player().Turn.TopCardPending, 1);
  g.Apply(TSide::Player, moves::DiscardHandCard{0});
  EXPECT_EQ(g.State().HintIndex, 4);
  EXPECT_TRUE(HasRequest(
      f.Host, "hint Discarding is not possible now: you have not melded the top card correctly"));
}

TEST(Discard, HandsOverAndTheOpponentPlays) {
  struct Case {
    const char* card;
    bool freezes;
  };
  // The plain 6s leaves the pile unfrozen, while the joker and the 2h freeze it.
  for (const Case& c : {Case{"6s", false}, Case{"Jo", true}, Case{"2h", true}}) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.InitialBlock = false; });
    f.SetPlayerHand(Cards(std::string("5s 5c ") + c.card));
    f.SetOpponentHand(Cards("Kc Qc"));
    f.SetDiscardPile(Cards("4h"));
    f.SetStock(Cards("8d"));
    f.PlayerHasDrawn();
    SetPosition(g, [&](TGameState& pos) { pos.Player().KnownCards.Count = 0; });
    g.AddKnownCard(TSide::Player, g.State().Player().Hand.Cards[2]);
    // The discarded card is taken from index 0 if it sits there, else from index 2.
    const int index = g.State().Player().Hand.Cards[0].Code == Code(c.card) ? 0 : 2;
    g.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(index)});
    EXPECT_EQ(g.State().Player().Hand.Count, 2) << c.card;
    EXPECT_EQ(g.State().DiscardPile.Cards[1].Code, Code(c.card));
    EXPECT_EQ(g.State().DiscardFrozen, c.freezes ? 1 : 0) << c.card;
    EXPECT_EQ(g.State().Player().KnownCards.Count, 0) << "a discarded card is no longer known";
    // The built-in opponent drew the 8d and discarded.
    EXPECT_EQ(g.State().DiscardPile.Count, 3);
    EXPECT_EQ(g.State().OpponentsTurn, 0);
    EXPECT_EQ(g.State().Player().TurnPhase, PhaseDraw);
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
    EXPECT_EQ(g.State().Player().Turn.MayTakePile, 1);
    EXPECT_EQ(CheckCardInvariant(g.State()), "");
  }
}

TEST(Discard, RedThreeFromTheTableOnlyUnderTheRule) {
  for (bool threeBlock : {false, true}) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) {
      config.Rules.ThreeBlock = threeBlock;
      config.Rules.InitialBlock = false;
      config.ComputerLevel = LevelNetwork;
    });
    f.SetPlayerHand(Cards("5s 5c 6s"));
    f.SetPlayerMeld(2, Cards("3h"));
    f.SetDiscardPile(Cards("4h"));
    f.PlayerHasDrawn();
    g.Apply(TSide::Player, moves::DiscardTableRedThree{0});
    // Without ThreeBlock the move is ignored: the 3h stays on the table, and the turn is
    // unchanged.
    if (!threeBlock) {
      EXPECT_EQ(g.State().Player().Melds.Count, 1);
      EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
      continue;
    }
    EXPECT_EQ(g.State().Player().Melds.Count, 0);
    EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("3h"));
    // Under ThreeBlock the 3h goes on top of the pile and freezes it. The turn then passes to the
    // network partner, with a DISCARDREDTHREE token sent.
    EXPECT_EQ(g.State().DiscardFrozen, 1);
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 0);
    EXPECT_EQ(g.State().OpponentsTurn, 1) << "the partner moves next";
    EXPECT_TRUE(HasRequest(f.Host, "token DISCARDREDTHREE|41"));
  }
}

TEST(Discard, LastCardGoesOutAndScores) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("5s"));
  // Seven natural nines make a finished natural canasta, so discarding the last card goes out.
  f.SetPlayerMeld(8, Cards("9s 9c 9d 9h 9s 9c 9d"));
  f.SetOpponentHand(Cards("Kh 7c"));
  f.PlayerHasDrawn();
  // The meld value before the turn is set to 70, the figure the scoring line adds up.
  SetPosition(g, [&](TGameState& pos) { pos.Player().MeldValueBeforeTurn = 70; });
  g.Apply(TSide::Player, moves::DiscardHandCard{0});
  EXPECT_EQ(g.State().WentOut, WentOutPlayer);
  // 70 on the table + 500 natural canasta + 100 for going out.
  EXPECT_TRUE(HasRequest(f.Host, "scoring 670 -15"));
  EXPECT_EQ(g.State().Player().Score, 670);
  EXPECT_EQ(g.State().Player().Hand.Count, 15) << "the next hand was dealt";
}

// Discarding the last card ends the turn with an empty hand: it is refused
// while the canastas to go out are missing, and then the last card can
// still be melded (here it completes the canasta that was missing).
TEST(Discard, LastCardOnlyWithTheCanastasToGoOut) {
  struct Case {
    const char* name;
    const char* hand;
    const char* column7;  // the eights
    bool ninesCanasta;
    int canastasNeeded;
    bool discarded;
  };
  // "canastas made" already has seven eights, so the 5s can be thrown and the player goes out. "a
  // card stays in the hand" keeps the 8h, so the discard is allowed with no canasta.
  const Case cases[] = {
      {"no canasta", "8h", "8s 8c 8d 8h 8s 8c", false, 1, false},
      {"one of two canastas", "8h", "8s 8c 8d 8h 8s 8c", true, 2, false},
      {"canastas made", "5s", "8s 8c 8d 8h 8s 8c 8d", false, 1, true},
      {"a card stays in the hand", "5s 8h", "8s 8c 8d 8h 8s 8c", false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = c.canastasNeeded; });
    f.SetPlayerHand(Cards(c.hand));
    if (c.ninesCanasta) f.SetPlayerMeld(8, Cards("9s 9c 9d 9h 9s 9c 9d"));
    f.SetPlayerMeld(7, Cards(c.column7));
    f.SetOpponentHand(Cards("Kh 7c"));
    f.PlayerHasDrawn();
    // The minimum for a first meld is set to 0, so only the canasta rule can refuse these
    // discards.
    SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
    const int hand = g.State().Player().Hand.Count;
    g.Apply(TSide::Player, moves::DiscardHandCard{0});
    if (c.discarded) {
      // An accepted discard shows no hint, index 0.
      EXPECT_EQ(g.State().HintIndex, 0);
      EXPECT_NE(g.State().Player().Hand.Count, hand);
      continue;
    }
    EXPECT_EQ(g.State().HintIndex, 4);
    // The refusal names how many canastas are missing, in the singular for one.
    EXPECT_EQ(g.State().MeldError.Reason().English(), c.canastasNeeded == 1
                                                          ? "you need 1 Canasta to go out"
                                                          : "you need 2 Canastas to go out");
    EXPECT_EQ(g.State().Player().Hand.Count, 1);
    // A refused discard keeps the player's turn. The card, the draw and the side to move all stay
    // the same.
    EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
    EXPECT_EQ(g.State().OpponentsTurn, 0);
    // Melding the eight instead completes the missing canasta and goes out.
    g.Apply(TSide::Player, moves::MeldHandCard{0});
    EXPECT_EQ(g.State().WentOut, WentOutPlayer);
  }
}

// Melding the last card without going out leaves the meld to be undone.
TEST(Melds, LastCardMeldedWithoutCanastasCanBeUndone) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("8h"));
  f.SetPlayerMeld(7, Cards("8s 8c 8d"));
  f.SetOpponentHand(Cards("Kh 7c"));
  f.PlayerHasDrawn();
  SetPosition(g, [&](TGameState& pos) { pos.PlayerMinimumMeld = 0; });
  // The 8h makes four eights, not a canasta, so melding the last card does not go out and nothing
  // is scored.
  g.Apply(TSide::Player, moves::MeldHandCard{0});
  EXPECT_EQ(g.State().WentOut, WentOutNobody);
  EXPECT_EQ(CountRequests(f.Host, "scoring"), 0);
  // The meld check returns false here, and the test goes on to undo the meld.
  EXPECT_FALSE(g.MeldCheckWithTopCard());
  g.Apply(TSide::Player, moves::UndoMeld{});
  // Undo puts the 8h back in the hand, and the turn stays in its drawn state.
  EXPECT_EQ(g.State().Player().Hand.Count, 1);
  EXPECT_EQ(g.State().Player().Turn.HasDrawn, 1);
}

// ---------------------------------------------------------------- opponent, new game

TEST(SimpleOpponent, EmptyStockEndsTheHand) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerHand(Cards("5s 6s"));
  f.SetOpponentHand(Cards("Kh 7c"));
  f.SetDiscardPile(Cards("4h"));
  // The stock is empty when the opponent's turn starts, so the hand ends with nobody out. It is
  // scored once.
  f.SetRestUnderDiscardPile(true);
  g.StartOpponentTurn();
  EXPECT_EQ(g.State().WentOut, WentOutNobody);
  EXPECT_EQ(CountRequests(f.Host, "scoring"), 1);
  // After the new deal, all 108 cards are back in the stock, the pile, the hands and the melds.
  EXPECT_EQ(g.State().Stock.Count + g.State().DiscardPile.Count + g.State().Player().Hand.Count +
                g.State().Opponent().Hand.Count + g.State().Player().Melds.Count +
                g.State().Opponent().Melds.Count,
            108);
  EXPECT_EQ(g.State().Player().Hand.Count, 15) << "a new hand was dealt";
}

TEST(SimpleOpponent, RedThreeIsLaidOutAndReplaced) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetOpponentHand(Cards("Kh 7c 8c"));
  // The opponent draws the 3d, lays it out and gets the 9c in its place. It then discards, so its
  // hand ends at 3 cards, with the Kh on the pile.
  f.SetStock(Cards("3d 9c"));
  g.StartOpponentTurn();
  ASSERT_EQ(g.State().Opponent().Melds.Count, 1);
  EXPECT_EQ(g.State().Opponent().Melds.Cards[0].Code, Code("3d"));
  EXPECT_EQ(g.State().Opponent().Hand.Count, 3);
  EXPECT_EQ(g.State().DiscardPile.Top().Code, Code("Kh"));
  // The laid-out red three adds nothing to the opponent's meld value.
  EXPECT_EQ(g.State().Opponent().MeldValue, 0) << "red threes are not meld points";
}

// The engine asks nothing inside an operation: the window's and the
// command line's "new" ask before they call it in a network match.
TEST(NewGame, StartsAtOnceAndAsksNothing) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.ComputerLevel = LevelNetwork; });
  SetPosition(g, [&](TGameState& pos) {
    pos.GameInProgress = 1;
    pos.Player().Score = 1200;
  });
  g.NewGame();
  // NewGame resets the score and the in-progress flag. It shows no message, but sends one NEWGAME
  // and one DEAL token.
  EXPECT_EQ(g.State().Player().Score, 0);
  EXPECT_EQ(g.State().GameInProgress, 0);
  EXPECT_EQ(CountRequests(f.Host, "message"), 0);
  EXPECT_EQ(CountRequests(f.Host, "token NEWGAME|"), 1);
  EXPECT_EQ(CountRequests(f.Host, "token DEAL|"), 1);
}

// ---------------------------------------------------------------- the status follows the table

// The status texts and card movements in the order the window would show them.
struct TShowOrderHost : RecordingHost {
  // Log of status texts and card moves, in the order they were shown.
  std::vector<std::string> Shown;
  // The value ThinkApart returns; true makes the computer's turn wait for ThoughtOver.
  bool ThinksApart = false;
  // The last ticket passed to ThinkApart, kept so the test can hand it back to ThoughtOver.
  uint32_t Ticket = 0;
  void MoveCardAnimated(const TCard& card, const TTablePlace& from,
                        const TTablePlace& to) override {
    // Each override logs first and then forwards to RecordingHost, so the request log still fills.
    Shown.push_back("move " + std::to_string(card.Code));
    RecordingHost::MoveCardAnimated(card, from, to);
  }
  void ShowStatus(const TText& text, bool hint) override {
    Shown.push_back("status " + text.English());
    RecordingHost::ShowStatus(text, hint);
  }
  bool ThinkApart(uint32_t ticket) override {
    Ticket = ticket;
    return ThinksApart;
  }
  // Returns the index of the first exact match at or after from. It returns Shown.size() when
  // there is none, so callers check it against that size.
  size_t First(const std::string& line, size_t from = 0) const {
    for (size_t i = from; i < Shown.size(); ++i)
      if (Shown[i] == line) return i;
    return Shown.size();
  }
};

TEST(Turns, TheStatusFollowsTheTableAsShown) {
  for (bool apart : {false, true}) {
    SCOPED_TRACE(apart ? "the computer thinks apart" : "the computer plays at once");
    TableFixture f;
    f.SetPlayerHand(Cards("9c 9d Kh 5s"));
    f.SetOpponentHand(Cards("4d 6s 6c 8h 8s 10c 7d"));
    f.PlayerHasDrawn();
    TShowOrderHost host;
    host.ThinksApart = apart;
    // A game wired to the logging host, into which the fixture's position is copied. It gets a
    // beginner computer player with no move delay.
    TGame g(host, host, 3);
    g.CopyPositionFrom(f.Game);
    auto computer = MakeComputerPlayer(LevelBeginner);
    g.Reconfigure([&](TMatchConfig& config) {
      config.Computer = computer.get();
      config.MoveDelay = 0;
    });
    const std::string draw = "status " + std::string(TurnPhaseTexts[PhaseDraw]);
    // Only lines logged from here on count; the setup's own output is skipped.
    const size_t start = host.Shown.size();
    g.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(g, "5s"))});
    // The thrown card is seen going before the next turn's words.
    const size_t thrown = host.First("move " + std::to_string(Code("5s")), start);
    ASSERT_LT(thrown, host.Shown.size());
    // The thrown 5s must be seen moving before the next turn's draw status appears.
    EXPECT_GT(host.First(draw, start), thrown);
    // When the computer plays at once, only the ordering is checked.
    if (!apart) continue;
    // While the computer thinks the bar says so; then it plays its turn.
    ASSERT_TRUE(g.ComputerThinking());
    EXPECT_EQ(host.Shown.back(), "status " + std::string(ComputerThinkingText));
    EXPECT_EQ(g.StatusText(), ComputerThinkingText);
    // Handing back the recorded ticket ends the thinking. The computer then plays, and the
    // player's draw status returns.
    g.ThoughtOver(host.Ticket);
    EXPECT_FALSE(g.State().OpponentsTurn);
    EXPECT_EQ(g.StatusText(), TurnPhaseTexts[PhaseDraw]);
  }
}

}  // namespace
}  // namespace canasta::test
