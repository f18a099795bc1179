// What the XMPP account reports in English (why a sign-in failed, why an
// invitation is over), in the player's words and language.
#pragma once

#include <QString>

namespace canasta {

// Why the stream ended or a sign-in failed, as the account says it.
QString OnlineReasonText(const QString& reason);

// Why an invitation is over; partner is the name to show, outgoing when this
// side invited.
QString InvitationClosedText(const QString& reason, const QString& partner, bool outgoing);

}  // namespace canasta
