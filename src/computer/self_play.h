// Headless self-play: whole matches of a computer level against the engine's
// rule-abiding random player, with the card invariant checked after every
// action. Used by the canasta-sim tool, the tests and the benchmark.
#pragma once

#include <cstdint>
#include <string>

#include "engine/rules.h"

namespace canasta {

struct TSelfPlayOptions {
  uint8_t Level = 2;
  int32_t Aggressiveness = 50;
  int64_t Matches = 1;
  uint64_t Seed = 1;
  TRules Rules{};
  // Player turns after which a hand counts as stuck and is dealt anew.
  int32_t MaxTurnsPerHand = 400;
};

struct TSelfPlayResult {
  int64_t Matches = 0, Hands = 0;
  int64_t PlayerWins = 0, OpponentWins = 0, Draws = 0;
  int64_t Violations = 0, OddMelds = 0;
  int64_t StuckHands = 0;
  int64_t ComputerTurns = 0, ComputerPasses = 0, WildcardErrors = 0;
  int64_t MarginSum = 0;  // computer's match total minus the player's, summed
  double Seconds = 0;
  double MaxTurnMicros = 0;  // slowest computer turn (a deal inside it included)
  std::string FirstViolation;
};

TSelfPlayResult RunSelfPlay(const TSelfPlayOptions& options);

// The summary line: "matches=M hands=H player_wins=A opponent_wins=B draws=D
// hands_per_sec=R violations=V odd_melds=O".
std::string SummaryLine(const TSelfPlayResult& result);

}  // namespace canasta
