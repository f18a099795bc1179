// The engine's one door to the outside world. Everything that is not game
// state (animation, pauses, painting, sound, message boxes, dialogs, the
// network, records) goes through here. The Qt window implements it; tests and
// the headless tools use a recording host.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/cards.h"

namespace canasta {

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

enum class TMessageKind { Warning, Information, Confirmation, Error };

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

struct THandResult {
  TScoreTable Player{}, Opponent{};
  std::string PlayerName;    // current player, or "Player"
  std::string OpponentName;  // "Computer" or the partner's name
  bool Network = false;
};

struct TMatchResult {
  int32_t PlayerScore = 0, OpponentScore = 0;
  std::string Verdict;
  std::string PlayerName, OpponentShortName;
  bool Network = false;
};

class IHost {
 public:
  virtual ~IHost() = default;

  // Moves a card picture in a straight line and blocks until it arrives;
  // player input is ignored meanwhile.
  virtual void MoveCardAnimated(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                                int32_t toY) = 0;
  virtual void Pause(int32_t milliseconds) = 0;
  virtual void RepaintArea(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
  virtual void RepaintAll() = 0;
  virtual void SetBusyCursor(bool busy) = 0;

  // selector picks among an event's files (win and loss counters).
  virtual void PlaySoundEvent(TSoundEvent event, int32_t selector = 0) = 0;

  // Confirmation returns true for Yes; the other kinds return true after OK.
  virtual bool MessageBox(TMessageKind kind, const std::string& text) = 0;
  // nullopt when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                              const std::string& proposed) = 0;

  // "Scoring Results" with its "Details >>" view of both six-row tables.
  virtual void ShowScoring(const THandResult& hand) = 0;
  // "Game Over": true for Yes / OK (play on), false for No.
  virtual bool ShowGameOver(const TMatchResult& match) = 0;

  // Status bar: the phase text in normal type, or a hint in red bold with a beep.
  virtual void ShowStatus(const std::string& text, bool hint) = 0;
  virtual void SetRulesMenuHint(const std::string& hint) = 0;
  virtual void SetUndoEnabled(bool enabled) = 0;
  virtual void SetEndHandButton(bool visible, bool enabled) = 0;
  virtual void ShowWhoDrawsFirst(const std::string& text) = 0;

  // A network message to the partner (only called in a network game).
  virtual void SendToken(const std::string& token) = 0;

  // Records: after every hand and at the end of a match.
  virtual void RecordHand(int32_t difference) = 0;
  virtual void RecordMatch(int32_t playerScore, int32_t opponentScore) = 0;
  // The end of a match where the player chose not to play on: the program ends.
  virtual void Quit() = 0;
};

}  // namespace canasta
