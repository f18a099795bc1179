#include "app/about_credits.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "table/card_decks.h"

namespace canasta {
namespace {

// One "Files:" paragraph of a machine-readable copyright file.
struct TFilesParagraph {
  // The glob patterns from the Files field and from its continuation lines, split at spaces.
  QStringList Patterns;
  QString Licence;
  QStringList Copyright;
};

QList<TFilesParagraph> FilesParagraphs(const QString& text) {
  QList<TFilesParagraph> paragraphs;
  TFilesParagraph current;
  QString field;  // the field that continuation lines belong to
  const auto finish = [&] {
    if (!current.Patterns.isEmpty()) paragraphs << current;
    current = {};
    field.clear();
  };
  for (const QString& line : text.split('\n')) {
    if (line.trimmed().isEmpty()) {
      finish();
      continue;
    }
    // The blank-line check above has already turned away empty lines, so front() has a character
    // to look at.
    if (line.front().isSpace()) {
      // A continuation of the field above.
      if (field == "Files") current.Patterns << line.split(' ', Qt::SkipEmptyParts);
      if (field == "Copyright") current.Copyright << line.trimmed();
      continue;
    }
    // A line that is not a continuation and has no colon is skipped without changing field, so
    // later continuation lines still belong to the field before it.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    field = line.left(colon);
    const QString value = line.mid(colon + 1).trimmed();
    if (field == "Files") current.Patterns << value.split(' ', Qt::SkipEmptyParts);
    if (field == "License") current.Licence = value;
    if (field == "Copyright" && !value.isEmpty()) current.Copyright << value;
  }
  finish();
  return paragraphs;
}

// "*" matches any run of characters, "/" included; "?" one character.
bool Matches(const QString& pattern, const QString& path) {
  QString expression = QRegularExpression::escape(pattern);
  expression.replace("\\*", ".*").replace("\\?", ".");
  return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(path).hasMatch();
}

// found is overwritten on every match, so the last matching paragraph wins. The pointer points
// into paragraphs and is used only while that list lives.
const TFilesParagraph* ParagraphOf(const QList<TFilesParagraph>& paragraphs, const QString& path) {
  const TFilesParagraph* found = nullptr;
  for (const TFilesParagraph& p : paragraphs)
    for (const QString& pattern : p.Patterns)
      if (Matches(pattern, path)) found = &p;
  return found;
}

// The General MIDI soundfonts the music looks for, with their packages.
struct TKnownSoundFont {
  const char* File;
  const char* Name;
  const char* Package;
};
constexpr TKnownSoundFont KnownSoundFonts[] = {
    {"TimGM6mb.sf2", "TimGM6mb", "timgm6mb-soundfont"},
    {"FluidR3_GM.sf2", "Fluid (R3) General MIDI", "fluid-soundfont-gm"},
};

}  // namespace

QString TAboutCredits::ProgramLicence() {
  return tr(
      "Canasta is free software under the GNU General Public License, version 3 or "
      "(at your option) any later version (GPL-3+). It comes with no warranty.");
}

QString TAboutCredits::LicenceOf(const QString& copyrightText, const QString& path) {
  const QList<TFilesParagraph> paragraphs = FilesParagraphs(copyrightText);
  const TFilesParagraph* p = ParagraphOf(paragraphs, path);
  return p ? p->Licence : QString();
}

QString TAboutCredits::CopyrightOf(const QString& copyrightText, const QString& path) {
  const QList<TFilesParagraph> paragraphs = FilesParagraphs(copyrightText);
  const TFilesParagraph* p = ParagraphOf(paragraphs, path);
  return p ? p->Copyright.join('\n') : QString();
}

QList<TCredit> TAboutCredits::DeckCredits(const QStringList& deckFolders,
                                          const QString& copyrightText) {
  QList<TCredit> credits;
  const QStringList names = DeckDisplayNames(deckFolders);
  // names is indexed with the same i, so this relies on DeckDisplayNames giving one name per
  // folder, in the same order.
  for (qsizetype i = 0; i < deckFolders.size(); ++i) {
    // The decks lie in the package's "carddecks" folder.
    const QString path = "carddecks/" + deckFolders[i] + "/";
    credits << TCredit{names[i], LicenceOf(copyrightText, path), CopyrightOf(copyrightText, path)};
  }
  return credits;
}

TCredit TAboutCredits::SoundFontCredit(const QString& soundFontFile) {
  // The inner QFileInfo follows links to the real file, so a linked soundfont is known by its
  // target's name. A missing file gives an empty canonical path, which matches none.
  const QString file = QFileInfo(QFileInfo(soundFontFile).canonicalFilePath()).fileName();
  for (const TKnownSoundFont& known : KnownSoundFonts) {
    if (file != known.File) continue;
    const QString copyright = PackageCopyright(known.Package);
    // The bare file name is the path looked up, so only a pattern that matches a name like
    // "TimGM6mb.sf2" gives it a licence.
    return {known.Name, LicenceOf(copyright, file), CopyrightOf(copyright, file)};
  }
  // A file that is not among the known soundfonts gets a credit with every field empty.
  return {};
}

QString TAboutCredits::PackageCopyright(const QString& package) {
  QFile file("/usr/share/doc/" + package + "/copyright");
  // When the package is not installed or the file cannot be read, the result is empty, and
  // LicenceOf then finds no paragraph.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace canasta
