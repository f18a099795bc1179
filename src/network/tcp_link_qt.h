// The window's TCP link: QTcpServer and QTcpSocket on the user-interface
// thread. It feeds received bytes to the session, posts a dispatch when the
// engine was busy, retries a client waiting for its server, and reports
// socket errors and a partner that closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

#include "network/session.h"

namespace canasta::net {

// The port: CANASTA_PORT when it is set (tests, two copies on one machine).
uint16_t ConnectionPort();

class TTcpLink : public ILink {
 public:
  TTcpLink();
  ~TTcpLink() override;
  void Attach(TSession& session) { session_ = &session; }
  // The warning after a lost connection, shown once the socket event is over.
  std::function<void(const TText&)> Warn;

  void Serve();
  void ConnectAsClient(const QString& address);

  void Write(const std::string& bytes) override;
  void Close() override;
  void DropConnection() override;

  // Runs queued messages now; while the engine is busy they wait for EngineIdle.
  void DispatchSoon();
  // The engine has caught up (the table has shown everything): messages
  // that waited are applied.
  void EngineIdle() { PostDispatch(); }
  // How often a client connect was started (a waiting client retries).
  int ConnectAttempts() const { return connectAttempts_; }

 private:
  void Accepted();
  // Watches a new connection: its bytes, errors, close and handshake time.
  void Watch(QTcpSocket* socket);
  void Readable(QTcpSocket* socket);
  void PostDispatch();
  void SocketError(QAbstractSocket::SocketError error, const QString& text);
  void Closed(bool serverSide);

  TSession* session_ = nullptr;
  QObject context_;
  QTcpServer server_;
  QPointer<QTcpSocket> partner_;  // the server's one accepted connection
  QTcpSocket client_;
  QString address_;
  QTimer handshakeTimer_;
  bool readPosted_ = false;
  bool dispatchPosted_ = false;
  int connectAttempts_ = 0;
};

}  // namespace canasta::net
