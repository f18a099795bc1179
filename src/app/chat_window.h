// The chat window TfmChat ("Canasta Chat") of a network game: the kept lines
// above a one-line input, its font and place remembered in the settings. The
// network plugs in through LineEntered (a line to send) and ReceiveLine (a
// line the partner sent).
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <string>

#include "network/chat_log.h"

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

namespace canasta {

class SettingsStore;

class TfmChat : public QWidget {
  Q_OBJECT
 public:
  static constexpr const char* Caption = QT_TR_NOOP("Canasta Chat");
  static constexpr int FlashMillis = 200;
  // The input is this much taller than the font's character height.
  static constexpr int InputExtraHeight = 9;
  static inline const QColor FlashColor{255, 255, 128};

  // Created on connecting. freePlace (see ChatPlace) is the place when none
  // is stored or the stored one lies off screen.
  TfmChat(SettingsStore& store, QPoint freePlace, QSize screen, bool stayOnTop,
          QWidget* parent = nullptr);
  // Destroyed on disconnecting: the place and size are written.
  ~TfmChat() override;

  // The name in front of the player's own lines.
  std::string NetPlayerName;
  // While false (no partner) Enter sends nothing.
  bool SendingAllowed = true;

  void AddChatLine(const std::string& line);
  // A line from the partner: cut, added, the log flashes and the window
  // comes to the front, shown again if it was closed, but not made active.
  void ReceiveLine(const std::string& line);
  // Enter in the input: the line goes out (LineEntered), into the log, and
  // the input is cleared.
  void SendInput();
  // A key typed in the main window during a network game lands in the input
  // and brings the window up.
  void TypeKey(QKeyEvent* event);
  void SetStayOnTop(bool on);
  // "Change &Font...": the font dialog; on OK the font is used and stored.
  void ChangeFont();
  // The font of log and input, as stored on OK of the font dialog.
  void ApplyFont(const QFont& font, const QColor& color);

  const net::TChatLog& Log() const { return log_; }
  QPlainTextEdit* mmChat = nullptr;
  QLineEdit* edChat = nullptr;
  QTimer tmMessage;

 signals:
  void LineEntered(const std::string& line);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ReadFont();
  void WriteFont() const;
  void ReadPlace(QPoint freePlace, QSize screen);
  void WritePlace() const;
  void EndFlash();
  void ShowContextMenu(QWidget* source, const QPoint& pos);
  void LayOut();

  SettingsStore& store_;
  net::TChatLog log_;
  QColor fontColor_;
};

// Where a chat window of size chat opens when it has no place of its own:
// beside the main window (mainFrame) on the screen's free room, right, left,
// below or above it; on a screen the main window fills, inside its right
// edge just below its menu bar (menuBottom), where only the top of the
// partner's hidden hand lies under it, never the menu, the melds or the
// player's hand.
QPoint ChatPlace(const QRect& mainFrame, int menuBottom, QSize chat, const QRect& screen);

// The face stored under "Chat\\Font.Name" as this system shows it: the old
// default face "MS Sans Serif" becomes the system's sans font.
QString ChatFontFamily(const QString& storedName);

}  // namespace canasta
