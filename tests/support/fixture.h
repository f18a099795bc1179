// A small table fixture: a game with a recording host, and helpers that lay
// out a position in a few lines.
//
// Every setter rebuilds all six live piles from what has been given so far,
// so the 108-card invariant always holds: the cards not named anywhere go to
// the bottom of the stock in ascending code order. A code named twice takes
// the second deck; jokers take deck 0 twice, then deck 1 twice.
//
//   TableFixture f;
//   f.SetPlayerHand(Cards("Kh Kd 5s Jo"));
//   f.SetPlayerMeld(7, Cards("8s 8c 8d"));
//   f.SetDiscardPile(Cards("4c Ks"));   // bottom first, top last
//   f.SetStock(Cards("9h 2c"));         // top first
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "support/position.h"

namespace canasta::test {

// One card code from a short name: rank "2".."9", "10" (or "T"), "J", "Q",
// "K", "A" followed by the suit "s", "c", "d", "h"; "Jo" or "*" is a joker.
uint8_t Code(std::string_view name);
// Several codes from names separated by blanks: Cards("Kh Kd 5s Jo").
std::vector<int> Cards(std::string_view names);
// Index of the first card of that name in the player's hand, -1 when none.
int HandIndex(const TGame& g, std::string_view name);

struct TableFixture {
  RecordingHost Host;
  TGame Game;

  explicit TableFixture(uint64_t seed = 1);

  // Each setter replaces its part of the position and rebuilds the piles.
  void SetPlayerHand(const std::vector<int>& codes);
  void SetOpponentHand(const std::vector<int>& codes);
  // Cards of one meld column (column 1 wildcard canasta, 2 threes, 3..13
  // ranks). A column of 7 or more cards is squared and recorded as a canasta.
  void SetPlayerMeld(int column, const std::vector<int>& codes);
  void SetOpponentMeld(int column, const std::vector<int>& codes);
  void SetDiscardPile(const std::vector<int>& codes);  // bottom first, top last
  void SetStock(const std::vector<int>& codes);        // top first
  // When set, the stock holds only the cards given to SetStock and the cards
  // not named anywhere go to the bottom of the discard pile instead (for
  // positions with an exhausted or nearly empty stock).
  void SetRestUnderDiscardPile(bool on);

  // The player has drawn: HasDrawn 1, MayTakePile 0, phase 1.
  void PlayerHasDrawn();

  // Rebuilds all piles from the parts given so far (the setters call it).
  void Rebuild();

 private:
  std::vector<int> playerHand_, opponentHand_, discard_, stockTop_;
  std::map<int, std::vector<int>> playerMelds_, opponentMelds_;
  bool restUnderDiscard_ = false;
};

}  // namespace canasta::test
