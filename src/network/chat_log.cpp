/*
 * Strips the protocol's separator bytes from chat text and cuts it to the wire's length without
 * splitting a UTF-8 character. The log keeps only the newest lines.
 */
#include "network/chat_log.h"

namespace canasta::net {

namespace {

constexpr unsigned char FieldSeparatorByte = 254;
constexpr unsigned char MessageTerminatorByte = 255;

bool IsContinuationByte(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

std::string CutChatLine(std::string_view text) {
  std::string line;
  line.reserve(std::min(text.size(), MaxChatLineBytes));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The bytes are dropped before the length check, so they never count towards the 255.
    if (byte == FieldSeparatorByte || byte == MessageTerminatorByte) continue;
    line += c;
  }
  if (line.size() <= MaxChatLineBytes) return line;
  size_t cut = MaxChatLineBytes;
  // Back to the first byte of the character that would be split.
  while (cut > 0 && IsContinuationByte(static_cast<unsigned char>(line[cut]))) --cut;
  line.resize(cut);
  return line;
}

std::string OutgoingChatLine(std::string_view playerName, std::string_view text) {
  std::string line(playerName);
  line += ": ";
  line += text;
  return CutChatLine(line);
}

void TChatLog::AddChatLine(std::string line) {
  while (lines_.size() >= MaxChatLines) lines_.pop_front();
  lines_.push_back(std::move(line));
}

}  // namespace canasta::net
