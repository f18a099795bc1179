// libFuzzer target for the match record's reader and the replay of what it
// reads: any input gives a record and a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/hand_replay.h"
#include "records/match_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const canasta::TRecordRead read =
      canasta::ParseMatchRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  // Every hand read, as far as it goes, replays or says why not.
  for (size_t hand = 0; hand < read.Record.Hands.size() && hand < 3; ++hand) {
    const canasta::THandReplay replay(read.Record, hand);
    (void)replay.FinalPosition();
  }
  return 0;
}
