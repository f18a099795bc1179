// Headless self-play: whole matches of a computer level against the engine's
// rule-abiding random player, or against a level playing the player's side,
// with the card invariant checked after every action. Used by the canasta-sim
// tool, the tests and the benchmark.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/rules.h"

namespace canasta {

class TGame;

struct TSelfPlayOptions {
  uint8_t Level = 2;  // the opponent's level
  // When set, this level plays the player's side (through the same side
  // operations as the opponent's) instead of the random player.
  std::optional<uint8_t> PlayerLevel;
  int32_t Aggressiveness = 50;
  int64_t Matches = 1;
  uint64_t Seed = 1;
  TRules Rules{};
  // Player turns after which a hand counts as stuck and is dealt anew.
  int32_t MaxTurnsPerHand = 400;
  // Check the cards after every action (off only to measure speed).
  bool CheckEveryAction = true;
  // Time every computer turn on the thread's processor clock. Reading it is
  // a system call, two per turn: off when only the hands per second count.
  bool TimeTurns = true;
  // Keep every turn's time, in order (TSelfPlayResult::TurnMicros): the same
  // seed plays the same turns again, so repeated runs can be compared turn
  // by turn.
  bool RecordTurnTimes = false;
  // Called at every animation, pause and repaint request, as a window paints
  // the table there: whatever it reads must not change how the game goes.
  std::function<void(const TGame&)> Paint;
  // Hears every move of the computer, as a network partner would.
  std::function<void(const TMove&)> ComputerMoveMade;
  // Called after every click, key or button press of the random player: the
  // positions a person could save (the computer's turn runs inside the
  // discard that starts it).
  std::function<void(TGame&)> AfterPlayerAction;
  // Called with each match's game before its first deal: a test subscribes
  // its listeners to the match's events there.
  std::function<void(TGame&)> BeforeDeal;
};

struct TSelfPlayResult {
  int64_t Matches = 0, Hands = 0;
  int64_t PlayerWins = 0, OpponentWins = 0, Draws = 0;
  int64_t Violations = 0, OddMelds = 0;
  int64_t StuckHands = 0;
  // Turns the random player could not finish, and hands re-dealt for it.
  int64_t PlayerFaults = 0, PlayerStuckHands = 0;
  std::string FirstPlayerFault;
  int64_t ComputerTurns = 0, ComputerPasses = 0, WildcardErrors = 0;
  int64_t MarginSum = 0;  // computer's match total minus the player's, summed
  double Seconds = 0;     // processor time of the whole run
  // Processor time of the computer's turns (a hand's scoring and the next
  // deal, when the turn ends the hand, included; a nested turn excluded).
  double MaxTurnMicros = 0, TurnMicrosSum = 0;
  int64_t TurnsOver1ms = 0;
  std::vector<float> TurnMicros;
  // Computer turns that left its hand empty without ending the hand (it
  // melded everything while short of the canastas to go out).
  int64_t EmptyHandTurns = 0;
  // First melds of the computer below the minimum its score asks for.
  int64_t ShortFirstMelds = 0;
  // Meld columns of one or two cards left at the end of a computer turn.
  int64_t ShortColumns = 0;
  // Moves of a level on the player's side, each checked as it was made
  // (checked runs).
  int64_t PlayerSideMoves = 0;
  std::string FirstViolation;
};

TSelfPlayResult RunSelfPlay(const TSelfPlayOptions& options);

// The summary line: "matches=M hands=H player_wins=A opponent_wins=B draws=D
// hands_per_sec=R violations=V odd_melds=O".
std::string SummaryLine(const TSelfPlayResult& result);

}  // namespace canasta
