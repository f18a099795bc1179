// A computer level playing the local player of a network peer: it plays the
// player's side of the peer's own game, through the same side operations as
// on the opponent's side, and its moves leave through the peer's session as
// the player's own clicks do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "network_peer.h"

namespace canasta::net::test {

class TLevelSide {
 public:
  TLevelSide(uint8_t level, uint64_t)
      : Level(level), Player(MakeComputerPlayer(level, TSide::Player)) {}

  uint8_t Level;
  std::unique_ptr<IComputerPlayer> Player;
  // Kept for the match's failure texts: the level's own table tells all.
  std::vector<TMove> Moves;
  bool EndedHand = false;
  bool WentOutRefused = false;
  std::string Final;

  std::string DescribeFinal() const { return Final; }
  std::string Trace;
  static std::string Phases(const TGame& g) {
    return "phase " + std::to_string(g.State().Player().TurnPhase) + " opp " +
           std::to_string(g.State().OpponentsTurn) + " hands " +
           std::to_string(g.State().Player().Hand.Count) + "/" +
           std::to_string(g.State().Opponent().Hand.Count) + " stock " +
           std::to_string(g.State().Stock.Count) + " scores " +
           std::to_string(g.State().Player().Score) + "/" +
           std::to_string(g.State().Opponent().Score);
  }

  // Plays the turn of peer's local player. A new hand makes the Expert
  // forget what it remembered. Returns what went wrong, empty when the turn
  // went through.
  std::string PlayTurn(TPeer& peer, TPeer&, bool newHand) {
    TGame& g = peer.Game;
    if (newHand) Player->NewHand(g);
    const int hands = g.State().Player().Score + g.State().Opponent().Score;
    const std::string before = Phases(g);
    g.PlayLevelTurn(*Player, TSide::Player);
    Trace = "before " + before + " after " + Phases(g);
    EndedHand = g.State().Player().TurnPhase == PhaseHandOver ||
                g.State().Player().Score + g.State().Opponent().Score != hands;
    if (!g.InvariantFailure().empty()) return g.InvariantFailure();
    if (std::string bad = g.CheckInvariants(); !bad.empty()) return bad;
    if (!g.State().OpponentsTurn && g.State().Player().TurnPhase != PhaseHandOver && !EndedHand)
      return "the level's turn did not pass to the partner";
    return {};
  }
};

}  // namespace canasta::net::test
