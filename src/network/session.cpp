#include "network/session.h"

#include <cstdlib>
#include <type_traits>

#include "engine/game.h"
#include "storage/saved_game.h"

namespace canasta::net {

TText ConnectionStateText(uint8_t state, const std::string& opponentName) {
  switch (state) {
    case WaitingForConnection:
      return CANASTA_TEXT("Engine", "Waiting for connection...");
    case ConnectionEstablished:
      return TText(CANASTA_TEXT("Engine", "Connection established with %1"), opponentName);
    default:
      return CANASTA_TEXT("Engine", "Not connected");
  }
}

namespace {

constexpr const char* BrokenStreamText = CANASTA_TEXT("Engine", "broken stream");

int HandshakeWaitFromEnvironment() {
  if (const char* v = std::getenv("CANASTA_HANDSHAKE_MS")) {
    const long n = std::strtol(v, nullptr, 10);
    if (n > 0 && n <= HandshakeTimeoutMs) return static_cast<int>(n);
  }
  return HandshakeTimeoutMs;
}

bool IsPlayerId(const TReceived& r) {
  const auto* m = std::get_if<TMessage>(&r);
  return m && std::holds_alternative<TPlayerId>(*m);
}

}  // namespace

TSession::TSession(TGame& game, ILink& link, ISessionUi& ui)
    : Remote(game),
      HandshakeWaitMs(HandshakeWaitFromEnvironment()),
      game_(game),
      link_(link),
      ui_(ui) {
  SavedComputerLevel = game.ComputerLevel;
}

void TSession::SetConnectionState(uint8_t state) {
  ConnectionState = state;
  ui_.ConnectionStateChanged(state);
}

void TSession::StartAttempt(uint8_t role, bool newPartner) {
  if (!game_.IsNetworkGame()) SavedComputerLevel = game_.ComputerLevel;
  NetRole = role;
  game_.NetServer = role == RoleServer;
  if (newPartner) game_.OpponentName = NoPartnerName;
  if (NetPlayerName.empty()) NetPlayerName = game_.PlayerDisplayName();
  Stage = TStage::Connecting;
  ForgetStream();
  SetConnectionState(WaitingForConnection);
}

void TSession::ClientAccepted() {
  StrangerGone();
  Stage = TStage::AwaitingPlayerId;
  // Only PLAYERID goes out before the partner answers: the chat window and
  // the new match wait for a handshake, so a stranger leaves no trace.
  link_.Write(Encode(TMessage{TPlayerId{NetPlayerName, std::string(ProtocolNumber)}}));
}

void TSession::ConnectedToServer() {
  StrangerGone();
  Stage = TStage::AwaitingPlayerId;
}

void TSession::HandshakeTimedOut() {
  // A PLAYERID that came in time and waits for the engine is in time.
  if (Stage == TStage::AwaitingPlayerId && inbox_.Empty()) DropStranger();
}

void TSession::ForgetStream() {
  inbox_.Clear();
  refusedInARow_ = 0;
  broken_ = false;
}

void TSession::StrangerGone() {
  ForgetStream();
  if (Stage == TStage::AwaitingPlayerId) Stage = TStage::Connecting;
}

void TSession::DropStranger() {
  StrangerGone();
  link_.DropConnection();
}

bool TSession::EngineBusy() const {
  return dispatching_ || game_.Busy();
}

void TSession::Received(std::string_view bytes) {
  Queue(bytes);
  Dispatch();
}

void TSession::Queue(std::string_view bytes) {
  if (broken_) return;
  const bool fits = inbox_.Feed(bytes);
  if (Stage == TStage::AwaitingPlayerId) {
    // Before the handshake only the handshake itself may come.
    if (!fits || (!inbox_.Empty() && !IsPlayerId(inbox_.Front()))) DropStranger();
    return;
  }
  if (!fits) StreamBroke();
}

bool TSession::Dispatch(size_t most) {
  for (size_t n = 0; n < most && !inbox_.Empty() && !EngineBusy(); ++n) {
    const TReceived next = inbox_.Take();
    dispatching_ = true;
    Handle(next);
    dispatching_ = false;
    if (broken_) ConnectionLost(BrokenStreamText);
  }
  return !inbox_.Empty();
}

void TSession::StreamBroke() {
  if (Stage == TStage::AwaitingPlayerId) {
    DropStranger();
  } else if (Stage != TStage::Connected) {
    inbox_.Clear();
  } else if (dispatching_) {
    // A handler is still running: the connection ends once it is done.
    broken_ = true;
    inbox_.Clear();
  } else {
    ConnectionLost(BrokenStreamText);
  }
}

void TSession::Refused(const TText& warning) {
  if (++refusedInARow_ > MaxRefusedInARow)
    StreamBroke();
  else
    WarnAboutPartner(warning);
}

void TSession::WarnAboutPartner(const TText& text) {
  if (!ui_.PartnerWarning(text)) game_.Host.MessageBox(TMessageKind::Warning, text);
}

void TSession::Handle(const TReceived& received) {
  if (const auto* error = std::get_if<TProtocolError>(&received)) {
    Refused(error->Text());
    return;
  }
  Handle(std::get<TMessage>(received));
}

namespace {

bool IsTurnMove(const TMessage& m) {
  return std::visit(
      [](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        return std::is_same_v<T, moves::DrawNew> || std::is_same_v<T, moves::DrawPileTop> ||
               std::is_same_v<T, moves::DrawPileRest> || std::is_same_v<T, moves::UndoPile> ||
               std::is_same_v<T, moves::Meld> || std::is_same_v<T, moves::MeldWildcard> ||
               std::is_same_v<T, moves::Undo> || std::is_same_v<T, moves::Discard> ||
               std::is_same_v<T, moves::DiscardRedThree> || std::is_same_v<T, moves::PassDiscard> ||
               std::is_same_v<T, moves::HandOver>;
      },
      m);
}

}  // namespace

void TSession::Handle(const TMessage& message) {
  if (const auto* unknown = std::get_if<TUnknownToken>(&message)) {
    Refused(TText(CANASTA_TEXT("Engine", "Unknown token: %1"), unknown->Text));
    return;
  }
  const bool handshake = std::holds_alternative<TPlayerId>(message);
  const bool chatter =
      std::holds_alternative<TIgnoredToken>(message) || std::holds_alternative<TChat>(message);
  // The handshake comes first and once; anything else before it is refused.
  bool expected =
      chatter || (handshake ? Stage == TStage::AwaitingPlayerId : Stage == TStage::Connected);
  // The partner's moves come only in the partner's turn of a running hand.
  if (expected && IsTurnMove(message))
    expected = game_.State().OpponentsTurn && game_.State().Player().TurnPhase != PhaseHandOver;
  if (!expected) {
    Refused(
        TText(CANASTA_TEXT("Engine",
                           "A message from your opponent came out of turn and was ignored (%1)."),
              std::string(TokenTable[static_cast<int>(TokenOf(message))])));
    return;
  }
  // A message that fits the game shows the stream is sound again.
  if (!chatter) refusedInARow_ = 0;
  std::visit(
      [this](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, TPlayerId>) {
          HandlePlayerId(m);
        } else if constexpr (std::is_same_v<T, TChat>) {
          ui_.AddChatLine(m.Line);
        } else if constexpr (std::is_same_v<T, TRulesMessage>) {
          OpponentRules = m.Rules;
          ui_.CompareRules(game_.Rules, m.Rules);
        } else if constexpr (std::is_same_v<T, TLoadGameMessage>) {
          Remote.Apply(m.Game);
        } else if constexpr (std::is_same_v<T, TIgnoredToken>) {
          // In the table, never sent: nothing to do.
        } else if constexpr (std::is_same_v<T, TUnknownToken>) {
          // Refused above.
        } else {
          Remote.Apply(m);
        }
      },
      message);
}

void TSession::HandlePlayerId(const TPlayerId& id) {
  const bool firstContact = game_.OpponentName == NoPartnerName;
  game_.OpponentName = id.Name.substr(0, MaxTextBytes);
  if (id.Protocol != ProtocolNumber) {
    game_.Host.MessageBox(
        TMessageKind::Information,
        TText(CANASTA_TEXT("Engine",
                           "You have version %1 and your opponent has another version. "
                           "Please use the same version."),
              std::to_string(ProgramVersion)));
    NetRole = RoleNone;
    link_.Close();
    Disconnect();
    ui_.CloseConnectingWindow();
    return;
  }
  NetConnected = 1;
  Stage = TStage::Connected;
  SetConnectionState(ConnectionEstablished);
  game_.ComputerLevel = LevelNetwork;
  if (NetRole == RoleClient) {
    Send(Encode(TMessage{TPlayerId{NetPlayerName, std::string(ProtocolNumber)}}));
    ui_.OpenChatWindow();
  } else {
    ui_.OpenChatWindow();
    // A reconnection continues the match it interrupted.
    if (firstContact) {
      game_.ClearScores();
      game_.DealHand(false);
    }
  }
  ui_.Welcome(game_.OpponentName);
  Send(Encode(TMessage{TRulesMessage{game_.Rules}}));
  ui_.CloseConnectingWindow();
}

void TSession::Send(const std::string& bytes) {
  if (NetConnected && !bytes.empty()) link_.Write(bytes);
}

void TSession::MoveMade(const TMove& move) {
  if (NetConnected) Send(Encode(move));
}

void TSession::RulesChanged(const TRules& rules) {
  if (NetConnected) Send(Encode(TMessage{TRulesMessage{rules}}));
}

void TSession::SendChatLine(const std::string& line) {
  Send(Encode(TMessage{TChat{line}}));
}

void TSession::Disconnect() {
  DisconnectHandling = 0;
  NetRole = RoleNone;
  SetConnectionState(NotConnected);
  if (NetConnected) ui_.CloseChatWindows();
  NetConnected = 0;
  Stage = TStage::Idle;
  // Bytes of a finished connection never run into the next one.
  ForgetStream();
  OpponentRules.reset();
  game_.ForgetPendingTopCard();
  game_.NetServer = false;
  // Rules adopted from the partner are undone.
  game_.Rules = game_.Options.OwnRules;
  game_.ComputerLevel = SavedComputerLevel;
  DisconnectHandling = 1;
}

TText TLostGameSave::Sentence() const {
  if (Saved()) return TText(CANASTA_TEXT("Engine", "The game has been saved as %1"), Path);
  if (!Error.empty())
    return TText::Composed(CANASTA_TEXT("Engine", "The game could not be saved (%1)."), {Error});
  return {};
}

TLostGameSave TSession::SaveForLostConnection() {
  TLostGameSave save;
  // Between hands, or before the partner's name is known, there is nothing to resume.
  if (!game_.IsNetworkGame() || game_.State().Player().TurnPhase == PhaseHandOver) return save;
  const std::string path = LostConnectionSavePath(NetPlayerName, game_.OpponentName);
  const TFileResult r = SaveGame(game_, path, true);
  if (r.Ok)
    save.Path = path;
  else
    save.Error = r.Message.empty()
                     ? TText::Composed(CANASTA_TEXT("Engine", "your meld is incorrect: %1"),
                                       {game_.State().MeldError.Reason()})
                     : r.Message;
  return save;
}

TLostGameSave TSession::SaveLostGame() {
  return LostGameSaver ? LostGameSaver() : SaveForLostConnection();
}

namespace {

TText ConnectionLostText(const TText& what, const TLostGameSave& save) {
  return TText::Sentences(
      {TText::Composed(CANASTA_TEXT("Engine", "The connection has been lost (%1)."), {what}),
       save.Sentence()});
}

}  // namespace

void TSession::ConnectionLost(const TText& what) {
  const TLostGameSave save = SaveLostGame();
  link_.Close();
  Disconnect();
  WarnAboutPartner(ConnectionLostText(what, save));
}

TSession::TErrorAction TSession::SocketError(TSocketError error, const std::string& platformText) {
  if (NetRole == RoleServer && Stage == TStage::AwaitingPlayerId) {
    StrangerGone();
    return TErrorAction::Stranger;
  }
  const bool retryable = error == TSocketError::Refused || error == TSocketError::TimedOut ||
                         error == TSocketError::Unreachable;
  if (retryable && (ConnectionState == NotConnected ||
                    (ConnectionState == WaitingForConnection && NetRole == RoleClient)))
    return TErrorAction::Retry;
  const TLostGameSave save = SaveLostGame();
  const uint8_t role = NetRole;
  if (DisconnectHandling) Disconnect();
  if (error == TSocketError::Reset) {
    // Serve or reconnect with the same partner: the game goes on.
    StartAttempt(role, false);
    return TErrorAction::Reconnect;
  }
  WarnAboutPartner(ConnectionLostText(TText::Verbatim(platformText), save));
  return TErrorAction::Ended;
}

void TSession::PartnerClosed() {
  if (!DisconnectHandling) return;
  partnerLostSave_ = SaveLostGame();
  Disconnect();
  ui_.CloseConnectingWindow();
}

TText TSession::PartnerLostText() const {
  return TText::Sentences(
      {TText(CANASTA_TEXT("Engine", "Connection to %1 lost. The network game has ended."),
             game_.OpponentName),
       partnerLostSave_.Sentence()});
}

}  // namespace canasta::net
