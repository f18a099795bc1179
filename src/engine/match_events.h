// What happens in a match, told to whoever listens: the network partner
// (the local moves), the records (results), the sound player (events). The
// program fans these out to its subscribers; the engine only reports them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/text.h"

namespace canasta {

struct TRules;
enum class TSide : uint8_t;

enum class TSoundEvent : int {
  Deal = 0,
  Exit = 1,
  Help1 = 2,
  Help2 = 3,
  Help3 = 4,
  Highscore = 5,
  LoseHand = 6,
  LoseMatch = 7,
  MixedCanasta = 8,
  NaturalCanasta = 9,
  Start = 10,
  TakeHugePile = 11,
  WinMatch = 12,
  WinHand = 13,
  EndTurn = 14,
};

// One row of a side's hand score: a count and a value.
struct TScoreRow {
  int32_t Count = 0;
  int32_t Value = 0;
};
enum : int {
  RowTable = 0,
  RowHand = 1,
  RowCanastas = 2,
  RowRedThrees = 3,
  RowFinish = 4,
  RowTotal = 5
};
using TScoreTable = std::array<TScoreRow, 6>;

// The name the records, the verdicts and the mail give a player nobody chose.
inline constexpr const char* NoPlayerName = CANASTA_TEXT("Engine", "Player");

struct THandResult {
  TScoreTable Player{}, Opponent{};
  std::string PlayerName;    // current player, or "Player"
  std::string OpponentName;  // "Computer" or the partner's name
  // No player was chosen: PlayerName is the stand-in, which the window says
  // in its own language (records and mail keep it as it is).
  bool Unnamed = false;
  bool Network = false;
  uint8_t Level = 0;  // ComputerLevel: 0..2 the computer, 3 a network game
  // The hand was played under the rules from its deal: false when its
  // position came from the partner's saved game.
  bool Verified = true;
};

struct TMatchResult {
  int32_t PlayerScore = 0, OpponentScore = 0;
  std::string Verdict;  // in English, as the result mail carries it
  std::string PlayerName, OpponentShortName;
  bool Network = false;
  uint8_t Level = 0;  // ComputerLevel: 0..2 the computer, 3 a network game
  TText VerdictText;  // the verdict as the window translates it
  // The match went on from a position the partner's saved game set: its
  // totals were never verified by the rules.
  bool FromPartnersSave = false;
};

class IMatchEvents {
 public:
  virtual ~IMatchEvents() = default;
  // A local action the partner must repeat (deal, draws, takings, melds,
  // undos, discards, pass, end of hand, new game, load); only in a network game.
  virtual void MoveMade(const TMove&) {}
  virtual void HandDealt() {}
  // After the hand is scored, with both sides' score tables.
  virtual void HandEnded(const THandResult&) {}
  // When a side reached the match target, before the game-over dialog.
  virtual void MatchEnded(const TMatchResult&) {}
  virtual void RulesChanged(const TRules&) {}
  // selector picks among an event's files (win and loss counters).
  virtual void Sound(TSoundEvent, int32_t /*selector*/) {}

  // What tests, the simulator and the harnesses watch of the play itself.
  // Each of the side operations once it is done (one heard for a move made
  // inside another).
  virtual void SideMoveDone(TSide) {}
  // Every move of the opponent's side as the partner's program would send
  // it, so that a computer level's play can be replayed on a network peer.
  // (The player's side reports to the partner through MoveMade.)
  virtual void OpponentMoveMade(const TMove&) {}
  // Every move Apply makes, before it is made and once it is made.
  virtual void MoveApplying(TSide, const TMove&) {}
  virtual void MoveApplied(TSide, const TMove&) {}
  // A computer level (or a harness's stand-in) takes up the side's turn,
  // framed or not; says it has drawn; hands the turn back, closing it or not
  // (IComputerPlayer::PlayTurn's answer). A match record keeps these, so
  // that a replay drives the same turn frame around the same moves.
  virtual void LevelTurnBegan(TSide, bool /*framed*/) {}
  virtual void LevelDrew(TSide) {}
  virtual void LevelTurnEnded(TSide, bool /*closes*/) {}
};

// Listens to nothing; the engine's default.
IMatchEvents& NoMatchEvents();

}  // namespace canasta
