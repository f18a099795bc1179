// canasta-cli serving over real sockets against strangers and floods: a
// connection that closes, talks nonsense or says nothing before the
// handshake leaves the server listening for its partner, and a partner's
// flood ends the game saved with a few warnings, or for chat not at all.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "cli_process.h"
#include "network/chat_log.h"
#include "network/protocol.h"
#include "network/session.h"

namespace canasta::net::test {
namespace {

// True when the server closed the raw connection (its PLAYERID read first).
bool ClosedByServer(int fd) {
  char buffer[4096];
  for (int i = 0; i < 100; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) return false;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return true;
  }
  return false;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Bob and Ann play turns with the random player until each has moved twice.
void PlayTurns(TCliProcess& server, TCliProcess& client) {
  int moves = 0;
  for (int round = 0; round < 40 && moves < 4; ++round) {
    for (TCliProcess* p : {&server, &client}) {
      const std::string st = p->Command("state");
      if (Value(st, "OpponentsTurn") == "0" && Value(st, "TurnPhase") == "0") {
        EXPECT_EQ(p->Command("random " + std::to_string(round + 1)), "ok");
        ++moves;
      }
    }
    Settle(server, client, 1);
  }
  EXPECT_EQ(moves, 4);
  EXPECT_EQ(server.Command("check"), "ok");
  EXPECT_EQ(client.Command("check"), "ok");
}

TEST(GuardLoopback, StrangersBeforeTheHandshakeLeaveTheServerListeningForItsPartner) {
  const uint16_t port = FreePort();
  TCliProcess server(port, "Ann");
  ASSERT_EQ(server.Command("net serve"), "ok");
  const struct {
    const char* what;
    std::string bytes;  // sent after connecting; none: it closes at once
  } strangers[] = {
      {"connect and close", ""},
      {"a web request", "GET / HTTP/1.0\r\n\r\n\xFF"},
      {"a move", Encode(TMessage{moves::DrawNew{}})},
      {"no end of message", std::string(MaxMessageBytes + 10, 'A')},
  };
  for (const auto& s : strangers) {
    SCOPED_TRACE(s.what);
    const int fd = RawConnect(port);
    ASSERT_GE(fd, 0) << "the server listens";
    server.Command("net wait 50");
    if (s.bytes.empty()) {
      close(fd);
    } else {
      ASSERT_EQ(write(fd, s.bytes.data(), s.bytes.size()), static_cast<ssize_t>(s.bytes.size()));
      server.Command("net wait 50");
      EXPECT_TRUE(ClosedByServer(fd));
      close(fd);
    }
    server.Command("net wait 50");
    const std::string st = server.Command("state");
    EXPECT_EQ(Value(st, "ConnectionState"), "1");
    EXPECT_EQ(Value(st, "NetConnected"), "0");
    EXPECT_EQ(Value(st, "OpponentName"), "<none>");
    EXPECT_EQ(st.find("\"message "), std::string::npos) << "not a word";
  }

  TCliProcess client(port, "Bob");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  EXPECT_EQ(Value(server.Command("state"), "OpponentName"), "Bob");
  EXPECT_EQ(Value(client.Command("state"), "NetConnected"), "1");
  PlayTurns(server, client);
  EXPECT_FALSE(fs::exists(server.Home() / "Ann_<none>.can"));
}

TEST(GuardLoopback, ASilentConnectionIsClosedAfterTheHandshakeTimeAndThePartnerJoins) {
  const uint16_t port = FreePort();
  setenv("CANASTA_HANDSHAKE_MS", "300", 1);
  TCliProcess server(port, "Ann");
  unsetenv("CANASTA_HANDSHAKE_MS");
  ASSERT_EQ(server.Command("net serve"), "ok");
  const int silent = RawConnect(port);
  ASSERT_GE(silent, 0);
  server.Command("net wait 100");
  EXPECT_FALSE(ClosedByServer(silent)) << "not before its time";
  server.Command("net wait 400");
  EXPECT_TRUE(ClosedByServer(silent));
  close(silent);
  EXPECT_EQ(Value(server.Command("state"), "ConnectionState"), "1");

  TCliProcess client(port, "Bob");
  ASSERT_EQ(client.Command("net join 127.0.0.1"), "ok");
  Settle(server, client);
  EXPECT_EQ(Value(server.Command("state"), "OpponentName"), "Bob");
  PlayTurns(server, client);
}

// Bob's program shakes hands and then floods Ann's; the socket is
// non-blocking so the test never waits on a server that stopped reading.
TEST(GuardLoopback, AFloodEndsTheGameSavedChatOnlyFillsTheLog) {
  const struct {
    const char* what;
    std::string first, flood;
    bool ends;
  } floods[] = {
      {"unknown tokens", "", "XYZ\xFE\xFF", true},
      {"moves out of turn", Encode(TMessage{moves::Discard{5}}), Encode(TMessage{moves::DrawNew{}}),
       true},
      {"garbage", "",
       "ab\xFE\xFE"
       "cd\xFE\xFF",
       true},
      {"chat", "", Encode(TMessage{TChat{"Bob: hello"}}), false},
  };
  for (const auto& f : floods) {
    SCOPED_TRACE(f.what);
    const uint16_t port = FreePort();
    TCliProcess server(port, "Ann");
    ASSERT_EQ(server.Command("net serve"), "ok");
    const int fd = RawConnect(port);
    ASSERT_GE(fd, 0);
    const std::string hello = Encode(TMessage{TPlayerId{"Bob", "415"}}) + f.first;
    ASSERT_EQ(write(fd, hello.data(), hello.size()), static_cast<ssize_t>(hello.size()));
    ASSERT_TRUE(WaitForValue(server, "NetConnected", "1"));
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    std::string chunk;
    while (chunk.size() < 64 * 1024) chunk += f.flood;
    bool closed = false;
    // A full socket takes part of a chunk: the rest goes first next time, so
    // the server always reads whole messages in order.
    size_t sent = 0;
    for (int round = 0; round < 100 && !closed; ++round) {
      for (int i = 0; i < 16; ++i) {
        const ssize_t n = send(fd, chunk.data() + sent, chunk.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
          closed = errno != EAGAIN;
          break;
        }
        sent = (sent + static_cast<size_t>(n)) % chunk.size();
      }
      server.Command("net wait 10");
    }
    close(fd);
    const std::string st = server.Command("state");
    EXPECT_EQ(Value(st, "NetConnected"), f.ends ? "0" : "1");
    EXPECT_EQ(fs::exists(server.Home() / "Ann_Bob.can"), f.ends);
    EXPECT_LE(Count(st, "\"message warning: "), MaxRefusedInARow + 1);
    EXPECT_EQ(Value(st, "RequestsDropped"), "0");
    if (!f.ends) {
      EXPECT_EQ(Count(st, "\"Bob: hello\""), static_cast<int>(MaxChatLines));
    } else {
      EXPECT_EQ(Count(st, "\"message warning: The connection has been lost (broken stream)"), 1);
    }
  }
}

}  // namespace
}  // namespace canasta::net::test
