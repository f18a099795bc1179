/*
 * Builds the main window's menu bar: four menus (Game, Options, Network, Help) whose actions are
 * made by Add and handed back in a TMainMenu that holds a pointer to each one. Each menu is a
 * TShortcutsMenu, so an item with two key sequences shows both. Only nine actions start enabled
 * (New, Exit, Rules, Full Screen, Online, Contacts, Lobby, Help Topics, About); the rest stay off
 * until other code enables them. SetNetworkMenuConnected later switches the connection-dependent
 * items, and All lists every action for code that must treat them together.
 */
#include "app/menus.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

#include "engine/text.h"

namespace canasta {
namespace {

// A menu that shows every shortcut of an item ("F2, Ctrl+N"), where Qt
// shows only the first.
class TShortcutsMenu : public QMenu {
 public:
  TShortcutsMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

 protected:
  // Qt calls this for each item it sizes or paints. Items with fewer than two shortcuts return
  // early and keep Qt's own text and width. For the others, the text after the tab becomes the
  // full list, so "&New\tF2" turns into "&New\tF2, Ctrl+N".
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenu::initStyleOption(option, action);
    if (!action || action->shortcuts().size() < 2) return;
    // section keeps only the caption before the first tab, which drops the single shortcut Qt put
    // there.
    option->text = option->text.section('\t', 0, 0) + '\t' + ShortcutsText(action);
    // Qt reserves room for the first shortcut only.
    int widest = option->reservedShortcutWidth;
    // The widest multi-shortcut list among all of this menu's actions sets the column width. Every
    // such item then reserves the same room, and their key texts line up without clipping.
    const QFontMetrics metrics(option->font);
    for (const QAction* a : actions())
      if (a->shortcuts().size() > 1)
        widest = std::max(widest, metrics.horizontalAdvance(ShortcutsText(a)));
    option->reservedShortcutWidth = widest;
  }
};

// The action starts disabled unless enabled is true. A hint of the form "short|long" gives only
// the part after its first bar as the status tip, so "A|B" yields "B"; a hint without a bar is
// used whole.
QAction* Add(QMenu* menu, const char* name, const QString& caption, const QString& hint,
             const QList<QKeySequence>& shortcuts = {}, bool enabled = false) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  QString tip = hint;
  if (const int bar = tip.indexOf('|'); bar >= 0) tip = tip.mid(bar + 1);
  action->setStatusTip(tip);
  if (!shortcuts.isEmpty()) action->setShortcuts(shortcuts);
  action->setEnabled(enabled);
  return action;
}

// The menu is parented to the bar, so the bar owns it and its actions.
QMenu* AddMenu(QMenuBar* bar, const QString& title) {
  auto* menu = new TShortcutsMenu(title, bar);
  bar->addMenu(menu);
  return menu;
}

}  // namespace

// Each sequence is written in the platform's native form and the sequences are joined with ", ",
// giving for example "F2, Ctrl+N". An action without shortcuts gives an empty string.
QString ShortcutsText(const QAction* action) {
  QStringList keys;
  for (const QKeySequence& key : action->shortcuts())
    keys << key.toString(QKeySequence::NativeText);
  return keys.join(", ");
}

// Holds all 28 actions that BuildMenuBar makes, in menu order. A new menu item must be added here
// as well, or code that walks All will not reach it.
std::vector<QAction*> TMainMenu::All() const {
  return {New1,
          Load1,
          Save1,
          UndoMeld1,
          UndoAll1,
          Hint1,
          Hiscores1,
          WinRatio1,
          MatchHistory1,
          ReplayHand1,
          Exit1,
          Rules1,
          Customize1,
          Decks1,
          Sound1,
          Ladder1,
          FullScreen1,
          ConnecttoPartner1,
          ShowRuleDifferences1,
          StopWaiting1,
          ChatWindowontop,
          Online1,
          Contacts1,
          Lobby1,
          HelpTopics1,
          CanastaHomePage1,
          CheckUpgrade1,
          About1};
}

// TMainMenu is returned by value and holds only pointers. The actions belong to their menus, which
// belong to bar.
TMainMenu BuildMenuBar(QMenuBar* bar) {
  TMainMenu m;
  QMenu* game = AddMenu(bar, TMainMenu::tr("&Game"));
  m.New1 = Add(game, "New1", TMainMenu::tr("&New"),
               TMainMenu::tr("Start a new game; the current game is aborted"),
               {Qt::Key_F2, Qt::CTRL | Qt::Key_N}, true);
  m.Load1 = Add(game, "Load1", TMainMenu::tr("&Load..."), TMainMenu::tr("Load a saved game"),
                {Qt::Key_F3, Qt::CTRL | Qt::Key_O});
  m.Save1 = Add(game, "Save1", TMainMenu::tr("&Save..."), TMainMenu::tr("Save the current game"),
                {Qt::Key_F4, Qt::CTRL | Qt::Key_S});
  game->addSeparator();
  m.UndoMeld1 = Add(game, "UndoMeld1", TMainMenu::tr("&Undo Meld"),
                    TMainMenu::tr("Take back the last meld of this turn"),
                    {Qt::Key_Delete, Qt::CTRL | Qt::Key_Z});
  m.UndoAll1 = Add(game, "UndoAll1", TMainMenu::tr("Undo &All"),
                   TMainMenu::tr("Take back all melds of this turn"), {Qt::CTRL | Qt::Key_Delete});
  m.Hint1 = Add(game, "Hint1", TMainMenu::tr("H&int"),
                TMainMenu::tr("Show the move the Master would make in your place"), {Qt::Key_H});
  game->addSeparator();
  m.Hiscores1 = Add(game, "Hiscores1", TMainMenu::tr("&Hiscores..."),
                    TMainMenu::tr("Show the Canasta Hall of Fame"));
  m.WinRatio1 = Add(game, "WinRatio1", TMainMenu::tr("&Win Ratio..."),
                    TMainMenu::tr("Show the wins and losses of a player"));
  m.MatchHistory1 = Add(game, "MatchHistory1", TMainMenu::tr("&Match History..."),
                        TMainMenu::tr("Show the results of the last matches"));
  m.ReplayHand1 = Add(game, "ReplayHand1", TMainMenu::tr("&Replay a Hand..."),
                      TMainMenu::tr("Show a recorded hand again, move by move"));
  game->addSeparator();
  m.Exit1 = Add(game, "Exit1", TMainMenu::tr("E&xit"), TMainMenu::tr("Quit Canasta"),
                {Qt::CTRL | Qt::Key_Q}, true);

  QMenu* options = AddMenu(bar, TMainMenu::tr("&Options"));
  // The hint is translated in the engine's text context, so it shares that translation with the
  // engine's own text.
  m.Rules1 = Add(options, "Rules1", TMainMenu::tr("&Rules..."),
                 QCoreApplication::translate(EngineTextContext, RulesMenuHint), {}, true);
  m.Customize1 =
      Add(options, "Customize1", TMainMenu::tr("&Customize..."),
          TMainMenu::tr("Change the table, the players, the computer level and the controls"));
  m.Decks1 = Add(options, "Decks1", TMainMenu::tr("&Decks..."),
                 TMainMenu::tr("Choose the backs of the two decks"));
  m.Sound1 = Add(options, "Sound1", TMainMenu::tr("S&ound..."),
                 TMainMenu::tr("Choose the sound effects and the music"));
  m.Ladder1 = Add(options, "Ladder1", TMainMenu::tr("&Ladder..."),
                  TMainMenu::tr("Settings for reporting network matches"));
  options->addSeparator();
  m.FullScreen1 =
      Add(options, "FullScreen1", TMainMenu::tr("&Full Screen"),
          TMainMenu::tr("Show the table alone on the whole screen"), {Qt::Key_F11}, true);
  // Being checkable lets its check mark show whether the table is on the full screen.
  m.FullScreen1->setCheckable(true);

  QMenu* network = AddMenu(bar, TMainMenu::tr("&Network"));
  m.ConnecttoPartner1 = Add(network, "ConnecttoPartner1", TMainMenu::tr("&Connect to Opponent..."),
                            TMainMenu::tr("Play against a partner on another computer"));
  m.ShowRuleDifferences1 =
      Add(network, "ShowRuleDifferences1", TMainMenu::tr("&Rule Differences..."),
          TMainMenu::tr("Compare your rules with your partner's"));
  m.StopWaiting1 = Add(network, "StopWaiting1", TMainMenu::tr("&Disconnect"),
                       TMainMenu::tr("End the network connection"));
  // Being checkable lets the item show its on/off state with a check mark.
  m.ChatWindowontop = Add(network, "ChatWindowontop", TMainMenu::tr("&Chat window always on top"),
                          TMainMenu::tr("Keep the chat window above other windows"));
  m.ChatWindowontop->setCheckable(true);
  network->addSeparator();
  m.Online1 = Add(network, "Online1", TMainMenu::tr("&Online..."),
                  TMainMenu::tr("Sign in to play friends anywhere over XMPP"),
                  {Qt::CTRL | Qt::SHIFT | Qt::Key_O}, true);
  m.Contacts1 = Add(network, "Contacts1", TMainMenu::tr("Con&tacts..."),
                    TMainMenu::tr("Your online contacts: add one or invite one to a game"),
                    {Qt::CTRL | Qt::SHIFT | Qt::Key_C}, true);
  m.Lobby1 = Add(network, "Lobby1", TMainMenu::tr("&Lobby..."),
                 TMainMenu::tr("Meet other players online and invite one"),
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_L}, true);

  QMenu* help = AddMenu(bar, TMainMenu::tr("&Help"));
  m.HelpTopics1 = Add(help, "HelpTopics1", TMainMenu::tr("&Help Topics"),
                      TMainMenu::tr("How to play Canasta with this program"), {Qt::Key_F1}, true);
  m.CanastaHomePage1 = Add(help, "CanastaHomePage1", TMainMenu::tr("&Canasta Home Page"),
                           TMainMenu::tr("Visit the Canasta home page"));
  m.CheckUpgrade1 = Add(help, "CheckUpgrade1", TMainMenu::tr("Check &Upgrade..."),
                        TMainMenu::tr("Look for a newer version of Canasta"));
  help->addSeparator();
  m.About1 = Add(help, "About1", TMainMenu::tr("&About..."),
                 TMainMenu::tr("Program name and version"), {}, true);
  return m;
}

// Connect to Opponent and Hint are enabled only when connected is false. Rule Differences,
// Disconnect and Chat-on-top are enabled only when it is true. The other items keep their state.
void SetNetworkMenuConnected(const TMainMenu& menu, bool connected) {
  menu.ConnecttoPartner1->setEnabled(!connected);
  menu.Hint1->setEnabled(!connected);
  menu.ShowRuleDifferences1->setEnabled(connected);
  menu.StopWaiting1->setEnabled(connected);
  menu.ChatWindowontop->setEnabled(connected);
}

}  // namespace canasta
