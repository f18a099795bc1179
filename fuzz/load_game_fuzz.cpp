// libFuzzer target for the saved-game loader.
#include <cstddef>
#include <cstdint>

#include "load_game_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  canasta::fuzzing::CheckLoadGameInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
