// canasta-cli driven through a pipe with scripted sessions.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "harness/recording_host.h"

namespace {

std::vector<std::string> RunCli(const std::vector<std::string>& script) {
  char dir[] = "/tmp/canasta-cli-test-XXXXXX";
  if (!mkdtemp(dir)) return {"mkdtemp failed"};
  const std::string input = std::string(dir) + "/script.txt";
  {
    std::ofstream out(input);
    for (const std::string& line : script) out << line << '\n';
  }
  const std::string command =
      "CANASTA_HOME='" + std::string(dir) + "' '" CANASTA_BIN_DIR "/canasta-cli' < '" + input + "'";
  std::vector<std::string> lines;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::string line;
    for (int c; (c = std::fgetc(p)) != EOF;) {
      if (c == '\n')
        lines.push_back(std::move(line)), line.clear();
      else
        line += static_cast<char>(c);
    }
    pclose(p);
  }
  std::remove(input.c_str());
  rmdir(dir);
  return lines;
}

// The text of a JSON value by key: a number, or a bracketed array.
std::string Value(const std::string& json, const std::string& key) {
  const std::string k = "\"" + key + "\":";
  size_t at = json.find(k);
  if (at == std::string::npos) return "<missing " + key + ">";
  at += k.size();
  if (json[at] == '[' || json[at] == '{') {
    int depth = 0;
    for (size_t i = at; i < json.size(); ++i) {
      if (json[i] == '[' || json[i] == '{') ++depth;
      if (json[i] == ']' || json[i] == '}') --depth;
      if (depth == 0) return json.substr(at, i - at + 1);
    }
  }
  if (json[at] == '"') return json.substr(at, json.find('"', at + 1) - at + 1);
  return json.substr(at, json.find_first_of(",}", at) - at);
}

// Card codes of a pile in pile order.
std::vector<int> Codes(const std::string& json, const std::string& pile) {
  const std::string cards = Value(json, pile);
  std::vector<int> codes;
  for (size_t at = 0; (at = cards.find("\"Code\":", at)) != std::string::npos;) {
    at += 7;
    codes.push_back(std::atoi(cards.c_str() + at));
  }
  return codes;
}

std::string WithoutRequests(const std::string& json) {
  return json.substr(0, json.find("\"Requests\":"));
}

// A fixed deck: the opponent's 15 cards, the player's 15 (three nines, three
// kings), the upcard, then the stock, top first.
std::string FixedDeck() {
  const std::vector<int> opponent = {4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 30};
  const std::vector<int> player = {21, 34, 47, 12, 25, 51, 3, 5, 6, 31, 32, 33, 35, 36, 37};
  std::vector<int> order = opponent;
  order.insert(order.end(), player.begin(), player.end());
  order.push_back(42);  // the upcard, four of hearts
  order.push_back(44);  // the first card drawn, six of hearts
  int used[54] = {};
  for (int c : order) ++used[c];
  for (int code = 1; code <= 53; ++code)
    for (int n = used[code]; n < (code == 53 ? 4 : 2); ++n) order.push_back(code);
  std::string deck = "deck";
  for (int c : order) deck += " " + std::to_string(c);
  return deck;
}

TEST(Cli, ErrorsChangeNothing) {
  const std::vector<std::string> out = RunCli({
      "stock",  // before any deal
      "new 7",
      "state",
      "bogus",
      "rule NoSuchRule 1",
      "rule NaturalPair 5",
      "rule NumberOfCards 0",
      "click up 10 10",
      "click left x 10",
      "click left 10 10 sideways",
      "key F13",
      "key NOKEY",
      "meld 99",
      "discard",
      "deck 1 2 3",
      "size 4",
      "starter nobody",
      "option MouseOption 2",
      "option NoSuchOption 1",
      "endhand",
      "opponent",
      "state",
  });
  ASSERT_EQ(out.size(), 22u);
  EXPECT_EQ(out[0].rfind("error: no hand dealt", 0), 0u) << out[0];
  EXPECT_EQ(out[1], "ok");
  for (size_t i = 3; i < 21; ++i) EXPECT_EQ(out[i].rfind("error: ", 0), 0u) << i << ": " << out[i];
  EXPECT_EQ(WithoutRequests(out[2]), WithoutRequests(out[21]));
  EXPECT_EQ(Value(out[21], "Requests"), "[]");
}

TEST(Cli, ScriptedTurnWithFixedDeck) {
  const std::vector<std::string> out = RunCli({
      FixedDeck(),
      "starter player",
      "rule NumberOfCards 1",
      "new 3",
      "state",
      "stock",
      "meld 21 shift",  // the three nines: 30 points, below the first meld of 50
      "state",
      "discard 44",
      "state",
      "undoall",
      "discard 44",
      "state",
  });
  ASSERT_EQ(out.size(), 13u);
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 10u, 11u}) EXPECT_EQ(out[i], "ok") << i;

  const std::string& dealt = out[4];
  EXPECT_EQ(Codes(dealt, "PlayerHand").size(), 15u);
  EXPECT_EQ(Codes(dealt, "DiscardPile"), std::vector<int>{42});
  EXPECT_EQ(Codes(dealt, "Stock").back(), 44);  // top card last
  EXPECT_EQ(Value(dealt, "TurnPhase"), "0");
  EXPECT_EQ(Value(dealt, "PlayerScore"), "0");
  EXPECT_NE(Value(dealt, "Requests").find("sound Deal"), std::string::npos);
  EXPECT_EQ(Value(dealt, "StatusText"),
            "\"Draw a card by clicking on the stock or the discard pile\"");

  const std::string& melded = out[7];
  EXPECT_EQ(Codes(melded, "PlayerMelds"), (std::vector<int>{21, 34, 47}));
  EXPECT_EQ(Codes(melded, "PlayerHand").size(), 13u);  // 15 + 1 drawn - 3
  EXPECT_EQ(Value(melded, "TurnPhase"), "1");
  EXPECT_EQ(Value(melded, "UndoCount"), "3");
  EXPECT_EQ(Value(melded, "GameInProgress"), "1");

  // The discard is refused: the first meld is too small.
  const std::string& refused = out[9];
  EXPECT_EQ(Value(refused, "HintIndex"), "4");
  EXPECT_EQ(Value(refused, "HintText"),
            "\"Discarding is not possible now: your first meld must be at least 50 points "
            "(currently 30 points)\"");
  EXPECT_NE(Value(refused, "Requests").find("hint Discarding is not possible now"),
            std::string::npos);
  EXPECT_EQ(Codes(refused, "PlayerHand").size(), 13u);

  // Undo All, then the discard goes through and the opponent has played.
  const std::string& after = out[12];
  EXPECT_TRUE(Codes(after, "PlayerMelds").empty());
  EXPECT_EQ(Codes(after, "PlayerHand").size(), 15u);
  const std::vector<int> pile = Codes(after, "DiscardPile");
  ASSERT_GE(pile.size(), 2u);
  EXPECT_EQ(pile[1], 44);
  EXPECT_EQ(Value(after, "TurnPhase"), "0");
  EXPECT_EQ(Value(after, "OpponentsTurn"), "0");
  EXPECT_EQ(Value(after, "UndoCount"), "0");
}

// A setting written through "option" reaches the game at the next deal, as
// a change in Customize does in the program; "rule" changes the player's own
// rules, which decide the initial freeze.
TEST(Cli, SettingsReachTheNextDeal) {
  struct Case {
    const char* command;  // nullptr: none
    const char* frozen;
    bool notice;
  };
  const Case cases[] = {
      {nullptr, "1", true},
      {"option Settings\\Show Turns 0", "1", false},
      {"option Settings\\Initial Block 0", "0", true},
      {"rule InitialBlock 0", "0", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> script = {FixedDeck(), "starter player"};
    if (c.command) script.push_back(c.command);
    script.insert(script.end(), {"new 3", "state"});
    const std::vector<std::string> out = RunCli(script);
    ASSERT_FALSE(out.empty());
    const std::string label = c.command ? c.command : "(none)";
    EXPECT_EQ(Value(out.back(), "DiscardFrozen"), c.frozen) << label;
    EXPECT_EQ(Value(out.back(), "Requests").find("notice It's your turn to draw first.") !=
                  std::string::npos,
              c.notice)
        << label;
  }
}

TEST(Cli, DoubleRightClickSizeKeysAndRandomTurns) {
  const std::vector<std::string> out = RunCli({
      FixedDeck(),
      "starter player",
      "option MouseOption 1",
      "new 11",
      "stock",
      "state",
      "size 2",
      "state",
      "key F10",
      "key 6",  // one press of two: nothing yet
      "state",
      "key F11 ctrl",
      "state",
      "random 1",
      "check",
      "random 2",
      "check",
  });
  ASSERT_EQ(out.size(), 17u);
  EXPECT_EQ(Value(out[5], "TurnPhase"), "2");  // the double right click phase
  EXPECT_EQ(Value(out[7], "WindowSizeIndex"), "2");
  // Every hand card moved to its column at the new size (ColumnWidth 73).
  const std::string hand = Value(out[7], "PlayerHand");
  for (size_t at = 0; (at = hand.find("\"Rank\":", at)) != std::string::npos;) {
    const int rank = std::atoi(hand.c_str() + at + 7);
    const int x = std::atoi(hand.c_str() + hand.find("\"X\":", at) + 4);
    EXPECT_EQ(x, 3 + rank * 73);
    ++at;
  }
  EXPECT_EQ(Value(out[10], "TurnPhase"), "6");
  EXPECT_EQ(Value(out[10], "RightClickCount"), "0");
  EXPECT_NE(Value(out[10], "LastRightClickIndex"), "-1");
  EXPECT_EQ(Codes(out[10], "PlayerHand").size(), 16u);
  EXPECT_EQ(Value(out[12], "OpponentCardsShown"), "1");
  // The random player finishes whole turns and the invariants hold.
  for (size_t i : {11u, 13u, 14u, 15u, 16u}) EXPECT_EQ(out[i], "ok") << i;
}

TEST(Cli, StateNamesEveryField) {
  const std::vector<std::string> out = RunCli({"new 2", "state"});
  ASSERT_EQ(out.size(), 2u);
  for (const char* key : {"Stock",
                          "DiscardPile",
                          "OpponentHand",
                          "PlayerHand",
                          "OpponentMelds",
                          "PlayerMelds",
                          "SavedDiscardPile",
                          "SavedPlayerHand",
                          "SavedPlayerMelds",
                          "PlayerMeldStatus",
                          "OpponentMeldStatus",
                          "SavedPlayerMeldStatus",
                          "PlayerMeldCount",
                          "PlayerHandCount",
                          "OpponentHandCount",
                          "OpponentMeldCount",
                          "PlayerScore",
                          "OpponentScore",
                          "OpponentMeldValue",
                          "PlayerMinimumMeld",
                          "PlayerMeldValueBeforeTurn",
                          "OpponentMeldValueBeforeTurn",
                          "WentOut",
                          "PlayerStarts",
                          "GameInProgress",
                          "OpponentsTurn",
                          "TurnPhase",
                          "HintIndex",
                          "DiscardFrozen",
                          "TopCardPending",
                          "PileTakingPending",
                          "HasDrawn",
                          "MayTakePile",
                          "StockDrawsThisTurn",
                          "BlackThreesAllowed",
                          "StockExhausted",
                          "EndedOnEmptyStock",
                          "OpponentTurnPhase",
                          "OpponentCardsShown",
                          "TakenTopCard",
                          "TakenTopRank",
                          "MeldCountBeforeTake",
                          "RankCountBeforeTake",
                          "NaturalPairNeeded",
                          "PlayerKnownCards",
                          "MeldErrorText",
                          "MouseOption",
                          "LastRightClickIndex",
                          "RightClickCount",
                          "KeyboardMode",
                          "Rules",
                          "StatusText",
                          "HintText",
                          "Requests",
                          "RequestsDropped"})
    EXPECT_EQ(Value(out[1], key).rfind("<missing", 0), std::string::npos) << key;
  EXPECT_NE(Value(out[1], "PlayerMeldStatus").find("\"CanastaKind\":["), std::string::npos);
  EXPECT_NE(Value(out[1], "Rules").find("\"NumberOfCanastas\":"), std::string::npos);
  EXPECT_EQ(Codes(out[1], "Stock").size() + Codes(out[1], "DiscardPile").size() +
                Codes(out[1], "PlayerHand").size() + Codes(out[1], "OpponentHand").size() +
                Codes(out[1], "PlayerMelds").size() + Codes(out[1], "OpponentMelds").size(),
            108u);
}

// canasta-cli keeps the newest requests between two `state`s and counts
// the older ones, so a partner's flood of warnings cannot grow it for good.
TEST(Cli, RequestsKeepABoundedTailAndCountTheRest) {
  canasta::RecordingHost host;
  host.MaxRequests = 3;
  for (int i = 0; i < 10; ++i) host.Note("r" + std::to_string(i));
  EXPECT_LT(host.Requests.size(), 2 * host.MaxRequests);
  size_t dropped = 0;
  EXPECT_EQ(host.TakeRequests(&dropped), (std::vector<std::string>{"r7", "r8", "r9"}));
  EXPECT_EQ(dropped, 7u);
  host.Note("r10");
  EXPECT_EQ(host.TakeRequests(&dropped), std::vector<std::string>{"r10"});
  EXPECT_EQ(dropped, 0u);
}

TEST(Cli, AnswerHelpAndQuit) {
  // Answers are queued for later questions; help lists the commands; quit
  // ends the session.
  const std::vector<std::string> out =
      RunCli({"answer no", "answer Anna Smith", "help", "quit", "state"});
  ASSERT_EQ(out.size(), 4u);  // nothing after quit
  EXPECT_EQ(out[0], "ok");
  EXPECT_EQ(out[1], "ok");
  // The Master is level 4: the list says so.
  for (const char* c :
       {"new [SEED]", "deck C1 .. C108", "discard CODE", "wild COLUMN [shift]", "level 0|1|2|4"})
    EXPECT_NE(out[2].find(c), std::string::npos) << c;
}

// Hands and a match played to their end by the random player: the records
// are kept as in the window, the name prompt answered from the queue.
TEST(Cli, RecordsFollowHandsAndTheMatch) {
  std::vector<std::string> script = {"option PlayerName Ann", "new 3", "answer Annie"};
  for (int i = 0; i < 200; ++i) script.push_back("random");
  for (const char* line : {"state", "get Player Names\\PlayerName1", "get BeginnerMatch\\Name1",
                           "get MatchHistory\\Match0", "get Nothing\\Here", "get",
                           "option PlayerName A,B", "get MatchHistory\\Match1"})
    script.push_back(line);
  const std::vector<std::string> out = RunCli(script);
  ASSERT_EQ(out.size(), script.size());
  const std::string requests = Value(out[203], "Requests");
  const size_t asked = requests.find("input Hand Score in Highscore List: Enter your name:");
  ASSERT_NE(asked, std::string::npos);
  EXPECT_NE(requests.find("highscores Beginner hand 1"), std::string::npos);
  EXPECT_LT(requests.find("sound Highscore"), asked);
  // One prompt per end of hand: the match entry of the last hand keeps its answer.
  const size_t match = requests.find("record match ");
  ASSERT_NE(match, std::string::npos);
  const size_t lastAsked = requests.rfind("input Hand Score", match);
  EXPECT_EQ(requests.find("input Match Score", lastAsked), std::string::npos);
  EXPECT_NE(requests.find("highscores Beginner match 1"), std::string::npos);
  EXPECT_EQ(out[204], "Ann,1,0");
  EXPECT_EQ(out[205], "Ann");
  EXPECT_NE(out[206].find(": Ann - Computer: "), std::string::npos) << out[206];
  EXPECT_NE(out[206].find(", winner: Ann"), std::string::npos) << out[206];
  EXPECT_EQ(out[207], "error: no value Nothing\\Here");
  EXPECT_EQ(out[208].rfind("error: bad argument", 0), 0u);
  EXPECT_EQ(out[209], "error: Please do not use commas in the name.");
  // Written, but empty: an empty line, so a client waiting for it goes on.
  EXPECT_EQ(out[210], "");
}

// "load" tells a file that is missing from one that is there but cannot be
// read, and why; "save" says why it could not write.
TEST(Cli, LoadAndSaveSayWhyAFileCannotBeUsed) {
  char dir[] = "/tmp/canasta-cli-files-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string folder = std::string(dir) + "/folder.can";
  const std::string missing = std::string(dir) + "/missing.can";
  const std::string noFolder = std::string(dir) + "/no/such/folder/game.can";
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::vector<std::string> out =
      RunCli({"new 7", "load " + folder, "load " + missing, "save " + noFolder, "save " + folder});
  rmdir(folder.c_str());
  rmdir(dir);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[1],
            "error: The file " + folder + " cannot be read (" + std::strerror(EISDIR) + ").");
  EXPECT_EQ(out[2], "error: no such file: " + missing);
  EXPECT_EQ(out[3], "error: Cannot write " + noFolder + ": " + std::strerror(ENOENT));
  EXPECT_EQ(out[4], "error: Cannot write " + folder + ": " + std::strerror(EISDIR));
}

}  // namespace

// The Master is level 4 (3 stays the network game's mark): it plays the
// opponent's turns like the other levels.
TEST(Cli, LevelFourIsTheMaster) {
  const std::vector<std::string> out = RunCli(
      {"level 3", "option Settings\\Thinking Time 15", "level 4", "new 7", "random 3", "state"});
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[0].rfind("error: ", 0), 0u) << out[0];
  EXPECT_EQ(out[2], "ok");
  EXPECT_EQ(Value(out[5], "ComputerLevel"), "4");
  EXPECT_EQ(Value(out[5], "OpponentsTurn"), "0") << "the Master played its turn";
}

// "hint" says the Master's advice for the player in the status bar's words,
// never makes the move, and has nothing to say in the computer's turn.
TEST(Cli, HintSaysTheMoveWithoutMakingIt) {
  const std::vector<std::string> out =
      RunCli({"hint", "option Settings\\Thinking Time 10", "new 7", "starter player", "deal",
              "hint", "state", "stock", "hint"});
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[0].rfind("error: ", 0), 0u) << "no hand dealt yet";
  EXPECT_TRUE(out[5] == "Hint: draw from the stock" ||
              out[5].rfind("Hint: take the discard pile", 0) == 0)
      << out[5];
  EXPECT_EQ(Value(out[6], "HasDrawn"), "0") << "the hint made no move";
  EXPECT_EQ(out[8].rfind("Hint: ", 0), 0u) << out[8];
  EXPECT_EQ(out[8].find("draw from the stock"), std::string::npos) << "already drawn";
}

// Halfway through taking the pile the hint names the cards the rules want
// next (the pair of the top card's rank) without making the move.
TEST(Cli, HintWhileTakingThePileNamesThePairForTheTopCard) {
  const std::vector<std::string> out =
      RunCli({"option Settings\\Thinking Time 10", "new 5", "deal", "pile", "hint", "state"});
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[4], "Hint: meld your two eights");
  EXPECT_EQ(Value(out[5], "PileTakingPending"), "1") << "the hint made no move";
}
