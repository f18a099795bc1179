// The match's settings come in as one value and its events go out to every
// subscriber: a change in the middle of a hand takes effect as the dialogs
// always made it, and several listeners hear the play in the order they
// subscribed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "computer/computer_player.h"
#include "harness/simple_opponent.h"
#include "support/fixture.h"
#include "support/piles.h"

namespace canasta::test {
namespace {

// Writes what it hears into a log shared with other listeners.
class LoggingListener : public IMatchEvents {
 public:
  LoggingListener(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  void SideMoveDone(TSide side) override { Note("side move " + SideName(side)); }
  void OpponentMoveMade(const TMove& move) override {
    Note("opponent move " + std::to_string(move.index()));
  }
  void MoveApplying(TSide side, const TMove& move) override {
    Note("applying " + SideName(side) + " " + std::to_string(move.index()));
  }
  void MoveApplied(TSide side, const TMove& move) override {
    Note("applied " + SideName(side) + " " + std::to_string(move.index()));
  }
  void RulesChanged(const TRules& rules) override {
    Note("rules " + std::to_string(rules.InitialBlock) + std::to_string(rules.NumberOfCards));
  }

 private:
  static std::string SideName(TSide side) { return side == TSide::Player ? "player" : "opponent"; }
  void Note(const std::string& what) { log_.push_back(name_ + ": " + what); }
  std::string name_;
  std::vector<std::string>& log_;
};

struct RulesChangeCase {
  const char* name;
  bool blockBefore, blockAfter;
  int32_t cardsAfter;
  bool frozenBefore;  // by a wildcard on the pile, whatever the rule
  bool frozenAfter;
};

class RulesChangeMidHand : public ::testing::TestWithParam<RulesChangeCase> {};

// The rules dialog's OK in the middle of a hand: the rules are the player's
// own from then on, the pile's freeze follows a changed initial-block rule
// and stays as it was otherwise, and every listener hears the rules once.
TEST_P(RulesChangeMidHand, FollowsTheInitialBlockRuleAndTellsTheListeners) {
  const RulesChangeCase& c = GetParam();
  TableFixture f;
  f.Game.Reconfigure([&](TMatchConfig& config) {
    config.Rules.InitialBlock = c.blockBefore;
    config.Options.OwnRules = config.Rules;
  });
  f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
  f.SetDiscardPile(Cards("4c 7d"));
  f.SetStock(Cards("9h 2c"));
  f.PlayerHasDrawn();
  SetPosition(f.Game, [&](TGameState& pos) { pos.DiscardFrozen = c.frozenBefore ? 1 : 0; });
  const TGameState before = f.Game.State();
  std::vector<std::string> log;
  LoggingListener first("first", log), second("second", log);
  f.Game.Subscribe(&first);
  f.Game.Subscribe(&second);

  TRules rules = f.Game.Rules;
  rules.InitialBlock = c.blockAfter;
  rules.NumberOfCards = c.cardsAfter;
  f.Game.ChangeRules(rules);

  EXPECT_EQ(f.Game.Rules, rules);
  EXPECT_EQ(f.Game.Options.OwnRules, rules) << "the player's own rules from now on";
  EXPECT_EQ(f.Game.State().DiscardFrozen, c.frozenAfter ? 1 : 0);
  // Nothing else of the position moves.
  TGameState expected = before;
  expected.DiscardFrozen = c.frozenAfter ? 1 : 0;
  EXPECT_EQ(Piles(f.Game.State()), Piles(expected));
  EXPECT_EQ(f.Game.State().Player().TurnPhase, before.Player().TurnPhase);
  const std::string heard = "rules " + std::to_string(c.blockAfter) + std::to_string(c.cardsAfter);
  EXPECT_EQ(log, (std::vector<std::string>{"first: " + heard, "second: " + heard}));
  f.Game.Unsubscribe(&first);
  f.Game.Unsubscribe(&second);
}

INSTANTIATE_TEST_SUITE_P(
    MatchConfig, RulesChangeMidHand,
    ::testing::Values(RulesChangeCase{"BlockSwitchedOn", false, true, 1, false, true},
                      RulesChangeCase{"BlockSwitchedOff", true, false, 1, true, false},
                      RulesChangeCase{"OtherRuleKeepsAFreeze", true, true, 2, true, true},
                      RulesChangeCase{"OtherRuleKeepsNoFreeze", false, false, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A value given through Configure leaves the position alone: only the rules
// dialog's own change (ChangeRules) touches the pile's freeze.
TEST(MatchConfig, ConfigureLeavesThePositionAlone) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
  f.SetDiscardPile(Cards("4c 7d"));
  f.PlayerHasDrawn();
  SetPosition(f.Game, [](TGameState& pos) { pos.DiscardFrozen = 1; });
  const auto piles = Piles(f.Game.State());
  f.Game.Reconfigure([](TMatchConfig& config) {
    config.Rules.InitialBlock = !config.Rules.InitialBlock;
    config.Aggressiveness = 90;
    config.MouseOption = 1;
  });
  EXPECT_EQ(f.Game.State().DiscardFrozen, 1);
  EXPECT_EQ(Piles(f.Game.State()), piles);
  EXPECT_EQ(f.Game.Aggressiveness, 90);
  EXPECT_EQ(f.Game.MouseOption, 1);
}

// The level changed in the middle of a hand (the options dialog, the
// tools): the computer's next turn is the new level's, exactly as in a game
// that had it from the start.
TEST(MatchConfig, ALevelChangedMidHandPlaysAsIfSetFromTheStart) {
  for (uint8_t level : {LevelBeginner, LevelAdvanced, LevelExpert}) {
    SCOPED_TRACE(static_cast<int>(level));
    TableFixture changed(7), fromStart(7);
    std::unique_ptr<IComputerPlayer> levelChanged = MakeComputerPlayer(level);
    std::unique_ptr<IComputerPlayer> levelFromStart = MakeComputerPlayer(level);
    std::unique_ptr<IComputerPlayer> other =
        MakeComputerPlayer(level == LevelExpert ? LevelBeginner : LevelExpert);
    const TComputerOptions options{level, 80, 0};
    ApplyComputerOptions(fromStart.Game, options);
    fromStart.Game.SetComputer(levelFromStart.get());
    ApplyComputerOptions(changed.Game, {level == LevelExpert ? LevelBeginner : LevelExpert, 20, 0});
    changed.Game.SetComputer(other.get());
    for (TableFixture* f : {&changed, &fromStart}) {
      f->SetPlayerHand(Cards("Kh Kd 5s 9c 9d Jh 4s"));
      f->SetOpponentHand(Cards("Qh Qd 8s 8c 6d 6h Js 10c"));
      f->SetDiscardPile(Cards("4c 7d"));
      f->SetStock(Cards("9h 2c 5d 10s Ac 3s 7h 8h"));
      f->PlayerHasDrawn();
    }
    // Mid-hand: the player has drawn; the options change before the discard.
    ApplyComputerOptions(changed.Game, options);
    changed.Game.SetComputer(levelChanged.get());
    changed.Game.Apply(TSide::Player,
                       moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(changed.Game, "4s"))});
    fromStart.Game.Apply(TSide::Player, moves::DiscardHandCard{
                                            static_cast<uint8_t>(HandIndex(fromStart.Game, "4s"))});
    EXPECT_EQ(Piles(changed.Game.State()), Piles(fromStart.Game.State()));
    EXPECT_EQ(changed.Game.State().OpponentsTurn, fromStart.Game.State().OpponentsTurn);
    EXPECT_EQ(changed.Game.Aggressiveness, 80);
    EXPECT_EQ(changed.Game.ComputerLevel, level);
  }
}

// Several listeners hear each event of the play in the order they
// subscribed; one that unsubscribed hears nothing more.
TEST(MatchEvents, EverySubscriberHearsThePlayInOrder) {
  TableFixture f;
  f.SetPlayerHand(Cards("Kh Kd 5s 9c"));
  f.SetOpponentHand(Cards("Qh Qd 8s 8c"));
  f.SetDiscardPile(Cards("4c 7d"));
  f.SetStock(Cards("9h 2c 5d 10s"));
  std::vector<std::string> log;
  LoggingListener a("a", log), b("b", log), c("c", log);
  for (LoggingListener* l : {&a, &b, &c}) f.Game.Subscribe(l);

  f.Game.Apply(TSide::Player, moves::DrawTurn{});
  const std::string draw = std::to_string(TMove(moves::DrawTurn{}).index());
  EXPECT_EQ(log,
            (std::vector<std::string>{"a: applying player " + draw, "b: applying player " + draw,
                                      "c: applying player " + draw, "a: applied player " + draw,
                                      "b: applied player " + draw, "c: applied player " + draw}));

  // The computer's turn: every side move and every move sent on is heard by
  // all three, one after the other.
  f.Game.Unsubscribe(&b);
  log.clear();
  f.Game.Apply(TSide::Player,
               moves::DiscardHandCard{static_cast<uint8_t>(HandIndex(f.Game, "5s"))});
  int sideMoves = 0, opponentMoves = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_NE(log[i].substr(0, 2), "b:") << "b unsubscribed";
    if (log[i].find("side move opponent") != std::string::npos) ++sideMoves;
    if (log[i].find("opponent move") != std::string::npos) ++opponentMoves;
    if (log[i].substr(0, 2) == "a:") {
      ASSERT_LT(i + 1, log.size());
      EXPECT_EQ(log[i + 1], "c:" + log[i].substr(2)) << "c hears each event right after a";
    }
  }
  EXPECT_GT(sideMoves, 0) << "the computer's moves are heard";
  EXPECT_GT(opponentMoves, 0);
  EXPECT_EQ(sideMoves % 2, 0);
  EXPECT_EQ(opponentMoves % 2, 0);
  f.Game.Unsubscribe(&a);
  f.Game.Unsubscribe(&c);
}

}  // namespace
}  // namespace canasta::test
