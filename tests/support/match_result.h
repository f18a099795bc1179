// A finished match as the engine reports it, for the dialogs and commands
// that show or send it (the verdict in English, as the mail carries it).
#pragma once

#include <cstdint>

#include "engine/match_events.h"

namespace canasta {

inline TMatchResult MatchResult(int32_t player, int32_t opponent, const char* verdict,
                                const char* playerName, const char* opponentName, bool network) {
  TMatchResult m;
  m.PlayerScore = player;
  m.OpponentScore = opponent;
  m.Verdict = verdict;
  m.PlayerName = playerName;
  m.OpponentShortName = opponentName;
  m.Network = network;
  return m;
}

}  // namespace canasta
