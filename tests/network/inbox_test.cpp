// The inbox's queue: parts come out in arrival order and are counted right
// while more arrive before it has emptied.
#include "network/inbox.h"

#include <gtest/gtest.h>

#include <string>

namespace canasta::net {
namespace {

std::string Token(int n) {
  return Encode(TMessage{TUnknownToken{"T" + std::to_string(n)}});
}

TEST(Inbox, PartsComeOutInArrivalOrderWhileMoreArrive) {
  TInbox inbox;
  int fed = 0, taken = 0;
  auto take = [&] {
    ASSERT_FALSE(inbox.Empty());
    const TReceived r = inbox.Take();
    EXPECT_EQ(std::get<TUnknownToken>(std::get<TMessage>(r)).Text, "T" + std::to_string(taken));
    ++taken;
  };
  // Three in, two out: the queue never empties and grows to 900.
  for (int round = 0; round < 900; ++round) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(inbox.Feed(Token(fed++)));
    take();
    take();
    ASSERT_EQ(inbox.Counters().Messages, static_cast<size_t>(fed - taken));
  }
  EXPECT_EQ(inbox.Counters().PeakMessages, 902u);
  while (!inbox.Empty()) take();
  EXPECT_EQ(taken, fed);
  EXPECT_EQ(inbox.Counters().Messages, 0u);
  EXPECT_EQ(inbox.Counters().Bytes, 0u);
}

}  // namespace
}  // namespace canasta::net
