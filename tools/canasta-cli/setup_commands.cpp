// The commands that set up a game: new match, deal, deck, starter, rules,
// options, window size and computer level.
#include "args.h"
#include "computer/computer_player.h"
#include "storage/game_settings.h"

namespace canasta::cli {

std::string TCli::New(const Args& a) {
  if (a.size() > 2) return Bad("usage: new [SEED]");
  if (a.size() == 2) {
    int64_t seed = 0;
    if (!ToInt(a[1], seed) || seed < 0) return Bad("seed " + a[1]);
    game_.Rng.Seed(static_cast<uint64_t>(seed));
  }
  if (game_.IsNetworkGame() && game_.State().GameInProgress && !host_.Ask(NewInNetworkGameText))
    return "ok";
  matchRecorder_.NewMatch();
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
  game_.SetNextDeck(deck);
  return "ok";
}

std::string TCli::Starter(const Args& a) {
  const std::string w = a.size() == 2 ? Lower(a[1]) : "";
  if (w != "player" && w != "opponent") return Bad("usage: starter player|opponent");
  game_.ChooseStarter(w == "player" ? TSide::Player : TSide::Opponent);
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
  TRules rules = game_.Rules;
  SetRule(rules, *index, static_cast<int32_t>(v));
  // As the rules dialog: stored, and the player's own rules from now on.
  SaveRules(settings_, rules);
  game_.Reconfigure([&rules](TMatchConfig& c) {
    c.Rules = rules;
    c.Options.OwnRules = rules;
  });
  // As the rules dialog's OK: the partner hears of it, and the rules are compared.
  events_.RulesChanged(game_.Rules);
  sessionUi_.ShowRuleDifferences(game_.Rules);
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
    // What the game takes from the settings follows them, as after Customize.
    game_.Reconfigure([this](TMatchConfig& c) { c.Options = ReadGameOptions(settings_); });
    return "ok";
  }
  if (n == "mouseoption") {
    if (!IntArg(value, 0, 1, v)) return Bad("MouseOption takes 0 or 1");
    game_.Reconfigure([v](TMatchConfig& c) { c.MouseOption = static_cast<uint8_t>(v); });
    // Phases 1 and 2 are one phase under the two options.
    if (game_.State().Player().TurnPhase == PhaseMeldSingle ||
        game_.State().Player().TurnPhase == PhaseMeldDouble)
      game_.SetTurnPhase(PhaseMeldSingle);
    return "ok";
  }
  if (n == "computerlevel" || n == "level") {
    // The Master is 4 (3 marks a network game); the message keeps its words.
    if (!IntArg(value, 0, LevelMaster, v) || v == LevelNetwork)
      return Bad("ComputerLevel takes 0, 1 or 2");
    IComputerPlayer* computer = ComputerForLevel(static_cast<int>(v));
    game_.Reconfigure([v, computer](TMatchConfig& c) {
      c.ComputerLevel = static_cast<uint8_t>(v);
      c.Computer = computer;
    });
    return "ok";
  }
  if (n == "aggressiveness") {
    if (!IntArg(value, 0, 100, v)) return Bad("Aggressiveness takes 0..100");
    game_.Reconfigure([v](TMatchConfig& c) { c.Aggressiveness = static_cast<int32_t>(v); });
    return "ok";
  }
  if (n == "movedelay") {
    if (!IntArg(value, 0, 60000, v)) return Bad("MoveDelay takes 0..60000");
    game_.Reconfigure([v](TMatchConfig& c) { c.MoveDelay = static_cast<int32_t>(v); });
    return "ok";
  }
  if (n == "opponentcardsshown") {
    if (!IntArg(value, 0, 1, v)) return Bad("OpponentCardsShown takes 0 or 1");
    if (game_.State().OpponentCardsShown != v) game_.ToggleOpponentCards();
    return "ok";
  }
  if (n == "playername") {
    // A player of the records, made current (added when new).
    if (!IsValidPlayerName(value)) return "error: " + std::string(CommaRefusedText);
    TPlayers& players = records_.Players;
    int index = players.IndexOf(value);
    if (index < 0) {
      players.List.push_back({value});
      index = static_cast<int>(players.List.size()) - 1;
    }
    players.CurrentPlayer = index;
    SavePlayers(settings_, players);
    game_.Reconfigure([&value](TMatchConfig& c) { c.CurrentPlayerName = value; });
    return "ok";
  }
  if (n == "opponentname") {
    game_.Reconfigure([&value](TMatchConfig& c) { c.OpponentName = value; });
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
  host_.Layout = ComputeLayout(static_cast<int>(v));
  SetTableLayout(game_, host_.Layout);
  return "ok";
}

std::string TCli::Level(const Args& a) {
  int64_t v = 0;
  // The Master is 4 (3 marks a network game).
  if (a.size() != 2 || !IntArg(a[1], 0, LevelMaster, v) || v == LevelNetwork)
    return Bad("usage: level 0|1|2|4");
  IComputerPlayer* computer = ComputerForLevel(static_cast<int>(v));
  if (!computer) return "error: not available yet";
  game_.Reconfigure([v, computer](TMatchConfig& c) {
    c.ComputerLevel = static_cast<uint8_t>(v);
    c.Computer = computer;
  });
  return "ok";
}

}  // namespace canasta::cli
