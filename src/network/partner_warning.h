// The warnings about the partner (refused messages, a lost connection): at
// most one is up at a time, and those that come while it is up are counted
// into it instead of piling up one box behind another. Plain C++; the
// window shows Text() in its one box.
#pragma once

#include <string>

#include "engine/text.h"

namespace canasta::net {

class TPartnerWarning {
 public:
  // A warning arrives. True when a new box must open; false when the open
  // one takes it (its text is then Text() again).
  bool Add(const TText& text);
  // The player closed the box.
  void Closed();
  bool Open() const { return open_; }
  // The latest warning, and how many more came while the box was up.
  TText Text() const;
  int Folded() const { return folded_; }

 private:
  bool open_ = false;
  TText latest_;
  int folded_ = 0;
};

}  // namespace canasta::net
