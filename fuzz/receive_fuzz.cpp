// libFuzzer target for the network receive path: bytes from the partner.
#include <cstddef>
#include <cstdint>

#include "receive_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  canasta::fuzzing::CheckReceiveInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
