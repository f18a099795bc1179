/*
 * Owns the XMPP account and link and turns the account's invitation signals into boxes on the game
 * window. Invite sends an invitation and shows a box with Cancel. Received shows Accept and
 * Decline, or declines at once while a network game runs. Boxes wait in boxes_ under the
 * invitation id until CloseBox takes them, which Accepted and Closed do first. Accepted then
 * starts the network game over link_.
 */
#include "app/online_play.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/contacts_window.h"
#include "app/lobby_window.h"
#include "app/main_window.h"
#include "app/network_play.h"
#include "app/online_dialog.h"
#include "app/online_words.h"
#include "storage/settings_keys.h"
#include "table/qt_host.h"

namespace canasta {
namespace {

// TOnlinePlay is not a QObject, so the translation context is given by name here.
QString Tr(const char* text) {
  return QCoreApplication::translate("TOnlinePlay", text);
}

template <typename T>
void Raise(T* w) {
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

// context_ receives every connection below, and it is declared after account_ and link_, so it is
// destroyed first and these connections end before the account does.
TOnlinePlay::TOnlinePlay(TfmCanMain& window, TNetworkPlay& network)
    : window_(window), network_(network) {
  account_.RefuseStrangers = ReadSetting(window_.Settings(), setting::OnlineRefuseStrangers);
  link_.Attach(network_.Session());
  link_.Warn = [this](const TText& text) { network_.PartnerWarning(text); };
  QObject::connect(&account_, &xmpp::TXmppAccount::invitationReceived, &context_,
                   [this](const xmpp::TInvitation& i) { Received(i); });
  QObject::connect(&account_, &xmpp::TXmppAccount::invitationAccepted, &context_,
                   [this](const xmpp::TInvitation& i) { Accepted(i); });
  QObject::connect(
      &account_, &xmpp::TXmppAccount::invitationClosed, &context_,
      [this](const xmpp::TInvitation& i, const QString& reason) { Closed(i, reason); });
}

// The dialog and windows are parented to window_, not owned here, so they are removed here while
// account_, which the sign-in dialog holds by reference, still exists. Boxes that were already
// closed have deleted themselves, and their QPointer is null.
TOnlinePlay::~TOnlinePlay() {
  for (const QPointer<QDialog>& box : boxes_)
    if (box) box->deleteLater();
  for (QWidget* w : std::initializer_list<QWidget*>{signIn_, contacts_, lobby_})
    if (w) delete w;
}

void TOnlinePlay::ShowSignIn() {
  if (!signIn_) signIn_ = new TOnlineDialog(account_, window_.Settings(), &window_);
  Raise(signIn_.data());
}

void TOnlinePlay::ShowContacts() {
  if (!contacts_) {
    contacts_ = new TContactsWindow(account_, &window_);
    contacts_->Invite = [this](const QString& whom) { Invite(whom); };
  }
  Raise(contacts_.data());
}

void TOnlinePlay::ShowLobby() {
  if (!lobby_) {
    lobby_ = new TLobbyWindow(
        account_, QString::fromStdString(ReadSetting(window_.Settings(), setting::OnlineLobbyRoom)),
        &window_);
    lobby_->Invite = [this](const QString& whom) { Invite(whom); };
  }
  Raise(lobby_.data());
}

// Every state other than NotConnected counts as busy, connecting included.
bool TOnlinePlay::Busy() const {
  return network_.Session().ConnectionState != net::NotConnected;
}

void TOnlinePlay::Status(const QString& text) {
  lastStatus_ = text;
  window_.Host()->ShowStatus(TText::Verbatim(text.toStdString()), false);
}

// Example: for "bob@srv/home" the bare address is "bob@srv". A contact with that address and a
// name gives the name. If "bob@srv" is the lobby room, "home" is returned. Otherwise the result is
// "bob".
QString TOnlinePlay::PartnerName(const QString& full) const {
  const QString bare = full.section('/', 0, 0);
  for (const xmpp::TContact& c : account_.Contacts())
    if (c.Address == bare && !c.Name.isEmpty()) return c.Name;
  // From the lobby the room's name for the player; otherwise the address's.
  if (!account_.LobbyRoom().isEmpty() && bare == account_.LobbyRoom()) return full.section('/', 1);
  return bare.section('@', 0, 0);
}

void TOnlinePlay::Invite(const QString& whom) {
  if (Busy()) {
    Status(Tr("End the running network game before inviting someone."));
    return;
  }
  // An empty id means the account sent no invitation, so no box is made.
  const QString id = account_.Invite(whom);
  if (id.isEmpty()) {
    Status(Tr("%1 cannot play Canasta now.").arg(whom.section('@', 0, 0)));
    return;
  }
  const xmpp::TInvitation invitation{id, whom, true, false};
  QDialog* box = NewBox(
      invitation, Tr("Waiting for %1 to answer your invitation...").arg(whom.section('@', 0, 0)));
  auto* buttons = box->findChild<QDialogButtonBox*>();
  buttons->addButton(QDialogButtonBox::Cancel);
  // Cancel only asks the account to cancel. The box is closed by CloseBox once the account reports
  // the invitation accepted or closed.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &context_,
                   [this, id] { account_.CancelInvitation(id); });
  box->show();
  Status(box->findChild<QLabel*>()->text());
}

QDialog* TOnlinePlay::NewBox(const xmpp::TInvitation& invitation, const QString& text) {
  auto* box = new QDialog(&window_);
  box->setObjectName(invitation.Outgoing ? "invitationSent" : "invitationReceived");
  box->setWindowTitle(Tr("Invitation"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(box);
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addWidget(new QDialogButtonBox);
  boxes_.insert(invitation.Id, box);
  return box;
}

void TOnlinePlay::CloseBox(const QString& id) {
  if (QPointer<QDialog> box = boxes_.take(id)) {
    // Closed by the answer, not by the player: no second answer goes out.
    box->findChild<QDialogButtonBox*>()->disconnect();
    box->close();
  }
}

// While a game runs, the invitation is declined at once and no box appears.
void TOnlinePlay::Received(const xmpp::TInvitation& invitation) {
  if (Busy()) {
    account_.AnswerInvitation(invitation.Id, false);
    return;
  }
  const QString name = PartnerName(invitation.Partner);
  QString text = Tr("%1 invites you to a game of Canasta.").arg(name);
  if (invitation.Stranger)
    text += QLatin1Char('\n') +
            Tr("%1 is not in your contacts (%2).").arg(name, invitation.Partner.section('/', 0, 0));
  QDialog* box = NewBox(invitation, text);
  auto* buttons = box->findChild<QDialogButtonBox*>();
  buttons->addButton(Tr("&Accept"), QDialogButtonBox::AcceptRole);
  buttons->addButton(Tr("&Decline"), QDialogButtonBox::RejectRole);
  const QString id = invitation.Id;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &context_, [this, id] {
    CloseBox(id);
    account_.AnswerInvitation(id, true);
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &context_, [this, id] {
    CloseBox(id);
    account_.AnswerInvitation(id, false);
  });
  box->show();
  box->raise();
  // The status bar gets only the first line, without the stranger note.
  Status(text.section('\n', 0, 0));
}

// The box closes even when busy, but then no game starts. The player name is the game's, or the
// part of the account address before the @ when that is empty. Network play is set up with the
// link before the link gets the invitation.
void TOnlinePlay::Accepted(const xmpp::TInvitation& invitation) {
  CloseBox(invitation.Id);
  if (Busy()) return;
  std::string player = window_.Game().CurrentPlayerName;
  if (player.empty()) player = account_.Address().section('@', 0, 0).toStdString();
  network_.StartOnline(link_, player);
  link_.Play(invitation);
}

void TOnlinePlay::Closed(const xmpp::TInvitation& invitation, const QString& reason) {
  CloseBox(invitation.Id);
  Status(InvitationClosedText(reason, PartnerName(invitation.Partner), invitation.Outgoing));
}

}  // namespace canasta
