/*
 * Shows a lobby room of the XMPP account: the room or a sign-in prompt, the members with their
 * free or playing state, an Invite button, a chat log and a line to speak into. Refresh rebuilds
 * the list and control states from the account on each lobby change and on sign-out. Join asks to
 * enter room_ when signed in and not yet in a room, on every show and on each sign-in while
 * visible. Failed joins are retried a few times before the log reports them.
 */
#include "app/lobby_window.h"

#include <QTimer>
#include <QVBoxLayout>

#include "app/online_words.h"

namespace canasta {

namespace {
// Each item keeps the bare nick under this role, apart from its "nick - state" text.
constexpr int NickRole = Qt::UserRole;
constexpr int JoinRetries = 3;
constexpr int JoinRetryMs = 500;
}  // namespace

TLobbyWindow::TLobbyWindow(xmpp::TXmppAccount& account, QString room, QWidget* parent)
    : QWidget(parent, Qt::Window), account_(account), room_(std::move(room)) {
  setObjectName("LobbyWindow");
  setWindowTitle(tr("Lobby"));
  auto* layout = new QVBoxLayout(this);
  lbRoom = new QLabel;
  lbRoom->setWordWrap(true);
  layout->addWidget(lbRoom);
  lvMembers = new QListWidget;
  layout->addWidget(lvMembers, 1);
  bnInvite = new QPushButton(tr("&Invite"));
  layout->addWidget(bnInvite);
  meLog = new QPlainTextEdit;
  meLog->setReadOnly(true);
  layout->addWidget(meLog, 1);
  edLine = new QLineEdit;
  edLine->setPlaceholderText(tr("Say something to everyone here"));
  layout->addWidget(edLine);

  connect(bnInvite, &QPushButton::clicked, this, [this] {
    // Nothing happens without a selected row or an Invite callback; the nick comes from NickRole,
    // not from the shown text.
    if (const QListWidgetItem* item = lvMembers->currentItem(); item && Invite)
      Invite(item->data(NickRole).toString());
  });
  connect(lvMembers, &QListWidget::currentRowChanged, this, [this] {
    const QListWidgetItem* item = lvMembers->currentItem();
    bnInvite->setEnabled(item && item->flags().testFlag(Qt::ItemIsEnabled));
  });
  connect(edLine, &QLineEdit::returnPressed, this, [this] {
    // Blank or whitespace-only lines are not sent; other lines go out untrimmed.
    if (edLine->text().trimmed().isEmpty()) return;
    account_.SayInLobby(edLine->text());
    edLine->clear();
  });
  connect(&account_, &xmpp::TXmppAccount::lobbyChanged, this, &TLobbyWindow::Refresh);
  connect(&account_, &xmpp::TXmppAccount::lobbyMessage, this,
          [this](const QString& nick, const QString& text) {
            meLog->appendPlainText(tr("%1: %2").arg(nick, text));
          });
  connect(&account_, &xmpp::TXmppAccount::lobbyFailed, this, [this](const QString& reason) {
    // A room that another player is creating at this moment refuses for a
    // moment: asked again a few times before it counts.
    if (retries_ < JoinRetries && !reason.contains(QLatin1String("taken"))) {
      // With JoinRetries at 3, failures with retries_ at 0, 1 and 2 are retried and the fourth is
      // logged; only a non-empty lobby sets the count back to 0.
      ++retries_;
      QTimer::singleShot(JoinRetryMs, this, [this] {
        // Skipped if the account signed out in the meantime.
        if (account_.State() == xmpp::TXmppAccount::TState::SignedIn)
          account_.JoinLobby(account_.LobbyRoom());
      });
      return;
    }
    meLog->appendPlainText(tr("Not in the lobby: %1.").arg(OnlineReasonText(reason)));
  });
  // Present once the room lists this player.
  connect(&account_, &xmpp::TXmppAccount::lobbyChanged, this, [this] {
    if (!account_.Lobby().isEmpty()) retries_ = 0;
  });
  connect(&account_, &xmpp::TXmppAccount::signedIn, this, [this] {
    // A hidden window waits for its showEvent to join.
    if (isVisible()) Join();
  });
  connect(&account_, &xmpp::TXmppAccount::signedOut, this, &TLobbyWindow::Refresh);
  resize(sizeHint().expandedTo(QSize(380, 460)));
  Refresh();
}

void TLobbyWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Join();
}

void TLobbyWindow::Join() {
  if (account_.State() == xmpp::TXmppAccount::TState::SignedIn && account_.LobbyRoom().isEmpty())
    account_.JoinLobby(room_);
  Refresh();
}

void TLobbyWindow::Refresh() {
  const bool signedIn = account_.State() == xmpp::TXmppAccount::TState::SignedIn;
  lbRoom->setText(!signedIn ? tr("Not signed in: sign in through Network > Online... first.")
                            : tr("Room %1").arg(account_.LobbyRoom()));
  // The part of the address before '@' is compared with each member's nick to disable one's own
  // entry.
  const QString ownNick = account_.Address().section('@', 0, 0);
  // The selected nick is kept across the clear, so the same member stays selected if still listed.
  const QString current =
      lvMembers->currentItem() ? lvMembers->currentItem()->data(NickRole).toString() : "";
  lvMembers->clear();
  for (const xmpp::TLobbyMember& m : account_.Lobby()) {
    auto* item = new QListWidgetItem(
        tr("%1 - %2").arg(m.Nick, m.Playing ? tr("playing") : tr("free")), lvMembers);
    item->setData(NickRole, m.Nick);
    // Nobody invites oneself or someone in a game.
    if (m.Nick == ownNick || m.Playing) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    if (m.Nick == current) lvMembers->setCurrentItem(item);
  }
  const QListWidgetItem* item = lvMembers->currentItem();
  bnInvite->setEnabled(item && item->flags().testFlag(Qt::ItemIsEnabled));
  // Chat is only possible while signed in.
  edLine->setEnabled(signedIn);
}

}  // namespace canasta
