// The Master's judgement of one decision a side took in a hand: the side's
// choice and the Master's own candidates are played out in the same worlds,
// dealt from what the side could see then, and the choice is marked when
// the best candidate beats it by more than the worlds' own uncertainty.
// It reads the position only as the side saw it (VisibleFingerprint,
// DealHiddenCards): the other hand and the stock's order never count.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "computer/master.h"
#include "engine/moves.h"
#include "engine/text.h"

namespace canasta {

// A decision of a turn, as the positions around it.
struct TDecisionPoint {
  enum class TKind : uint8_t { Pile, Melding, Discard };
  TKind Kind = TKind::Pile;
  TSide Side = TSide::Player;
  // The hand's move the decision begins with (1 for the first).
  size_t Move = 0;
  // Where the side decided: the turn's start (Pile), after its draw
  // (Melding), before its discard (Discard).
  TGameState Before;
  // Pile: the side took the discard pile rather than draw.
  bool TookPile = false;
  // Melding: the turn's cards came from the stock; where the side's melds
  // left the turn (before its discard), and the hand's result for the side
  // when they went out.
  bool Drew = false;
  TGameState AfterMelds;
  std::optional<double> WentOutValue;
  // Discard: the card thrown.
  uint8_t Thrown = 0;
};

// A choice as the review names it.
struct TReviewChoice {
  enum class TKind : uint8_t { None, TakePile, DrawStock, Meld, Hold, GoOut, Throw };
  TKind Kind = TKind::None;
  std::vector<uint8_t> Cards;  // melded, or the card thrown
};

struct TDecisionVerdict {
  TDecisionPoint::TKind Kind = TDecisionPoint::TKind::Pile;
  TSide Side = TSide::Player;
  size_t Move = 0;
  // False when the side had no other choice worth trying (nothing judged).
  bool Judged = false;
  TReviewChoice Choice, Master;
  // What the side's choice lost against the Master's, in points of the
  // hand's margin, and the standard error of that difference over the same
  // worlds. Zero when the Master agrees.
  double Cost = 0, Error = 0;
  bool Marked = false;
  int Worlds = 0;
};

struct TReviewSettings {
  // The budget as the Master counts it: playouts per decision.
  int32_t ThinkMs = MasterDefaultThinkMs;
  // Threads for the playouts (the caller's included); 0: the machine's
  // cores. The verdicts do not depend on it.
  int32_t Threads = 0;
  // A choice is marked when the Master's beats it by this many standard
  // errors: several candidates are tried, so the best of them is favoured
  // by chance alone, and one standard error would mark many sound choices.
  double MinZ = 2.0;
  // Mixed into every decision's worlds.
  uint64_t Seed = 0;
};

// A smaller cost is not worth telling, however sure: keeping a five rather
// than a king in the hand is not a mistake.
constexpr double ReviewMinCost = 20;
// Each candidate is tried in at least this many worlds: fewer leave the
// standard error too rough to mark anything.
constexpr int32_t ReviewMinWorlds = 16;

class TDecisionJudge {
 public:
  explicit TDecisionJudge(const TReviewSettings& settings = {});
  ~TDecisionJudge();
  TDecisionJudge(const TDecisionJudge&) = delete;
  TDecisionJudge& operator=(const TDecisionJudge&) = delete;

  // Judges the decision under the rules and options of `rulesFrom` (its
  // position is not read). Cancel stops it soon (a verdict not judged).
  TDecisionVerdict Judge(const TGame& rulesFrom, const TDecisionPoint& point,
                         const std::atomic<bool>* cancel = nullptr);
  int64_t Playouts() const { return playouts_; }

 private:
  struct TWorker;
  int32_t WorldsFor(int cases) const;
  TReviewSettings settings_;
  TPlayoutPool pool_;
  std::vector<std::unique_ptr<TWorker>> workers_;
  int64_t playouts_ = 0;
};

// The verdict in the game's words, for a marked decision: "Throwing the 7♠
// cost about 140 points (± 30); the Master would throw the 4♦." Empty for
// one not marked.
TText VerdictText(const TDecisionVerdict& verdict);
// A card as the review names it: its rank and suit sign ("7♠", "joker").
std::string CardLabel(uint8_t code);

}  // namespace canasta
