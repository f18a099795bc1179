// The program's way of opening a URL: the desktop's default browser or mail
// program, through Qt.
#pragma once

#include "online/url_opener.h"

namespace canasta {

class TDesktopUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace canasta
