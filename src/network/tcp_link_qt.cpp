#include "network/tcp_link_qt.h"

#include <cstdlib>

namespace canasta::net {

namespace {

// Checks again for queued messages while the engine is busy.
// What one turn of the event loop reads and applies at most, so that a
// flood never keeps the window from answering; the rest waits in the
// socket, whose buffer is bounded too (the sender then has to wait).
constexpr qint64 MaxReadPerTurn = 64 * 1024;
constexpr size_t MaxDispatchPerTurn = 100;
constexpr qint64 SocketBufferBytes = 4 * MaxReadPerTurn;

// The socket errors of Qt that stand for the usual failures of connecting
// (refused, timed out, unreachable) and for a reset by the partner.
TSession::TSocketError Classify(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
      return TSession::TSocketError::Refused;
    case QAbstractSocket::SocketTimeoutError:
      return TSession::TSocketError::TimedOut;
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
      return TSession::TSocketError::Unreachable;
    case QAbstractSocket::RemoteHostClosedError:
      return TSession::TSocketError::Reset;
    default:
      return TSession::TSocketError::Other;
  }
}

}  // namespace

uint16_t ConnectionPort() {
  if (const char* p = std::getenv("CANASTA_PORT")) {
    const long n = std::strtol(p, nullptr, 10);
    if (n > 0 && n < 65536) return static_cast<uint16_t>(n);
  }
  return DefaultPort;
}

TTcpLink::TTcpLink() {
  handshakeTimer_.setSingleShot(true);
  QObject::connect(&handshakeTimer_, &QTimer::timeout, &context_, [this] {
    if (session_) session_->HandshakeTimedOut();
  });
  client_.setReadBufferSize(SocketBufferBytes);
  QObject::connect(&server_, &QTcpServer::newConnection, &context_, [this] { Accepted(); });
  QObject::connect(&client_, &QTcpSocket::connected, &context_, [this] {
    if (!session_) return;
    session_->ConnectedToServer();
    handshakeTimer_.start(session_->HandshakeWaitMs);
  });
  QObject::connect(&client_, &QTcpSocket::readyRead, &context_, [this] { Readable(&client_); });
  QObject::connect(&client_, &QAbstractSocket::errorOccurred, &context_,
                   [this](QAbstractSocket::SocketError e) {
                     if (e == QAbstractSocket::RemoteHostClosedError) return;  // see disconnected
                     SocketError(e, client_.errorString());
                   });
  QObject::connect(&client_, &QTcpSocket::disconnected, &context_, [this] { Closed(false); });
}

TTcpLink::~TTcpLink() {
  session_ = nullptr;
  Close();
}

void TTcpLink::Serve() {
  client_.abort();
  server_.close();
  server_.listen(QHostAddress::Any, ConnectionPort());
}

void TTcpLink::ConnectAsClient(const QString& address) {
  server_.close();
  address_ = address;
  ++connectAttempts_;
  client_.abort();
  client_.connectToHost(address, ConnectionPort());
}

void TTcpLink::Accepted() {
  while (QTcpSocket* s = server_.nextPendingConnection()) {
    if (partner_) {
      // One partner only: a second client is closed at once.
      s->abort();
      s->deleteLater();
      continue;
    }
    partner_ = s;
    Watch(s);
    if (session_) {
      session_->ClientAccepted();
      handshakeTimer_.start(session_->HandshakeWaitMs);
    }
  }
}

void TTcpLink::Watch(QTcpSocket* s) {
  s->setReadBufferSize(SocketBufferBytes);
  QObject::connect(s, &QTcpSocket::readyRead, &context_, [this, s] { Readable(s); });
  QObject::connect(s, &QAbstractSocket::errorOccurred, &context_,
                   [this, s](QAbstractSocket::SocketError e) {
                     if (e == QAbstractSocket::RemoteHostClosedError) return;
                     SocketError(e, s->errorString());
                   });
  QObject::connect(s, &QTcpSocket::disconnected, &context_, [this, s] {
    if (s == partner_) Closed(true);
  });
}

void TTcpLink::Readable(QTcpSocket* socket) {
  readPosted_ = false;
  const QPointer<QTcpSocket> guard(socket);
  const QByteArray bytes = socket->read(MaxReadPerTurn);
  if (session_) session_->Queue(std::string_view(bytes.constData(), bytes.size()));
  // The rest in a later turn, after the window has had its events; a
  // broken stream has closed the socket meanwhile.
  if (guard && guard->isOpen() && guard->bytesAvailable() > 0 && !readPosted_) {
    readPosted_ = true;
    QTimer::singleShot(0, &context_, [this, guard] {
      if (guard) Readable(guard);
    });
  }
  // Applied after the read event has returned: a handler's animation then
  // lets the next read event run, which only queues.
  PostDispatch();
}

void TTcpLink::PostDispatch() {
  if (dispatchPosted_) return;
  dispatchPosted_ = true;
  QTimer::singleShot(0, &context_, [this] { DispatchSoon(); });
}

void TTcpLink::DispatchSoon() {
  dispatchPosted_ = false;
  if (!session_ || !session_->Dispatch(MaxDispatchPerTurn)) return;
  // The turn's share is done; the rest after the window's events, or once
  // the engine is idle again (EngineIdle).
  if (!session_->EngineBusy()) PostDispatch();
}

void TTcpLink::SocketError(QAbstractSocket::SocketError error, const QString& text) {
  if (!session_) return;
  const TSession::TErrorAction action = session_->SocketError(Classify(error), text.toStdString());
  switch (action) {
    case TSession::TErrorAction::Retry:
      // Connect again after a pause: the client waits for its server.
      QTimer::singleShot(TSession::RetryPauseMs, &context_, [this] {
        if (session_ && session_->NetRole == RoleClient) ConnectAsClient(address_);
      });
      break;
    case TSession::TErrorAction::Reconnect:
      QTimer::singleShot(0, &context_, [this] {
        if (!session_) return;
        if (session_->NetRole == RoleServer)
          Serve();
        else
          ConnectAsClient(address_);
      });
      break;
    case TSession::TErrorAction::Ended:
      Close();
      break;
    case TSession::TErrorAction::Stranger:
      DropConnection();
      break;
  }
}

void TTcpLink::Closed(bool serverSide) {
  if (!session_ || !session_->DisconnectHandling) return;
  if (serverSide && session_->Stage == TStage::AwaitingPlayerId) {
    // Gone before its handshake: a stranger, not the partner. Listen on.
    DropConnection();
    session_->StrangerGone();
    return;
  }
  if (serverSide) {
    if (partner_) partner_->deleteLater();
    partner_ = nullptr;
    QTimer::singleShot(0, &context_, [this] { server_.close(); });
  }
  session_->PartnerClosed();
  const TText text = session_->PartnerLostText();
  // The warning waits until the socket event has returned.
  QTimer::singleShot(0, &context_, [this, text] {
    if (Warn) Warn(text);
  });
}

void TTcpLink::Write(const std::string& bytes) {
  QTcpSocket* s = partner_ ? partner_.data() : &client_;
  if (s->state() == QAbstractSocket::ConnectedState)
    s->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void TTcpLink::DropConnection() {
  handshakeTimer_.stop();
  if (partner_) {
    // The server keeps listening; the slot is free for the partner.
    QTcpSocket* s = partner_;
    partner_ = nullptr;
    QObject::disconnect(s, nullptr, &context_, nullptr);
    s->abort();
    s->deleteLater();
    return;
  }
  if (!session_ || session_->NetRole != RoleClient) return;
  const uint8_t handling = session_->DisconnectHandling;
  session_->DisconnectHandling = 0;
  client_.abort();
  session_->DisconnectHandling = handling;
  // A client tries its server again, as after a refused connect.
  QTimer::singleShot(TSession::RetryPauseMs, &context_, [this] {
    if (session_ && session_->NetRole == RoleClient && session_->Stage == TStage::Connecting)
      ConnectAsClient(address_);
  });
}

void TTcpLink::Close() {
  handshakeTimer_.stop();
  const uint8_t handling = session_ ? session_->DisconnectHandling : 0;
  if (session_) session_->DisconnectHandling = 0;
  client_.abort();
  if (partner_) {
    partner_->abort();
    partner_->deleteLater();
    partner_ = nullptr;
  }
  server_.close();
  if (session_) session_->DisconnectHandling = handling;
}

}  // namespace canasta::net
