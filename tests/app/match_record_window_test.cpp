// The window writes the record of the match it plays: a hand played in the
// real window, the computer thinking apart as it does there, replays from
// the file in the data folder to the table the window had at its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/main_window.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "records/match_recorder.h"
#include "support/laid_out.h"
#include "support/record_check.h"

namespace canasta {
namespace {

struct MatchRecordWindowTest : testing::Test, TTempHome {
  MatchRecordWindowTest() { StoreQuickTable(); }
};

TEST_F(MatchRecordWindowTest, AHandPlayedInTheWindowReplaysFromItsRecord) {
  auto w = std::make_unique<TfmCanMain>();
  TGame& g = w->Game();
  SeedFirstDraw(g, false);
  test::THandEndCatcher catcher(g);
  g.Subscribe(&catcher);
  w->show();
  w->tmSplashTimer();
  TRandomPlayer player = RandomPlayerFor(g, 5);
  // Until the first hand is scored (its scores then wait on the screen).
  for (int turn = 0; turn < 400 && catcher.Tables.empty(); ++turn) {
    ASSERT_TRUE(Settled(g));
    ASSERT_TRUE(player.PlayTurn(g));
  }
  ASSERT_EQ(catcher.Tables.size(), 1u);
  int compared = 0;
  const std::string failure =
      test::CheckRecordsReplay(MatchRecordsFolder(), catcher.Tables, compared);
  EXPECT_TRUE(failure.empty()) << failure;
  EXPECT_EQ(compared, static_cast<int>(catcher.Tables.size()));
  g.Unsubscribe(&catcher);
}

}  // namespace
}  // namespace canasta
