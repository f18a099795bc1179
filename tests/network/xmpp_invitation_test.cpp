// Invitations, contacts and the lobby through a real Prosody: an invitation
// declined, cancelled, left unanswered or from a stranger closes on both
// sides; a contact added and accepted shows online and able to play; three
// accounts in the lobby see who is free and who plays, chat there and one
// invites another from it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>

#include "cli_process.h"
#include "prosody_server.h"
#include "xmpp_peers.h"

namespace canasta::net::test {
namespace {

// The notes of p since its last state (invitations closed, lobby lines).
std::string Notes(TCliProcess& p) {
  return p.Command("state");
}

// Polls p (and the other side, whose program answers only while it runs)
// until p has noted note.
bool SawNote(TCliProcess& p, const std::string& note, TCliProcess* other = nullptr) {
  std::string seen;
  return Until(p, [&] {
    if (other) other->Command("net wait 5");
    seen += Notes(p);
    return seen.find(note) != std::string::npos;
  });
}

struct TClosingCase {
  const char* Name;
  // What ends Ann's invitation (with its id), or nothing for a time-out.
  std::function<void(TCliProcess& ann, TCliProcess& bob, const std::string& id)> End;
  const char* AnnSees;  // the reason on Ann's side ("" when Bob never saw it)
  const char* BobSees;
  bool BobRefusesStrangers = false;
};

TEST(XmppInvitation, DeclinedCancelledUnansweredOrFromAStrangerClosesBothSides) {
  // The time-out of the run: short, so that the unanswered case is quick.
  setenv("CANASTA_INVITATION_MS", "1500", 1);
  const TClosingCase cases[] = {
      {"declined",
       [](TCliProcess&, TCliProcess& bob, const std::string&) {
         EXPECT_EQ(bob.Command("xmpp decline"), "ok");
       },
       "declined", "declined"},
      {"cancelled",
       [](TCliProcess& ann, TCliProcess&, const std::string& id) {
         EXPECT_EQ(ann.Command("xmpp cancel " + id), "ok");
       },
       "cancelled", "cancelled"},
      {"unanswered", nullptr, "nobody answered", "nobody answered"},
      {"stranger refused", nullptr, "declined", "", true},
  };
  TProsody server;
  ASSERT_TRUE(server.Ready());
  ASSERT_TRUE(server.Register("ann", "ann-secret-1"));
  ASSERT_TRUE(server.Register("bob", "bob-secret-2"));
  for (const TClosingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob");
    ASSERT_EQ(SignIn(ann, server, "ann", "ann-secret-1"), "ok ann@localhost/canasta");
    ASSERT_EQ(SignIn(bob, server, "bob", "bob-secret-2"), "ok bob@localhost/canasta");
    if (c.BobRefusesStrangers) {
      ASSERT_EQ(bob.Command("xmpp strangers refuse"), "ok");
    }
    const std::string answer = ann.Command("xmpp invite bob@localhost/canasta");
    ASSERT_EQ(answer.rfind("ok ", 0), 0u) << answer;
    const std::string id = answer.substr(3);
    if (!c.BobRefusesStrangers) {
      ASSERT_TRUE(SawNote(bob, "xmpp invited " + id + " ann@localhost/canasta stranger"));
      if (c.End) c.End(ann, bob, id);
    }
    EXPECT_TRUE(SawNote(ann, "xmpp invitation " + id + " " + c.AnnSees, &bob));
    if (*c.BobSees) {
      EXPECT_TRUE(SawNote(bob, "xmpp invitation " + id + " " + c.BobSees, &ann));
    }
    for (TCliProcess* p : {&ann, &bob}) {
      p->Command("net wait 50");
      EXPECT_EQ(p->Command("xmpp invitations"), "");
      EXPECT_EQ(Value(p->Command("state"), "NetConnected"), "0");
    }
  }
  unsetenv("CANASTA_INVITATION_MS");
}

// Ann asks to see Bob; Bob accepts: each sees the other online and able to
// play, and an invitation by the bare address is not a stranger's.
TEST(XmppContacts, AddedAcceptedOnlineAbleToPlayAndInvitedByAddress) {
  TProsody server;
  ASSERT_TRUE(server.Ready());
  ASSERT_TRUE(server.Register("ann", "ann-secret-1"));
  ASSERT_TRUE(server.Register("bob", "bob-secret-2"));
  TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob");
  ASSERT_EQ(SignIn(ann, server, "ann", "ann-secret-1"), "ok ann@localhost/canasta");
  ASSERT_EQ(SignIn(bob, server, "bob", "bob-secret-2"), "ok bob@localhost/canasta");
  EXPECT_EQ(ann.Command("xmpp invite bob@localhost"), "error: bob@localhost cannot play now");
  ASSERT_EQ(ann.Command("xmpp add bob@localhost"), "ok");
  ASSERT_TRUE(Until(bob, [&] { return bob.Command("xmpp requests") == "ann@localhost"; }));
  ASSERT_EQ(bob.Command("xmpp allow ann@localhost"), "ok");
  EXPECT_TRUE(Until(ann,
                    [&] {
                      bob.Command("net wait 10");
                      return ann.Command("xmpp contacts") == "bob@localhost both online player" &&
                             bob.Command("xmpp contacts") == "ann@localhost both online player";
                    }))
      << ann.Command("xmpp contacts") << " / " << bob.Command("xmpp contacts");
  const std::string answer = ann.Command("xmpp invite bob@localhost");
  ASSERT_EQ(answer.rfind("ok ", 0), 0u) << answer;
  EXPECT_TRUE(SawNote(bob, "xmpp invited " + answer.substr(3) + " ann@localhost/canasta\""));
}

// Three accounts in the default room: each sees the others free, a line
// said there reaches the others, Ann invites Bob by his name there, and
// once they play Carl sees them playing.
TEST(XmppLobby, ThreeAccountsSeeEachOtherChatAndOneInvitesAnother) {
  TProsody server;
  ASSERT_TRUE(server.Ready());
  TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob"), carl(FreePort(), "Carl");
  const std::pair<TCliProcess*, std::string> accounts[] = {
      {&ann, "ann"}, {&bob, "bob"}, {&carl, "carl"}};
  for (const auto& [p, user] : accounts) {
    ASSERT_TRUE(server.Register(user, user + "-secret"));
    ASSERT_EQ(SignIn(*p, server, user, user + "-secret"), "ok " + user + "@localhost/canasta");
    ASSERT_EQ(p->Command("xmpp lobby join", 20000), "ok canasta@conference.localhost");
  }
  for (const auto& [p, user] : accounts) {
    SCOPED_TRACE(user);
    EXPECT_TRUE(Until(*p, [&] {
      ann.Command("net wait 5");
      return p->Command("xmpp lobby list") == "ann free; bob free; carl free";
    })) << p->Command("xmpp lobby list");
  }
  ASSERT_EQ(ann.Command("xmpp lobby say who plays?"), "ok");
  EXPECT_TRUE(SawNote(carl, "xmpp lobby ann: who plays?"));
  const std::string answer = ann.Command("xmpp invite bob");
  ASSERT_EQ(answer.rfind("ok ", 0), 0u) << answer;
  ASSERT_TRUE(SawNote(bob, "xmpp invited " + answer.substr(3) + " ann@localhost/canasta"));
  ASSERT_EQ(bob.Command("xmpp accept"), "ok");
  EXPECT_TRUE(Until(ann, [&] {
    bob.Command("net wait 10");
    return Value(ann.Command("state"), "NetConnected") == "1" &&
           Value(bob.Command("state"), "NetConnected") == "1";
  }));
  EXPECT_TRUE(Until(carl, [&] {
    return carl.Command("xmpp lobby list") == "ann playing; bob playing; carl free";
  })) << carl.Command("xmpp lobby list");
}

}  // namespace
}  // namespace canasta::net::test
