// "Connect to Opponent": server or client, the machine's own addresses, the
// partner's address with its history; and "Network Canasta", the small
// window that shows a connection attempt running.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace canasta {
class SettingsStore;
}

namespace canasta::net {

constexpr int AddressHistoryLength = 10;

// Letters A-Z and a-z, digits and dots only.
bool IsAddressText(const QString& text);
// Four numbers 0..255 parted by dots ("192.168.0.2").
bool IsDottedAddress(const QString& text);
// How long a client tries without an answer before it asks whether to keep
// trying: NoAnswerMs, or CANASTA_NO_ANSWER_MS when it is set (tests).
constexpr int NoAnswerMs = 30000;
int NoAnswerWaitMs();
// The history after closing the dialog with text typed: newest first, no
// duplicates of the text, at most ten entries.
QStringList UpdatedHistory(const QStringList& history, const QString& text);
// The machine's own addresses in dotted form, loopback left out.
QStringList OwnAddresses();
// The first IPv4 address of a host name; empty when it has none. Names under
// the reserved ".invalid" domain never resolve and are not looked up.
QString ResolveHostName(const QString& name);
QStringList ReadAddressHistory(const SettingsStore& store);
void WriteAddressHistory(SettingsStore& store, const QStringList& history);

class TfmConnect : public QDialog {
  Q_OBJECT
 public:
  TfmConnect(SettingsStore& settings, const QString& playerName, QWidget* parent = nullptr);

  bool AsServer() const;
  QString PartnerAddress() const { return partnerAddress_; }
  QString PlayerName() const { return playerName_; }
  // Cleared when a host name could not be resolved, set again by a
  // successful Connect.
  bool AttemptValid = true;
  // Where "Refresh" finds the own addresses (the tests give their own).
  static inline std::function<QStringList()> AddressSource = OwnAddresses;

  QRadioButton* rbClient = nullptr;
  QRadioButton* rbServer = nullptr;
  QListWidget* lbIPAddress = nullptr;
  QComboBox* cbIPPartner = nullptr;
  QPushButton* bnConnect = nullptr;

  void RefreshAddresses();
  void bnConnectClick();

 protected:
  void done(int result) override;

 private:
  // Shows the group of the chosen role; refresh: list the own addresses
  // again when serving.
  void UpdateGroups(bool refresh);
  SettingsStore& settings_;
  QString playerName_;
  QString partnerAddress_;
  QGroupBox* own_ = nullptr;
  QGroupBox* partner_ = nullptr;
};

class TfmTryConnect : public QDialog {
  Q_OBJECT
 public:
  static constexpr int TickMs = 2000;
  static constexpr int Step = 5;
  TfmTryConnect(const QString& text, QWidget* parent = nullptr);
  // A client: without an answer after ms the window asks question, with
  // "Keep Trying" and "Stop"; until then the bar fills once instead of
  // starting over.
  void AskAfter(int ms, const QString& question);
  // Back to waiting, the bar empty, the question asked again after as long.
  void KeepTrying();
  bool Asking() const { return asking_; }
  QLabel* lbText = nullptr;
  QProgressBar* pbProgress = nullptr;
  QPushButton* bnKeepTrying = nullptr;
  QPushButton* bnCancel = nullptr;
  QTimer tmTryConnect;
  QTimer tmNoAnswer;

 private:
  void Ask();
  QString text_;
  QString question_;
  bool asking_ = false;
};

}  // namespace canasta::net
