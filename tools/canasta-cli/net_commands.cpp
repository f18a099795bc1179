// The `net` commands: serving, joining, running the socket events for a
// while, and disconnecting; moves typed meanwhile go to the partner.
#include <cstdlib>

#include "args.h"
#include "cli.h"

namespace canasta::cli {

namespace {

// CANASTA_PORT replaces the game's port (tests, two copies on one machine).
uint16_t Port() {
  if (const char* p = std::getenv("CANASTA_PORT")) {
    const long n = std::strtol(p, nullptr, 10);
    if (n > 0 && n < 65536) return static_cast<uint16_t>(n);
  }
  return net::DefaultPort;
}

bool ValidAddress(const std::string& a) {
  if (a.empty()) return false;
  for (char c : a)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'))
      return false;
  return true;
}

}  // namespace

std::string TCli::Net(const Args& a) {
  if (a.size() < 2) return Bad("usage: net serve|join ADDRESS|wait MS|disconnect");
  const std::string what = Lower(a[1]);
  if (what == "serve" || what == "join") {
    if (session_.ConnectionState != net::NotConnected) return "error: already connected";
    if (what == "join" && (a.size() != 3 || !ValidAddress(a[2])))
      return "error: The IP Number of your opponent may only contain letters, digits and dots.";
    session_.NetPlayerName = game_.PlayerDisplayName();
    links_.Use(link_);
    session_.StartAttempt(what == "serve" ? net::RoleServer : net::RoleClient, true);
    std::string error;
    const bool started =
        what == "serve" ? link_.Serve(Port(), error) : link_.Join(a[2], Port(), error);
    if (!started) {
      session_.Disconnect();
      return "error: " + error;
    }
    return "ok";
  }
  if (what == "wait") {
    int64_t ms = 0;
    if (a.size() != 3 || !IntArg(a[2], 0, 600000, ms)) return Bad("usage: net wait MS");
    RunNetwork(static_cast<int32_t>(ms));
    // A connection that ended meanwhile leaves the turn to the computer.
    if (session_.ConnectionState == net::NotConnected) game_.ContinueOpponentTurn();
    return "ok";
  }
  if (what == "disconnect") {
    if (session_.NetRole == net::RoleNone && session_.ConnectionState == net::NotConnected)
      return "error: not connected";
    // As the menu's "&Disconnect": a running game is left only on Yes.
    if (session_.NetConnected && !host_.Ask(net::DisconnectQuestion)) return "ok";
    links_.Close();
    session_.Disconnect();
    game_.ContinueOpponentTurn();
    return "ok";
  }
  return Bad("usage: net serve|join ADDRESS|wait MS|disconnect");
}

std::string TCli::Chat(const Args& a) {
  if (!session_.NetConnected) return "error: not connected";
  sessionUi_.Say(session_, a.size() > 1 ? a[1] : std::string());
  return "ok";
}

std::string TCli::Differences(const Args&) {
  if (!session_.NetConnected) return "error: not connected";
  sessionUi_.ShowRuleDifferences(game_.Rules);
  return "ok";
}

std::string TCli::Adopt(const Args&) {
  if (!session_.NetConnected) return "error: not connected";
  if (!sessionUi_.UseOpponentsRules(game_)) return "error: no rules from the opponent yet";
  return "ok";
}

}  // namespace canasta::cli
