// What the partner wrote reaches the texts as one clean line: no control or
// reordering characters, damaged UTF-8 made visible, long texts cut with a
// mark; and a partner under the player's own name is told apart.
#include "network/partner_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "network_peer.h"

namespace canasta::net::test {
namespace {

struct THostileCase {
  const char* Name;
  std::string Sent;
  std::string Shown;
};

TEST(PartnerText, HostileTextsBecomeOneLineWithoutHiddenCharacters) {
  const std::vector<THostileCase> cases = {
      // Markup stays as written: the window shows it as plain text.
      {"image and heading",
       R"(<img src="file:///etc/x.png"><h1 style="color:red">Click <a href=x>here</a></h1>)",
       R"(<img src="file:///etc/x.png"><h1 style="color:red">Click <a href=x>here</a></h1>)"},
      {"font", "<font color=red size=6>SYSTEM</font>", "<font color=red size=6>SYSTEM</font>"},
      {"a forged chat line", "Ann: hi\r\nBob: your password?", "Ann: hi  Bob: your password?"},
      {"line and paragraph separators", "a\u2028b\u2029c\u0085d\te", "a b c d e"},
      {"a right-to-left override", "photo\u202Egnp.exe", "photognp.exe"},
      {"embeddings, isolates and marks",
       "\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069h\u200Ei\u200Fj\u061Ck",
       "abcdefghijk"},
      {"other control characters", std::string("a\0b\x1b[31mc\x7f\xc2\x9b", 12), "ab[31mc"},
      {"damaged UTF-8", "a\xff\xc3(b\xe2\x82", "a\uFFFD\uFFFD(b\uFFFD\uFFFD"},
      {"an overlong slash", "\xc0\xaf", "\uFFFD\uFFFD"},
      {"an encoded surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"words of other scripts stay", "Jos\u00e9 \u05e9\u05dc\u05d5\u05dd \U0001F0A1",
       "Jos\u00e9 \u05e9\u05dc\u05d5\u05dd \U0001F0A1"},
  };
  for (const THostileCase& c : cases) EXPECT_EQ(ShownPartnerText(c.Sent), c.Shown) << c.Name;
}

TEST(PartnerText, LongTextsAreCutBetweenWholeCharactersWithAMark) {
  const std::string token(60 * 1024, 'A');
  const std::string quoted = QuotedPartnerText(token);
  EXPECT_EQ(quoted, std::string(MaxQuotedChars - 1, 'A') + std::string(ElisionMark));
  EXPECT_EQ(QuotedPartnerText(std::string(MaxQuotedChars, 'B')), std::string(MaxQuotedChars, 'B'))
      << "a text that fits is whole";

  // Two-byte characters against a byte limit: whole characters, the mark fits.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "\u00e9";
  const std::string name = ShownPartnerText(accents, NoCharLimit, MaxTextBytes);
  EXPECT_LE(name.size(), MaxTextBytes);
  EXPECT_TRUE(name.ends_with(ElisionMark));
  EXPECT_EQ(ShownPartnerText(name), name) << "valid UTF-8 all through";
}

TEST(PartnerText, TheNameAndAnUnknownTokenReachTheTextsClean) {
  TPeer server(1, "Ann"),
      client(2, "<font color=red size=6>SYSTEM:\r\nre-enter\u202E password</font>");
  Connect(server, client);
  ASSERT_EQ(server.Session.NetConnected, 1);
  EXPECT_EQ(server.Game.OpponentName, "<font color=red size=6>SYSTEM:  re-enter password</font>");

  server.Host.Requests.clear();
  server.Session.Received(std::string(60 * 1024, 'Q') + "\xff");
  ASSERT_EQ(server.Host.Requests.size(), 1u);
  const std::string& warning = server.Host.Requests.front();
  EXPECT_TRUE(warning.starts_with("message warning: Unknown token: QQQ")) << warning;
  EXPECT_TRUE(warning.ends_with(ElisionMark)) << warning;
  EXPECT_LT(warning.size(), 120u);
}

TEST(PartnerText, APartnerUnderThePlayersOwnNameIsToldApart) {
  struct TCase {
    std::string Own, Partners, Shown;
  };
  for (const TCase& c : std::vector<TCase>{{"Player", "Player", "Player (partner)"},
                                           {"Ann", "Ann", "Ann (partner)"},
                                           {"Ann", "Bob", "Bob"}}) {
    TPeer server(1, c.Own), client(2, c.Partners);
    Connect(server, client);
    ASSERT_EQ(server.Session.NetConnected, 1);
    EXPECT_EQ(ConnectionStateText(server.Session.ConnectionState, server.Game.OpponentNameText())
                  .English(),
              "Connection established with " + c.Shown);
    // Whoever waits for the other's draw reads the other's name.
    const bool serverWaits = server.Game.State().OpponentsTurn;
    const TPeer& waiting = serverWaits ? server : client;
    const std::string other =
        serverWaits ? c.Shown : (c.Own == c.Partners ? c.Own + " (partner)" : c.Own);
    EXPECT_EQ(waiting.Game.StatusText(), "It's " + other + "'s turn") << c.Own;
    EXPECT_EQ(server.Game.OpponentName, c.Partners) << "the name itself stays as sent";
  }
}

}  // namespace
}  // namespace canasta::net::test
