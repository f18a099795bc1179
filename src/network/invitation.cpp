/*
 * Turns command-line words into a start plan, answers the options that end the program before it
 * starts, and writes launch entries under the messenger's registry key. Parameters are lower-cased
 * for every comparison, so "/IP:" or "/Invite" match, while the address, the connect mode and the
 * file keep their case. PlanStart reads the first parameter, and the second only after the address
 * prefix; CheckOptions scans all of them.
 */
#include "network/invitation.h"

#include <algorithm>
#include <cctype>

#include "online/version.h"
#include "storage/settings_store.h"

namespace canasta::net {

namespace {

// Each byte goes through unsigned char so that tolower never sees a negative value.
std::string Lower(std::string_view text) {
  std::string s(text);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Only the text is lowered, so the prefix must already be lower-case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// Searched anywhere in the lowered first parameter, so both "Game.CAN" and "old.can.bak" load a
// file.
constexpr std::string_view SavedGameMark = ".can";

}  // namespace

TStartPlan PlanStart(const std::vector<std::string>& parameters) {
  TStartPlan plan;
  if (parameters.empty()) return plan;
  const std::string& first = parameters[0];
  // The address is what follows "/ip:", so "/ip:" has to come first.
  if (StartsWithNoCase(first, AddressPrefix)) {
    plan.Address = first.substr(AddressPrefix.size());
    if (plan.Address.empty() || parameters.size() < 2) {
      plan.Kind = TStartKind::MissingPartner;
      plan.Address.clear();
      return plan;
    }
    plan.ConnectMode = parameters[1];
    // Only the invite word serves; {"/ip:host", "/JOIN"} or any other word connects, keeping
    // "/JOIN" as the mode.
    plan.Kind =
        Lower(plan.ConnectMode) == InviteParameter ? TStartKind::Serve : TStartKind::Connect;
    return plan;
  }
  if (Lower(first) == SetupParameter) {
    plan.Kind = TStartKind::Setup;
  } else if (Lower(first).find(SavedGameMark) != std::string::npos) {
    plan.Kind = TStartKind::LoadFile;
    plan.File = first;
  } else {
    plan.Kind = TStartKind::NewDeal;
  }
  return plan;
}

TText UsageText(std::string_view program) {
  // An empty program name still gives the usage a name for %1.
  std::string p(program.empty() ? "canasta" : program);
  return TText(
      CANASTA_TEXT(
          "Engine",
          "Usage: %1 [FILE.can | /setup | /ip:ADDRESS /invite | /ip:ADDRESS /join]\n"
          "Two-handed Canasta against the computer, or against a friend over the network.\n"
          "\n"
          "  FILE.can             open this saved game\n"
          "  /setup               start a new game instead of the last session's\n"
          "  /ip:ADDRESS /invite  wait for the partner to connect (as server)\n"
          "  /ip:ADDRESS /join    connect to the partner at ADDRESS (as client)\n"
          "  -h, --help           show this help and exit\n"
          "  --version            show the version and exit\n"
          "  --check-data         tell whether the shipped files are found, and exit\n"
          "\n"
          "Without a parameter the game of the last session goes on when auto-saving is "
          "on.\n"),
      std::move(p));
}

TOptionResult CheckOptions(const std::vector<std::string>& parameters) {
  // Three separate passes set the precedence whatever the order: {"--version", "-h"} gives Help,
  // and an unknown option loses to both.
  for (const std::string& p : parameters)
    if (p == "--help" || p == "-h") return {TOptionAction::Help, UsageText("canasta")};
  for (const std::string& p : parameters)
    if (p == "--version")
      return {TOptionAction::Version, TText::Verbatim("Canasta " + ShortVersion() + " (" +
                                                      std::string(OwnVersion) + ")\n")};
  // A starts-with test; only double-dash words count, so "/setup", "-x" or a file name fall
  // through to Run.
  for (const std::string& p : parameters)
    if (p.rfind("--", 0) == 0 && p != CheckDataOption)
      return {TOptionAction::Error,
              TText::Composed(CANASTA_TEXT("Engine", "canasta: unknown option '%1'\n%2"),
                              {TText::Verbatim(p), UsageText("canasta")})};
  return {};
}

void RegisterWithMessenger(SettingsStore* userRegistry, const std::string& programPath) {
  if (!userRegistry) return;
  SettingsStore& registry = *userRegistry;
  const std::string base(MessengerKey);
  // A missing key means no messenger, and nothing is created for it.
  if (!registry.KeyExists(base)) return;
  const auto registerUnder = [&](const std::string& key) {
    const std::pair<const char*, std::string> values[] = {
        {"Command Line", "/ip:%i"},
        {"Path", programPath},
        {"Client Path", programPath},
        {"Client Command Line", "/ip:%i /join"},
        {"Server Path", programPath},
        {"Server Command Line", "/ip:%i /invite"},
        {"URL", std::string(DefaultSiteAddress)},
        {"Type", "ClientServer"},
        {"Group", "Games"},
    };
    for (const auto& [name, value] : values) registry.WriteSetting(key + "\\" + name, value);
  };
  // The default key first, then every owner listed under Owners, each getting the same nine
  // values.
  registerUnder(base + "\\DefaultPrefs\\GlobalExt\\Canasta");
  for (const std::string& owner : registry.SubKeys(base + "\\Owners"))
    registerUnder(base + "\\Owners\\" + owner + "\\Prefs\\Externals\\Canasta");
}

}  // namespace canasta::net
