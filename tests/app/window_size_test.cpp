#include "app/window_size.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace canasta {
namespace {

TEST(WindowSize, StartSizeFromStoredResolution) {
  struct Case {
    const char* stored;
    int screenWidth;
    QPoint pos;
    int size;
  };
  const Case cases[] = {
      {"0,0,640x480", 1024, {0, 0}, 0},
      {"-20,30,640x480", 1024, {0, 30}, 0},  // negative left edge
      {"10,-5,800x600", 1024, {10, 0}, 1},   // negative top edge
      {"0,0,1280x1024", 1024, {0, 0}, 2},    // too large for the screen
      {"0,0,1280x1024", 1280, {0, 0}, 3},
      {"700,500,640x480", 800, {700, 500}, 0},  // within the largest size's width
      {"900,700,640x480", 800, {0, 0}, 0},      // past it
      {"100,50,800x600", 1920, {0, 0}, 1},      // wide screen: position always 0,0
      {"0,0,1280x1024", 1920, {0, 0}, 3},
      {"5,5,bogus", 1024, {5, 5}, 0},
      {"", 1024, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    const TStartSize s = ChooseStartSize(c.stored, QSize(c.screenWidth, 2000));
    EXPECT_EQ(s.Pos, c.pos) << c.stored << " on " << c.screenWidth;
    EXPECT_EQ(s.SizeIndex, c.size) << c.stored << " on " << c.screenWidth;
  }
}

// A screen exactly as wide as the window: maximized and resizable, and a
// shown window stays shown. Any other screen: fixed size, back on screen.
TEST(WindowSize, FitWindowMaximizesOnlyOnAnExactlyWideScreen) {
  QWidget w;
  w.show();
  FitWindow(w, 1, QSize(800, 600), true);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  EXPECT_NE(w.minimumSize(), w.maximumSize());

  FitWindow(w, 0, QSize(800, 600), true);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(w.minimumSize(), QSize(640, 480));
  EXPECT_EQ(w.maximumSize(), QSize(640, 480));

  w.move(500, 400);
  FitWindow(w, 1, QSize(1024, 768), true);
  EXPECT_EQ(w.size(), QSize(800, 600));
  // Back on the screen with the frame (the offscreen platform draws one too).
  const QSize frame = FrameExtra(w);
  EXPECT_EQ(w.pos(), QPoint(224 - frame.width(), 168 - frame.height()));
}

// The frame the window manager adds counts: at twice the scale a 1920 x 1200
// screen is 960 x 600, where 800 x 600 with a title bar does not fit.
TEST(WindowSize, LargestSizeAndPositionCountTheFrame) {
  struct Case {
    QSize screen, frame;
    int largest;
  } cases[] = {
      {{960, 600}, {0, 0}, 1},    {{960, 600}, {2, 24}, 0},   {{1024, 768}, {2, 24}, 1},
      {{1024, 800}, {2, 24}, 2},  {{1280, 1024}, {0, 0}, 3},  {{1280, 1024}, {2, 24}, 2},
      {{1920, 1200}, {2, 24}, 4}, {{1920, 1040}, {2, 24}, 2}, {{640, 480}, {2, 24}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LargestFittingSizeIndex(c.screen, c.frame), c.largest)
        << c.screen.width() << "x" << c.screen.height() << " frame " << c.frame.height();

  const QSize screen(960, 600), frame(2, 24);
  EXPECT_EQ(KeepOnScreen({300, 200}, {640, 480}, frame, screen), QPoint(300, 96));
  EXPECT_EQ(KeepOnScreen({10, 10}, {640, 480}, frame, screen), QPoint(10, 10));
  EXPECT_EQ(KeepOnScreen({-5, -5}, {640, 480}, frame, screen), QPoint(0, 0));
  // Larger than the screen: the top-left corner stays on it.
  EXPECT_EQ(KeepOnScreen({50, 50}, {800, 600}, frame, screen), QPoint(50, 0));
}

}  // namespace
}  // namespace canasta
