// Chat and rule differences between two sessions joined in one process
// through the codec: a line typed on one side shows on the other, a rules
// change shows as a difference, adopting it clears both, and disconnecting
// brings back the player's own rules.
#include "network/chat_and_rules.h"

#include <gtest/gtest.h>

#include "network/network_peer.h"

namespace canasta::net {
namespace {

using test::Pump;

// One side of an in-process connection. Session is declared last because it is built from Game,
// Link and Ui, so those members must already be constructed.
struct TTalkingPeer {
  RecordingHost Host;
  TGame Game;
  test::TPipeLink Link;
  TChatAndRules Ui;
  TSession Session;

  TTalkingPeer(uint64_t seed, const std::string& name, const TRules& own)
      : Game(Host, seed), Session(Game, Link, Ui) {
    // Both the active rules and the player's own rules start as own. The later tests rely on
    // OwnRules staying put when other rules are adopted.
    Game.Reconfigure([&](TMatchConfig& config) {
      config.Options.OwnRules = own;
      config.Rules = own;
    });
    // Subscribing lets the session hear the game's events, including the RulesChanged call used
    // below.
    Game.Subscribe(&Session);
    Game.Reconfigure([&](TMatchConfig& config) { config.MoveDelay = 0; });
    Session.NetPlayerName = name;
  }
};

// Ann plays Hoyle rules and Bob default TRules, so the two sides differ unless a test makes them
// equal.
struct ChatAndRulesTest : testing::Test {
  TRules AnnRules = HoyleRules();
  TTalkingPeer Ann{1, "Ann", AnnRules};
  TTalkingPeer Bob{2, "Bob", TRules{}};

  // Ann serves and Bob connects. Both accept before Pump carries the handshake bytes across.
  void Connect() {
    Ann.Session.StartAttempt(RoleServer, true);
    Bob.Session.StartAttempt(RoleClient, true);
    Ann.Session.ClientAccepted();
    Bob.Session.ConnectedToServer();
    Pump(Ann, Bob);
  }
};

TEST_F(ChatAndRulesTest, ALineTypedOnOneSideAppearsOnTheOther) {
  Connect();
  ASSERT_TRUE(Ann.Ui.ChatOpen());
  ASSERT_TRUE(Bob.Ui.ChatOpen());
  EXPECT_EQ(Bob.Ui.Log().Lines().front(),
            "Connection established with Ann. Resize window to see more text, right-click to "
            "change font.");
  Ann.Ui.Say(Ann.Session, "good luck");
  Pump(Ann, Bob);
  Bob.Ui.Say(Bob.Session, std::string(300, 'x'));
  Pump(Ann, Bob);
  EXPECT_EQ(Bob.Ui.Log().Lines()[1], "Ann: good luck");
  EXPECT_EQ(Ann.Ui.Log().Lines()[1], "Ann: good luck");
  const std::string cut = "Bob: " + std::string(250, 'x');
  EXPECT_EQ(Ann.Ui.Log().Lines().back(), cut);
  EXPECT_EQ(Bob.Ui.Log().Lines().back(), cut);
}

// The \xFE and \xFF bytes frame the CHAT command on the wire, so they are dropped from the text.
// Ann's line goes out as "Ann: abc".
TEST_F(ChatAndRulesTest, AChatLineOnTheWireLosesTheStructuringBytes) {
  Ann.Session.SendChatLine("Ann: hi");
  EXPECT_TRUE(Ann.Link.Out.empty()) << "no partner yet";
  Connect();
  Ann.Link.Out.clear();
  Ann.Session.SendChatLine(
      "Ann: a\xFE"
      "b\xFF"
      "c");
  EXPECT_EQ(Ann.Link.Out,
            "CHAT\xFE"
            "Ann: abc\xFF");
}

// Comparing against rules equal to the player's own yields no rows, so nothing is shown.
TEST_F(ChatAndRulesTest, EqualRulesShowNothingAfterTheHandshake) {
  Bob.Game.Reconfigure([&](TMatchConfig& config) {
    config.Rules = AnnRules;
    config.Options.OwnRules = AnnRules;
  });
  Connect();
  EXPECT_FALSE(Ann.Ui.DifferencesShown());
  EXPECT_FALSE(Bob.Ui.DifferencesShown());
  Ann.Ui.ShowRuleDifferences(Ann.Game.Rules);
  EXPECT_FALSE(Ann.Ui.DifferencesShown());
}

// Bob's active rules match Ann's, but his OwnRules stay default. Disconnecting must therefore
// restore TRules{}.
TEST_F(ChatAndRulesTest, ARulesChangeShowsOnTheOtherSideAndAdoptingClearsBoth) {
  Bob.Game.Reconfigure([&](TMatchConfig& config) { config.Rules = AnnRules; });
  Connect();
  ASSERT_FALSE(Bob.Ui.DifferencesShown());
  // Ann draws one card a turn from now on: Bob sees the one row.
  Ann.Game.Reconfigure([&](TMatchConfig& config) { config.Rules.NumberOfCards = 1; });
  Ann.Game.Events->RulesChanged(Ann.Game.Rules);
  Pump(Ann, Bob);
  ASSERT_TRUE(Bob.Ui.DifferencesShown());
  const std::vector<TRuleDifference> expected{{"Number of Cards drawn each turn", "Two", "One"}};
  EXPECT_EQ(Bob.Ui.Comparison().Rows(), expected);

  // Adopting returns true only with differences pending. After the pump, both comparisons are
  // empty.
  ASSERT_TRUE(Bob.Ui.UseOpponentsRules(Bob.Game));
  Pump(Ann, Bob);
  EXPECT_EQ(Bob.Game.Rules, Ann.Game.Rules);
  EXPECT_FALSE(Bob.Ui.DifferencesShown());
  EXPECT_FALSE(Ann.Ui.DifferencesShown());
  EXPECT_TRUE(Ann.Ui.Comparison().Rows().empty());

  // Adopted rules were never the player's own: disconnecting brings those back.
  EXPECT_EQ(Bob.Game.Options.OwnRules, TRules{});
  Bob.Session.Disconnect();
  EXPECT_EQ(Bob.Game.Rules, TRules{});
  EXPECT_FALSE(Bob.Ui.ChatOpen());
  EXPECT_TRUE(Bob.Ui.Log().Lines().empty());
}

// Without a partner, typing, receiving and comparing all leave the log and difference view
// untouched, and adopting is refused.
TEST_F(ChatAndRulesTest, NothingIsSaidOrShownWithoutAConnection) {
  Ann.Ui.Say(Ann.Session, "anyone?");
  EXPECT_TRUE(Ann.Link.Out.empty());
  EXPECT_TRUE(Ann.Ui.Log().Lines().empty());
  Ann.Ui.AddChatLine("Bob: hi");
  Ann.Ui.CompareRules(AnnRules, TRules{});
  EXPECT_TRUE(Ann.Ui.Log().Lines().empty());
  EXPECT_FALSE(Ann.Ui.DifferencesShown());
  EXPECT_FALSE(Ann.Ui.UseOpponentsRules(Ann.Game));
}

}  // namespace
}  // namespace canasta::net
