// "Network > Online...": signs in to an XMPP account (or creates one), shows
// the state and why a sign-in failed, and signs out. It does not block: the
// stream runs on a thread of its own and the answer comes as a signal. The
// address and a server given by hand are kept in the settings; the
// password only in the desktop's secret store, when one runs.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "storage/settings_store.h"
#include "xmpp/xmpp_account_qt.h"

namespace canasta {

class TOnlineDialog : public QDialog {
  Q_OBJECT

 public:
  TOnlineDialog(xmpp::TXmppAccount& account, SettingsStore& settings, QWidget* parent);

  QLineEdit* edAddress = nullptr;
  QLineEdit* edPassword = nullptr;
  QCheckBox* cbRemember = nullptr;
  QLabel* lbNoStore = nullptr;  // shown where no secret store runs
  QGroupBox* gbAdvanced = nullptr;
  QLineEdit* edServer = nullptr;
  QSpinBox* sbPort = nullptr;  // its lowest value: found from the address
  QCheckBox* cbRefuseStrangers = nullptr;
  QLabel* lbState = nullptr;
  QPushButton* bnSignIn = nullptr;
  QPushButton* bnCreate = nullptr;
  QPushButton* bnSignOut = nullptr;

  void SignInClick() { Begin(false); }
  void CreateClick() { Begin(true); }
  // Whether the desktop's secret store answered (known after the first read).
  bool StoreRuns() const { return storeRuns_; }

 private:
  void Begin(bool create);
  void SaveSettings();
  void LoadPassword();
  void ShowState(const QString& failure = {});

  xmpp::TXmppAccount& account_;
  SettingsStore& settings_;
  QString password_;  // for the secret store once signed in
  QString host_;
  int port_ = -1;
  bool created_ = false;  // a new account: signs in once its stream ends
  bool storeRuns_ = true;
};

}  // namespace canasta
