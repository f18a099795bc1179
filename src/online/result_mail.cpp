/*
 * Builds the result mail's body from the dialog texts, percent-encoding only the characters that
 * would break a mailto link, and wraps it in a mailto link with the trimmed address and the fixed
 * subject.
 */
#include "online/result_mail.h"

namespace canasta {

namespace {

// A name such as "Rock & Roll" would otherwise cut the body short.
std::string InLink(std::string_view text) {
  // Each character is handled alone, so "A&B" becomes "A%26B", and a name holding "%0D%0A" comes
  // out as "%250D%250A" and stays text instead of a line end.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '%':
        out += "%25";
        break;
      case '&':
        out += "%26";
        break;
      case '#':
        out += "%23";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string ResultMailBody(const TResultMail& mail) {
  std::string body;
  body += InLink(mail.PlayerName) + "'s Score:" + InLink(mail.PlayerScore) + MailLineEnd;
  body += InLink(mail.OpponentCaption) + " " + InLink(mail.OpponentScore) + MailLineEnd;
  body += "Timestamp: " + InLink(mail.Timestamp) + MailLineEnd;
  return body;
}

std::string ResultMailLink(std::string_view address, const TResultMail& mail) {
  return "mailto:" + std::string(Trimmed(address)) + "?Subject=" + ResultMailSubject +
         "&Body=" + ResultMailBody(mail);
}

}  // namespace canasta
