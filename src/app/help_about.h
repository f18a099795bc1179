// The program's own help (an HTML manual shown in a browser window inside the
// program) and the About window.
#pragma once

#include <QCoreApplication>
#include <QString>

class QDialog;
class QWidget;

namespace canasta {

// The manual's HTML text, built into the program.
QString ManualHtml();
// Shows the help window (one for the whole program), raised to the front.
QWidget* ShowHelp(QWidget* parent);
// Closes the help window if it is open (at exit).
void CloseHelp();
// The About window: program name, version as the title bar shows it, the
// program's licence and the credits of the card decks and the soundfont
// (the file the music plays with, empty for none).
QDialog* MakeAboutDialog(QWidget* parent, const QString& soundFontFile = {});
// Shows it modally.
void ShowAbout(QWidget* parent, const QString& soundFontFile = {});

// The texts of the About window.
class TAbout {
  Q_DECLARE_TR_FUNCTIONS(TAbout)
};

}  // namespace canasta
