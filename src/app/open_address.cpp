/*
 * Tries the opener first. Only when it fails does a modal warning show the translated failureText
 * with the url on its own line, selectable so it can be copied.
 */
#include "app/open_address.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "online/url_opener.h"

namespace canasta {

bool OpenOrShowAddress(QWidget* parent, IUrlOpener& opener, const std::string& url,
                       const char* failureText) {
  if (opener.Open(url)) return true;
  QMessageBox box(
      QMessageBox::Warning, "Canasta",
      QCoreApplication::translate("OpenAddress", failureText) + "\n" + QString::fromStdString(url),
      QMessageBox::Ok, parent);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
  return false;
}

}  // namespace canasta
