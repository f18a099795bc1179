// The kept match records: "matches" lists them, "replay MATCH HAND" plays a
// hand of one again and says each move, then the position it ends in. The
// Master's review of a hand ("review MATCH HAND") belongs here too, on the
// same replay (THandReplay::LoadInto gives it the position of a decision).
#include <string>

#include "args.h"
#include "cli.h"
#include "layout/layout.h"
#include "records/hand_replay.h"
#include "state_json.h"

namespace canasta::cli {

namespace {

// The hand numbers the tools show start at 1.
std::string HandTotals(const TMatchRecord& r) {
  int32_t player = 0, opponent = 0;
  for (const THandRecord& h : r.Hands)
    if (h.Result) {
      player += h.Result->first;
      opponent += h.Result->second;
    }
  if (r.Final) std::tie(player, opponent) = *r.Final;
  return std::to_string(player) + " " + std::to_string(opponent);
}

}  // namespace

bool MultiLineAnswer(const std::string& command) {
  return command == "matches" || command == "replay";
}

std::string TCli::Matches(const Args&) {
  const std::string folder = MatchRecordsFolder();
  const std::vector<int> numbers = MatchRecordNumbers(folder);
  std::string out = "matches " + std::to_string(numbers.size());
  for (const int number : numbers) {
    const TRecordRead read = ReadMatchRecord(MatchRecordPath(folder, number));
    const TMatchRecord& r = read.Record;
    out += "\n" + std::to_string(number) + " | " + r.Started + " | " + r.PlayerName + " vs " +
           r.OpponentName + " | " + LevelName(r.Level) + " | hands " +
           std::to_string(r.Hands.size()) + " | totals " + HandTotals(r) +
           (r.Final ? "" : " (not over)");
    if (!read.Ok()) out += " | " + read.Message();
  }
  return out;
}

std::string TCli::Replay(const Args& a) {
  if (a.size() != 3) return "error: usage: replay MATCH HAND";
  int64_t number = 0, hand = 0;
  if (!IntArg(a[1], 1, INT32_MAX, number)) return Bad(a[1]);
  if (!IntArg(a[2], 1, INT32_MAX, hand)) return Bad(a[2]);
  const std::string path = MatchRecordPath(MatchRecordsFolder(), static_cast<int>(number));
  const TRecordRead read = ReadMatchRecord(path);
  if (read.Record.Hands.empty() && !read.Ok())
    return "error: " + (read.ErrorLine ? path + ": " : std::string()) + read.Message();
  if (static_cast<size_t>(hand) > read.Record.Hands.size())
    return "error: match " + a[1] + " has " + std::to_string(read.Record.Hands.size()) + " hands";
  const THandReplay replay(read.Record, static_cast<size_t>(hand - 1));
  std::string out = "replay " + std::to_string(replay.MoveCount()) + " moves";
  for (size_t i = 0; i < replay.MoveCount(); ++i)
    out += "\n" + std::to_string(i + 1) + " " + replay.Moves()[i].Text;
  // Where the file or the replay stopped short, and why.
  if (!read.Ok()) out += "\nstopped: " + read.Message();
  if (!replay.Error().empty()) out += "\nstopped: " + replay.Error();
  if (replay.Ended())
    out += "\nresult " + std::to_string(replay.Result()->Player[RowTotal].Value) + " " +
           std::to_string(replay.Result()->Opponent[RowTotal].Value);
  out += "\n" + StateJson(replay.Game(), host_.Layout, {});
  return out;
}

}  // namespace canasta::cli
