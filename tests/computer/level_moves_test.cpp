// The levels' moves as the engine sees them: every card a level moves is a
// move applied through Apply, one the rules offered before it was made, and
// between its moves a level leaves the game as the last move left it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "computer/computer_player.h"
#include "computer/master.h"
#include "engine/game.h"
#include "storage/game_settings.h"
#include "support/match_listener.h"

namespace canasta::test {
namespace {

constexpr uint8_t Levels[] = {LevelBeginner, LevelAdvanced, LevelExpert, LevelMaster};
constexpr int TurnsPerMatch = 60;

std::unique_ptr<IComputerPlayer> MakeQuickLevel(uint8_t level, TSide side) {
  if (level != LevelMaster) return MakeComputerPlayer(level, side);
  TMasterSettings quick;
  quick.ThinkMs = 1;
  quick.Threads = 1;
  auto master = std::make_unique<TMasterPlayer>(quick);
  master->PlaySide(side);
  return master;
}

// Everything a level could write into the game between its moves: the
// piles and the counts kept in the state.
std::string Table(const TGameState& s) {
  std::string text;
  auto counts = [&](const TCounts& c) {
    for (int32_t n : c) text += std::to_string(n) + ",";
    text += "|";
  };
  for (const TCardPile* p : {&s.Stock, &s.DiscardPile, &s.Player().Hand, &s.Player().Melds,
                             &s.Opponent().Hand, &s.Opponent().Melds}) {
    for (int i = 0; i < p->Count; ++i) text += std::to_string(p->Cards[i].Code) + " ";
    text += "|";
  }
  for (const TSideState* side : {&s.Player(), &s.Opponent()}) {
    counts(side->HandCount);
    counts(side->MeldCount);
    counts(side->MeldRankCount);
  }
  counts(s.DiscardRankCount);
  counts(s.KnownRankCount);
  return text;
}

struct TJudged {
  int64_t Moves = 0;
  std::string Illegal, Untouched;
};

// A level as the engine drives it, watched: a turn begins a fresh watch of
// what changes between its moves.
class TWatched : public IComputerPlayer {
 public:
  TWatched(std::unique_ptr<IComputerPlayer> inner, bool& watching)
      : inner_(std::move(inner)), watching_(watching) {}
  bool PlayTurn(const TGame& view, const TLevelTurn& turn, IMoveSink& sink) override {
    watching_ = false;
    return inner_->PlayTurn(view, turn, sink);
  }
  void TurnOver(const TGame& view) override {
    watching_ = false;
    inner_->TurnOver(view);
  }
  void NewHand(const TGame& view) override { inner_->NewHand(view); }
  const TCardCounts* CardCounts() const override { return inner_->CardCounts(); }

 private:
  std::unique_ptr<IComputerPlayer> inner_;
  bool& watching_;
};

// A seeded match of two levels, both on one game, for a number of turns of
// the player's side; every move applied is judged.
TJudged PlayWatched(uint8_t playerLevel, uint8_t opponentLevel, uint64_t seed) {
  TSilentHost host;
  TGame game(host, seed);
  bool watching = false;
  TWatched player(MakeQuickLevel(playerLevel, TSide::Player), watching);
  TWatched opponent(MakeQuickLevel(opponentLevel, TSide::Opponent), watching);
  game.Reconfigure([&](TMatchConfig& c) {
    c.Options.ShowTurns = false;
    c.MoveDelay = 0;
    c.KeepOpponentKnownCards = true;
    c.Computer = &opponent;
  });

  TJudged judged;
  std::string after;
  const std::string match = std::string(ComputerLevelWord(playerLevel)) + " vs " +
                            ComputerLevelWord(opponentLevel) + ", seed " + std::to_string(seed) +
                            ": ";
  MatchListener listener(game);
  listener.OnMoveApplying = [&](TSide side, const TMove& move) {
    ++judged.Moves;
    const std::string what = match + (side == TSide::Player ? "player" : "opponent") +
                             " move kind " + std::to_string(move.index());
    const TRefusal refusal = game.Check(side, move);
    bool offered = false;
    for (const TMove& m : game.LegalMoves(side)) offered = offered || m == move;
    if (judged.Illegal.empty() && !refusal.Ok())
      judged.Illegal = what + " refused: " + std::string(refusal.Reason().Source());
    if (judged.Illegal.empty() && !offered) judged.Illegal = what + " not offered";
    // The hand's end takes the level's counts into the state first.
    const bool endsHand = std::holds_alternative<moves::EndHand>(move);
    if (watching && !endsHand && judged.Untouched.empty() && Table(game.State()) != after)
      judged.Untouched = what + ": the game changed since the level's last move";
  };
  listener.OnMoveApplied = [&](TSide, const TMove&) {
    after = Table(game.State());
    watching = true;
  };

  game.NewGame();
  player.NewHand(game);
  uint32_t hand = game.HandsStarted();
  for (int turn = 0; turn < TurnsPerMatch; ++turn) {
    if (game.HandsStarted() != hand) {
      hand = game.HandsStarted();
      player.NewHand(game);
    }
    if (game.State().OpponentsTurn || game.State().Player().TurnPhase == PhaseHandOver) {
      game.AbandonHand();
      continue;
    }
    game.PlayLevelTurn(player, TSide::Player);
  }
  return judged;
}

// Every level against every level, each on both sides: the rules offer each
// of its moves before it is made.
TEST(LevelMoves, EveryMoveOfEveryLevelIsOfferedBeforeItIsMade) {
  for (uint8_t player : Levels)
    for (uint8_t opponent : Levels)
      for (uint64_t seed : {1u, 2u}) {
        const TJudged judged = PlayWatched(player, opponent, seed);
        EXPECT_GT(judged.Moves, TurnsPerMatch)
            << ComputerLevelWord(player) << " vs " << ComputerLevelWord(opponent);
        EXPECT_EQ(judged.Illegal, "");
      }
}

// A level looks at the game and hands out moves: between two of them nothing
// of the game changes, its card counts and what-ifs included.
TEST(LevelMoves, BetweenItsMovesALevelLeavesTheGameAsItWas) {
  for (uint8_t player : Levels)
    for (uint8_t opponent : Levels) {
      const TJudged judged = PlayWatched(player, opponent, 3);
      EXPECT_GT(judged.Moves, TurnsPerMatch)
          << ComputerLevelWord(player) << " vs " << ComputerLevelWord(opponent);
      EXPECT_EQ(judged.Untouched, "");
    }
}

}  // namespace
}  // namespace canasta::test
