// The window's size: choosing it at start-up from "Settings\\Resolution",
// fixing the window to it, and ApplyWindowSize, which brings window, layout
// metrics, card positions and pictures in line with a new size.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>
#include <string>

#include "layout/layout.h"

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

// The largest size whose window, with the frame the window manager puts
// around it, fits on the screen: the width rule of LargestWindowSizeIndex,
// then the height. Index 4 ("toobig") stays when 1280 x 1024 fits.
uint8_t LargestFittingSizeIndex(QSize screen, QSize frame);

// Where a window of that size with that frame lies wholly on the screen,
// as near pos as possible (the frame's top-left corner never leaves it).
QPoint KeepOnScreen(QPoint pos, QSize window, QSize frame, QSize screen);

// What the window manager adds around the window (nothing before it is shown).
QSize FrameExtra(const QWidget& window);

// Gives the window the size of sizeIndex: maximized with a maximize button
// when the screen is exactly that wide, else fixed at that size. With
// keepOnScreen a window reaching past the right or bottom edge, frame
// included, moves back.
void FitWindow(QWidget& window, uint8_t sizeIndex, QSize screen, bool keepOnScreen);

// What a size change works on.
struct TWindowSizeParts {
  QWidget& Window;
  TGame& Game;
  TLayout& Layout;  // the window's layout, laid out anew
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
