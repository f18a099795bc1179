// The chat log and the chat line as it goes over the wire.
#include "network/chat_log.h"

#include <gtest/gtest.h>

namespace canasta::net {
namespace {

TEST(ChatLog, KeepsTheLast101Of150Lines) {
  TChatLog log;
  for (int i = 1; i <= 150; ++i) log.AddChatLine("line " + std::to_string(i));
  ASSERT_EQ(log.Lines().size(), MaxChatLines);
  EXPECT_EQ(log.Lines().front(), "line 50");
  EXPECT_EQ(log.Lines().back(), "line 150");
}

TEST(ChatLine, IsTheNameAndTheTextCutTo255Bytes) {
  struct Case {
    const char* What;
    std::string Name;
    std::string Text;
    std::string Expected;
  };
  const std::string longText(300, 'x');
  // "é" is two bytes in UTF-8; a cut after its first byte would leave half a character.
  std::string accented = std::string(248, 'a') + "\xC3\xA9\xC3\xA9";  // 252 bytes
  const Case cases[] = {
      {"short", "Ann", "hello", "Ann: hello"},
      {"empty text", "Ann", "", "Ann: "},
      {"long", "Ann", longText, "Ann: " + std::string(250, 'x')},
      {"separators dropped", "Ann",
       "a\xFE"
       "b\xFF"
       "c",
       "Ann: abc"},
      {"no split character", "Bob", accented, "Bob: " + std::string(248, 'a') + "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string line = OutgoingChatLine(c.Name, c.Text);
    EXPECT_EQ(line, c.Expected);
    EXPECT_LE(line.size(), MaxChatLineBytes);
  }
}

TEST(ChatLine, AReceivedLineIsCutTo255Bytes) {
  EXPECT_EQ(CutChatLine(std::string(400, 'z')), std::string(255, 'z'));
  EXPECT_EQ(CutChatLine(std::string(255, 'z')), std::string(255, 'z'));
}

}  // namespace
}  // namespace canasta::net
