// A canasta-cli playing against the Expert is killed (SIGKILL) at random
// moments while it writes its match record: every record left reads up to
// at most a line cut short, and every hand in it replays to its last whole
// move.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "network/cli_process.h"
#include "records/hand_replay.h"
#include "records/match_record.h"

namespace canasta::test {
namespace {

using net::test::FreePort;
using net::test::TCliProcess;

// The size of all records in the home's records folder together.
uintmax_t RecordSize(const std::filesystem::path& home) {
  const std::string folder = (home / MatchRecordFolder).string();
  uintmax_t size = 0;
  for (const int number : MatchRecordNumbers(folder)) {
    std::error_code ec;
    const uintmax_t one = std::filesystem::file_size(MatchRecordPath(folder, number), ec);
    size += ec ? 0 : one;
  }
  return size;
}

TEST(MatchRecordKill, EveryRecordLeftByAKilledProgramReplaysToItsLastWholeMove) {
  constexpr int Kills = 20;
  constexpr auto Patience = std::chrono::seconds(20);
  std::mt19937 rng(20261214);
  int cutHands = 0;
  for (int k = 0; k < Kills; ++k) {
    TCliProcess cli(FreePort(), "Killed" + std::to_string(k));
    ASSERT_EQ(cli.Command("level 2"), "ok");
    ASSERT_EQ(cli.Command("new " + std::to_string(k + 1)), "ok");
    std::string turns;
    for (int t = 0; t < 400; ++t) turns += "random " + std::to_string(t) + "\n";
    cli.Send(turns);
    // Somewhere in the first matches, while the program writes.
    const uintmax_t killAt = 2000 + rng() % 60000;
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (RecordSize(cli.Home()) < killAt && std::chrono::steady_clock::now() < until)
      std::this_thread::yield();
    const uintmax_t sizeAtKill = RecordSize(cli.Home());
    cli.Kill();
    ASSERT_GE(sizeAtKill, killAt) << "run " << k << ": the record never grew that far";

    const std::string folder = (cli.Home() / MatchRecordFolder).string();
    const std::vector<int> numbers = MatchRecordNumbers(folder);
    ASSERT_FALSE(numbers.empty());
    for (const int number : numbers) {
      const TRecordRead read = ReadMatchRecord(MatchRecordPath(folder, number));
      const std::string where = "run " + std::to_string(k) + " record " + std::to_string(number);
      // A kill between the file's making and its first write leaves it
      // empty; else only the last line may be cut, where the kill came.
      if (read.Error == "the file is empty" && number == numbers.back()) continue;
      if (!read.Ok()) {
        EXPECT_NE(read.Error.find("cut short"), std::string::npos)
            << where << ": " << read.Message();
      }
      ASSERT_FALSE(read.Record.Hands.empty()) << where;
      for (size_t h = 0; h < read.Record.Hands.size(); ++h) {
        const THandRecord& hand = read.Record.Hands[h];
        size_t moves = 0;
        for (const TRecordStep& step : hand.Steps)
          moves += step.Kind == TRecordStep::TKind::Move ? 1 : 0;
        const THandReplay replay(read.Record, h);
        EXPECT_TRUE(replay.Error().empty()) << where << " hand " << h + 1 << ": " << replay.Error();
        EXPECT_EQ(replay.MoveCount(), moves) << where << " hand " << h + 1;
        if (number == numbers.back() && h + 1 == read.Record.Hands.size() && !hand.Result)
          ++cutHands;
      }
    }
  }
  // The kills came in the middle of hands (a line is handed to the system
  // in one write, so none is cut inside).
  EXPECT_GT(cutHands, Kills / 2);
}

}  // namespace
}  // namespace canasta::test
