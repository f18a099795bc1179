// Network play in the window: the "&Network" menu commands, the connect
// dialog and the connecting window, the status-bar texts of the connection,
// and the session that the match events feed.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "app/link_switch.h"
#include "network/connect_dialog_qt.h"
#include "network/partner_warning.h"
#include "network/session.h"
#include "network/tcp_link_qt.h"

namespace canasta {

class TfmCanMain;
class TOnlinePlay;

class TNetworkPlay : public net::ISessionUi {
 public:
  explicit TNetworkPlay(TfmCanMain& window);
  ~TNetworkPlay() override;

  net::TSession& Session() { return *session_; }
  net::TTcpLink& Link() { return link_; }
  // Play over XMPP: the account, its windows and its link.
  TOnlinePlay& Online() { return *online_; }
  // The table has shown everything: the links go on with what waits.
  void EngineIdle();
  // Ends whichever connection runs (the window closes).
  void CloseLink() { switch_.Close(); }
  // An accepted invitation starts the game over XMPP, as a connection made
  // through the connect dialog would.
  void StartOnline(net::ILink& link, const std::string& playerName);

  // "&Connect to Opponent..."
  void ConnecttoPartner1Click();
  // An invitation from the command line: the connect dialog runs unseen with
  // the address and the role filled in; its checks and messages as usual.
  void AcceptInvitation(const QString& address, bool serve);
  // "&Disconnect" (also the connecting window's "&Cancel").
  void StopWaiting1Click();
  // Starts serving, or connecting to address when it is not empty.
  void StartConnection(const QString& address);
  // The window is closing: true when it may close.
  bool MayClose();

  // ISessionUi
  void CloseConnectingWindow() override;
  void ConnectionStateChanged(uint8_t state) override;
  // The chat and rule-difference windows.
  void OpenChatWindow() override;
  void CloseChatWindows() override;
  void Welcome(const TText& opponentName) override;
  void AddChatLine(const std::string& line) override;
  void CompareRules(const TRules& mine, const TRules& theirs) override;
  // One warning box about the partner at a time; later warnings are counted
  // into it. It does not block: the window goes on meanwhile.
  bool PartnerWarning(const TText& text) override;
  // Asked in a box that does not block; its answer goes to the session.
  std::optional<bool> AskToResume(const TText& question) override;

 private:
  // The connect dialog has closed (ok: with Connect): the attempt starts,
  // or everything of it ends.
  void BeginAttempt(net::TfmConnect& dialog, bool ok);

  TfmCanMain& window_;
  net::TTcpLink link_;
  TLinkSwitch switch_{link_};
  std::unique_ptr<net::TSession> session_;
  QPointer<net::TfmTryConnect> connecting_;
  net::TPartnerWarning partnerWarning_;
  QPointer<QMessageBox> partnerBox_;
  bool asServer_ = false;
  // After the session: it is attached to it.
  std::unique_ptr<TOnlinePlay> online_;
};

}  // namespace canasta
