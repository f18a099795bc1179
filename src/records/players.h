// The local players: names with their won and lost matches, and the current
// player whose name goes into scores, highscores and network games. Kept in
// the settings store under "Player Names".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/match_events.h"
#include "engine/text.h"

namespace canasta {

class SettingsStore;

struct TWinRatio {
  int32_t Wins = 0;
  int32_t Losses = 0;
};

inline constexpr const char* CommaRefusedText =
    CANASTA_TEXT("Engine", "Please do not use commas in the name.");

struct TPlayer {
  std::string Name;
  // Shared: a working copy of the list (the customize dialog) resets the
  // real counts at once.
  std::shared_ptr<TWinRatio> Ratio = std::make_shared<TWinRatio>();
};

struct TPlayers {
  std::vector<TPlayer> List;
  int CurrentPlayer = -1;  // index into List, -1 for none

  // The current player's name, or "Player".
  std::string CurrentName() const;
  TWinRatio* Current();
  bool HasCurrent() const {
    return CurrentPlayer >= 0 && CurrentPlayer < static_cast<int>(List.size());
  }
  int IndexOf(const std::string& name) const;
};

// Reads "Player Names\\PlayerName1", 2, ... up to the first empty value; each
// is "name,wins,losses". The first player read becomes current.
TPlayers ReadPlayers(const SettingsStore& store);
// Rewrites the "Player Names" key: the current player first, then the others
// in list order.
void SavePlayers(SettingsStore& store, const TPlayers& players);

// Names may not hold a comma (it separates the counts in the store).
bool IsValidPlayerName(const std::string& name);

// Wins / (Wins + Losses) as a whole percentage, halves to the even
// neighbour, followed by "%"; "?" before any match.
std::string WinRatioText(const TWinRatio& ratio);

// A finished match for the current player: a win when the player's total is
// higher, a loss when it is lower; nothing on equal totals or without a
// current player.
void CountMatch(TPlayers& players, int32_t playerScore, int32_t opponentScore);

}  // namespace canasta
