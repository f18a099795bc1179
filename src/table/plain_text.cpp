#include "table/plain_text.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace canasta {

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

}  // namespace

QString Breakable(const QString& text) {
  QString out;
  out.reserve(text.size());
  int run = 0;
  for (const QChar c : text) {
    if (c.isSpace() || c == ZeroWidthSpace) {
      run = 0;
    } else if (run == LongestUnbrokenRun && !c.isLowSurrogate()) {
      out += ZeroWidthSpace;
      run = 0;
    }
    out += c;
    if (!c.isSpace() && c != ZeroWidthSpace && !c.isLowSurrogate()) ++run;
  }
  return out;
}

void ShowAsPlainText(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  box.setText(Breakable(box.text()));
}

void ShowAsPlainText(QLabel& label) {
  label.setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return text;
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

}  // namespace canasta
