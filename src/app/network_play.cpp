#include "app/network_play.h"

#include <QMessageBox>

#include "app/main_window.h"
#include "engine/game.h"
#include "table/qt_host.h"

namespace canasta {

TNetworkPlay::TNetworkPlay(TfmCanMain& window) : window_(window) {
  session_ = std::make_unique<net::TSession>(window.Game(), link_, *this);
  link_.Attach(*session_);
  link_.Warn = [this](const std::string& text) {
    window_.Host()->MessageBox(TMessageKind::Warning, text);
  };
  window.Events().Subscribe(session_.get());
}

TNetworkPlay::~TNetworkPlay() {
  window_.Events().Unsubscribe(session_.get());
  link_.Attach(*session_);
  link_.Close();
}

void TNetworkPlay::ConnecttoPartner1Click() {
  TGame& g = window_.Game();
  session_->SavedComputerLevel = g.ComputerLevel;
  net::TfmConnect dialog(window_.Settings(), QString::fromStdString(g.CurrentPlayerName), &window_);
  const bool ok = dialog.exec() == QDialog::Accepted;
  session_->NetPlayerName = dialog.PlayerName().toStdString();
  if (ok && dialog.AttemptValid) {
    asServer_ = dialog.AsServer();
    session_->StartAttempt(asServer_ ? net::RoleServer : net::RoleClient, true);
    StartConnection(asServer_ ? QString() : dialog.PartnerAddress());
  } else {
    link_.Close();
    session_->Disconnect();
  }
}

void TNetworkPlay::StartConnection(const QString& address) {
  if (connecting_) connecting_->close();
  const QString text = asServer_ ? "Waiting for opponent to connect..."
                                 : "Trying to (re)connect to " + address + "...";
  auto* w = new net::TfmTryConnect(text, &window_);
  w->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(w, &QDialog::rejected, &window_, [this] { StopWaiting1Click(); });
  connecting_ = w;
  w->show();
  w->tmTryConnect.start();
  if (asServer_)
    link_.Serve();
  else
    link_.ConnectAsClient(address);
}

void TNetworkPlay::StopWaiting1Click() {
  if (connecting_) connecting_->tmTryConnect.stop();
  if (session_->NetConnected && !window_.Host()->MessageBox(TMessageKind::Confirmation,
                                                            "Are you sure you want to disconnect?"))
    return;
  link_.Close();
  session_->Disconnect();
  CloseConnectingWindow();
}

bool TNetworkPlay::MayClose() {
  if (session_->ConnectionState != net::ConnectionEstablished) return true;
  return window_.Host()->MessageBox(
      TMessageKind::Confirmation,
      "You have a network game running. Are you sure you want to quit?");
}

void TNetworkPlay::CloseConnectingWindow() {
  if (!connecting_) return;
  connecting_->tmTryConnect.stop();
  // Closing by code is not the player's Cancel.
  QObject::disconnect(connecting_, &QDialog::rejected, &window_, nullptr);
  connecting_->close();
}

void TNetworkPlay::ConnectionStateChanged(uint8_t state) {
  SetNetworkMenuConnected(window_.Menu(), state != net::NotConnected);
  window_.Host()->ShowStatus(net::ConnectionStateText(state, window_.Game().OpponentName), false);
}

}  // namespace canasta
