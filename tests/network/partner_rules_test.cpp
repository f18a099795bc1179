// A partner who breaks the rules: every attack on the wire is refused, the
// table stays as the rules left it, and the records never see a result the
// rules did not verify.
#include <gtest/gtest.h>

#include <functional>

#include "network_peer.h"
#include "records/records.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"
#include "storage/temp_home.h"
#include "support/fixture.h"

namespace canasta::net::test {
namespace {

using canasta::test::Cards;
using canasta::test::Code;
using canasta::test::TableFixture;

struct TSilentRecordsUi : IRecordsUi {
  std::optional<std::string> AskName(const std::string&, const std::string&,
                                     const std::string& proposed) override {
    return proposed;
  }
  void ShowHighscores(int, int, int) override {}
};

// The partner's saved game is resumed when Resume says so; the questions are kept.
struct TAskedUi : ISessionUi {
  bool Resume = true;
  std::vector<std::string> Questions;
  std::optional<bool> AskToResume(const TText& question) override {
    Questions.push_back(question.English());
    return Resume;
  }
};

// The local side: a table laid out by the fixture, a session that the
// hostile partner's bytes reach, and the records that the game's results
// go to.
struct HostileFixture : TableFixture {
  canasta::testing::TempHome Home;
  TPipeLink Link;
  TAskedUi Ui;
  TSession Session{Game, Link, Ui};
  SettingsStore Store{""};
  TSilentRecordsUi RecordsUi;
  RecordingHost Sounds;
  TRecords Records{Store, RecordsUi, Sounds};

  HostileFixture() {
    // The records hear the results in place of the fixture's host.
    Game.Unsubscribe(&Host);
    Game.Subscribe(&Records);
    Game.Reconfigure([&](TMatchConfig& config) {
      config.MoveDelay = 0;
      config.CheckAfterEveryAction = true;
    });
    Session.NetPlayerName = "Ann";
    // The local side serves: it deals the first hand itself.
    Session.StartAttempt(RoleServer, true);
    Session.ClientAccepted();
    Session.Received(Encode(TMessage{TPlayerId{"Mallory", std::string(ProtocolNumber)}}));
    Link.Out.clear();
    Records.Now = [] { return std::string("12/24/26 20:15"); };
    Records.Today = [] { return std::string("12/24/26"); };
    // A named player, whose wins and losses would be counted.
    Records.Players.List.push_back({"Ann"});
    Records.Players.CurrentPlayer = 0;
  }
  // The partner's turn, nothing drawn yet.
  void PartnersTurn() {
    SetPosition(Game, [](TGameState& pos) {
      pos.OpponentsTurn = 1;
      pos.Opponent().TurnPhase = OpponentPhaseStart;
    });
    Game.SetTurnPhase(PhaseOpponent);
  }
  void Send(const std::string& bytes) { Session.Received(bytes); }
  std::string Table() const {
    return FormatSavedGame(Game.State(), 0, [] { return 0; });
  }
  std::string RecordsNow() const {
    std::string all;
    for (const std::string& line : ReadMatchHistory(Store)) all += line + "\n";
    for (int type : {HandHighscore, MatchHighscore})
      for (const THighscoreEntry& e : ReadHighscores(Store, LevelNetwork, type))
        all += std::to_string(e.Score) + " " + e.Name + "\n";
    for (const TPlayer& p : Records.Players.List)
      all += p.Name + std::to_string(p.Ratio->Wins) + std::to_string(p.Ratio->Losses);
    return all;
  }
  int Warnings() const {
    int n = 0;
    for (const std::string& r : Host.Requests)
      if (r.find("breaks the rules") != std::string::npos ||
          r.find("was not resumed") != std::string::npos)
        ++n;
    return n;
  }
};

std::string Message(const TMessage& m) {
  return Encode(m);
}
std::string Move(const TMove& m) {
  return Encode(m);
}

// The position the partner claims, laid out from the partner's side (its
// player is the partner): an empty hand, a canasta it does not have.
TLoadedGame ForgedGoingOut() {
  TableFixture f(5);
  f.SetPlayerHand({});
  f.SetPlayerMeld(10, Cards("10s 10c 10d"));
  f.SetOpponentHand(Cards("4c 4d Qs Qh 7c"));
  f.SetDiscardPile(Cards("4h 6d"));
  TLoadedGame g = LoadedGameOf(f.Game.State());
  g.Statuses[0].Canastas = 1;
  g.Statuses[0].CanastaKind[10] = NaturalCanasta;
  g.TurnPhase = PhaseMeldSingle;  // the partner's turn, drawn
  g.OpponentTurnPhase = PhaseOpponent;
  return g;
}

// Absurd scores and every wildcard in the partner's hand.
TLoadedGame AbsurdGame() {
  TableFixture f(6);
  f.SetPlayerHand(Cards("Jo Jo Jo Jo 2s 2s 2c 2c 2d 2d 2h 2h"));
  f.SetOpponentHand(Cards("5c"));
  TLoadedGame g = LoadedGameOf(f.Game.State());
  g.PlayerScore = 999999999;
  g.OpponentScore = -999999999;
  return g;
}

TEST(HostilePartner, EveryAttackIsRefusedAndTheGameAndRecordsAreKept) {
  struct Attack {
    const char* Name;
    std::function<void(HostileFixture&)> Setup;
    std::vector<std::string> Legal;    // what the partner may do first
    std::vector<std::string> Hostile;  // each refused
    bool AgreeToResume = true;
  };
  canasta::moves::Deal deal;
  {
    TableFixture dealer(9);
    dealer.Game.BuildDeck();
    deal = DealOfStock(dealer.Game.State().Stock, true);
  }
  const std::string drawNew = Move(moves::DrawNew{});
  const Attack attacks[] = {
      {"ten DRAWNEW in one turn",
       [](HostileFixture& f) {
         f.SetOpponentHand(Cards("4c 5d 9s"));
         f.PartnersTurn();
       },
       {drawNew},
       std::vector<std::string>(9, drawNew)},
      {"DISCARD without drawing",
       [](HostileFixture& f) {
         f.SetOpponentHand(Cards("4c 5d 9s"));
         f.PartnersTurn();
       },
       {},
       {Move(moves::Discard{Code("9s")})}},
      {"DISCARD of a card the partner does not hold",
       [](HostileFixture& f) {
         f.SetOpponentHand(Cards("4c 5d 9s"));
         f.SetPlayerHand(Cards("Kh Kd"));
         f.SetStock(Cards("8c"));
         f.PartnersTurn();
       },
       {drawNew},
       {Move(moves::Discard{Code("Kh")})}},
      {"DRAWPILEREST on a frozen pile it may not take",
       [](HostileFixture& f) {
         f.SetOpponentHand(Cards("Kh 5d 9s"));
         f.SetDiscardPile(Cards("4c 2h 9h Ks"));
         SetPosition(f.Game, [](TGameState& pos) { pos.DiscardFrozen = 1; });
         f.PartnersTurn();
       },
       {},
       {Move(moves::DrawPileTop{}), Move(moves::DrawPileRest{})}},
      {"a first meld of two single cards worth 20 < 50",
       [](HostileFixture& f) {
         f.SetOpponentHand(Cards("Kh Qd 9s 4c"));
         f.SetStock(Cards("8c"));
         f.PartnersTurn();
       },
       {drawNew, Move(moves::Meld{Code("Kh")}), Move(moves::Meld{Code("Qd")})},
       {Move(moves::Discard{Code("9s")})}},
      {"a forged going out: LOADGAME with an empty hand and a claimed canasta, then DISCARD",
       [](HostileFixture&) {},
       {Message(TLoadGameMessage{ForgedGoingOut()})},
       {Move(moves::Discard{Code("9s")})}},
      {"the same LOADGAME, declined by the player",
       [](HostileFixture&) {},
       {},
       {Message(TLoadGameMessage{ForgedGoingOut()})},
       false},
      {"LOADGAME in the middle of the player's turn with absurd scores",
       [](HostileFixture& f) {
         f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
         f.PlayerHasDrawn();
       },
       {},
       {Message(TLoadGameMessage{AbsurdGame()})}},
      {"DEAL in the middle of the player's turn",
       [](HostileFixture& f) {
         f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
         f.PlayerHasDrawn();
       },
       {},
       {Move(deal)}},
  };
  for (const Attack& a : attacks) {
    SCOPED_TRACE(a.Name);
    HostileFixture f;
    f.Ui.Resume = a.AgreeToResume;
    a.Setup(f);
    for (const std::string& bytes : a.Legal) f.Send(bytes);
    ASSERT_EQ(f.Warnings(), 0) << "a legal partner is never refused";
    const std::string table = f.Table(), records = f.RecordsNow();
    for (const std::string& bytes : a.Hostile) f.Send(bytes);
    EXPECT_TRUE(f.Table() == table) << "the game is kept";
    EXPECT_EQ(f.RecordsNow(), records) << "the records are kept";
    EXPECT_GE(f.Warnings(), 1);
    EXPECT_NE(f.Game.State().Player().TurnPhase, PhaseHandOver);
    EXPECT_EQ(f.Game.CheckInvariants(), "");
  }
}

TEST(HostilePartner, TheLoadedGamesCanastasAreCountedFromItsMelds) {
  HostileFixture f;
  f.Send(Message(TLoadGameMessage{ForgedGoingOut()}));
  ASSERT_EQ(f.Ui.Questions.size(), 1u);
  EXPECT_NE(f.Ui.Questions[0].find("Mallory wants to resume a saved game"), std::string::npos);
  EXPECT_NE(f.Ui.Questions[0].find("cards in hand: 5 for you, 0 for Mallory"), std::string::npos);
  EXPECT_EQ(f.Game.State().Opponent().MeldStatus.Canastas, 0);
  EXPECT_EQ(f.Game.State().Opponent().MeldStatus.CanastaKind[10], NoCanasta);
  EXPECT_FALSE(f.Game.HasGoneOut(TSide::Opponent));
}

TEST(HostilePartner, AResumedMatchIsMarkedAndNeverEntersTheHighscores) {
  // The partner resumes a match it almost won, then goes out by the rules.
  TableFixture saved(7);
  saved.SetPlayerHand(Cards("Ks"));
  saved.SetPlayerMeld(10, Cards("10s 10c 10d 10h 10s 10c 10d"));
  saved.SetPlayerMeld(12, Cards("Kh Kd"));
  saved.SetOpponentHand(Cards("4c 4d Qs"));
  saved.PlayerHasDrawn();
  SetPosition(saved.Game, [](TGameState& pos) { pos.Opponent().TurnPhase = PhaseOpponent; });
  TLoadedGame game = LoadedGameOf(saved.Game.State());
  game.PlayerScore = 4900;
  game.OpponentScore = 100;

  HostileFixture f;
  f.Send(Message(TLoadGameMessage{game}));
  ASSERT_TRUE(f.Game.MatchFromPartner());
  f.Send(Move(moves::Meld{Code("Ks")}));
  ASSERT_EQ(f.Game.State().Player().TurnPhase, PhaseHandOver);
  EXPECT_EQ(f.Warnings(), 0);
  const auto history = ReadMatchHistory(f.Store);
  EXPECT_NE(history[0].find("Mallory"), std::string::npos);
  EXPECT_TRUE(history[0].ends_with(PartnersSaveMark)) << history[0];
  const auto entry = ParseMatchHistoryLine(history[0]);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->FromPartnersSave);
  EXPECT_EQ(entry->Winner, "Mallory");
  for (int type : {HandHighscore, MatchHighscore})
    EXPECT_EQ(ReadHighscores(f.Store, LevelNetwork, type)[0].Score, 0) << type;
}

TEST(HostilePartner, ADealIsTakenOnlyWhereAHandMayStart) {
  canasta::moves::Deal deal;
  {
    TableFixture dealer(9);
    dealer.Game.BuildDeck();
    deal = DealOfStock(dealer.Game.State().Stock, true);
  }
  // In the partner's own turn: refused.
  HostileFixture mid;
  mid.PartnersTurn();
  const std::string table = mid.Table();
  mid.Send(Move(deal));
  EXPECT_TRUE(mid.Table() == table);
  EXPECT_EQ(mid.Warnings(), 1);
  // After the partner's NEWGAME, or once the hand is over: dealt.
  for (bool newGame : {true, false}) {
    HostileFixture f;
    if (newGame)
      f.Send(Move(moves::NewGame{}));
    else
      f.Game.SetTurnPhase(PhaseHandOver);
    f.Send(Move(deal));
    EXPECT_EQ(f.Warnings(), 0) << newGame;
    EXPECT_EQ(f.Game.State().Opponent().Hand.Count, 15) << newGame;
    EXPECT_EQ(f.Game.State().OpponentsTurn, 1) << newGame;
  }
}

}  // namespace
}  // namespace canasta::net::test
