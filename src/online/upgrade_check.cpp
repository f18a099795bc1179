#include "online/upgrade_check.h"

#include <cstdlib>

#include "online/version.h"

namespace canasta {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace

std::string SiteAddress() {
  const char* env = std::getenv("CANASTA_SITE");
  std::string site = env && *env ? env : DefaultSiteAddress;
  if (site.back() != '/') site += '/';
  return site;
}

std::string HomePageUrl() {
  return SiteAddress();
}

std::string VersionFileUrl() {
  return SiteAddress() + VersionFileName;
}

std::string InstallerUrl() {
  return SiteAddress() + InstallerFileName;
}

std::string LatestVersionFromBody(std::string_view body) {
  // A file saved by an editor ends in a line end; it is not part of the version.
  const std::string_view text = Trimmed(body);
  if (text.empty() || text.front() == '<' || body.size() > MaxVersionFileBytes)
    return UnknownVersion;
  return std::string(text);
}

std::vector<std::string> TUpgradeVerdict::Lines() const {
  std::vector<std::string> lines = {Current, Latest};
  if (LaterAvailable) lines.push_back(LaterVersionText);
  return lines;
}

TUpgradeVerdict JudgeUpgrade(std::string_view own, std::string_view latest) {
  TUpgradeVerdict v;
  v.Current = CurrentVersionText + std::string(own);
  v.Latest = LatestVersionText + std::string(latest);
  v.LaterAvailable = latest != own && latest != UnknownVersion;
  return v;
}

}  // namespace canasta
