// The match record: every hand of a match as its deck and the moves of both
// sides, in a line-based text of its own that a person can read (README,
// "Match records"). The writer appends a line at a time and flushes it, so a
// killed program loses at most the move it was making; the reader turns a
// file into plain values, or says at which line and why it stopped. Plain
// C++; the window's replay and the review read these values too.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/moves.h"
#include "engine/rules.h"

namespace canasta {

enum class TSide : uint8_t;

// The first line of every record, then the format's version.
inline constexpr const char* MatchRecordMagic = "canasta-match-record";
inline constexpr int MatchRecordVersion = 1;
// Records end in this; their name before it is the match's number.
inline constexpr const char* MatchRecordExtension = ".match";
// The folder of the records in the per-user data folder.
inline constexpr const char* MatchRecordFolder = "matches";
// How many records are kept: the oldest go when a new match starts.
inline constexpr int KeptMatchRecords = 200;

// One line of a hand after its deal: a move of a side, or what frames the
// moves (a level's turn, the opponent's cards shown or hidden, new rules).
struct TRecordStep {
  enum class TKind : uint8_t { Move, TurnBegins, Drawn, TurnEnds, CardsShown, Rules };
  TKind Kind = TKind::Move;
  TSide Side{};
  TMove Move;
  // The card a move names by its place in the hand or melds, as it lay
  // there (0 when the move names none): a replay checks it.
  uint8_t Card = 0;
  bool Flag = false;  // framed (TurnBegins), closes (TurnEnds), shown (CardsShown)
  TRules Rules;       // Rules
  int Line = 0;       // where it stands in the file
};

struct THandRecord {
  int Number = 0;      // 1 for the match's first hand
  bool Dealt = false;  // its deal line was read
  int32_t PlayerScoreBefore = 0, OpponentScoreBefore = 0;
  TRules Rules, OwnRules;
  bool PartnerDealt = false;  // the partner's stock (else this program's deal)
  bool PlayerStarts = false;
  bool OpponentCardsShown = false;
  // The stock as dealt, slot 0 the bottom (moves::Deal's order); none while
  // a network hand runs (written at its end) or when the file stops before.
  std::optional<std::array<TCardId, DeckSize>> Stock;
  std::vector<TRecordStep> Steps;
  // The hand's totals once it was scored.
  std::optional<std::pair<int32_t, int32_t>> Result;
  int Line = 0;
};

struct TMatchRecord {
  int Version = MatchRecordVersion;
  std::string Program;  // the program's version
  std::string Started;  // "YYYY-MM-DD HH:MM" UTC
  std::string PlayerName, OpponentName;
  uint8_t Level = 0;  // ComputerLevel: LevelNetwork for a partner
  std::vector<THandRecord> Hands;
  // The match totals once a side reached the target.
  std::optional<std::pair<int32_t, int32_t>> Final;
};

// A file read as far as it makes sense: the record up to the first line in
// error, and that line with what is wrong (Error empty when all is sound).
struct TRecordRead {
  TMatchRecord Record;
  std::string Error;
  int ErrorLine = 0;
  bool Ok() const { return Error.empty(); }
  // "line N: what" (what alone for the file as a whole; empty when sound).
  std::string Message() const;
};

TRecordRead ParseMatchRecord(std::string_view text);
TRecordRead ReadMatchRecord(const std::string& path);

// Card names as the records write them: rank (A, 2..10, J, Q, K) and suit
// (S, C, D, H), "JK" the joker; a card of the second deck ends in "'".
std::string CardName(uint8_t code);
std::string CardIdName(TCardId card);
std::optional<uint8_t> ParseCardName(std::string_view name);
std::optional<TCardId> ParseCardIdName(std::string_view name);

// A move's words after the side: "discard 7S", "meld-card 4 7S" (the card at
// the place), "take-pile". card: the card a placed move names (0 unknown).
std::string MoveWords(const TMove& move, uint8_t card);
// The reverse; nullopt when the words name no move. card gets the named card.
std::optional<TMove> ParseMoveWords(std::string_view words, uint8_t& card);

// The card a move names by its place (in the side's hand, or its melds), as
// it lies there now; 0 for a move that names none or a place that is empty.
uint8_t PlacedCard(const TGameState& state, TSide side, const TMove& move);

// The words of a side, and of the level a record names.
const char* SideWord(TSide side);
std::string LevelName(uint8_t level);

// Appends a record line by line, each flushed to the system at once. Opens
// a new file of the next number in the folder (made when missing), whoever
// else writes there, and removes the oldest beyond the kept number.
class TMatchRecordWriter {
 public:
  TMatchRecordWriter() = default;
  ~TMatchRecordWriter();
  TMatchRecordWriter(const TMatchRecordWriter&) = delete;
  TMatchRecordWriter& operator=(const TMatchRecordWriter&) = delete;

  // False with the system's reason when no file could be made.
  bool Open(const std::string& folder, std::string* reason = nullptr);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  // One line, or several joined by line breaks: they reach the system in
  // one write, whole or not at all when the program is killed.
  void WriteLine(std::string_view line);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

// The records in the folder, oldest first, as their numbers.
std::vector<int> MatchRecordNumbers(const std::string& folder);
std::string MatchRecordPath(const std::string& folder, int number);
// Removes the oldest records beyond keep.
void PruneMatchRecords(const std::string& folder, int keep = KeptMatchRecords);

// The lines that make up a record (what the recorder writes).
std::string RulesLine(const char* word, const TRules& rules);
std::string DeckLine(const std::array<TCardId, DeckSize>& stock);
std::string StepLine(const TRecordStep& step);

}  // namespace canasta
