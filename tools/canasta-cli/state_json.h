// The whole game state as one line of JSON, keyed by the state field names.
#pragma once

#include <string>
#include <vector>

#include "engine/game.h"
#include "layout/table_places.h"
#include "network/chat_and_rules.h"
#include "network/session.h"

namespace canasta::cli {

// Every TGameState field, the player's control fields, the rules, the status
// text and hint text, and the given host requests.
// With a session, the network fields too; with its chat and rules, the kept
// chat lines and the rule-difference rows. requestsDropped: how many older
// requests were not kept.
std::string StateJson(const TGame& game, const TLayout& layout,
                      const std::vector<std::string>& requests,
                      const net::TSession* session = nullptr,
                      const net::TChatAndRules* talk = nullptr, size_t requestsDropped = 0);

// A JSON string literal; bytes above 127 are read as Latin-1.
std::string JsonString(const std::string& text);

}  // namespace canasta::cli
