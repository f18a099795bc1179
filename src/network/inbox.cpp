#include "network/inbox.h"

#include <algorithm>

#include "network/chat_log.h"

namespace canasta::net {

namespace {

bool IsChat(const TReceived& r) {
  const auto* m = std::get_if<TMessage>(&r);
  return m && std::holds_alternative<TChat>(*m);
}

}  // namespace

bool TInbox::Feed(std::string_view bytes) {
  const bool whole = framer_.FeedEach(bytes, [this](std::vector<TReceived>&& parts, size_t wire) {
    for (size_t i = 0; i < parts.size(); ++i)
      if (!Add(std::move(parts[i]), i + 1 == parts.size() ? wire : 0)) return false;
    return true;
  });
  const TInboxCounters now = Counters();
  peaks_.PeakMessages = std::max(peaks_.PeakMessages, now.Messages);
  peaks_.PeakBytes = std::max(peaks_.PeakBytes, now.Bytes);
  return whole;
}

bool TInbox::Add(TReceived&& received, size_t wireBytes) {
  // The taken parts go once they are as many as those waiting: the queue
  // need not empty for its room to be used again.
  if (next_ > 0 && next_ >= Waiting()) {
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<ptrdiff_t>(next_));
    next_ = 0;
  }
  if (IsChat(received)) {
    // The chat window keeps only its last lines: older waiting ones go.
    if (chatLines_ >= MaxChatLines) {
      const auto oldest =
          std::find_if(waiting_.begin() + static_cast<ptrdiff_t>(next_), waiting_.end(),
                       [](const auto& w) { return IsChat(w.first); });
      Forget(oldest->second);
      waiting_.erase(oldest);
      --chatLines_;
      ++peaks_.DroppedChatLines;
    }
    ++chatLines_;
  }
  bytes_ += wireBytes;
  waiting_.emplace_back(std::move(received), wireBytes);
  peaks_.PeakMessages = std::max(peaks_.PeakMessages, Waiting());
  peaks_.PeakBytes = std::max(peaks_.PeakBytes, bytes_ + framer_.Buffered());
  return Waiting() <= MaxWaitingMessages && bytes_ <= MaxWaitingBytes;
}

void TInbox::Forget(size_t wireBytes) {
  bytes_ -= std::min(bytes_, wireBytes);
}

TReceived TInbox::Take() {
  auto [received, wire] = std::move(waiting_[next_++]);
  if (Empty()) {
    // The room stays for the next messages.
    waiting_.clear();
    next_ = 0;
  }
  Forget(wire);
  if (IsChat(received)) --chatLines_;
  return std::move(received);
}

void TInbox::Clear() {
  framer_.Clear();
  waiting_.clear();
  next_ = 0;
  bytes_ = 0;
  chatLines_ = 0;
}

TInboxCounters TInbox::Counters() const {
  TInboxCounters c = peaks_;
  c.Messages = Waiting();
  c.Bytes = bytes_ + framer_.Buffered();
  return c;
}

}  // namespace canasta::net
