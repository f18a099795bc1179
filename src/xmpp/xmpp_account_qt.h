// An XMPP account as the windows and canasta-cli see it: sign in (or create
// the account first), the contacts with their presence and whether their
// program can play, subscriptions, invitations to a game, the lobby room,
// and the game lines of a running game. Lives on the window's thread; the
// stream itself runs on the worker's (xmpp_worker.h), so nothing here
// blocks. The password stays in memory only.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>

#include "xmpp/xmpp_worker.h"

namespace canasta::xmpp {

// How long the program's end waits for the stream to close in good order.
constexpr int FarewellWaitMs = 1000;
// A sign-in that has not come up this long after it started is given up.
constexpr int SignInTimeoutMs = 15000;
// An invitation nobody answers this long is over on both sides.
// CANASTA_INVITATION_MS replaces it (tests).
constexpr int InvitationTimeoutMs = 60000;
constexpr int InvitationGraceMs = 5000;
// The lobby room when the settings name none, on the server's conference service.
constexpr const char* DefaultLobbyRoom = "canasta";

struct TContact {
  QString Address;        // bare: ann@example.org
  QString Name;           // as the roster names it, may be empty
  QString Subscription;   // none, to, from, both
  QStringList Online;     // full addresses of its available resources
  QSet<QString> Players;  // those of them whose program can play
  bool CanPlay() const { return !Players.isEmpty(); }
};

struct TLobbyMember {
  QString Nick;
  QString Address;  // the full address when the room shows it
  bool Playing = false;
};

struct TInvitation {
  QString Id;
  QString Partner;  // the full address the game goes to
  bool Outgoing = false;
  bool Stranger = false;  // not in the contacts
};

class TXmppAccount : public QObject, private IWorkerEvents {
  Q_OBJECT

 public:
  enum class TState { SignedOut, SigningIn, SignedIn };

  explicit TXmppAccount(QObject* parent = nullptr);
  ~TXmppAccount() override;

  // Host empty and port -1: found from the address.
  void SignIn(const QString& address, const QString& password, const QString& host = {},
              int port = -1);
  // Creates the account (in-band registration); registered() then signedOut().
  void Register(const QString& address, const QString& password, const QString& host = {},
                int port = -1);
  void SignOut();
  TState State() const { return state_; }
  // The full address while signed in.
  QString Address() const { return address_; }

  QList<TContact> Contacts() const;
  // Asks to see the contact's presence (a subscription request).
  void AddContact(const QString& bare);
  void AnswerSubscription(const QString& bare, bool accept);
  QStringList SubscriptionRequests() const { return requests_; }

  // An invitation from someone outside the contacts is refused at once
  // instead of asked.
  bool RefuseStrangers = false;
  // To a contact (its first resource that can play), a full address or a
  // lobby name; the id, or empty when nobody there can play.
  QString Invite(const QString& whom);
  // Accept or decline an incoming invitation; false when there is none.
  bool AnswerInvitation(const QString& id, bool accept);
  void CancelInvitation(const QString& id);
  QList<TInvitation> Invitations() const { return invitations_.values(); }

  // A game line to the partner's full address.
  void SendLine(const QString& to, const QByteArray& bytes);
  // The partner hears when this program goes away (directed presence), and
  // the lobby shows whether it plays.
  void GameStarted(const QString& partner);
  // The partner is told that the game's connection is over (gameClosed there);
  // an empty partner only shows this player free again in the lobby.
  void GameEnded(const QString& partner);

  // Joins the room under the account's name: a bare address, or a name
  // (empty: the default) on the conference service that service discovery
  // finds on the account's server. lobbyChanged once joined.
  void JoinLobby(const QString& room = {});
  void LeaveLobby();
  void SayInLobby(const QString& text);
  QList<TLobbyMember> Lobby() const { return lobby_.values(); }
  QString LobbyRoom() const { return room_; }

 signals:
  void signedIn(const QString& fullAddress);
  void registered();
  // The stream is over: reason empty after SignOut, otherwise why (English).
  void signedOut(const QString& reason);
  void contactsChanged();
  void subscriptionRequested(const QString& bare);
  // "Ann invites you to a game of Canasta": Accept or Decline.
  void invitationReceived(const TInvitation& invitation);
  // The game may start: the inviter serves, the invited joins.
  void invitationAccepted(const TInvitation& invitation);
  // Declined, cancelled, timed out or gone: reason says which.
  void invitationClosed(const TInvitation& invitation, const QString& reason);
  void gameLine(const QString& from, const QByteArray& bytes);
  // from ended the game's connection (disconnected, or its stream broke).
  void gameClosed(const QString& from);
  // A full address went unavailable.
  void presenceGone(const QString& fullAddress);
  void lobbyChanged();
  void lobbyMessage(const QString& nick, const QString& text);
  void lobbyFailed(const QString& reason);

 private:
  void Start(const TSignInData& data);
  void Ended(const QString& reason);
  // tell: the step the partner is sent (Cancel, Expired), or none.
  void Close(const QString& id, const QString& reason, std::optional<int> tell = {});
  // The inviter's time-out ends the invitation on both sides; the invited
  // side's own, a little later, only where the inviter's never came.
  void StartTimer(const QString& id, bool outgoing);
  void SendStep(const QString& to, int kind, const QString& id);
  void Command(TWorker::TCommand command);

  // IWorkerEvents, on the worker's thread: each goes on to this thread.
  void Registered() override;
  void SignedIn(const std::string& fullAddress) override;
  void Ended(const std::string& reason, bool wasSignedIn) override;
  void ContactChanged(const std::string& bare, const std::string& name,
                      const std::string& subscription) override;
  void ContactRemoved(const std::string& bare) override;
  void SubscriptionRequested(const std::string& bare) override;
  void Presence(const std::string& full, bool available) override;
  void CanPlay(const std::string& full) override;
  void Game(const std::string& from, const TGameElement& element,
            std::shared_ptr<TWorker> worker) override;
  void LobbyJoined(const std::string& room) override;
  void LobbyPresence(const std::string& nick, const std::string& full, bool present,
                     bool playing) override;
  void LobbyMessage(const std::string& nick, const std::string& text) override;
  void LobbyError(const std::string& reason) override;

  void OnGame(const QString& from, int kind, const QString& id, const QByteArray& payload,
              const QString& address);

  std::shared_ptr<TWorker> worker_;
  TState state_ = TState::SignedOut;
  QString address_;
  QString domain_;
  QTimer signInTimer_;
  QMap<QString, TContact> contacts_;  // Online and Players filled by Contacts()
  QSet<QString> online_;              // full addresses available
  QSet<QString> players_;             // full addresses whose program can play
  QStringList requests_;
  QMap<QString, TInvitation> invitations_;
  QMap<QString, QTimer*> invitationTimers_;
  QString room_;
  QMap<QString, TLobbyMember> lobby_;
};

}  // namespace canasta::xmpp
