#include "layout/layout.h"

#include <gtest/gtest.h>

namespace canasta {
namespace {

TEST(Layout, MetricsOfTheFourSizes) {
  struct Case {
    int index;
    int32_t width, height, cardWidth, cardHeight, columnWidth;
    int32_t middle, stock, discard, playerMeld, opponentMeld, playerHand;
  };
  // Column widths for a client area as wide as the window.
  const Case cases[] = {
      {0, 640, 480, 42, 65, 45, 202, 135, 204, 196, 146, 323},
      {1, 800, 600, 53, 81, 57, 262, 179, 264, 256, 190, 399},
      {2, 1024, 768, 67, 104, 73, 346, 240, 348, 340, 251, 506},
      {3, 1280, 1024, 67, 104, 91, 474, 368, 476, 468, 379, 634},
  };
  for (const Case& c : cases) {
    const TLayout l = ComputeLayout(c.index);
    EXPECT_EQ(l.WindowSizeIndex, c.index);
    EXPECT_EQ(l.WindowWidth, c.width) << c.index;
    EXPECT_EQ(l.WindowHeight, c.height) << c.index;
    EXPECT_EQ(l.CardWidth, c.cardWidth) << c.index;
    EXPECT_EQ(l.CardHeight, c.cardHeight) << c.index;
    EXPECT_EQ(l.LeftMargin, 3) << c.index;
    EXPECT_EQ(l.ColumnWidth, c.columnWidth) << c.index;
    EXPECT_EQ(l.TableMiddle, c.middle) << c.index;
    EXPECT_EQ(l.StockTop, c.stock) << c.index;
    EXPECT_EQ(l.DiscardTop, c.discard) << c.index;
    EXPECT_EQ(l.PlayerMeldTop, c.playerMeld) << c.index;
    EXPECT_EQ(l.OpponentMeldTop, c.opponentMeld) << c.index;
    EXPECT_EQ(l.PlayerHandTop, c.playerHand) << c.index;
    // Column k starts at LeftMargin + k * ColumnWidth and maps back to k.
    for (int k = 0; k < 14; ++k) EXPECT_EQ(l.ColumnOfX(l.ColumnX(k)), k);
  }
  // A narrower client area (window frame) gives narrower columns.
  EXPECT_EQ(ComputeLayout(0, 632).ColumnWidth, 45);
  EXPECT_EQ(ComputeLayout(2, 1016).ColumnWidth, 72);
}

TEST(Layout, LargestSizeFromScreenWidth) {
  const std::pair<int32_t, uint8_t> cases[] = {{640, 0},  {799, 0},  {800, 1},
                                               {1023, 1}, {1024, 2}, {1279, 2},
                                               {1280, 3}, {1281, 4}, {1920, 4}};
  for (auto [width, index] : cases) EXPECT_EQ(LargestWindowSizeIndex(width), index) << width;
}

TEST(Layout, ResolutionParsingAndClamping) {
  struct Case {
    const char* text;
    uint8_t largest;
    int32_t left, top;
    uint8_t size;
  };
  const Case cases[] = {
      {"0,0,640x480", 3, 0, 0, 0},
      {"10,20,800x600", 3, 10, 20, 1},
      {"-5,20,1024x768", 3, 0, 20, 2},        // negative left -> 0
      {"5,-1,1024x768", 3, 5, 0, 2},          // negative top -> 0
      {"100,100,1600x1200", 3, 100, 100, 0},  // unknown name -> 0
      {"100,100,1280x1024", 2, 100, 100, 2},  // lowered to the largest size
      {"1025,100,800x600", 2, 0, 100, 1},     // left beyond the largest width
      {"1024,768,800x600", 2, 1024, 768, 1},  // at the edge is still kept
      {"1000,900,800x600", 2, 1000, 0, 1},    // top beyond the largest height
      {"300,200,1280x1024", 4, 0, 0, 3},      // wider than 1280: any position becomes 0,0
      {"", 3, 0, 0, 0},
      {"abc,def,ghi", 3, 0, 0, 0},
      {"50", 3, 50, 0, 0},
      {"50,60", 3, 50, 60, 0},
      {"1,2,800x600,extra", 3, 1, 2, 0},  // Size is the whole rest
  };
  for (const Case& c : cases) {
    const TResolution r = ParseResolution(c.text, c.largest);
    EXPECT_EQ(r.Left, c.left) << c.text;
    EXPECT_EQ(r.Top, c.top) << c.text;
    EXPECT_EQ(r.SizeIndex, c.size) << c.text;
  }
}

TEST(Layout, ResolutionIsWrittenInTheFormOfTheDefault) {
  EXPECT_EQ(FormatResolution(0, 0, 0), "0,0,640x480");
  EXPECT_EQ(FormatResolution(12, 34, 3), "12,34,1280x1024");
  const TResolution r = ParseResolution(FormatResolution(12, 34, 2), 3);
  EXPECT_EQ(r.Left, 12);
  EXPECT_EQ(r.Top, 34);
  EXPECT_EQ(r.SizeIndex, 2);
}

}  // namespace
}  // namespace canasta
