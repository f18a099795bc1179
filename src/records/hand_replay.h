// A recorded hand played again on a game of its own: its deal, then every
// move as the record has it, the computer's turns in the frame they were
// played in. It keeps the position after each move, so that whoever steps
// through the hand (the window's replay, the review, canasta-cli) reaches
// any of them at once. Plain C++.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/match_events.h"
#include "engine/state.h"
#include "engine/text.h"
#include "records/match_record.h"

namespace canasta {

class TGame;

// How a computer opponent is named in the records and their sentences.
inline constexpr const char* ComputerSideName = CANASTA_TEXT("Engine", "Computer");

struct TReplayedMove {
  TSide Side{};
  TMove Move;
  std::string Text;  // in the game's words, in English: "Computer discards the seven of spades"
  TText Said;        // the same, for the window to translate
  int Line = 0;      // the record's line
};

class THandReplay {
 public:
  // Replays hand `hand` (0 for the first) of the match at once.
  THandReplay(const TMatchRecord& match, size_t hand);
  ~THandReplay();
  THandReplay(const THandReplay&) = delete;
  THandReplay& operator=(const THandReplay&) = delete;

  // Why the replay stopped before the record's end: a hand the record
  // cannot replay (no deck, a loaded position) or a move the game did not
  // take as recorded. Empty when every move was replayed.
  const std::string& Error() const { return error_; }
  // The moves replayed, in order.
  const std::vector<TReplayedMove>& Moves() const { return moves_; }
  size_t MoveCount() const { return moves_.size(); }
  // The position after `count` moves: 0 is the deal. Count is at most MoveCount().
  const TGameState& PositionAfter(size_t count) const { return positions_.at(count); }
  // The hand was scored in the replay: the position then and the result.
  bool Ended() const { return result_.has_value(); }
  const std::optional<THandResult>& Result() const { return result_; }
  const TGameState& FinalPosition() const;
  // The game the hand was replayed on, as the last move left it.
  const TGame& Game() const;
  // Puts `game` at the position after `count` moves, with the record's
  // rules: a game to look at the hand from there (the review's start).
  void LoadInto(TGame& game, size_t count) const;

 private:
  class TRun;
  std::unique_ptr<TRun> run_;
  std::string error_;
  std::vector<TReplayedMove> moves_;
  std::vector<TGameState> positions_;
  std::optional<THandResult> result_;
  std::optional<TGameState> final_;
};

// A move in the game's words, the position as it was before it.
TText MoveText(const TGameState& before, TSide side, const TMove& move, const TText& sideName);
// The same in English.
std::string MoveSentence(const TGameState& before, TSide side, const TMove& move,
                         const std::string& sideName);

}  // namespace canasta
