// The splash window shown while the program starts.
#pragma once

class QWidget;
class QScreen;

namespace canasta {

// A borderless, stay-on-top window in the centre of the screen with the
// title "Canasta" and the text "Version 4.16"; the caller shows it.
QWidget* CreateSplashWindow(QScreen* screen = nullptr);

}  // namespace canasta
