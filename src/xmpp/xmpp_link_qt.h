// The session's link over XMPP: each write of the session is one message to
// the partner's full address, and lines from that address only are fed to
// the session; from anyone else they are dropped without a word. The
// partner going away or the stream ending is a lost connection, as a closed
// socket is on TCP.
#pragma once

#include <QObject>
#include <functional>

#include "network/session.h"
#include "xmpp/xmpp_account_qt.h"

namespace canasta::xmpp {

// A game line longer than this is no line of the game: a broken stream.
constexpr int MaxLineBytes = 64 * 1024;
// What one turn of the event loop applies at most, as on TCP.
constexpr size_t MaxDispatchPerTurn = 100;

class TXmppLink : public net::ILink {
 public:
  explicit TXmppLink(TXmppAccount& account);
  ~TXmppLink() override;
  void Attach(net::TSession& session) { session_ = &session; }
  // The warning after a lost connection, shown once the event is over.
  std::function<void(const TText&)> Warn;

  // An accepted invitation starts the game: the inviter serves, as
  // "/invite" does, the invited joins.
  void Play(const TInvitation& invitation);
  bool Playing() const { return !partner_.isEmpty(); }
  const QString& Partner() const { return partner_; }
  // Lines taken from the partner, and dropped because they came from someone else.
  int Taken() const { return taken_; }
  int Dropped() const { return dropped_; }

  void Write(const std::string& bytes) override;
  void Close() override;

  void EngineIdle() { PostDispatch(); }

 private:
  void Line(const QString& from, const QByteArray& bytes);
  void Gone(const QString& reason);
  void PostDispatch();
  void DispatchSoon();

  TXmppAccount& account_;
  net::TSession* session_ = nullptr;
  QObject context_;
  QString partner_;
  bool dispatchPosted_ = false;
  int taken_ = 0;
  int dropped_ = 0;
};

}  // namespace canasta::xmpp
