// What the match-record tests share: a folder of their own for the records,
// the live table caught at each hand's end, and the check that every hand
// of a record replays from its file to that table.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game.h"
#include "records/hand_replay.h"
#include "records/match_record.h"
#include "storage/saved_game.h"

namespace canasta::test {

// A fresh folder under the system's temporary one, removed at the end.
class TRecordFolder {
 public:
  TRecordFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "canasta-records.XXXXXX").string();
    Path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TRecordFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::string Path;
};

// The table as a hand ends: every pile card by card (code, deck, column,
// face), and both scores.
inline std::string TableOf(const TGameState& s) {
  std::string text;
  for (const TCardPile* pile : SavedPiles(s)) {
    text += '|';
    for (int i = 0; i < pile->Count; ++i) {
      const TCard& c = pile->Cards[i];
      text += std::to_string(c.Code) + "." + std::to_string(c.Deck) + "." +
              std::to_string(c.Column) + (c.FaceUp ? "u " : "d ");
    }
  }
  return text + " scores " + std::to_string(s.Player().Score) + "/" +
         std::to_string(s.Opponent().Score);
}

// Keeps the live table at every hand's end.
class THandEndCatcher : public IMatchEvents {
 public:
  explicit THandEndCatcher(const TGame& game) : game_(game) {}
  void HandEnded(const THandResult&) override { Tables.push_back(TableOf(game_.State())); }
  std::vector<std::string> Tables;

 private:
  const TGame& game_;
};

// Every record in the folder, its hands replayed in order against the live
// tables in the order the hands ended. Empty when all agree; compared
// counts the hands replayed to their end.
inline std::string CheckRecordsReplay(const std::string& folder,
                                      const std::vector<std::string>& live, int& compared) {
  size_t ended = 0;
  for (const int number : MatchRecordNumbers(folder)) {
    const TRecordRead read = ReadMatchRecord(MatchRecordPath(folder, number));
    if (!read.Ok()) return "record " + std::to_string(number) + ": " + read.Message();
    for (size_t h = 0; h < read.Record.Hands.size(); ++h) {
      const std::string where =
          "record " + std::to_string(number) + " hand " + std::to_string(h + 1) + ": ";
      const THandRecord& hand = read.Record.Hands[h];
      // A hand still running, or dealt anew before it ended (a stuck
      // hand), has no live end; a running network hand has no deck yet.
      if (!hand.Result) continue;
      const THandReplay replay(read.Record, h);
      if (!replay.Error().empty()) return where + replay.Error();
      if (!replay.Ended()) return where + "the replay did not end the hand";
      if (ended >= live.size()) return where + "more ended hands than the live game had";
      const std::string again = TableOf(replay.FinalPosition());
      if (again != live[ended])
        return where + "the replay ends at\n" + again + "\nthe live game at\n" + live[ended];
      if (replay.Result()->Player[RowTotal].Value != hand.Result->first ||
          replay.Result()->Opponent[RowTotal].Value != hand.Result->second)
        return where + "the replay scores differently";
      ++ended;
      ++compared;
    }
  }
  if (ended != live.size())
    return std::to_string(live.size()) + " hands ended live, " + std::to_string(ended) +
           " in the records";
  return {};
}

}  // namespace canasta::test
