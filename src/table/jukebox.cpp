/*
 * Picks the next music file. In single-file mode it is the configured file, found through the data
 * folders, and only if it exists. Otherwise it takes the next entry of JukeboxList, a shuffled
 * list of the jukebox folder's MIDI files kept between calls with JukeboxIndex. A negative index
 * makes the next call list and shuffle the folder again, and running past the last entry sets it
 * back to -1.
 */
#include "table/jukebox.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/random.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

bool IsMidiName(const std::string& name) {
  constexpr std::string_view ext = ".mid";
  // The name must be longer than ".mid", so a file called just ".mid" is refused.
  if (name.size() <= ext.size()) return false;
  for (size_t i = 0; i < ext.size(); ++i) {
    const char c = name[name.size() - ext.size() + i];
    // Compared in lower case letter by letter: "SONG.MID" counts.
    if (std::tolower(static_cast<unsigned char>(c)) != ext[i]) return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::vector<std::string> MidiFilesOf(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  if (folder.empty()) return files;
  // Any error, such as a missing folder, ends the listing with what was found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsMidiName(it->path().filename().string()) && it->is_regular_file(ec))
      files.push_back(it->path().string());
  }
  // Sorting makes the order before the shuffle independent of the order the folder lists its
  // entries in.
  std::sort(files.begin(), files.end());
  return files;
}

void ShuffleJukebox(std::vector<std::string>& list, TRandom& rng) {
  const auto count = static_cast<int32_t>(list.size());
  for (int32_t i = 0; i < count; ++i) {
    // a and b may be equal, which leaves the list as it was; an empty list never reaches Below.
    const int32_t a = rng.Below(count);
    const int32_t b = rng.Below(count);
    std::swap(list[a], list[b]);
  }
}

std::string TJukebox::NextPiece(const TSoundSettings& settings,
                                const std::vector<std::string>& dirs, TRandom& rng) {
  if (!settings.MusicOn) return {};
  if (settings.MusicType == TSoundSettings::SingleFile) {
    const std::string file = FindDataFile(settings.MusicFile, MusicFolder, dirs);
    return FileExists(file) ? file : std::string();
  }
  // A list that ran out while skipping missing pieces is built once more;
  // a second empty round means nothing is left to play.
  for (int round = 0; round < 2; ++round) {
    if (JukeboxIndex < 0) {
      JukeboxList = MidiFilesOf(settings.JukeboxDir);
      JukeboxIndex = 0;
      ShuffleJukebox(JukeboxList, rng);
    }
    if (JukeboxList.empty()) {
      // Looked at again next time: the folder may have been filled meanwhile.
      JukeboxIndex = -1;
      return {};
    }
    std::string file;
    do {
      file = JukeboxList[static_cast<size_t>(JukeboxIndex)];
      // Example: with three entries and index 2, entry 2 is taken and the index goes to 3, then
      // -1, which ends the loop even when that file is missing.
      if (++JukeboxIndex >= static_cast<int32_t>(JukeboxList.size())) JukeboxIndex = -1;
    } while (!FileExists(file) && JukeboxIndex != -1);
    // A missing last entry leaves the index at -1, so the next round rebuilds the list.
    if (FileExists(file)) return file;
  }
  return {};
}

}  // namespace canasta
