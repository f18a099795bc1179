// Widgets that may show what the partner wrote (its name, its tokens, its
// chat) show it as it is written: never as markup, whatever it looks like,
// and wrapped, however long its words.
#pragma once

#include <QString>

class QLabel;
class QMessageBox;

namespace canasta {

// A run without a break longer than this gets break opportunities, so a
// word wrap can keep it within the screen.
constexpr int LongestUnbrokenRun = 30;

// The text with an invisible break opportunity (a zero-width space) after
// every LongestUnbrokenRun characters without a space.
QString Breakable(const QString& text);
// The box's text is taken as plain text and its long words may wrap.
void ShowAsPlainText(QMessageBox& box);
// The label's text is taken as plain text.
void ShowAsPlainText(QLabel& label);
// A tooltip that shows text as written (tooltips read markup by themselves).
QString PlainToolTip(const QString& text);

}  // namespace canasta
