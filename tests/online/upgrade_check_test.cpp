// The upgrade check's rules without the network: the site's addresses, the
// reading of the version file's body and what the dialog says.
#include "online/upgrade_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "online/version.h"

namespace canasta {
namespace {

// Sets or clears CANASTA_SITE for one test.
class SiteVariable {
 public:
  explicit SiteVariable(const char* value) {
    if (const char* old = getenv("CANASTA_SITE")) old_ = old, hadOld_ = true;
    value ? setenv("CANASTA_SITE", value, 1) : unsetenv("CANASTA_SITE");
  }
  ~SiteVariable() { hadOld_ ? setenv("CANASTA_SITE", old_.c_str(), 1) : unsetenv("CANASTA_SITE"); }

 private:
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
  for (const Case& c : cases)
    EXPECT_EQ(LatestVersionFromBody(c.body), c.latest) << "body: " << c.body.substr(0, 40);
}

TEST(UpgradeCheck, DownloadOfferedExactlyWhenTheVersionsDifferAndTheLatestIsKnown) {
  struct Case {
    const char* latest;
    bool offered;
  } cases[] = {
      {"4.16.1.5", false}, {"4.17", true},      {"4.16.1.4", true},  // older counts too
      {"4.16.1.50", true}, {"4.16.1.5 ", true}, {"unknown", false},
  };
  for (const Case& c : cases) {
    const TUpgradeVerdict v = JudgeUpgrade("4.16.1.5", c.latest);
    EXPECT_EQ(v.LaterAvailable, c.offered) << c.latest;
    EXPECT_EQ(v.Current, "You currently have version 4.16.1.5");
    EXPECT_EQ(v.Latest, std::string("The latest version is ") + c.latest);
  }
  EXPECT_EQ(
      JudgeUpgrade("4.16.1.5", "4.17").Lines(),
      (std::vector<std::string>{"You currently have version 4.16.1.5", "The latest version is 4.17",
                                "There is a later version available."}));
  EXPECT_EQ(JudgeUpgrade("4.16.1.5", "unknown").Lines().size(), 2u);
}

}  // namespace
}  // namespace canasta
