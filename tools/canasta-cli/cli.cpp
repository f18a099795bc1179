#include "cli.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <sstream>

#include "computer/computer_player.h"
#include "engine/random_player.h"
#include "state_json.h"

namespace canasta::cli {

namespace {

const TCli::TCommand Commands[] = {
    {"new", "new [SEED]", false, &TCli::New},
    {"deal", "deal", false, &TCli::Deal},
    {"deck", "deck C1 .. C108", false, &TCli::Deck},
    {"starter", "starter player|opponent", false, &TCli::Starter},
    {"rule", "rule NAME VALUE", false, &TCli::Rule},
    {"option", "option NAME VALUE", false, &TCli::Option},
    {"size", "size 0..3", false, &TCli::Size},
    {"level", "level 0|1|2", false, &TCli::Level},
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
    {"check", "check", false, &TCli::Check},
    {"save", "save FILE", true, &TCli::SaveFile},
    {"load", "load FILE", false, &TCli::LoadFile},
    {"help", "help", false, &TCli::Help},
    {"quit", "quit", false, &TCli::Quit},
};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool ToInt(const std::string& s, int64_t& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A whole number within [lo, hi], or an error text.
bool IntArg(const std::string& s, int64_t lo, int64_t hi, int64_t& v) {
  return ToInt(s, v) && v >= lo && v <= hi;
}

std::string Bad(const std::string& what) {
  return "error: bad argument: " + what;
}

// Modifier words after the fixed arguments; false on an unknown word.
bool Modifiers(const TCli::Args& a, size_t from, TShiftState& s, bool allowAlt) {
  for (size_t i = from; i < a.size(); ++i) {
    const std::string w = Lower(a[i]);
    if (w == "shift")
      s.Shift = true;
    else if (w == "ctrl")
      s.Ctrl = true;
    else if (w == "alt" && allowAlt)
      s.Alt = true;
    else
      return false;
  }
  return true;
}

// Key names: F1..F12, ESC, DEL, a digit or a letter.
int KeyCode(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "esc" || n == "escape") return keys::Escape;
  if (n == "del" || n == "delete") return keys::Delete;
  if (n.size() >= 2 && n[0] == 'f') {
    int64_t f = 0;
    if (IntArg(n.substr(1), 1, 12, f)) return keys::F1 + static_cast<int>(f) - 1;
    return -1;
  }
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return keys::Digit0 + (n[0] - '0');
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return keys::LetterA + (n[0] - 'a');
  return -1;
}

}  // namespace

TCli::TCli(uint64_t seed) : game_(host_, settings_, seed) {}

std::string TCli::Execute(const std::string& line) {
  std::istringstream in(line);
  Args args;
  for (std::string w; in >> w;) args.push_back(w);
  if (args.empty() || args[0][0] == '#') return {};
  const std::string name = Lower(args[0]);
  for (const TCommand& c : Commands) {
    if (name != c.Name) continue;
    if (c.NeedsHand && !dealt_) return "error: no hand dealt yet (use new)";
    if (name == "answer" || name == "option") {
      // These keep the rest of the line as typed (texts may hold blanks).
      const size_t at = line.find(args[0]) + args[0].size();
      const size_t start = line.find_first_not_of(" \t", at);
      Args raw = {args[0]};
      if (start != std::string::npos) raw.push_back(line.substr(start));
      while (!raw.back().empty() && (raw.back().back() == ' ' || raw.back().back() == '\r'))
        raw.back().pop_back();
      return (this->*c.Run)(raw);
    }
    return (this->*c.Run)(args);
  }
  return "error: unknown command " + args[0];
}

IComputerPlayer* TCli::ComputerForLevel(int level) {
  computer_ = MakeComputerPlayer(static_cast<uint8_t>(level));
  return computer_.get();
}

void TCli::ClickAt(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  game_.FormMouseUp(button, shift, x, y);
}

int TCli::FirstHandCard(int code) const {
  for (int i = 0; i < game_.PlayerHand.Count; ++i)
    if (game_.PlayerHand.Cards[i].Code == code) return i;
  return -1;
}

std::string TCli::New(const Args& a) {
  if (a.size() > 2) return Bad("usage: new [SEED]");
  if (a.size() == 2) {
    int64_t seed = 0;
    if (!ToInt(a[1], seed) || seed < 0) return Bad("seed " + a[1]);
    game_.Rng.Seed(static_cast<uint64_t>(seed));
  }
  game_.NewGame();
  dealt_ = true;
  return "ok";
}

std::string TCli::Deal(const Args& a) {
  if (a.size() != 1) return Bad("usage: deal");
  game_.DealHand();
  dealt_ = true;
  return "ok";
}

std::string TCli::Deck(const Args& a) {
  if (a.size() != DeckSize + 1)
    return Bad("deck needs 108 card codes, got " + std::to_string(a.size() - 1));
  int seen[54] = {};
  std::vector<TCard> deck;
  for (size_t i = 1; i < a.size(); ++i) {
    int64_t code = 0;
    if (!IntArg(a[i], 1, 53, code)) return Bad("card code " + a[i]);
    const int perDeck = code == JokerCode ? 2 : 1;
    const int n = seen[code]++;
    if (n >= 2 * perDeck) return Bad("card code " + a[i] + " given too often");
    deck.push_back(MakeCard(static_cast<uint8_t>(code), static_cast<uint8_t>(n / perDeck)));
  }
  game_.NextDeck = deck;
  return "ok";
}

std::string TCli::Starter(const Args& a) {
  const std::string w = a.size() == 2 ? Lower(a[1]) : "";
  if (w != "player" && w != "opponent") return Bad("usage: starter player|opponent");
  game_.PlayerStarts = w == "player" ? 1 : 0;
  return "ok";
}

std::string TCli::Rule(const Args& a) {
  if (a.size() != 3) return Bad("usage: rule NAME VALUE");
  const std::optional<int> index = FindRule(a[1]);
  if (!index) return Bad("unknown rule " + a[1]);
  int64_t v = 0;
  const bool isCount = RuleTable[*index].IsCount;
  if (!IntArg(a[2], isCount ? 1 : 0, isCount ? 2 : 1, v))
    return Bad(std::string(RuleTable[*index].Field) +
               (isCount ? " takes 1 or 2" : " takes 0 or 1"));
  SetRule(game_.Rules, *index, static_cast<int32_t>(v));
  // The deal reads some rules back from the settings, as the program does.
  SaveRules(settings_, game_.Rules);
  return "ok";
}

std::string TCli::Option(const Args& a) {
  // a[1] is "NAME VALUE" with NAME possibly a settings path holding blanks.
  const std::string rest = a.size() > 1 ? a[1] : "";
  const size_t cut = rest.find_last_of(" \t");
  if (cut == std::string::npos) return Bad("usage: option NAME VALUE");
  std::string name = rest.substr(0, cut);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  const std::string value = rest.substr(cut + 1);
  const std::string n = Lower(name);
  int64_t v = 0;
  if (n.find('\\') != std::string::npos) {
    if (ToInt(value, v))
      settings_.WriteSetting(name, static_cast<int32_t>(v));
    else
      settings_.WriteSetting(name, value);
    return "ok";
  }
  if (n == "mouseoption") {
    if (!IntArg(value, 0, 1, v)) return Bad("MouseOption takes 0 or 1");
    game_.MouseOption = static_cast<uint8_t>(v);
    // Phases 1 and 2 are one phase under the two options.
    if (game_.TurnPhase == PhaseMeldSingle || game_.TurnPhase == PhaseMeldDouble)
      game_.SetTurnPhase(PhaseMeldSingle);
    return "ok";
  }
  if (n == "computerlevel" || n == "level") {
    if (!IntArg(value, 0, 2, v)) return Bad("ComputerLevel takes 0, 1 or 2");
    game_.ComputerLevel = static_cast<uint8_t>(v);
    game_.Computer = ComputerForLevel(static_cast<int>(v));
    return "ok";
  }
  if (n == "aggressiveness") {
    if (!IntArg(value, 0, 100, v)) return Bad("Aggressiveness takes 0..100");
    game_.Aggressiveness = static_cast<int32_t>(v);
    return "ok";
  }
  if (n == "movedelay") {
    if (!IntArg(value, 0, 60000, v)) return Bad("MoveDelay takes 0..60000");
    game_.MoveDelay = static_cast<int32_t>(v);
    return "ok";
  }
  if (n == "opponentcardsshown") {
    if (!IntArg(value, 0, 1, v)) return Bad("OpponentCardsShown takes 0 or 1");
    if (game_.OpponentCardsShown != v) game_.ToggleOpponentCards();
    return "ok";
  }
  if (n == "playername") {
    game_.CurrentPlayerName = value;
    return "ok";
  }
  if (n == "opponentname") {
    game_.OpponentName = value;
    return "ok";
  }
  if (n == "recordpainting") {
    if (!IntArg(value, 0, 1, v)) return Bad("RecordPainting takes 0 or 1");
    host_.RecordPainting = v != 0;
    return "ok";
  }
  return Bad("unknown option " + name);
}

std::string TCli::Size(const Args& a) {
  int64_t v = 0;
  if (a.size() != 2 || !IntArg(a[1], 0, 3, v)) return Bad("usage: size 0..3");
  const TLayout old = game_.Layout;
  game_.Layout = ComputeLayout(static_cast<int>(v));
  game_.MoveCardsToLayout(old);
  return "ok";
}

std::string TCli::Level(const Args& a) {
  int64_t v = 0;
  if (a.size() != 2 || !IntArg(a[1], 0, 2, v)) return Bad("usage: level 0|1|2");
  IComputerPlayer* computer = ComputerForLevel(static_cast<int>(v));
  if (!computer) return "error: not available yet";
  game_.ComputerLevel = static_cast<uint8_t>(v);
  game_.Computer = computer;
  return "ok";
}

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
  if (!Modifiers(a, 2, s, true)) return Bad("modifiers: shift, ctrl, alt");
  game_.FormKeyDown(key, s);
  return "ok";
}

std::string TCli::Stock(const Args& a) {
  if (a.size() != 1) return Bad("usage: stock");
  ClickAt(TMouseButton::Left, {}, game_.Layout.LeftMargin + 2, game_.Layout.StockTop + 2);
  return "ok";
}

std::string TCli::Pile(const Args& a) {
  if (a.size() != 1) return Bad("usage: pile");
  ClickAt(TMouseButton::Left, {}, game_.Layout.LeftMargin + 2, game_.Layout.DiscardTop + 2);
  return "ok";
}

std::string TCli::Meld(const Args& a) {
  int64_t code = 0;
  if (a.size() < 2 || a.size() > 3 || !IntArg(a[1], 1, 53, code))
    return Bad("usage: meld CODE [shift|ctrl]");
  TShiftState s;
  if (!Modifiers(a, 2, s, false)) return Bad("modifier shift or ctrl");
  const int i = FirstHandCard(static_cast<int>(code));
  if (i < 0) return Bad("no card " + a[1] + " in the hand");
  const TCard& c = game_.PlayerHand.Cards[i];
  ClickAt(TMouseButton::Left, s, c.X + 2, c.Y + 2);
  return "ok";
}

std::string TCli::Discard(const Args& a) {
  int64_t code = 0;
  if (a.size() != 2 || !IntArg(a[1], 1, 53, code)) return Bad("usage: discard CODE");
  const int i = FirstHandCard(static_cast<int>(code));
  if (i < 0) return Bad("no card " + a[1] + " in the hand");
  const TCard c = game_.PlayerHand.Cards[i];
  for (int n = 0; n <= game_.MouseOption; ++n) {
    // The first click may already end the turn; never click into the next one.
    if (n > 0 && (game_.PlayerHand.Count <= i || !(game_.PlayerHand.Cards[i] == c))) break;
    ClickAt(TMouseButton::Right, {}, c.X + 2, c.Y + 2);
  }
  return "ok";
}

std::string TCli::Wild(const Args& a) {
  int64_t column = 0;
  if (a.size() < 2 || a.size() > 3 || !IntArg(a[1], 0, ColumnCount - 1, column))
    return Bad("usage: wild COLUMN [shift]");
  TShiftState s;
  if (!Modifiers(a, 2, s, false) || s.Ctrl) return Bad("modifier shift");
  for (int i = 0; i < game_.PlayerMelds.Count; ++i) {
    const TCard& c = game_.PlayerMelds.Cards[i];
    if (game_.Layout.ColumnOfX(c.X) == column) {
      ClickAt(TMouseButton::Left, s, c.X + 2, c.Y + 2);
      return "ok";
    }
  }
  return Bad("no meld in column " + a[1]);
}

std::string TCli::Undo(const Args& a) {
  if (a.size() != 1) return Bad("usage: undo");
  game_.FormKeyDown(keys::Delete, {});
  return "ok";
}

std::string TCli::UndoAll(const Args& a) {
  if (a.size() != 1) return Bad("usage: undoall");
  game_.FormKeyDown(keys::Delete, TShiftState{false, true, false});
  return "ok";
}

std::string TCli::EndHand(const Args& a) {
  if (a.size() != 1) return Bad("usage: endhand");
  // The button can only be pressed while it is shown and enabled.
  if (!game_.StockExhausted || game_.TurnPhase != PhaseDraw || game_.OpponentsTurn)
    return "error: the End Hand button is not enabled";
  game_.EndHand();
  return "ok";
}

std::string TCli::Answer(const Args& a) {
  if (a.size() != 2 || a[1].empty()) return Bad("usage: answer yes|no|TEXT");
  const std::string l = Lower(a[1]);
  host_.Answers.push_back(l == "yes" || l == "no" ? l : a[1]);
  return "ok";
}

std::string TCli::Opponent(const Args& a) {
  if (a.size() != 1) return Bad("usage: opponent");
  // The opponent's turn normally runs at once when it begins; this plays a
  // turn that is still waiting.
  if (!game_.OpponentsTurn || game_.TurnPhase == PhaseHandOver)
    return "error: it is not the opponent's turn";
  game_.StartOpponentTurn();
  return "ok";
}

std::string TCli::Random(const Args& a) {
  if (a.size() > 2) return Bad("usage: random [SEED]");
  if (a.size() == 2) {
    int64_t seed = 0;
    if (!ToInt(a[1], seed) || seed < 0) return Bad("seed " + a[1]);
    randomSeed_ = static_cast<uint64_t>(seed);
  }
  if (game_.OpponentsTurn || game_.TurnPhase >= PhaseOpponent)
    return "error: it is not the player's turn";
  TRandomPlayer player(randomSeed_++);
  if (!player.PlayTurn(game_)) return "error: the random player could not finish its turn";
  return "ok";
}

std::string TCli::State(const Args& a) {
  if (a.size() != 1) return Bad("usage: state");
  return StateJson(game_, host_.TakeRequests());
}

std::string TCli::Check(const Args& a) {
  if (a.size() != 1) return Bad("usage: check");
  const std::string broken = game_.CheckInvariants();
  return broken.empty() ? "ok" : "error: " + broken;
}

std::string TCli::NotYet(const Args&) {
  return "error: not available yet";
}

std::string TCli::Help(const Args&) {
  std::string out = "commands:";
  for (const TCommand& c : Commands) out += std::string(" | ") + c.Usage;
  return out;
}

std::string TCli::Quit(const Args&) {
  quit_ = true;
  return "ok";
}

}  // namespace canasta::cli
