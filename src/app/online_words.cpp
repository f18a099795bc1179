/*
 * Turns the account's fixed English reasons into translated text by exact lookup in a table; any
 * wording not in the table passes through unchanged. Two reasons carry a variable tail and are
 * matched by prefix first. A refused certificate has its tail looked up again. A timeout has its
 * number rebuilt from the timeout constant. InvitationClosedText picks a sentence by the reason
 * word and by which side invited, and falls back to the sign-in reasons.
 */
#include "app/online_words.h"

#include <QCoreApplication>
#include <iterator>

#include "xmpp/xmpp_account_qt.h"

namespace canasta {
namespace {

// This has to equal the literal in each QT_TRANSLATE_NOOP below: the translation tools collect
// strings under that literal, and Tr looks them up under Context.
constexpr const char* Context = "TOnlineReason";

// Said is the lookup key. Shown is both the source text for translation and the text returned when
// no translation is loaded.
struct TReason {
  const char* Said;   // as the account reports it
  const char* Shown;  // as the player reads it
};

// Said must match what the account reports character for character, and Known takes the first
// entry that is equal.
constexpr TReason Reasons[] = {
    {"the server refused the address or the password",
     QT_TRANSLATE_NOOP("TOnlineReason", "wrong address or password")},
    {"the address is not of the form name@server",
     QT_TRANSLATE_NOOP("TOnlineReason", "the address must look like name@server")},
    {"the server could not be reached",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server could not be reached")},
    {"the server offers no encryption",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server offers no encryption")},
    {"the encrypted connection could not be set up",
     QT_TRANSLATE_NOOP("TOnlineReason", "the encrypted connection could not be set up")},
    {"the server's name could not be resolved",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server's name is unknown")},
    {"the server refused the connection",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server refused the connection")},
    {"the server offers no sign-in method this program knows",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server offers no sign-in method this program knows")},
    {"the server closed the connection",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server closed the connection")},
    {"the server ended the stream with an error",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server ended the connection with an error")},
    {"the connection to the server failed",
     QT_TRANSLATE_NOOP("TOnlineReason", "the connection to the server failed")},
    {"the name is taken on this server",
     QT_TRANSLATE_NOOP("TOnlineReason", "that name is already taken on this server")},
    {"the server refused the new account",
     QT_TRANSLATE_NOOP("TOnlineReason", "the server refused to create the account")},
    {"the name is taken in the lobby",
     QT_TRANSLATE_NOOP("TOnlineReason", "your name is already used in the lobby")},
    {"the lobby could not be joined",
     QT_TRANSLATE_NOOP("TOnlineReason", "the lobby could not be joined")},
    {"signed out", QT_TRANSLATE_NOOP("TOnlineReason", "signed out")},
    {"it is not signed by a known authority",
     QT_TRANSLATE_NOOP("TOnlineReason", "it is not signed by a known authority")},
    {"it has expired", QT_TRANSLATE_NOOP("TOnlineReason", "it has expired")},
    {"it is not valid yet", QT_TRANSLATE_NOOP("TOnlineReason", "it is not valid yet")},
    {"it has been revoked", QT_TRANSLATE_NOOP("TOnlineReason", "it has been revoked")},
    {"it was issued for another server",
     QT_TRANSLATE_NOOP("TOnlineReason", "it was issued for another server")},
    {"its signer is not an authority",
     QT_TRANSLATE_NOOP("TOnlineReason", "its signer is not an authority")},
    {"it is not trusted", QT_TRANSLATE_NOOP("TOnlineReason", "it is not trusted")},
};

QString Tr(const char* text) {
  return QCoreApplication::translate(Context, text);
}

// The comparison is case-sensitive and covers the whole string, with no trimming, so a trailing
// space or a changed word shows the account's English.
QString Known(const QString& said) {
  for (const TReason& r : Reasons)
    if (said == QLatin1String(r.Said)) return Tr(r.Shown);
  // Something new from the server side: shown as it came.
  return said;
}

}  // namespace

QString OnlineReasonText(const QString& reason) {
  // Example: "the server's certificate was refused: it has expired" loses the prefix, "it has
  // expired" is looked up in the table, and the result fills %1.
  static const QString certificate = QStringLiteral("the server's certificate was refused: ");
  if (reason.startsWith(certificate))
    return Tr(QT_TRANSLATE_NOOP("TOnlineReason", "the server's certificate does not check: %1"))
        .arg(Known(reason.mid(certificate.size())));
  // Only the prefix is checked. The seconds shown come from SignInTimeoutMs by integer division,
  // so 30000 shows 30 and 2500 would show 2.
  if (reason.startsWith(QLatin1String("the server did not answer within ")))
    return Tr(QT_TRANSLATE_NOOP("TOnlineReason", "the server did not answer within %1 seconds"))
        .arg(xmpp::SignInTimeoutMs / 1000);
  return Known(reason);
}

// Only the exact words declined, nobody answered, cancelled and gone get their own sentences; the
// first three are worded by which side invited.
QString InvitationClosedText(const QString& reason, const QString& partner, bool outgoing) {
  if (reason == QLatin1String("declined"))
    return outgoing
               ? Tr(QT_TRANSLATE_NOOP("TOnlineReason", "%1 declined your invitation.")).arg(partner)
               : Tr(QT_TRANSLATE_NOOP("TOnlineReason", "You declined the invitation of %1."))
                     .arg(partner);
  if (reason == QLatin1String("nobody answered"))
    return outgoing ? Tr(QT_TRANSLATE_NOOP("TOnlineReason", "%1 did not answer your invitation."))
                          .arg(partner)
                    : Tr(QT_TRANSLATE_NOOP("TOnlineReason", "The invitation of %1 has run out."))
                          .arg(partner);
  if (reason == QLatin1String("cancelled"))
    return outgoing ? Tr(QT_TRANSLATE_NOOP("TOnlineReason", "Your invitation to %1 is cancelled."))
                          .arg(partner)
                    : Tr(QT_TRANSLATE_NOOP("TOnlineReason", "The invitation of %1 was withdrawn."))
                          .arg(partner);
  if (reason == QLatin1String("gone"))
    return Tr(QT_TRANSLATE_NOOP("TOnlineReason", "%1 has gone offline: the invitation is over."))
        .arg(partner);
  // Any other reason goes through OnlineReasonText, so an unknown one appears as sent, for example
  // "The invitation with bob is over: busy."
  return Tr(QT_TRANSLATE_NOOP("TOnlineReason", "The invitation with %1 is over: %2."))
      .arg(partner, OnlineReasonText(reason));
}

}  // namespace canasta
