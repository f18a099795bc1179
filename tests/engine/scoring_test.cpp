/*
 * Tests how a hand is scored and what follows it. Each case builds a table through TableFixture,
 * sets positions directly with SetPosition, and calls the scoring or end-of-hand entry point. It
 * then checks the score rows, the stored scores and the text lines the RecordingHost captured as
 * requests, including sounds, records, tokens and game-over messages. The match-end tests put the
 * scores just around 5000. The verdict test covers each score-difference band of the closing
 * sentence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixture.h"

namespace canasta::test {
namespace {

// Matches a whole recorded request line exactly, not a prefix.
bool HasRequest(const RecordingHost& h, const std::string& line) {
  return std::find(h.Requests.begin(), h.Requests.end(), line) != h.Requests.end();
}

// rfind(prefix, 0) == 0 is a starts-with test, so lines that carry arguments after the prefix are
// counted.
int CountRequests(const RecordingHost& h, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(h.Requests.begin(), h.Requests.end(),
                    [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
}

// ---------------------------------------------------------------- one side's table

struct ScoreCase {
  const char* name;
  // Each pair gives a meld column and the cards put into it, written as card names separated by
  // spaces.
  std::vector<std::pair<int, const char*>> melds;  // column, cards
  const char* hand;
  // valueBeforeTurn is the side's meld value before this turn. A nonzero value turns the 200
  // finish bonus for a concealed go-out into 100, as the first two cases show.
  int32_t wentOut, valueBeforeTurn;
  bool canastaRequired;
  int32_t canastasNeeded;
  // rows 0..4 as count/value, then the total
  std::array<TScoreRow, 5> rows;
  // The five row values always sum to the total. In the first case, 190 + 800 + 200 = 1190.
  int32_t total;
};

// Case 5 shows the canasta-required penalty: one canasta of two leaves the melds at -100 and the
// canasta row at 0. The red three row counts -100, so -100 - 10 + 0 - 100 = -210.
const ScoreCase kScoreCases[] = {
    {"going out concealed with two canastas",
     {{8, "9s 9c 9d 9h 9s 9c 9d"}, {12, "Kh Kd Kc Kh Kd Jo 2c"}},
     "",
     WentOutPlayer,
     0,
     false,
     2,
     {{{14, 190}, {0, 0}, {2, 800}, {0, 0}, {0, 200}}},
     1190},
    {"going out after melding before",
     {{8, "9s 9c 9d 9h 9s 9c 9d"}, {12, "Kh Kd Kc Kh Kd Jo 2c"}},
     "",
     WentOutPlayer,
     120,
     false,
     2,
     {{{14, 190}, {0, 0}, {2, 800}, {0, 0}, {0, 100}}},
     1090},
    {"four red threes on the table",
     {{2, "3d 3h 3d 3h"}, {8, "9s 9c 9d"}},
     "5s",
     WentOutOpponent,
     0,
     false,
     1,
     {{{3, 30}, {1, -5}, {0, 0}, {4, 800}, {0, 0}}},
     825},
    {"four red threes and no meld",
     {{2, "3d 3h 3d 3h"}},
     "5s",
     WentOutOpponent,
     0,
     false,
     1,
     {{{0, 0}, {1, -5}, {0, 0}, {4, -800}, {0, 0}}},
     -805},
    {"canasta required, one of two",
     {{2, "3d"}, {8, "9s 9c 9d 9h 9s 9c 9d"}, {12, "Kh Kd Kc"}},
     "5s 6s",
     WentOutOpponent,
     0,
     true,
     2,
     {{{10, -100}, {2, -10}, {1, 0}, {1, -100}, {0, 0}}},
     -210},
    {"canasta required and met",
     {{8, "9s 9c 9d 9h 9s 9c 9d"}},
     "5s",
     WentOutOpponent,
     0,
     true,
     1,
     {{{7, 70}, {1, -5}, {1, 500}, {0, 0}, {0, 0}}},
     565},
    {"red three left in hand",
     {{2, "3d 3h 3d"}, {8, "9s 9c 9d"}},
     "3h 5s",
     WentOutNobody,
     0,
     false,
     1,
     {{{3, 30}, {1, -5}, {0, 0}, {4, -200}, {0, 0}}},
     -175},
    {"red three in hand, no meld",
     {{2, "3d 3h 3d"}},
     "3h 5s",
     WentOutOpponent,
     0,
     false,
     1,
     {{{0, 0}, {1, -5}, {0, 0}, {4, -1200}, {0, 0}}},
     -1205},
    {"stock exhausted: no finish bonus",
     {{8, "9s 9c 9d 9h 9s 9c 9d"}},
     "",
     WentOutNobody,
     0,
     false,
     1,
     {{{7, 70}, {0, 0}, {1, 500}, {0, 0}, {0, 0}}},
     570},
    {"wildcard canasta",
     {{1, "Jo Jo 2c 2d 2h 2s Jo"}, {8, "9s 9c 9d"}},
     "Ks",
     WentOutNobody,
     0,
     false,
     1,
     {{{10, 260}, {1, -10}, {1, 1000}, {0, 0}, {0, 0}}},
     1250},
};

TEST(Scoring, SideTables) {
  for (const ScoreCase& c : kScoreCases) {
    // Every case runs once per side, with the same cards, so both sides must score alike.
    for (TSide side : {TSide::Player, TSide::Opponent}) {
      const bool player = side == TSide::Player;
      SCOPED_TRACE(std::string(c.name) + (player ? " (player)" : " (opponent)"));
      TableFixture f;
      TGame& g = f.Game;
      g.Reconfigure([&](TMatchConfig& config) {
        config.Rules.CanastaRequired = c.canastaRequired;
        config.Rules.NumberOfCanastas = c.canastasNeeded;
      });
      for (const auto& [column, cards] : c.melds) {
        if (player)
          f.SetPlayerMeld(column, Cards(cards));
        else
          f.SetOpponentMeld(column, Cards(cards));
      }
      if (player)
        f.SetPlayerHand(Cards(c.hand));
      else
        f.SetOpponentHand(Cards(c.hand));
      // The case's "went out" names this side; mirror it for the opponent.
      SetPosition(g, [&](TGameState& pos) {
        // A case's wentOut names the scored side. For the opponent, 1 - wentOut swaps the player's
        // value and the opponent's, and WentOutNobody stays as it is.
        pos.WentOut = c.wentOut == WentOutNobody ? WentOutNobody
                      : player                   ? c.wentOut
                                                 : 1 - c.wentOut;
      });
      SetPosition(g,
                  [&](TGameState& pos) { pos.Side(side).MeldValueBeforeTurn = c.valueBeforeTurn; });
      const TScoreTable t = g.ScoreSide(side);
      for (int row = 0; row < 5; ++row) {
        // The finish row's count is not compared; only its value is.
        if (row != RowFinish) {
          EXPECT_EQ(t[row].Count, c.rows[row].Count) << "row " << row;
        }
        EXPECT_EQ(t[row].Value, c.rows[row].Value) << "row " << row;
      }
      EXPECT_EQ(t[RowTotal].Value, c.total);
    }
  }
}

TEST(Scoring, HandTotalsGoToTheMatchAndTheDialog) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetPlayerHand(Cards("5s"));
  f.SetOpponentMeld(12, Cards("Kh Kd Kc"));
  f.SetOpponentHand(Cards("Qs"));
  SetPosition(g, [&](TGameState& pos) {
    pos.WentOut = WentOutNobody;
    pos.Player().Score = 100;
    pos.Opponent().Score = 200;
  });
  // The player has 30 melded minus 5 in hand, giving 25. The opponent has 30 minus 10, giving 20.
  // Both totals are added to the scores already stored, 100 and 200.
  const auto [p, o] = g.ScoreHand();
  EXPECT_EQ(p, 25);
  EXPECT_EQ(o, 20);
  EXPECT_EQ(g.State().Player().Score, 125);
  EXPECT_EQ(g.State().Opponent().Score, 220);
  EXPECT_TRUE(HasRequest(f.Host, "sound Win Hand"));
  EXPECT_TRUE(HasRequest(f.Host, "scoring 25 20"));
  // Equal totals still count as a won hand; a lower one as lost.
  for (auto [hand, sound] : {std::pair{"5s", "sound Win Hand"}, {"5s As", "sound Lose Hand"}}) {
    // A fresh fixture for each hand keeps the recorded requests of the two runs apart.
    TableFixture e;
    e.SetPlayerHand(Cards(hand));
    e.SetOpponentHand(Cards("5c"));
    e.Game.ScoreHand();
    EXPECT_TRUE(HasRequest(e.Host, sound)) << hand;
  }
}

// ---------------------------------------------------------------- end of hand and match

// A hand ended on an exhausted stock worth +85 to the player and -10 to the
// opponent.
void EndedOnEmptyStock(TableFixture& f) {
  // The player has 30 + 60 melded minus 5 in hand, giving 85. The opponent holds a single Kh,
  // worth -10.
  f.SetPlayerMeld(8, Cards("9s 9c 9d"));
  f.SetPlayerMeld(13, Cards("Ah Ad Ac"));
  f.SetPlayerHand(Cards("5s"));
  f.SetOpponentHand(Cards("Kh"));
  f.SetRestUnderDiscardPile(true);
  SetPosition(f.Game, [&](TGameState& pos) {
    pos.StockExhausted = 1;
    pos.EndedOnEmptyStock = 1;
  });
}

TEST(EndOfHand, MatchEndsAtExactlyFiveThousand) {
  // 4915 + 85 reaches exactly 5000 and ends the match, while 4914 + 85 = 4999 does not, so 5000
  // itself counts as the end.
  for (int32_t before : {4915, 4914}) {
    TableFixture f;
    TGame& g = f.Game;
    EndedOnEmptyStock(f);
    SetPosition(g, [&](TGameState& pos) {
      pos.Player().Score = before;
      pos.GameInProgress = 1;
    });
    EXPECT_TRUE(g.CheckEndOfHand());
    // The recorded hand value is the difference of the two totals: 85 - (-10) = 95.
    EXPECT_TRUE(HasRequest(f.Host, "record hand 95"));
    const bool over = before + 85 >= 5000;
    EXPECT_EQ(CountRequests(f.Host, "gameover"), over ? 1 : 0) << before;
    if (over) {
      EXPECT_TRUE(HasRequest(f.Host, "record match 5000 -10"));
      EXPECT_TRUE(HasRequest(f.Host, "sound Win Match"));
      EXPECT_TRUE(HasRequest(
          f.Host, "gameover 5000 -10: Congratulations Player! You crushed the computer."));
      // After the match ends the scores start again from 0 for the next match.
      EXPECT_EQ(g.State().Player().Score, 0);
      EXPECT_EQ(g.State().GameInProgress, 0);
    } else {
      EXPECT_EQ(g.State().Player().Score, 4999);
      EXPECT_EQ(g.State().GameInProgress, 1);
    }
    EXPECT_EQ(g.State().Player().Hand.Count, 15) << "the next hand follows at once";
    EXPECT_FALSE(g.Busy()) << "nothing waits once the hand is over";
  }
}

TEST(EndOfHand, NoAtTheEndOfTheMatchQuits) {
  TableFixture f;
  TGame& g = f.Game;
  EndedOnEmptyStock(f);
  g.Reconfigure([&](TMatchConfig& config) { config.CurrentPlayerName = "Eva"; });
  SetPosition(g, [&](TGameState& pos) {
    pos.Opponent().Score = 5400;
    pos.GameInProgress = 1;
  });
  // The host answers the question asked at game over with "no", which makes the game request a
  // quit.
  f.Host.Answers.push_back("no");
  EXPECT_TRUE(g.CheckEndOfHand());
  EXPECT_TRUE(HasRequest(f.Host, "sound Lose Match"));
  // The opponent's 5400 - 10 = 5390 against the player's 85, so the verdict names Eva as the
  // loser.
  EXPECT_TRUE(HasRequest(f.Host, "gameover 85 5390: Too bad, Eva, the computer crushed you."));
  EXPECT_TRUE(f.Host.QuitRequested);
  EXPECT_EQ(g.State().GameInProgress, 0) << "so the exit leaves no automatic save";
  // Only the starting 5s is still in the hand, because no new deal happened.
  EXPECT_EQ(g.State().Player().Hand.Count, 1) << "no new hand";
}

TEST(EndOfHand, NotOverWithoutTheCanastasToGoOut) {
  TableFixture f;
  TGame& g = f.Game;
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = 2; });
  f.SetPlayerMeld(8, Cards("9s 9c 9d 9h 9s 9c 9d"));
  f.SetOpponentHand(Cards("Kh"));
  // A single canasta is not enough when the rules need two, so the empty hand does not yet end the
  // hand.
  EXPECT_FALSE(g.CheckEndOfHand());
  g.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCanastas = 1; });
  EXPECT_TRUE(g.CheckEndOfHand());
  // Never melded before this turn: the concealed bonus of 200.
  EXPECT_TRUE(HasRequest(f.Host, "scoring 770 -10"));
  EXPECT_EQ(g.State().WentOut, WentOutPlayer);
}

TEST(EndOfHand, OpponentGoingOutEndsTheHand) {
  TableFixture f;
  TGame& g = f.Game;
  f.SetOpponentMeld(8, Cards("9s 9c 9d 9h 9s 9c 9d"));
  f.SetPlayerHand(Cards("Kh"));
  // A meld value of 70 before the turn makes the finish bonus 100, so the opponent scores 70 + 500
  // + 100 = 670.
  SetPosition(g, [&](TGameState& pos) { pos.Opponent().MeldValueBeforeTurn = 70; });
  EXPECT_TRUE(g.CheckEndOfHand());
  EXPECT_EQ(g.State().WentOut, WentOutOpponent);
  EXPECT_TRUE(HasRequest(f.Host, "scoring -10 670"));
  EXPECT_TRUE(HasRequest(f.Host, "sound Lose Hand"));
}

TEST(EndOfHand, NetworkDealerIsTheSideWithTheHigherHand) {
  struct Case {
    const char* playerHand;
    const char* opponentHand;
    bool server, deals;
  };
  // The higher hand total deals whatever the server flag says: 5s (-5) beats Ks (-10). Only on
  // equal totals does the server side deal.
  const Case cases[] = {
      {"5s", "Ks", false, true},
      {"Ks", "5s", true, false},
      {"5s", "5c", true, true},
      {"5s", "5c", false, false},
  };
  for (const Case& c : cases) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = LevelNetwork;
      config.NetServer = c.server;
    });
    f.SetPlayerHand(Cards(c.playerHand));
    f.SetOpponentHand(Cards(c.opponentHand));
    f.SetRestUnderDiscardPile(true);
    SetPosition(g, [&](TGameState& pos) {
      pos.StockExhausted = 1;
      pos.EndedOnEmptyStock = 1;
    });
    EXPECT_TRUE(g.CheckEndOfHand());
    EXPECT_EQ(CountRequests(f.Host, "token DEAL|"), c.deals ? 1 : 0)
        << c.playerHand << " " << c.opponentHand << " " << c.server;
    // The dealing side starts the next hand at the draw, and the other side waits with its hand
    // over.
    EXPECT_EQ(g.State().Player().TurnPhase, c.deals ? PhaseDraw : PhaseHandOver);
  }
}

TEST(EndOfHand, NetworkMatchEndSendsNewGameFromTheLeader) {
  // In both runs the player passes 5000. With 0 the opponent ends at -10, so the player leads and
  // sends NEWGAME. With 6000 the opponent ends at 5990, leads, and no token is sent.
  for (int32_t opponentBefore : {0, 6000}) {
    TableFixture f;
    TGame& g = f.Game;
    g.Reconfigure([&](TMatchConfig& config) {
      config.ComputerLevel = LevelNetwork;
      config.OpponentName = "Anna";
    });
    EndedOnEmptyStock(f);
    SetPosition(g, [&](TGameState& pos) {
      pos.Player().Score = 5000;
      pos.Opponent().Score = opponentBefore;
    });
    EXPECT_TRUE(g.CheckEndOfHand());
    EXPECT_EQ(CountRequests(f.Host, "token NEWGAME|"), opponentBefore == 0 ? 1 : 0);
    if (opponentBefore) {
      EXPECT_TRUE(HasRequest(f.Host, "gameover 5085 5990: Too bad, Player, Anna beat you."));
    }
  }
}

TEST(Verdict, Boundaries) {
  struct Case {
    int32_t d;
    const char* text;
  };
  // The difference is P's score minus O's. The bands run above 2500, above 1800, above 500, above
  // 200 and above 0, with the negative differences mirrored, and each boundary value falls in the
  // milder band.
  const Case cases[] = {
      {2501, "Congratulations P! You crushed O."},
      {2500, "Congratulations P! You defeated O."},
      {1801, "Congratulations P! You defeated O."},
      {1800, "Congratulations P! You beat O."},
      {501, "Congratulations P! You beat O."},
      {500, "Congratulations P! You won."},
      {201, "Congratulations P! You won."},
      {200, "Congratulations P! You won, but it was pretty close!"},
      {1, "Congratulations P! You won, but it was pretty close!"},
      {0, "It's a draw!"},
      {-1, "Too bad, P, you lost but it was pretty close."},
      {-200, "Too bad, P, you lost but it was pretty close."},
      {-201, "Too bad, P, you lost."},
      {-500, "Too bad, P, you lost."},
      {-501, "Too bad, P, O beat you."},
      {-1800, "Too bad, P, O beat you."},
      {-1801, "Too bad, P, O defeated you."},
      {-2500, "Too bad, P, O defeated you."},
      {-2501, "Too bad, P, O crushed you."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TGame::Verdict(c.d, "P", "O").English(), c.text) << c.d;
    // Against the computer (no partner's name) the same sentence names it.
    std::string computer = c.text;
    // Only the first standalone O is replaced, either before a space or before the final period.
    // The O in "Too bad" or in "Congratulations" is left alone because it is not standalone.
    if (const size_t at = computer.find(" O "); at != std::string::npos)
      computer.replace(at + 1, 1, "the computer");
    else if (const size_t end = computer.find(" O."); end != std::string::npos)
      computer.replace(end + 1, 1, "the computer");
    EXPECT_EQ(TGame::Verdict(c.d, "P", "").English(), computer) << c.d;
  }
}

}  // namespace
}  // namespace canasta::test
