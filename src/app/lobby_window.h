// The lobby: the room of the settings, who is there and whether free or
// playing, a chat line, and "Invite" on a name.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "xmpp/xmpp_account_qt.h"

namespace canasta {

class TLobbyWindow : public QWidget {
  Q_OBJECT

 public:
  TLobbyWindow(xmpp::TXmppAccount& account, QString room, QWidget* parent);

  // Invite to a game: the name in the room.
  std::function<void(const QString&)> Invite;

  QLabel* lbRoom = nullptr;
  QListWidget* lvMembers = nullptr;  // each item's data: the name in the room
  QPushButton* bnInvite = nullptr;
  QPlainTextEdit* meLog = nullptr;
  QLineEdit* edLine = nullptr;

  // Joins the room once signed in, if not there yet.
  void Join();
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  xmpp::TXmppAccount& account_;
  QString room_;
  int retries_ = 0;
};

}  // namespace canasta
