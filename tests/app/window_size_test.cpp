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
  EXPECT_EQ(w.pos(), QPoint(224, 168));
}

}  // namespace
}  // namespace canasta
