// Whole random hands at every size: after every action the table as the
// repaints the game asked for leave it (each one painted over the previous
// picture) must equal a full repaint, pixel for pixel. A rectangle the game
// forgets to repaint shows up as a stale card strip or an old pile count.
#include <gtest/gtest.h>

#include <QRegion>
#include <memory>

#include "computer/computer_player.h"
#include "harness/random_player.h"
#include "support/laid_out.h"
#include "table_test_util.h"

namespace canasta::test {
namespace {

// The window's picture of the table, kept up to date only through the
// repaints the engine requests, as the Qt host turns them into repaints.
struct TScreenHost : RecordingHost {
  TGame* Game = nullptr;
  std::unique_ptr<TFakePictures> Pictures;
  QImage Screen;
  int Repaints = 0;

  void Start(TGame& game) {
    Game = &game;
    Pictures = std::make_unique<TFakePictures>(LayoutOf(game));
    Screen = Full();
  }
  QImage Full() {
    QImage image(LayoutOf(*Game).WindowWidth, LayoutOf(*Game).WindowHeight,
                 QImage::Format_ARGB32_Premultiplied);
    Paint(image, QRegion(image.rect()));
    return image;
  }
  // What a widget repaint of the region does: the background, then the table
  // clipped to the region.
  void Paint(QImage& image, const QRegion& region) {
    ++Repaints;
    const TPaintOptions options;
    QPainter p(&image);
    p.setClipRegion(region);
    p.fillRect(image.rect(), options.Background);
    PaintTable(p, TShownTable(*Game, LayoutOf(*Game)), Pictures->Source(), options);
  }
  void MoveCardAnimated(const TCard& card, const TTablePlace& from,
                        const TTablePlace& to) override {
    RecordingHost::MoveCardAnimated(card, from, to);
    // The Qt host shows both ends of the path once the card has arrived,
    // where the layout puts the places at the request.
    const TPoint a = PointOf(Layout, from), b = PointOf(Layout, to);
    const QSize size(Layout.CardWidth, Layout.CardHeight);
    Paint(Screen, QRegion(QRect(QPoint(a.X, a.Y), size)) + QRegion(QRect(QPoint(b.X, b.Y), size)));
  }
  void TableChanged(const TTableChange& change) override {
    RecordingHost::TableChanged(change);
    if (const std::optional<TArea> a = AreaOf(Layout, change))
      Paint(Screen, QRegion(a->Left, a->Top, a->Width, a->Height));
  }
  void RepaintAll() override {
    RecordingHost::RepaintAll();
    Screen = Full();
  }
};

// Where two pictures differ, as a rectangle and a count, for the report.
std::string Difference(const QImage& a, const QImage& b) {
  QRect box;
  int pixels = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++pixels;
        box |= QRect(x, y, 1, 1);
      }
  return std::to_string(pixels) + " pixels in " + std::to_string(box.x()) + "," +
         std::to_string(box.y()) + " " + std::to_string(box.width()) + "x" +
         std::to_string(box.height());
}

// The last requests, painting included, for the report.
std::string Recent(const RecordingHost& host) {
  std::string out;
  const size_t n = host.Requests.size();
  for (size_t i = n > 12 ? n - 12 : 0; i < n; ++i) out += "\n  " + host.Requests[i];
  return out;
}

class IncrementalPaint : public ::testing::TestWithParam<int> {};

TEST_P(IncrementalPaint, EveryActionRepaintsWhatItChanged) {
  const int size = GetParam();
  for (uint64_t seed : {3u, 8u}) {
    TScreenHost host;
    TGame game(host, host, seed + size);
    LayOut(game, ComputeLayout(size));
    game.Reconfigure([&](TMatchConfig& config) {
      config.MoveDelay = 0;
      config.MouseOption = static_cast<uint8_t>(seed % 2);
    });
    std::unique_ptr<IComputerPlayer> computer =
        MakeComputerPlayer(static_cast<uint8_t>((seed + size) % 3));
    game.Reconfigure([&](TMatchConfig& config) { config.Computer = computer.get(); });
    host.RecordPainting = true;
    host.Start(game);
    TRandomPlayer player = RandomPlayerFor(game, seed * 31 + size);
    std::string failure;
    int actions = 0;
    player.AfterAction = [&](TGame& g) {
      ++actions;
      if (!failure.empty()) return;
      const QImage full = host.Full();
      if (host.Screen != full)
        failure = "size " + std::to_string(size) + ", seed " + std::to_string(seed) + ", action " +
                  std::to_string(actions) + " (" + player.LastAction() +
                  "): " + Difference(host.Screen, full) + ", phase " +
                  std::to_string(g.State().Player().TurnPhase) + Recent(host);
      // Later actions are judged against the true picture.
      host.Screen = full;
    };
    game.NewGame();
    host.Screen = host.Full();
    int hands = 0;
    for (int turn = 0; turn < 400 && hands < 2 && failure.empty(); ++turn) {
      if (!player.PlayTurn(game)) break;
      for (const std::string& r : host.TakeRequests())
        if (r.rfind("scoring ", 0) == 0) ++hands;
    }
    EXPECT_EQ(failure, "");
    EXPECT_GT(actions, 20) << "size " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IncrementalPaint, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace canasta::test
