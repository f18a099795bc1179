// "upgrade": the upgrade check without a window. The answer is the texts the
// dialog would show, joined by " | " on one line.
#include "cli.h"
#include "online/upgrade_check.h"
#include "online/version.h"

#ifdef CANASTA_CLI_HTTP
#include "online/version_request.h"
#endif

namespace canasta::cli {

std::string TCli::Upgrade(const Args&) {
#ifdef CANASTA_CLI_HTTP
  const TVersionAnswer latest = FetchLatestVersion(VersionFileUrl(), UpgradeTimeoutMillis);
  std::string answer;
  for (const std::string& line : JudgeUpgrade(OwnVersion, latest).Lines())
    answer += (answer.empty() ? "" : " | ") + line;
  return answer;
#else
  return "error: this canasta-cli was built without Qt Network";
#endif
}

}  // namespace canasta::cli
