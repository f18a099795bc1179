// "Replay a Hand...": the kept match records, newest first (date, names,
// level, hands, totals), and the hands of the one chosen with their scores.
// A record that cannot be read whole says why under the lists; the hands it
// holds up to there can still be chosen.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "records/match_record.h"

class QDialogButtonBox;
class QLabel;
class QListWidget;

namespace canasta {

class TfmReplayChoice : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* NoRecordsText = QT_TR_NOOP("No match has been recorded yet.");

  // The records of folder; the newest is chosen first.
  explicit TfmReplayChoice(const std::string& folder, QWidget* parent = nullptr);

  // The match and hand chosen (valid once accepted).
  const TRecordRead& Match() const;
  // The hand's index in the match; nullopt when none is chosen.
  std::optional<size_t> Hand() const;

  QListWidget* lbMatches;
  QListWidget* lbHands;
  QLabel* lbProblem;  // what is wrong with the chosen record, if anything
  QDialogButtonBox* buttons;

 private:
  void MatchChosen();
  std::vector<int> numbers_;  // newest first, as listed
  std::vector<TRecordRead> reads_;
};

// The line of a match in the list, and of a hand.
QString MatchLine(const TMatchRecord& match);
QString HandLine(const THandRecord& hand);
// A level's name in the player's language; "Partner" for a network match.
QString LevelText(uint8_t level);

}  // namespace canasta
