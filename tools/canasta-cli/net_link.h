// The headless tool's TCP link: POSIX sockets in non-blocking mode, run for
// a given time by `net wait`. Connection set-up, retries and socket errors
// go to the network session as the window's link reports them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/host.h"
#include "network/session.h"

namespace canasta::cli {

class TPosixLink : public net::ILink {
 public:
  ~TPosixLink() override;
  void Attach(net::TSession& session, IHost& host) {
    session_ = &session;
    host_ = &host;
  }

  // Listens on the port for one partner; false with the reason in error.
  bool Serve(uint16_t port, std::string& error);
  // Starts connecting to a dotted IPv4 address or a host name.
  bool Join(const std::string& address, uint16_t port, std::string& error);
  // Runs socket events (accept, connect, read, retries) for ms milliseconds.
  void Run(int32_t ms);

  void Write(const std::string& bytes) override;
  void Close() override;
  void DropConnection() override;

 private:
  void Accept();
  void StartConnect();
  void CheckConnected();
  void Read();
  void Failed(int error);
  void CloseConnection();

  net::TSession* session_ = nullptr;
  IHost* host_ = nullptr;
  int listen_ = -1;
  int socket_ = -1;
  bool connecting_ = false;
  bool retryPending_ = false;
  int64_t retryAt_ = 0;
  int64_t handshakeDeadline_ = 0;  // when a connection without a handshake is dropped
  std::string address_;            // resolved dotted address of the server
  uint16_t port_ = 0;
};

}  // namespace canasta::cli
