/*
 * Turns each input line into a call on one TCli method through a fixed command table, and passes
 * the player's actions to the game as clicks and key presses at places taken from the current
 * layout, as the window would. Execute splits the line into words and finds the command, ignoring
 * case. RunCommand refuses hand commands until a hand is dealt, gives a few commands the rest of
 * the line whole, and lets the network session dispatch after the others. The constructor wires
 * the game, its event listeners, the socket link and the records before any command runs. Answers
 * are folded into one line unless the command is a multi-line one.
 */
#include "cli.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <sstream>

#include "args.h"
#include "computer/computer_player.h"
#include "computer/master.h"
#include "harness/random_player.h"
#include "harness/simple_opponent.h"
#include "online/version.h"
#include "state_json.h"
#include "storage/settings_keys.h"

namespace canasta::cli {

namespace {

// Execute searches this table by name, and Help lists it in this order. Each Run gets the split
// words; answer, option, chat and get instead get the command word and the rest of the line.
const TCli::TCommand Commands[] = {
    {"new", "new [SEED]", false, &TCli::New},
    {"deal", "deal", false, &TCli::Deal},
    {"deck", "deck C1 .. C108", false, &TCli::Deck},
    {"starter", "starter player|opponent", false, &TCli::Starter},
    {"rule", "rule NAME VALUE", false, &TCli::Rule},
    {"option", "option NAME VALUE", false, &TCli::Option},
    {"size", "size 0..3", false, &TCli::Size},
    {"level", "level 0|1|2|4", false, &TCli::Level},
    {"click", "click left|right|middle X Y [shift] [ctrl]", true, &TCli::Click},
    {"key", "key NAME [shift] [ctrl] [alt]", true, &TCli::KeyCommand},
    {"stock", "stock", true, &TCli::Stock},
    {"pile", "pile", true, &TCli::Pile},
    {"meld", "meld CODE [shift|ctrl]", true, &TCli::Meld},
    {"discard", "discard CODE", true, &TCli::Discard},
    {"wild", "wild COLUMN [shift]", true, &TCli::Wild},
    {"undo", "undo", true, &TCli::Undo},
    {"undoall", "undoall", true, &TCli::UndoAll},
    {"endhand", "endhand", true, &TCli::EndHand},
    {"answer", "answer yes|no|TEXT", false, &TCli::Answer},
    {"opponent", "opponent", true, &TCli::Opponent},
    {"random", "random [SEED]", true, &TCli::Random},
    {"state", "state", false, &TCli::State},
    {"hint", "hint", true, &TCli::Hint},
    {"check", "check", false, &TCli::Check},
    {"save", "save FILE", true, &TCli::SaveFile},
    {"load", "load FILE", false, &TCli::LoadFile},
    {"get", "get PATH", false, &TCli::Get},
    {"upgrade", "upgrade", false, &TCli::Upgrade},
    {"matches", "matches", false, &TCli::Matches},
    {"replay", "replay MATCH HAND", false, &TCli::Replay},
    {"review", "review MATCH HAND [computer|both] [THINK_MS]", false, &TCli::Review},
    {"net", "net serve|join ADDRESS|wait MS|disconnect", false, &TCli::Net},
    {"chat", "chat TEXT", false, &TCli::Chat},
    {"differences", "differences", false, &TCli::Differences},
    {"adopt", "adopt", false, &TCli::Adopt},
    {"xmpp",
     "xmpp signin|register ADDRESS PASSWORD [HOST [PORT]]|signout|status|contacts|add ADDRESS|"
     "requests|allow ADDRESS|refuse ADDRESS|invite ADDRESS|invitations|accept [ID]|decline [ID]|"
     "cancel [ID]|strangers ask|refuse|lobby join [ROOM]|lobby list|lobby say TEXT|lobby leave|"
     "line|raw ADDRESS COUNT TEXT|lines",
     false, &TCli::Xmpp},
    {"help", "help", false, &TCli::Help},
    {"quit", "quit", false, &TCli::Quit},
};

}  // namespace

// Members are built in declaration order, so host_ and events_ exist before game_ takes them, and
// links_ and sessionUi_ exist before session_ takes them.
TCli::TCli(uint64_t seed)
    : game_(host_, events_, seed),
      matchRecorder_(game_, MatchRecordsFolder(), OwnVersion),
      session_(game_, links_, sessionUi_) {
  game_.Reconfigure([](TMatchConfig& c) {
    c.Computer = &SimpleOpponent();
    // What the player has seen of the opponent's hand, for the hints.
    c.KeepOpponentKnownCards = true;
  });
  // The host first: it notes each result before the records act on it.
  events_.Subscribe(&host_);
  events_.Subscribe(&records_);
  events_.Subscribe(&session_);
  events_.Subscribe(&matchRecorder_);
  // The link's socket handlers report connects, accepts, reads and errors to the session and show
  // messages through the host, which is why both are handed over here before any net command.
  link_.Attach(session_, host_);
  // The partner's saved game is resumed on the next answer (yes unless told).
  sessionUi_.ResumeAnswer = [this](const TText& question) { return host_.Ask(question.English()); };
  host_.MaxRequests = MaxKeptRequests;
  records_.Load();
}

// The reply comes from host_.InputBox, which is fed ahead of time by the answer command through
// host_.Answers.
std::optional<std::string> TCli::TRecordsUi::AskName(const std::string& caption,
                                                     const std::string& prompt,
                                                     const std::string& proposed) {
  return host_.InputBox(caption, prompt, proposed);
}

// Noted as one line: for level 1, the match table and place 3 it is "highscores " + LevelWord(1) +
// " match 3". Any type other than MatchHighscore is written as "hand".
void TCli::TRecordsUi::ShowHighscores(int level, int type, int boldPlace) {
  host_.Note(std::string("highscores ") + LevelWord(level) +
             (type == MatchHighscore ? " match " : " hand ") + std::to_string(boldPlace));
}

// Words are split at whitespace. A blank line, or one whose first word starts with '#', gives no
// answer, so main prints nothing for it. The command word is matched in lower case, so "CLICK left
// 5 5" runs Click, with args[0] still "CLICK".
std::optional<std::string> TCli::Execute(const std::string& line) {
  std::istringstream in(line);
  Args args;
  for (std::string w; in >> w;) args.push_back(w);
  if (args.empty() || args[0][0] == '#') return std::nullopt;
  const std::string name = Lower(args[0]);
  const auto c = std::find_if(std::begin(Commands), std::end(Commands),
                              [&](const TCommand& command) { return name == command.Name; });
  // The unknown word is echoed as typed, not lowered.
  if (c == std::end(Commands)) return "error: unknown command " + args[0];
  std::string answer = RunCommand(*c, line, args);
  // A client reads one line per command: a line break inside an answer (a
  // version file of two lines from the web site) must not start another.
  // The record commands answer with a first line that says how many follow.
  if (!MultiLineAnswer(name))
    std::replace_if(
        answer.begin(), answer.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
  // For a single-line command each line break becomes a blank, so "1.2\r\n1.3" is sent as "1.2
  // 1.3" with two blanks; main then adds the one newline that ends the answer.
  return answer;
}

// A command marked NeedsHand is refused while no hand has been dealt here, unless a network
// partner is connected.
std::string TCli::RunCommand(const TCommand& c, const std::string& line, const Args& args) {
  const std::string name = c.Name;
  if (c.NeedsHand && !dealt_ && !session_.NetConnected) return "error: no hand dealt yet (use new)";
  if (name == "answer" || name == "option" || name == "chat" || name == "get") {
    // These keep the rest of the line as typed (texts may hold blanks).
    const size_t at = line.find(args[0]) + args[0].size();
    const size_t start = line.find_first_not_of(" \t", at);
    Args raw = {args[0]};
    // With nothing after the word, raw holds only the command word, so answer or get see one
    // argument and report their usage.
    if (start != std::string::npos) raw.push_back(line.substr(start));
    // Only trailing blanks and carriage returns are stripped (a CRLF line end), not tabs.
    // raw.back() is never empty on entry, because it is either the non-empty rest or the command
    // word.
    while (!raw.back().empty() && (raw.back().back() == ' ' || raw.back().back() == '\r'))
      raw.back().pop_back();
    // These four return without the session_.Dispatch that follows every other command.
    return (this->*c.Run)(raw);
  }
  const std::string answer = (this->*c.Run)(args);
  // The partner's messages wait while the player's action runs.
  session_.Dispatch();
  return answer;
}

// Assigning to computer_ destroys the previous player, so a pointer from an earlier call is only
// valid until the next one.
IComputerPlayer* TCli::ComputerForLevel(int level) {
  computer_ = MakeComputerPlayer(static_cast<uint8_t>(level));
  // The Master thinks as long as in the window, so that both play alike.
  if (auto* master = dynamic_cast<TMasterPlayer*>(computer_.get()))
    master->SetThinkMs(ReadSetting(settings_, setting::ThinkingTime));
  return computer_.get();
}

void TCli::ClickAt(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // A click reaches the table input as a single MouseUp at (x, y), with no MouseDown before it.
  Input().MouseUp(button, shift, x, y);
}

// Returns the index of the first hand card with this code, or -1. When the hand holds two cards of
// one code, the lower index is used.
int TCli::FirstHandCard(int code) const {
  for (int i = 0; i < game_.State().Player().Hand.Count; ++i)
    if (game_.State().Player().Hand.Cards[i].Code == code) return i;
  return -1;
}

// Coordinates may lie anywhere within ±100000, off the cards or off the table. The modifiers after
// Y may be shift or ctrl, in any order.
std::string TCli::Click(const Args& a) {
  if (a.size() < 4) return Bad("usage: click left|right|middle X Y [shift] [ctrl]");
  const std::string b = Lower(a[1]);
  TMouseButton button;
  if (b == "left")
    button = TMouseButton::Left;
  else if (b == "right")
    button = TMouseButton::Right;
  else if (b == "middle")
    button = TMouseButton::Middle;
  else
    return Bad("button " + a[1]);
  int64_t x = 0, y = 0;
  if (!IntArg(a[2], -100000, 100000, x) || !IntArg(a[3], -100000, 100000, y))
    return Bad("coordinates " + a[2] + " " + a[3]);
  TShiftState s;
  if (!Modifiers(a, 4, s, false)) return Bad("modifiers: shift, ctrl");
  ClickAt(button, s, static_cast<int32_t>(x), static_cast<int32_t>(y));
  return "ok";
}

std::string TCli::KeyCommand(const Args& a) {
  if (a.size() < 2) return Bad("usage: key NAME [shift] [ctrl] [alt]");
  const int key = KeyCode(a[1]);
  if (key < 0) return Bad("key " + a[1]);
  TShiftState s;
  // Only key allows alt among the modifiers.
  if (!Modifiers(a, 2, s, true)) return Bad("modifiers: shift, ctrl, alt");
  Input().KeyDown(key, s);
  return "ok";
}

std::string TCli::Stock(const Args& a) {
  if (a.size() != 1) return Bad("usage: stock");
  // Aims 2 pixels inside the top-left corner of the stock as the current layout places it, so the
  // click lands on it at every table size.
  ClickAt(TMouseButton::Left, {}, host_.Layout.LeftMargin + 2, host_.Layout.StockTop + 2);
  return "ok";
}

std::string TCli::Pile(const Args& a) {
  if (a.size() != 1) return Bad("usage: pile");
  ClickAt(TMouseButton::Left, {}, host_.Layout.LeftMargin + 2, host_.Layout.DiscardTop + 2);
  return "ok";
}

// At most one modifier word is accepted, since more than three words are refused. The card is
// left-clicked at its place in the hand.
std::string TCli::Meld(const Args& a) {
  int64_t code = 0;
  if (a.size() < 2 || a.size() > 3 || !IntArg(a[1], 1, 53, code))
    return Bad("usage: meld CODE [shift|ctrl]");
  TShiftState s;
  if (!Modifiers(a, 2, s, false)) return Bad("modifier shift or ctrl");
  const int i = FirstHandCard(static_cast<int>(code));
  if (i < 0) return Bad("no card " + a[1] + " in the hand");
  const TPoint at = CardPlace(game_.State(), host_.Layout, TPileKind::PlayerHand, i);
  ClickAt(TMouseButton::Left, s, at.X + 2, at.Y + 2);
  return "ok";
}

// One right click is sent per MouseOption step, plus one: with MouseOption 0 a single click, with
// 1 two clicks on the same place.
std::string TCli::Discard(const Args& a) {
  int64_t code = 0;
  if (a.size() != 2 || !IntArg(a[1], 1, 53, code)) return Bad("usage: discard CODE");
  const int i = FirstHandCard(static_cast<int>(code));
  if (i < 0) return Bad("no card " + a[1] + " in the hand");
  // The card is copied before any click, so the loop can tell whether index i still holds it.
  const TCard c = game_.State().Player().Hand.Cards[i];
  const TPoint at = CardPlace(game_.State(), host_.Layout, TPileKind::PlayerHand, i);
  for (int n = 0; n <= game_.MouseOption; ++n) {
    // The first click may already end the turn; never click into the next one.
    if (n > 0 &&
        (game_.State().Player().Hand.Count <= i || !(game_.State().Player().Hand.Cards[i] == c)))
      break;
    ClickAt(TMouseButton::Right, {}, at.X + 2, at.Y + 2);
  }
  return "ok";
}

std::string TCli::Wild(const Args& a) {
  int64_t column = 0;
  // Columns run from 0 to ColumnCount - 1. The first meld card found in that column is clicked.
  if (a.size() < 2 || a.size() > 3 || !IntArg(a[1], 0, ColumnCount - 1, column))
    return Bad("usage: wild COLUMN [shift]");
  TShiftState s;
  // Modifiers accepts ctrl as well, so it is refused here by this extra test.
  if (!Modifiers(a, 2, s, false) || s.Ctrl) return Bad("modifier shift");
  for (int i = 0; i < game_.State().Player().Melds.Count; ++i) {
    if (game_.State().Player().Melds.Cards[i].Column == column) {
      const TPoint at = CardPlace(game_.State(), host_.Layout, TPileKind::PlayerMelds, i);
      ClickAt(TMouseButton::Left, s, at.X + 2, at.Y + 2);
      return "ok";
    }
  }
  return Bad("no meld in column " + a[1]);
}

std::string TCli::Undo(const Args& a) {
  if (a.size() != 1) return Bad("usage: undo");
  Input().KeyDown(keys::Delete, {});
  return "ok";
}

std::string TCli::UndoAll(const Args& a) {
  if (a.size() != 1) return Bad("usage: undoall");
  Input().KeyDown(keys::Delete, TShiftState{false, true, false});
  return "ok";
}

std::string TCli::EndHand(const Args& a) {
  if (a.size() != 1) return Bad("usage: endhand");
  // The button can only be pressed while it is shown and enabled.
  if (!game_.State().StockExhausted || game_.State().Player().TurnPhase != PhaseDraw ||
      game_.State().OpponentsTurn)
    return "error: the End Hand button is not enabled";
  // The move is applied to the game directly rather than as a click, once the button's own
  // conditions above are met.
  game_.Apply(TSide::Player, moves::EndHand{});
  return "ok";
}

std::string TCli::Answer(const Args& a) {
  if (a.size() != 2 || a[1].empty()) return Bad("usage: answer yes|no|TEXT");
  const std::string l = Lower(a[1]);
  // yes and no are queued in lower case, so "YES" is queued as "yes", while any other text keeps
  // its case.
  host_.Answers.push_back(l == "yes" || l == "no" ? l : a[1]);
  return "ok";
}

std::string TCli::Opponent(const Args& a) {
  if (a.size() != 1) return Bad("usage: opponent");
  // The opponent's turn normally runs at once when it begins; this plays a
  // turn that is still waiting.
  if (!game_.State().OpponentsTurn || game_.State().Player().TurnPhase == PhaseHandOver)
    return "error: it is not the opponent's turn";
  game_.StartOpponentTurn();
  return "ok";
}

// Without a seed, each call takes randomSeed_ and then increments it, so repeated calls play with
// 1, 2, 3 and so on. A given seed replaces it even when the turn is then refused.
std::string TCli::Random(const Args& a) {
  if (a.size() > 2) return Bad("usage: random [SEED]");
  if (a.size() == 2) {
    int64_t seed = 0;
    if (!ToInt(a[1], seed) || seed < 0) return Bad("seed " + a[1]);
    randomSeed_ = static_cast<uint64_t>(seed);
  }
  // Any phase at or past PhaseOpponent counts as not the player's turn.
  if (game_.State().OpponentsTurn || game_.State().Player().TurnPhase >= PhaseOpponent)
    return "error: it is not the player's turn";
  TRandomPlayer player(randomSeed_++);
  player.Layout = host_.Layout;
  if (!player.PlayTurn(game_)) return "error: the random player could not finish its turn";
  return "ok";
}

std::string TCli::State(const Args& a) {
  if (a.size() != 1) return Bad("usage: state");
  size_t dropped = 0;
  // dropped counts the requests beyond MaxKeptRequests, and StateJson reports that count.
  std::vector<std::string> requests = host_.TakeRequests(&dropped);
  return StateJson(game_, host_.Layout, requests, &session_, &sessionUi_, dropped);
}

std::string TCli::Check(const Args& a) {
  if (a.size() != 1) return Bad("usage: check");
  // CheckInvariants gives an empty text when every invariant holds.
  const std::string broken = game_.CheckInvariants();
  return broken.empty() ? "ok" : "error: " + broken;
}

std::string TCli::Get(const Args& a) {
  if (a.size() != 2 || a[1].empty()) return Bad("usage: get PATH");
  // A missing value is an error, while a stored empty value comes back as an empty answer.
  if (!settings_.HasValue(a[1])) return "error: no value " + a[1];
  return settings_.ReadSetting(a[1], "");
}

std::string TCli::NotYet(const Args&) {
  return "error: not available yet";
}

std::string TCli::Help(const Args&) {
  std::string out = "commands:";
  // For example "commands: | new [SEED] | deal | ...", in table order.
  for (const TCommand& c : Commands) out += std::string(" | ") + c.Usage;
  return out;
}

std::string TCli::Quit(const Args&) {
  // main stops reading once this answer is printed.
  quit_ = true;
  return "ok";
}

}  // namespace canasta::cli
