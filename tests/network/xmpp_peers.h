// Two canasta-cli processes signed in to a test Prosody and connected by an
// invitation (or over TCP, to compare): what the XMPP tests share.
#pragma once

#include <functional>
#include <string>

#include "cli_process.h"
#include "prosody_server.h"

namespace canasta::net::test {

// Polls p's network until cond holds on its answers; false after rounds.
inline bool Until(TCliProcess& p, const std::function<bool()>& cond, int rounds = 250) {
  for (int i = 0; i < rounds; ++i) {
    if (cond()) return true;
    p.Command("net wait 20");
  }
  return cond();
}

inline std::string SignIn(TCliProcess& p, const TProsody& server, const std::string& user,
                          const std::string& password) {
  return p.Command(
      "xmpp signin " + user + "@" + ProsodyDomain + " " + password + " " + server.Server(), 20000);
}

// Ann invites Bob by his full address; Bob accepts; both connected.
inline void ConnectOverXmpp(TProsody& server, TCliProcess& ann, TCliProcess& bob) {
  ASSERT_TRUE(server.Register("ann", "ann-secret-1"));
  ASSERT_TRUE(server.Register("bob", "bob-secret-2"));
  ASSERT_EQ(SignIn(ann, server, "ann", "ann-secret-1"), "ok ann@localhost/canasta");
  ASSERT_EQ(SignIn(bob, server, "bob", "bob-secret-2"), "ok bob@localhost/canasta");
  ASSERT_EQ(ann.Command("xmpp invite bob@localhost/canasta").rfind("ok ", 0), 0u);
  ASSERT_TRUE(Until(bob, [&] { return !bob.Command("xmpp invitations").empty(); }));
  EXPECT_NE(bob.Command("xmpp invitations").find(" in ann@localhost/canasta stranger"),
            std::string::npos);
  ASSERT_EQ(bob.Command("xmpp accept"), "ok");
  ASSERT_TRUE(Until(ann, [&] {
    bob.Command("net wait 10");
    return Value(ann.Command("state"), "NetConnected") == "1" &&
           Value(bob.Command("state"), "NetConnected") == "1";
  }));
}

inline void ConnectOverTcp(TCliProcess& ann, TCliProcess& bob) {
  ASSERT_EQ(ann.Command("net serve"), "ok");
  ASSERT_EQ(bob.Command("net join 127.0.0.1"), "ok");
  ASSERT_TRUE(Until(ann, [&] {
    bob.Command("net wait 10");
    return Value(ann.Command("state"), "NetConnected") == "1" &&
           Value(bob.Command("state"), "NetConnected") == "1";
  }));
}

}  // namespace canasta::net::test
