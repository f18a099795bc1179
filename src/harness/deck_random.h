// The random numbers that shuffle an arena deck: the very numbers of
// std::mt19937_64 with the same seed, in the same order, but each word of
// the generator's state is seeded and twisted only when a number needs it.
// The standard engine seeds all 312 words and twists them all at the first
// number; a deck takes 107 numbers, and the arena deals a fresh deck with a
// fresh seed every hand, so most of that work was thrown away.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace canasta {

class TDeckRandom {
 public:
  explicit TDeckRandom(uint64_t seed) {
    words_[0] = seed;
    seeded_ = 1;
  }

  uint64_t operator()() {
    const int i = next_;
    const int ahead = (i + Shift) % Words, after = (i + 1) % Words;
    // The first round reads seed words not made yet; later rounds read only
    // twisted ones.
    if (round_ == 0) SeedUpTo(std::max(ahead, after));
    const uint64_t y = (words_[i] & UpperMask) | (words_[after] & LowerMask);
    uint64_t x = words_[ahead] ^ (y >> 1) ^ ((y & 1) ? Twist : 0);
    words_[i] = x;
    next_ = after;
    if (next_ == 0) ++round_;
    // Tempering.
    x ^= (x >> 29) & 0x5555555555555555ull;
    x ^= (x << 17) & 0x71D67FFFEDA60000ull;
    x ^= (x << 37) & 0xFFF7EEE000000000ull;
    x ^= x >> 43;
    return x;
  }

 private:
  static constexpr int Words = 312, Shift = 156;
  static constexpr uint64_t Twist = 0xB5026F5AA96619E9ull;
  static constexpr uint64_t UpperMask = ~uint64_t{0} << 31, LowerMask = ~UpperMask;
  static constexpr uint64_t SeedFactor = 6364136223846793005ull;

  void SeedUpTo(int index) {
    for (; seeded_ <= index; ++seeded_) {
      const uint64_t before = words_[seeded_ - 1];
      words_[seeded_] = SeedFactor * (before ^ (before >> 62)) + static_cast<uint64_t>(seeded_);
    }
  }

  std::array<uint64_t, Words> words_;
  int seeded_ = 0, next_ = 0, round_ = 0;
};

}  // namespace canasta
