// The match record fuzz target's checks over the checked-in corpus (a
// computer match, one cut short, a network match) and a fixed set of
// mutations of it, so every test run reads and replays damaged records.
#include <gtest/gtest.h>

#include <random>

#include "../../fuzz/match_record_check.h"
#include "support/corpus.h"

namespace canasta {
namespace {

// A line of the record changed: a word replaced, a line lost or doubled,
// the file cut, a byte anywhere.
std::string Mutate(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  auto at = [&] { return std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng); };
  const size_t line = s.rfind('\n', at()) + 1;
  const size_t end = std::min(s.find('\n', line), s.size());
  switch (rng() % 6) {
    case 0:
      s[at()] = static_cast<char>(rng());
      break;
    case 1:
      s.resize(at());
      break;
    case 2:
      s.erase(line, end - line + 1);
      break;
    case 3:
      s.insert(line, s.substr(line, end - line + 1));
      break;
    case 4:
      s.insert(s.find(' ', line) < end ? s.find(' ', line) + 1 : line, std::to_string(rng() % 200));
      break;
    default:
      s.replace(line, std::min<size_t>(6, end - line), "player");
  }
  return s;
}

TEST(MatchRecordFuzzSmoke, CorpusAndMutations) {
  const std::vector<std::string> corpus = test::FuzzCorpus("match_record");
  ASSERT_GE(corpus.size(), 3u);
  std::mt19937 rng(2026);
  int sound = 0, damaged = 0;
  for (const std::string& seed : corpus) {
    fuzzing::CheckMatchRecordInput(seed);
    for (int i = 0; i < 150; ++i) {
      std::string m = Mutate(seed, rng);
      if (rng() % 3 == 0) m = Mutate(m, rng);
      (fuzzing::CheckMatchRecordInput(m) ? sound : damaged)++;
    }
  }
  // Some mutations keep a record readable (its replay then stops where a
  // move no longer fits); most are refused with their line.
  EXPECT_GT(sound, 0);
  EXPECT_GT(damaged, sound);
}

}  // namespace
}  // namespace canasta
