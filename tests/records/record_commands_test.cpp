// canasta-cli's record commands in a scripted session: the list of kept
// matches, and a hand replayed move by move to its scored end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/record_check.h"

namespace canasta::test {
namespace {

// The answer lines of canasta-cli run on the script in a fresh home.
std::vector<std::string> RunCli(const std::string& script) {
  // The folder's path becomes CANASTA_HOME, so the session writes its records there and the
  // listing below can expect exactly "matches 1".
  TRecordFolder home;
  // The script must hold no single quote, since it sits inside the shell's single quotes; each
  // "\\n" reaches printf as \n, which printf turns into a newline.
  const std::string command = "printf '" + script + "' | CANASTA_HOME='" + home.Path + "' '" +
                              CANASTA_BIN_DIR "/canasta-cli'";
  // Starting with one empty line lets each character go onto lines.back() and each newline open
  // the next one; for example "a\nb\n" gives {"a","b",""}.
  std::vector<std::string> lines(1);
  // If popen fails, lines stays {""} and the pop below empties it, so the callers' ASSERT_LT
  // checks fail instead of reading past the end.
  if (FILE* p = popen(command.c_str(), "r")) {
    for (int c; (c = std::fgetc(p)) != EOF;) {
      if (c == '\n')
        lines.emplace_back();
      else
        lines.back() += static_cast<char>(c);
    }
    pclose(p);
  }
  // This drops the empty entry after the final newline; output without a final newline loses its
  // last partial line instead.
  lines.pop_back();
  return lines;
}

// The first line at or after from that starts with prefix, or lines.size() when there is none,
// which callers check before indexing.
size_t Find(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return i;
  return lines.size();
}

TEST(RecordCommands, MatchesListsTheMatchAndReplaySaysEveryMoveToTheScoredEnd) {
  std::string script = "level 2\\nnew 3\\n";
  for (int t = 0; t < 80; ++t) script += "random " + std::to_string(t) + "\\n";
  // The last three replays each answer one error line: a hand past the match's count, a match that
  // is not kept, and a number that does not parse.
  script += "matches\\nreplay 1 1\\nreplay 1 99\\nreplay 9 1\\nreplay x 1\\n";
  const std::vector<std::string> lines = RunCli(script);

  const size_t matches = Find(lines, "matches ");
  ASSERT_LT(matches + 1, lines.size());
  EXPECT_EQ(lines[matches], "matches 1");
  EXPECT_EQ(lines[matches + 1].rfind("1 | ", 0), 0u) << lines[matches + 1];
  EXPECT_NE(lines[matches + 1].find("| Player vs Computer | Expert | hands "), std::string::npos)
      << lines[matches + 1];

  const size_t replay = Find(lines, "replay ", matches);
  ASSERT_LT(replay, lines.size());
  // Skipping the 7 characters of "replay " leaves atoi reading the move count.
  const int moves = std::atoi(lines[replay].c_str() + 7);
  ASSERT_GT(moves, 10) << lines[replay];
  for (int m = 1; m <= moves; ++m)
    EXPECT_EQ(lines[replay + m].rfind(std::to_string(m) + " ", 0), 0u) << lines[replay + m];
  EXPECT_NE(lines[replay + 1].find("draws from the stock"), std::string::npos);
  // The replay's answer is its header, one line per move, the result line, and then the state as
  // one JSON line.
  EXPECT_EQ(lines[replay + moves + 1].rfind("result ", 0), 0u) << lines[replay + moves + 1];
  const std::string& state = lines[replay + moves + 2];
  EXPECT_EQ(state.rfind("{\"Stock\":", 0), 0u) << state.substr(0, 80);

  // The expected count is cut from the listing between "hands " (6 characters) and " | totals";
  // for example "hands 4 | totals" gives "4".
  EXPECT_EQ(lines[replay + moves + 3],
            "error: match 1 has " +
                lines[matches + 1].substr(
                    lines[matches + 1].find("hands ") + 6,
                    lines[matches + 1].find(" | totals") - lines[matches + 1].find("hands ") - 6) +
                " hands");
  EXPECT_EQ(lines[replay + moves + 4].rfind("error: ", 0), 0u) << lines[replay + moves + 4];
  EXPECT_NE(lines[replay + moves + 4].find("cannot open"), std::string::npos);
  EXPECT_EQ(lines[replay + moves + 5], "error: bad argument: x");
}

// The review of a recorded hand: a line for each judged decision of the
// player (or of the computer) at a move of the hand, the Master's choice and
// the cost, and the marked ones with their sentence.
TEST(RecordCommands, ReviewJudgesEachDecisionOfTheHand) {
  std::string script = "level 2\\nnew 3\\n";
  for (int t = 0; t < 80; ++t) script += "random " + std::to_string(t) + "\\n";
  script += "replay 1 1\\nreview 1 1\\nreview 1 1 computer 2\\nreview 1 99\\nreview 1 1 x\\n";
  std::vector<std::string> lines = RunCli(script);

  const size_t replay = Find(lines, "replay ");
  ASSERT_LT(replay, lines.size());
  const int moves = std::atoi(lines[replay].c_str() + 7);
  // Each pass takes the first review header after the replay and then erases it along with its
  // lines, so the second pass reaches the computer's review.
  for (const char* side : {" player ", " opponent "}) {
    const size_t review = Find(lines, "review ", replay);
    ASSERT_LT(review, lines.size());
    const int decisions = std::atoi(lines[review].c_str() + 7);
    EXPECT_GT(decisions, 3) << lines[review];
    int marked = 0, previous = 0;
    for (int d = 1; d <= decisions; ++d) {
      const std::string& line = lines[review + d];
      const int move = std::atoi(line.c_str());
      // Several decisions can share one move, so the numbers only have to not decrease.
      EXPECT_GE(move, previous) << line;
      EXPECT_LE(move, moves) << line;
      previous = move;
      EXPECT_NE(line.find(side), std::string::npos) << line;
      EXPECT_NE(line.find(" | master "), std::string::npos) << line;
      EXPECT_NE(line.find(" | cost "), std::string::npos) << line;
      if (line.find(" | marked | ") != std::string::npos) {
        ++marked;
        EXPECT_NE(line.find(" cost about "), std::string::npos) << line;
        EXPECT_NE(line.find("; the Master would "), std::string::npos) << line;
      } else {
        EXPECT_EQ(line.substr(line.size() - 4), " | -") << line;
      }
    }
    // The random player's clicks go wrong somewhere in a hand.
    if (std::string(side) == " player ") {
      EXPECT_GT(marked, 0);
    }
    lines.erase(lines.begin() + static_cast<long>(review),
                lines.begin() + static_cast<long>(review) + decisions + 1);
  }
  // With both reviews erased, the remaining errors are those of "review 1 99" and "review 1 1 x",
  // in that order.
  const size_t errors = Find(lines, "error: ", replay);
  ASSERT_LT(errors + 1, lines.size());
  EXPECT_EQ(lines[errors].rfind("error: match 1 has ", 0), 0u) << lines[errors];
  EXPECT_EQ(lines[errors + 1], "error: bad argument: x");
}

}  // namespace
}  // namespace canasta::test
