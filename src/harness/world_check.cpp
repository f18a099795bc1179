/*
 * Measures how close the dealt worlds come to the real hidden hand. CheckWorlds counts the other
 * hand's unseen cards by rank, deals a number of worlds from one position and scores them two
 * ways: per-rank matches against the real hand, and a log-likelihood of the real split between
 * hand and stock. TWorldCheck::Add runs it twice on the same seed, once uniform and once with the
 * read weights, and adds both results to running totals under a mutex.
 */
#include "harness/world_check.h"

#include <algorithm>
#include <cmath>

#include "computer/master_search.h"

namespace canasta {

namespace {

// A share seen in none or all of the worlds is taken as this close to it.
constexpr double ShareFloor = 1e-3;

// The other hand's cards by rank that the side has not seen.
TCounts HiddenHand(const TGameState& s, TSide side) {
  // Ranks are folded by ColumnCount. Known cards are subtracted from the hand's own count, and
  // later readers take each count through max(0, ...).
  TCounts c{};
  const TSideState& theirs = s.Side(Other(side));
  for (int i = 0; i < theirs.Hand.Count; ++i) ++c[theirs.Hand.Cards[i].Rank % ColumnCount];
  for (int i = 0; i < theirs.KnownCards.Count; ++i)
    --c[theirs.KnownCards.Cards[i].Rank % ColumnCount];
  return c;
}

}  // namespace

TWorldFigures CheckWorlds(const TGameState& real, TSide side, const TDealWeights* weights,
                          int worlds, uint64_t seed) {
  TWorldFigures f;
  const TCounts hand = HiddenHand(real, side);
  TCounts pool = hand;
  // The pool is every unseen card of a rank, in the hand or in the stock. It is the denominator of
  // each rank's share.
  for (int i = 0; i < real.Stock.Count; ++i) ++pool[real.Stock.Cards[i].Rank % ColumnCount];
  int handCards = 0;
  for (int32_t n : hand) handCards += std::max(0, n);
  // With no hidden cards or no worlds, the figures stay all zero, so this position adds nothing,
  // not even a decision.
  if (handCards == 0 || worlds <= 0) return f;
  f.Decisions = 1;
  std::array<double, ColumnCount> dealt{};
  TGameState world;
  for (int w = 0; w < worlds; ++w) {
    // Each world starts again from the real state, and each gets its own seed derived from the
    // base seed and its index.
    world = real;
    DealHiddenCards(world, side, seed + static_cast<uint64_t>(w) * 0x9E3779B97F4A7C15ull, weights);
    const TCounts got = HiddenHand(world, side);
    for (int r = 0; r < ColumnCount; ++r) {
      // A hit is a card matched by rank. If the real hand holds 2 of a rank and the world deals 3,
      // that adds 2.
      f.Hits += std::min(std::max(0, got[r]), std::max(0, hand[r]));
      dealt[r] += got[r];
    }
    f.HandCards += handCards;
  }
  for (int r = 0; r < ColumnCount; ++r) {
    if (pool[r] <= 0) continue;
    // This is the rank's mean share of its pool held in the dealt hand. Example: pool 4, 100
    // worlds dealing 100 in all, gives 100/100/4 = 0.25. For a real hand of 1 that adds log 0.25 +
    // 3·log 0.75.
    const double share = std::clamp(dealt[r] / worlds / pool[r], ShareFloor, 1.0 - ShareFloor);
    f.LogLikelihood += hand[r] * std::log(share) + (pool[r] - hand[r]) * std::log(1.0 - share);
  }
  return f;
}

void TWorldCheck::Add(const TGame& from, TSide side, const TDealWeights& read) {
  const TGameState& s = from.State();
  // Both runs use the same seed, taken from what the side can see, so the uniform and read figures
  // differ only by the weights.
  const uint64_t seed = VisibleFingerprint(s, side);
  const TWorldFigures u = CheckWorlds(s, side, nullptr, worlds_, seed);
  const TWorldFigures r = CheckWorlds(s, side, &read, worlds_, seed);
  std::lock_guard lock(mutex_);
  for (auto [sum, one] : {std::pair{&uniform_, &u}, std::pair{&read_, &r}}) {
    sum->Decisions += one->Decisions;
    sum->HandCards += one->HandCards;
    sum->Hits += one->Hits;
    sum->LogLikelihood += one->LogLikelihood;
  }
}

}  // namespace canasta
