// Window sizes and the layout metrics that place every card on the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace canasta {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

constexpr int CardStep = 12;        // pixels between stacked cards of a column
constexpr int OpponentHandTop = 5;  // the opponent's hand: one row along the top

struct TWindowSize {
  const char* Name;  // settings value, "640x480" ..
  int32_t Width, Height;
  int32_t CardWidth, CardHeight;
  const char* ImageSuffix;
};
// Index 4 only marks screens wider than 1280 pixels.
extern const std::array<TWindowSize, 5> WindowSizes;

struct TLayout {
  uint8_t WindowSizeIndex = 0;
  int32_t WindowWidth = 640, WindowHeight = 480;
  int32_t CardWidth = 42, CardHeight = 65;
  int32_t LeftMargin = 3;
  int32_t ColumnWidth = 45;
  int32_t TableMiddle = 202;
  int32_t StockTop = 135;
  int32_t DiscardTop = 204;
  int32_t PlayerMeldTop = 196;
  int32_t OpponentMeldTop = 146;
  int32_t PlayerHandTop = 323;

  // The column under x: what a card read from a saved file with its
  // position lies in.
  int ColumnOfX(int32_t x) const { return (x - LeftMargin) / ColumnWidth; }
  int32_t ColumnX(int column) const { return LeftMargin + column * ColumnWidth; }
};

// A card back: plain colour, one of the ten built-in pictures, or a picture file.
struct TCardBack {
  uint8_t Type = 0;          // 0 plain colour, 1 built-in picture, 2 picture file
  int32_t Color = 0x800000;  // platform colour value: red in the low byte, blue in the high byte
  std::string Filename;      // for Type 2
  uint8_t Pattern = 0;       // for Type 1: index into BackPatternNames
};
extern const std::array<const char*, 10> BackPatternNames;

// Metrics of a size index for a table area clientWidth pixels wide
// (0 = the window width of that size).
TLayout ComputeLayout(int sizeIndex, int32_t clientWidth = 0);

uint8_t LargestWindowSizeIndex(int32_t screenWidth);

// "Settings\\Resolution": "left,top,size name".
struct TResolution {
  int32_t Left = 0, Top = 0;
  uint8_t SizeIndex = 0;
};
TResolution ParseResolution(std::string_view text, uint8_t largestSizeIndex);
std::string FormatResolution(int32_t left, int32_t top, uint8_t sizeIndex);

}  // namespace canasta
