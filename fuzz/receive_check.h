// The receive path under arbitrary bytes: a connected game (handshake done,
// a hand dealt by the partner) takes the bytes message by message; after
// every message all 108 cards must still lie in the piles exactly once and
// the counters must match. Shared by the fuzz target and its smoke test.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "network/session.h"
#include "storage/settings_store.h"

namespace canasta::fuzzing {

struct TNullLink : net::ILink {
  void Write(const std::string&) override {}
  void Close() override {}
};

// A fixed shuffle for the partner's first deal: slot i holds canonical card i.
inline std::string FirstDeal() {
  std::string deal = std::string("DEAL") + net::FieldSeparator + "1";
  for (int i = 0; i < DeckSize; ++i) deal += static_cast<char>((i * 37) % DeckSize + 1);
  return deal + net::MessageTerminator;
}

inline void CheckReceiveInput(std::string_view bytes) {
  RecordingHost host;
  TGame game(host, host, 1);
  game.MoveDelay = 0;
  TNullLink link;
  net::ISessionUi ui;
  net::TSession session(game, link, ui);
  game.Events = &session;
  session.NetPlayerName = "Ann";
  session.StartAttempt(net::RoleClient, true);
  session.ConnectedToServer();
  session.Received(net::Encode(net::TMessage{net::TPlayerId{"Bob", "415"}}));
  session.Received(FirstDeal());
  if (!game.CheckInvariants().empty()) std::abort();

  // Whole messages one at a time, so the check follows every one of them.
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find(net::MessageTerminator, start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    session.Received(bytes.substr(start, end - start));
    session.Dispatch();
    const std::string broken = game.CheckInvariants();
    if (!broken.empty()) std::abort();
    start = end;
  }
}

}  // namespace canasta::fuzzing
