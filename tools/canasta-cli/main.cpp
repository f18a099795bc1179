// canasta-cli: the game without a window, driven by one command per line on
// standard input and answering each on standard output (see README.md).
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "cli.h"

int main() {
  std::ios::sync_with_stdio(false);
  // A deal without "new SEED" is as random as the program's.
  canasta::cli::TCli cli(std::random_device{}());
  for (std::string line; std::getline(std::cin, line);) {
    if (const std::optional<std::string> answer = cli.Execute(line))
      std::cout << *answer << '\n' << std::flush;
    if (cli.QuitRequested()) break;
  }
  return 0;
}
