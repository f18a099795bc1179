// The "Top Ten" highscore tables (per opponent level and per hand or match)
// and the match history, as kept in the settings store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace canasta {

class SettingsStore;

struct THighscoreEntry {
  int32_t Score = 0;  // the winning margin, never negative
  std::string Date;
  std::string Name;
};

constexpr int HighscorePlaces = 10;
using THighscoreTable = std::array<THighscoreEntry, HighscorePlaces>;

enum THighscoreType : int { HandHighscore = 0, MatchHighscore = 1 };
// The three computer levels, network games and the Master, by level number.
constexpr int HighscoreLevels = 5;

// "Beginner", "Advanced", "Expert", "NetworkGame", "Master" for levels 0..4.
const char* LevelWord(int level);
// The store key of a table: the level word, with "Match" for match tables.
std::string HighscoreKey(int level, int type);

THighscoreTable ReadHighscores(const SettingsStore& store, int level, int type);
// Writes all ten places.
void WriteHighscores(SettingsStore& store, int level, int type, const THighscoreTable& table);

// Places a margin in the table: nothing (0) when it is not above place 10;
// else the place 1..10 it took, below any equal score, the rest moving down.
int PlaceHighscore(THighscoreTable& table, int32_t margin, const std::string& date);

constexpr int MatchHistoryLines = 100;

// Ends the line of a match that went on from the partner's saved game: its
// totals were not verified by the rules. Older versions show it as written.
inline constexpr const char* PartnersSaveMark = " [from the partner's saved game]";
std::string MatchHistoryLine(const std::string& when, const std::string& player,
                             const std::string& opponent, int32_t playerTotal,
                             int32_t opponentTotal, bool fromPartnersSave = false);
// A stored line read back into its parts, for showing it in the player's
// language; nothing when the line is not of that form. Names may hold the
// separators: the winner, which is one of the two, settles where they end.
struct TMatchHistoryEntry {
  std::string When, Player, Opponent, Winner;
  int32_t PlayerTotal = 0, OpponentTotal = 0;
  bool FromPartnersSave = false;
  bool operator==(const TMatchHistoryEntry&) const = default;
};
std::optional<TMatchHistoryEntry> ParseMatchHistoryLine(const std::string& line);
// Every line moves one down (the last drops out) and line 0 becomes line.
void PushMatchHistory(SettingsStore& store, const std::string& line);
// The 100 lines, newest first, empty ones included.
std::array<std::string, MatchHistoryLines> ReadMatchHistory(const SettingsStore& store);

}  // namespace canasta
