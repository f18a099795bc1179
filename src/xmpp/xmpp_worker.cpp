/*
 * Runs one gloox client on a detached thread of its own and turns what the client hears into calls
 * on the account's events interface. TWorker::Start hands the thread a shared copy of the worker;
 * Run builds a TImpl, which sets up the client and then alternates between receiving for at most
 * TurnMicroseconds and running the commands other threads queued with Post. TImpl is every gloox
 * handler at once: each callback copies what it needs into strings and passes it on through
 * Report, which holds the worker's mutex and drops the event once Detach has cleared the events
 * pointer. The public commands reach impl_ directly, so they only work as posted commands running
 * between two receives.
 */
#include "xmpp/xmpp_worker.h"

#include <gloox/client.h>
#include <gloox/connectionlistener.h>
#include <gloox/disco.h>
#include <gloox/discohandler.h>
#include <gloox/message.h>
#include <gloox/messagehandler.h>
#include <gloox/mucroom.h>
#include <gloox/mucroomhandler.h>
#include <gloox/presencehandler.h>
#include <gloox/registration.h>
#include <gloox/registrationhandler.h>
#include <gloox/rostermanager.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "xmpp/game_element.h"

namespace canasta::xmpp {

namespace {

// How long one turn of the stream waits for bytes before the commands of
// the account run: the delay of a move sent.
constexpr int TurnMicroseconds = 20000;
// Every sign-in, though not a registration, uses this resource, so the full address is always the
// bare address plus "/canasta".
constexpr const char* Resource = "canasta";
// Handed to gloox only when the file exists (see Run).
constexpr const char* SystemCertificates = "/etc/ssl/certs/ca-certificates.crt";

// Plain (unencrypted) streams are allowed only to this machine.
bool Loopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

// The first bit set in this order wins: a status of CertExpired | CertWrongPeer gives "it has
// expired" only.
std::string CertificateProblem(int status) {
  if (status & gloox::CertSignerUnknown) return "it is not signed by a known authority";
  if (status & gloox::CertExpired) return "it has expired";
  if (status & gloox::CertNotActive) return "it is not valid yet";
  if (status & gloox::CertRevoked) return "it has been revoked";
  if (status & gloox::CertWrongPeer) return "it was issued for another server";
  if (status & gloox::CertSignerNotCa) return "its signer is not an authority";
  return "it is not trusted";
}

// A pending request folds into the state it comes with, so S10nToIn gives "to" and S10nFromOut
// gives "from"; the other states, including the pending-only ones such as S10nNoneOut, give
// "none".
std::string SubscriptionWord(gloox::SubscriptionType s) {
  switch (s) {
    case gloox::S10nBoth:
      return "both";
    case gloox::S10nTo:
    case gloox::S10nToIn:
      return "to";
    case gloox::S10nFrom:
    case gloox::S10nFromOut:
      return "from";
    default:
      return "none";
  }
}

}  // namespace

// Every callback runs on the worker's thread inside client_->recv or inside a command, so TImpl's
// own fields need no lock; only the owner's events pointer, command queue and finished flag are
// shared, and they sit behind owner_.mutex_.
class TWorker::TImpl : public gloox::ConnectionListener,
                       public gloox::MessageHandler,
                       public gloox::PresenceHandler,
                       public gloox::RosterListener,
                       public gloox::DiscoHandler,
                       public gloox::RegistrationHandler,
                       public gloox::MUCRoomHandler {
 public:
  TImpl(TWorker& owner, const TSignInData& data) : owner_(owner), data_(data) {}

  // Reports to the account while it listens.
  template <class F>
  void Report(F f) {
    // The mutex stays held while the account handles the event, so Detach waits for one in
    // progress. A handler must not call Post on this worker, since the mutex is not recursive. The
    // lambdas capture locals by reference, which holds because f runs before Report returns.
    std::lock_guard lock(owner_.mutex_);
    if (owner_.events_) f(*owner_.events_);
  }

  void Run() {
    const gloox::JID jid(data_.Address);
    // Without a user name ("example.org") there is nothing to sign in as, and no client is made.
    if (!jid || jid.username().empty()) {
      Report(
          [](IWorkerEvents& e) { e.Ended("the address is not of the form name@server", false); });
      return;
    }
    // A registration client knows only the server: the name and password go to the server later,
    // in handleRegistrationFields.
    if (data_.Register)
      client_ = std::make_unique<gloox::Client>(jid.server());
    else {
      gloox::JID full(jid.bare() + "/" + Resource);
      client_ = std::make_unique<gloox::Client>(full, data_.Password, data_.Port);
    }
    // host serves only the encryption choice: with no Host and the address ann@localhost it is
    // "localhost", and TLS becomes optional.
    const std::string host = data_.Host.empty() ? jid.server() : data_.Host;
    if (!data_.Host.empty()) client_->setServer(data_.Host);
    if (data_.Port > 0) client_->setPort(data_.Port);
    client_->setTls(Loopback(host) ? gloox::TLSOptional : gloox::TLSRequired);
    if (std::filesystem::exists(SystemCertificates)) client_->setCACerts({SystemCertificates});
    client_->setCompression(false);
    client_->registerConnectionListener(this);
    client_->registerMessageHandler(this);
    client_->registerPresenceHandler(this);
    // Registering the extension is what lets handleMessage find a parsed TGameElement in an
    // incoming message.
    client_->registerStanzaExtension(new TGameElement());
    client_->disco()->addFeature(GameNamespace);
    client_->disco()->addFeature(ProtocolFeature());
    client_->disco()->setIdentity("client", "pc", "Canasta");
    // Subscription requests are answered through ackSubscriptionRequest, in
    // handleSubscriptionRequest or later in AnswerSubscription.
    client_->rosterManager()->registerRosterListener(this, false);
    if (data_.Register) {
      registration_ = std::make_unique<gloox::Registration>(client_.get());
      registration_->registerRegistrationHandler(this);
    }
    // A non-blocking connect: the stream is set up by the recv calls of the loop below.
    if (!client_->connect(false)) {
      Report([](IWorkerEvents& e) { e.Ended("the server could not be reached", false); });
      return;
    }
    while (!owner_.stop_) {
      // Past the bound, nothing is read: the loop only sleeps one turn and runs commands until the
      // account has handled enough messages to bring Pending back down.
      if (owner_.Pending > MaxPendingMessages) {
        std::this_thread::sleep_for(std::chrono::microseconds(TurnMicroseconds));
        RunCommands();
        continue;
      }
      const gloox::ConnectionError error = client_->recv(TurnMicroseconds);
      RunCommands();
      // ended_ is set by onDisconnect and by a failed registration; stop_ is checked at the next
      // turn.
      if (error != gloox::ConnNoError || ended_) break;
    }
    // On Stop the stream is still up: the lobby is left and the client disconnects, which calls
    // onDisconnect and reports Ended with an empty reason.
    if (!ended_) {
      room_.reset();
      client_->disconnect();
    }
    // The room goes before the client it was made with.
    room_.reset();
    registration_.reset();
    client_.reset();
  }

  void RunCommands() {
    std::vector<TCommand> commands;
    {
      std::lock_guard lock(owner_.mutex_);
      // Swapping empties the queue in one step, and the commands run unlocked, so a command that
      // reports an event through Report does not deadlock; anything posted meanwhile waits for the
      // next turn.
      commands.swap(owner_.commands_);
    }
    for (TCommand& c : commands) c(owner_);
  }

  // gloox::ConnectionListener
  void onConnect() override {
    // A registration connection never counts as signed in: it only asks for the fields.
    if (data_.Register) {
      registration_->fetchRegistrationFields();
      return;
    }
    signedIn_ = true;
    const std::string full = client_->jid().full();
    Report([&](IWorkerEvents& e) { e.SignedIn(full); });
  }
  void onDisconnect(gloox::ConnectionError e) override {
    ended_ = true;
    // After a successful registration the disconnect is the expected end: Registered is reported
    // first, then Ended with an empty reason and false.
    std::string reason = registeredOk_ ? "" : DisconnectReason(e);
    const bool was = signedIn_;
    if (registeredOk_) Report([](IWorkerEvents& ev) { ev.Registered(); });
    Report([&](IWorkerEvents& ev) { ev.Ended(reason, was); });
  }
  bool onTLSConnect(const gloox::CertInfo& info) override {
    // Returning false refuses the connection; the saved problem becomes the reason given in
    // onDisconnect.
    if (info.status == gloox::CertOk) return true;
    certificateProblem_ = CertificateProblem(info.status);
    return false;
  }

  std::string DisconnectReason(gloox::ConnectionError e) const {
    // The certificate's problem takes precedence over whatever connection error the refusal leads
    // to.
    if (!certificateProblem_.empty())
      return "the server's certificate was refused: " + certificateProblem_;
    switch (e) {
      // This is the error a Stop or a finished registration ends with, so no warning is given.
      case gloox::ConnUserDisconnected:
        return "";
      case gloox::ConnAuthenticationFailed:
        return "the server refused the address or the password";
      case gloox::ConnTlsNotAvailable:
        return "the server offers no encryption";
      case gloox::ConnTlsFailed:
        return "the encrypted connection could not be set up";
      case gloox::ConnDnsError:
        return "the server's name could not be resolved";
      case gloox::ConnConnectionRefused:
        return "the server refused the connection";
      case gloox::ConnNoSupportedAuth:
        return "the server offers no sign-in method this program knows";
      case gloox::ConnStreamClosed:
      case gloox::ConnIoError:
        return "the server closed the connection";
      case gloox::ConnStreamError:
        return "the server ended the stream with an error";
      default:
        return "the connection to the server failed";
    }
  }

  // gloox::RegistrationHandler
  void handleRegistrationFields(const gloox::JID&, int fields, std::string) override {
    gloox::RegistrationFields values;
    values.username = gloox::JID(data_.Address).username();
    values.password = data_.Password;
    // Only the name and password bits are kept from what the server asks for: if fields names the
    // user name, password and e-mail, only the first two are sent.
    registration_->createAccount(
        fields & (gloox::Registration::FieldUsername | gloox::Registration::FieldPassword), values);
  }
  void handleAlreadyRegistered(const gloox::JID&) override {}
  void handleRegistrationResult(const gloox::JID&, gloox::RegistrationResult result) override {
    // Both outcomes end the connection; on success the report waits for onDisconnect.
    if (result == gloox::RegistrationSuccess) {
      registeredOk_ = true;
    } else {
      const std::string reason = result == gloox::RegistrationConflict
                                     ? "the name is taken on this server"
                                     : "the server refused the new account";
      ended_ = true;
      Report([&](IWorkerEvents& e) { e.Ended(reason, false); });
    }
    client_->disconnect();
  }
  void handleDataForm(const gloox::JID&, const gloox::DataForm&) override {}
  void handleOOB(const gloox::JID&, const gloox::OOB&) override {}

  // gloox::MessageHandler
  void handleMessage(const gloox::Message& msg, gloox::MessageSession*) override {
    const auto* element = msg.findExtension<TGameElement>(GameExtensionType);
    // Messages without a game element, plain chat among them, are ignored.
    if (!element) return;
    const std::string from = msg.from().full();
    // Counted before the report; the account lowers it once it has handled the message. The shared
    // pointer keeps the worker alive while the event waits on the window's thread.
    ++owner_.Pending;
    Report([&](IWorkerEvents& e) { e.Game(from, *element, owner_.shared_from_this()); });
  }

  // gloox::PresenceHandler: every presence, for the partner's going away and
  // the service discovery of a new resource.
  void handlePresence(const gloox::Presence& presence) override {
    // A bare address and this account's own resources are not contacts to play with.
    if (presence.from().resource().empty() || presence.from().bare() == client_->jid().bare())
      return;
    // Occupants of the lobby are reported through handleMUCParticipantPresence instead.
    if (room_ && presence.from().bare() == roomAddress_) return;
    const bool available = presence.presence() != gloox::Presence::Unavailable &&
                           presence.presence() != gloox::Presence::Error;
    const std::string full = presence.from().full();
    Report([&](IWorkerEvents& e) { e.Presence(full, available); });
    // Each available presence, a repeated one too, asks again whether that resource can play; the
    // answer comes to handleDiscoInfo as CanItPlay.
    if (available) client_->disco()->getDiscoInfo(presence.from(), "", this, CanItPlay);
  }

  // gloox::DiscoHandler: whether a contact's program can play, and the
  // server's conference service for the lobby.
  enum TDiscoQuestion { CanItPlay, ServerItems, IsItConference };
  void handleDiscoInfo(const gloox::JID& from, const gloox::Disco::Info& info,
                       int question) override {
    if (question == IsItConference) {
      for (const gloox::Disco::Identity* i : info.identities())
        if (i->category() == "conference" && !room_) JoinRoom(lobbyName_ + "@" + from.bare());
      return;
    }
    // Only CanItPlay answers get here, as ServerItems asks for items and is answered in
    // handleDiscoItems.
    if (!info.hasFeature(GameNamespace)) return;
    const std::string full = from.full();
    Report([&](IWorkerEvents& e) { e.CanPlay(full); });
  }
  void handleDiscoItems(const gloox::JID&, const gloox::Disco::Items& items, int) override {
    // Each item of the server is asked whether it is a conference service.
    for (const gloox::Disco::Item* item : items.items())
      client_->disco()->getDiscoInfo(item->jid(), "", this, IsItConference);
  }
  void JoinRoom(const std::string& room) {
    // Set before joining, so presences from the room are filtered out in handlePresence from the
    // first one on.
    roomAddress_ = gloox::JID(room).bare();
    room_ =
        std::make_unique<gloox::MUCRoom>(client_.get(), gloox::JID(room + "/" + lobbyNick_), this);
    // A player already in a game joins as busy, as SetPlaying would show them.
    room_->join(playing_ ? gloox::Presence::DND : gloox::Presence::Available);
    const std::string joined = roomAddress_;
    Report([&](IWorkerEvents& e) { e.LobbyJoined(joined); });
  }
  void handleDiscoError(const gloox::JID&, const gloox::Error*, int) override {}

  // gloox::RosterListener
  void Changed(const gloox::JID& jid) {
    const gloox::RosterItem* item = client_->rosterManager()->getRosterItem(jid);
    // A change for an address not in the roster reports nothing.
    if (!item) return;
    const std::string bare = jid.bare(), name = item->name(),
                      s = SubscriptionWord(item->subscription());
    Report([&](IWorkerEvents& e) { e.ContactChanged(bare, name, s); });
  }
  void handleItemAdded(const gloox::JID& jid) override { Changed(jid); }
  void handleItemSubscribed(const gloox::JID& jid) override { Changed(jid); }
  void handleItemRemoved(const gloox::JID& jid) override {
    const std::string bare = jid.bare();
    Report([&](IWorkerEvents& e) { e.ContactRemoved(bare); });
  }
  void handleItemUpdated(const gloox::JID& jid) override { Changed(jid); }
  void handleItemUnsubscribed(const gloox::JID& jid) override { Changed(jid); }
  void handleRoster(const gloox::Roster& roster) override {
    // The roster received at sign-in is reported item by item, as changes.
    for (const auto& [bare, item] : roster) Changed(gloox::JID(bare));
  }
  void handleRosterPresence(const gloox::RosterItem&, const std::string&,
                            gloox::Presence::PresenceType, const std::string&) override {}
  void handleSelfPresence(const gloox::RosterItem&, const std::string&,
                          gloox::Presence::PresenceType, const std::string&) override {}
  bool handleSubscriptionRequest(const gloox::JID& jid, const std::string&) override {
    // Someone we asked to see asks back: the answer is already yes.
    if (const gloox::RosterItem* item = client_->rosterManager()->getRosterItem(jid)) {
      const gloox::SubscriptionType s = item->subscription();
      // States in which this account already has, or has asked for, the contact's presence.
      if (s == gloox::S10nNoneOut || s == gloox::S10nNoneOutIn || s == gloox::S10nTo ||
          s == gloox::S10nToIn) {
        client_->rosterManager()->ackSubscriptionRequest(jid, true);
        return true;
      }
    }
    const std::string bare = jid.bare();
    Report([&](IWorkerEvents& e) { e.SubscriptionRequested(bare); });
    return false;
  }
  bool handleUnsubscriptionRequest(const gloox::JID&, const std::string&) override { return true; }
  void handleNonrosterPresence(const gloox::Presence&) override {}
  void handleRosterError(const gloox::IQ&) override {}

  // gloox::MUCRoomHandler
  void handleMUCParticipantPresence(gloox::MUCRoom*, const gloox::MUCRoomParticipant participant,
                                    const gloox::Presence& presence) override {
    // Either may be absent, for example when the room does not give the real address; an empty
    // string is reported then.
    const std::string nick = participant.nick ? participant.nick->resource() : "";
    const std::string full = participant.jid ? participant.jid->full() : "";
    const bool present = presence.presence() != gloox::Presence::Unavailable;
    // Busy in the lobby means playing, as SetPlaying and JoinRoom set it.
    const bool playing = presence.presence() == gloox::Presence::DND;
    Report([&](IWorkerEvents& e) { e.LobbyPresence(nick, full, present, playing); });
  }
  void handleMUCMessage(gloox::MUCRoom*, const gloox::Message& msg, bool priv) override {
    // A private message in the room takes the game path, with the occupant's room address as
    // sender.
    if (priv) {
      handleMessage(msg, nullptr);
      return;
    }
    if (msg.body().empty() || msg.when()) return;  // the room's history is not news
    const std::string nick = msg.from().resource(), text = msg.body();
    Report([&](IWorkerEvents& e) { e.LobbyMessage(nick, text); });
  }
  bool handleMUCRoomCreation(gloox::MUCRoom* room) override {
    // A room that did not exist is created at once, as an instant room.
    room->acknowledgeInstantRoom();
    return true;
  }
  void handleMUCSubject(gloox::MUCRoom*, const std::string&, const std::string&) override {}
  void handleMUCInviteDecline(gloox::MUCRoom*, const gloox::JID&, const std::string&) override {}
  void handleMUCError(gloox::MUCRoom*, gloox::StanzaError error) override {
    const std::string reason = error == gloox::StanzaErrorConflict
                                   ? "the name is taken in the lobby"
                                   : "the lobby could not be joined";
    Report([&](IWorkerEvents& e) { e.LobbyError(reason); });
  }
  void handleMUCInfo(gloox::MUCRoom*, int, const std::string&, const gloox::DataForm*) override {}
  void handleMUCItems(gloox::MUCRoom*, const gloox::Disco::ItemList&) override {}

  TWorker& owner_;
  TSignInData data_;
  std::unique_ptr<gloox::Client> client_;
  std::unique_ptr<gloox::Registration> registration_;
  std::unique_ptr<gloox::MUCRoom> room_;
  std::string roomAddress_;
  std::string lobbyName_;  // the room's name while its service is looked for
  std::string lobbyNick_;
  std::string certificateProblem_;
  bool signedIn_ = false;
  bool registeredOk_ = false;
  bool ended_ = false;
  bool playing_ = false;
};

TWorker::TWorker(IWorkerEvents& events) : events_(&events) {}

TWorker::~TWorker() = default;

void TWorker::Start(const TSignInData& data) {
  // The thread holds a shared pointer, so the worker outlives every other owner until Run returns;
  // it is detached, and WaitFinished is the only way to wait for it.
  std::thread([self = shared_from_this(), data] { self->Run(data); }).detach();
}

void TWorker::Run(TSignInData data) {
  impl_ = std::make_unique<TImpl>(*this, data);
  impl_->Run();
  // impl_ is gone before finished_ is set, so true from WaitFinished means the client has been
  // destroyed.
  impl_.reset();
  std::lock_guard lock(mutex_);
  finished_ = true;
  finishedChanged_.notify_all();
}

bool TWorker::WaitFinished(int ms) {
  std::unique_lock lock(mutex_);
  // false when ms passes first.
  return finishedChanged_.wait_for(lock, std::chrono::milliseconds(ms),
                                   [this] { return finished_; });
}

void TWorker::Stop() {
  // Seen at the loop's next turn, about 20 ms later at most, or once a running connect has timed
  // out.
  stop_ = true;
}

void TWorker::Detach() {
  std::lock_guard lock(mutex_);
  // From here on Report finds no events interface and drops everything.
  events_ = nullptr;
}

void TWorker::Post(TCommand command) {
  std::lock_guard lock(mutex_);
  commands_.push_back(std::move(command));
}

void TWorker::SendGame(const std::string& to, const TGameElement& element) {
  // The message takes the extension it is given, so the caller's element is cloned.
  gloox::Message message(gloox::Message::Headline, gloox::JID(to));
  message.addExtension(element.clone());
  impl_->client_->send(message);
}

void TWorker::AddContact(const std::string& bare) {
  impl_->client_->rosterManager()->subscribe(gloox::JID(bare));
}

void TWorker::AnswerSubscription(const std::string& bare, bool accept) {
  impl_->client_->rosterManager()->ackSubscriptionRequest(gloox::JID(bare), accept);
  // Accepting someone asks for their presence too: both see each other.
  const gloox::RosterItem* item = impl_->client_->rosterManager()->getRosterItem(gloox::JID(bare));
  const bool seen =
      item && (item->subscription() == gloox::S10nTo || item->subscription() == gloox::S10nBoth);
  // Accepting asks back only when this account does not already see the contact.
  if (accept && !seen) impl_->client_->rosterManager()->subscribe(gloox::JID(bare));
}

void TWorker::DirectedPresence(const std::string& full, bool available) {
  // The server tells a partner we sent presence to when we go away, even
  // one outside the contacts (from the lobby).
  gloox::Presence p(available ? gloox::Presence::Available : gloox::Presence::Unavailable,
                    gloox::JID(full));
  impl_->client_->send(p);
}

void TWorker::JoinLobby(const std::string& room, const std::string& nick) {
  // Any previous room is dropped first, so a name given again joins anew.
  impl_->room_.reset();
  impl_->lobbyNick_ = nick;
  // An '@' makes it a full room address; a bare name goes through service discovery.
  if (room.find('@') != std::string::npos) {
    impl_->JoinRoom(room);
    return;
  }
  // Only a name: the room is on the server's conference service.
  impl_->lobbyName_ = room;
  // The answer reaches handleDiscoItems, which asks each item whether it is a conference, and the
  // first one found is joined.
  impl_->client_->disco()->getDiscoItems(gloox::JID(impl_->client_->jid().server()), "",
                                         impl_.get(), TImpl::ServerItems);
}

void TWorker::LeaveLobby() {
  if (impl_->room_) impl_->room_->leave();
  impl_->room_.reset();
}

void TWorker::SayInLobby(const std::string& text) {
  // With no room the text is dropped.
  if (impl_->room_) impl_->room_->send(text);
}

void TWorker::SetPlaying(bool playing) {
  // Kept so that a room joined later starts as busy too.
  impl_->playing_ = playing;
  if (impl_->room_)
    impl_->room_->setPresence(playing ? gloox::Presence::DND : gloox::Presence::Available,
                              playing ? "playing" : "");
}

}  // namespace canasta::xmpp
