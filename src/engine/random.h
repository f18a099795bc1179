// The one random generator of the program: shuffling and the computer's choices.
#pragma once

#include <cstdint>
#include <random>

namespace canasta {

class TRandom {
 public:
  explicit TRandom(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in 0..n-1 (n > 0).
  int32_t Below(int32_t n) { return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_); }
  // Uniform in [0, 1).
  double Real() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace canasta
