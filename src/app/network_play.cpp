/*
 * TNetworkPlay holds the TCP link, a switch that picks which link the session uses, the session
 * fed by the window's match events, and the XMPP online play. The connect dialog or a command-line
 * invitation leads to BeginAttempt, which starts the session's attempt and then StartConnection,
 * which shows the connecting window and either serves or connects. Disconnect, the connecting
 * window's Cancel, or a refused dialog closes the switch and disconnects the session. The session
 * reports back through the ISessionUi methods, which update the Network menu, the status bar, the
 * chat windows and the warning boxes.
 */
#include "app/network_play.h"

#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>

#include "app/main_window.h"
#include "app/network_windows.h"
#include "app/online_play.h"
#include "engine/game.h"
#include "table/engine_text.h"
#include "table/plain_text.h"
#include "table/qt_host.h"

namespace canasta {

// The session is made before the link is attached to it and before online play, which is attached
// to it. The link's warnings go to PartnerWarning, and the window's match events reach the session
// through the subscription.
TNetworkPlay::TNetworkPlay(TfmCanMain& window) : window_(window) {
  session_ = std::make_unique<net::TSession>(window.Game(), switch_, *this);
  link_.Attach(*session_);
  link_.Warn = [this](const TText& text) { PartnerWarning(text); };
  window.Events().Subscribe(session_.get());
  online_ = std::make_unique<TOnlinePlay>(window, *this);
}

// The session is unsubscribed first, so no window event reaches it while the links are being taken
// down. Online play goes before the TCP link is closed.
TNetworkPlay::~TNetworkPlay() {
  window_.Events().Unsubscribe(session_.get());
  switch_.Close();
  online_.reset();
  link_.Attach(*session_);
  link_.Close();
}

void TNetworkPlay::EngineIdle() {
  link_.EngineIdle();
  online_->EngineIdle();
}

// The computer level is kept in the session before network play changes the game. The TCP link is
// closed, and the switch moves to the XMPP link that was passed in.
void TNetworkPlay::StartOnline(net::ILink& link, const std::string& playerName) {
  TGame& g = window_.Game();
  session_->SavedComputerLevel = g.ComputerLevel;
  session_->NetPlayerName = playerName;
  link_.Close();
  switch_.Use(link);
}

// The switch returns to the TCP link before the dialog runs. Whether the dialog was accepted and
// whether the attempt is valid are both judged in BeginAttempt.
void TNetworkPlay::ConnecttoPartner1Click() {
  switch_.Use(link_);
  TGame& g = window_.Game();
  session_->SavedComputerLevel = g.ComputerLevel;
  net::TfmConnect dialog(window_.Settings(), QString::fromStdString(g.CurrentPlayerName), &window_);
  BeginAttempt(dialog, dialog.exec() == QDialog::Accepted);
}

void TNetworkPlay::AcceptInvitation(const QString& address, bool serve) {
  switch_.Use(link_);
  TGame& g = window_.Game();
  session_->SavedComputerLevel = g.ComputerLevel;
  net::TfmConnect dialog(window_.Settings(), QString::fromStdString(g.CurrentPlayerName), &window_);
  dialog.cbIPPartner->setEditText(address);
  (serve ? dialog.rbServer : dialog.rbClient)->setChecked(true);
  // This runs the dialog's own checks and messages without showing the dialog. Its result tells
  // whether those checks passed.
  dialog.bnConnectClick();
  const bool ok = dialog.result() == QDialog::Accepted;
  // Refused, it still stores its settings as when it is closed.
  if (!ok) dialog.reject();
  BeginAttempt(dialog, ok);
}

// The player name is taken from the dialog even when no attempt starts. A server waits for its
// partner, so it passes an empty address. A cancelled or invalid dialog closes the switch and ends
// the session's connection.
void TNetworkPlay::BeginAttempt(net::TfmConnect& dialog, bool ok) {
  session_->NetPlayerName = dialog.PlayerName().toStdString();
  if (ok && dialog.AttemptValid) {
    asServer_ = dialog.AsServer();
    session_->StartAttempt(asServer_ ? net::RoleServer : net::RoleClient, true);
    StartConnection(asServer_ ? QString() : dialog.PartnerAddress());
  } else {
    switch_.Close();
    session_->Disconnect();
  }
}

// Any earlier connecting window is closed first, so at most one is open. connecting_ is a QPointer
// and becomes null once the window deletes itself on close.
void TNetworkPlay::StartConnection(const QString& address) {
  if (connecting_) connecting_->close();
  const QString text =
      asServer_ ? QCoreApplication::translate("TNetworkPlay", "Waiting for opponent to connect...")
                : QCoreApplication::translate("TNetworkPlay", "Trying to (re)connect to %1...")
                      .arg(address);
  auto* w = new net::TfmTryConnect(text, &window_);
  w->setAttribute(Qt::WA_DeleteOnClose);
  // The window's Cancel (rejected) runs the same path as the Disconnect command.
  QObject::connect(w, &QDialog::rejected, &window_, [this] { StopWaiting1Click(); });
  connecting_ = w;
  // Centred on the screen, not over the table: it belongs to the connection.
  w->adjustSize();
  if (const QScreen* screen = window_.screen())
    w->move(screen->availableGeometry().center() - w->rect().center());
  w->show();
  // A server starts the retry timer and listens. A client shows the no-answer hint after
  // NoAnswerWaitMs and connects to the address.
  if (asServer_) {
    w->tmTryConnect.start();
    link_.Serve();
    return;
  }
  w->AskAfter(net::NoAnswerWaitMs(),
              QCoreApplication::translate("TNetworkPlay",
                                          "Nobody answers at %1. Your opponent must first choose "
                                          "Server in Connect to Opponent and press Connect.")
                  .arg(address));
  link_.ConnectAsClient(address);
}

void TNetworkPlay::StopWaiting1Click() {
  if (connecting_) connecting_->tmTryConnect.stop();
  // While connected, the player must confirm. Answering No leaves the connection running.
  if (session_->NetConnected &&
      !window_.Host()->MessageNow(TMessageKind::Confirmation, net::DisconnectQuestion))
    return;
  switch_.Close();
  session_->Disconnect();
  CloseConnectingWindow();
  // The connection's words leave the status bar: the game goes on.
  window_.Game().ShowTurnPhaseText();
}

bool TNetworkPlay::MayClose() {
  // Only an established connection asks. In every other state, including a running attempt, the
  // window may close at once.
  if (session_->ConnectionState != net::ConnectionEstablished) return true;
  return window_.Host()->MessageNow(
      TMessageKind::Confirmation,
      TText::Verbatim(
          QCoreApplication::translate(
              "TNetworkPlay", "You have a network game running. Are you sure you want to quit?")
              .toStdString()));
}

void TNetworkPlay::CloseConnectingWindow() {
  if (!connecting_) return;
  connecting_->tmTryConnect.stop();
  connecting_->tmNoAnswer.stop();
  // Closing by code is not the player's Cancel.
  QObject::disconnect(connecting_, &QDialog::rejected, &window_, nullptr);
  connecting_->close();
}

void TNetworkPlay::OpenChatWindow() {
  window_.NetworkWindows().Open(session_->NetPlayerName);
}

void TNetworkPlay::CloseChatWindows() {
  window_.NetworkWindows().Close();
}

void TNetworkPlay::Welcome(const TText& opponentName) {
  window_.NetworkWindows().Welcome(Translated(opponentName).toStdString());
}

void TNetworkPlay::AddChatLine(const std::string& line) {
  window_.NetworkWindows().ChatReceived(line);
}

void TNetworkPlay::CompareRules(const TRules& /*mine*/, const TRules& theirs) {
  window_.NetworkWindows().RulesReceived(theirs);
}

bool TNetworkPlay::PartnerWarning(const TText& text) {
  // With no box open, the counter starts afresh. When Add returns false, the text joins the open
  // box, which then shows the counted text. Otherwise a new, non-blocking box opens, and closing
  // it resets the counter. Every path returns true.
  if (!partnerBox_) partnerWarning_.Closed();
  if (!partnerWarning_.Add(text)) {
    partnerBox_->setText(Translated(partnerWarning_.Text()));
    ShowAsPlainText(*partnerBox_);
    return true;
  }
  auto* box =
      new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("TNetworkPlay", "Warning"),
                      Translated(text), QMessageBox::Ok, &window_);
  ShowAsPlainText(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QDialog::finished, &window_, [this] { partnerWarning_.Closed(); });
  partnerBox_ = box;
  box->show();
  return true;
}

// Returns nullopt at once, because the answer arrives later in the finished handler. Any result
// other than Yes, including closing the box, counts as No. After answering, EngineIdle lets the
// links go on with whatever was waiting.
std::optional<bool> TNetworkPlay::AskToResume(const TText& question) {
  auto* box = new QMessageBox(QMessageBox::Question,
                              QCoreApplication::translate("TNetworkPlay", "Resume a saved game"),
                              Translated(question), QMessageBox::Yes | QMessageBox::No, &window_);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The table waits for the answer: the partner's position may replace it.
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(QMessageBox::No);
  box->setObjectName("resumeQuestion");
  QObject::connect(box, &QDialog::finished, &window_, [this](int result) {
    if (session_) session_->AnswerResume(result == QMessageBox::Yes);
    EngineIdle();
  });
  box->show();
  return std::nullopt;
}

// Any state except NotConnected sets the connected menu items. The status bar shows the state text
// with the opponent's name. Only NotConnected goes on to free the player in the lobby and to
// continue the game.
void TNetworkPlay::ConnectionStateChanged(uint8_t state) {
  SetNetworkMenuConnected(window_.Menu(), state != net::NotConnected);
  window_.Host()->ShowStatus(net::ConnectionStateText(state, window_.Game().OpponentNameText()),
                             false);
  if (state != net::NotConnected) return;
  // The lobby shows this player free again, however the game ended.
  online_->Account().GameEnded({});
  // The game goes on against the computer, also in the partner's turn.
  window_.ContinueOpponentTurnLater();
}

}  // namespace canasta
