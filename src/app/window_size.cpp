/*
 * Chooses, fits and switches the window's size index. ChooseStartSize clamps the stored resolution
 * to the screen. LargestFittingSizeIndex and KeepOnScreen work out what fits once the window
 * manager's frame is included. FitWindow applies a size to the widget. ApplyWindowSize runs a full
 * switch in order (window, layout, card positions, pictures) and records the new layout as the
 * previous one.
 */
#include "app/window_size.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "engine/game.h"
#include "layout/table_input.h"
#include "table/card_pictures.h"

namespace canasta {

TStartSize ChooseStartSize(const std::string& resolution, QSize screen) {
  TStartSize s;
  s.LargestSizeIndex = LargestWindowSizeIndex(screen.width());
  const TResolution r = ParseResolution(resolution, s.LargestSizeIndex);
  s.Pos = QPoint(r.Left, r.Top);
  // On a screen wider than 1280 the largest index is the "toobig" marker.
  s.SizeIndex = std::min<uint8_t>(r.SizeIndex, 3);
  return s;
}

uint8_t LargestFittingSizeIndex(QSize screen, QSize frame) {
  uint8_t largest = LargestWindowSizeIndex(screen.width());
  // Steps down one size at a time until window height plus frame fits, stopping at 0 even if that
  // does not fit. The marker index is measured as size 3 and is returned unchanged when it fits.
  while (largest > 0) {
    const TWindowSize& ws = WindowSizes[std::min<uint8_t>(largest, 3)];
    if (ws.Height + frame.height() <= screen.height()) break;
    largest = std::min<uint8_t>(largest, 3) - 1;
  }
  return largest;
}

QPoint KeepOnScreen(QPoint pos, QSize window, QSize frame, QSize screen) {
  const QSize whole = window + frame;
  // Clamps to the right or bottom edge first, then to 0, so the top-left wins on a too-small
  // screen. For example, a screen 800 wide and a window 1000 wide with its frame give 800 - 1000 =
  // -200, which becomes 0.
  pos.setX(std::max(0, std::min(pos.x(), screen.width() - whole.width())));
  pos.setY(std::max(0, std::min(pos.y(), screen.height() - whole.height())));
  return pos;
}

QSize FrameExtra(const QWidget& window) {
  const QSize extra = window.frameGeometry().size() - window.geometry().size();
  // The difference is clamped at zero in both directions, so it is never negative.
  return extra.expandedTo(QSize(0, 0));
}

void FitWindow(QWidget& window, uint8_t sizeIndex, QSize screen, bool keepOnScreen) {
  const TWindowSize& ws = WindowSizes[sizeIndex];
  // A window of fixed size gets no maximize button from the window manager;
  // an unconstrained one does.
  if (screen.width() == ws.Width) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The right size even where nothing maximizes the window.
    window.resize(ws.Width, ws.Height);
    window.move(0, 0);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return;
  }
  // Clears a maximized state left by an earlier call at screen width.
  window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
  window.setFixedSize(ws.Width, ws.Height);
  if (!keepOnScreen) return;
  // pos() is where the frame begins.
  window.move(KeepOnScreen(window.pos(), QSize(ws.Width, ws.Height), FrameExtra(window), screen));
}

bool ApplyWindowSize(TWindowSizeParts parts, uint8_t sizeIndex) {
  // An index out of range, including the marker, falls back to 0.
  if (sizeIndex > 3) sizeIndex = 0;
  // Compared with the index of the layout in force, so repeating a size does nothing and returns
  // false.
  if (sizeIndex == parts.Previous.WindowSizeIndex) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FitWindow(parts.Window, sizeIndex, parts.Screen, true);
  // The layout is computed after the window is fitted, and the cards are placed from it before
  // pictures load for the same index; Previous is updated last.
  parts.Layout = ComputeLayout(sizeIndex);
  SetTableLayout(parts.Game, parts.Layout);
  // The current deck folder is kept across the size change.
  parts.Pictures.Load(sizeIndex, parts.DevicePixelRatio, parts.Backs, parts.Pictures.DeckFolder());
  parts.Previous = parts.Layout;
  // No return lies between setting and restoring the cursor, so the override never leaks.
  QApplication::restoreOverrideCursor();
  return true;
}

}  // namespace canasta
