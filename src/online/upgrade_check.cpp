/*
 * Turns the version file's body into a version string, compares dotted versions part by part and
 * builds the texts of the upgrade dialog. Site addresses come from $CANASTA_SITE or the built-in
 * default, always with a trailing slash. LatestVersionFromBody feeds AnswerFromBody, and
 * JudgeUpgrade combines that answer with the program's own version through CompareVersions.
 */
#include "online/upgrade_check.h"

#include <algorithm>
#include <cstdlib>

#include "online/version.h"

namespace canasta {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

// An all-blank text gives an empty view; otherwise the span from the first to the last non-blank
// character, e.g. " 4.17\n" gives "4.17".
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The numbers of a dotted version, nothing when a part is not a number.
std::optional<std::vector<unsigned long long>> VersionParts(std::string_view text) {
  // More digits than this do not fit the number of a part.
  constexpr size_t MaxPartDigits = 18;
  std::vector<unsigned long long> parts;
  for (;;) {
    const size_t dot = text.find('.');
    // A leading, trailing or doubled dot gives an empty part and rejects the whole text: "4..1"
    // and "4.17." give nothing, "4.17" gives {4, 17}.
    const std::string_view part = text.substr(0, dot);
    if (part.empty() || part.size() > MaxPartDigits ||
        part.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    // The part has passed the digit and length checks, so stoull neither throws nor overflows
    // here.
    parts.push_back(std::stoull(std::string(part)));
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

}  // namespace

std::string SiteAddress() {
  const char* env = std::getenv("CANASTA_SITE");
  // An empty $CANASTA_SITE counts as unset.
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
  // The size limit is checked on the untrimmed body, so surrounding blanks count toward
  // MaxVersionFileBytes.
  if (text.empty() || text.front() == '<' || body.size() > MaxVersionFileBytes)
    return UnknownVersion;
  return std::string(text);
}

TVersionAnswer AnswerFromBody(std::string_view body) {
  TVersionAnswer a;
  a.Latest = LatestVersionFromBody(body);
  // A body did arrive, so the only reason left for an unknown version is NotAVersion.
  a.Reason = a.Latest == UnknownVersion ? TNoVersionReason::NotAVersion : TNoVersionReason::None;
  return a;
}

TText NoVersionText(TNoVersionReason reason, std::string_view detail) {
  switch (reason) {
    case TNoVersionReason::None:
      return {};
    case TNoVersionReason::NoAnswer:
      return CANASTA_TEXT("Engine", "The web site did not answer in time.");
    case TNoVersionReason::Refused:
      return CANASTA_TEXT("Engine", "The web site refused the connection.");
    case TNoVersionReason::NotFound:
      return CANASTA_TEXT("Engine", "The web site has no version file (HTTP 404).");
    case TNoVersionReason::NotAVersion:
      return CANASTA_TEXT("Engine", "The web site's answer is not a version number.");
    case TNoVersionReason::Other:
      break;
  }
  // Other without the network's words falls back to the sentence without a detail.
  if (detail.empty()) return CANASTA_TEXT("Engine", "The web site could not be asked.");
  return TText(CANASTA_TEXT("Engine", "The web site could not be asked: %1."), std::string(detail));
}

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
  const auto x = VersionParts(a), y = VersionParts(b);
  if (!x || !y) return std::nullopt;
  for (size_t i = 0; i < std::max(x->size(), y->size()); ++i) {
    const unsigned long long p = i < x->size() ? (*x)[i] : 0;
    const unsigned long long q = i < y->size() ? (*y)[i] : 0;
    if (p != q) return p < q ? -1 : 1;
  }
  return 0;
}

std::vector<std::string> TUpgradeVerdict::Lines() const {
  std::vector<std::string> lines = {Current, Latest};
  if (!Verdict.empty()) lines.push_back(Verdict);
  return lines;
}

TUpgradeVerdict JudgeUpgrade(std::string_view own, const TVersionAnswer& answer) {
  TUpgradeVerdict v;
  v.CurrentText = TText(CurrentVersionText, std::string(own));
  v.LatestText = TText(LatestVersionText, answer.Latest);
  v.Current = v.CurrentText.English();
  v.Latest = v.LatestText.English();
  if (answer.Latest == UnknownVersion) {
    v.VerdictText = NoVersionText(answer.Reason, answer.Detail);
    v.Verdict = v.VerdictText.English();
    return v;
  }
  // A text that is no dotted number is shown, but nothing is claimed of it.
  const std::optional<int> order = CompareVersions(answer.Latest, own);
  // A latest version that is no dotted number leaves Verdict empty and LaterAvailable false.
  if (!order) return v;
  v.LaterAvailable = *order > 0;
  v.VerdictText = v.LaterAvailable ? LaterVersionText : UpToDateText;
  v.Verdict = v.VerdictText.English();
  return v;
}

}  // namespace canasta
