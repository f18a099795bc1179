/*
 * Checks that TShortText keeps at most 255 characters, compares with and prints as plain strings,
 * and empties on clear. It also checks that TGameState is trivially copyable and that a copied
 * state keeps its own meld error.
 */
#include "engine/short_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "engine/game.h"
#include "engine/state.h"

namespace canasta {
namespace {

TEST(ShortText, KeepsAtMostItsCapacity) {
  struct Case {
    size_t length;
    size_t kept;
  };
  // Each case gives a length and how many characters survive: for example 256 keeps 255 and 1000
  // keeps 255, so 255 is the capacity.
  const Case cases[] = {{0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {1000, 255}};
  for (const Case& c : cases) {
    std::string text;
    for (size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    TShortText t;
    // A longer text is assigned first, so a shorter one written over it must leave none of the old
    // characters.
    t = "something longer before";
    t = text;
    EXPECT_EQ(t.size(), c.kept) << c.length;
    EXPECT_EQ(t.View(), std::string_view(text).substr(0, c.kept)) << c.length;
    EXPECT_EQ(t.empty(), c.kept == 0);
  }
}

TEST(ShortText, ComparesPrintsAndClears) {
  TShortText t;
  t = "wildcards must be melded as a canasta";
  EXPECT_EQ(t, "wildcards must be melded as a canasta");
  EXPECT_FALSE(t == "wildcards");
  std::ostringstream out;
  out << t;
  EXPECT_EQ(out.str(), t.Str());
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t, "");
}

// A look ahead copies whole games: the state must copy as plain bytes, and
// a copy keeps its own meld error.
TEST(ShortText, TheGameStateCopiesAsBytes) {
  static_assert(std::is_trivially_copyable_v<TGameState>);
  TGameState a;
  a.MeldError = {MeldErrorTooManyWildcards};
  TGameState b = a;
  // Changing the original after the copy must not reach b, whose reason stays too many wildcards.
  a.MeldError = {MeldErrorTopCard};
  EXPECT_EQ(b.MeldError.Reason().English(), "there are too many wildcards within one column");
  EXPECT_EQ(a.MeldError.Reason().English(), "you have not melded the top card correctly");
}

}  // namespace
}  // namespace canasta
