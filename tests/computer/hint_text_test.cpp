// A hint in words: the cards by rank, highest first, wildcards last, and the
// card to throw by its name.
#include "computer/hint_text.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace canasta {
namespace {

// Parses the space-separated card names with the fixture's Cards and gives every card deck 0, so
// two cards with the same name become two identical ids.
std::vector<TCardId> Ids(const std::string& names) {
  std::vector<TCardId> ids;
  for (int code : test::Cards(names)) ids.push_back({static_cast<uint8_t>(code), 0});
  return ids;
}

TEST(HintText, SaysTheMoveWithTheCardsItUses) {
  using K = TMasterMove::TKind;
  struct Case {
    K kind;
    const char* cards;
    const char* sentence;
  };
  // No columns are passed for these cases, so no sentence names where a card goes. The card order
  // does not matter: "6c 6d 6h 2s Ah" reads as ace, three sixes, a two.
  const Case cases[] = {
      {K::DrawStock, "", "Hint: draw from the stock"},
      {K::TakePile, "Kd Kh", "Hint: take the discard pile with your two kings"},
      {K::TakePile, "Jo 7c", "Hint: take the discard pile with your seven and a joker"},
      {K::Meld, "6c 6d 6h 2s Ah", "Hint: meld your ace, three sixes and a two"},
      {K::GoOut, "9c 9d 9h", "Hint: go out: meld your three nines"},
      {K::Discard, "4c", "Hint: discard the four of clubs"},
      {K::Discard, "Jo", "Hint: discard the joker"},
      {K::DiscardRedThree, "3h", "Hint: discard the three of hearts from your melds"},
      {K::EndHand, "", "Hint: end the hand"},
  };
  for (const Case& c : cases) {
    // Labels any failure with the expected sentence, so the failing case in the loop can be
    // identified.
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(HintSentence({c.kind, Ids(c.cards), {}}), c.sentence);
  }
  // A default move must produce a sentence that starts with "No hint now". rfind at position 0
  // only checks that prefix, so any text after it still passes.
  EXPECT_EQ(HintSentence({}).rfind("No hint now", 0), 0u);
}

// Where each card goes: naturals to their rank's meld, every wildcard to the
// meld it joins, however many melds the move makes.
TEST(HintText, SaysWhereEachWildcardGoes) {
  using K = TMasterMove::TKind;
  struct Case {
    K kind;
    const char* cards;
    // One column per card, in the same order as the cards. Kings are 12, tens 9, fives 4 and aces
    // 13, while 1 marks a wildcard canasta. The sentence lists the targets highest first: "Jo 2c
    // 2d" with {12, 4, 9} reads kings, tens, fives.
    std::vector<uint8_t> columns;
    const char* sentence;
  };
  const Case cases[] = {
      {K::Meld, "Jo 2c", {12, 12}, "Hint: meld your joker and a two on your kings"},
      {K::Meld, "Jo 2c", {12, 9}, "Hint: meld your joker on your kings and a two on your tens"},
      {K::Meld,
       "Jo 2c 2d",
       {12, 4, 9},
       "Hint: meld your joker on your kings, a two on your tens and a two on your fives"},
      {K::Meld, "Kd Kh Jo", {12, 12, 12}, "Hint: meld your two kings with a joker"},
      {K::Meld,
       "6c 6d 2s Ah Ad Ac",
       {5, 5, 5, 13, 13, 13},
       "Hint: meld your three aces and two sixes with a two"},
      {K::Meld,
       "Jo Jo 2c",
       {1, 1, 1},
       "Hint: meld your two jokers and a two as a wildcard canasta"},
      {K::GoOut, "9c 9d 2h", {8, 8, 8}, "Hint: go out: meld your two nines with a two"},
      {K::TakePile, "Kd 2c", {12, 12}, "Hint: take the discard pile with your king with a two"},
      {K::TakePileBack,
       "",
       {},
       "Hint: nothing in your hand completes the taking: click the discard pile to take it back "
       "(it costs 50 points)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    // Unlike the first loop, this one passes each case's columns into the move.
    EXPECT_EQ(HintSentence({c.kind, Ids(c.cards), c.columns}), c.sentence);
  }
}

}  // namespace
}  // namespace canasta
