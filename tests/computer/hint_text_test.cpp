// A hint in words: the cards by rank, highest first, wildcards last, and the
// card to throw by its name.
#include "computer/hint_text.h"

#include <gtest/gtest.h>

#include "support/fixture.h"

namespace canasta {
namespace {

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
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(HintSentence({c.kind, Ids(c.cards), {}}), c.sentence);
  }
  // Wildcards alone say the meld they join.
  EXPECT_EQ(HintSentence({K::Meld, Ids("Jo 2c"), {12, 12}}),
            "Hint: meld your joker and a two on your kings");
  EXPECT_EQ(HintSentence({K::Meld, Ids("Jo 2c"), {12, 9}}), "Hint: meld your joker and a two");
  EXPECT_EQ(HintSentence({}).rfind("No hint now", 0), 0u);
}

}  // namespace
}  // namespace canasta
