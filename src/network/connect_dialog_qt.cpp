#include "network/connect_dialog_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "storage/settings_keys.h"
#include "table/dialog_title.h"

namespace canasta::net {

namespace {

// Room for a whole dotted address ("255.255.255.255") or a short host name.
constexpr int AddressColumns = 20;

}  // namespace

bool IsAddressText(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'))
      return false;
  }
  return true;
}

QStringList UpdatedHistory(const QStringList& history, const QString& text) {
  QStringList h = history;
  if (!text.isEmpty() && !h.contains(text)) h.prepend(text);
  while (h.size() > AddressHistoryLength) h.removeLast();
  return h;
}

QStringList OwnAddresses() {
  QStringList out;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) out << a.toString();
  return out;
}

QString ResolveHostName(const QString& name) {
  QString host = name;
  while (host.endsWith('.')) host.chop(1);
  if (host.compare("invalid", Qt::CaseInsensitive) == 0 ||
      host.endsWith(".invalid", Qt::CaseInsensitive))
    return {};
  const QHostInfo info = QHostInfo::fromName(name);
  for (const QHostAddress& a : info.addresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
  return {};
}

QStringList ReadAddressHistory(const SettingsStore& store) {
  QStringList h;
  for (int i = 0;; ++i) {
    const std::string path = std::string(setting::LANHist) + std::to_string(i);
    const std::string entry = store.ReadSetting(path, std::string());
    if (entry.empty()) break;
    h << QString::fromStdString(entry);
  }
  return h;
}

void WriteAddressHistory(SettingsStore& store, const QStringList& history) {
  for (int i = 0; i < history.size(); ++i)
    store.WriteSetting(std::string(setting::LANHist) + std::to_string(i), history[i].toStdString());
}

TfmConnect::TfmConnect(SettingsStore& settings, const QString& playerName, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(tr("Connect to Opponent"));
  // Without a selected player the own chat lines carry the name the scores
  // use, never the partner's word for the other side.
  playerName_ = playerName.isEmpty() ? tr("Player") : playerName;
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the size of the one group it shows, so switching the
  // role leaves no empty space behind.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* role = new QGroupBox(tr("Be the"), this);
  auto* roleLayout = new QHBoxLayout(role);
  rbClient = new QRadioButton(tr("Client"), role);
  rbServer = new QRadioButton(tr("Server"), role);
  roleLayout->addWidget(rbClient);
  roleLayout->addWidget(rbServer);
  layout->addWidget(role);

  own_ = new QGroupBox(tr("Your own IP Numbers"), this);
  auto* ownLayout = new QVBoxLayout(own_);
  lbIPAddress = new QListWidget(own_);
  ownLayout->addWidget(lbIPAddress);
  auto* ownButtons = new QHBoxLayout;
  auto* bnRefresh = new QPushButton(tr("Refresh"), own_);
  auto* bnCopy = new QPushButton(tr("Copy to clipboard"), own_);
  ownButtons->addWidget(bnRefresh);
  ownButtons->addWidget(bnCopy);
  ownLayout->addLayout(ownButtons);
  layout->addWidget(own_);

  partner_ = new QGroupBox(tr("IP number of your opponent"), this);
  auto* partnerLayout = new QHBoxLayout(partner_);
  cbIPPartner = new QComboBox(partner_);
  cbIPPartner->setEditable(true);
  cbIPPartner->setMaxVisibleItems(AddressHistoryLength);
  cbIPPartner->setMinimumContentsLength(AddressColumns);
  cbIPPartner->setInsertPolicy(QComboBox::NoInsert);
  cbIPPartner->addItems(ReadAddressHistory(settings_));
  cbIPPartner->setEditText(QString::fromStdString(ReadSetting(settings_, setting::LANAddress)));
  auto* bnPaste = new QPushButton(tr("Paste from clipboard"), partner_);
  partnerLayout->addWidget(cbIPPartner, 1);
  partnerLayout->addWidget(bnPaste);
  layout->addWidget(partner_);

  auto* buttons = new QDialogButtonBox(this);
  bnConnect = buttons->addButton(tr("Connect"), QDialogButtonBox::AcceptRole);
  bnConnect->setDefault(true);
  buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
  auto* bnHelp = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
  layout->addWidget(buttons);

  connect(rbClient, &QRadioButton::toggled, this, [this] { UpdateGroups(true); });
  connect(bnRefresh, &QPushButton::clicked, this, [this] { RefreshAddresses(); });
  connect(bnCopy, &QPushButton::clicked, this, [this] {
    if (lbIPAddress->count() == 1) lbIPAddress->setCurrentRow(0);
    const QListWidgetItem* item = lbIPAddress->currentItem();
    QApplication::clipboard()->setText(item ? item->text() : QString());
  });
  connect(bnPaste, &QPushButton::clicked, this,
          [this] { cbIPPartner->setEditText(QApplication::clipboard()->text()); });
  connect(cbIPPartner, &QComboBox::editTextChanged, this, [this] { UpdateGroups(false); });
  connect(bnConnect, &QPushButton::clicked, this, [this] { bnConnectClick(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(bnHelp, &QPushButton::clicked, this, [this] {
    QMessageBox::information(this, tr("Connect to Opponent"),
                             tr("One player chooses Server and waits; the other chooses Client, "
                                "types the server's IP number or host name and connects."));
  });

  const bool client = ReadSetting(settings_, setting::ServerOrClient);
  (client ? rbClient : rbServer)->setChecked(true);
  UpdateGroups(true);
  KeepTitleWhole(*this);
  QApplication::restoreOverrideCursor();
}

bool TfmConnect::AsServer() const {
  return rbServer->isChecked();
}

void TfmConnect::UpdateGroups(bool refresh) {
  const bool server = AsServer();
  own_->setVisible(server);
  partner_->setVisible(!server);
  // Only choosing the role refreshes: without an address, typing must not
  // bring the message back at every key.
  if (server && refresh) RefreshAddresses();
  bnConnect->setEnabled(server || !cbIPPartner->currentText().isEmpty());
}

void TfmConnect::RefreshAddresses() {
  lbIPAddress->clear();
  lbIPAddress->addItems(AddressSource ? AddressSource() : QStringList());
  if (lbIPAddress->count() == 0)
    QMessageBox::information(
        this, tr("Canasta"),
        tr("Canasta did not detect an IP address. Please connect to the network first"));
}

void TfmConnect::bnConnectClick() {
  bnConnect->setEnabled(false);
  if (AsServer()) {
    partnerAddress_.clear();
    // A name that failed before does not spoil the attempt the player
    // corrected it to.
    AttemptValid = true;
    accept();
    return;
  }
  const QString text = cbIPPartner->currentText();
  if (!IsAddressText(text)) {
    QMessageBox::warning(
        this, tr("Canasta"),
        tr("The IP Number of your opponent may only contain letters, digits and dots."));
    UpdateGroups(false);
    return;
  }
  QString address = text;
  bool hasLetter = false;
  for (QChar c : text) hasLetter = hasLetter || c.isLetter();
  if (hasLetter) {
    address = ResolveHostName(text);
    if (address.isEmpty() || address == "0.0.0.0") {
      QMessageBox::information(this, tr("Canasta"),
                               tr("Canasta could not resolve the opponent name."));
      AttemptValid = false;
      UpdateGroups(false);
      return;
    }
  }
  partnerAddress_ = address;
  AttemptValid = true;
  accept();
}

void TfmConnect::done(int result) {
  WriteSetting(settings_, setting::ServerOrClient, rbClient->isChecked());
  const QString text = cbIPPartner->currentText();
  WriteSetting(settings_, setting::LANAddress, text.toStdString());
  QStringList history;
  for (int i = 0; i < cbIPPartner->count(); ++i) history << cbIPPartner->itemText(i);
  WriteAddressHistory(settings_, UpdatedHistory(history, text));
  QDialog::done(result);
}

TfmTryConnect::TfmTryConnect(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Network Canasta"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  lbText = new QLabel(text, this);
  lbText->setTextFormat(Qt::PlainText);
  pbProgress = new QProgressBar(this);
  pbProgress->setRange(0, 99);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  bnCancel = new QPushButton(tr("&Cancel"), this);
  layout->addWidget(lbText);
  layout->addWidget(pbProgress);
  layout->addWidget(bnCancel, 0, Qt::AlignHCenter);
  tmTryConnect.setInterval(TickMs);
  connect(&tmTryConnect, &QTimer::timeout, this, [this] {
    const int next = pbProgress->value() + Step;
    pbProgress->setValue(next > pbProgress->maximum() ? 0 : next);
  });
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  KeepTitleWhole(*this);
}

}  // namespace canasta::net
