#include "xmpp/xmpp_link_qt.h"

#include <QTimer>

namespace canasta::xmpp {

TXmppLink::TXmppLink(TXmppAccount& account) : account_(account) {
  QObject::connect(&account_, &TXmppAccount::gameLine, &context_,
                   [this](const QString& from, const QByteArray& bytes) { Line(from, bytes); });
  // The partner going offline, or ending the game, is a socket the partner closed.
  QObject::connect(&account_, &TXmppAccount::presenceGone, &context_, [this](const QString& full) {
    if (!partner_.isEmpty() && full == partner_) Gone({});
  });
  QObject::connect(&account_, &TXmppAccount::gameClosed, &context_, [this](const QString& from) {
    if (!partner_.isEmpty() && from == partner_) Gone({});
  });
  // Our own stream ending (signed out too) is a lost connection, not the
  // partner leaving.
  QObject::connect(&account_, &TXmppAccount::signedOut, &context_, [this](const QString& reason) {
    if (!partner_.isEmpty()) Gone(reason.isEmpty() ? QStringLiteral("signed out") : reason);
  });
}

TXmppLink::~TXmppLink() {
  session_ = nullptr;
}

void TXmppLink::Play(const TInvitation& invitation) {
  if (!session_) return;
  partner_ = invitation.Partner;
  account_.GameStarted(partner_);
  session_->StartAttempt(invitation.Outgoing ? net::RoleServer : net::RoleClient, true);
  if (invitation.Outgoing)
    session_->ClientAccepted();
  else
    session_->ConnectedToServer();
}

void TXmppLink::Line(const QString& from, const QByteArray& bytes) {
  if (from != partner_ || partner_.isEmpty() || !session_) {
    ++dropped_;
    return;
  }
  if (bytes.size() > MaxLineBytes) {
    // Nothing the game sends is this long: the stream is broken.
    session_->ConnectionLost(TText::Verbatim("the partner's line is too long"));
    return;
  }
  ++taken_;
  session_->Queue(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  PostDispatch();
}

void TXmppLink::Gone(const QString& reason) {
  if (!session_ || !session_->DisconnectHandling) {
    partner_.clear();
    return;
  }
  partner_.clear();
  if (reason.isEmpty()) {
    // The partner went offline: as a socket the partner closed.
    session_->PartnerClosed();
    const TText text = session_->PartnerLostText();
    QTimer::singleShot(0, &context_, [this, text] {
      if (Warn) Warn(text);
    });
    return;
  }
  // Our own stream ended: as a socket error, the game saved and one warning.
  const net::TSession::TErrorAction action =
      session_->SocketError(net::TSession::TSocketError::Other, reason.toStdString());
  if (action == net::TSession::TErrorAction::Ended) Close();
}

void TXmppLink::PostDispatch() {
  if (dispatchPosted_) return;
  dispatchPosted_ = true;
  QTimer::singleShot(0, &context_, [this] { DispatchSoon(); });
}

void TXmppLink::DispatchSoon() {
  dispatchPosted_ = false;
  if (!session_ || !session_->Dispatch(MaxDispatchPerTurn)) return;
  if (!session_->EngineBusy()) PostDispatch();
}

void TXmppLink::Write(const std::string& bytes) {
  if (partner_.isEmpty()) return;
  account_.SendLine(partner_, QByteArray::fromStdString(bytes));
}

void TXmppLink::Close() {
  if (!partner_.isEmpty()) account_.GameEnded(partner_);
  partner_.clear();
}

}  // namespace canasta::xmpp
