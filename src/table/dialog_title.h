// Under a window manager a dialog's title shares the frame with the icon and
// the frame's buttons: a dialog narrower than that cuts its title short.
#pragma once

#include <QString>

class QDialog;

namespace canasta {

// The width a window needs to show title whole in its frame.
int WidthForTitle(const QString& title);
// Fixes the dialog at its size hint, widened where its title needs it.
void FixSizeForTitle(QDialog& dialog);
// Keeps a dialog at least as wide as its title needs while its layout's own
// minimum still counts: an explicit minimum width would replace that, and a
// text that grows later would be cut. Call it once the layout is set.
void KeepTitleWhole(QDialog& dialog);

}  // namespace canasta
