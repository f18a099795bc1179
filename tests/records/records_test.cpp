/*
 * Tests how TRecords turns ended hands and matches into highscore entries, name prompts, fanfare
 * requests, win and loss counts and match history lines. It also tests the free functions that
 * write and read history lines, player lists and win ratios. The fixture builds TRecords on a
 * settings store, a fake UI and a RecordingHost, then pins its Today and Now clocks so that stored
 * dates and history lines can be compared exactly. Hand and Match build results whose player name
 * is whatever Records.PlayerName() gives at that moment, so AddPlayers must run before them to
 * change that name.
 */
#include "records/records.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "storage/settings_store.h"

namespace canasta {
namespace {

// Answers name prompts from a queue and notes what it was asked to show.
struct TFakeUi : IRecordsUi {
  // Each AskName pops one answer; the word "cancel" becomes nullopt. An empty queue returns the
  // proposed name, so a test that sets no answers accepts every proposal.
  std::deque<std::string> Answers;
  std::vector<std::string> Asked;
  std::vector<std::string> Shown;
  std::optional<std::string> AskName(const std::string& caption, const std::string&,
                                     const std::string& proposed) override {
    Asked.push_back(caption + " / " + proposed);
    if (Answers.empty()) return proposed;
    std::string a = Answers.front();
    Answers.pop_front();
    if (a == "cancel") return std::nullopt;
    return a;
  }
  // Each entry is the level word, the table type and the bold place; for example "Expert 0 1" is
  // the hand table of type 0 with place 1 in bold.
  void ShowHighscores(int level, int type, int boldPlace) override {
    Shown.push_back(std::string(LevelWord(level)) + " " + std::to_string(type) + " " +
                    std::to_string(boldPlace));
  }
};

struct RecordsTest : testing::Test {
  SettingsStore Store{""};
  TFakeUi Ui;
  RecordingHost Sounds;
  // Members are built in declaration order, and TRecords is given Store, Ui and Sounds, so it has
  // to be declared after all three.
  TRecords Records{Store, Ui, Sounds};
  RecordsTest() {
    // Fixed clocks: every date in the tables reads "12/24/26" and every history line starts with
    // "12/24/26 20:15".
    Records.Today = [] { return std::string("12/24/26"); };
    Records.Now = [] { return std::string("12/24/26 20:15"); };
  }
  // A table of level and type filled with the given scores from place 1.
  void Fill(int level, int type, std::vector<int32_t> scores) {
    THighscoreTable t;
    // Only the first scores.size() places are set; the places after them keep THighscoreTable's
    // default entries.
    for (size_t i = 0; i < scores.size(); ++i)
      t[i] = {scores[i], "1/1/26", "P" + std::to_string(i + 1)};
    WriteHighscores(Store, level, type, t);
  }
  THandResult Hand(int32_t player, int32_t opponent, uint8_t level) {
    THandResult h;
    h.Player[RowTotal].Value = player;
    h.Opponent[RowTotal].Value = opponent;
    h.PlayerName = Records.PlayerName();
    h.OpponentName = "Computer";
    h.Level = level;
    return h;
  }
  TMatchResult Match(int32_t player, int32_t opponent, uint8_t level) {
    TMatchResult m;
    m.PlayerScore = player;
    m.OpponentScore = opponent;
    m.PlayerName = Records.PlayerName();
    m.OpponentShortName = "Computer";
    m.Level = level;
    return m;
  }
  void AddPlayers(std::vector<std::string> names, int current) {
    for (auto& n : names) Records.Players.List.push_back({n});
    Records.Players.CurrentPlayer = current;
  }
};

// Where a margin lands in a table, and who is named.
TEST_F(RecordsTest, HandMarginsEnterTheTableByTheRules) {
  struct Case {
    const char* What;
    std::vector<int32_t> Table;
    int32_t Margin;
    int Place;  // 0: stays out
  };
  // A margin is the player's total minus the opponent's: a positive margin is a win and a negative
  // one a loss, stored as its absolute value. An equal score goes below the entry already there,
  // so 800 lands third in {900, 800, 700}, and 50 does not beat an equal tenth place.
  const Case cases[] = {
      {"won by 0", {}, 0, 0},
      {"lost by 300 into an empty table", {}, -300, 1},
      {"equal eleventh stays out", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 50, 0},
      {"below an equal score in the table", {900, 800, 700}, 800, 3},
      {"above every entry", {900, 800}, 1000, 1},
      {"just above the tenth", {900, 800, 700, 600, 500, 400, 300, 200, 100, 50}, 51, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // Removing the level's key first lets each case start from its own table and not from the one
    // the case before left.
    Store.DeleteKey("Expert");
    Fill(LevelExpert, HandHighscore, c.Table);
    std::string name = "Ann";
    EXPECT_EQ(Records.AddHighscore(HandHighscore, c.Margin, LevelExpert, name, "Computer"),
              c.Place);
    const THighscoreTable t = ReadHighscores(Store, LevelExpert, HandHighscore);
    if (c.Place == 0) {
      for (size_t i = 0; i < c.Table.size(); ++i) EXPECT_EQ(t[i].Score, c.Table[i]);
      continue;
    }
    // Worked example: a margin of -300 is stored as 300 under the opponent's name "Computer"; a
    // positive margin is stored under "Ann".
    EXPECT_EQ(t[c.Place - 1].Score, std::abs(c.Margin));
    EXPECT_EQ(t[c.Place - 1].Name, c.Margin > 0 ? "Ann" : "Computer");
    EXPECT_EQ(t[c.Place - 1].Date, "12/24/26");
    // The rest moved down by one place, the tenth dropping out.
    for (int i = c.Place; i < HighscorePlaces && i - 1 < static_cast<int>(c.Table.size()); ++i)
      EXPECT_EQ(t[i].Score, c.Table[i - 1]);
  }
}

TEST_F(RecordsTest, LostHandAgainstTheExpertIsStoredUnderTheComputersName) {
  // -120 against 180 is a margin of -300, a loss, so the entry is the computer's: nobody is asked
  // for a name and no sound plays, yet the table is still shown with place 1 in bold.
  Records.HandEnded(Hand(-120, 180, LevelExpert));
  EXPECT_EQ(Store.ReadSetting("Expert\\Score1", 0), 300);
  EXPECT_EQ(Store.ReadSetting("Expert\\Name1", ""), "Computer");
  // All ten places written, empty ones too.
  EXPECT_TRUE(Store.HasValue("Expert\\Score10"));
  EXPECT_TRUE(Store.HasValue("Expert\\Name10"));
  EXPECT_TRUE(Ui.Asked.empty());
  EXPECT_EQ(Ui.Shown, std::vector<std::string>{"Expert 0 1"});
  EXPECT_TRUE(Sounds.Requests.empty());  // no fanfare for the computer
}

TEST_F(RecordsTest, WonHandAsksTheNameOncePerEndOfHandAndKeepsTheAnswer) {
  AddPlayers({"Ann"}, 0);
  Fill(LevelAdvanced, MatchHighscore, {9000, 8000, 5000});
  // The single answer serves both entries. The hand margin 700 - 100 = 600 takes place 1 of an
  // empty table, and the match margin 5100 - 3000 = 2100 takes place 4, below 5000, using "Annie"
  // without a second prompt.
  Ui.Answers = {"Annie"};
  Records.HandEnded(Hand(700, 100, LevelAdvanced));
  Records.MatchEnded(Match(5100, 3000, LevelAdvanced));
  EXPECT_EQ(Ui.Asked, std::vector<std::string>{"Hand Score in Highscore List / Ann"});
  EXPECT_EQ(Store.ReadSetting("Advanced\\Name1", ""), "Annie");
  EXPECT_EQ(Store.ReadSetting("AdvancedMatch\\Score3", 0), 5000);
  EXPECT_EQ(Store.ReadSetting("AdvancedMatch\\Score4", 0), 2100);
  EXPECT_EQ(Store.ReadSetting("AdvancedMatch\\Name4", ""), "Annie");
  // One fanfare for each entry the player made.
  EXPECT_EQ(Sounds.Requests, (std::vector<std::string>{"sound Highscore", "sound Highscore"}));
  EXPECT_EQ(Ui.Shown, (std::vector<std::string>{"Advanced 0 1", "Advanced 1 4"}));
  EXPECT_EQ(Store.ReadSetting("MatchHistory\\Match0", ""),
            "12/24/26 20:15: Annie - Computer: 5100 - 3000, winner: Annie");
  // The next end of hand asks again, proposing the player's own name.
  Records.HandEnded(Hand(900, 0, LevelAdvanced));
  EXPECT_EQ(Ui.Asked.back(), "Hand Score in Highscore List / Ann");
}

TEST_F(RecordsTest, MatchHighscoreOfPlaceThreeAgainstTheExpert) {
  Fill(LevelExpert, MatchHighscore, {4000, 3000, 1000});
  // A 0 - 0 hand has margin 0 and stays out, so only the match prompts. With no players the
  // proposed name is the default "Player", and 7000 - 5000 = 2000 goes in below 3000 at place 3.
  Records.HandEnded(Hand(0, 0, LevelExpert));
  Records.MatchEnded(Match(7000, 5000, LevelExpert));
  EXPECT_EQ(Store.ReadSetting("ExpertMatch\\Score3", 0), 2000);
  EXPECT_EQ(Store.ReadSetting("ExpertMatch\\Name3", ""), "Player");
  EXPECT_EQ(Ui.Asked, std::vector<std::string>{"Match Score in Highscore List / Player"});
}

TEST_F(RecordsTest, HiddenHighscoresAskNothingAndShowNothing) {
  // With the tables hidden an entry is still written under the current player's name, but without
  // a prompt, a display or a sound.
  Store.WriteSetting("Settings\\Show Highscores", false);
  AddPlayers({"Ann"}, 0);
  Records.HandEnded(Hand(400, 0, LevelBeginner));
  EXPECT_EQ(Store.ReadSetting("Beginner\\Name1", ""), "Ann");
  EXPECT_TRUE(Ui.Asked.empty());
  EXPECT_TRUE(Ui.Shown.empty());
  EXPECT_TRUE(Sounds.Requests.empty());
}

TEST_F(RecordsTest, CancelledPromptKeepsThePlayersName) {
  AddPlayers({"Ann"}, 0);
  Ui.Answers = {"cancel"};
  // A cancelled prompt returns nullopt, and the entry keeps the name that was proposed.
  Records.HandEnded(Hand(400, 0, LevelNetwork));
  EXPECT_EQ(Store.ReadSetting("NetworkGame\\Name1", ""), "Ann");
}

// A hand or match the rules did not verify (its position came from the
// partner's saved game): no highscore, no win or loss, a marked history line.
TEST_F(RecordsTest, UnverifiedResultsStayOutOfTheHighscoresAndAreMarked) {
  // Both directions are run, so neither a won nor a lost unverified result may reach the tables or
  // the win ratio.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // AddPlayers appends to the list, so the players are reset on each pass to keep Ann at index
    // 0.
    Records.Players = {};
    AddPlayers({"Ann"}, 0);
    THandResult hand = Hand(won ? 900 : 0, won ? 0 : 900, LevelNetwork);
    hand.Verified = false;
    TMatchResult match = Match(won ? 9000 : 100, won ? 100 : 9000, LevelNetwork);
    match.OpponentShortName = "Mallory";
    match.FromPartnersSave = true;
    Records.HandEnded(hand);
    Records.MatchEnded(match);
    for (int type : {HandHighscore, MatchHighscore})
      EXPECT_EQ(ReadHighscores(Store, LevelNetwork, type)[0].Score, 0) << type;
    EXPECT_EQ(Records.Players.List[0].Ratio->Wins, 0);
    EXPECT_EQ(Records.Players.List[0].Ratio->Losses, 0);
    const std::string line = Store.ReadSetting("MatchHistory\\Match0", "");
    // The marked line is the ordinary history line with PartnersSaveMark added at the end; parsing
    // it gives back the flag and the winner.
    EXPECT_EQ(line, MatchHistoryLine("12/24/26 20:15", "Ann", "Mallory", match.PlayerScore,
                                     match.OpponentScore) +
                        PartnersSaveMark);
    const auto entry = ParseMatchHistoryLine(line);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->FromPartnersSave);
    EXPECT_EQ(entry->Winner, won ? "Ann" : "Mallory");
  }
}

TEST_F(RecordsTest, MatchEndCountsWinsAndLossesAndSavesPlayers) {
  // In a tie (5120 - 5120) neither count changes and the line names the opponent as winner, as
  // MatchHistoryLine does for any total that is not higher.
  struct Case {
    int32_t Player, Opponent;
    int32_t Wins, Losses;
    const char* Winner;
  };
  const Case cases[] = {
      {5120, 5120, 0, 0, "Computer"},
      {5200, 3000, 1, 0, "Ann"},
      {3000, 5200, 0, 1, "Computer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Player) + " - " + std::to_string(c.Opponent));
    Records.Players = {};
    // Index 1 makes Ann current, and saving writes the current player first, so her counts appear
    // under PlayerName1.
    AddPlayers({"Bob", "Ann"}, 1);
    Records.HandEnded(Hand(0, 0, LevelBeginner));
    Records.MatchEnded(Match(c.Player, c.Opponent, LevelBeginner));
    const TWinRatio& r = *Records.Players.List[1].Ratio;
    EXPECT_EQ(r.Wins, c.Wins);
    EXPECT_EQ(r.Losses, c.Losses);
    EXPECT_EQ(Store.ReadSetting("Player Names\\PlayerName1", ""),
              "Ann," + std::to_string(c.Wins) + "," + std::to_string(c.Losses));
    const std::string line = Store.ReadSetting("MatchHistory\\Match0", "");
    // The winner is the text after the last "winner: ", which is 8 characters long.
    EXPECT_EQ(line.substr(line.rfind("winner: ") + 8), c.Winner);
  }
}

TEST_F(RecordsTest, NoCurrentPlayerCountsNothing) {
  // Without a current player nothing is counted and the line names "Player". The offset 16 is the
  // length of the prefix "12/24/26 20:15: ".
  AddPlayers({"Ann"}, -1);
  Records.HandEnded(Hand(0, 0, LevelBeginner));
  Records.MatchEnded(Match(6000, 100, LevelBeginner));
  EXPECT_EQ(Records.Players.List[0].Ratio->Wins, 0);
  EXPECT_EQ(Store.ReadSetting("MatchHistory\\Match0", "").find("Player - Computer"), 16u);
}

TEST_F(RecordsTest, HistoryKeepsAHundredLinesNewestFirst) {
  for (int i = 0; i < 105; ++i) Records.AddMatchHistory(5000 + i, 100, "Ann", "Computer");
  const auto lines = ReadMatchHistory(Store);
  EXPECT_EQ(lines[0], "12/24/26 20:15: Ann - Computer: 5104 - 100, winner: Ann");
  EXPECT_EQ(lines[99], "12/24/26 20:15: Ann - Computer: 5005 - 100, winner: Ann");
  EXPECT_FALSE(Store.HasValue("MatchHistory\\Match100"));
}

// The stored lines read back into their parts, however the names look; a
// line of another form is not taken apart.
TEST(MatchHistoryLine, ReadsBackWhatItWrote) {
  struct Case {
    std::string when, player, opponent;
    int32_t a, b;
  };
  // The names include the line's own separators (" - ", ": ", ", winner: "), and the parse must
  // still rebuild the same line. The third case is a tie.
  const Case cases[] = {
      {"12/24/26 20:15", "Ann", "Computer", 5104, 100},
      {"24.12.26 20:15", "Bob", "Ann", 3000, 5005},
      {"12/24/26 20:15", "A - B: 3 - 4, winner: A", "C - D", 100, 100},  // a tie names the opponent
      {"12/24/26 20:15", "Ann", "x: 1 - 2", -300, 5000},
  };
  for (const Case& c : cases) {
    const std::string line = MatchHistoryLine(c.when, c.player, c.opponent, c.a, c.b);
    SCOPED_TRACE(line);
    const auto e = ParseMatchHistoryLine(line);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(MatchHistoryLine(e->When, e->Player, e->Opponent, e->PlayerTotal, e->OpponentTotal),
              line);
    EXPECT_EQ(e->Winner, c.a > c.b ? e->Player : e->Opponent);
  }
  // The fields run When, Player, Opponent, Winner, the two totals, then the partner's-save flag.
  EXPECT_EQ(ParseMatchHistoryLine("12/24/26 20:15: Ann - Computer: 5104 - 100, winner: Ann"),
            (TMatchHistoryEntry{"12/24/26 20:15", "Ann", "Computer", "Ann", 5104, 100, false}));
  // Refused: an empty line, text with no structure, a total that is not a number, and a winner who
  // is neither of the two players.
  for (const char* other : {"", "hello", "12/24/26: Ann - Bob: many - 100, winner: Ann",
                            "12/24/26: Ann - Bob: 5 - 1, winner: Eve"})
    EXPECT_FALSE(ParseMatchHistoryLine(other).has_value()) << other;
}

TEST(PlayersTest, SavePlayersWritesTheCurrentPlayerFirst) {
  SettingsStore store("");
  // A leftover fourth name must be removed, since only three players are saved.
  store.WriteSetting("Player Names\\PlayerName4", "Stale,1,1");
  TPlayers p;
  p.List = {{"Bob"}, {"Ann"}, {"Cy"}};
  p.List[1].Ratio->Wins = 3;
  p.List[1].Ratio->Losses = 2;
  p.CurrentPlayer = 1;
  SavePlayers(store, p);
  EXPECT_EQ(store.ReadSetting("Player Names\\PlayerName1", ""), "Ann,3,2");
  EXPECT_EQ(store.ReadSetting("Player Names\\PlayerName2", ""), "Bob,0,0");
  EXPECT_EQ(store.ReadSetting("Player Names\\PlayerName3", ""), "Cy,0,0");
  EXPECT_FALSE(store.HasValue("Player Names\\PlayerName4"));

  // Reading back makes the first stored player current, so Ann, saved first, is at index 0 with
  // her counts.
  const TPlayers read = ReadPlayers(store);
  ASSERT_EQ(read.List.size(), 3u);
  EXPECT_EQ(read.CurrentPlayer, 0);
  EXPECT_EQ(read.CurrentName(), "Ann");
  EXPECT_EQ(read.List[0].Ratio->Wins, 3);
  EXPECT_EQ(read.List[0].Ratio->Losses, 2);
}

TEST(PlayersTest, ReadingSplitsAtTheFirstAndNextComma) {
  SettingsStore store("");
  // "Ann,7" gives 7 wins and 0 losses. In "Bob,x,4,9" the non-numeric wins read as 0, the losses
  // as 4, and the extra field is ignored.
  store.WriteSetting("Player Names\\PlayerName1", "Ann,7");
  store.WriteSetting("Player Names\\PlayerName2", "Bob,x,4,9");
  store.WriteSetting("Player Names\\PlayerName4", "Hidden,1,1");  // after a gap: not read
  const TPlayers p = ReadPlayers(store);
  ASSERT_EQ(p.List.size(), 2u);
  EXPECT_EQ(p.List[0].Ratio->Wins, 7);
  EXPECT_EQ(p.List[0].Ratio->Losses, 0);
  EXPECT_EQ(p.List[1].Name, "Bob");
  EXPECT_EQ(p.List[1].Ratio->Wins, 0);
  EXPECT_EQ(p.List[1].Ratio->Losses, 4);
  // With an empty store there is no current player (-1), and CurrentName falls back to "Player".
  EXPECT_EQ(ReadPlayers(SettingsStore("")).CurrentPlayer, -1);
  EXPECT_EQ(ReadPlayers(SettingsStore("")).CurrentName(), "Player");
}

TEST(PlayersTest, WinRatioRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int32_t Wins, Losses;
    const char* Text;
  };
  // Halves go to the even neighbour: 1/8 = 12.5% gives 12, 3/8 = 37.5% gives 38, and 5/8 = 62.5%
  // gives 62. No games at all gives "?".
  const Case cases[] = {{1, 2, "33%"}, {1, 7, "12%"},  {3, 5, "38%"}, {0, 0, "?"},
                        {1, 1, "50%"}, {2, 0, "100%"}, {0, 4, "0%"},  {5, 3, "62%"}};
  for (const Case& c : cases)
    EXPECT_EQ(WinRatioText({c.Wins, c.Losses}), c.Text) << c.Wins << "/" << c.Losses;
}

TEST(PlayersTest, NamesWithACommaAreRefused) {
  // Stored player lines split their fields at commas, so a name with a comma could not be read
  // back.
  EXPECT_FALSE(IsValidPlayerName("Ann, Bob"));
  EXPECT_TRUE(IsValidPlayerName("Ann Bob"));
}

}  // namespace
}  // namespace canasta
