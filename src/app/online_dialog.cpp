/*
 * A dialog to sign in to, create, or sign out of an XMPP account. Its fields are filled from the
 * settings and, asynchronously, from the desktop password store. Begin writes the fields to the
 * settings and starts a registration or a sign-in on the account. The account's signals then
 * update the state label and the buttons through ShowState. After a registration, the signedOut
 * that follows triggers a sign-in with the password, host and port kept from Begin.
 * Refuse-strangers reaches the account and the settings at once on each toggle.
 */
#include "app/online_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/online_words.h"
#include "app/password_store.h"
#include "storage/settings_keys.h"

namespace canasta {
namespace {

// Port 0 means "found from the address". The spin box shows its special text at 0, and the value
// is stored as -1.
constexpr int PortFromAddress = 0;
constexpr int HighestPort = 65535;

}  // namespace

TOnlineDialog::TOnlineDialog(xmpp::TXmppAccount& account, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), account_(account), settings_(settings) {
  setObjectName("OnlineDialog");
  setWindowTitle(tr("Online"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  edAddress = new QLineEdit(QString::fromStdString(ReadSetting(settings_, setting::OnlineAddress)));
  edAddress->setPlaceholderText(tr("name@server"));
  form->addRow(tr("&Address:"), edAddress);
  edPassword = new QLineEdit;
  edPassword->setEchoMode(QLineEdit::Password);
  form->addRow(tr("&Password:"), edPassword);
  layout->addLayout(form);
  cbRemember = new QCheckBox(tr("&Remember the password in the desktop's password store"));
  cbRemember->setChecked(ReadSetting(settings_, setting::OnlineRememberPassword));
  layout->addWidget(cbRemember);
  lbNoStore = new QLabel(
      tr("No password store runs on this desktop: the password is asked at every sign-in."));
  lbNoStore->setWordWrap(true);
  lbNoStore->hide();
  layout->addWidget(lbNoStore);

  gbAdvanced = new QGroupBox(tr("Ad&vanced"));
  gbAdvanced->setCheckable(true);
  auto* advanced = new QFormLayout(gbAdvanced);
  edServer = new QLineEdit(QString::fromStdString(ReadSetting(settings_, setting::OnlineServer)));
  edServer->setPlaceholderText(tr("found from the address"));
  advanced->addRow(tr("&Server:"), edServer);
  sbPort = new QSpinBox;
  sbPort->setRange(PortFromAddress, HighestPort);
  sbPort->setSpecialValueText(tr("found from the address"));
  // A stored -1 is raised to 0, so the spin box shows "found from the address".
  sbPort->setValue(std::max(PortFromAddress, int(ReadSetting(settings_, setting::OnlinePort))));
  advanced->addRow(tr("Por&t:"), sbPort);
  // The Advanced box starts checked only when a server or a port is stored.
  gbAdvanced->setChecked(!edServer->text().isEmpty() || sbPort->value() != PortFromAddress);
  layout->addWidget(gbAdvanced);

  cbRefuseStrangers = new QCheckBox(tr("Re&fuse invitations from people not in my contacts"));
  cbRefuseStrangers->setChecked(ReadSetting(settings_, setting::OnlineRefuseStrangers));
  account_.RefuseStrangers = cbRefuseStrangers->isChecked();
  connect(cbRefuseStrangers, &QCheckBox::toggled, this, [this](bool on) {
    account_.RefuseStrangers = on;
    WriteSetting(settings_, setting::OnlineRefuseStrangers, on);
    settings_.Save();
  });
  layout->addWidget(cbRefuseStrangers);

  lbState = new QLabel;
  lbState->setObjectName("onlineState");
  lbState->setWordWrap(true);
  layout->addWidget(lbState);

  auto* buttons = new QDialogButtonBox;
  bnSignIn = buttons->addButton(tr("Sign &in"), QDialogButtonBox::AcceptRole);
  bnCreate = buttons->addButton(tr("&Create account"), QDialogButtonBox::ActionRole);
  bnSignOut = buttons->addButton(tr("Sign &out"), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  bnSignIn->setDefault(true);
  // Sign in keeps the dialog open: the state shows there.
  disconnect(buttons, &QDialogButtonBox::accepted, nullptr, nullptr);
  connect(bnSignIn, &QPushButton::clicked, this, [this] { SignInClick(); });
  connect(bnCreate, &QPushButton::clicked, this, [this] { CreateClick(); });
  connect(bnSignOut, &QPushButton::clicked, this, [this] { account_.SignOut(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(buttons);

  connect(&account_, &xmpp::TXmppAccount::signedIn, this, [this] {
    // The password is stored only after a successful sign-in with Remember checked. The in-memory
    // copy is cleared either way.
    if (cbRemember->isChecked() && !password_.isEmpty())
      StorePassword(edAddress->text().trimmed(), password_, this, [this](bool stored) {
        storeRuns_ = stored;
        lbNoStore->setVisible(!stored);
      });
    password_.clear();
    ShowState();
  });
  connect(&account_, &xmpp::TXmppAccount::registered, this, [this] {
    lbState->setText(tr("The account %1 is created.").arg(edAddress->text().trimmed()));
    created_ = true;
  });
  connect(&account_, &xmpp::TXmppAccount::signedOut, this, [this](const QString& reason) {
    // registered sets created_, so the end of the new account's stream leads to a sign-in rather
    // than a failure message.
    if (created_) {
      // The stream of the new account ends at once: it signs in now.
      created_ = false;
      account_.SignIn(edAddress->text().trimmed(), password_, host_, port_);
      lbState->setText(tr("Signing in as %1...").arg(edAddress->text().trimmed()));
      return;
    }
    password_.clear();
    // The reason "signed out" is the player's own sign-out, so no failure text is shown for it.
    ShowState(reason == QLatin1String("signed out") ? QString() : reason);
  });
  LoadPassword();
  ShowState();
}

// The answer comes by callback. The password field is filled only when a store runs, the field is
// still empty, and the address has not changed since the question was asked.
void TOnlineDialog::LoadPassword() {
  // Asked also without an address: the dialog says at once when no store runs.
  const QString address = edAddress->text().trimmed();
  ReadPassword(address.isEmpty() ? QStringLiteral("-") : address, this,
               [this, address](bool available, const QString& password) {
                 storeRuns_ = available;
                 lbNoStore->setVisible(!available);
                 if (available && !address.isEmpty() && edPassword->text().isEmpty() &&
                     edAddress->text().trimmed() == address)
                   edPassword->setText(password);
               });
}

// Without Advanced, an empty server and port -1 are stored, so both are found from the address.
void TOnlineDialog::SaveSettings() {
  WriteSetting(settings_, setting::OnlineAddress, edAddress->text().trimmed().toStdString());
  const bool advanced = gbAdvanced->isChecked();
  WriteSetting(settings_, setting::OnlineServer,
               advanced ? edServer->text().trimmed().toStdString() : std::string());
  WriteSetting(settings_, setting::OnlinePort,
               int32_t(advanced && sbPort->value() != PortFromAddress ? sbPort->value() : -1));
  WriteSetting(settings_, setting::OnlineRememberPassword, cbRemember->isChecked());
  settings_.Save();
}

// An empty address or password stops here with a message and saves nothing. Once started, Sign in
// and Create stay disabled until a signal from the account calls ShowState.
void TOnlineDialog::Begin(bool create) {
  const QString address = edAddress->text().trimmed();
  if (address.isEmpty() || edPassword->text().isEmpty()) {
    lbState->setText(tr("Enter your address and password first."));
    return;
  }
  SaveSettings();
  // With Remember unchecked, any password stored for this address is removed.
  if (!cbRemember->isChecked()) ForgetPassword(address);
  password_ = edPassword->text();
  const bool advanced = gbAdvanced->isChecked();
  host_ = advanced ? edServer->text().trimmed() : QString();
  port_ = advanced && sbPort->value() != PortFromAddress ? sbPort->value() : -1;
  created_ = false;
  if (create)
    account_.Register(address, password_, host_, port_);
  else
    account_.SignIn(address, password_, host_, port_);
  // Not kept on screen once given: the store or the next sign-in brings it.
  if (!cbRemember->isChecked()) edPassword->clear();
  lbState->setText(create ? tr("Creating the account %1...").arg(address)
                          : tr("Signing in as %1...").arg(address));
  bnSignIn->setEnabled(false);
  bnCreate->setEnabled(false);
  bnSignOut->setEnabled(true);
}

// Sign in and Create are enabled only when signed out, and Sign out in every other state. A
// failure message takes precedence over the state text. States between signed out and signed in
// leave the label as Begin set it.
void TOnlineDialog::ShowState(const QString& failure) {
  const xmpp::TXmppAccount::TState state = account_.State();
  bnSignIn->setEnabled(state == xmpp::TXmppAccount::TState::SignedOut);
  bnCreate->setEnabled(state == xmpp::TXmppAccount::TState::SignedOut);
  bnSignOut->setEnabled(state != xmpp::TXmppAccount::TState::SignedOut);
  if (!failure.isEmpty())
    lbState->setText(tr("Not signed in: %1.").arg(OnlineReasonText(failure)));
  else if (state == xmpp::TXmppAccount::TState::SignedIn)
    lbState->setText(tr("Signed in as %1.").arg(account_.Address()));
  else if (state == xmpp::TXmppAccount::TState::SignedOut)
    lbState->setText(tr("Not signed in."));
}

}  // namespace canasta
