/*
 * Asks for an address in a modal text prompt. On OK it stamps the mail with the system's short
 * date and time and passes its mailto link to the opener.
 */
#include "app/result_mail_prompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLocale>

#include "app/open_address.h"
#include "engine/text.h"

namespace canasta {

QString MailTimestamp(const QDateTime& when) {
  return QLocale::system().toString(when, QLocale::ShortFormat);
}

bool SendResultMail(QWidget* parent, TResultMail mail, IUrlOpener& opener, const QDateTime& now) {
  QInputDialog prompt(parent);
  prompt.setObjectName("resultMailPrompt");
  prompt.setWindowTitle(ResultMailCaption);
  prompt.setLabelText(QCoreApplication::translate(EngineTextContext, ResultMailPrompt));
  prompt.setInputMode(QInputDialog::TextInput);
  prompt.setTextValue({});
  if (prompt.exec() != QDialog::Accepted) return false;
  // The stamp is set only after OK. The mail was passed by value, so the caller's copy is never
  // stamped.
  mail.Timestamp = MailTimestamp(now).toStdString();
  OpenOrShowAddress(parent, opener, ResultMailLink(prompt.textValue().toStdString(), mail),
                    NoMailProgramText);
  return true;
}

}  // namespace canasta
