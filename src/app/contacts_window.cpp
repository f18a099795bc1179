/*
 * Shows the account's contacts and pending subscription requests, and lets the user add a contact,
 * answer a request or invite a contact to a game. Refresh rebuilds both lists from the account
 * whenever the account signals a change of contacts, of requests or of sign-in state, and it keeps
 * the selected contact by its address. Each contact item carries its bare address and its can-play
 * flag in item data roles, so the buttons never parse the shown text. Selected enables Invite only
 * for a contact stored as able to play. Invite is a callback the owner sets; while it is unset,
 * the button does nothing.
 */
#include "app/contacts_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace canasta {

namespace {
// The data roles of each lvContacts item: the bare address, and whether the contact could play at
// the last Refresh.
constexpr int AddressRole = Qt::UserRole;
constexpr int CanPlayRole = Qt::UserRole + 1;
}  // namespace

TContactsWindow::TContactsWindow(xmpp::TXmppAccount& account, QWidget* parent)
    : QWidget(parent, Qt::Window), account_(account) {
  setObjectName("ContactsWindow");
  setWindowTitle(tr("Contacts"));
  auto* layout = new QVBoxLayout(this);
  lbState = new QLabel;
  lbState->setWordWrap(true);
  layout->addWidget(lbState);
  lvContacts = new QListWidget;
  layout->addWidget(lvContacts, 1);
  bnInvite = new QPushButton(tr("&Invite to a game"));
  layout->addWidget(bnInvite);

  auto* add = new QHBoxLayout;
  edAdd = new QLineEdit;
  edAdd->setPlaceholderText(tr("name@server"));
  bnAdd = new QPushButton(tr("&Add contact"));
  add->addWidget(edAdd, 1);
  add->addWidget(bnAdd);
  layout->addLayout(add);

  auto* requests = new QGroupBox(tr("Asking to be your contacts"));
  auto* requestsLayout = new QVBoxLayout(requests);
  lvRequests = new QListWidget;
  requestsLayout->addWidget(lvRequests);
  auto* answers = new QHBoxLayout;
  bnAccept = new QPushButton(tr("Acc&ept"));
  bnRefuse = new QPushButton(tr("&Refuse"));
  answers->addWidget(bnAccept);
  answers->addWidget(bnRefuse);
  requestsLayout->addLayout(answers);
  layout->addWidget(requests);

  connect(lvContacts, &QListWidget::currentRowChanged, this, [this] { Selected(); });
  connect(bnInvite, &QPushButton::clicked, this, [this] {
    // Does nothing when no contact is selected or no Invite callback is set.
    if (const QListWidgetItem* item = lvContacts->currentItem(); item && Invite)
      Invite(item->data(AddressRole).toString());
  });
  // Used by both the button and Enter. Text without an '@' is ignored and stays in the field.
  auto add1 = [this] {
    const QString address = edAdd->text().trimmed();
    if (!address.contains('@')) return;
    account_.AddContact(address);
    edAdd->clear();
  };
  connect(bnAdd, &QPushButton::clicked, this, add1);
  connect(edAdd, &QLineEdit::returnPressed, this, add1);
  connect(bnAccept, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(bnRefuse, &QPushButton::clicked, this, [this] { Answer(false); });
  connect(&account_, &xmpp::TXmppAccount::contactsChanged, this, &TContactsWindow::Refresh);
  connect(&account_, &xmpp::TXmppAccount::subscriptionRequested, this, &TContactsWindow::Refresh);
  connect(&account_, &xmpp::TXmppAccount::signedIn, this, &TContactsWindow::Refresh);
  connect(&account_, &xmpp::TXmppAccount::signedOut, this, &TContactsWindow::Refresh);
  // At least 360 by 420, larger if the layout asks for more.
  resize(sizeHint().expandedTo(QSize(360, 420)));
  Refresh();
}

void TContactsWindow::Refresh() {
  const bool signedIn = account_.State() == xmpp::TXmppAccount::TState::SignedIn;
  lbState->setText(signedIn ? tr("Signed in as %1.").arg(account_.Address())
                            : tr("Not signed in: sign in through Network > Online... first."));
  // The selection is remembered by address because clear() drops the items; it is selected again
  // below if that contact is still listed.
  const QString current =
      lvContacts->currentItem() ? lvContacts->currentItem()->data(AddressRole).toString() : "";
  lvContacts->clear();
  for (const xmpp::TContact& c : account_.Contacts()) {
    const QString name = c.Name.isEmpty() ? c.Address : tr("%1 (%2)").arg(c.Name, c.Address);
    // Checked in order: can play, then a non-empty Online, then a subscription of "none" or
    // "from", which shows as waiting for an answer, and otherwise offline.
    const QString presence = c.CanPlay()           ? tr("online, can play")
                             : !c.Online.isEmpty() ? tr("online")
                             : c.Subscription == "none" || c.Subscription == "from"
                                 ? tr("waiting for an answer")
                                 : tr("offline");
    auto* item = new QListWidgetItem(tr("%1 - %2").arg(name, presence), lvContacts);
    item->setData(AddressRole, c.Address);
    item->setData(CanPlayRole, c.CanPlay());
    if (c.Address == current) lvContacts->setCurrentItem(item);
  }
  lvRequests->clear();
  lvRequests->addItems(account_.SubscriptionRequests());
  // The first request is preselected, so Accept and Refuse act without a click.
  if (lvRequests->count() > 0) lvRequests->setCurrentRow(0);
  bnAccept->setEnabled(lvRequests->count() > 0);
  bnRefuse->setEnabled(lvRequests->count() > 0);
  edAdd->setEnabled(signedIn);
  bnAdd->setEnabled(signedIn);
  // Invite's state is worked out again for the rebuilt list and its restored selection.
  Selected();
}

// A linear search by the stored address, not by the shown text.
int TContactsWindow::Row(const QString& bare) const {
  for (int i = 0; i < lvContacts->count(); ++i)
    if (lvContacts->item(i)->data(AddressRole).toString() == bare) return i;
  return -1;
}

void TContactsWindow::Selected() {
  const QListWidgetItem* item = lvContacts->currentItem();
  bnInvite->setEnabled(item && item->data(CanPlayRole).toBool());
}

void TContactsWindow::Answer(bool accept) {
  const QListWidgetItem* item = lvRequests->currentItem();
  if (!item) return;
  // The request list shows the addresses as plain item text, and that text is what the account
  // gets back.
  const QString address = item->text();
  // Accepted, the account asks for the contact's presence in turn.
  account_.AnswerSubscription(address, accept);
  // Refreshed at once, so the answered request leaves the list.
  Refresh();
}

}  // namespace canasta
