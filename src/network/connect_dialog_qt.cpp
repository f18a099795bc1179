/*
 * Builds the network connect dialog and the connecting window. TfmConnect shows only the chosen
 * role's group. A client's text must be letters, digits and dots: it must be a dotted address when
 * it has no letter, and it is resolved to an IPv4 address when it has one. The result goes to
 * partnerAddress_ and AttemptValid. done saves the role, the address and the history however the
 * dialog closes. TfmTryConnect fills a progress bar from a timer and, after AskAfter's wait, asks
 * whether to keep trying.
 */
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
#include <algorithm>

#include "storage/settings_keys.h"
#include "table/dialog_title.h"

namespace canasta::net {

namespace {

// Room for a whole dotted address ("255.255.255.255") or a short host name.
constexpr int AddressColumns = 20;
// The connecting window's text: a line of a short message box.
constexpr int TextColumns = 45;

}  // namespace

// Any other character, spaces included, fails the test. Empty text passes; bnConnectClick refuses
// it earlier.
bool IsAddressText(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'))
      return false;
  }
  return true;
}

bool IsDottedAddress(const QString& text) {
  const QStringList parts = text.split('.');
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    bool ok = false;
    const int n = part.toInt(&ok);
    if (part.isEmpty() || part.size() > 3 || !ok || n < 0 || n > 255) return false;
    // toInt accepts a sign such as "+1"; this loop turns that down.
    for (QChar c : part)
      if (!c.isDigit()) return false;
  }
  return true;
}

int NoAnswerWaitMs() {
  // The call gives 0 when the variable is unset or not a number, so only a positive value replaces
  // NoAnswerMs.
  const int n = qEnvironmentVariableIntValue("CANASTA_NO_ANSWER_MS");
  return n > 0 ? n : NoAnswerMs;
}

QStringList UpdatedHistory(const QStringList& history, const QString& text) {
  QStringList h = history;
  // Text already in the list keeps its old position. New text goes to the front, and the oldest
  // entries fall off the end.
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

// Names ending in "invalid" are refused without a lookup; trailing dots are stripped only for that
// test. The lookup blocks and returns the first IPv4 address, or empty.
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
  // Reads numbered keys until the first empty entry, so an empty entry ends the history.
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
  // The wait cursor covers the whole construction and is restored at its end.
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
  // The edit text is set after the items are added, so the last typed address shows instead of the
  // first history entry.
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

  // toggled fires on both check and uncheck of rbClient, so switching either way updates the
  // groups.
  connect(rbClient, &QRadioButton::toggled, this, [this] { UpdateGroups(true); });
  connect(bnRefresh, &QPushButton::clicked, this, [this] { RefreshAddresses(); });
  connect(bnCopy, &QPushButton::clicked, this, [this] {
    // A lone address is copied without being selected first. With several and none selected, empty
    // text is copied.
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

  // A stored true means Client.
  const bool client = ReadSetting(settings_, setting::ServerOrClient);
  (client ? rbClient : rbServer)->setChecked(true);
  // Choosing Server leaves rbClient unchecked without any toggle, so the groups are set up here
  // explicitly.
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
  // The button is enabled for a server, or for a client with some text typed.
  bnConnect->setEnabled(server || !cbIPPartner->currentText().isEmpty());
}

void TfmConnect::RefreshAddresses() {
  lbIPAddress->clear();
  // With AddressSource unset, the list stays empty and the message appears.
  lbIPAddress->addItems(AddressSource ? AddressSource() : QStringList());
  if (lbIPAddress->count() == 0)
    QMessageBox::information(
        this, tr("Canasta"),
        tr("Canasta did not detect an IP address. Please connect to the network first"));
}

void TfmConnect::bnConnectClick() {
  // The button is disabled at once; each failing path re-enables it through UpdateGroups.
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
  if (text.isEmpty()) {
    QMessageBox::warning(this, tr("Canasta"),
                         tr("Type the IP number or the host name of your opponent."));
    UpdateGroups(false);
    return;
  }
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
  if (!hasLetter && !IsDottedAddress(text)) {
    // Tried, it would fail for ever; the player learns at once instead.
    QMessageBox::warning(this, tr("Canasta"),
                         tr("%1 is not an IP number. An IP number is four numbers from 0 to 255 "
                            "parted by dots, such as 192.168.0.2.")
                             .arg(text));
    UpdateGroups(false);
    return;
  }
  if (hasLetter) {
    address = ResolveHostName(text);
    if (address.isEmpty() || address == "0.0.0.0") {
      QMessageBox::information(this, tr("Canasta"),
                               tr("Canasta could not resolve the opponent name."));
      // Only a failed lookup clears AttemptValid; text errors leave it as it was.
      AttemptValid = false;
      UpdateGroups(false);
      return;
    }
  }
  partnerAddress_ = address;
  AttemptValid = true;
  accept();
}

// done runs on accept and reject alike, so Cancel also saves the role, the address and the
// history.
void TfmConnect::done(int result) {
  WriteSetting(settings_, setting::ServerOrClient, rbClient->isChecked());
  const QString text = cbIPPartner->currentText();
  WriteSetting(settings_, setting::LANAddress, text.toStdString());
  QStringList history;
  for (int i = 0; i < cbIPPartner->count(); ++i) history << cbIPPartner->itemText(i);
  // The history is the combo's items, with the current text put first when it is new.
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
  // The range holds 100 values; the bar takes (maximum + 1) / Step ticks to fill.
  pbProgress->setRange(0, 99);
  pbProgress->setValue(0);
  pbProgress->setTextVisible(false);
  // The question after a while without an answer wraps within this width.
  lbText->setWordWrap(true);
  lbText->setMinimumWidth(lbText->fontMetrics().averageCharWidth() * TextColumns);
  text_ = text;
  bnKeepTrying = new QPushButton(tr("&Keep Trying"), this);
  bnKeepTrying->hide();
  bnCancel = new QPushButton(tr("&Cancel"), this);
  layout->addWidget(lbText);
  layout->addWidget(pbProgress);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(bnKeepTrying);
  buttons->addWidget(bnCancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  tmTryConnect.setInterval(TickMs);
  connect(&tmTryConnect, &QTimer::timeout, this, [this] {
    // On overflow, a server with no question wraps back to 0 and keeps cycling, while a client's
    // bar stays full.
    const int next = pbProgress->value() + Step;
    // A client's bar fills once, up to its question; a server waits on.
    if (next > pbProgress->maximum())
      pbProgress->setValue(question_.isEmpty() ? 0 : pbProgress->maximum());
    else
      pbProgress->setValue(next);
  });
  tmNoAnswer.setSingleShot(true);
  connect(&tmNoAnswer, &QTimer::timeout, this, [this] { Ask(); });
  connect(bnKeepTrying, &QPushButton::clicked, this, [this] { KeepTrying(); });
  connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
  KeepTitleWhole(*this);
}

void TfmTryConnect::AskAfter(int ms, const QString& question) {
  question_ = question;
  // The bar's steps spread over the wait, so it is full when the question comes.
  const int steps = (pbProgress->maximum() + 1) / Step;
  tmTryConnect.setInterval(std::max(1, ms / steps));
  tmNoAnswer.setInterval(ms);
  KeepTrying();
}

// Restores the waiting text, button and bar. The no-answer timer restarts only when a question was
// set, so a server without one never asks.
void TfmTryConnect::KeepTrying() {
  asking_ = false;
  lbText->setText(text_);
  bnKeepTrying->hide();
  bnCancel->setText(tr("&Cancel"));
  pbProgress->setValue(0);
  tmTryConnect.start();
  if (!question_.isEmpty()) tmNoAnswer.start();
}

// Keep Trying becomes the default button so Enter continues. adjustSize lets the window fit the
// question's wrapped lines.
void TfmTryConnect::Ask() {
  // The attempts go on meanwhile: a partner who starts now still connects.
  asking_ = true;
  tmTryConnect.stop();
  pbProgress->setValue(pbProgress->maximum());
  lbText->setText(question_);
  bnKeepTrying->show();
  bnCancel->setText(tr("&Stop"));
  bnKeepTrying->setDefault(true);
  adjustSize();
}

}  // namespace canasta::net
