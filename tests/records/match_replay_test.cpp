// Every hand a match records replays from its file to the table the live
// game reached: seeded self-play of every level against every level and
// against the random player.
#include <gtest/gtest.h>

#include <memory>

#include "computer/computer_player.h"
#include "harness/self_play.h"
#include "records/match_recorder.h"
#include "storage/game_settings.h"
#include "support/record_check.h"

namespace canasta::test {
namespace {

constexpr int RandomSide = -1;
const int Levels[] = {RandomSide, LevelBeginner, LevelAdvanced, LevelExpert, LevelMaster};

std::string SideName(int level) {
  return level == RandomSide ? "Random" : ComputerLevelWord(static_cast<uint8_t>(level));
}

TEST(MatchReplay, EveryRecordedHandOfSelfPlayReplaysToTheLiveTable) {
  int compared = 0;
  for (const int player : Levels)
    for (const int opponent : Levels) {
      if (opponent == RandomSide) continue;
      // The Master thinks long: it plays the random player and the Expert.
      const bool master = player == LevelMaster || opponent == LevelMaster;
      if (master && player != RandomSide && player + opponent != LevelMaster + LevelExpert)
        continue;
      TRecordFolder folder;
      std::unique_ptr<TMatchRecorder> recorder;
      std::unique_ptr<THandEndCatcher> catcher;
      TSelfPlayOptions o;
      o.Level = static_cast<uint8_t>(opponent);
      if (player != RandomSide) o.PlayerLevel = static_cast<uint8_t>(player);
      o.Seed = 7;
      o.Matches = 1;
      o.TimeTurns = false;
      o.BeforeDeal = [&](TGame& game) {
        recorder = std::make_unique<TMatchRecorder>(game, folder.Path, "test");
        catcher = std::make_unique<THandEndCatcher>(game);
        game.Subscribe(recorder.get());
        game.Subscribe(catcher.get());
      };
      const TSelfPlayResult r = RunSelfPlay(o);
      const std::string name = SideName(player) + " vs " + SideName(opponent);
      ASSERT_EQ(r.Violations, 0) << name << ": " << r.FirstViolation;
      ASSERT_TRUE(catcher && !catcher->Tables.empty()) << name;
      const std::string failure = CheckRecordsReplay(folder.Path, catcher->Tables, compared);
      EXPECT_TRUE(failure.empty()) << name << ": " << failure;
    }
  EXPECT_GT(compared, 20);
}

// The opponent's cards shown and hidden again during the hands (a key of
// the window) decide how the cards it takes up lie: the record keeps it.
TEST(MatchReplay, TheOpponentsCardsShownDuringAHandReplayAsTheyLay) {
  TRecordFolder folder;
  std::unique_ptr<TMatchRecorder> recorder;
  std::unique_ptr<THandEndCatcher> catcher;
  TSelfPlayOptions o;
  o.Level = LevelAdvanced;
  o.Seed = 5;
  o.TimeTurns = false;
  int actions = 0, toggles = 0;
  o.AfterPlayerAction = [&](TGame& game) {
    if (++actions % 7 != 0) return;
    game.ToggleOpponentCards();
    ++toggles;
  };
  o.BeforeDeal = [&](TGame& game) {
    recorder = std::make_unique<TMatchRecorder>(game, folder.Path, "test");
    catcher = std::make_unique<THandEndCatcher>(game);
    game.Subscribe(recorder.get());
    game.Subscribe(catcher.get());
  };
  RunSelfPlay(o);
  ASSERT_GT(toggles, 10);
  int compared = 0;
  ASSERT_TRUE(catcher && !catcher->Tables.empty());
  const std::string failure = CheckRecordsReplay(folder.Path, catcher->Tables, compared);
  EXPECT_TRUE(failure.empty()) << failure;
  EXPECT_GT(compared, 2);
}

// The rules that change what a turn may do, each recorded with its hands:
// two canastas to go out, two cards drawn, red threes that freeze the pile,
// the pile blocked for both.
TEST(MatchReplay, HandsUnderOtherRulesReplayUnderThem) {
  const std::pair<const char*, int32_t> changes[] = {
      {"NumberOfCanastas", 2}, {"NumberOfCards", 2}, {"ThreeBlock", 1}, {"InitialBlockForBoth", 0}};
  int compared = 0;
  for (const auto& [rule, value] : changes) {
    TRecordFolder folder;
    std::unique_ptr<TMatchRecorder> recorder;
    std::unique_ptr<THandEndCatcher> catcher;
    TSelfPlayOptions o;
    o.Level = LevelExpert;
    o.PlayerLevel = LevelAdvanced;
    o.Seed = 11;
    o.TimeTurns = false;
    SetRule(o.Rules, *FindRule(rule), value);
    o.BeforeDeal = [&](TGame& game) {
      recorder = std::make_unique<TMatchRecorder>(game, folder.Path, "test");
      catcher = std::make_unique<THandEndCatcher>(game);
      game.Subscribe(recorder.get());
      game.Subscribe(catcher.get());
    };
    RunSelfPlay(o);
    ASSERT_TRUE(catcher && !catcher->Tables.empty()) << rule;
    const std::string failure = CheckRecordsReplay(folder.Path, catcher->Tables, compared);
    EXPECT_TRUE(failure.empty()) << rule << ": " << failure;
    const TRecordRead read = ReadMatchRecord(MatchRecordPath(folder.Path, 1));
    ASSERT_FALSE(read.Record.Hands.empty());
    EXPECT_EQ(GetRule(read.Record.Hands[0].Rules, *FindRule(rule)), value) << rule;
  }
  EXPECT_GT(compared, 8);
}

// The position after each move is the one that move left, also where the
// player's discard starts the computer's turn inside it: a draw takes a
// card from the stock and a discard adds one to the pile, move by move.
TEST(MatchReplay, EveryPositionFollowsItsOwnMove) {
  for (const int player : {RandomSide, int{LevelExpert}}) {
    TRecordFolder folder;
    std::unique_ptr<TMatchRecorder> recorder;
    TSelfPlayOptions o;
    o.Level = LevelExpert;
    if (player != RandomSide) o.PlayerLevel = static_cast<uint8_t>(player);
    o.Seed = 9;
    o.TimeTurns = false;
    o.BeforeDeal = [&](TGame& game) {
      recorder = std::make_unique<TMatchRecorder>(game, folder.Path, "test");
      game.Subscribe(recorder.get());
    };
    RunSelfPlay(o);
    recorder.reset();
    const TRecordRead read = ReadMatchRecord(MatchRecordPath(folder.Path, 1));
    ASSERT_FALSE(read.Record.Hands.empty());
    int draws = 0, discards = 0;
    for (size_t h = 0; h < read.Record.Hands.size(); ++h) {
      const THandReplay replay(read.Record, h);
      for (size_t k = 1; k <= replay.MoveCount(); ++k) {
        const std::string& text = replay.Moves()[k - 1].Text;
        const TGameState& before = replay.PositionAfter(k - 1);
        const TGameState& after = replay.PositionAfter(k);
        if (text.find("draws from the stock") != std::string::npos) {
          ++draws;
          EXPECT_LT(after.Stock.Count, before.Stock.Count)
              << SideName(player) << " hand " << h << " move " << k << ": " << text;
        } else if (text.find(" discards ") != std::string::npos) {
          ++discards;
          EXPECT_EQ(after.DiscardPile.Count, before.DiscardPile.Count + 1)
              << SideName(player) << " hand " << h << " move " << k << ": " << text;
          EXPECT_EQ(after.Stock.Count, before.Stock.Count)
              << SideName(player) << " hand " << h << " move " << k << ": " << text;
        }
      }
    }
    EXPECT_GT(draws, 20);
    EXPECT_GT(discards, 20);
  }
}

}  // namespace
}  // namespace canasta::test
