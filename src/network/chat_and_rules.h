// The chat and the rule comparison of a session, for programs without
// windows (canasta-cli, tests): the lines the chat window would show, the
// rows of the rule-difference list, and whether that list would be up. The
// window program keeps the same things in its chat and rule-difference
// windows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/chat_log.h"
#include "network/rule_differences.h"
#include "network/session.h"

namespace canasta {
class IMatchEvents;
class TGame;
}  // namespace canasta

namespace canasta::net {

class TChatAndRules : public ISessionUi {
 public:
  void OpenChatWindow() override;
  void CloseChatWindows() override;
  // A line from the partner, or the connection's own welcome.
  void AddChatLine(const std::string& line) override;
  void CompareRules(const TRules& mine, const TRules& theirs) override;
  // The partner's saved game is resumed on ResumeAnswer's yes; declined
  // while it is unset.
  std::function<bool(const TText&)> ResumeAnswer;
  std::optional<bool> AskToResume(const TText& question) override {
    return ResumeAnswer && ResumeAnswer(question);
  }

  // The player types a line: "Name: text" goes to the partner and into the log.
  void Say(TSession& session, const std::string& text);
  // "&Rule Differences...": compares again with the partner's last rules.
  void ShowRuleDifferences(const TRules& mine);
  // "Use Opponent's Rules": the partner's rules in memory only; the session
  // hears of the change and sends RULES. False before any RULES arrived.
  bool UseOpponentsRules(TGame& game);

  bool ChatOpen() const { return chatOpen_; }
  bool DifferencesShown() const { return differencesShown_; }
  const TChatLog& Log() const { return log_; }
  const TRuleComparison& Comparison() const { return comparison_; }

 private:
  bool chatOpen_ = false;
  bool differencesShown_ = false;
  TChatLog log_;
  TRuleComparison comparison_;
};

}  // namespace canasta::net
