// Writes the record of every match a game plays (match_record.h), as it is
// played: the window and canasta-cli subscribe one to their game's events.
// A network game records what this side saw: the deal of a network hand
// carries the whole stock, the partner's hand within it, so its deck is
// written only once the hand is over and the partner's cards are counted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/match_events.h"
#include "records/match_record.h"

namespace canasta {

class TGame;

class TMatchRecorder : public IMatchEvents {
 public:
  // folder: where the records go; program: the version they name.
  TMatchRecorder(const TGame& game, std::string folder, std::string program);
  ~TMatchRecorder() override = default;

  // The date and time a record starts, "YYYY-MM-DD HH:MM" in UTC.
  std::function<std::string()> Now;
  // The player started a new match: the next deal opens a new record.
  void NewMatch() { matchOver_ = true; }
  // A saved game replaced the position: its moves belong to no recorded
  // deal, so nothing is written until the next one (a new record).
  void PositionLoaded() {
    handOpen_ = false;
    matchOver_ = true;
  }
  // The record being written (empty before the first deal).
  const std::string& Path() const { return writer_.Path(); }
  // Why no record could be written, the first time it failed (else empty).
  const std::string& Problem() const { return problem_; }

  void HandDealt() override;
  void HandEnded(const THandResult& hand) override;
  void MatchEnded(const TMatchResult& match) override;
  void RulesChanged(const TRules& rules) override;
  void MoveApplying(TSide side, const TMove& move) override;
  void LevelTurnBegan(TSide side, bool framed) override;
  void LevelDrew(TSide side) override;
  void LevelTurnEnded(TSide side, bool closes) override;

 private:
  void OpenRecord();
  void Write(const TRecordStep& step);
  void NoteCardsShown();
  static size_t Index(TSide side) { return side == TSide::Player ? 0 : 1; }

  const TGame& game_;
  std::string folder_, program_, problem_;
  std::string header_;  // the record's head, until the first hand's is written
  TMatchRecordWriter writer_;
  bool matchOver_ = true, handOpen_ = false;
  bool partnerDeal_ = false, deckHidden_ = false, shown_ = false;
  int hands_ = 0;
  std::pair<int32_t, int32_t> totals_{0, 0};
  std::array<TCardId, DeckSize> stock_{};
  // The hand each level turn under way began in, per side: a turn that
  // ended its hand and dealt the next one closes nothing in the new hand.
  std::array<std::vector<int>, 2> turns_;
};

// The records' folder: "matches" in the per-user data folder (made when the
// first record is written).
std::string MatchRecordsFolder();

// Now as a record starts it: "YYYY-MM-DD HH:MM" in UTC.
std::string RecordTimeNow();

}  // namespace canasta
