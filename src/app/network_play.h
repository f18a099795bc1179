// Network play in the window: the "&Network" menu commands, the connect
// dialog and the connecting window, the status-bar texts of the connection,
// and the session that the match events feed.
#pragma once

#include <QPointer>
#include <memory>

#include "network/connect_dialog_qt.h"
#include "network/session.h"
#include "network/tcp_link_qt.h"

namespace canasta {

class TfmCanMain;

class TNetworkPlay : public net::ISessionUi {
 public:
  explicit TNetworkPlay(TfmCanMain& window);
  ~TNetworkPlay() override;

  net::TSession& Session() { return *session_; }
  net::TTcpLink& Link() { return link_; }

  // "&Connect to Opponent..."
  void ConnecttoPartner1Click();
  // "&Disconnect" (also the connecting window's "&Cancel").
  void StopWaiting1Click();
  // Starts serving, or connecting to address when it is not empty.
  void StartConnection(const QString& address);
  // The window is closing: true when it may close.
  bool MayClose();

  // ISessionUi
  void CloseConnectingWindow() override;
  void ConnectionStateChanged(uint8_t state) override;

 private:
  TfmCanMain& window_;
  net::TTcpLink link_;
  std::unique_ptr<net::TSession> session_;
  QPointer<net::TfmTryConnect> connecting_;
  bool asServer_ = false;
};

}  // namespace canasta
