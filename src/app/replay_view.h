// The replay of a recorded hand on the table: the position after each move
// with both hands face up, stepped with buttons and keys (Right/Left,
// Home/End, Space to play at the chosen speed, Escape back to the game),
// and a status bar of its own saying each move. It holds its own copy of
// the hand; the live game is neither shown nor touched here.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "layout/layout.h"
#include "records/hand_replay.h"
#include "table/shown_table.h"

class QComboBox;
class QPushButton;

namespace canasta {

class TCardPictures;
class TReplayReview;
class TStatusBar;

// The position as the replay shows it: the opponent's cards face up too.
TShownTable ReplayShown(const TGameState& position, const TLayout& layout);

class TReplayView : public QWidget {
  Q_OBJECT
 public:
  // The pauses between moves while playing, slowest first.
  static constexpr int SpeedMillis[] = {2000, 1000, 400};
  static constexpr int DefaultSpeed = 1;
  // The widest the review's panel over the table grows.
  static constexpr int ReviewWidth = 300;

  explicit TReplayView(const TCardPictures& pictures, QWidget* parent = nullptr);
  ~TReplayView() override;

  // Shows hand `hand` of match from its deal, at the table's layout.
  void Start(TMatchRecord match, size_t hand, const TLayout& layout, const QColor& background);
  void SetTableLayout(const TLayout& layout);
  const THandReplay& Replay() const { return *replay_; }
  const TMatchRecord& Match() const { return match_; }

  // The moves shown so far: 0 is the deal, Replay().MoveCount() the last.
  size_t Step() const { return step_; }
  void GoTo(size_t step);
  void Next();
  void Previous();
  void ToStart() { GoTo(0); }
  void ToEnd();
  // Plays on by the timer at the chosen speed, until the last move.
  void SetPlaying(bool playing);
  bool Playing() const { return timer_.isActive(); }
  const QTimer& PlayTimer() const { return timer_; }
  // What the table shows now.
  const TShownTable& Shown() const { return shown_; }
  TStatusBar* Status() const { return status_; }
  // The Master's review of the shown hand, over the table once asked for.
  TReplayReview* Review() const { return review_; }
  void StartReview();
  // Cancels a running review and waits for it (the replay closing).
  void StopReview();

  QPushButton* bnStart;
  QPushButton* bnPrevious;
  QPushButton* bnNext;
  QPushButton* bnEnd;
  QPushButton* bnPlay;
  QComboBox* cbSpeed;
  // Starts the Master's review of the hand.
  QPushButton* bnReview;
  QPushButton* bnBack;

 signals:
  // The player asked for the live game again (the button or Escape).
  void BackToGame();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  class TCanvas;
  void Show();
  // The controls to the table's top right corner.
  void PlaceControls();
  QString StepText() const;
  const TCardPictures& pictures_;
  TCanvas* canvas_;
  QWidget* controls_;
  TStatusBar* status_;
  TReplayReview* review_;
  TMatchRecord match_;
  size_t hand_ = 0;
  std::unique_ptr<THandReplay> replay_;
  size_t step_ = 0;
  TLayout layout_;
  TShownTable shown_;
  QTimer timer_;
};

}  // namespace canasta
