/*
 * Checks, without a window, that this installation finds the data it ships with. It writes one
 * line per item to out and returns 0 only when every check passed. Backs and faces are checked at
 * a single size index, and the manual must contain an h1 heading. Sounds and the default music
 * file are looked up through the same share folders and FindDataFile the game uses. Per-folder
 * file counts are printed but never affect the result.
 */
#include "app/shipped_data.h"

#include <QDir>
#include <QDirIterator>
#include <set>

#include "app/help_about.h"
#include "layout/layout.h"
#include "online/version.h"
#include "storage/settings_store.h"
#include "table/card_pictures.h"
#include "table/sound_events.h"

namespace canasta {

namespace {

// Every picture check uses this one size index.
constexpr int CheckedSizeIndex = 0;

// Regular files below a folder, counted through its sub-folders.
int FilesBelow(const QString& dir) {
  int count = 0;
  // Subdirectories makes the count recursive; folders themselves are not counted.
  QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    ++count;
  }
  return count;
}

}  // namespace

int ReportShippedData(QTextStream& out) {
  // Each check still runs and prints after an earlier failure, so the report always lists every
  // item.
  bool ok = true;
  out << "version " << OwnVersion << "\n";

  const TLayout layout = ComputeLayout(CheckedSizeIndex);
  const QSize card(layout.CardWidth, layout.CardHeight);
  int backs = 0;
  // A back counts when its rendered image is not null. For example, 5 names with one null image
  // print "backs 4 of 5" and make the result 1.
  for (int i = 0; i < static_cast<int>(BackPatternNames.size()); ++i)
    if (!TCardPictures::BuiltInBack(i, card, 1.0).isNull()) ++backs;
  out << "backs " << backs << " of " << BackPatternNames.size() << "\n";
  ok = ok && backs == static_cast<int>(BackPatternNames.size());

  TCardPictures pictures;
  const bool faces = pictures.Load(CheckedSizeIndex, 1.0, {});
  out << "faces " << (faces ? "ok" : pictures.Errors().join("; ")) << "\n";
  ok = ok && faces;

  const bool help = ManualHtml().contains("<h1", Qt::CaseInsensitive);
  out << "help " << (help ? "ok" : "missing") << "\n";
  ok = ok && help;

  // Sounds and music as the game looks them up.
  const std::vector<std::string> shares = ShareDirs();
  // The set removes duplicates, so a file used by several events is looked up and counted once.
  std::set<std::string> sounds = {AboutSoundFile};
  for (const TSoundEntry& entry : DefaultSoundEvents())
    sounds.insert(entry.Files.begin(), entry.Files.end());
  size_t found = 0;
  for (const std::string& name : sounds)
    if (!FindDataFile(name, SoundsFolder, shares).empty()) ++found;
  out << "sounds " << found << " of " << sounds.size() << "\n";
  ok = ok && found == sounds.size();
  // A default-constructed TSoundSettings supplies the default music file name.
  const std::string music = TSoundSettings{}.MusicFile;
  const bool musicFound = !FindDataFile(music, MusicFolder, shares).empty();
  out << "music " << QString::fromStdString(music) << " " << (musicFound ? "ok" : "missing")
      << "\n";
  ok = ok && musicFound;

  // The first share folder is the one beside the program; the per-user data
  // folder, always last, is not shipped.
  for (size_t i = 0; i + 1 < shares.size(); ++i) {
    const QString dir = QString::fromStdString(shares[i]);
    out << "share " << dir << " " << FilesBelow(dir) << " files\n";
  }
  return ok ? 0 : 1;
}

}  // namespace canasta
