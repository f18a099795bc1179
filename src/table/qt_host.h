// The engine's host in the Qt program: every request of the engine (card
// movements, pauses, repaints, the status bar, notices, the scoring dialogs,
// the who-draws-first notice) joins the show queue with the table as it then
// stood, and is played from there with timers once the engine call returns.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

#include "engine/game.h"
#include "layout/table_input.h"
#include "online/result_mail.h"
#include "table/show_queue.h"
#include "table/table_painter.h"

namespace canasta {

class TStatusBar;

// The engine's code of a Qt key (virtual-key numbering: F1 0x70, digits and
// letters as their upper-case characters); 0 for a key it does not know.
int VirtualKey(int qtKey);
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers);

class TQtHost : public QObject, public IHost {
  Q_OBJECT
 public:
  static constexpr int HighlightMillis = 400;
  static constexpr int WhoseTurnMillis = 1500;

  // table: the widget the table is painted on; status: its status bar.
  TQtHost(QWidget* table, TStatusBar* status);
  ~TQtHost() override;

  void SetGame(TGame* game) { game_ = game; }
  // The layout the table is shown in: the engine's places become its
  // pixels when they are asked for, and the queued tables carry it.
  TLayout Layout;
  void SetPictures(TPictureSource pictures) { pictures_ = std::move(pictures); }
  void SetUndoActions(QAction* undoMeld, QAction* undoAll);
  void SetRulesAction(QAction* rules) { rules_ = rules; }
  void SetEndHandControl(QAbstractButton* button) { endHand_ = button; }

  // "Settings\\Card Movement" and "Settings\\Card Speed".
  bool CardMovement = true;
  int CardSpeed = 10;
  // Time each animation step is shown. The step count is what matters; a
  // step must still stay on the screen long enough to be seen.
  int StepMillis = 4;

  // Steps of a move by dx, dy at a speed 0..10: the distance over
  // (speed * 4 + 1), rounded to the nearest whole number.
  static int AnimationSteps(int32_t dx, int32_t dy, int speed);
  // The move with the optional flash of the card at its end point.
  void MoveCardAnimatedEx(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                          bool highlight);
  // Where the last animation showed the card, one point per step.
  const std::vector<QPoint>& LastPath() const { return lastPath_; }
  // The picture and style the moving card is shown with now (tests).
  const QLabel* MovingCard() const { return moving_; }

  // The queue of what is still to be shown, and the table to paint now.
  TShowQueue& Queue() { return queue_; }
  const TShownTable* Shown() const { return queue_.Shown(); }
  // Runs f in its turn among the engine's requests (a sound with its move).
  void Later(std::function<void()> f);
  // The window's own commands ask and tell at once, outside any engine call:
  // true for Yes (a confirmation) or after OK.
  bool MessageNow(TMessageKind kind, const TText& text);

  std::function<void()> OnQuit;
  // Lets the computer think its turn over apart (the window's thinker);
  // without it the computer thinks inside the engine's call.
  std::function<bool(uint32_t ticket)> OnThinkApart;
  // "Send &Result" in the end-of-match dialog of a network game: the dialog
  // (to parent the address prompt) and the mail its texts make.
  std::function<void(QWidget* dialog, const TResultMail& mail)> OnSendResult;

  // IHost
  void MoveCardAnimated(const TCard& card, const TTablePlace& from, const TTablePlace& to) override;
  void Pause(int32_t milliseconds) override;
  void TableChanged(const TTableChange& change) override;
  // A part of the table painted again in its turn among the engine's requests.
  void RepaintArea(const QRect& area);
  void RepaintAll() override;
  void SetBusyCursor(bool busy) override;
  void MessageBox(TMessageKind kind, const TText& text) override;
  void ShowScoring(const THandResult& hand) override;
  std::optional<bool> ShowGameOver(const TMatchResult& match) override;
  void ShowStatus(const TText& text, bool hint) override;
  void SetRulesMenuHint(const TText& hint) override;
  void SetUndoEnabled(bool enabled) override;
  void SetEndHandButton(bool visible, bool enabled) override;
  void ShowWhoDrawsFirst(const TText& text) override;
  void Quit() override;
  bool Presenting() const override { return queue_.Playing(); }
  bool ThinkApart(uint32_t ticket) override { return OnThinkApart && OnThinkApart(ticket); }

  // The who-draws-first notice while it is shown, else null.
  QWidget* WhoDrawsFirstNotice() const { return notice_; }

 private:
  // Queues a step with the table as it stands now.
  void Push(TShowQueue::TPlay play);
  void Animate(const TCard& card, QPoint from, QPoint to, bool highlight);
  void AnimationStep();
  void EndAnimation();
  void ShowMoving(const QPixmap& picture, QPoint at);
  void OpenMessage(TMessageKind kind, const QString& text);
  void OpenScoring(const THandResult& hand);
  void OpenGameOver(const TMatchResult& match);
  void OpenWhoDrawsFirst(const QString& text);
  void ShowRulesMenuHint(const QString& hint);

  QWidget* table_;
  TStatusBar* status_;
  TGame* game_ = nullptr;
  TPictureSource pictures_;
  QPointer<QAction> undoMeld_, undoAll_, rules_;
  QPointer<QAbstractButton> endHand_;
  QLabel* moving_;
  std::vector<QPoint> lastPath_;
  int busyDepth_ = 0;
  QPointer<QLabel> notice_;
  QTimer tmWhoseTurn_;
  TShowQueue queue_;
  // The card movement being played: its picture, path and end.
  struct TMovement {
    QPixmap Picture;
    QPoint From, To;
    double X = 0, Y = 0, Dx = 0, Dy = 0;
    int Steps = 0, Done = 0;
    bool Highlight = false;
  } movement_;
  QTimer tmStep_;
};

// Hands a listener the match events it shows or plays (sounds, the ends of
// hands and matches) in their turn among the engine's requests: a card is
// heard when it is seen to move, and the Hall of Fame opens after the hand's
// scoring, as the player sees the hand end.
class TEventsInTurn : public IMatchEvents {
 public:
  TEventsInTurn(TQtHost& host, IMatchEvents& listener) : host_(host), listener_(listener) {}
  void Sound(TSoundEvent event, int32_t selector) override {
    Defer([this, event, selector] { listener_.Sound(event, selector); });
  }
  void HandEnded(const THandResult& hand) override {
    Defer([this, hand] { listener_.HandEnded(hand); });
  }
  void MatchEnded(const TMatchResult& match) override {
    Defer([this, match] { listener_.MatchEnded(match); });
  }
  // Delivers at once what still waits (the window closes before its turn).
  void Flush() {
    while (!pending_.empty()) RunNext();
  }

 private:
  void Defer(std::function<void()> f) {
    pending_.push_back(std::move(f));
    host_.Later([this] { RunNext(); });
  }
  void RunNext() {
    if (pending_.empty()) return;
    const std::function<void()> f = std::move(pending_.front());
    pending_.pop_front();
    f();
  }
  TQtHost& host_;
  IMatchEvents& listener_;
  std::deque<std::function<void()>> pending_;
};

}  // namespace canasta
