// The engine's host in the Qt program: card animation and pauses that block
// the window thread while still painting, repaints of the table, the status
// bar, message boxes, the scoring dialogs and the who-draws-first notice.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/game.h"
#include "online/result_mail.h"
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
  bool Blocking() const { return blockDepth_ > 0; }

  std::function<void()> OnQuit;
  // "Send &Result" in the end-of-match dialog of a network game: the dialog
  // (to parent the address prompt) and the mail its texts make.
  std::function<void(QWidget* dialog, const TResultMail& mail)> OnSendResult;

  // IHost
  void MoveCardAnimated(const TCard& card, int32_t fromX, int32_t fromY, int32_t toX,
                        int32_t toY) override;
  void Pause(int32_t milliseconds) override;
  void RepaintArea(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void RepaintAll() override;
  void SetBusyCursor(bool busy) override;
  bool MessageBox(TMessageKind kind, const std::string& text) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& proposed) override;
  void ShowScoring(const THandResult& hand) override;
  bool ShowGameOver(const TMatchResult& match) override;
  void ShowStatus(const std::string& text, bool hint) override;
  void SetRulesMenuHint(const std::string& hint) override;
  void SetUndoEnabled(bool enabled) override;
  void SetEndHandButton(bool visible, bool enabled) override;
  void ShowWhoDrawsFirst(const std::string& text) override;
  void Quit() override;

  // The who-draws-first notice while it is shown, else null.
  QWidget* WhoDrawsFirstNotice() const { return notice_; }

 private:
  // Runs the event loop for ms milliseconds while ignoring the player's input.
  void BlockingWait(int ms);
  void ShowMoving(const QPixmap& picture, QPoint at);
  void TurnOpponentHand(bool faceUp);

  QWidget* table_;
  TStatusBar* status_;
  TGame* game_ = nullptr;
  TPictureSource pictures_;
  QPointer<QAction> undoMeld_, undoAll_, rules_;
  QPointer<QAbstractButton> endHand_;
  QLabel* moving_;
  std::vector<QPoint> lastPath_;
  bool animating_ = false;
  int blockDepth_ = 0;
  int busyDepth_ = 0;
  QPointer<QLabel> notice_;
  QTimer tmWhoseTurn_;
  std::vector<uint8_t> savedFaceUp_;
};

}  // namespace canasta
