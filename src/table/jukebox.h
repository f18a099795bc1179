// Which music piece plays next: the single music file over and over, or
// every MIDI file of the jukebox folder in shuffled order, shuffled anew
// after the last one. Plain C++: the SDL player asks it for the next file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "table/sound_events.h"

namespace canasta {

class TRandom;

// Full paths of every "*.mid" file of the folder (the extension in any
// case), sorted by name; empty when the folder cannot be read.
std::vector<std::string> MidiFilesOf(const std::string& folder);

// Shuffles in place: as many times as there are entries, two positions
// picked at random (possibly the same) swap their entries.
void ShuffleJukebox(std::vector<std::string>& list, TRandom& rng);

class TJukebox {
 public:
  // The file the music plays next, or empty when the music stays silent
  // (music off, a missing single file, a folder without pieces). Pieces that
  // have gone since the list was made are skipped.
  std::string NextPiece(const TSoundSettings& settings, const std::vector<std::string>& dirs,
                        TRandom& rng);
  // Forgets the list: the next jukebox piece comes from a new shuffle.
  void Reset() { JukeboxIndex = -1; }

  std::vector<std::string> JukeboxList;  // playing order
  int32_t JukeboxIndex = -1;             // next entry; -1: list to be rebuilt
};

}  // namespace canasta
