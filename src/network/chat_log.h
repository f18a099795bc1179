// The chat between the two players of a network game: the lines kept for the
// chat window, and the line as it goes over the wire. Plain C++; the chat
// window shows what the log keeps.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace canasta::net {

// A chat line is a short string of the game: at most 255 bytes on the wire.
constexpr size_t MaxChatLineBytes = 255;
// The log forgets its oldest lines beyond this many.
constexpr size_t MaxChatLines = 101;

// text without the protocol's separator bytes (254, 255), cut to 255 bytes.
// The cut never splits a UTF-8 character, so the line still reads cleanly.
std::string CutChatLine(std::string_view text);

// The line sent when the player presses Enter: "Name: text", cut as above.
std::string OutgoingChatLine(std::string_view playerName, std::string_view text);

class TChatLog {
 public:
  // Appends a line, first forgetting the oldest while 101 or more are kept.
  void AddChatLine(std::string line);
  void Clear() { lines_.clear(); }
  const std::deque<std::string>& Lines() const { return lines_; }

 private:
  std::deque<std::string> lines_;
};

}  // namespace canasta::net
