#include "network/partner_warning.h"

namespace canasta::net {

bool TPartnerWarning::Add(const std::string& text) {
  latest_ = text;
  if (open_) {
    ++folded_;
    return false;
  }
  open_ = true;
  folded_ = 0;
  return true;
}

void TPartnerWarning::Closed() {
  open_ = false;
  folded_ = 0;
}

std::string TPartnerWarning::Text() const {
  if (folded_ == 0) return latest_;
  return latest_ + "\n\n(and " + std::to_string(folded_) + " more)";
}

}  // namespace canasta::net
