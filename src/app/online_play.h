// Playing a friend over XMPP in the window: the account, the Online dialog,
// the contacts and lobby windows, the invitations both ways, and the game
// that an accepted invitation starts over the XMPP link (the inviter
// serves, as "/invite" does).
#pragma once

#include <QDialog>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <string>

#include "app/contacts_window.h"
#include "app/lobby_window.h"
#include "app/online_dialog.h"
#include "xmpp/xmpp_account_qt.h"
#include "xmpp/xmpp_link_qt.h"

namespace canasta {

class TfmCanMain;
class TNetworkPlay;

class TOnlinePlay {
 public:
  TOnlinePlay(TfmCanMain& window, TNetworkPlay& network);
  ~TOnlinePlay();

  xmpp::TXmppAccount& Account() { return account_; }
  xmpp::TXmppLink& Link() { return link_; }
  void EngineIdle() { link_.EngineIdle(); }

  // "&Online...", "C&ontacts...", "&Lobby...": each window made on first use.
  void ShowSignIn();
  void ShowContacts();
  void ShowLobby();
  TOnlineDialog* SignInDialog() const { return signIn_; }
  TContactsWindow* Contacts() const { return contacts_; }
  TLobbyWindow* LobbyWindow() const { return lobby_; }

  // A contact's bare address or a lobby name.
  void Invite(const QString& whom);
  // The box of an invitation (incoming: Accept / Decline; outgoing: Cancel).
  QDialog* Box(const QString& id) const { return boxes_.value(id); }
  // The last word about an invitation, as the status bar showed it.
  const QString& LastStatus() const { return lastStatus_; }

 private:
  void Received(const xmpp::TInvitation& invitation);
  void Accepted(const xmpp::TInvitation& invitation);
  void Closed(const xmpp::TInvitation& invitation, const QString& reason);
  QDialog* NewBox(const xmpp::TInvitation& invitation, const QString& text);
  void CloseBox(const QString& id);
  QString PartnerName(const QString& full) const;
  bool Busy() const;
  void Status(const QString& text);

  TfmCanMain& window_;
  TNetworkPlay& network_;
  xmpp::TXmppAccount account_;
  xmpp::TXmppLink link_{account_};
  QObject context_;
  QPointer<TOnlineDialog> signIn_;
  QPointer<TContactsWindow> contacts_;
  QPointer<TLobbyWindow> lobby_;
  QMap<QString, QPointer<QDialog>> boxes_;
  QString lastStatus_;
};

}  // namespace canasta
