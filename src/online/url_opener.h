// Every web page, download and mail link leaves the program through this
// one interface: the desktop opens it in the window, tests record it.
#pragma once

#include <string>

namespace canasta {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Hands the address to the desktop; false when no program could be
  // started for it, so the player can be shown the address instead.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace canasta
