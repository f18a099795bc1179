/*
 * Keeps one warning box for a burst: the first Add opens it, later ones replace the text and are
 * counted as folded, and Closed resets both.
 */
#include "network/partner_warning.h"

namespace canasta::net {

bool TPartnerWarning::Add(const TText& text) {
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

TText TPartnerWarning::Text() const {
  if (folded_ == 0) return latest_;
  return TText::Composed(CANASTA_TEXT("Engine", "%1\n\n(and %2 more)"),
                         {latest_, TText::Verbatim(std::to_string(folded_))});
}

}  // namespace canasta::net
