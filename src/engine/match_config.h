// The settings a match is played with, as one value: the program, the tools
// and the network code fill it from the settings store, the dialogs and the
// partner's messages, and hand it to the game at construction and whenever
// the player changes them (TGame::Configure). The game keeps its own copy;
// everything outside reads it and never writes it in place.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_options.h"
#include "engine/rules.h"

namespace canasta {

class IComputerPlayer;

// The window's table size as the match keeps it: the size saved games
// record, and how wide a column is in the units of the opponent's row,
// which lends each card of a pile taking's snapshot the meld column its
// place lies under (saved games and the partner's LOADGAME carry it).
struct TTableSize {
  uint8_t Index = 0;
  int32_t ColumnWidth = 45;

  bool operator==(const TTableSize&) const = default;
};

// The invariant checked after every click and key: always in debug builds;
// tests and the simulator switch it on.
#ifdef NDEBUG
inline constexpr bool CheckAfterEveryActionByDefault = false;
#else
inline constexpr bool CheckAfterEveryActionByDefault = true;
#endif

struct TMatchConfig {
  TGameOptions Options;  // from the settings
  TRules Rules;          // the rules this game is played by
  // The size the window shows the table at, as far as the match keeps it
  // (layout/table_input.h's SetTableLayout sets it).
  TTableSize TableSize;
  uint8_t ComputerLevel = LevelBeginner;  // LevelNetwork in a network game
  int32_t Aggressiveness = 50;
  int32_t MoveDelay = 500;
  IComputerPlayer* Computer = nullptr;  // not owned; null: nobody plays the opponent
  std::string CurrentPlayerName;        // empty: "Player"
  std::string OpponentName;             // partner's name in a network game
  // The partner plays under the player's own name ("Player" on both sides):
  // the texts naming the partner tell the two apart.
  bool OpponentNameIsOwn = false;
  uint8_t MouseOption = 0;  // 0 single, 1 double right click
  // The opponent's known cards are kept only when set: nobody but a level
  // playing the player's side reads them.
  bool KeepOpponentKnownCards = false;
  // In a network game the side that accepted the connection deals after a
  // hand with equal totals; the connection code sets this.
  bool NetServer = false;
  // A look ahead plays to the end of the hand it starts in: the next hand is
  // not dealt (its shuffle would cost more than the rest of the hand).
  bool DealsNextHand = true;
  // The card invariant checked after every click and key; the first failure
  // is kept.
  bool CheckAfterEveryAction = CheckAfterEveryActionByDefault;
};

}  // namespace canasta
