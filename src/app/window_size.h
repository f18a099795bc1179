// The window's size: choosing it at start-up from "Settings\\Resolution",
// fixing the window to it, and ApplyWindowSize, which brings window, layout
// metrics, card positions and pictures in line with a new size.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <string>

#include "engine/layout.h"

class QWidget;

namespace canasta {

class TGame;
class TCardPictures;

struct TStartSize {
  QPoint Pos;
  uint8_t SizeIndex = 0;
  uint8_t LargestSizeIndex = 0;
};
// The stored left, top and size name, clamped to what the screen allows.
TStartSize ChooseStartSize(const std::string& resolution, QSize screen);

// Gives the window the size of sizeIndex: maximized with a maximize button
// when the screen is exactly that wide, else fixed at that size. With
// keepOnScreen a window reaching past the right or bottom edge moves back.
void FitWindow(QWidget& window, uint8_t sizeIndex, QSize screen, bool keepOnScreen);

// What a size change works on.
struct TWindowSizeParts {
  QWidget& Window;
  TGame& Game;
  TCardPictures& Pictures;
  const std::array<TCardBack, 2>& Backs;
  TLayout& Previous;  // the layout in force before the change
  QSize Screen;
  qreal DevicePixelRatio = 1;
};

// Switches to sizeIndex: window, metrics, every card, pictures; then records
// the layout as the previous one. Nothing happens when the size is already
// in force; returns whether it changed. The caller repaints.
bool ApplyWindowSize(TWindowSizeParts parts, uint8_t sizeIndex);

}  // namespace canasta
