/*
 * Makes text show literally. Message boxes and labels are switched to plain-text format, and
 * tooltips get their text converted to escaped rich text. Message boxes also get zero-width spaces
 * inserted, so that a long word can wrap within half the screen.
 */
#include "table/plain_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>

namespace canasta {

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

}  // namespace

QString Breakable(const QString& text, const QFontMetrics& metrics, int width) {
  QString out;
  out.reserve(text.size());
  int run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c.isSpace() || c == ZeroWidthSpace) {
      run = 0;
      out += c;
      continue;
    }
    // A character of two halves is measured and kept whole.
    const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString one = text.mid(i, length);
    const int advance = metrics.horizontalAdvance(one);
    // Break rule, e.g. width 100 with 30-pixel characters: after three characters run is 90, and
    // the fourth would make 120, so a break goes before it and run restarts at 30. A character
    // wider than width that starts a run gets no break before it.
    if (run > 0 && run + advance > width) {
      out += ZeroWidthSpace;
      run = 0;
    }
    run += advance;
    out += one;
    // Skips the low half of a pair just copied.
    i += length - 1;
  }
  return out;
}

void ShowAsPlainText(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  // Falls back to the primary screen for a box not yet placed; with no screen at all, only the
  // plain-text format is set and the text is left unbroken.
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const int width = screen->availableGeometry().width() / 2;
  box.setText(Breakable(box.text(), QFontMetrics(box.font()), width));
}

void ShowAsPlainText(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString& text) {
  // An empty text stays empty, so the widget keeps having no tooltip at all.
  if (text.isEmpty()) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace canasta
