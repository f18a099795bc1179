// What the About window credits: the program's own licence, the card decks
// it offers and the General MIDI soundfont of its music, each with the
// licence its Debian package's copyright file gives.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace canasta {

// The package of the SVG card decks and where Debian keeps its copyright file.
inline constexpr const char* CardDeckPackage = "kdegames-card-data-kf5";

struct TCredit {
  QString Name;
  QString Licence;  // the short name as the copyright file states it
  QString Copyright;
};

class TAboutCredits {
  Q_DECLARE_TR_FUNCTIONS(TAboutCredits)

 public:
  // The program's own licence, as the About window names it.
  static QString ProgramLicence();
  // The licence of path (relative to the package's source, "carddecks/svg-penguins/x.svgz")
  // in a machine-readable copyright file: the last "Files:" paragraph whose
  // patterns match wins. Empty when none matches.
  static QString LicenceOf(const QString& copyrightText, const QString& path);
  // The copyright holders of path, one per line, as the same paragraph names them.
  static QString CopyrightOf(const QString& copyrightText, const QString& path);
  // Each deck folder name with its shown name and licence.
  static QList<TCredit> DeckCredits(const QStringList& deckFolders, const QString& copyrightText);
  // The soundfont file (links followed) with the package that installs it;
  // no name when the file is none of the known ones.
  static TCredit SoundFontCredit(const QString& soundFontFile);
  // The copyright file of a Debian package, empty when not installed.
  static QString PackageCopyright(const QString& package);
};

}  // namespace canasta
