// The arena's deck numbers are the standard generator's, number for number:
// the decks of every recorded arena run depend on it.
#include "harness/deck_random.h"

#include <gtest/gtest.h>

#include <random>

namespace canasta {
namespace {

// Past the first twist of the whole state and into the third, where the
// words twisted lazily feed the later ones.
TEST(DeckRandom, GivesTheStandardGeneratorsNumbers) {
  constexpr int Draws = 1000;
  for (uint64_t seed :
       {uint64_t{0}, uint64_t{1}, uint64_t{5489}, uint64_t{0x9E3779B97F4A7C15ull}, ~uint64_t{0}}) {
    SCOPED_TRACE(seed);
    std::mt19937_64 standard(seed);
    TDeckRandom deck(seed);
    for (int i = 0; i < Draws; ++i) ASSERT_EQ(deck(), standard()) << "number " << i;
  }
}

}  // namespace
}  // namespace canasta
