// What the program keeps of play over XMPP in settings.conf: the account's
// address (never its password: that stays in memory, or in the desktop's
// secret store), a server to use instead of the one the address names, the
// lobby room, and whether invitations from outside the contacts are refused.
#pragma once

#include "storage/settings_keys.h"

namespace canasta::setting {

inline constexpr TSettingKey<const char*> XmppAddress{"Online\\Address", ""};
// "host" or "host:port"; empty: from the address.
inline constexpr TSettingKey<const char*> XmppServer{"Online\\Server", ""};
// A bare room address, or a room name on the account server's conference
// service; empty: "canasta" there.
inline constexpr TSettingKey<const char*> XmppLobby{"Online\\Lobby", ""};
// true: refused at once; false: shown, marked as a stranger's.
inline constexpr TSettingKey<bool> RefuseStrangerInvitations{"Online\\Refuse strangers", false};

}  // namespace canasta::setting
