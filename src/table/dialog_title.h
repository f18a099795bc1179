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

}  // namespace canasta
