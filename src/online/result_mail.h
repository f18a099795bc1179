// The mail that reports a finished network match: the body built from the
// end-of-match dialog's texts, and the "mailto:" link that hands it to the
// player's mail program.
#pragma once

#include <string>
#include <string_view>

#include "engine/text.h"

namespace canasta {

inline constexpr const char* ResultMailCaption = "Canasta";
inline constexpr const char* ResultMailPrompt =
    CANASTA_TEXT("Engine", "Email address to report this match to:");
inline constexpr const char* ResultMailSubject = "Canasta Match Result";
// Each body line ends in an encoded CR LF.
inline constexpr const char* MailLineEnd = "%0D%0A";

// The texts as the end-of-match dialog shows them.
struct TResultMail {
  std::string PlayerName;       // the name the local player plays under
  std::string PlayerScore;      // "5230"
  std::string OpponentCaption;  // "Bert's score:"
  std::string OpponentScore;    // "4115"
  std::string Timestamp;        // the date and time of sending, in the system's format
};

// "Anna's Score:5230", "Bert's score: 4115" and "Timestamp: ...", each ended
// by MailLineEnd. The texts go in unchanged, except the three characters
// that would end or break the body inside a link ('%', '&', '#'), which are
// percent-encoded.
std::string ResultMailBody(const TResultMail& mail);

// "mailto:" + address + "?Subject=Canasta Match Result&Body=" + body; the
// address loses the blanks around it.
std::string ResultMailLink(std::string_view address, const TResultMail& mail);

}  // namespace canasta
