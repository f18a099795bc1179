// The language of the window: the desktop's (LANG, LANGUAGE) unless the
// player chose one on the General page of Customize. The choice is stored
// as a language code ("es", "pt_BR") or "System", never as a translated
// word, and takes effect at the next start.
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <string>

class QTranslator;

namespace canasta {

class SettingsStore;

inline constexpr const char* SystemLanguage = "System";

struct TLanguage {
  const char* Code;  // as stored and as the translation file is named
  const char* Name;  // in its own language, so anyone can find theirs
};
// English first (the program's own texts), then the translations.
inline constexpr std::array<TLanguage, 6> Languages = {{{"en", "English"},
                                                        {"es", "Español"},
                                                        {"pt_BR", "Português (Brasil)"},
                                                        {"de", "Deutsch"},
                                                        {"fr", "Français"},
                                                        {"it", "Italiano"}}};

// The stored choice, "System" when none or an unknown code is stored.
std::string LanguageSetting(const SettingsStore& store);

// The locale the window speaks and writes dates in: the chosen language, or
// the desktop's.
QLocale ChosenLocale(const std::string& setting);

// Loads the program's translation (and Qt's own, for its standard buttons)
// for the locale and makes it the default locale; English needs none.
// Returns the language code in use ("en" when no translation applies).
QString InstallLanguage(const QLocale& locale);

// Takes the translations out again (tests that switch languages).
void RemoveLanguage();

}  // namespace canasta
