// Every allocation of the benchmark program is counted (operator new is
// replaced for the whole program), so that a benchmark can show that what it
// measures allocates nothing.
#pragma once

#include <cstdint>

namespace canasta::bench {

// Calls of the ordinary operator new and new[] since the program started.
int64_t AllocationCount();

}  // namespace canasta::bench
