// "Send Result" of the end-of-match dialog in a network game: asks for the
// address to report the match to and hands the mail to the mail program.
#pragma once

#include <QDateTime>
#include <QString>

#include "online/result_mail.h"

class QWidget;

namespace canasta {

class IUrlOpener;

// The date and time as the system writes them (short form).
QString MailTimestamp(const QDateTime& when);

// Asks "Email address to report this match to:" (initially empty). On OK the
// mail, stamped with now, goes to opener as a "mailto:" link; cancelling
// sends nothing. Returns whether the link was handed on.
bool SendResultMail(QWidget* parent, TResultMail mail, IUrlOpener& opener,
                    const QDateTime& now = QDateTime::currentDateTime());

}  // namespace canasta
