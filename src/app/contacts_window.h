// The account's contacts: presence, who can play, "Add contact" by address,
// the subscription requests with Accept and Refuse, and "Invite to a game"
// on a contact whose program can play.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "xmpp/xmpp_account_qt.h"

namespace canasta {

class TContactsWindow : public QWidget {
  Q_OBJECT

 public:
  TContactsWindow(xmpp::TXmppAccount& account, QWidget* parent);

  // Invite to a game: the bare address of the contact.
  std::function<void(const QString&)> Invite;

  QLabel* lbState = nullptr;
  QListWidget* lvContacts = nullptr;  // each item's data: the bare address
  QPushButton* bnInvite = nullptr;
  QLineEdit* edAdd = nullptr;
  QPushButton* bnAdd = nullptr;
  QListWidget* lvRequests = nullptr;
  QPushButton* bnAccept = nullptr;
  QPushButton* bnRefuse = nullptr;

  void Refresh();
  // The row of a contact, -1 when not listed.
  int Row(const QString& bare) const;

 private:
  void Answer(bool accept);
  void Selected();

  xmpp::TXmppAccount& account_;
};

}  // namespace canasta
