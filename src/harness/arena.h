// The arena: two levels play whole matches against each other, headless.
// By default every deal is played twice with the seats swapped (duplicate
// play): the pair's two matches get the same shuffled deck for each of their
// hands, so the luck of the cards cancels out. Matches can run on several
// threads; each is seeded from the run's seed and its number alone, so the
// results do not depend on the thread count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules.h"

namespace canasta {

// MasterUniform: the Master dealing its worlds uniformly, as it first did.
enum class TArenaLevel : uint8_t { Random, Beginner, Advanced, Expert, Master, MasterUniform };
constexpr int ArenaLevelCount = 6;
std::optional<TArenaLevel> ArenaLevelFromName(std::string_view name);
const char* ArenaLevelName(TArenaLevel level);

struct TArenaOptions {
  TArenaLevel First = TArenaLevel::Expert;  // the level whose share is reported
  TArenaLevel Second = TArenaLevel::Expert;
  // Duplicate pairs (two matches each), or single matches when not duplicate
  // (the first level then always on the player's side).
  int64_t Pairs = 10;
  bool Duplicate = true;
  uint64_t Seed = 1;
  TRules Rules{};
  int32_t Aggressiveness = 50;
  int32_t ThinkMs = 15;  // the Master's budget per decision
  int32_t Jobs = 1;
  int32_t MaxTurnsPerHand = 400;
  bool CheckEveryAction = false;
  // When set, every search of a Master is measured against the real hand.
  class TWorldCheck* Worlds = nullptr;
};

// One match as it ended.
struct TArenaMatch {
  bool FirstOnPlayerSide = true;
  bool Finished = false;
  int32_t FirstScore = 0, SecondScore = 0;
  int64_t Hands = 0, StuckHands = 0, Violations = 0;
  int64_t MarginSum = 0;  // the first level's hand totals minus the second's
  // Each hand's shuffled deck, folded into a number, in order.
  std::vector<uint64_t> DeckKeys;
  int64_t Turns[2] = {};  // computer turns of the first and second level
  // The turns' time: in clock ticks while the match runs (RunArena turns
  // them into milliseconds for the result).
  double TurnMsSum[2] = {}, TurnMsMax[2] = {};
  std::string FirstViolation;
};

struct TArenaResult {
  std::vector<TArenaMatch> Matches;  // in the order of their numbers
  int64_t FirstWins = 0, SecondWins = 0, Draws = 0, Hands = 0;
  // The same wins by seat: whoever sat on the player's or the opponent's side.
  int64_t PlayerWins = 0, OpponentWins = 0;
  int64_t StuckHands = 0, Violations = 0;
  double Share = 0, CiLow = 0, CiHigh = 0;
  const char* CiMethod = "";
  double MeanHandMargin = 0;
  double Seconds = 0;  // wall time of the run
  double TurnMsMean[2] = {}, TurnMsMax[2] = {};
};

TArenaResult RunArena(const TArenaOptions& options);
// The human-readable lines, then one line of key=value fields with share=,
// ci_low= and ci_high= (fractions).
std::string ArenaReport(const TArenaOptions& options, const TArenaResult& result);

}  // namespace canasta
