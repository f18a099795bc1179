// The running hand saved when the connection ends in any way: the file
// named after both players holds the hand, the warning names it or says why
// nothing was saved, nothing is saved between hands or before the partner
// is known, and long names are cut to what the file system takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "network_peer.h"
#include "storage/saved_game.h"
#include "storage/temp_home.h"
#include "support/piles.h"
#include "support/position.h"

namespace canasta::net::test {
namespace {

using canasta::testing::TempHome;

using canasta::test::Piles;

std::vector<std::string> Warnings(const TPeer& p) {
  std::vector<std::string> out;
  for (const std::string& r : p.Host.Requests)
    if (r.rfind("message warning: ", 0) == 0) out.push_back(r.substr(17));
  return out;
}

// Ann serves, Bob joins; the server's deal is in both hands and Ann's side
// has played a turn, so the hand is well under way.
struct LostConnection : ::testing::Test {
  TempHome home;
  TPeer ann{1, "Ann"}, bob{2, "Bob"};
  std::string file = home.File("Ann_Bob.can");

  LostConnection() {
    Connect(ann, bob);
    TPeer& mover = ann.Game.State().OpponentsTurn ? bob : ann;
    TRandomPlayer(5).PlayTurn(mover.Game);
    Pump(ann, bob);
    ann.Host.Requests.clear();
  }

  // Ann and Bob connect anew after a case that ended their connection.
  void Reconnect() {
    ann.Session.StartAttempt(RoleServer, true);
    bob.Session.StartAttempt(RoleClient, true);
    ann.Session.ClientAccepted();
    bob.Session.ConnectedToServer();
    Pump(ann, bob);
    ASSERT_EQ(ann.Session.ConnectionState, ConnectionEstablished);
    ann.Host.Requests.clear();
  }

  // The file holds the hand exactly as Ann's side had it.
  void ExpectHandSaved(const TGameState& atLoss) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const TParsedGame parsed = ParseSavedGame(text, TGameState{});
    ASSERT_EQ(parsed.Result, TParsedGame::Ok) << parsed.Detail;
    EXPECT_EQ(Piles(parsed.State), Piles(atLoss));
    EXPECT_EQ(parsed.State.Player().TurnPhase, atLoss.Player().TurnPhase);
    EXPECT_EQ(parsed.State.Player().Score, atLoss.Player().Score);
    // And it loads into a game of its own, against the computer.
    TPeer later(9, "Ann");
    ASSERT_TRUE(LoadGame(later.Game, file).Ok);
    EXPECT_EQ(Piles(later.Game.State()), Piles(atLoss));
    EXPECT_EQ(later.Game.CheckInvariants(), "");
  }
};

TEST_F(LostConnection, EveryWayTheConnectionEndsSavesTheHandAndTheWarningNamesIt) {
  const std::string saved = " The game has been saved as " + file;
  struct TCase {
    const char* Way;
    std::function<std::string(TSession&)> End;  // the warning shown
    std::string Warning;
  };
  const TCase cases[] = {
      {"the partner closes",
       [](TSession& s) {
         s.PartnerClosed();
         return s.PartnerLostText().English();
       },
       "Connection to Bob lost. The network game has ended." + saved},
      {"a socket error",
       [this](TSession& s) {
         s.SocketError(TSession::TSocketError::Other, "Network is down");
         return Warnings(ann).at(0);
       },
       "The connection has been lost (Network is down)." + saved},
      {"a broken stream",
       [this](TSession& s) {
         s.ConnectionLost("broken stream");
         return Warnings(ann).at(0);
       },
       "The connection has been lost (broken stream)." + saved},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Way);
    std::filesystem::remove(file);
    Reconnect();
    const TGameState atLoss = ann.Game.State();

    EXPECT_EQ(c.End(ann.Session), c.Warning);
    EXPECT_EQ(ann.Session.NetConnected, 0);
    ExpectHandSaved(atLoss);
  }
}

// A saver put into the session replaces the file: each way the connection
// ends calls it once, the warning names what it reports, and nothing is
// written.
TEST_F(LostConnection, EveryWayTheConnectionEndsCallsTheSaverPutIn) {
  struct TElsewhere : ILostGameSaver {
    int Calls = 0;
    TLostGameSave Save(const TGame&, const std::string&, const std::string&) override {
      ++Calls;
      TLostGameSave save;
      save.Path = "elsewhere.can";
      return save;
    }
  } elsewhere;
  int& calls = elsewhere.Calls;
  ann.Session.SetSaver(&elsewhere);
  const std::string saved = " The game has been saved as elsewhere.can";
  struct TCase {
    const char* Way;
    std::function<std::string(TSession&)> End;  // the warning shown
    std::string Warning;
  };
  const TCase cases[] = {
      {"the partner closes",
       [](TSession& s) {
         s.PartnerClosed();
         return s.PartnerLostText().English();
       },
       "Connection to Bob lost. The network game has ended." + saved},
      {"a socket error",
       [this](TSession& s) {
         s.SocketError(TSession::TSocketError::Other, "Network is down");
         return Warnings(ann).at(0);
       },
       "The connection has been lost (Network is down)." + saved},
      {"a broken stream",
       [this](TSession& s) {
         s.ConnectionLost("broken stream");
         return Warnings(ann).at(0);
       },
       "The connection has been lost (broken stream)." + saved},
      {"a reset",
       [](TSession& s) {
         s.SocketError(TSession::TSocketError::Reset, "Connection reset by peer");
         return std::string();
       },
       ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Way);
    Reconnect();
    calls = 0;
    EXPECT_EQ(c.End(ann.Session), c.Warning);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::is_empty(home.Dir()));
  }
}

TEST_F(LostConnection, AResetSavesTheHandAndWaitsForThePartnerAgain) {
  const TGameState atLoss = ann.Game.State();
  EXPECT_EQ(ann.Session.SocketError(TSession::TSocketError::Reset, "Connection reset by peer"),
            TSession::TErrorAction::Reconnect);
  // Saved, and said so: the partner may never come back.
  EXPECT_EQ(Warnings(ann), std::vector<std::string>{
                               "The connection has been lost (Connection reset by peer). Waiting "
                               "for your opponent again. The game has been saved as " +
                               file});
  EXPECT_EQ(ann.Session.ConnectionState, WaitingForConnection);
  EXPECT_EQ(ann.Game.OpponentName, "Bob");
  ExpectHandSaved(atLoss);
}

TEST_F(LostConnection, BetweenHandsNothingIsSavedAndNothingClaimed) {
  ann.Game.SetTurnPhase(PhaseHandOver);
  ann.Session.PartnerClosed();
  EXPECT_EQ(ann.Session.PartnerLostText().English(),
            "Connection to Bob lost. The network game has ended.");
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(LostConnection, BeforeThePartnerIsKnownNothingIsSaved) {
  TPeer cal(3, "Cal");
  cal.Session.StartAttempt(RoleServer, true);
  cal.Session.ClientAccepted();
  cal.Session.SocketError(TSession::TSocketError::Other, "Network is down");
  // A connection that never said who it is was a stranger: dropped without a
  // word, and the invitation stands.
  EXPECT_TRUE(Warnings(cal).empty());
  EXPECT_EQ(cal.Session.ConnectionState, WaitingForConnection);
  EXPECT_TRUE(std::filesystem::is_empty(home.Dir()));
}

TEST_F(LostConnection, ASaveThatFailsIsNeverReportedAsDone) {
  {
    // In the middle of taking the pile the melds are not yet correct: the
    // turn as it stood when the taking began is saved, and said so.
    SetPosition(ann.Game, [&](TGameState& pos) { pos.Player().Turn.TopCardPending = 1; });
    ann.Session.PartnerClosed();
    EXPECT_EQ(ann.Session.PartnerLostText().English(),
              "Connection to Bob lost. The network game has ended. Your melds of this turn were "
              "incorrect (you have not melded the top card correctly), so the game has been "
              "saved as it stood before them, as " +
                  file);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  {
    // A data folder that cannot take the file: the system's reason.
    TPeer cal(3, "Cal"), dan(4, "Dan");
    Connect(cal, dan);
    TempHome blocked;
    std::filesystem::remove_all(blocked.Dir());
    std::ofstream(blocked.Dir()) << "a plain file where the folder should be";
    cal.Session.ConnectionLost("broken stream");
    const std::vector<std::string> w = Warnings(cal);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].find("saved as"), std::string::npos) << w[0];
    EXPECT_EQ(w[0].rfind("The connection has been lost (broken stream). The game could not be "
                         "saved (Cannot write ",
                         0),
              0u)
        << w[0];
    EXPECT_NE(w[0].find("Cal_Dan.can: Not a directory)."), std::string::npos) << w[0];
  }
}

// Two long names: the file name is cut, never inside a UTF-8 character, so
// that the file system takes it, and the hand is saved under it.
TEST_F(LostConnection, ALongPartnerNameIsCutAndTheFileWritten) {
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "\xC3\xA9";  // 240 bytes of é
  TPeer eve(3, "Annabelle-Chri"), zoe(4, longName);
  Connect(eve, zoe);
  ASSERT_EQ(eve.Game.OpponentName, longName);
  eve.Session.PartnerClosed();

  const std::string path = LostConnectionSavePath("Annabelle-Chri", longName);
  const std::string name = std::filesystem::path(path).filename().string();
  EXPECT_EQ(name, "Annabelle-Chri_" + longName.substr(0, 234) + ".can");
  EXPECT_EQ(eve.Session.PartnerLostText().English(),
            "Connection to " + longName +
                " lost. The network game has ended. The game has been saved as " + path);
  EXPECT_TRUE(std::filesystem::exists(path));
  TPeer later(9, "Annabelle-Chri");
  EXPECT_TRUE(LoadGame(later.Game, path).Ok);
}

// The player's melds of this turn are incorrect when the connection goes,
// however it goes: the turn as it stood before them is saved, and the
// warning says so.
TEST_F(LostConnection, IncorrectMeldsSaveTheTurnBeforeThemAndSaySo) {
  if (ann.Game.State().OpponentsTurn) {
    TRandomPlayer(7).PlayTurn(bob.Game);
    Pump(ann, bob);
  }
  ASSERT_FALSE(ann.Game.State().OpponentsTurn);
  ann.Game.Apply(TSide::Player, moves::DrawTurn{});
  Pump(ann, bob);
  const TGameState turnStart = ann.Game.State();
  // One natural card alone is a column the meld check refuses.
  int single = -1;
  for (int i = 0; i < turnStart.Player().Hand.Count && single < 0; ++i) {
    const TCard& c = turnStart.Player().Hand.Cards[i];
    if (IsNatural(c.Code) && !IsRedThree(c.Code) && c.Rank != 3) single = i;
  }
  ASSERT_GE(single, 0);
  ann.Game.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(single)});
  ASSERT_FALSE(ann.Game.MeldCheckWithTopCard());
  const std::string reason = ann.Game.PlayerTableError(0, true).Reason().English();
  ann.Host.Requests.clear();

  ann.Session.ConnectionLost("broken stream");
  EXPECT_EQ(Warnings(ann),
            std::vector<std::string>{
                "The connection has been lost (broken stream). Your melds of this "
                "turn were incorrect (" +
                reason + "), so the game has been saved as it stood before them, as " + file});
  ExpectHandSaved(turnStart);
}

// The saver is a piece of its own: one that writes nothing (the fuzzer's)
// leaves the folder empty, and the session still ends the game with its word.
TEST_F(LostConnection, TheSaverIsThePartThatWrites) {
  struct TNoSaver : ILostGameSaver {
    int Calls = 0;
    TLostGameSave Save(const TGame&, const std::string&, const std::string&) override {
      ++Calls;
      return {};
    }
  } none;
  ann.Session.SetSaver(&none);
  ann.Session.ConnectionLost("broken stream");
  EXPECT_EQ(none.Calls, 1);
  EXPECT_TRUE(std::filesystem::is_empty(home.Dir()));
  EXPECT_EQ(Warnings(ann),
            std::vector<std::string>{"The connection has been lost (broken stream)."});
}

// A second lost game with the same partner, or a partner who takes the name
// of an earlier one, never replaces the earlier file.
TEST_F(LostConnection, ASecondLostGameWithTheSameNamesKeepsTheFirst) {
  ann.Session.PartnerClosed();
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  const std::string first{std::istreambuf_iterator<char>(in), {}};

  TPeer cal(3, "Ann"), bob2(4, "Bob");
  Connect(cal, bob2);
  cal.Session.PartnerClosed();
  const std::string second = home.File("Ann_Bob (2).can");
  EXPECT_EQ(
      cal.Session.PartnerLostText().English(),
      "Connection to Bob lost. The network game has ended. The game has been saved as " + second);
  std::ifstream again(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), first);
  TPeer later(9, "Ann");
  ASSERT_TRUE(LoadGame(later.Game, second).Ok);
  EXPECT_EQ(Piles(later.Game.State()), Piles(cal.Game.State()));
}

}  // namespace
}  // namespace canasta::net::test
