// Master: the Expert's turn, but at its two big decisions of a turn (the
// pile or the stock, and which card to throw) it plays the hand out many
// times in its head, in worlds dealt from the cards it cannot see, and takes
// the choice with the best mean result. It never looks at the other hand or
// the stock's order, and never uses the game's random numbers (that would
// change the deals): its own are seeded from what it sees, so a decision is
// a pure function of the position as its side sees it and its budget.
//
// Headless: MakeComputerPlayer(LevelMaster, side) plays whole turns.
// A window thinks on a worker thread and plays the result on the live game:
//
//   TGame copy(silentHost);  copy.CopyPositionFrom(live);   // turn start
//   TMasterPlan plan = master.PlanTurn(copy, &cancel);       // worker thread
//   master.FollowPlan(std::move(plan));                      // back on the UI
//   live.PlayComputerTurn();                                 // no search again
//
// and MasterNextMove (master_hint.h) tells either side's next move, for hints.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "computer/expert.h"
#include "computer/master_reading.h"
#include "computer/master_search.h"

namespace canasta {

// The look ahead's budget is a number of playouts: this many per
// millisecond of thinking time, whatever the machine, so that the window,
// canasta-cli and the simulator decide alike.
constexpr int32_t MasterPlayoutsPerMs = 20;
constexpr int32_t MasterDefaultThinkMs = 15;
// Each candidate is tried in at least this many worlds.
constexpr int32_t MasterMinWorlds = 8;

struct TMasterSettings {
  int32_t ThinkMs = MasterDefaultThinkMs;
  // Threads for the playouts (the caller's included); 0: the machine's cores.
  // The decisions do not depend on it.
  int32_t Threads = 0;
  // Leaves the Expert's choice only for a gain this many standard errors
  // above nothing, over the same worlds.
  double MinZ = 1.0;
  // A safety net only: a search running this long is cut short and the
  // Expert's choice taken. 0: none.
  int32_t WallCapMs = 5000;
  // Deals the worlds as the other side's play suggests (TTableReading);
  // false: every hidden card alike, as the first Master did.
  bool ReadTable = true;
};

// One searched decision of a turn and the position it was taken in (what the
// side saw: VisibleFingerprint).
struct TMasterDecision {
  enum class TKind : uint8_t { Pile, Discard, Melding };
  TKind Kind = TKind::Pile;
  uint64_t Position = 0;
  bool TakePile = false;
  TDiscardChoice Discard;
  uint8_t Melding = 0;  // TMeldingChoice (master_search.h)
};

// A turn worked out on a copy of the game: replayed on the live game, every
// decision whose position matches is taken as it stands.
struct TMasterPlan {
  std::vector<TMasterDecision> Decisions;
  // False when the thinking was cancelled: the plan must not be played.
  bool Complete = false;
};

class TMasterPlayer : public TExpertPlayer {
 public:
  explicit TMasterPlayer(TMasterSettings settings = {});
  TMasterPlayer(const TMasterPlayer& other);
  ~TMasterPlayer() override;

  bool PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& sink) override;
  void NewHand(const TGame& game) override;

  // The turn this player would play from the position, worked out on the
  // given game (a copy the caller owns; it is played on). Thread-safe: the
  // player itself is not changed. Cancel stops it at once (incomplete plan).
  TMasterPlan PlanTurn(TGame& copy, const std::atomic<bool>* cancel = nullptr) const;
  // The next turn replays these decisions instead of searching; a
  // decision whose position does not match is searched as usual.
  void FollowPlan(TMasterPlan plan);

  const TMasterSettings& Settings() const { return settings_; }
  // Its own random numbers, seeded from what the side sees (PlayTurn
  // does it at the start of every turn).
  void SeedFrom(const TGame& game);
  void SetThinkMs(int32_t ms) { settings_.ThinkMs = ms; }
  // Stops a running search at once (the window closing); the decision falls
  // back to the Expert's. Not owned; null: never cancelled.
  const std::atomic<bool>* Cancel = nullptr;

  // Decisions searched and taken from a plan (tests, the simulator).
  int64_t Searches = 0, Replayed = 0, Playouts = 0;

  // What it has read from the other side's play this hand.
  TTableReading& Reading() { return reading_; }
  const TTableReading& Reading() const { return reading_; }
  // Told of every search before it runs: the position its worlds are dealt
  // from and the weights read from the table (used or not). For a measure of
  // the worlds against the real hands; never set in play.
  std::function<void(const TGame& from, TSide side, const TDealWeights& read)> Searching;

 protected:
  std::unique_ptr<TComputerBase> Clone() const override {
    return std::make_unique<TExpertPlayer>(*this);
  }
  bool WantDiscardPile() override;
  void Melding() override;
  TDiscardChoice ChooseDiscard() override;
  int TheirWildcardsAndThrees() const override;

 private:
  friend class TMasterHintRunner;
  int32_t Worlds(int cases) const;
  void MeldAs(uint8_t choice);
  // The next planned decision of this kind in this position, if any.
  const TMasterDecision* Planned(TMasterDecision::TKind kind, uint64_t position);
  void Record(const TMasterDecision& decision);
  // Runs one search from this player's budget, cancel flag and seed, and
  // counts it.
  TPlayoutSearch::TResult Search(TPlayoutSearch::TRequest& request, uint64_t seed);

  TMasterSettings settings_;
  std::shared_ptr<TPlayoutSearch> search_;
  TRandom random_;
  // The position at the start of the turn and the memory then: where the
  // pile decision's playouts begin.
  std::unique_ptr<TGame> turnStart_;
  std::unique_ptr<TSilentHost> turnStartHost_;
  // A scratch table to see which ways of melding differ at all.
  std::unique_ptr<TGame> probe_;
  TExpertPlayer memoryAtStart_;
  TTableReading reading_;
  TDealWeights weights_;
  TMasterPlan plan_;
  size_t planNext_ = 0;
  TMasterPlan* recording_ = nullptr;
};

}  // namespace canasta
