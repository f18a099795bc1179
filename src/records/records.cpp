#include "records/records.h"

#include <ctime>

#include "storage/settings_keys.h"

namespace canasta {

namespace {

std::string FormatNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

}  // namespace

// The C library's short forms of the locale in force.
std::string TodayText() {
  return FormatNow("%x");
}

std::string NowText() {
  return FormatNow("%x %X");
}

TRecords::TRecords(SettingsStore& store, IRecordsUi& ui, IMatchEvents& sounds)
    : store_(store), ui_(ui), sounds_(sounds) {}

void TRecords::Load() {
  Players = ReadPlayers(store_);
}

int TRecords::AddHighscore(int type, int32_t margin, int level, std::string& playerName,
                           const std::string& opponentName) {
  THighscoreTable table = ReadHighscores(store_, level, type);
  const int place = PlaceHighscore(table, margin, Today());
  if (place == 0) return 0;
  const bool show = ReadSetting(store_, setting::ShowHighscores);
  if (margin > 0) {
    if (show) {
      sounds_.Sound(TSoundEvent::Highscore, 0);
      if (!nameAsked_) {
        nameAsked_ = true;
        const auto answer =
            ui_.AskName(type == MatchHighscore ? MatchHighscoreCaption : HandHighscoreCaption,
                        EnterNamePrompt, playerName);
        // Cancelling, or an empty answer, keeps the proposed name.
        if (answer && !answer->empty()) playerName = *answer;
      }
    }
    table[place - 1].Name = playerName;
  } else {
    table[place - 1].Name = opponentName;
  }
  WriteHighscores(store_, level, type, table);
  if (show) ui_.ShowHighscores(level, type, place);
  return place;
}

void TRecords::AddMatchHistory(int32_t playerTotal, int32_t opponentTotal,
                               const std::string& playerName, const std::string& opponentName) {
  PushMatchHistory(store_,
                   MatchHistoryLine(Now(), playerName, opponentName, playerTotal, opponentTotal));
}

void TRecords::HandEnded(const THandResult& hand) {
  handPlayerName_ = hand.PlayerName;
  nameAsked_ = false;
  // A hand the rules did not see from its deal never enters the highscores.
  if (!hand.Verified) return;
  AddHighscore(HandHighscore, hand.Player[RowTotal].Value - hand.Opponent[RowTotal].Value,
               hand.Level, handPlayerName_, hand.OpponentName);
  store_.Save();
}

// Follows the HandEnded of the same end of hand, whose name answer it keeps.
void TRecords::MatchEnded(const TMatchResult& match) {
  if (handPlayerName_.empty()) handPlayerName_ = match.PlayerName;
  if (match.FromPartnersSave) {
    // Totals the partner's saved game set are kept as history, marked, but
    // neither enter the highscores nor count as a win or a loss.
    PushMatchHistory(store_, MatchHistoryLine(Now(), handPlayerName_, match.OpponentShortName,
                                              match.PlayerScore, match.OpponentScore, true));
    handPlayerName_.clear();
    store_.Save();
    return;
  }
  AddHighscore(MatchHighscore, match.PlayerScore - match.OpponentScore, match.Level,
               handPlayerName_, match.OpponentShortName);
  AddMatchHistory(match.PlayerScore, match.OpponentScore, handPlayerName_, match.OpponentShortName);
  CountMatch(Players, match.PlayerScore, match.OpponentScore);
  SavePlayers(store_, Players);
  handPlayerName_.clear();
  store_.Save();
}

}  // namespace canasta
