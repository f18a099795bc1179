// Every web page, download and mail link leaves the program through this
// one interface: the desktop opens it in the window, tests record it.
#pragma once

#include <string>

namespace canasta {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Hands the address to the desktop. A failure is not reported: there is
  // nothing the player could do about it here.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace canasta
