/*
 * Keeps high score tables and a match history in a settings store. Each table's key is a level
 * word plus an optional "Match", and each place's score, name and date are stored under that key.
 * PlaceHighscore changes only the table in memory; storing it takes WriteHighscores. The history
 * is a fixed number of numbered lines with the newest at 0. MatchHistoryLine builds a line and
 * ParseMatchHistoryLine reads one back, with the partners' save mark stripped and restored as a
 * flag.
 */
#include "records/highscores.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "storage/settings_keys.h"

namespace canasta {

namespace {

std::string HistoryPath(int i) {
  return NumberedPath(setting::MatchHistory.Path, i);
}

// "Expert\\Score3": a value of place r of a table.
template <typename T>
std::string PlacePath(const std::string& key, const TSettingKey<T>& value, int r) {
  return key + "\\" + NumberedPath(value.Path, r);
}

}  // namespace

const char* LevelWord(int level) {
  static const char* const words[HighscoreLevels] = {"Beginner", "Advanced", "Expert",
                                                     "NetworkGame", "Master"};
  // A level out of range falls back to the first word, so level 7 reads and writes the "Beginner"
  // table.
  return level >= 0 && level < HighscoreLevels ? words[level] : words[0];
}

std::string HighscoreKey(int level, int type) {
  // Level 2 with MatchHighscore gives "ExpertMatch"; any other type gives plain "Expert".
  return std::string(LevelWord(level)) + (type == MatchHighscore ? "Match" : "");
}

THighscoreTable ReadHighscores(const SettingsStore& store, int level, int type) {
  const std::string key = HighscoreKey(level, type);
  THighscoreTable t;
  // Places are numbered from 1 in the stored paths but from 0 in the table.
  for (int r = 1; r <= HighscorePlaces; ++r) {
    THighscoreEntry& e = t[r - 1];
    e.Score = store.ReadSetting(PlacePath(key, setting::HighscoreScore, r),
                                setting::HighscoreScore.Default);
    e.Name = store.ReadSetting(PlacePath(key, setting::HighscoreName, r),
                               setting::HighscoreName.Default);
    e.Date = store.ReadSetting(PlacePath(key, setting::HighscoreDate, r),
                               setting::HighscoreDate.Default);
  }
  return t;
}

void WriteHighscores(SettingsStore& store, int level, int type, const THighscoreTable& t) {
  const std::string key = HighscoreKey(level, type);
  for (int r = 1; r <= HighscorePlaces; ++r) {
    const THighscoreEntry& e = t[r - 1];
    store.WriteSetting(PlacePath(key, setting::HighscoreScore, r), e.Score);
    store.WriteSetting(PlacePath(key, setting::HighscoreName, r), e.Name);
    store.WriteSetting(PlacePath(key, setting::HighscoreDate, r), e.Date);
  }
}

int PlaceHighscore(THighscoreTable& t, int32_t margin, const std::string& date) {
  // The most negative margin has no positive counterpart in 32 bits.
  const int32_t m = margin == INT32_MIN ? INT32_MAX : std::abs(margin);
  // A margin equal to the last place's score does not enter, so ties never push an entry out.
  if (m <= t[HighscorePlaces - 1].Score) return 0;
  int place = HighscorePlaces;  // 1-based; moves up past every lower score
  while (place > 1 && t[place - 2].Score < m) --place;
  // Shifts the entries from the new place down one; the last place's entry is lost.
  for (int i = HighscorePlaces - 1; i >= place; --i) t[i] = t[i - 1];
  t[place - 1] = {m, date, {}};
  return place;
}

std::string MatchHistoryLine(const std::string& when, const std::string& player,
                             const std::string& opponent, int32_t playerTotal,
                             int32_t opponentTotal, bool fromPartnersSave) {
  // Equal totals name the opponent.
  const std::string& winner = playerTotal > opponentTotal ? player : opponent;
  // Gives for example "when: A - B: 120 - 80, winner: A", followed by the mark when the match came
  // from a partners' save.
  return when + ": " + player + " - " + opponent + ": " + std::to_string(playerTotal) + " - " +
         std::to_string(opponentTotal) + ", winner: " + winner +
         (fromPartnersSave ? PartnersSaveMark : "");
}

namespace {

std::optional<TMatchHistoryEntry> ParseUnmarkedLine(const std::string& line) {
  const std::string winnerMark = ", winner: ";
  // The totals stand between the last ": " before the winner and the winner.
  for (size_t w = line.rfind(winnerMark); w != std::string::npos && w > 0;
       w = line.rfind(winnerMark, w - 1)) {
    const size_t colon = line.rfind(": ", w);
    if (colon == std::string::npos) continue;
    int32_t a = 0, b = 0;
    char rest = 0;
    // Only exactly two numbers are accepted; anything after the second makes sscanf fill the
    // trailing character and return 3.
    if (std::sscanf(line.substr(colon + 2, w - colon - 2).c_str(), "%d - %d%c", &a, &b, &rest) != 2)
      continue;
    const std::string winner = line.substr(w + winnerMark.size());
    const std::string head = line.substr(0, colon);  // "when: player - opponent"
    for (size_t c = head.find(": "); c != std::string::npos; c = head.find(": ", c + 1)) {
      const std::string names = head.substr(c + 2);
      for (size_t d = names.find(" - "); d != std::string::npos; d = names.find(" - ", d + 1)) {
        TMatchHistoryEntry e{
            head.substr(0, c), names.substr(0, d), names.substr(d + 3), winner, a, b, false};
        // A split counts only if rebuilding the line from it gives the same text, which also
        // checks that the winner agrees with the totals.
        if (MatchHistoryLine(e.When, e.Player, e.Opponent, a, b) == line) return e;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TMatchHistoryEntry> ParseMatchHistoryLine(const std::string& markedLine) {
  const std::string_view mark = PartnersSaveMark;
  const bool marked = markedLine.ends_with(mark);
  const std::string line =
      marked ? markedLine.substr(0, markedLine.size() - mark.size()) : markedLine;
  auto entry = ParseUnmarkedLine(line);
  if (entry) entry->FromPartnersSave = marked;
  return entry;
}

void PushMatchHistory(SettingsStore& store, const std::string& line) {
  // Copies from the oldest kept line back to the newest, so each line is read before it is
  // overwritten; the last line is dropped.
  for (int i = MatchHistoryLines - 2; i >= 0; --i)
    store.WriteSetting(HistoryPath(i + 1),
                       store.ReadSetting(HistoryPath(i), setting::MatchHistory.Default));
  store.WriteSetting(HistoryPath(0), line);
}

std::array<std::string, MatchHistoryLines> ReadMatchHistory(const SettingsStore& store) {
  std::array<std::string, MatchHistoryLines> lines;
  for (int i = 0; i < MatchHistoryLines; ++i)
    lines[i] = store.ReadSetting(HistoryPath(i), setting::MatchHistory.Default);
  return lines;
}

}  // namespace canasta
