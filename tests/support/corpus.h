// The checked-in seed files of one fuzz target (fuzz/corpus/NAME), read whole,
// for the tests that run the target's check over them.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace canasta::test {

inline std::vector<std::string> FuzzCorpus(const std::string& name) {
  std::vector<std::string> files;
  const std::filesystem::path dir =
      std::filesystem::path(CANASTA_SOURCE_DIR) / "fuzz" / "corpus" / name;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

}  // namespace canasta::test
