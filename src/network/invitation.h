// How a start from the command line begins: an invitation to a network game
// ("/ip:ADDRESS" with "/invite" or "/join"), "/setup", a saved game, or the
// automatic save; the options a Linux user expects (--help, --version); and
// the entries an instant messenger would need to launch the game with an
// invitation. Plain C++.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace canasta {
class SettingsStore;
}

namespace canasta::net {

inline constexpr std::string_view CheckDataOption = "--check-data";
inline constexpr std::string_view InviteParameter = "/invite";
inline constexpr std::string_view JoinParameter = "/join";
inline constexpr std::string_view SetupParameter = "/setup";
inline constexpr std::string_view AddressPrefix = "/ip:";
inline constexpr std::string_view InvitationMissingText =
    CANASTA_TEXT("Engine", "IP number, /invite or /join parameter missing");

enum class TStartKind {
  Autosave,        // no parameter: the automatic save, when auto-saving is on
  Serve,           // "/ip:..." "/invite": wait for the partner as server
  Connect,         // "/ip:ADDRESS" and any other word: connect as client
  MissingPartner,  // "/ip:" without address or second parameter: warning, then a new deal
  Setup,           // "/setup": nothing loaded
  LoadFile,        // a ".can" file
  NewDeal,         // a first parameter that means nothing here: a new deal
};

struct TStartPlan {
  TStartKind Kind = TStartKind::Autosave;
  std::string Address;      // Serve, Connect
  std::string ConnectMode;  // the second parameter: "/invite", "/join" or another word
  std::string File;         // LoadFile
};

// The first parameter decides; later ones are read only after "/ip:".
TStartPlan PlanStart(const std::vector<std::string>& parameters);

// The options of the command line that end the program before it starts.
enum class TOptionAction { Run, Help, Version, Error };
struct TOptionResult {
  TOptionAction Action = TOptionAction::Run;
  TText Text;  // what to print: the usage, the version, or the error and the usage
};
// "--help"/"-h" and "--version" anywhere win; another word starting with
// "--" than "--check-data" is an error. The forms above run.
TOptionResult CheckOptions(const std::vector<std::string>& parameters);
TText UsageText(std::string_view program);

// The key an instant messenger keeps its external programs under, relative
// to the user's registry.
inline constexpr std::string_view MessengerKey = "Software\\Mirabilis\\ICQ";
// Registers the program (programPath) with the messenger whose entries live
// in userRegistry: the nine values under the default key and under each
// owner's key. Nothing is written when the messenger's key does not exist,
// nor without a registry (this platform has none).
void RegisterWithMessenger(SettingsStore* userRegistry, const std::string& programPath);

}  // namespace canasta::net
