// The product's web site as a test stands it up: an HTTP server on loopback
// at a free port, with CANASTA_SITE pointing at it. It answers every request
// with one status and body, or accepts and never answers, or stops listening;
// it records each request line.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace canasta::test {

class TLocalWebSite {
 public:
  TLocalWebSite() : oldSite_(qgetenv("CANASTA_SITE")) {
    server_.listen(QHostAddress::LocalHost, 0);
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(&server_);
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(socket); });
      }
    });
    qputenv("CANASTA_SITE", Root().toUtf8());
  }
  ~TLocalWebSite() {
    if (oldSite_.isNull())
      qunsetenv("CANASTA_SITE");
    else
      qputenv("CANASTA_SITE", oldSite_);
  }

  bool Listening() const { return server_.isListening(); }
  QString Root() const { return QString("http://127.0.0.1:%1/").arg(port_); }

  // What every request gets from now on.
  void Answer(int status, const QByteArray& body) {
    status_ = status;
    body_ = body;
    silent_ = false;
  }
  // Accepts the connection and reads the request, but never answers.
  void NeverAnswer() { silent_ = true; }
  // Nobody listens at the address any more: connections are refused.
  void StopListening() { server_.close(); }

  // "GET /version.txt HTTP/1.1", one per request.
  const QStringList& Requests() const { return requests_; }

 private:
  void Serve(QTcpSocket* socket) {
    QByteArray& pending = pending_[socket];
    pending += socket->readAll();
    const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    requests_ << QString::fromLatin1(pending.left(pending.indexOf("\r\n")));
    pending.clear();
    if (silent_) return;
    const QByteArray reason = status_ == 200 ? "OK" : status_ == 404 ? "Not Found" : "Error";
    socket->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\n" +
                  "Content-Type: text/plain\r\nContent-Length: " +
                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  quint16 port_ = 0;
  QByteArray oldSite_;
  int status_ = 200;
  QByteArray body_;
  bool silent_ = false;
  QStringList requests_;
  QHash<QTcpSocket*, QByteArray> pending_;
};

}  // namespace canasta::test
