// The network partner as the opponent: each of its moves, received as a
// message, is made on the local game through the engine's one way in
// (TGame::Apply) for the opponent's side; a LOADGAME is laid out first.
#pragma once

#include <string>

#include "network/payloads.h"

namespace canasta {
class TGame;
}

namespace canasta::net {

class TRemoteOpponent {
 public:
  explicit TRemoteOpponent(TGame& game) : game_(game) {}

  // A move of the partner's, made on its side through the engine's one way in.
  void Apply(const TMove& move);
  void Apply(const TLoadedGame& m);

 private:
  TGame& game_;
};

}  // namespace canasta::net
