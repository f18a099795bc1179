#include "table/dialog_title.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

namespace canasta {

namespace {
// Room for the icon and three frame buttons of about a line's height each,
// with the frame's own padding.
constexpr int FrameItems = 4;
constexpr int ItemPadding = 8;
constexpr int FramePadding = 24;
}  // namespace

int WidthForTitle(const QString& title) {
  // Window managers mostly draw titles in bold.
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics fm(font);
  return fm.horizontalAdvance(title) + FrameItems * (fm.height() + ItemPadding) + FramePadding;
}

void FixSizeForTitle(QDialog& dialog) {
  QSize size = dialog.sizeHint();
  size.setWidth(std::max(size.width(), WidthForTitle(dialog.windowTitle())));
  dialog.setFixedSize(size);
}

void KeepTitleWhole(QDialog& dialog) {
  const int width = WidthForTitle(dialog.windowTitle());
  // An input dialog makes its layout when it is first measured.
  if (!dialog.layout()) dialog.sizeHint();
  // A vertical box's strut is a least width among its own minimums.
  auto* box = qobject_cast<QVBoxLayout*>(dialog.layout());
  if (!box) {
    dialog.setMinimumWidth(width);
    return;
  }
  const QMargins margins = box->contentsMargins();
  box->addStrut(width - margins.left() - margins.right());
}

}  // namespace canasta
