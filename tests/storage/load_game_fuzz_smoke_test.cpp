// The fuzz target's checks run over the checked-in corpus and a fixed set of
// mutations of it, so every test run covers the loader's damaged-file paths.
#include <gtest/gtest.h>

#include <random>

#include "../../fuzz/load_game_check.h"
#include "support/corpus.h"

namespace canasta {
namespace {

std::vector<std::string> Corpus() {
  return test::FuzzCorpus("load_game");
}

std::string Mutate(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  auto at = [&] { return std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng); };
  switch (rng() % 6) {
    case 0:
      s[at()] = static_cast<char>(rng());
      break;  // any byte
    case 1:
      s[at()] = static_cast<char>('0' + rng() % 10);
      break;  // another digit
    case 2:
      s.resize(at());
      break;  // truncated
    case 3:
      s.erase(at(), rng() % 40);
      break;  // a piece missing
    case 4:
      s.insert(at(), std::to_string(rng()));
      break;    // a large number
    default: {  // a line twice
      const size_t p = s.find('\n', at());
      if (p == std::string::npos) break;
      const size_t e = s.find('\n', p + 1);
      s.insert(p + 1, s.substr(p + 1, e == std::string::npos ? std::string::npos : e - p));
    }
  }
  return s;
}

TEST(LoadGameFuzzSmoke, CorpusAndMutations) {
  const std::vector<std::string> corpus = Corpus();
  ASSERT_GE(corpus.size(), 5u);
  std::mt19937 rng(2024);
  int accepted = 0;
  for (const std::string& seed : corpus) {
    fuzzing::CheckLoadGameInput(seed);
    for (int i = 0; i < 300; ++i) {
      std::string m = Mutate(seed, rng);
      if (rng() % 3 == 0) m = Mutate(m, rng);
      fuzzing::CheckLoadGameInput(m);
      accepted += ParseSavedGame(m, fuzzing::BaseState()).Result == TParsedGame::Ok;
    }
  }
  // Some mutations (positions, flags) keep a file valid; most do not.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 300 * static_cast<int>(corpus.size()));
}

TEST(LoadGameFuzzSmoke, CorpusFilesLoad) {
  int ok = 0;
  for (const std::string& seed : Corpus())
    ok += ParseSavedGame(seed, fuzzing::BaseState()).Result == TParsedGame::Ok;
  EXPECT_GE(ok, 5);
}

}  // namespace
}  // namespace canasta
