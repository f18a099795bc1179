// Widgets that may show what the partner wrote (its name, its tokens, its
// chat) show it as it is written: never as markup, whatever it looks like,
// and wrapped, however long its words.
#pragma once

#include <QString>

class QFontMetrics;
class QLabel;
class QMessageBox;

namespace canasta {

// The text with an invisible break opportunity (a zero-width space) wherever
// a run without a space grows wider than width pixels, so that a word wrap
// can keep it within the screen; shorter runs stay as they are.
QString Breakable(const QString& text, const QFontMetrics& metrics, int width);
// The box's text is taken as plain text, and a word wider than half its
// screen may wrap.
void ShowAsPlainText(QMessageBox& box);
// The label's text is taken as plain text.
void ShowAsPlainText(QLabel& label);
// A tooltip that shows text as written (tooltips read markup by themselves).
QString PlainToolTip(const QString& text);

}  // namespace canasta
