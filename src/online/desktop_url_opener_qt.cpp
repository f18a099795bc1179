#include <QDesktopServices>
#include <QUrl>

#include "online/desktop_url_opener.h"

namespace canasta {

bool TDesktopUrlOpener::Open(const std::string& url) {
  // Tolerant parsing keeps the "%0D%0A" of a mail body as it is and encodes
  // what a link may not hold as typed (the blanks of the subject).
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::TolerantMode));
}

}  // namespace canasta
