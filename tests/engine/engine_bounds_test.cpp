// The engine stands on its own: it includes nothing outside itself, and no
// pixel reaches it, the computer or the network (the window's layout and
// input live in src/layout).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace canasta {
namespace {

namespace fs = std::filesystem;

// Reads the whole file into one string so a regex can search it across lines.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> SourcesOf(const char* folder) {
  std::vector<fs::path> files;
  // Only the top level of src/<folder> is listed, not its subfolders, and only .h and .cpp files
  // count.
  for (const auto& entry : fs::directory_iterator(fs::path(CANASTA_SOURCE_DIR) / "src" / folder))
    if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
      files.push_back(entry.path());
  return files;
}

TEST(EngineBounds, TheEngineIncludesOnlyItself) {
  // Only quoted includes match, so angle-bracket includes of the standard library stay allowed.
  const std::regex include(R"re(#include "([^"]+)")re");
  const std::vector<fs::path> files = SourcesOf("engine");
  // Guards against a wrong source path, which would give an empty listing that passes with nothing
  // checked.
  ASSERT_GT(files.size(), 20u);
  for (const fs::path& file : files) {
    const std::string text = Read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
      EXPECT_EQ((*it)[1].str().rfind("engine/", 0), 0u)
          << file.filename() << " includes " << (*it)[1].str();
  }
}

TEST(EngineBounds, NoPixelsInTheEngineTheComputerOrTheNetwork) {
  // Searched in the raw text, so even one of these names in a comment fails the test.
  const std::regex pixels(R"(TLayout|PlaceOf|HitTest|Form(Mouse|Key)|RepaintArea)");
  for (const char* folder : {"engine", "computer", "network"})
    for (const fs::path& file : SourcesOf(folder)) {
      const std::string text = Read(file);
      std::smatch found;
      EXPECT_FALSE(std::regex_search(text, found, pixels))
          << folder << "/" << file.filename().string() << " speaks of " << found.str();
    }
}

}  // namespace
}  // namespace canasta
