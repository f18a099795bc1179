// The records of the local players, kept up to date by the end of every hand
// and match: highscores (asking the winner's name), the match history and the
// win and loss counts. It listens to the match events; what it must show or
// ask goes through IRecordsUi, which the window answers with dialogs and the
// headless tools with their scripted answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/match_events.h"
#include "engine/text.h"
#include "records/highscores.h"
#include "records/players.h"

namespace canasta {

class SettingsStore;

class IRecordsUi {
 public:
  virtual ~IRecordsUi() = default;
  // An input box; nullopt when cancelled.
  virtual std::optional<std::string> AskName(const std::string& caption, const std::string& prompt,
                                             const std::string& proposed) = 0;
  // The Hall of Fame on this level and type with place boldPlace (1..10) in bold.
  virtual void ShowHighscores(int level, int type, int boldPlace) = 0;
};

inline constexpr const char* HandHighscoreCaption =
    CANASTA_TEXT("Engine", "Hand Score in Highscore List");
inline constexpr const char* MatchHighscoreCaption =
    CANASTA_TEXT("Engine", "Match Score in Highscore List");
inline constexpr const char* EnterNamePrompt = CANASTA_TEXT("Engine", "Enter your name:");

// Today's date and the present date and time, as the records write them.
std::string TodayText();
std::string NowText();

class TRecords : public IMatchEvents {
 public:
  // sounds receives the "Highscore" sound event.
  TRecords(SettingsStore& store, IRecordsUi& ui, IMatchEvents& sounds);

  TPlayers Players;
  // Dates in the system's short format; the window supplies its locale's.
  std::function<std::string()> Today = TodayText;
  std::function<std::string()> Now = NowText;

  // Reads the players from the store.
  void Load();
  std::string PlayerName() const { return Players.CurrentName(); }

  // A margin (player minus opponent) of a hand or a match against level
  // 0..3; returns the place it took, 0 for none. playerName is the name of
  // this end of hand (the answer to the name prompt replaces it).
  int AddHighscore(int type, int32_t margin, int level, std::string& playerName,
                   const std::string& opponentName);
  void AddMatchHistory(int32_t playerTotal, int32_t opponentTotal, const std::string& playerName,
                       const std::string& opponentName);

  // IMatchEvents
  void HandEnded(const THandResult& hand) override;
  void MatchEnded(const TMatchResult& match) override;

 private:
  SettingsStore& store_;
  IRecordsUi& ui_;
  IMatchEvents& sounds_;
  // This end of hand: the player's name and whether it was asked already.
  std::string handPlayerName_;
  bool nameAsked_ = false;
};

}  // namespace canasta
