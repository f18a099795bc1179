/*
 * Keeps the chat log, the rule comparison and two flags that say whether the chat window and the
 * difference list would be up. CloseChatWindows resets all four. Incoming lines and rule
 * comparisons are dropped while no chat window is open.
 */
#include "network/chat_and_rules.h"

#include "engine/game.h"

namespace canasta::net {

void TChatAndRules::OpenChatWindow() {
  chatOpen_ = true;
}

void TChatAndRules::CloseChatWindows() {
  chatOpen_ = false;
  differencesShown_ = false;
  log_.Clear();
  comparison_.Clear();
}

void TChatAndRules::AddChatLine(const std::string& line) {
  // Without a chat window (before the handshake) there is nowhere to show it.
  if (chatOpen_) log_.AddChatLine(CutChatLine(line));
}

void TChatAndRules::CompareRules(const TRules& mine, const TRules& theirs) {
  if (!chatOpen_) return;
  differencesShown_ = !comparison_.Compare(mine, theirs).empty();
}

void TChatAndRules::Say(TSession& session, const std::string& text) {
  if (!session.NetConnected) return;
  const std::string line = OutgoingChatLine(session.NetPlayerName, text);
  session.SendChatLine(line);
  // The player's own line enters the log even while chatOpen_ is false.
  log_.AddChatLine(line);
}

void TChatAndRules::ShowRuleDifferences(const TRules& mine) {
  if (!chatOpen_) return;
  differencesShown_ = !comparison_.CompareAgain(mine).empty();
}

bool TChatAndRules::UseOpponentsRules(TGame& game) {
  if (!comparison_.OpponentRules()) return false;
  game.AdoptRules(*comparison_.OpponentRules());
  game.Events->RulesChanged(game.Rules);
  // The comparison is refreshed against the adopted rules before the list is hidden.
  comparison_.CompareAgain(game.Rules);
  differencesShown_ = false;
  return true;
}

}  // namespace canasta::net
