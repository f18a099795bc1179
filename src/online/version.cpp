/*
 * Binds the build-time version, site address and app id to constants and derives the short version
 * from the full one.
 */
#include "online/version.h"

#include <string_view>

#if !defined(CANASTA_VERSION) || !defined(CANASTA_SITE_ADDRESS) || !defined(CANASTA_APP_ID)
#error "CANASTA_VERSION, CANASTA_SITE_ADDRESS and CANASTA_APP_ID come from CMakeLists.txt"
#endif

namespace canasta {

const char* const OwnVersion = CANASTA_VERSION;
const char* const DefaultSiteAddress = CANASTA_SITE_ADDRESS;
const char* const DesktopAppId = CANASTA_APP_ID;

std::string ShortVersion() {
  const std::string_view full = OwnVersion;
  const size_t first = full.find('.');
  if (first == std::string_view::npos) return std::string(full);
  return std::string(full.substr(0, full.find('.', first + 1)));
}

}  // namespace canasta
