#include "app/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "storage/settings_keys.h"
#include "storage/settings_store.h"
#include "table/engine_text.h"

namespace canasta {
namespace {

// The program's translations are compiled into it under this prefix.
constexpr const char* TranslationFolder = ":/i18n";

std::unique_ptr<QTranslator>& ProgramTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

bool IsKnownCode(const std::string& code) {
  for (const TLanguage& l : Languages)
    if (code == l.Code) return true;
  return false;
}

}  // namespace

std::string LanguageSetting(const SettingsStore& store) {
  const std::string stored = ReadSetting(store, setting::Language);
  return IsKnownCode(stored) ? stored : std::string(SystemLanguage);
}

QLocale ChosenLocale(const std::string& setting) {
  if (!IsKnownCode(setting)) return QLocale::system();
  // English as the program writes it: the United States' date format.
  return setting == "en" ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QString::fromStdString(setting));
}

QString InstallLanguage(const QLocale& locale) {
  RemoveLanguage();
  QLocale::setDefault(locale);
  auto translator = std::make_unique<QTranslator>();
  // Tries the locale's languages in the desktop's order (LANGUAGE first),
  // each from the most to the least specific: pt_BR, then pt.
  if (!translator->load(locale, "canasta", "_", TranslationFolder)) return "en";
  const QString code = QFileInfo(translator->filePath()).baseName().mid(QString("canasta_").size());
  SetProgramLanguage(code);
  QCoreApplication::installTranslator(translator.get());
  ProgramTranslator() = std::move(translator);
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    QtTranslator() = std::move(qt);
  }
  return code;
}

void RemoveLanguage() {
  for (std::unique_ptr<QTranslator>* t : {&ProgramTranslator(), &QtTranslator()}) {
    if (*t) QCoreApplication::removeTranslator(t->get());
    t->reset();
  }
  SetProgramLanguage(QStringLiteral("en"));
  QLocale::setDefault(QLocale::system());
}

}  // namespace canasta
