// The result mail of a network match: its body and the exact "mailto:" link.
#include "online/result_mail.h"

#include <gtest/gtest.h>

#include <string>

namespace canasta {
namespace {

TEST(ResultMail, BodyAndLink) {
  struct Case {
    TResultMail mail;
    std::string address;
    std::string link;
  } cases[] = {
      {{"Anna", "5230", "Bert's score:", "4115", "12/12/26 21:45"},
       "bert@example.org",
       "mailto:bert@example.org?Subject=Canasta Match Result&Body="
       "Anna's Score:5230%0D%0ABert's score: 4115%0D%0ATimestamp: 12/12/26 21:45%0D%0A"},
      // A loss, names with blanks and an address typed with blanks around it.
      {{"Anna Maria", "3100", "Big Bert's score:", "5020", "2026-12-12 09:05"},
       "  ladder@example.org ",
       "mailto:ladder@example.org?Subject=Canasta Match Result&Body="
       "Anna Maria's Score:3100%0D%0ABig Bert's score: 5020%0D%0A"
       "Timestamp: 2026-12-12 09:05%0D%0A"},
      // No address: the mail program asks for one.
      {{"Anna", "-40", "Bert's score:", "5010", "12.12.26 21:45"},
       "",
       "mailto:?Subject=Canasta Match Result&Body="
       "Anna's Score:-40%0D%0ABert's score: 5010%0D%0ATimestamp: 12.12.26 21:45%0D%0A"},
      // Characters that would end the body or start an escape are encoded.
      {{"Rock & Roll", "5000", "#1's score:", "100%", "t"},
       "x@example.org",
       "mailto:x@example.org?Subject=Canasta Match Result&Body="
       "Rock %26 Roll's Score:5000%0D%0A%231's score: 100%25%0D%0ATimestamp: t%0D%0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultMailLink(c.address, c.mail), c.link);
}

}  // namespace
}  // namespace canasta
