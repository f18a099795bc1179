// The rules of the upgrade check, apart from the HTTP request itself: the
// web site's addresses, how the body of the version file is read, and what
// the check then tells the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace canasta {

// Home page, version file and installer lie at the root of the product's web
// site (DefaultSiteAddress); $CANASTA_SITE replaces it (a test's own local
// server, a mirror).
inline constexpr const char* VersionFileName = "version.txt";
// The Debian package that installs the newest version, under a name that
// does not change from one version to the next.
inline constexpr const char* InstallerFileName = "canasta.deb";
inline constexpr int UpgradeTimeoutMillis = 30000;
// What the check says when it cannot tell the latest version.
inline constexpr const char* UnknownVersion = "unknown";
// A version file is a few bytes; anything longer is not one.
inline constexpr size_t MaxVersionFileBytes = 4096;

inline constexpr const char* CurrentVersionText =
    CANASTA_TEXT("Engine", "You currently have version %1");
inline constexpr const char* LatestVersionText = CANASTA_TEXT("Engine", "The latest version is %1");
inline constexpr const char* LaterVersionText =
    CANASTA_TEXT("Engine", "There is a later version available.");
inline constexpr const char* UpToDateText = CANASTA_TEXT("Engine", "Your version is up to date.");

// The site root, always ending in "/".
std::string SiteAddress();
std::string HomePageUrl();
std::string VersionFileUrl();
std::string InstallerUrl();

// The latest version named by a version file's body: the body without the
// blanks and line ends around it; UnknownVersion for an empty body, one that
// begins with "<" (an HTML error page) or one too long to be a version.
std::string LatestVersionFromBody(std::string_view body);

// Why the latest version is unknown.
enum class TNoVersionReason { None, NoAnswer, Refused, NotFound, NotAVersion, Other };

// What asking the web site gave: the latest version, or UnknownVersion and why.
struct TVersionAnswer {
  std::string Latest = UnknownVersion;
  TNoVersionReason Reason = TNoVersionReason::NoAnswer;
  std::string Detail;  // the network's own words, for Other
};

// The answer for a version file's body that arrived.
TVersionAnswer AnswerFromBody(std::string_view body);
// The sentence that tells the player why, empty for None.
TText NoVersionText(TNoVersionReason reason, std::string_view detail = {});

// Compares dotted numbers part by part, a missing part counting as 0:
// negative, 0 or positive as a is older, the same or later than b. Nothing
// when either is not a dotted number.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

struct TUpgradeVerdict {
  std::string Current;  // "You currently have version 4.16.1.5"
  std::string Latest;   // "The latest version is 4.17"
  // The site's version is later than ours: download offered.
  bool LaterAvailable = false;
  // Below the two texts: LaterVersionText, UpToDateText (the site's version
  // is ours or older), or why the latest version is unknown; else empty.
  std::string Verdict;
  // The same three as the window translates them.
  TText CurrentText, LatestText, VerdictText;

  // The texts as the dialog shows them.
  std::vector<std::string> Lines() const;
};

TUpgradeVerdict JudgeUpgrade(std::string_view own, const TVersionAnswer& answer);

}  // namespace canasta
