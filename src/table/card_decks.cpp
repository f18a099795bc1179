/*
 * Finds the installed SVG card decks that define every face, gives each a display name from its
 * index.desktop, and draws a four-card preview. DeckHasEveryFace scans the raw SVG text for ids of
 * the form rank_suit. CompleteDeckNames keeps that result per folder for the whole run.
 * DeckDisplayNames builds on DeckDisplayName and adds folder names when two decks share a name.
 */
#include "table/card_decks.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QTextStream>

#include "layout/layout.h"
#include "table/card_pictures.h"
#include "table/engine_text.h"

namespace canasta {

namespace {

// Together these give ids such as "queen_heart" and "1_spade" (the ace is "1"), in suit-major
// order.
const char* const SuitIds[] = {"spade", "club", "diamond", "heart"};
const char* const RankIds[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                               "9", "10", "jack", "queen", "king", "1"};

// The SVG file named in the deck's index.desktop, else its first SVG file.
QString SvgFileOf(const QString& folder) {
  QDir dir(folder);
  QFile desktop(dir.filePath("index.desktop"));
  if (desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&desktop);
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      // The first "SVG=" line wins even if the named file is missing. That deck then fails
      // DeckHasEveryFace instead of falling back to the first SVG in the folder.
      if (line.startsWith("SVG=")) return dir.filePath(line.mid(4).trimmed());
    }
  }
  const QStringList svgs = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
  return svgs.isEmpty() ? QString() : dir.filePath(svgs.first());
}

// The text of a plain or gzip-compressed SVG file (zlib reads both); empty
// when it cannot be read. Scanning the text is far quicker than parsing it.
QByteArray SvgText(const QString& file) {
  QByteArray text;
  // gzopen also reads uncompressed files, so plain .svg and .svgz go through the same path.
  gzFile f = gzopen(QFile::encodeName(file).constData(), "rb");
  if (!f) return text;
  char buffer[1 << 16];
  // Reads in 64 KiB chunks until gzread returns 0 (end) or a negative error; on an error the text
  // holds what was read so far.
  for (int n; (n = gzread(f, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  gzclose(f);
  return text;
}

}  // namespace

bool DeckHasEveryFace(const QString& deckFolder) {
  const QString file = SvgFileOf(deckFolder);
  if (file.isEmpty()) return false;
  const QByteArray text = SvgText(file);
  for (const char* suit : SuitIds)
    for (const char* rank : RankIds) {
      const QByteArray id = QByteArray(rank) + "_" + suit;
      // For "10_club", this looks for id="10_club" or id='10_club'. The first of the 52 ids that
      // is missing returns false.
      if (!text.contains("id=\"" + id + "\"") && !text.contains("id='" + id + "'")) return false;
    }
  return true;
}

QStringList CompleteDeckNames() {
  // The installed decks do not change while the program runs.
  static QHash<QString, bool> complete;
  QStringList names;
  for (const QString& folder : TCardPictures::AvailableDecks()) {
    auto it = complete.find(folder);
    // False results are cached as well, so a deck repaired on disk is not checked again until the
    // program restarts.
    if (it == complete.end()) it = complete.insert(folder, DeckHasEveryFace(folder));
    // Returns the folder's last path part, not the full path that AvailableDecks gives.
    if (it.value()) names << QDir(folder).dirName();
  }
  return names;
}

QString DeckDisplayName(const QString& deckName) {
  QDir dir(deckName);
  // A bare deck name is looked up below DecksRoot; an absolute path is used as given.
  if (dir.isRelative()) dir.setPath(QDir(TCardPictures::DecksRoot()).filePath(deckName));
  QFile desktop(dir.filePath("index.desktop"));
  if (desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
    // The name in the program's language (pt_BR, then pt), else the plain one.
    const QString language = ProgramLanguage();
    // For "pt_BR" the keys are Name[pt_BR], Name[pt] and Name. For a language without '_',
    // section() returns the whole string, so the first two keys are the same.
    const QStringList keys = {"Name[" + language + "]", "Name[" + language.section('_', 0, 0) + "]",
                              "Name"};
    QString found[3];
    QTextStream in(&desktop);
    // Starts true so that Name lines before any group header still count.
    bool inEntry = true;
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      // Only the deck's own entry: another group may have names of its own.
      if (line.startsWith('[')) inEntry = line == "[KDE Backdeck]" || line == "[Desktop Entry]";
      if (!inEntry || !line.startsWith("Name")) continue;
      const QString key = line.section('=', 0, 0).trimmed();
      const QString value = line.section('=', 1).trimmed();
      for (int i = 0; i < 3; ++i)
        if (key == keys[i] && found[i].isEmpty()) found[i] = value;
    }
    // Returns the first key that was found, in the order of keys: full language, base language,
    // then plain.
    for (const QString& name : found)
      if (!name.isEmpty()) return name;
  }
  return QDir(deckName).dirName();
}

QStringList DeckDisplayNames(const QStringList& deckNames) {
  QStringList shown;
  for (const QString& d : deckNames) shown << DeckDisplayName(d);
  const QStringList names = shown;
  for (int i = 0; i < shown.size(); ++i)
    if (names.count(names[i]) > 1) shown[i] += " (" + QDir(deckNames[i]).dirName() + ")";
  return shown;
}

QPixmap DeckPreview(const QString& deckName) {
  TCardPictures pictures;
  // Size index 1 at pixel ratio 1, with default backs; errors from Load are ignored, since only
  // the faces are shown.
  pictures.Load(1, 1, {}, deckName);
  const TWindowSize& ws = WindowSizes[1];
  const int shown[] = {TCardPictures::IndexOfName("spadea"), TCardPictures::IndexOfName("hearth"),
                       TCardPictures::IndexOfName("diamond10"), TCardPictures::JokerIndex};
  constexpr int Step = 30;
  // Four cards, each 30 px right of the last, need one card width plus three steps.
  QPixmap preview(ws.CardWidth + Step * 3, ws.CardHeight);
  preview.fill(Qt::transparent);
  QPainter p(&preview);
  for (int i = 0; i < 4; ++i) p.drawPixmap(i * Step, 0, pictures.Picture(shown[i]));
  return preview;
}

}  // namespace canasta
