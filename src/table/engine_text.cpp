#include "table/engine_text.h"

#include <QCoreApplication>

namespace canasta {

QString Translated(const TText& text) {
  const std::string source(text.Source());
  const QString shown = text.Source() == TText::VerbatimSource
                            ? QStringLiteral("%1")
                            : QCoreApplication::translate(EngineTextContext, source.c_str());
  // Only the markers the text has are filled: a name holding "%2" stays as typed.
  const QString first = QString::fromStdString(text.Args()[0]);
  const QString second = QString::fromStdString(text.Args()[1]);
  if (shown.contains(QLatin1String("%2"))) return shown.arg(first, second);
  if (shown.contains(QLatin1String("%1"))) return shown.arg(first);
  return shown;
}

}  // namespace canasta
