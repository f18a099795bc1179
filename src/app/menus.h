// The main window's menu bar: every command with its caption, shortcut and
// status-bar hint. Commands whose part of the program is not there yet are
// present but disabled; the main window enables what it connects.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <vector>

class QMenuBar;

namespace canasta {

struct TMainMenu {
  Q_DECLARE_TR_FUNCTIONS(TMainMenu)

 public:
  // &Game
  QAction* New1 = nullptr;
  QAction* Load1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* UndoMeld1 = nullptr;
  QAction* UndoAll1 = nullptr;
  QAction* Hint1 = nullptr;  // H; off against a network partner
  QAction* Hiscores1 = nullptr;
  QAction* WinRatio1 = nullptr;
  QAction* MatchHistory1 = nullptr;
  QAction* ReplayHand1 = nullptr;  // a recorded hand shown again on the table
  QAction* Exit1 = nullptr;
  // &Options
  QAction* Rules1 = nullptr;
  QAction* Customize1 = nullptr;
  QAction* Decks1 = nullptr;
  QAction* Sound1 = nullptr;
  QAction* Ladder1 = nullptr;
  QAction* FullScreen1 = nullptr;  // F11; F11 again or Esc leaves it
  // &Network
  QAction* ConnecttoPartner1 = nullptr;
  QAction* ShowRuleDifferences1 = nullptr;
  QAction* StopWaiting1 = nullptr;
  QAction* ChatWindowontop = nullptr;
  QAction* Online1 = nullptr;    // sign in to an XMPP account
  QAction* Contacts1 = nullptr;  // the account's contacts, to invite one
  QAction* Lobby1 = nullptr;     // the room where players meet
  // &Help
  QAction* HelpTopics1 = nullptr;
  QAction* CanastaHomePage1 = nullptr;
  QAction* CheckUpgrade1 = nullptr;
  QAction* About1 = nullptr;

  std::vector<QAction*> All() const;
};

// The hint of the Rules command while no game is in progress.
inline constexpr const char* RulesMenuHint = "|Adjust the rules of Canasta to your local variant";

// Every shortcut of a command as its menu item shows them ("F2, Ctrl+N").
QString ShortcutsText(const QAction* action);

// Fills bar with the four menus. Only New, Rules, Full Screen, Exit, Help
// Topics and About start enabled; Undo Meld and Undo All follow the undo stack.
TMainMenu BuildMenuBar(QMenuBar* bar);

// Network menu items for "not connected" (only Connect enabled) or for a
// running attempt or connection (Connect disabled, the other three enabled).
void SetNetworkMenuConnected(const TMainMenu& menu, bool connected);

}  // namespace canasta
