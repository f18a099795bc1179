/*
 * Carries the game's TCP connection over non-blocking POSIX sockets and reports its events to the
 * network session. Serve opens a listening socket, and Join resolves the address and starts a
 * connect. Nothing more happens until Run polls the listener and the game socket for the time
 * given, accepting a client, finishing the connect or reading, and dispatching the session after
 * each round. Socket errors go through Failed, which asks the session what to do and plans a
 * reconnect when told. A socket or listener value of -1 means none is open, and only one game
 * socket is kept.
 */
#include "net_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace canasta::cli {

namespace {

// A reconnect waits as long as the session's own pause between attempts.
constexpr int64_t RetryDelayMs = net::TSession::RetryPauseMs;
// What one read takes at most before `net wait` looks at its clock again:
// a flood never keeps it past its time.
constexpr size_t MaxReadPerTurn = 64 * 1024;

int64_t NowMs() {
  using namespace std::chrono;
  // The steady clock does not move with changes to the wall clock, so the retry, handshake and Run
  // deadlines hold.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void NonBlocking(int fd) {
  // O_NONBLOCK is added to the flags already set, not put in their place.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

// Maps errno values to the session's error classes; every other code is Other.
net::TSession::TSocketError Classify(int error) {
  switch (error) {
    case ECONNREFUSED:
      return net::TSession::TSocketError::Refused;
    case ETIMEDOUT:
      return net::TSession::TSocketError::TimedOut;
    case EHOSTUNREACH:
    case ENETUNREACH:
      return net::TSession::TSocketError::Unreachable;
    case ECONNRESET:
    case EPIPE:
      return net::TSession::TSocketError::Reset;
    default:
      return net::TSession::TSocketError::Other;
  }
}

}  // namespace

TPosixLink::~TPosixLink() {
  Close();
}

// Any earlier connection or listener is closed first. SO_REUSEADDR lets the port be bound again
// while an old connection on it lingers. On failure error holds the system text and no listener is
// left open.
bool TPosixLink::Serve(uint16_t port, std::string& error) {
  Close();
  listen_ = socket(AF_INET, SOCK_STREAM, 0);
  const int yes = 1;
  setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listen_, 2) != 0) {
    error = std::strerror(errno);
    close(listen_);
    listen_ = -1;
    return false;
  }
  NonBlocking(listen_);
  return true;
}

// Only IPv4 is looked up. The first result is written back as dotted text into address_, which
// StartConnect and its retries use. Returns true once the connect has started, before it is known
// to succeed.
bool TPosixLink::Join(const std::string& address, uint16_t port, std::string& error) {
  Close();
  addrinfo hints{}, *found = nullptr;
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found) {
    error = "Canasta could not resolve the opponent name.";
    return false;
  }
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
  freeaddrinfo(found);
  address_ = text;
  if (address_ == "0.0.0.0") {
    error = "Canasta could not resolve the opponent name.";
    return false;
  }
  port_ = port;
  StartConnect();
  return true;
}

// connecting_ stays true until CheckConnected finds no error. An immediate success is checked at
// once, EINPROGRESS waits for Run's poll on POLLOUT, and any other error goes to Failed.
void TPosixLink::StartConnect() {
  retryPending_ = false;
  socket_ = socket(AF_INET, SOCK_STREAM, 0);
  NonBlocking(socket_);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  inet_pton(AF_INET, address_.c_str(), &addr.sin_addr);
  connecting_ = true;
  if (connect(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    CheckConnected();
  } else if (errno != EINPROGRESS) {
    Failed(errno);
  }
}

void TPosixLink::CheckConnected() {
  int error = 0;
  socklen_t len = sizeof error;
  // SO_ERROR holds the result of the non-blocking connect; zero means connected.
  getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &len);
  if (error != 0) {
    Failed(error);
    return;
  }
  connecting_ = false;
  session_->ConnectedToServer();
  // From here Run calls HandshakeTimedOut if the stage is still AwaitingPlayerId when the deadline
  // passes.
  handshakeDeadline_ = NowMs() + session_->HandshakeWaitMs;
}

void TPosixLink::Accept() {
  const int fd = accept(listen_, nullptr, nullptr);
  // With no client waiting, accept on the non-blocking listener fails, and that is ignored.
  if (fd < 0) return;
  if (socket_ >= 0) {
    // One partner only: a second client is closed at once.
    close(fd);
    return;
  }
  NonBlocking(fd);
  socket_ = fd;
  session_->ClientAccepted();
  handshakeDeadline_ = NowMs() + session_->HandshakeWaitMs;
}

void TPosixLink::Read() {
  char buffer[4096];
  // Reads 4096 bytes at a time until nothing is left, 64 KiB are taken, or the connection ends. A
  // 100 KiB burst is taken as 64 KiB now and the rest in the next round.
  for (size_t taken = 0; taken < MaxReadPerTurn;) {
    const ssize_t n = recv(socket_, buffer, sizeof buffer, 0);
    if (n > 0) {
      session_->Received(std::string_view(buffer, static_cast<size_t>(n)));
      // The session's handling of the bytes may itself close the socket.
      if (socket_ < 0) return;  // the stream broke and was closed
      taken += static_cast<size_t>(n);
      continue;
    }
    if (n == 0) {
      const bool wasServer = session_->NetRole == net::RoleServer;
      CloseConnection();
      if (wasServer && session_->Stage == net::TStage::AwaitingPlayerId) {
        // Gone before its handshake: a stranger, not the partner. Listen on.
        session_->StrangerGone();
        return;
      }
      // The partner closed the connection.
      if (wasServer && listen_ >= 0) {
        close(listen_);
        listen_ = -1;
      }
      if (session_->DisconnectHandling) {
        session_->PartnerClosed();
        host_->MessageBox(TMessageKind::Warning, session_->PartnerLostText());
      }
      return;
    }
    // No more data right now; the next poll round reads on.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
    Failed(errno);
    return;
  }
}

void TPosixLink::Failed(int error) {
  const std::string address = address_;
  const bool wasClient = session_->NetRole == net::RoleClient;
  CloseConnection();
  // The session picks the action. Retry reconnects after RetryDelayMs, and Reconnect does the same
  // but only for a client. Ended closes the listener too, and Stranger leaves a server listening.
  switch (session_->SocketError(Classify(error), std::strerror(error))) {
    case net::TSession::TErrorAction::Retry:
      retryPending_ = true;
      retryAt_ = NowMs() + RetryDelayMs;
      break;
    case net::TSession::TErrorAction::Reconnect:
      if (wasClient) {
        retryPending_ = true;
        retryAt_ = NowMs() + RetryDelayMs;
      }
      // A server keeps listening for its partner's return.
      break;
    case net::TSession::TErrorAction::Ended:
      Close();
      break;
    case net::TSession::TErrorAction::Stranger:
      break;  // the server listens on
  }
}

// Each round starts a due reconnect and times out a due handshake. It then polls until the
// earliest of the end, the retry time and the handshake deadline, or sleeps when no socket is
// open. Run(1000) with a retry due in 300 ms polls 300 ms, reconnects, then waits out the rest.
// The loop leaves after a round that ends past the end time, so Run(0) still does one round.
void TPosixLink::Run(int32_t ms) {
  const int64_t end = NowMs() + ms;
  for (;;) {
    const int64_t now = NowMs();
    if (retryPending_ && now >= retryAt_) StartConnect();
    const bool handshaking =
        socket_ >= 0 && !connecting_ && session_->Stage == net::TStage::AwaitingPlayerId;
    if (handshaking && now >= handshakeDeadline_) session_->HandshakeTimedOut();
    pollfd fds[2];
    int n = 0;
    if (listen_ >= 0) fds[n++] = {listen_, POLLIN, 0};
    if (socket_ >= 0) fds[n++] = {socket_, static_cast<short>(connecting_ ? POLLOUT : POLLIN), 0};
    int64_t wait = end - now;
    if (retryPending_) wait = std::min(wait, std::max<int64_t>(0, retryAt_ - now));
    if (handshaking) wait = std::min(wait, std::max<int64_t>(0, handshakeDeadline_ - now));
    if (wait < 0) wait = 0;
    if (n > 0 ? poll(fds, n, static_cast<int>(wait)) > 0 : (usleep(wait * 1000), false)) {
      for (int i = 0; i < n; ++i) {
        if (!fds[i].revents) continue;
        if (fds[i].fd == listen_)
          Accept();
        else if (fds[i].fd == socket_ && connecting_)
          CheckConnected();
        else if (fds[i].fd == socket_)
          Read();
      }
    }
    // The session dispatches after every round, whether or not a socket had events.
    session_->Dispatch();
    if (NowMs() >= end) break;
  }
}

void TPosixLink::Write(const std::string& bytes) {
  // Nothing is sent without a connected socket.
  if (socket_ < 0 || connecting_) return;
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE and ending the program.
    const ssize_t n = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{socket_, POLLOUT, 0};
      // A full send buffer waits up to one second for room, then tries again.
      poll(&p, 1, 1000);
      continue;
    }
    return;  // a broken connection shows up as an error on the next read
  }
}

// Leaves the listener and any planned reconnect as they are.
void TPosixLink::CloseConnection() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
  connecting_ = false;
}

void TPosixLink::DropConnection() {
  CloseConnection();
  // A client tries its server again; a server listens on.
  if (session_->NetRole == net::RoleClient) {
    retryPending_ = true;
    retryAt_ = NowMs() + RetryDelayMs;
  }
}

// Also cancels a planned reconnect and closes the listener. The destructor, Serve, Join and an
// Ended error all end up here.
void TPosixLink::Close() {
  CloseConnection();
  retryPending_ = false;
  if (listen_ >= 0) close(listen_);
  listen_ = -1;
}

}  // namespace canasta::cli
