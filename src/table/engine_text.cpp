#include "table/engine_text.h"

#include <QCoreApplication>

namespace canasta {

namespace {
QString& LanguageInUse() {
  static QString code = QStringLiteral("en");
  return code;
}
}  // namespace

QString ProgramLanguage() {
  return LanguageInUse();
}

void SetProgramLanguage(const QString& code) {
  LanguageInUse() = code;
}

QString Translated(const TText& text) {
  const std::string source(text.Source());
  if (!text.Parts().empty()) {
    // Each part is translated on its own and put in place of its marker; what
    // the parts bring in is never read for markers again.
    const QString shown = QCoreApplication::translate(EngineTextContext, source.c_str());
    const auto& parts = text.Parts();
    QString out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
      const QChar c = shown[i];
      const int n = i + 1 < shown.size() ? shown[i + 1].digitValue() : -1;
      if (c == u'%' && n >= 1 && n <= static_cast<int>(parts.size())) {
        out += Translated(parts[n - 1]);
        ++i;
      } else {
        out += c;
      }
    }
    return out;
  }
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
