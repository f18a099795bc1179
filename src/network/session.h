// One network game from the protocol's side: the handshake as explicit
// stages, the local moves sent as they happen, and the partner's messages
// applied strictly in arrival order, one at a time, only while the engine is
// idle (never inside another handler, an animation or the end of a hand).
// Plain C++: the socket code calls Received, the connection events and
// Dispatch; it supplies the writing end as an ILink.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/match_events.h"
#include "engine/move_check.h"
#include "engine/text.h"
#include "network/inbox.h"
#include "network/protocol.h"
#include "network/remote_opponent.h"

namespace canasta {
class TGame;
}

namespace canasta::net {

enum TNetRole : uint8_t { RoleClient = 0, RoleServer = 1, RoleNone = 2 };
enum TConnectionState : uint8_t {
  NotConnected = 0,
  WaitingForConnection = 1,
  ConnectionEstablished = 2
};
// Where the handshake stands on this connection.
enum class TStage { Idle, Connecting, AwaitingPlayerId, Connected };

constexpr const char* NoPartnerName = "<none>";
// A connection that has not completed the handshake this long after it
// opened is closed and the partner's slot freed. CANASTA_HANDSHAKE_MS
// replaces it (tests).
constexpr int HandshakeTimeoutMs = 10000;
// More refused messages than this in a row (unknown tokens, damaged or out
// of turn) are a broken stream, not a partner's slip.
constexpr int MaxRefusedInARow = 5;
constexpr const char* DisconnectQuestion =
    CANASTA_TEXT("Engine", "Are you sure you want to disconnect?");
// opponentName: as the texts show it (TGame::OpponentNameText).
TText ConnectionStateText(uint8_t state, const TText& opponentName);

// The writing end of the connection.
class ILink {
 public:
  virtual ~ILink() = default;
  virtual void Write(const std::string& bytes) = 0;
  // Closes the connection and any listening socket.
  virtual void Close() = 0;
  // Closes only a connection whose handshake never completed: a server
  // listens on for its partner, a client tries its server again.
  virtual void DropConnection() { Close(); }
};

// What the session asks of the windows around it (chat, rule differences,
// the connecting window, the status bar and the menu).
class ISessionUi {
 public:
  virtual ~ISessionUi() = default;
  virtual void OpenChatWindow() {}
  virtual void CloseChatWindows() {}
  virtual void AddChatLine(const std::string&) {}
  // The chat's first line once the partner is known; a window shows it in
  // its player's language.
  virtual void Welcome(const TText& opponentName) {
    AddChatLine("Connection established with " + opponentName.English() + ". " +
                "Resize window to see more text, right-click to change font.");
  }
  virtual void CompareRules(const TRules& /*mine*/, const TRules& /*theirs*/) {}
  virtual void CloseConnectingWindow() {}
  virtual void ConnectionStateChanged(uint8_t /*state*/) {}
  // A warning about the partner; false leaves it to the game's message box.
  virtual bool PartnerWarning(const TText& /*text*/) { return false; }
  // The partner wants to resume a saved game: Yes or No to the question. An
  // answer known at once is returned; nullopt when it comes later through
  // TSession::AnswerResume (a window's dialog that does not block). Nobody
  // to ask declines.
  virtual std::optional<bool> AskToResume(const TText& /*question*/) { return false; }
};

// What became of the running hand when the connection was lost.
struct TLostGameSave {
  std::string Path;  // the file written
  TText Error;       // why the hand could not be saved
  // The player's melds of the turn were incorrect (MeldError says why): the
  // file holds the turn as it stood before them.
  bool TurnStart = false;
  TText MeldError;
  bool Saved() const { return !Path.empty(); }
  // What the warnings add: "The game has been saved as " + Path, why the
  // hand could not be saved, or nothing when no hand was running.
  TText Sentence() const;
};

// Writes the running hand when the connection is lost. The session's own
// writes a file in the per-user data folder; the fuzzer's writes nothing.
class ILostGameSaver {
 public:
  virtual ~ILostGameSaver() = default;
  virtual TLostGameSave Save(const TGame& game, const std::string& playerName,
                             const std::string& opponentName) = 0;
};

// NetPlayerName_OpponentName.can in the per-user data folder, numbered when
// that name is taken: a lost game never replaces another.
class TLostGameFileSaver : public ILostGameSaver {
 public:
  TLostGameSave Save(const TGame& game, const std::string& playerName,
                     const std::string& opponentName) override;
};

class TSession : public IMatchEvents {
 public:
  TSession(TGame& game, ILink& link, ISessionUi& ui);

  // The per-connection fields.
  uint8_t NetConnected = 0;
  uint8_t NetRole = RoleNone;
  uint8_t ConnectionState = NotConnected;
  std::string NetPlayerName;
  std::optional<TRules> OpponentRules;
  uint8_t SavedComputerLevel = 0;
  TStage Stage = TStage::Idle;
  TRemoteOpponent Remote;

  // A connection attempt begins (connect dialog, command line): a new
  // partner forgets the old name, a reconnection keeps it so that the game
  // goes on from the state both sides hold.
  void StartAttempt(uint8_t role, bool newPartner);
  // The server accepted its partner: it sends PLAYERID first.
  void ClientAccepted();
  // The client's connect succeeded: it waits for the server's PLAYERID.
  void ConnectedToServer();
  // Bytes from the socket: framed, queued, and applied when the engine is idle.
  void Received(std::string_view bytes);
  // Only frames and queues them; Dispatch applies them later. Before the
  // handshake anything but PLAYERID drops the connection without a word.
  void Queue(std::string_view bytes);
  // Applies up to most queued messages in order while the engine is idle;
  // true when some are left waiting.
  bool Dispatch(size_t most = std::numeric_limits<size_t>::max());
  bool Waiting() const { return !inbox_.Empty(); }
  TInboxCounters InboxCounters() const { return inbox_.Counters(); }
  // The engine is in the middle of something a message must not interrupt.
  bool EngineBusy() const;

  bool Handshaken() const { return Stage == TStage::Connected; }
  // How long the link waits for the handshake (HandshakeTimeoutMs).
  int HandshakeWaitMs;
  // The handshake did not come in time: the connection is dropped.
  void HandshakeTimedOut();
  // A connection closed before its handshake: as if it never came.
  void StrangerGone();

  // Ends the network game: the player's own rules and the computer level
  // come back. The socket is closed by the caller.
  void Disconnect();
  // While a hand of the network game runs, saves it through the saver
  // (NetPlayerName_OpponentName.can in the per-user data folder), as it
  // stands at that moment: before anybody plays on for the partner.
  TLostGameSave SaveForLostConnection();
  // Null puts the session's own file saver back.
  void SetSaver(ILostGameSaver* saver) { saver_ = saver ? saver : &fileSaver_; }
  // A broken stream or a lost connection: save, disconnect, and the warning
  // naming the file (what says what broke).
  void ConnectionLost(const TText& what);

  // A socket error, as the link classifies it: the usual failures of a
  // client waiting for its server are retried; a reset by the partner saves
  // the game and reconnects with the same partner; any other error saves
  // the game and ends the network game with a warning.
  enum class TSocketError { Refused, TimedOut, Unreachable, Reset, Other };
  // Stranger: a connection before its handshake failed; the server listens on.
  enum class TErrorAction { Retry, Reconnect, Ended, Stranger };
  // A refused connect on this machine or the LAN fails at once: the retries
  // of a client waiting for its server are spaced so they do not spin.
  static constexpr int RetryPauseMs = 200;
  TErrorAction SocketError(TSocketError error, const std::string& platformText);
  // The partner closed the connection: the running hand is saved and the
  // network game ends.
  void PartnerClosed();
  // The warning after PartnerClosed, naming the file it saved.
  TText PartnerLostText() const;
  // Through the window's one warning box when it has one.
  void WarnAboutPartner(const TText& text);
  // 0 while Disconnect runs: the socket events it causes are not handled.
  uint8_t DisconnectHandling = 1;

  // A whole chat line, the name already in front ("Ann: hello"), to the
  // partner; nothing while no partner is connected. The codec drops bytes
  // 254 and 255 from it and cuts it to 255 bytes.
  void SendChatLine(const std::string& line);

  // The player's answer to the partner's saved game (ISessionUi::AskToResume):
  // yes loads it, unless a turn got under way meanwhile; no refuses it.
  // The partner's messages wait until then.
  void AnswerResume(bool yes);
  bool AwaitingResumeAnswer() const { return pendingLoad_.has_value(); }

  // IMatchEvents: the local player's moves and rules go to the partner.
  void MoveMade(const TMove& move) override;
  void RulesChanged(const TRules& rules) override;

 private:
  void Send(const std::string& bytes);
  void SetConnectionState(uint8_t state);
  void Handle(const TReceived& received);
  void Handle(const TMessage& message);
  void HandlePlayerId(const TPlayerId& id);
  // Why the partner's message may not be applied now; Ok() when it may.
  TRefusal Judge(const TMessage& message) const;
  void AskToResume(const TLoadedGame& game);
  // A message refused: a warning, or past a handful in a row a broken stream.
  void Refused(const TText& warning);
  void StreamBroke();
  void DropStranger();

  TGame& game_;
  ILink& link_;
  ISessionUi& ui_;
  TInbox inbox_;
  bool dispatching_ = false;
  // Bytes, waiting messages and refusals of a connection that is over.
  void ForgetStream();
  int refusedInARow_ = 0;
  // The stream broke inside a handler: acted on once the handler is done.
  bool broken_ = false;
  TLostGameSave partnerLostSave_;
  TLostGameFileSaver fileSaver_;
  ILostGameSaver* saver_ = &fileSaver_;
  // The partner's saved game while the player is asked whether to resume it.
  std::optional<TLoadedGame> pendingLoad_;
  // The partner may deal although no hand has ended here: the first deal of
  // a connection, or the one after the partner's NEWGAME.
  bool dealExpected_ = false;
};

}  // namespace canasta::net
