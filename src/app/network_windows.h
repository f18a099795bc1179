// The two windows of a network connection, chat and rule differences, and
// what passes between them and the game. They exist from the handshake until
// Disconnect. The connection hands in what the partner sent (ChatReceived,
// RulesReceived); what the player does here leaves through TLinks.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <string>

#include "engine/rules.h"
#include "network/rule_differences.h"

class QKeyEvent;
class QScreen;
class QWidget;

namespace canasta {

class SettingsStore;
class TfmChat;
class TfmRuleDifferences;

class TNetworkWindows : public QObject {
  Q_OBJECT
 public:
  struct TLinks {
    // A chat line for the partner.
    std::function<void(const std::string&)> SendChat;
    // The rules the local game plays by now.
    std::function<TRules()> LocalRules;
    // The player adopts the partner's rules: set them in memory (not in the
    // settings) and tell the partner.
    std::function<void(const TRules&)> AdoptRules;
  };

  static constexpr const char* WelcomeText =
      QT_TR_NOOP("Resize window to see more text, right-click to change font.");

  TNetworkWindows(SettingsStore& store, QWidget* mainWindow, TLinks links);
  ~TNetworkWindows() override;

  // The connection is made: the chat window opens (on top when the setting
  // says so) and the rule-difference window is made, hidden.
  void Open(const std::string& netPlayerName);
  // "Connection established with NAME. ..." in the chat.
  void Welcome(const std::string& opponentName);
  // Disconnect: both windows go (the chat's place is written) and nothing
  // of the partner's rules is kept.
  void Close();
  bool IsOpen() const { return chat_ != nullptr; }

  // What the partner sent; ignored while no connection is open.
  void ChatReceived(const std::string& line);
  void RulesReceived(const TRules& rules);
  // "&Rule Differences..." and the rules dialog's OK: compares the local
  // rules with the partner's last ones.
  void ShowRuleDifferences();
  // The menu command: the same comparison, and an answer when there is
  // nothing to list.
  void RuleDifferencesCommand();
  static constexpr const char* SameRulesText =
      QT_TR_NOOP("Your rules and your opponent's rules are the same.");
  static constexpr const char* RulesNotKnownText =
      QT_TR_NOOP("Your opponent's rules have not arrived yet.");
  // "&Chat window always on top".
  void SetChatOnTop(bool on);
  // A key typed in the main window during a network game; true when the
  // chat took it.
  bool KeyTyped(QKeyEvent* event);

  TfmChat* Chat() const { return chat_.get(); }
  TfmRuleDifferences* Differences() const { return differences_.get(); }
  const net::TRuleComparison& Comparison() const { return comparison_; }

 private:
  void UseOpponentsRules();
  // Where the chat opens when it has no place of its own (ChatPlace).
  QPoint FreeChatPlace(const QScreen* screen) const;

  SettingsStore& store_;
  QWidget* mainWindow_;
  TLinks links_;
  std::unique_ptr<TfmChat> chat_;
  std::unique_ptr<TfmRuleDifferences> differences_;
  net::TRuleComparison comparison_;
};

}  // namespace canasta
