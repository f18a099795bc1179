// How well the worlds the Master deals match the real hidden hand: at each
// of its searches, many worlds are dealt from the position, uniformly and
// with the weights it read from the table, and each is compared with the
// other hand as it really is. A harness's measure: it reads the real hand,
// which the Master never does.
#pragma once

#include <cstdint>
#include <mutex>

#include "computer/master_reading.h"
#include "engine/game.h"

namespace canasta {

struct TWorldFigures {
  int64_t Decisions = 0;
  // The other hand's hidden cards, over every decision and world, and those
  // matched by a card of the same rank in the world's hand.
  int64_t HandCards = 0, Hits = 0;
  // The log-likelihood (nats) of the real split of the hidden cards between
  // the hand and the stock, each card in the hand with its rank's share in
  // the worlds, summed over the decisions.
  double LogLikelihood = 0;
  double HitRate() const { return HandCards ? static_cast<double>(Hits) / HandCards : 0; }
  double MeanLogLikelihood() const { return Decisions ? LogLikelihood / Decisions : 0; }
};

class TWorldCheck {
 public:
  explicit TWorldCheck(int worlds = 100) : worlds_(worlds) {}
  // One search of the side from the position: safe from several threads.
  void Add(const TGame& from, TSide side, const TDealWeights& read);
  TWorldFigures Uniform() const { return uniform_; }
  TWorldFigures Read() const { return read_; }

 private:
  int worlds_;
  std::mutex mutex_;
  TWorldFigures uniform_, read_;
};

// The figures of one position: its worlds against its real hand.
TWorldFigures CheckWorlds(const TGameState& real, TSide side, const TDealWeights* weights,
                          int worlds, uint64_t seed);

}  // namespace canasta
