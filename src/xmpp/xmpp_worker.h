// The gloox side of an XMPP account: one gloox client on a thread of its
// own, so that resolving, connecting and TLS never block the window. The
// account (xmpp_account_qt.h) hands it commands; what happens comes back
// through the events interface, called on the worker's thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace canasta::xmpp {

class TGameElement;

// Where and as whom to sign in.
struct TSignInData {
  std::string Address;    // ann@example.org
  std::string Password;   // kept in memory only
  std::string Host;       // empty: from the address (SRV records or the domain)
  int Port = -1;          // -1: from the address
  bool Register = false;  // create the account first (in-band registration)
};

// What the worker reports. Called on the worker's thread: the account
// passes each on to the window's thread.
class IWorkerEvents {
 public:
  virtual ~IWorkerEvents() = default;
  virtual void Registered() = 0;
  virtual void SignedIn(const std::string& fullAddress) = 0;
  // The stream ended or never came up; reason says why in English.
  virtual void Ended(const std::string& reason, bool wasSignedIn) = 0;
  virtual void ContactChanged(const std::string& bare, const std::string& name,
                              const std::string& subscription) = 0;
  virtual void ContactRemoved(const std::string& bare) = 0;
  virtual void SubscriptionRequested(const std::string& bare) = 0;
  // A resource became available (or not); canPlay from service discovery.
  virtual void Presence(const std::string& full, bool available) = 0;
  virtual void CanPlay(const std::string& full) = 0;
  // The account counts the message as handled on the worker (Pending).
  virtual void Game(const std::string& from, const TGameElement& element,
                    std::shared_ptr<class TWorker> worker) = 0;
  virtual void LobbyJoined(const std::string& room) = 0;
  virtual void LobbyPresence(const std::string& nick, const std::string& full, bool present,
                             bool playing) = 0;
  virtual void LobbyMessage(const std::string& nick, const std::string& text) = 0;
  virtual void LobbyError(const std::string& reason) = 0;
};

class TWorker : public std::enable_shared_from_this<TWorker> {
 public:
  using TCommand = std::function<void(TWorker&)>;
  explicit TWorker(IWorkerEvents& events);
  ~TWorker();

  // Starts the thread, which owns a copy of this worker; it signs in and
  // then serves the stream until Stop.
  void Start(const TSignInData& data);
  // Ends the stream soon; the thread finishes on its own (a connect under
  // way may take until its time-out, the events are then dropped).
  void Stop();
  // The events interface goes away: nothing more is reported.
  void Detach();
  // Waits at most ms for the thread to have closed the stream (the program
  // ends: the server then tells the partner at once); true when it has.
  bool WaitFinished(int ms);
  // Runs on the worker's thread at its next turn.
  void Post(TCommand command);

  // Commands (worker's thread only).
  void SendGame(const std::string& to, const TGameElement& element);
  void AddContact(const std::string& bare);
  void AnswerSubscription(const std::string& bare, bool accept);
  void DirectedPresence(const std::string& full, bool available);
  void JoinLobby(const std::string& room, const std::string& nick);
  void LeaveLobby();
  void SayInLobby(const std::string& text);
  void SetPlaying(bool playing);

  // Game messages reported and not yet handled by the account: past a
  // bound the worker stops reading, so a flood waits at the server (and in
  // the socket) instead of in memory, as a full socket makes a TCP sender wait.
  static constexpr int MaxPendingMessages = 500;
  std::atomic<int> Pending{0};

  class TImpl;

 private:
  void Run(TSignInData data);
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  IWorkerEvents* events_;  // guarded by mutex_ once the thread runs
  std::vector<TCommand> commands_;
  bool finished_ = false;  // guarded by mutex_
  std::condition_variable finishedChanged_;
  std::unique_ptr<TImpl> impl_;
  friend class TImpl;
};

}  // namespace canasta::xmpp
