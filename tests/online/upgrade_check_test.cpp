// The upgrade check's rules without the network: the site's addresses, the
// reading of the version file's body and what the dialog says.
#include "online/upgrade_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "online/version.h"

namespace canasta {
namespace {

// Sets or clears CANASTA_SITE for one test.
class SiteVariable {
 public:
  // Saves any CANASTA_SITE value before replacing it; a null value unsets the variable, so an
  // unset site and an empty one can be tested apart.
  explicit SiteVariable(const char* value) {
    // The comma operator sets both members when the variable exists, so an empty value can be told
    // from an absent one.
    if (const char* old = getenv("CANASTA_SITE")) old_ = old, hadOld_ = true;
    value ? setenv("CANASTA_SITE", value, 1) : unsetenv("CANASTA_SITE");
  }
  // Puts back exactly what was there before, so each loop case and each later test starts from the
  // outer environment.
  ~SiteVariable() { hadOld_ ? setenv("CANASTA_SITE", old_.c_str(), 1) : unsetenv("CANASTA_SITE"); }

 private:
  // Read only when hadOld_ is true.
  std::string old_;
  bool hadOld_ = false;
};

TEST(UpgradeCheck, OwnVersionIsTheFullVersionAndTheCaptionTheFirstTwoParts) {
  EXPECT_STREQ(OwnVersion, "4.16.1.5");
  EXPECT_EQ(ShortVersion(), "4.16");
}

TEST(UpgradeCheck, AddressesShareTheSiteWhichTheEnvironmentReplaces) {
  struct Case {
    const char* site;
    const char* root;
  } cases[] = {
      {nullptr, DefaultSiteAddress},
      {"", DefaultSiteAddress},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
      {"http://127.0.0.1:8080/mirror/", "http://127.0.0.1:8080/mirror/"},
  };
  for (const Case& c : cases) {
    SiteVariable site(c.site);
    const std::string root = c.root;
    EXPECT_EQ(HomePageUrl(), root);
    EXPECT_EQ(VersionFileUrl(), root + "version.txt");
    EXPECT_EQ(InstallerUrl(), root + InstallerFileName);
  }
}

TEST(UpgradeCheck, BodyOfTheVersionFile) {
  struct Case {
    std::string body;
    std::string latest;
  } cases[] = {
      {"4.17", "4.17"},
      {"4.16.1.5", "4.16.1.5"},
      {"4.17\n", "4.17"},  // as an editor saves it
      {" 4.17\r\n", "4.17"},
      {"", "unknown"},
      {"\r\n", "unknown"},
      {"<html><body>404 Not Found</body></html>", "unknown"},
      {"\n<!DOCTYPE html>", "unknown"},
      {std::string(MaxVersionFileBytes + 1, '4'), "unknown"},
  };
  // Blanks and line ends around a version are trimmed, so " 4.17\r\n" gives "4.17". A body one
  // byte over MaxVersionFileBytes gives "unknown" even when it is all digits. The message shows
  // only the first 40 characters, which keeps the long case readable.
  for (const Case& c : cases)
    EXPECT_EQ(LatestVersionFromBody(c.body), c.latest) << "body: " << c.body.substr(0, 40);
}

TEST(UpgradeCheck, VersionsCompareAsNumbersPartByPart) {
  struct Case {
    const char *a, *b;
    std::optional<int> order;
  } cases[] = {
      {"4.16.1.5", "4.16.1.5", 0},
      {"4.15", "4.16.1.5", -1},
      {"4.17", "4.16.1.5", 1},
      {"4.16.1.50", "4.16.1.5", 1},
      {"4.16.1.10", "4.16.1.9", 1},
      {"4.16", "4.16.0.0", 0},
      {"4.16.1", "4.16.1.5", -1},
      {"5", "4.99.99.99", 1},
      {"04.16", "4.16", 0},
      {"4.16.1.5 ", "4.16.1.5", std::nullopt},
      {"4.17beta", "4.16", std::nullopt},
      {"4..17", "4.16", std::nullopt},
      {"", "4.16", std::nullopt},
      {"unknown", "4.16", std::nullopt},
      {"99999999999999999999", "4", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " against " + c.b);
    const std::optional<int> order = CompareVersions(c.a, c.b);
    // ASSERT, not EXPECT: when only the result has a value, the comparison below would dereference
    // an empty optional.
    ASSERT_EQ(order.has_value(), c.order.has_value());
    if (order) {
      EXPECT_EQ((*order > 0) - (*order < 0), *c.order);
    }
  }
}

// Builds an answer as if the site had sent latest with no failure reason and no detail.
TVersionAnswer Found(const char* latest) {
  return {latest, TNoVersionReason::None, {}};
}

TEST(UpgradeCheck, DownloadOfferedOnlyForALaterVersionOtherwiseUpToDate) {
  struct Case {
    const char* latest;
    bool offered;
    std::string verdict;
  } cases[] = {
      {"4.16.1.5", false, "Your version is up to date."},
      {"4.17", true, "There is a later version available."},
      {"4.16.1.6", true, "There is a later version available."},
      {"4.16.1.50", true, "There is a later version available."},
      {"4.15", false, "Your version is up to date."},  // an older one on the site
      {"4.16.1.4", false, "Your version is up to date."},
      {"4.16.1.5.0", false, "Your version is up to date."},
      {"next", false, ""},  // no number: shown, nothing claimed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latest);
    const TUpgradeVerdict v = JudgeUpgrade("4.16.1.5", Found(c.latest));
    EXPECT_EQ(v.LaterAvailable, c.offered);
    EXPECT_EQ(v.Current, "You currently have version 4.16.1.5");
    EXPECT_EQ(v.Latest, std::string("The latest version is ") + c.latest);
    EXPECT_EQ(v.Verdict, c.verdict);
  }
  EXPECT_EQ(
      JudgeUpgrade("4.16.1.5", Found("4.17")).Lines(),
      (std::vector<std::string>{"You currently have version 4.16.1.5", "The latest version is 4.17",
                                "There is a later version available."}));
  // An empty verdict adds no line, leaving only the current and latest lines.
  EXPECT_EQ(JudgeUpgrade("4.16.1.5", Found("next")).Lines().size(), 2u);
}

TEST(UpgradeCheck, AnUnknownLatestVersionSaysWhy) {
  struct Case {
    TVersionAnswer answer;
    std::string why;
  } cases[] = {
      {{"unknown", TNoVersionReason::NoAnswer, {}}, "The web site did not answer in time."},
      {{"unknown", TNoVersionReason::Refused, {}}, "The web site refused the connection."},
      {{"unknown", TNoVersionReason::NotFound, {}}, "The web site has no version file (HTTP 404)."},
      {{"unknown", TNoVersionReason::NotAVersion, {}},
       "The web site's answer is not a version number."},
      {{"unknown", TNoVersionReason::Other, "Host example.invalid not found"},
       "The web site could not be asked: Host example.invalid not found."},
      {AnswerFromBody("<html></html>"), "The web site's answer is not a version number."},
      {AnswerFromBody(""), "The web site's answer is not a version number."},
  };
  // Every reason becomes the third line after "unknown". An HTML or empty body read through
  // AnswerFromBody gives the not-a-version reason, and Other appends its detail followed by a
  // period.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TUpgradeVerdict v = JudgeUpgrade("4.16.1.5", c.answer);
    EXPECT_FALSE(v.LaterAvailable);
    EXPECT_EQ(v.Lines(), (std::vector<std::string>{"You currently have version 4.16.1.5",
                                                   "The latest version is unknown", c.why}));
  }
  // A good body gives no reason and the trimmed number.
  EXPECT_EQ(AnswerFromBody("4.17\n").Reason, TNoVersionReason::None);
  EXPECT_EQ(AnswerFromBody("4.17\n").Latest, "4.17");
}

}  // namespace
}  // namespace canasta
