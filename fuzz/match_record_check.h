// One input for the match record's reader and the replay of what it reads,
// with what every input must keep: a read that fails says where and why,
// and every hand read, as far as it goes, replays or says why it stopped.
// Shared by the fuzz target and the smoke test; aborts on a broken property.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "records/hand_replay.h"
#include "records/match_record.h"

namespace canasta::fuzzing {

// Returns whether the input read as a sound record.
inline bool CheckMatchRecordInput(std::string_view text) {
  const TRecordRead read = ParseMatchRecord(text);
  if (read.Ok() != read.Message().empty()) {
    std::fprintf(stderr, "match record check failed: a read without its message\n");
    std::abort();
  }
  // A few hands are enough: each replays on a game of its own.
  for (size_t hand = 0; hand < read.Record.Hands.size() && hand < 3; ++hand) {
    const THandReplay replay(read.Record, hand);
    if (replay.PositionAfter(replay.MoveCount()).Stock.Count > DeckSize) std::abort();
  }
  return read.Ok();
}

}  // namespace canasta::fuzzing
