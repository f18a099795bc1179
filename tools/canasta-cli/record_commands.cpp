// The kept match records: "matches" lists them, "replay MATCH HAND" plays a
// hand of one again and says each move, then the position it ends in, and
// "review MATCH HAND" has the Master judge the hand's decisions.
#include <cmath>
#include <string>

#include "args.h"
#include "cli.h"
#include "layout/layout.h"
#include "records/hand_replay.h"
#include "records/hand_review.h"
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

// A choice as the review's lines name it.
std::string ChoiceWords(const TReviewChoice& c) {
  std::string cards;
  for (uint8_t code : c.Cards) cards += " " + CardLabel(code);
  switch (c.Kind) {
    case TReviewChoice::TKind::TakePile:
      return "takes the pile";
    case TReviewChoice::TKind::DrawStock:
      return "draws";
    case TReviewChoice::TKind::Meld:
      return "melds" + cards;
    case TReviewChoice::TKind::Hold:
      return "holds";
    case TReviewChoice::TKind::GoOut:
      return "goes out with" + cards;
    case TReviewChoice::TKind::Throw:
      return "throws" + cards;
    case TReviewChoice::TKind::None:
      break;
  }
  return "-";
}

constexpr const char* DecisionWords[] = {"pile", "melding", "discard"};

// Why a recorded match's hand cannot be shown: a record with no hand to
// read, or fewer hands than asked. Empty when it can.
std::string HandError(const TRecordRead& read, const std::string& path, const std::string& match,
                      int64_t hand) {
  if (read.Record.Hands.empty() && !read.Ok())
    return "error: " + (read.ErrorLine ? path + ": " : std::string()) + read.Message();
  if (static_cast<size_t>(hand) > read.Record.Hands.size())
    return "error: match " + match + " has " + std::to_string(read.Record.Hands.size()) + " hands";
  return {};
}

}  // namespace

bool MultiLineAnswer(const std::string& command) {
  return command == "matches" || command == "replay" || command == "review";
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
  if (const std::string error = HandError(read, path, a[1], hand); !error.empty()) return error;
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

std::string TCli::Review(const Args& a) {
  if (a.size() < 3 || a.size() > 5)
    return "error: usage: review MATCH HAND [computer|both] [THINK_MS]";
  int64_t number = 0, hand = 0, think = MasterDefaultThinkMs;
  if (!IntArg(a[1], 1, INT32_MAX, number)) return Bad(a[1]);
  if (!IntArg(a[2], 1, INT32_MAX, hand)) return Bad(a[2]);
  THandReviewOptions options;
  for (size_t i = 3; i < a.size(); ++i) {
    if (a[i] == "computer" || a[i] == "both") {
      options.Player = a[i] == "both";
      options.Opponent = true;
    } else if (!IntArg(a[i], 0, 10000, think)) {
      return Bad(a[i]);
    }
  }
  options.Settings.ThinkMs = static_cast<int32_t>(think);
  const std::string path = MatchRecordPath(MatchRecordsFolder(), static_cast<int>(number));
  const TRecordRead read = ReadMatchRecord(path);
  if (const std::string error = HandError(read, path, a[1], hand); !error.empty()) return error;
  const THandReplay replay(read.Record, static_cast<size_t>(hand - 1));
  const THandReview review = ReviewHand(replay, options);
  std::vector<const TDecisionVerdict*> judged;
  for (const TDecisionVerdict& v : review.Verdicts)
    if (v.Judged) judged.push_back(&v);
  std::string out = "review " + std::to_string(judged.size()) + " decisions";
  for (const TDecisionVerdict* v : judged) {
    out += "\n" + std::to_string(v->Move) + " " + SideWord(v->Side) + " " +
           DecisionWords[static_cast<int>(v->Kind)] + " | " + ChoiceWords(v->Choice) +
           " | master " + ChoiceWords(v->Master) + " | cost " +
           std::to_string(std::lround(v->Cost)) + " ± " + std::to_string(std::lround(v->Error)) +
           " | " + (v->Marked ? "marked" : "-");
    if (v->Marked) out += " | " + VerdictText(*v).English();
  }
  if (!replay.Error().empty()) out += "\nstopped: " + replay.Error();
  return out;
}

}  // namespace canasta::cli
