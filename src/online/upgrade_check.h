// The rules of the upgrade check, apart from the HTTP request itself: the
// web site's addresses, how the body of the version file is read, and what
// the check then tells the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

inline constexpr const char* CurrentVersionText = "You currently have version ";
inline constexpr const char* LatestVersionText = "The latest version is ";
inline constexpr const char* LaterVersionText = "There is a later version available.";

// The site root, always ending in "/".
std::string SiteAddress();
std::string HomePageUrl();
std::string VersionFileUrl();
std::string InstallerUrl();

// The latest version named by a version file's body: the body without the
// blanks and line ends around it; UnknownVersion for an empty body, one that
// begins with "<" (an HTML error page) or one too long to be a version.
std::string LatestVersionFromBody(std::string_view body);

struct TUpgradeVerdict {
  std::string Current;  // "You currently have version 4.16.1.5"
  std::string Latest;   // "The latest version is 4.17"
  // Another version than ours is published: download offered. Whole texts
  // are compared, so an older version on the site counts too.
  bool LaterAvailable = false;

  // The texts as the dialog shows them, the last only when LaterAvailable.
  std::vector<std::string> Lines() const;
};

TUpgradeVerdict JudgeUpgrade(std::string_view own, std::string_view latest);

}  // namespace canasta
