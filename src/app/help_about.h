// The program's own help (an HTML manual shown in a browser window inside the
// program) and the About window.
#pragma once

#include <QString>

class QWidget;

namespace canasta {

// The manual's HTML text, built into the program.
QString ManualHtml();
// Shows the help window (one for the whole program), raised to the front.
QWidget* ShowHelp(QWidget* parent);
// Closes the help window if it is open (at exit).
void CloseHelp();
// Modal About window: program name and version.
void ShowAbout(QWidget* parent);

}  // namespace canasta
