// The partner's messages received and not yet applied, in arrival order.
// Bounded: more waiting than a real game ever holds is a broken stream, and
// chat lines beyond what the chat log keeps are dropped here, not queued.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "network/protocol.h"

namespace canasta::net {

// Generous for any real game: a partner sends a few dozen messages while a
// score dialog is open, and a whole message is at most 64 KiB.
constexpr size_t MaxWaitingMessages = 1000;
constexpr size_t MaxWaitingBytes = 16 * MaxMessageBytes;

// What the inbox holds now and at most so far (bytes on the wire, the
// unfinished message included).
struct TInboxCounters {
  size_t Messages = 0;
  size_t Bytes = 0;
  size_t PeakMessages = 0;
  size_t PeakBytes = 0;
  size_t DroppedChatLines = 0;
};

class TInbox {
 public:
  // Frames bytes into waiting messages; false when the stream broke: a
  // message beyond 64 KiB, or more waiting than the bounds allow.
  bool Feed(std::string_view bytes);
  bool Empty() const { return next_ == waiting_.size(); }
  const TReceived& Front() const { return waiting_[next_].first; }
  TReceived Take();
  void Clear();
  TInboxCounters Counters() const;

 private:
  bool Add(TReceived&& received, size_t wireBytes);
  void Forget(size_t wireBytes);
  size_t Waiting() const { return waiting_.size() - next_; }

  TFramer framer_;
  // Each part with the wire bytes it holds (a message's on its last part);
  // those before next_ are taken. Not a deque: one of parts this large
  // allocates a block for every part.
  std::vector<std::pair<TReceived, size_t>> waiting_;
  size_t next_ = 0;
  size_t bytes_ = 0;
  size_t chatLines_ = 0;
  TInboxCounters peaks_;
};

}  // namespace canasta::net
