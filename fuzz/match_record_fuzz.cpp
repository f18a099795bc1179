// libFuzzer target for the match record's reader and the replay of what it
// reads: any input gives a record and a message, never a crash.
#include <cstddef>
#include <cstdint>

#include "match_record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  canasta::fuzzing::CheckMatchRecordInput(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
