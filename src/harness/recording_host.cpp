/*
 * Stands in for the game's host by writing each request as a text line into Requests and answering
 * questions from the Answers queue, with a default when it is empty. Animations, pauses and
 * repaints are written only when RecordPainting is set, while sounds, messages, move tokens and
 * results always are. Note keeps the list bounded near MaxRequests by dropping the oldest lines in
 * batches, and TakeRequests hands the lines over together with the count dropped since the
 * previous take.
 */
#include "harness/recording_host.h"

#include <array>

#include "layout/table_places.h"
#include "network/protocol.h"

namespace canasta {

const char* SoundEventName(TSoundEvent event) {
  static const std::array<const char*, 15> names = {
      "Deal",      "Exit",           "Help (1st)", "Help (2nd)",    "Help (3rd)",
      "Highscore", "Lose Hand",      "Lose Match", "Mixed Canasta", "Natural Canasta",
      "Start",     "Take Huge Pile", "Win Match",  "Win Hand",      "End Turn (network games)"};
  // The event's value is the index into the table, so it must lie in 0..14.
  return names[static_cast<int>(event)];
}

namespace {
const char* KindName(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Warning:
      return "warning";
    case TMessageKind::Information:
      return "information";
    case TMessageKind::Confirmation:
      return "confirmation";
    case TMessageKind::Error:
      return "error";
  }
  return "?";
}

// Network messages carry bytes 0xFE and 0xFF; show them as '|' and nothing.
std::string Printable(const std::string& token) {
  std::string out;
  for (char c : token) {
    if (c == net::FieldSeparator)
      out += '|';
    else if (c != net::MessageTerminator)
      out += c;
  }
  return out;
}
}  // namespace

void RecordingHost::MoveCardAnimated(const TCard& card, const TTablePlace& from,
                                     const TTablePlace& to) {
  // Counted even when painting is not recorded.
  ++Animations;
  if (!RecordPainting) return;
  const TPoint a = PointOf(Layout, from), b = PointOf(Layout, to);
  Note("animate " + std::to_string(card.Code) + " " + std::to_string(a.X) + "," +
       std::to_string(a.Y) + " " + std::to_string(b.X) + "," + std::to_string(b.Y));
}

void RecordingHost::Pause(int32_t milliseconds) {
  if (RecordPainting) Note("pause " + std::to_string(milliseconds));
}

void RecordingHost::TableChanged(const TTableChange& change) {
  if (!RecordPainting) return;
  const std::optional<TArea> area = AreaOf(Layout, change);
  // Changes that AreaOf maps to no area are not recorded.
  if (!area) return;
  Note("repaint " + std::to_string(area->Left) + "," + std::to_string(area->Top) + " " +
       std::to_string(area->Width) + "x" + std::to_string(area->Height));
}

void RecordingHost::RepaintAll() {
  if (RecordPainting) Note("repaint all");
}

void RecordingHost::Sound(TSoundEvent event, int32_t selector) {
  std::string line = std::string("sound ") + SoundEventName(event);
  // A selector of 0 is left out of the line.
  if (selector != 0) line += " " + std::to_string(selector);
  Note(line);
}

std::string RecordingHost::NextAnswer(const std::string& fallback) {
  // Answers are used in order; an empty queue gives the fallback.
  if (Answers.empty()) return fallback;
  std::string a = Answers.front();
  Answers.pop_front();
  return a;
}

void RecordingHost::MessageBox(TMessageKind kind, const TText& text) {
  Note(std::string("message ") + KindName(kind) + ": " + text.English());
}

bool RecordingHost::Ask(const std::string& text) {
  MessageBox(TMessageKind::Confirmation, TText::Verbatim(text));
  // Only a queued "no" declines; an empty queue answers yes.
  return NextAnswer("yes") != "no";
}

std::optional<std::string> RecordingHost::InputBox(const std::string& caption,
                                                   const std::string& prompt,
                                                   const std::string& proposed) {
  Note("input " + caption + ": " + prompt);
  const std::string a = NextAnswer(proposed);
  // A queued "no" cancels the input; otherwise the queued text, or proposed when none is queued,
  // is returned.
  if (a == "no") return std::nullopt;
  return a;
}

void RecordingHost::ShowScoring(const THandResult& hand) {
  Note("scoring " + std::to_string(hand.Player[RowTotal].Value) + " " +
       std::to_string(hand.Opponent[RowTotal].Value));
}

std::optional<bool> RecordingHost::ShowGameOver(const TMatchResult& match) {
  Note("gameover " + std::to_string(match.PlayerScore) + " " + std::to_string(match.OpponentScore) +
       ": " + match.Verdict);
  // Holds true unless "no" is queued; it is never empty.
  return NextAnswer("yes") != "no";
}

void RecordingHost::ShowStatus(const TText& text, bool hint) {
  // The status text is always kept, but only hints are written to the record.
  text.EnglishInto(Status);
  StatusIsHint = hint;
  if (hint) Note("hint " + Status);
}

void RecordingHost::SetEndHandButton(bool visible, bool enabled) {
  EndHandVisible = visible;
  EndHandEnabled = enabled;
}

void RecordingHost::ShowWhoDrawsFirst(const TText& text) {
  Note("notice " + text.English());
}

void RecordingHost::MoveMade(const TMove& move) {
  Note("token " + Printable(net::Encode(move)));
}

void RecordingHost::HandEnded(const THandResult& hand) {
  Note("record hand " +
       std::to_string(hand.Player[RowTotal].Value - hand.Opponent[RowTotal].Value));
}

void RecordingHost::MatchEnded(const TMatchResult& match) {
  Note("record match " + std::to_string(match.PlayerScore) + " " +
       std::to_string(match.OpponentScore));
}

void RecordingHost::Quit() {
  QuitRequested = true;
  Note("quit");
}

void RecordingHost::Note(std::string line) {
  Requests.push_back(std::move(line));
  // Dropped in batches, so that keeping the tail costs little per line.
  if (MaxRequests > 0 && Requests.size() >= 2 * MaxRequests) DropOldest();
}

void RecordingHost::DropOldest() {
  // Cuts to exactly MaxRequests and adds the cut lines to dropped_.
  if (MaxRequests == 0 || Requests.size() <= MaxRequests) return;
  const size_t excess = Requests.size() - MaxRequests;
  Requests.erase(Requests.begin(), Requests.begin() + static_cast<std::ptrdiff_t>(excess));
  dropped_ += excess;
}

std::vector<std::string> RecordingHost::TakeRequests(size_t* dropped) {
  // Trims first, so the caller gets at most MaxRequests lines; the dropped count covers lines lost
  // since the previous take and is then reset.
  DropOldest();
  if (dropped) *dropped = dropped_;
  dropped_ = 0;
  std::vector<std::string> r;
  r.swap(Requests);
  return r;
}

}  // namespace canasta
