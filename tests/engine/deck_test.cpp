/*
 * Checks how TGame builds and deals the stock from a seeded TableFixture. It checks that each code
 * and deck is present, jokers twice per deck, face down with rank and points filled in. It also
 * covers that seeds change the order, that a one-shot fixed order is laid from the top down, the
 * slot string the network sends for a deal, and one pinned deal. Census and ExpectFullDeck do the
 * counting the deck tests share.
 */
#include <gtest/gtest.h>

#include <set>

#include "network/payloads.h"
#include "support/fixture.h"

namespace canasta::test {
namespace {

// How often each (code, deck) pair occurs in a pile.
std::map<std::pair<int, int>, int> Census(const TCardPile& pile) {
  // Keyed by code and deck, so two cards that share a code but come from different decks are
  // counted apart.
  std::map<std::pair<int, int>, int> n;
  for (int i = 0; i < pile.Count; ++i) ++n[{pile.Cards[i].Code, pile.Cards[i].Deck}];
  return n;
}

void ExpectFullDeck(const TCardPile& stock) {
  // ASSERT returns from this helper on a wrong count, so the per-code checks below only run on a
  // stock of the right size.
  ASSERT_EQ(stock.Count, DeckSize);
  const auto n = Census(stock);
  // A pair missing from the map counts as 0, so a lost or doubled card fails with its own code and
  // deck in the message.
  for (int code = 1; code <= 53; ++code)
    for (int deck = 0; deck < 2; ++deck)
      EXPECT_EQ(n.count({code, deck}) ? n.at({code, deck}) : 0, code == JokerCode ? 2 : 1)
          << "code " << code << " deck " << deck;
}

TEST(Deck, HoldsEveryCardOfBothDecksFaceDownOnTheStock) {
  for (uint64_t seed : {1u, 2u, 77u}) {
    TableFixture f(seed);
    f.Game.BuildDeck();
    ExpectFullDeck(f.Game.State().Stock);
    for (int i = 0; i < DeckSize; ++i) {
      const TCard& c = f.Game.State().Stock.Cards[i];
      EXPECT_EQ(c.Rank, RankOf(c.Code));
      EXPECT_EQ(c.Points, CardPoints(c.Code));
      EXPECT_EQ(c.FaceUp, 0);
    }
  }
}

TEST(Deck, SeedsGiveDifferentOrders) {
  TableFixture a(1), b(2);
  a.Game.BuildDeck();
  b.Game.BuildDeck();
  int same = 0;
  for (int i = 0; i < DeckSize; ++i)
    same += a.Game.State().Stock.Cards[i].Code == b.Game.State().Stock.Cards[i].Code;
  // Fewer than 20 of the 108 positions may hold the same code, which a seed that changed nothing
  // would never meet.
  EXPECT_LT(same, 20);
}

TEST(Deck, FixedOrderPutsItsFirstCardOnTop) {
  TableFixture f;
  f.Game.SetNextDeck({MakeCard(Code("Kh"), 1), MakeCard(JokerCode, 0), MakeCard(Code("3d"))});
  f.Game.BuildDeck();
  ExpectFullDeck(f.Game.State().Stock);
  // The top of the stock is its last index, so the first card of the fixed order lands at 107, the
  // next at 106, and so on.
  EXPECT_EQ(f.Game.State().Stock.Cards[107].Code, Code("Kh"));
  EXPECT_EQ(f.Game.State().Stock.Cards[107].Deck, 1);
  EXPECT_EQ(f.Game.State().Stock.Cards[106].Code, JokerCode);
  EXPECT_EQ(f.Game.State().Stock.Cards[105].Code, Code("3d"));
  EXPECT_FALSE(f.Game.NextDeckPending()) << "a fixed order is used once";
  // Impossible or surplus cards in a fixed order are skipped, never duplicated.
  f.Game.SetNextDeck({MakeCard(Code("Kh")), MakeCard(Code("Kh")), MakeCard(Code("Kh")), MakeCard(0),
                      MakeCard(Code("Qs"))});
  f.Game.BuildDeck();
  ExpectFullDeck(f.Game.State().Stock);
  // Qs lies right under the first king, so the repeated kings and the code-0 card took no slot.
  EXPECT_EQ(f.Game.State().Stock.Cards[106].Code, Code("Qs"));
}

TEST(Deck, DealStringNamesEverySlotOnce) {
  TableFixture f(5);
  f.Game.BuildDeck();
  const std::string s = net::DealString(net::DealOfStock(f.Game.State().Stock, true));
  // One flag byte, then one byte per card of the 108, each holding a 1-based stock index.
  ASSERT_EQ(s.size(), 109u);
  EXPECT_EQ(s[0], '1');
  // The flag byte follows the bool passed to DealOfStock: '1' for true, '0' for false.
  EXPECT_EQ(net::DealString(net::DealOfStock(f.Game.State().Stock, false))[0], '0');
  std::set<int> slots;
  for (size_t i = 1; i < s.size(); ++i) slots.insert(static_cast<unsigned char>(s[i]));
  EXPECT_EQ(slots.size(), 108u);
  EXPECT_EQ(*slots.begin(), 1);
  EXPECT_EQ(*slots.rbegin(), 108);
  // Byte 2 is the two of spades of deck 0, byte 14 its ace, byte 54 the
  // second joker of deck 0, byte 55 the two of spades of deck 1.
  auto cardAt = [&](size_t byteIndex) {
    // Slots run 1 to 108, so 1 is taken off to index Cards; the unsigned cast keeps a byte above
    // 127 from turning negative.
    return f.Game.State().Stock.Cards[static_cast<unsigned char>(s[byteIndex]) - 1];
  };
  EXPECT_EQ(cardAt(1).Code, 1);
  EXPECT_EQ(cardAt(1).Deck, 0);
  EXPECT_EQ(cardAt(13).Code, 13);
  EXPECT_EQ(cardAt(40).Code, 40);
  EXPECT_EQ(cardAt(53).Code, JokerCode);
  EXPECT_EQ(cardAt(54).Code, JokerCode);
  EXPECT_EQ(cardAt(54).Deck, 0);
  // Bytes follow code order within a deck with its two jokers last, so deck 1 starts again at byte
  // 55 with code 1.
  EXPECT_EQ(cardAt(55).Code, 1);
  EXPECT_EQ(cardAt(55).Deck, 1);
  EXPECT_EQ(cardAt(108).Code, JokerCode);
  EXPECT_EQ(cardAt(108).Deck, 1);
}

// A whole deal from a fixed seed, pinned so that a change of the shuffle or
// the dealing order shows up.
TEST(Deal, FixedSeedIsPinned) {
  TableFixture f(12345);
  TGame& g = f.Game;
  SetPosition(g, [&](TGameState& pos) { pos.PlayerStarts = 1; });
  g.DealHand(true);
  // An empty string from CheckCardInvariant means no card check failed.
  EXPECT_EQ(CheckCardInvariant(g.State()), "");
  std::string hand, top;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    hand += std::to_string(g.State().Player().Hand.Cards[i].Code) + " ";
  top = std::to_string(g.State().DiscardPile.Top().Code) + " / " +
        std::to_string(g.State().Stock.Top().Code);
  // Fifteen codes in hand order: any change to the shuffle or to the dealing order changes this
  // string.
  EXPECT_EQ(hand, "43 6 31 52 18 21 9 30 30 26 24 32 3 53 48 ");
  EXPECT_EQ(top, "50 / 31");
  // Two hands of 15 take 30 of the 108 cards; every other card must lie in the stock, the discard
  // pile or one of the two meld piles.
  EXPECT_EQ(g.State().Stock.Count + g.State().DiscardPile.Count + g.State().Opponent().Melds.Count +
                g.State().Player().Melds.Count,
            108 - 30);
}

}  // namespace
}  // namespace canasta::test
