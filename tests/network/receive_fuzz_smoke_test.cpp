// The receive fuzz target's check over its checked-in corpus and a fixed set
// of mutations, so every test run covers damaged and out-of-turn messages.
#include <gtest/gtest.h>

#include <random>

#include "../../fuzz/receive_check.h"
#include "support/corpus.h"

namespace canasta::net {
namespace {

std::vector<std::string> Corpus() {
  return test::FuzzCorpus("receive");
}

std::string Mutate(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  auto at = [&] { return std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng); };
  switch (rng() % 5) {
    case 0:
      s[at()] = static_cast<char>(rng());  // any byte, separators included
      break;
    case 1:
      s[at()] = static_cast<char>('0' + rng() % 10);  // another number
      break;
    case 2:
      s.resize(at());  // cut short
      break;
    case 3: {  // a piece repeated: moves out of turn, cards twice
      const size_t from = at();
      s.insert(at(), s.substr(from, rng() % 40));
      break;
    }
    default:
      s.erase(at(), rng() % 20);
  }
  return s;
}

TEST(ReceiveFuzzSmoke, CorpusAndMutationsKeepThe108Cards) {
  const std::vector<std::string> corpus = Corpus();
  ASSERT_GE(corpus.size(), 5u);
  std::mt19937 rng(415);
  for (const std::string& seed : corpus) {
    fuzzing::CheckReceiveInput(seed);
    for (int i = 0; i < 300; ++i) {
      std::string m = Mutate(seed, rng);
      if (rng() % 2) m = Mutate(m, rng);
      fuzzing::CheckReceiveInput(m);
    }
  }
}

}  // namespace
}  // namespace canasta::net
