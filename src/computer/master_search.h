// The Master's look ahead: the cards its side cannot see dealt anew into
// worlds that agree with what it has seen, each world played to the end of
// the hand by the Expert on both sides, and the mean result of every
// candidate decision over the same worlds.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "computer/expert.h"
#include "computer/master_reading.h"

namespace canasta {

// What the side sees of a position, folded into one number: its own hand,
// both sides' melds, the discard pile, the other side's cards it has seen,
// the sizes of the other hand and the stock, the scores and the pile's state.
uint64_t VisibleFingerprint(const TGameState& s, TSide side);

// Deals the cards the side cannot see anew: the other hand's cards it has
// not seen and the stock. They are put in a fixed order before a seeded
// shuffle, so the world depends on what the side sees and the seed alone.
// A red three never lands in the hand (it would have been laid out). With
// weights, the other hand's cards are drawn from the hidden ones in
// proportion to their rank's weight, the rest shuffled into the stock.
void DealHiddenCards(TGameState& s, TSide side, uint64_t seed,
                     const TDealWeights* weights = nullptr);

// The ways to meld after the draw that the Master weighs: the Expert's own,
// holding everything back this turn, and pushing to go out (completing
// canastas and melding what can go).
enum class TMeldingChoice : uint8_t { Expert, Hold, Push };
// Push, on the level's side.
void PushToGoOut(TExpertPlayer& level);

// The Expert as the look ahead plays it: the memory of the level it stands
// for, and its first pile decision or discard fixed to the candidate tried.
class TPlayoutExpert : public TExpertPlayer {
 public:
  TPlayoutExpert() = default;
  explicit TPlayoutExpert(const TExpertPlayer& memory);
  std::optional<bool> ForcePile;
  std::optional<TDiscardChoice> ForceDiscard;
  std::optional<TMeldingChoice> ForceMelding;
  // Only the melding of the turn, on the given table.
  void MeldOn(TGame& game) {
    TLevelMoves sink(game, PlaysSide());
    Attach(game, sink);
    Count();
    Melding();
  }

 protected:
  void Melding() override;
  bool WantDiscardPile() override;
  TDiscardChoice ChooseDiscard() override;
};

// Where a playout begins: at the start of the side's turn (the pile or the
// stock still to choose), at its melding, or at its discard.
enum class TPlayoutStart : uint8_t { TurnStart, Melding, Discard };

struct TPlayoutCase {
  std::optional<bool> TakePile;
  std::optional<TDiscardChoice> Discard;
  std::optional<TMeldingChoice> Melding;
};

// The result that counts for a side at the end of a hand: its margin, and a
// match won or lost on top.
constexpr double MatchEndWeight = 1000;
// A playout that runs this long is judged by the table as it stands.
constexpr int MaxPlayoutTurns = 200;

// Runs numbered tasks on a few threads and the caller's; one run at a time.
class TPlayoutPool {
 public:
  explicit TPlayoutPool(int threads);
  ~TPlayoutPool();
  TPlayoutPool(const TPlayoutPool&) = delete;
  TPlayoutPool& operator=(const TPlayoutPool&) = delete;
  // The caller is worker 0; the pool's threads are 1..Workers()-1.
  int Workers() const { return static_cast<int>(threads_.size()) + 1; }
  void Run(int count, const std::function<void(int worker, int index)>& task);

 private:
  void Loop(int worker);
  void Work(int worker);
  std::mutex runMutex_, mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int, int)>* task_ = nullptr;
  int count_ = 0, busy_ = 0;
  std::atomic<int> next_{0};
  uint64_t generation_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// A scratch table for each worker, and the pool: what the Master's searches
// share. Searches through one of them run one at a time.
class TPlayoutSearch {
 public:
  explicit TPlayoutSearch(int threads);
  ~TPlayoutSearch();

  struct TRequest {
    const TGame* From = nullptr;
    TSide Side = TSide::Opponent;
    const TExpertPlayer* Memory = nullptr;
    TPlayoutStart Start = TPlayoutStart::TurnStart;
    bool Drew = false;                // at the melding: the turn's cards came from the stock
    std::vector<TPlayoutCase> Cases;  // the first is the Expert's own choice
    int Worlds = 0;
    uint64_t Seed = 0;
    const std::atomic<bool>* Cancel = nullptr;
    int32_t WallCapMs = 0;  // 0: none
    // How sure a gain over the first case must be (standard errors).
    double MinZ = 0;
    // How the hidden cards are dealt into the worlds; null: uniformly.
    const TDealWeights* Weights = nullptr;
  };
  struct TResult {
    int Best = 0;
    std::vector<double> Means;
    bool Complete = false;
  };
  // The case with the best mean over the same worlds (the first on a tie);
  // incomplete (and the first) when cancelled or past the wall-clock cap.
  TResult Search(const TRequest& request);
  // One playout of one case in one world (the benchmark's unit).
  double PlayOne(const TRequest& request, int caseIndex, int world);

  struct TTable;

 private:
  TPlayoutPool pool_;
  // Numbers the searches, so that a table knows the world it dealt last.
  uint64_t searches_ = 0;
  std::vector<std::unique_ptr<TTable>> tables_;
};

}  // namespace canasta
