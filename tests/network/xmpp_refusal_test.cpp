// What the XMPP link refuses or loses, each cleanly and with its reason: a
// sign-in that cannot be (a wrong password, a server that does not answer, a
// certificate that does not check), a stranger's game lines, a flood, and
// the server going away in the middle of a hand.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli_process.h"
#include "network/protocol.h"
#include "prosody_server.h"
#include "xmpp_peers.h"

namespace canasta::net::test {
namespace {

// A port that takes connections (the system completes them) and never says a word.
class TSilentServer {
 public:
  TSilentServer() : port_(FreePort()) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port_);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 4);
  }
  ~TSilentServer() { close(fd_); }
  std::string Server() const { return "127.0.0.1 " + std::to_string(port_); }

 private:
  uint16_t port_;
  int fd_ = -1;
};

struct TSignInCase {
  const char* Name;
  bool Encrypted;  // the Prosody offers TLS with a self-signed certificate
  bool Silent;     // no Prosody: a port that never answers
  const char* Password;
  const char* Reason;
};

const TSignInCase SignInCases[] = {
    {"wrong password", false, false, "not-the-password",
     "error: Could not sign in: the server refused the address or the password"},
    {"silent server", false, true, "ann-secret-1",
     "error: Could not sign in: the server did not answer within 15 seconds"},
    {"self-signed certificate", true, false, "ann-secret-1",
     "error: Could not sign in: the server's certificate was refused: it is not signed by a "
     "known authority"},
};

TEST(XmppSignIn, RefusedWithTheReasonInTime) {
  for (const TSignInCase& c : SignInCases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<TProsody> prosody;
    std::unique_ptr<TSilentServer> silent;
    std::string server;
    if (c.Silent) {
      silent = std::make_unique<TSilentServer>();
      server = silent->Server();
    } else {
      prosody = std::make_unique<TProsody>(c.Encrypted);
      ASSERT_TRUE(prosody->Ready());
      ASSERT_TRUE(prosody->Register("ann", "ann-secret-1"));
      server = prosody->Server();
    }
    TCliProcess ann(FreePort(), "Ann");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(
        ann.Command("xmpp signin ann@localhost " + std::string(c.Password) + " " + server, 20000),
        c.Reason);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(16));
    EXPECT_EQ(ann.Command("xmpp status").rfind("signed out", 0), 0u);
    // The tool answers on: nothing hangs behind the failed attempt.
    EXPECT_EQ(ann.Command("xmpp status", 2000).rfind("signed out", 0), 0u);
  }
}

// Bob plays Ann; Eve, signed in on the same server, sends Bob lines of the
// game: none of them reaches his table, while Ann's do.
TEST(XmppPlay, AStrangersLinesAreDroppedWithoutAWord) {
  TProsody server;
  ASSERT_TRUE(server.Ready());
  TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob"), eve(FreePort(), "Eve");
  ConnectOverXmpp(server, ann, bob);
  ASSERT_TRUE(server.Register("eve", "eve-secret-3"));
  ASSERT_EQ(SignIn(eve, server, "eve", "eve-secret-3"), "ok eve@localhost/canasta");
  ASSERT_EQ(eve.Command("xmpp line bob@localhost/canasta 5 Eve: let me in"), "ok");
  eve.Command("net wait 200");
  ASSERT_EQ(ann.Command("chat after Eve"), "ok");
  std::string chat;
  ASSERT_TRUE(Until(bob, [&] {
    const std::string st = bob.Command("state");
    chat = st.substr(st.find("\"ChatLog\""),
                     st.find(']', st.find("\"ChatLog\"")) - st.find("\"ChatLog\""));
    return chat.find("after Eve") != std::string::npos;
  }));
  EXPECT_EQ(chat.find("let me in"), std::string::npos);
  // They reached Bob's program and went no further.
  const std::string lines = bob.Command("xmpp lines");
  EXPECT_EQ(lines.substr(lines.find(" taken ")), " taken 5 dropped") << lines;
  const std::string st = bob.Command("state");
  EXPECT_EQ(Value(st, "NetConnected"), "1");
  EXPECT_EQ(st.find("warning"), std::string::npos);
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Something ends the game in the middle of the hand: the server stops,
// Bob's program ends, Bob disconnects, or Ann sends Bob a line longer than
// any of the game's. Each side still there saves the game under both names
// and says so once.
enum class TEnding { ServerStops, BobsProgramEnds, BobDisconnects, AnnSendsALongLine };

struct TGoneCase {
  const char* Name;
  TEnding Ending;
  const char* AnnSays;  // nullptr: Ann is not asked (her server is gone too)
  const char* BobSays;  // nullptr: Bob is gone or left on purpose
};

const TGoneCase GoneCases[] = {
    {"server stops", TEnding::ServerStops, "the server closed the connection",
     "the server closed the connection"},
    {"Bob's program ends", TEnding::BobsProgramEnds, "Connection to Bob lost", nullptr},
    {"Bob disconnects", TEnding::BobDisconnects, "Connection to Bob lost", nullptr},
    {"a line too long", TEnding::AnnSendsALongLine, "Connection to Bob lost",
     "the partner's line is too long"},
};

// Runs p until its game's connection is over; what its states said meanwhile.
std::string UntilDisconnected(TCliProcess& p) {
  std::string seen;
  EXPECT_TRUE(Until(p, [&] {
    const std::string st = p.Command("state");
    seen += st;
    return Value(st, "NetConnected") == "0";
  }));
  for (int i = 0; i < 5; ++i) {
    p.Command("net wait 20");
    seen += p.Command("state");
  }
  return seen;
}

TEST(XmppPlay, EndedMidHandTheGameIsSavedWithOneWarningOnEachSideLeft) {
  for (const TGoneCase& c : GoneCases) {
    SCOPED_TRACE(c.Name);
    auto server = std::make_unique<TProsody>();
    ASSERT_TRUE(server->Ready());
    TCliProcess ann(FreePort(), "Ann");
    auto bob = std::make_unique<TCliProcess>(FreePort(), "Bob");
    ConnectOverXmpp(*server, ann, *bob);
    ASSERT_TRUE(Until(ann, [&] { return CardCount(ann.Command("state"), "PlayerHand") > 0; }));
    switch (c.Ending) {
      case TEnding::ServerStops:
        server->Stop();
        break;
      case TEnding::BobsProgramEnds:
        bob->Kill();
        break;
      case TEnding::BobDisconnects:
        ASSERT_EQ(bob->Command("net disconnect"), "ok");
        break;
      case TEnding::AnnSendsALongLine:
        ASSERT_EQ(ann.Command("xmpp raw bob@localhost/canasta 1 " +
                              std::string(MaxMessageBytes + 1000, 'x')),
                  "ok");
        break;
    }
    // Bob first: a line sent to him ends the game only once his program runs.
    const std::pair<TCliProcess*, const char*> sides[] = {{bob.get(), c.BobSays},
                                                          {&ann, c.AnnSays}};
    for (const auto& [p, says] : sides) {
      if (!says) continue;
      const std::string seen = UntilDisconnected(*p);
      const std::string file = p == &ann ? "Ann_Bob.can" : "Bob_Ann.can";
      EXPECT_TRUE(fs::exists(p->Home() / file)) << file;
      EXPECT_EQ(Occurrences(seen, "The game has been saved as"), 1) << seen;
      EXPECT_NE(seen.find(says), std::string::npos) << seen;
    }
  }
}

long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// Ann floods Bob with long chat lines while Bob's tool does not read its
// events: what waits for him stays bounded (at the server, not in his
// memory), and afterwards he plays on.
TEST(XmppPlay, AFloodKeepsTheReceiversMemoryBounded) {
  TProsody server;
  ASSERT_TRUE(server.Ready());
  TCliProcess ann(FreePort(), "Ann"), bob(FreePort(), "Bob");
  ConnectOverXmpp(server, ann, bob);
  const long before = PeakKilobytes(bob.Pid());
  ASSERT_GT(before, 0);
  const std::string text(2000, 'x');
  constexpr int Lines = 20000;  // 40 MB of chat
  ASSERT_EQ(
      ann.Command("xmpp line bob@localhost/canasta " + std::to_string(Lines) + " Ann: " + text,
                  30000),
      "ok");
  // Ann's program sends; Bob's reads only through its worker meanwhile.
  for (int i = 0; i < 100; ++i) ann.Command("net wait 50");
  const long during = PeakKilobytes(bob.Pid());
  // Held at the server, the flood costs Bob a few hundred kB; queued in his
  // memory, more than ten megabytes by now.
  EXPECT_LT(during - before, 6 * 1024) << "kB grew while the flood waited";
  for (int i = 0; i < 100; ++i) bob.Command("net wait 20");
  EXPECT_EQ(Value(bob.Command("state", 20000), "NetConnected"), "1");
  EXPECT_LT(PeakKilobytes(bob.Pid()) - before, 40 * 1024);
}

}  // namespace
}  // namespace canasta::net::test
