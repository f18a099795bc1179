// The window repaints the table during the computer's turn (at its pauses,
// card animations and repaint requests); the headless tools never paint. The
// computer must play every position the same either way.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/game.h"
#include "harness/self_play.h"
#include "table/table_painter.h"

namespace canasta {
namespace {

// A move as one short line, enough to tell two sequences apart.
std::string MoveLine(const TMove& move) {
  std::string line = std::to_string(move.index());
  std::visit(
      [&line](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (requires { m.Code; }) line += " " + std::to_string(m.Code);
        if constexpr (std::is_same_v<T, moves::MeldWildcard> || std::is_same_v<T, moves::Undo>)
          line += " column " + std::to_string(m.Column);
      },
      move);
  return line;
}

struct TPlayed {
  TSelfPlayResult Result;
  std::vector<std::string> Moves;
};

// Paints the whole table and the status figures into a small picture, as the
// window does on a repaint. The card pictures are left out: only what the
// painting reads of the game matters here.
void PaintLikeTheWindow(const TGame& game) {
  static QImage image(1280, 1024, QImage::Format_RGB32);
  static const QPixmap none;
  QPainter painter(&image);
  const TShownTable shown(game, ComputeLayout(0));
  PaintTable(
      painter, shown, [](int) -> const QPixmap& { return none; }, TPaintOptions{});
  StatusFigures(shown);
}

TPlayed Play(uint8_t level, int64_t matches, bool painted, bool checked) {
  TPlayed played;
  TSelfPlayOptions o;
  o.Level = level;
  o.Matches = matches;
  o.Seed = 29;
  o.CheckEveryAction = checked;
  o.TimeTurns = false;
  o.ComputerMoveMade = [&played](const TMove& m) { played.Moves.push_back(MoveLine(m)); };
  if (painted) o.Paint = PaintLikeTheWindow;
  played.Result = RunSelfPlay(o);
  return played;
}

int64_t MatchesFromEnvironment(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoll(text) : fallback;
}

class RepaintIndependence : public ::testing::TestWithParam<uint8_t> {};

TEST_P(RepaintIndependence, PaintedAndUnpaintedMatchesPlayTheSameMoves) {
  const int64_t matches = MatchesFromEnvironment("CANASTA_REPAINT_MATCHES", 6);
  const TPlayed quiet = Play(GetParam(), matches, false, true);
  const TPlayed painted = Play(GetParam(), matches, true, true);
  ASSERT_EQ(quiet.Result.Matches, matches);
  ASSERT_FALSE(quiet.Moves.empty());
  // The first move that differs tells more than two long lists.
  size_t i = 0;
  while (i < quiet.Moves.size() && i < painted.Moves.size() && quiet.Moves[i] == painted.Moves[i])
    ++i;
  EXPECT_EQ(i, quiet.Moves.size()) << "painted play differs at move " << i;
  EXPECT_EQ(quiet.Moves.size(), painted.Moves.size());
  EXPECT_EQ(painted.Result.MarginSum, quiet.Result.MarginSum);
  EXPECT_EQ(painted.Result.Violations, 0) << painted.Result.FirstViolation;
}

// Window-like play, unchecked as the game program runs: the computer keeps
// the meld rules whatever the painting reads.
TEST_P(RepaintIndependence, PaintedPlayKeepsTheMeldRules) {
  const int64_t matches = MatchesFromEnvironment("CANASTA_WINDOW_LIKE_MATCHES", 20);
  const TPlayed painted = Play(GetParam(), matches, true, false);
  ASSERT_EQ(painted.Result.Matches, matches);
  EXPECT_EQ(painted.Result.ShortFirstMelds, 0);
  EXPECT_EQ(painted.Result.ShortColumns, 0);
  EXPECT_EQ(painted.Result.WildcardErrors, 0);
}

std::string LevelName(const ::testing::TestParamInfo<uint8_t>& info) {
  static const char* const names[] = {"Beginner", "Advanced", "Expert"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RepaintIndependence,
                         ::testing::Values(LevelBeginner, LevelAdvanced, LevelExpert), LevelName);

}  // namespace
}  // namespace canasta
