// A position fixture for the computer levels: the table fixture with the
// computer to move and a few helpers to read back what it did.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "computer/advanced.h"
#include "computer/beginner.h"
#include "computer/expert.h"
#include "support/fixture.h"

namespace canasta::test {

struct ComputerTable : TableFixture {
  explicit ComputerTable(uint64_t seed = 1) : TableFixture(seed) {
    SetPosition(Game, [&](TGameState& pos) {
      pos.OpponentsTurn = 1;
      pos.Player().TurnPhase = PhaseOpponent;
    });
    Game.Reconfigure([&](TMatchConfig& config) { config.Rules = TRules{}; });
  }
  // The computer has melded (the value its melds are worth).
  void Melded() {
    int32_t v = 0;
    for (int i = 0; i < Game.State().Opponent().Melds.Count; ++i)
      if (!IsRedThree(Game.State().Opponent().Melds.Cards[i].Code))
        v += Game.State().Opponent().Melds.Cards[i].Points;
    SetPosition(Game, [&](TGameState& pos) { pos.Opponent().MeldValue = v; });
  }
  int Meld(int column) {
    Game.CountAllCards();
    return Game.State().Opponent().MeldCount[column];
  }
  int HandOf(int rank) {
    Game.CountAllCards();
    return Game.State().Opponent().HandCount[rank];
  }
  int WildcardsIn(int column) const {
    int n = 0;
    for (int i = 0; i < Game.State().Opponent().Melds.Count; ++i) {
      const TCard& c = Game.State().Opponent().Melds.Cards[i];
      if (c.Column == column && c.Rank < 2) ++n;
    }
    return n;
  }
  bool Said(const std::string& text) const {
    return std::any_of(Host.Requests.begin(), Host.Requests.end(),
                       [&](const std::string& r) { return r.find(text) != std::string::npos; });
  }
  bool HandEnded() const { return Said("scoring "); }
  uint8_t TopCode() const { return Game.State().DiscardPile.Top().Code; }
  // Where a level attached here for its routines makes its moves.
  TLevelMoves Moves{Game, TSide::Opponent};
};

// The level's whole turn on its side, as the engine drives it.
inline void PlayTurn(TGame& game, TComputerBase& level) {
  game.PlayLevelTurn(level, level.PlaysSide());
}

// n natural cards (fours to aces, no wildcards or threes) that the given card
// lists leave over, for stocks of an exact size.
inline std::vector<int> Spare(int n, const std::vector<std::vector<int>>& used) {
  int count[54] = {};
  for (const auto& list : used)
    for (int c : list) ++count[c];
  std::vector<int> out;
  for (int rank = 3; rank <= 13 && static_cast<int>(out.size()) < n; ++rank)
    for (int suit = 0; suit < 4 && static_cast<int>(out.size()) < n; ++suit) {
      const int code = suit * 13 + rank;
      while (count[code] < 2 && static_cast<int>(out.size()) < n) {
        ++count[code];
        out.push_back(code);
      }
    }
  return out;
}

inline std::unique_ptr<TComputerBase> MakeLevel(int level) {
  if (level == 0) return std::make_unique<TBeginnerPlayer>();
  if (level == 1) return std::make_unique<TAdvancedPlayer>();
  return std::make_unique<TExpertPlayer>();
}

}  // namespace canasta::test
