/*
 * Holds the fixed window sizes and derives the table's pixel metrics from one of them. It also
 * reads and writes the "left,top,size name" resolution setting, clamping it to the largest size
 * the screen allows.
 */
#include "layout/layout.h"

#include <charconv>

namespace canasta {

// The first four rows are real sizes. The last row holds only -1 and blanks, so ComputeLayout and
// FormatResolution need an index from 0 to 3.
const std::array<TWindowSize, 5> WindowSizes = {{
    {"640x480", 640, 480, 42, 65, "640"},
    {"800x600", 800, 600, 53, 81, "800"},
    {"1024x768", 1024, 768, 67, 104, "1024"},
    {"1280x1024", 1280, 1024, 67, 104, "1024"},
    {"toobig", -1, -1, -1, -1, ""},
}};

const std::array<const char*, 10> BackPatternNames = {"beach",   "fish1",    "fish2",    "leaves1",
                                                      "leaves2", "pattern1", "pattern2", "robot",
                                                      "rose",    "shell"};

TLayout ComputeLayout(int sizeIndex, int32_t clientWidth) {
  const TWindowSize& ws = WindowSizes[sizeIndex];
  TLayout l;
  l.WindowSizeIndex = static_cast<uint8_t>(sizeIndex);
  l.WindowWidth = ws.Width;
  l.WindowHeight = ws.Height;
  l.CardWidth = ws.CardWidth;
  l.CardHeight = ws.CardHeight;
  const int32_t cw = clientWidth > 0 ? clientWidth : ws.Width;
  // The spare width is shared out over 14 columns. Example: 640 wide with 42-pixel cards gives
  // (640-588)/14 + 42 = 3 + 42 = 45.
  l.ColumnWidth = (cw - 14 * l.CardWidth) / 14 + l.CardWidth;
  // For 480 high with 65-high cards, these give 202, a stock top of 135, a discard top of 204 and
  // a player hand top of 196+60+65+2 = 323, matching TLayout's defaults.
  l.TableMiddle = ws.Height / 2 - 38;
  l.StockTop = l.TableMiddle - l.CardHeight - 2;
  l.DiscardTop = l.TableMiddle + 2;
  l.PlayerMeldTop = l.TableMiddle - 6;
  l.OpponentMeldTop = l.TableMiddle - l.CardHeight + 9;
  l.PlayerHandTop = l.PlayerMeldTop + 60 + l.CardHeight + 2;
  return l;
}

uint8_t LargestWindowSizeIndex(int32_t screenWidth) {
  // Only a screen exactly 1280 wide gets index 3. A wider one gets 4, the marker row.
  if (screenWidth > 1280) return 4;
  if (screenWidth == 1280) return 3;
  if (screenWidth >= 1024) return 2;
  if (screenWidth >= 800) return 1;
  return 0;
}

namespace {
// A field that is not a whole number reads as 0, as a blank one would.
int32_t ToInt(std::string_view s) {
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A partly numeric field such as "12a" is rejected whole, not read as 12.
  if (ec != std::errc() || p != s.data() + s.size()) return 0;
  return v;
}
}  // namespace

TResolution ParseResolution(std::string_view text, uint8_t largestSizeIndex) {
  const size_t c1 = text.find(',');
  std::string_view left = text.substr(0, c1);
  std::string_view top, size;
  // Missing fields stay empty and therefore read as 0, or as size index 0.
  if (c1 != std::string_view::npos) {
    const size_t c2 = text.find(',', c1 + 1);
    top = text.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1);
    if (c2 != std::string_view::npos) size = text.substr(c2 + 1);
  }
  TResolution r;
  const TWindowSize& largest = WindowSizes[largestSizeIndex];
  r.Left = ToInt(left);
  // A position outside the largest window's size falls back to 0.
  if (r.Left < 0 || r.Left > largest.Width) r.Left = 0;
  r.Top = ToInt(top);
  if (r.Top < 0 || r.Top > largest.Height) r.Top = 0;
  r.SizeIndex = 0;
  // Only the first four names can match. An unknown name keeps index 0, and a match above the
  // screen's largest is cut down to it.
  for (uint8_t i = 0; i < 4; ++i)
    if (size == WindowSizes[i].Name) r.SizeIndex = i;
  if (r.SizeIndex > largestSizeIndex) r.SizeIndex = largestSizeIndex;
  return r;
}

// Writes the same three fields that ParseResolution reads.
std::string FormatResolution(int32_t left, int32_t top, uint8_t sizeIndex) {
  return std::to_string(left) + "," + std::to_string(top) + "," + WindowSizes[sizeIndex].Name;
}

}  // namespace canasta
