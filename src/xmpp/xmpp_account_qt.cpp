/*
 * Keeps the account's state on the Qt thread while a TWorker runs the stream. User calls become
 * commands posted to the worker, but only while signed in. Each worker event is copied into Qt
 * values and queued back to this object's thread before any member is touched. Each invitation has
 * an entry in invitations_ and one single-shot timer in invitationTimers_. An invitation ends
 * either in invitationAccepted or in Close, which removes both entries together; Ended closes
 * every open invitation before it emits signedOut.
 */
#include "xmpp/xmpp_account_qt.h"

#include <QUuid>
#include <cstdlib>

#include "xmpp/game_element.h"

namespace canasta::xmpp {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QString Bare(const QString& full) {
  return full.section('/', 0, 0);
}

int InvitationWaitMs() {
  // Only a positive number replaces the default; "0", a negative value or text (which atoi reads
  // as 0) fall back to InvitationTimeoutMs.
  if (const char* ms = std::getenv("CANASTA_INVITATION_MS")) {
    const int n = std::atoi(ms);
    if (n > 0) return n;
  }
  return InvitationTimeoutMs;
}

}  // namespace

TXmppAccount::TXmppAccount(QObject* parent) : QObject(parent) {
  signInTimer_.setSingleShot(true);
  connect(&signInTimer_, &QTimer::timeout, this, [this] {
    // A late timeout after SignedIn or Ended changes nothing; with 15000 ms the reason reads "15
    // seconds".
    if (state_ != TState::SigningIn) return;
    Ended(
        QStringLiteral("the server did not answer within %1 seconds").arg(SignInTimeoutMs / 1000));
  });
}

TXmppAccount::~TXmppAccount() {
  if (worker_) {
    worker_->Detach();
    worker_->Stop();
    // A stream that ends in good order tells the partner at once; a connect
    // still under way is not waited for.
    if (state_ == TState::SignedIn) worker_->WaitFinished(FarewellWaitMs);
  }
}

void TXmppAccount::SignIn(const QString& address, const QString& password, const QString& host,
                          int port) {
  Start({address.toStdString(), password.toStdString(), host.toStdString(), port, false});
}

void TXmppAccount::Register(const QString& address, const QString& password, const QString& host,
                            int port) {
  Start({address.toStdString(), password.toStdString(), host.toStdString(), port, true});
}

void TXmppAccount::Start(const TSignInData& data) {
  if (worker_) {
    worker_->Detach();
    worker_->Stop();
  }
  state_ = TState::SigningIn;
  domain_ = Q(data.Address).section('@', 1).section('/', 0, 0);
  // The cast selects the private IWorkerEvents base as the object the new worker reports to.
  worker_ = std::make_shared<TWorker>(static_cast<IWorkerEvents&>(*this));
  worker_->Start(data);
  // Runs until SignedIn stops it; otherwise its timeout ends the attempt through Ended.
  signInTimer_.start(SignInTimeoutMs);
}

void TXmppAccount::SignOut() {
  // Without a worker there is nothing to end and no signedOut is emitted. The empty reason marks a
  // sign-out the user asked for.
  if (!worker_) return;
  Ended(QString());
}

void TXmppAccount::Ended(const QString& reason) {
  if (worker_) {
    worker_->Detach();
    worker_->Stop();
    // The worker is reset before the invitations are closed, so Command drops any step Close would
    // send.
    worker_.reset();
  }
  signInTimer_.stop();
  state_ = TState::SignedOut;
  address_.clear();
  // keys() is a copy, so Close can erase entries while the loop runs.
  for (const QString& id : invitations_.keys()) Close(id, QStringLiteral("signed out"));
  contacts_.clear();
  online_.clear();
  players_.clear();
  requests_.clear();
  lobby_.clear();
  room_.clear();
  emit signedOut(reason);
}

void TXmppAccount::Command(TWorker::TCommand command) {
  // Commands given while signing in or signed out are dropped without notice.
  if (worker_ && state_ == TState::SignedIn) worker_->Post(std::move(command));
}

QList<TContact> TXmppAccount::Contacts() const {
  // Online and Players are built on each call. Example: online_ {ann@x/home, ann@x/work} and
  // players_ {ann@x/work} give ann both resources in Online and only work in Players, so CanPlay()
  // is true.
  QList<TContact> list;
  for (TContact c : contacts_) {
    for (const QString& full : online_)
      if (Bare(full) == c.Address) {
        c.Online.append(full);
        if (players_.contains(full)) c.Players.insert(full);
      }
    list.append(c);
  }
  return list;
}

void TXmppAccount::AddContact(const QString& bare) {
  Command([b = bare.toStdString()](TWorker& w) { w.AddContact(b); });
}

void TXmppAccount::AnswerSubscription(const QString& bare, bool accept) {
  // The request is removed locally even when the command itself is dropped.
  requests_.removeAll(bare);
  Command([b = bare.toStdString(), accept](TWorker& w) { w.AnswerSubscription(b, accept); });
}

void TXmppAccount::SendStep(const QString& to, int kind, const QString& id) {
  // The step names this account's own full address, so an invitation relayed by the room tells the
  // invited side whom to answer.
  const TGameElement element(static_cast<TGameKind>(kind), id.toStdString(), {},
                             address_.toStdString());
  Command([t = to.toStdString(), element](TWorker& w) { w.SendGame(t, element); });
}

QString TXmppAccount::Invite(const QString& whom) {
  QString to;
  // A full address is used as given; then a lobby nick; then any playing resource of a bare
  // contact, the loop keeping the last match it sees.
  if (whom.contains('/')) {
    to = whom;
  } else if (lobby_.contains(whom)) {
    // From the lobby: to the real address where the room shows it, else
    // through the room (the answer then comes from the real address).
    to = lobby_[whom].Address.isEmpty() ? room_ + "/" + whom : lobby_[whom].Address;
  } else {
    for (const QString& full : players_)
      if (Bare(full) == whom) to = full;
  }
  // Nothing is stored or sent when no target was found or the account is not signed in.
  if (to.isEmpty() || state_ != TState::SignedIn) return {};
  // The 32 hex digits of a fresh UUID, cut to their first 12.
  const QString id = QUuid::createUuid().toString(QUuid::Id128).left(12);
  invitations_.insert(id, {id, to, true, !contacts_.contains(Bare(to))});
  StartTimer(id, true);
  SendStep(to, static_cast<int>(TGameKind::Invite), id);
  return id;
}

void TXmppAccount::StartTimer(const QString& id, bool outgoing) {
  // The outgoing side waits InvitationWaitMs and on timeout sends Expired. The incoming side waits
  // InvitationGraceMs longer (60000 vs 65000 ms by default) and sends nothing.
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, this, [this, id, outgoing] {
    Close(id, QStringLiteral("nobody answered"),
          outgoing ? std::optional<int>(static_cast<int>(TGameKind::Expired)) : std::nullopt);
  });
  timer->start(InvitationWaitMs() + (outgoing ? 0 : InvitationGraceMs));
  invitationTimers_.insert(id, timer);
}

bool TXmppAccount::AnswerInvitation(const QString& id, bool accept) {
  const auto it = invitations_.find(id);
  // Only incoming invitations can be answered.
  if (it == invitations_.end() || it->Outgoing) return false;
  // Copied because the entry is removed before the signal carries it.
  const TInvitation invitation = *it;
  SendStep(invitation.Partner, static_cast<int>(accept ? TGameKind::Accept : TGameKind::Decline),
           id);
  if (accept) {
    // The timer is deleted at once so it can no longer close an accepted invitation.
    delete invitationTimers_.take(id);
    invitations_.remove(id);
    emit invitationAccepted(invitation);
  } else {
    Close(id, QStringLiteral("declined"));
  }
  return true;
}

void TXmppAccount::CancelInvitation(const QString& id) {
  // The partner is sent Cancel; an unknown id does nothing.
  Close(id, QStringLiteral("cancelled"), static_cast<int>(TGameKind::Cancel));
}

void TXmppAccount::Close(const QString& id, const QString& reason, std::optional<int> tell) {
  const auto it = invitations_.find(id);
  // An id that is already gone (accepted, answered or timed out) makes Close a no-op, so a second
  // ending for it is harmless.
  if (it == invitations_.end()) return;
  const TInvitation invitation = *it;
  invitations_.erase(it);
  // deleteLater because Close may run inside this very timer's timeout slot.
  if (QTimer* timer = invitationTimers_.take(id)) timer->deleteLater();
  if (tell) SendStep(invitation.Partner, *tell, id);
  emit invitationClosed(invitation, reason);
}

void TXmppAccount::SendLine(const QString& to, const QByteArray& bytes) {
  // No id or address; the raw bytes are base64-encoded only when tag() builds the element.
  const TGameElement element(TGameKind::Line, {}, bytes.toStdString());
  Command([t = to.toStdString(), element](TWorker& w) { w.SendGame(t, element); });
}

void TXmppAccount::GameStarted(const QString& partner) {
  Command([p = partner.toStdString()](TWorker& w) {
    w.DirectedPresence(p, true);
    w.SetPlaying(true);
  });
}

void TXmppAccount::GameEnded(const QString& partner) {
  // Without a partner (a game already over) only the lobby hears of it: a
  // step to no address would reach this account itself.
  if (!partner.isEmpty()) SendStep(partner, static_cast<int>(TGameKind::Closed), {});
  Command([](TWorker& w) { w.SetPlaying(false); });
}

void TXmppAccount::JoinLobby(const QString& room) {
  room_.clear();
  lobby_.clear();
  const QString nick = address_.section('@', 0, 0);
  const QString r = room.isEmpty() ? QString::fromLatin1(DefaultLobbyRoom) : room;
  Command([r = r.toStdString(), n = nick.toStdString()](TWorker& w) { w.JoinLobby(r, n); });
}

void TXmppAccount::LeaveLobby() {
  // Local lobby state is cleared and announced without waiting for the worker.
  Command([](TWorker& w) { w.LeaveLobby(); });
  lobby_.clear();
  room_.clear();
  emit lobbyChanged();
}

void TXmppAccount::SayInLobby(const QString& text) {
  Command([t = text.toStdString()](TWorker& w) { w.SayInLobby(t); });
}

// What the worker reports, taken over to this thread. The worker may be
// gone or replaced by then: only the current one's events count.

void TXmppAccount::Registered() {
  // Every worker event is queued like this, so signals and member changes happen on this object's
  // thread.
  QMetaObject::invokeMethod(
      this, [this] { emit registered(); }, Qt::QueuedConnection);
}

void TXmppAccount::SignedIn(const std::string& fullAddress) {
  const QString full = Q(fullAddress);
  QMetaObject::invokeMethod(
      this,
      [this, full] {
        // Stopping the timer here makes its later timeout (if any) fall through the SigningIn
        // check.
        signInTimer_.stop();
        state_ = TState::SignedIn;
        address_ = full;
        emit signedIn(full);
      },
      Qt::QueuedConnection);
}

// An empty reason from the worker becomes "signed out", leaving the empty reason on signedOut to
// SignOut alone.
void TXmppAccount::Ended(const std::string& reason, bool) {
  const QString why = Q(reason);
  QMetaObject::invokeMethod(
      this, [this, why] { Ended(why.isEmpty() ? QStringLiteral("signed out") : why); },
      Qt::QueuedConnection);
}

void TXmppAccount::ContactChanged(const std::string& bare, const std::string& name,
                                  const std::string& subscription) {
  TContact c;
  c.Address = Q(bare);
  c.Name = Q(name);
  c.Subscription = Q(subscription);
  QMetaObject::invokeMethod(
      this,
      [this, c] {
        // Inserts or replaces by bare address; Online and Players stay empty here.
        contacts_.insert(c.Address, c);
        emit contactsChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::ContactRemoved(const std::string& bare) {
  const QString b = Q(bare);
  QMetaObject::invokeMethod(
      this,
      [this, b] {
        contacts_.remove(b);
        emit contactsChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::SubscriptionRequested(const std::string& bare) {
  const QString b = Q(bare);
  QMetaObject::invokeMethod(
      this,
      [this, b] {
        // A repeated request is listed once, but the signal is emitted each time.
        if (!requests_.contains(b)) requests_.append(b);
        emit subscriptionRequested(b);
      },
      Qt::QueuedConnection);
}

void TXmppAccount::Presence(const std::string& full, bool available) {
  const QString f = Q(full);
  QMetaObject::invokeMethod(
      this,
      [this, f, available] {
        if (available) {
          online_.insert(f);
        } else {
          online_.remove(f);
          // Going unavailable also removes the address from players_, so players_ stays a subset
          // of online_.
          players_.remove(f);
          // An invitation to or from someone who went away is over.
          for (const TInvitation& i : invitations_.values())
            if (i.Partner == f) Close(i.Id, QStringLiteral("gone"));
          emit presenceGone(f);
        }
        emit contactsChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::CanPlay(const std::string& full) {
  const QString f = Q(full);
  QMetaObject::invokeMethod(
      this,
      [this, f] {
        // A can-play notice for an address not currently online is ignored.
        if (!online_.contains(f)) return;
        players_.insert(f);
        emit contactsChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::Game(const std::string& from, const TGameElement& element,
                        std::shared_ptr<TWorker> worker) {
  const QString f = Q(from), id = Q(element.Id()), address = Q(element.Address());
  const QByteArray payload = QByteArray::fromStdString(element.Payload());
  const int kind = static_cast<int>(element.Kind());
  QMetaObject::invokeMethod(
      this,
      [=, this] {
        --worker->Pending;
        OnGame(f, kind, id, payload, address);
      },
      Qt::QueuedConnection);
}

void TXmppAccount::OnGame(const QString& from, int kind, const QString& id,
                          const QByteArray& payload, const QString& address) {
  switch (static_cast<TGameKind>(kind)) {
    case TGameKind::Line:
      // Lines and Closed are passed on for any sender; matching them to a partner is left to the
      // receiver.
      emit gameLine(from, payload);
      return;
    case TGameKind::Closed:
      emit gameClosed(from);
      return;
    case TGameKind::Invite: {
      // From the lobby the message comes from the room: the inviter names itself.
      const bool viaRoom = !room_.isEmpty() && Bare(from) == room_;
      const QString partner = viaRoom ? address : from;
      // An invitation without a partner or id, or with an id already known, is dropped.
      if (partner.isEmpty() || id.isEmpty() || invitations_.contains(id)) return;
      const bool stranger = !contacts_.contains(Bare(partner));
      if (stranger && RefuseStrangers) {
        // A refused stranger gets Decline at once; nothing is stored and no signal is emitted.
        SendStep(partner, static_cast<int>(TGameKind::Decline), id);
        return;
      }
      const TInvitation invitation{id, partner, false, stranger};
      invitations_.insert(id, invitation);
      StartTimer(id, false);
      emit invitationReceived(invitation);
      return;
    }
    case TGameKind::Accept:
    case TGameKind::Decline:
    case TGameKind::Cancel:
    case TGameKind::Expired: {
      const auto it = invitations_.find(id);
      if (it == invitations_.end()) return;
      // An outgoing invitation to the lobby is answered from the real address.
      const bool viaRoom = Bare(it->Partner) == room_ && !room_.isEmpty();
      if (!viaRoom && it->Partner != from) return;
      if (viaRoom) it->Partner = from;
      // Only an Accept for an outgoing invitation starts a game; every other answer closes it.
      if (static_cast<TGameKind>(kind) == TGameKind::Accept && it->Outgoing) {
        const TInvitation invitation = *it;
        delete invitationTimers_.take(id);
        invitations_.erase(it);
        emit invitationAccepted(invitation);
      } else {
        const TGameKind k = static_cast<TGameKind>(kind);
        // No step is sent back, since the partner already ended it.
        Close(id, k == TGameKind::Decline   ? QStringLiteral("declined")
                  : k == TGameKind::Expired ? QStringLiteral("nobody answered")
                                            : QStringLiteral("cancelled"));
      }
      return;
    }
    case TGameKind::Unknown:
      return;
  }
}

void TXmppAccount::LobbyJoined(const std::string& room) {
  const QString r = Q(room);
  QMetaObject::invokeMethod(
      this,
      [this, r] {
        // Set only here, so OnGame treats messages as relayed by the room only after the join
        // completed.
        room_ = r;
        emit lobbyChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::LobbyPresence(const std::string& nick, const std::string& full, bool present,
                                 bool playing) {
  const TLobbyMember m{Q(nick), Q(full), playing};
  QMetaObject::invokeMethod(
      this,
      [this, m, present] {
        // Keyed by nick: a new presence replaces the member, an absence removes it.
        if (present)
          lobby_.insert(m.Nick, m);
        else
          lobby_.remove(m.Nick);
        emit lobbyChanged();
      },
      Qt::QueuedConnection);
}

void TXmppAccount::LobbyMessage(const std::string& nick, const std::string& text) {
  const QString n = Q(nick), t = Q(text);
  QMetaObject::invokeMethod(
      this, [this, n, t] { emit lobbyMessage(n, t); }, Qt::QueuedConnection);
}

void TXmppAccount::LobbyError(const std::string& reason) {
  const QString r = Q(reason);
  // The reason is passed on unchanged; room_ and lobby_ are left as they are.
  QMetaObject::invokeMethod(
      this, [this, r] { emit lobbyFailed(r); }, Qt::QueuedConnection);
}

}  // namespace canasta::xmpp
