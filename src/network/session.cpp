#include "network/session.h"

#include <cstdlib>
#include <type_traits>

#include "engine/game.h"
#include "network/partner_text.h"
#include "storage/saved_game.h"

namespace canasta::net {

TText ConnectionStateText(uint8_t state, const TText& opponentName) {
  switch (state) {
    case WaitingForConnection:
      return CANASTA_TEXT("Engine", "Waiting for connection...");
    case ConnectionEstablished:
      return TText::Composed(CANASTA_TEXT("Engine", "Connection established with %1"),
                             {opponentName});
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
  game_.SetNetServer(role == RoleServer);
  if (newPartner) game_.SetOpponentName(NoPartnerName, false);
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
  pendingLoad_.reset();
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
  return dispatching_ || game_.Busy() || pendingLoad_.has_value();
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
    Refused(TText(CANASTA_TEXT("Engine", "Unknown token: %1"), QuotedPartnerText(unknown->Text)));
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
  const std::string token(TokenTable[static_cast<int>(TokenOf(message))]);
  if (!expected) {
    Refused(
        TText(CANASTA_TEXT("Engine",
                           "A message from your opponent came out of turn and was ignored (%1)."),
              token));
    return;
  }
  // The partner is held to the rules the player's own moves are held to.
  if (const TRefusal refusal = Judge(message); !refusal.Ok()) {
    Refused(TText::Composed(
        CANASTA_TEXT("Engine",
                     "A message from your opponent breaks the rules and was ignored (%1: %2)."),
        {TText::Verbatim(token), refusal.Reason()}));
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
          AskToResume(m.Game);
        } else if constexpr (std::is_same_v<T, TIgnoredToken>) {
          // In the table, never sent: nothing to do.
        } else if constexpr (std::is_same_v<T, TUnknownToken>) {
          // Refused above.
        } else {
          if constexpr (std::is_same_v<T, moves::Deal>) dealExpected_ = false;
          if constexpr (std::is_same_v<T, moves::NewGame>) dealExpected_ = true;
          Remote.Apply(m);
        }
      },
      message);
}

TRefusal TSession::Judge(const TMessage& message) const {
  return std::visit(
      [this](const auto& m) -> TRefusal {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, moves::Deal>) {
          // The partner deals where a hand may start: first on a connection,
          // after its NEWGAME, or once the hand here is over.
          if (dealExpected_) return {};
          return game_.Check(TSide::Opponent, TMove{m});
        } else if constexpr (std::is_same_v<T, TLoadGameMessage>) {
          return game_.Check(TSide::Opponent, TMove{moves::LoadGame{}});
        } else if constexpr (std::is_constructible_v<TMove, T>) {
          return game_.Check(TSide::Opponent, TMove{m});
        } else {
          return {};  // the handshake, chat, rules: no move of the game
        }
      },
      message);
}

namespace {

// "Ann wants to resume a saved game: ..." with the scores and the hands as
// the saved game has them, seen from this side.
TText ResumeQuestion(const std::string& partner, const TLoadedGame& game) {
  auto number = [](int64_t n) { return TText::Verbatim(std::to_string(n)); };
  return TText::Composed(
      CANASTA_TEXT(
          "Engine",
          "%1 wants to resume a saved game: the score is %2 for you and %3 for %1; cards in "
          "hand: %4 for you, %5 for %1. Do you want to resume it?"),
      {TText::Verbatim(partner), number(game.OpponentScore), number(game.PlayerScore),
       number(static_cast<int64_t>(game.Piles[SecOpponentHand].size())),
       number(static_cast<int64_t>(game.Piles[SecPlayerHand].size()))});
}

}  // namespace

void TSession::AskToResume(const TLoadedGame& game) {
  pendingLoad_ = game;
  if (const std::optional<bool> answer = ui_.AskToResume(ResumeQuestion(game_.OpponentName, game)))
    AnswerResume(*answer);
}

void TSession::AnswerResume(bool yes) {
  if (!pendingLoad_) return;
  const TLoadedGame game = std::move(*pendingLoad_);
  pendingLoad_.reset();
  // The table may have moved on while the question was open.
  if (yes && NetConnected && !game_.TurnUnderWay()) {
    Remote.Apply(game);
  } else {
    Refused(
        TText(CANASTA_TEXT("Engine", "The saved game of %1 was not resumed."), game_.OpponentName));
  }
  // The messages that waited for the answer.
  if (!dispatching_) Dispatch();
}

void TSession::HandlePlayerId(const TPlayerId& id) {
  const bool firstContact = game_.OpponentName == NoPartnerName;
  // The name shows in boxes, the status bar and the records: no control or
  // reordering characters, whole characters within the short string.
  const std::string name = ShownPartnerText(id.Name, NoCharLimit, MaxTextBytes);
  game_.SetOpponentName(name, name == NetPlayerName || name == game_.PlayerDisplayName());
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
  // The server deals the first hand of a new partner.
  dealExpected_ = NetRole == RoleClient && firstContact;
  SetConnectionState(ConnectionEstablished);
  game_.Reconfigure([](TMatchConfig& c) { c.ComputerLevel = LevelNetwork; });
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
  ui_.Welcome(game_.OpponentNameText());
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
  dealExpected_ = false;
  game_.ForgetPendingTopCard();
  // Rules adopted from the partner are undone.
  game_.Reconfigure([this](TMatchConfig& c) {
    c.NetServer = false;
    c.Rules = c.Options.OwnRules;
    c.ComputerLevel = SavedComputerLevel;
  });
  DisconnectHandling = 1;
}

TText TLostGameSave::Sentence() const {
  if (Saved() && TurnStart)
    return TText::Composed(
        CANASTA_TEXT("Engine",
                     "Your melds of this turn were incorrect (%1), so the game has been saved "
                     "as it stood before them, as %2"),
        {MeldError, TText::Verbatim(Path)});
  if (Saved()) return TText(CANASTA_TEXT("Engine", "The game has been saved as %1"), Path);
  if (!Error.empty())
    return TText::Composed(CANASTA_TEXT("Engine", "The game could not be saved (%1)."), {Error});
  return {};
}

TLostGameSave TLostGameFileSaver::Save(const TGame& game, const std::string& playerName,
                                       const std::string& opponentName) {
  TLostGameSave save;
  std::string path;
  const TFileResult r = SaveGameAsNew(game, LostConnectionSavePath(playerName, opponentName), path);
  if (r.Ok) {
    save.Path = path;
    save.TurnStart = r.TurnStart;
    if (r.TurnStart) save.MeldError = r.MeldError.Reason();
  } else {
    save.Error = r.Message.empty()
                     ? TText::Composed(CANASTA_TEXT("Engine", "your meld is incorrect: %1"),
                                       {r.MeldError.Reason()})
                     : r.Message;
  }
  return save;
}

TLostGameSave TSession::SaveForLostConnection() {
  // Between hands, or before the partner's name is known, there is nothing to resume.
  if (!game_.IsNetworkGame() || game_.State().Player().TurnPhase == PhaseHandOver) return {};
  return saver_->Save(game_, NetPlayerName, game_.OpponentName);
}

namespace {

TText ConnectionLostText(const TText& what, const TLostGameSave& save) {
  return TText::Sentences(
      {TText::Composed(CANASTA_TEXT("Engine", "The connection has been lost (%1)."), {what}),
       save.Sentence()});
}

}  // namespace

void TSession::ConnectionLost(const TText& what) {
  const TLostGameSave save = SaveForLostConnection();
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
  const TLostGameSave save = SaveForLostConnection();
  const uint8_t role = NetRole;
  if (DisconnectHandling) Disconnect();
  if (error == TSocketError::Reset) {
    // Serve or reconnect with the same partner: the game goes on. What
    // became of the hand is said all the same.
    StartAttempt(role, false);
    if (save.Saved() || !save.Error.empty())
      WarnAboutPartner(TText::Sentences(
          {TText::Composed(
               CANASTA_TEXT("Engine",
                            "The connection has been lost (%1). Waiting for your opponent again."),
               {TText::Verbatim(platformText)}),
           save.Sentence()}));
    return TErrorAction::Reconnect;
  }
  WarnAboutPartner(ConnectionLostText(TText::Verbatim(platformText), save));
  return TErrorAction::Ended;
}

void TSession::PartnerClosed() {
  if (!DisconnectHandling) return;
  partnerLostSave_ = SaveForLostConnection();
  Disconnect();
  ui_.CloseConnectingWindow();
}

TText TSession::PartnerLostText() const {
  return TText::Sentences(
      {TText::Composed(CANASTA_TEXT("Engine", "Connection to %1 lost. The network game has ended."),
                       {game_.OpponentNameText()}),
       partnerLostSave_.Sentence()});
}

}  // namespace canasta::net
