// With CANASTA_POSITION_TRACE naming a file, the random-play and mirrored
// tests write there, one line each, a hash of the saved game of every
// position they pass through. A change that must leave saved games as they
// are is proved by running the tests before and after it and comparing the
// two files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "storage/saved_game.h"
#include "support/laid_out.h"

namespace canasta::test {

inline void TracePosition(const TGame& g) {
  static FILE* out = [] {
    const char* name = std::getenv("CANASTA_POSITION_TRACE");
    return name && *name ? std::fopen(name, "w") : nullptr;
  }();
  if (!out) return;
  const std::string text = FormatSavedGame(g.State(), g.TableSize.Index, [] { return 0; });
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  std::fprintf(out, "%016llx\n", static_cast<unsigned long long>(hash));
}

}  // namespace canasta::test
