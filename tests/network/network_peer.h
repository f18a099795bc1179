// Two copies of the game joined in one process through the codec, without
// sockets: each side's bytes are handed to the other side's session.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/game.h"
#include "harness/random_player.h"
#include "harness/recording_host.h"
#include "network/session.h"

namespace canasta::net::test {

struct TPipeLink : ILink {
  std::string Out;
  bool Closed = false;
  int Dropped = 0;  // connections closed before their handshake
  void Write(const std::string& bytes) override { Out += bytes; }
  void Close() override { Closed = true; }
  void DropConnection() override { ++Dropped; }
};

// A player who agrees when the partner wants to resume a saved game.
struct TAgreeingUi : ISessionUi {
  std::optional<bool> AskToResume(const TText&) override { return true; }
};

struct TPeer {
  RecordingHost Host;
  TGame Game;
  TPipeLink Link;
  TAgreeingUi Ui;
  TSession Session;

  TPeer(uint64_t seed, const std::string& name) : Game(Host, seed), Session(Game, Link, Ui) {
    Game.Subscribe(&Session);
    Game.Reconfigure([&](TMatchConfig& config) {
      config.MoveDelay = 0;
      config.CheckAfterEveryAction = true;
    });
    Session.NetPlayerName = name;
  }
};

// Hands every byte written on either side to the other until both are quiet.
// Any peers with a pipe link and a session will do.
template <typename PeerA, typename PeerB>
void Pump(PeerA& a, PeerB& b) {
  for (int round = 0; round < 1000; ++round) {
    if (a.Link.Out.empty() && b.Link.Out.empty() && !a.Session.Waiting() && !b.Session.Waiting())
      return;
    std::string toB, toA;
    toB.swap(a.Link.Out);
    toA.swap(b.Link.Out);
    if (!toB.empty()) b.Session.Received(toB);
    if (!toA.empty()) a.Session.Received(toA);
    a.Session.Dispatch();
    b.Session.Dispatch();
  }
}

// The server accepts, the client connects, and the handshake runs.
template <typename Server, typename Client>
void Connect(Server& server, Client& client) {
  server.Session.StartAttempt(RoleServer, true);
  client.Session.StartAttempt(RoleClient, true);
  server.Session.ClientAccepted();
  client.Session.ConnectedToServer();
  Pump(server, client);
}

// Cards are compared by code: messages name a card by its code, and the two
// cards of equal code from the two decks are interchangeable in play.
using TCardCensus = std::map<int, int>;  // code -> copies
inline TCardCensus Census(const TCardPile& pile) {
  TCardCensus c;
  for (int i = 0; i < pile.Count; ++i) ++c[pile.Cards[i].Code];
  return c;
}
// Meld cards by column: (column, code) -> copies.
inline std::map<std::pair<int, int>, int> MeldCensus(const TGame&, const TCardPile& pile) {
  std::map<std::pair<int, int>, int> c;
  for (int i = 0; i < pile.Count; ++i) ++c[{pile.Cards[i].Column, pile.Cards[i].Code}];
  return c;
}

// Empty when a's view of the table is b's view mirrored, else what differs.
inline std::string Mirrored(const TGame& a, const TGame& b) {
  auto sameOrder = [](const TCardPile& x, const TCardPile& y) {
    if (x.Count != y.Count) return false;
    for (int i = 0; i < x.Count; ++i)
      if (x.Cards[i].Code != y.Cards[i].Code) return false;
    return true;
  };
  if (!sameOrder(a.State().Stock, b.State().Stock)) return "stock";
  if (!sameOrder(a.State().DiscardPile, b.State().DiscardPile)) return "discard pile";
  if (a.State().DiscardFrozen != b.State().DiscardFrozen) return "frozen flag";
  if (Census(a.State().Player().Hand) != Census(b.State().Opponent().Hand))
    return "first side's hand";
  if (Census(a.State().Opponent().Hand) != Census(b.State().Player().Hand))
    return "second side's hand";
  if (MeldCensus(a, a.State().Player().Melds) != MeldCensus(b, b.State().Opponent().Melds))
    return "first side's melds";
  if (MeldCensus(a, a.State().Opponent().Melds) != MeldCensus(b, b.State().Player().Melds))
    return "second side's melds";
  auto sameStatus = [](const TMeldStatus& x, const TMeldStatus& y) {
    return x.Canastas == y.Canastas && x.CanastaKind == y.CanastaKind;
  };
  if (!sameStatus(a.State().Player().MeldStatus, b.State().Opponent().MeldStatus))
    return "first side's meld status";
  if (!sameStatus(a.State().Opponent().MeldStatus, b.State().Player().MeldStatus))
    return "second side's meld status";
  if (a.State().Player().Score != b.State().Opponent().Score ||
      a.State().Opponent().Score != b.State().Player().Score)
    return "scores";
  return {};
}

}  // namespace canasta::net::test
