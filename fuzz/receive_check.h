// The receive path under arbitrary bytes: a connected game (handshake done,
// a hand dealt by the partner) takes the bytes message by message; after
// the input all 108 cards must still lie in the piles exactly once and the
// counters must match. Shared by the fuzz target and its smoke test.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "network/session.h"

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

inline void RequireSound(const std::string& broken) {
  if (broken.empty()) return;
  std::fprintf(stderr, "receive check failed: %s\n", broken.c_str());
  std::abort();
}

// The table every input starts from: the client connected to its partner
// and the partner's first hand dealt. Built once; Restore makes a working
// copy of the host, the game and the session, their private parts too (the
// undo stack, a question pending at the end of a match, the inbox), so that
// no input leaves anything behind for the next one.
class TConnectedTable {
 public:
  TConnectedTable() {
    Build();
    baseHost_.emplace(*host_);
    baseGame_.emplace(*game_);
    baseSession_.emplace(*session_);
    Clear();
  }
  TConnectedTable(const TConnectedTable&) = delete;
  TConnectedTable& operator=(const TConnectedTable&) = delete;

  // The copies keep pointing at the working places: the game at its host,
  // the game's events at the session, the session at the game.
  void Restore() {
    host_.emplace(*baseHost_);
    game_.emplace(*baseGame_);
    session_.emplace(*baseSession_);
  }
  // The working copy goes, and with it all an input allocated: libFuzzer
  // runs an input that ends with more allocations than frees once more,
  // and then under the leak checker.
  void Clear() {
    session_.reset();
    game_.reset();
    host_.reset();
  }

  RecordingHost& Host() { return *host_; }
  TGame& Game() { return *game_; }
  net::TSession& Session() { return *session_; }

 private:
  void Build() {
    host_.emplace();
    game_.emplace(*host_, 1);
    TGame& game = *game_;
    game.Reconfigure([](TMatchConfig& c) { c.MoveDelay = 0; });
    session_.emplace(game, link_, ui_);
    net::TSession& session = *session_;
    game.Subscribe(&session);
    // A lost connection saves nothing: every broken stream would write a file.
    session.SetSaver(&noSaver_);
    session.NetPlayerName = "Ann";
    session.StartAttempt(net::RoleClient, true);
    session.ConnectedToServer();
    session.Received(net::Encode(net::TMessage{net::TPlayerId{"Bob", "415"}}));
    session.Received(FirstDeal());
    RequireSound(game.CheckInvariants());
  }

  // A lost connection saves nothing: every broken stream would write a file.
  struct TNoSaver : net::ILostGameSaver {
    net::TLostGameSave Save(const TGame&, const std::string&, const std::string&) override {
      return {};
    }
  } noSaver_;
  TNullLink link_;
  net::ISessionUi ui_;
  std::optional<RecordingHost> host_;
  std::optional<TGame> game_;
  std::optional<net::TSession> session_;
  std::optional<RecordingHost> baseHost_;
  std::optional<TGame> baseGame_;
  std::optional<net::TSession> baseSession_;
};

// Whole messages one at a time, each applied before the next arrives.
inline void Receive(TConnectedTable& table, std::string_view bytes) {
  net::TSession& session = table.Session();
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find(net::MessageTerminator, start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    session.Received(bytes.substr(start, end - start));
    session.Dispatch();
    start = end;
  }
}

inline void CheckReceiveInput(std::string_view bytes) {
  static TConnectedTable table;
  table.Restore();
  Receive(table, bytes);
  // Once per input, not per message: a card lost or doubled stays so until
  // a deal or a loaded game replaces the whole table, and the input cut
  // short before that shows it. The engine's own check of a loaded
  // position keeps what it found.
  RequireSound(table.Game().InvariantFailure());
  RequireSound(table.Game().CheckInvariants());
  table.Clear();
}

}  // namespace canasta::fuzzing
