// The network partner as the opponent: each of its moves, received as a
// message, is replayed on the local game with the engine's opponent
// operations, the same the computer player moves with. The partner's
// program has judged the move by its own rules; here only the card's
// presence is tested.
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

  void Apply(const moves::Deal& m);
  void Apply(const moves::DrawNew& m);
  void Apply(const moves::DrawPileTop& m);
  void Apply(const moves::DrawPileRest& m);
  void Apply(const moves::UndoPile& m);
  void Apply(const moves::Meld& m);
  void Apply(const moves::MeldWildcard& m);
  void Apply(const moves::Undo& m);
  void Apply(const moves::Discard& m);
  void Apply(const moves::DiscardRedThree& m);
  void Apply(const moves::PassDiscard& m);
  void Apply(const moves::HandOver& m);
  void Apply(const moves::NewGame& m);
  void Apply(const TLoadedGame& m);

 private:
  // The partner's hand card of that code, searched from the top; -1 when none.
  int FindInHand(uint8_t code) const;
  void GoingOutTest();

  TGame& game_;
};

}  // namespace canasta::net
