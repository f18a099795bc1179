#include "online/version.h"

#include <string_view>

#ifndef CANASTA_VERSION
#error "CANASTA_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace canasta {

const char* const OwnVersion = CANASTA_VERSION;

std::string ShortVersion() {
  const std::string_view full = OwnVersion;
  const size_t first = full.find('.');
  if (first == std::string_view::npos) return std::string(full);
  return std::string(full.substr(0, full.find('.', first + 1)));
}

}  // namespace canasta
