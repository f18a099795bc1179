// A computer level's turn as the engine drives it: the level looks at a
// const game and hands out its moves one at a time; the engine applies each
// before the level looks again, and keeps the turn's frame (taking up the
// turn, its end, the end of the hand, the next turn) itself.
#pragma once

#include <cstdint>
#include <string>

#include "engine/moves.h"
#include "engine/random.h"
#include "engine/state.h"
#include "engine/text.h"

namespace canasta {

class TGame;

// The cards a level counts for the side it plays ("mine") and the other
// ("theirs"): its hand by rank, the melds by column and by rank, the discard
// pile and the other side's cards it has seen by rank.
struct TCardCounts {
  TCounts Hand{}, Meld{}, TheirMeld{}, DiscardRank{}, MeldRank{}, TheirMeldRank{}, KnownRank{};
  bool operator==(const TCardCounts&) const = default;
};

// The counts as the viewer's side sees the table now.
void CountCards(const TGameState& state, TSide viewer, TCardCounts& counts);
inline TCardCounts CountCards(const TGameState& state, TSide viewer) {
  TCardCounts counts;
  CountCards(state, viewer, counts);
  return counts;
}

// Where a level's moves go.
class IMoveSink {
 public:
  virtual ~IMoveSink() = default;
  // The move is applied before this returns.
  virtual void Make(const TMove& move) = 0;
  // The turn's draw (or taking of the pile) is over: its melding begins.
  virtual void Drawn() = 0;
  // The level met a table it cannot make sense of: the player is told.
  virtual void Error(const TText& message) = 0;
  // The counts the level kept along went wrong (a checked game keeps it).
  virtual void InvariantFailure(const std::string& failure) = 0;
  // The table's random numbers, which a level draws from as the deals do.
  virtual TRandom& Random() = 0;
};

// Where a level's turn begins: at its start, or where a look ahead takes it
// up again (its melding after the draw, or its discard).
enum class TTurnFrom : uint8_t { Start, Melding, Discard };

struct TLevelTurn {
  TSide Side = TSide::Opponent;
  // How far the side's turn had come when the level took it up: a turn the
  // network partner began (it drew, or took the pile's top card).
  uint8_t TakenOverAt = OpponentPhaseStart;
  TTurnFrom From = TTurnFrom::Start;
  bool Drew = false;  // from the melding on: this turn's cards came from the stock
};

// Whoever plays a side by computer: a level, or a harness's stand-in.
class IComputerPlayer {
 public:
  virtual ~IComputerPlayer() = default;
  // Plays the side's turn on the view, every card move through the sink.
  // False when the turn ended the hand on the exhausted stock and leaves
  // without the turn's close.
  virtual bool PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& moves) = 0;
  // A new hand was dealt (the Expert forgets what it remembered).
  virtual void NewHand(const TGame&) {}
  // The turn, its close included, is over (a harness checks the table).
  virtual void TurnOver(const TGame&) {}
  // The turn's frame around the moves: the busy cursor, the meld values
  // noted, the turn handed over. A harness's stand-in only takes up the turn
  // and ends the hand when it is over.
  virtual bool FramedTurn() const { return true; }
  // The counts its last turn decided on (canasta-cli shows them); null when
  // it keeps none.
  virtual const TCardCounts* CardCounts() const { return nullptr; }
};

// The sink the engine's driver gives a level: each move applied to the game
// for the side (TGame::ApplyLevelMove). A level's look ahead drives its own
// scratch game through one the same way.
class TLevelMoves final : public IMoveSink {
 public:
  // The level, when given, is asked for its counts.
  TLevelMoves(TGame& game, TSide side, const IComputerPlayer* level = nullptr)
      : game_(game), side_(side), level_(level) {}
  void Make(const TMove& move) override;
  void Drawn() override;
  void Error(const TText& message) override;
  void InvariantFailure(const std::string& failure) override;
  TRandom& Random() override;
  // The level's counts kept where canasta-cli shows them.
  void ShowCounts();

 private:
  TGame& game_;
  TSide side_;
  const IComputerPlayer* level_;
};

}  // namespace canasta
