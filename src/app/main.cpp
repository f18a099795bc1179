// Program entry: the options that answer on standard output without a window
// (--help, --version, --check-data), the splash window, then the main window
// and the event loop.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/main_window.h"
#include "app/running_program.h"
#include "app/shipped_data.h"
#include "app/splash.h"
#include "network/invitation.h"
#include "online/version.h"
#include "storage/folder_lock.h"
#include "storage/settings_store.h"
#include "table/engine_text.h"

namespace {

constexpr int UsageErrorExitCode = 2;

std::vector<std::string> Parameters(const QStringList& arguments) {
  std::vector<std::string> parameters;
  for (const QString& a : arguments) parameters.push_back(a.toStdString());
  return parameters;
}

// The language of the settings, or of the desktop, for the texts to come.
void InstallChosenLanguage(const canasta::SettingsStore& settings) {
  canasta::InstallLanguage(canasta::ChosenLocale(canasta::LanguageSetting(settings)));
}

// A program that only answers reads the settings for the language and
// writes nothing: no folder made, no file set aside.
void InstallChosenLanguageReadOnly() {
  InstallChosenLanguage(*canasta::LoadSettingsFile(canasta::TLoadMode::ReadOnly));
}

void Print(const canasta::TText& text, FILE* to) {
  std::fputs(canasta::Translated(text).toLocal8Bit().constData(), to);
}

}  // namespace

int main(int argc, char** argv) {
  using canasta::net::TOptionAction;
  // Help and version need no window, nor a display to open one: a core
  // application is enough to speak the player's language.
  const std::vector<std::string> raw(argv + std::min(argc, 1), argv + argc);
  const canasta::net::TOptionResult early = canasta::net::CheckOptions(raw);
  if (early.Action == TOptionAction::Help || early.Action == TOptionAction::Version) {
    QCoreApplication core(argc, argv);
    InstallChosenLanguageReadOnly();
    Print(early.Text, stdout);
    return 0;
  }
  // The data check paints card pictures but shows nothing: it must run on a
  // machine without a display too.
  if (std::find(raw.begin(), raw.end(), "--check-data") != raw.end())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // A word that is no option of ours may still be one of Qt's, which only
  // the application takes out; without a display the program cannot run
  // either way, but it can still say what was wrong.
  if (early.Action == TOptionAction::Error && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  QApplication::setApplicationName("Canasta");
  QApplication::setApplicationVersion(canasta::OwnVersion);
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(canasta::DesktopAppId);
  Q_INIT_RESOURCE(icon);
  QApplication::setWindowIcon(QIcon(":/icons/canasta.svg"));

  const QStringList args = QApplication::arguments().mid(1);
  // Qt has taken its own options (-platform, -style, ...) out by now; any
  // other "--" word is a mistake.
  const canasta::net::TOptionResult options = canasta::net::CheckOptions(Parameters(args));
  if (options.Action == TOptionAction::Error) {
    InstallChosenLanguageReadOnly();
    Print(options.Text, stderr);
    return UsageErrorExitCode;
  }
  if (args.contains("--check-data")) {
    QTextStream out(stdout);
    return canasta::ReportShippedData(out);
  }

  // The settings are loaded once: the language is known before the first
  // window is made (its texts are translated as it is built), and the
  // window takes the store over and tells what the load met.
  std::unique_ptr<canasta::SettingsStore> settings = canasta::LoadSettingsFile();
  InstallChosenLanguage(*settings);

  // One game per data folder: a second one would write over the first's
  // automatic save.
  const canasta::TFolderLock folderLock(canasta::DataDir());
  if (!folderLock.Held() &&
      canasta::AskSecondStart(folderLock.Holder()) == canasta::TSecondStart::Quit)
    return 0;

  QWidget* splash = canasta::CreateSplashWindow();
  splash->show();
  canasta::TfmCanMain window(splash, std::move(settings));
  window.CommandLine = args;
  window.AutosaveAllowed = folderLock.Held();
  if (!window.AutosaveAllowed)
    window.setWindowTitle(canasta::TfmCanMain::Caption() + " " +
                          QCoreApplication::translate("TSecondStart", "(without automatic save)"));
  // Only the folder's own game answers a second start.
  std::optional<canasta::TShowRequests> showRequests;
  if (folderLock.Held()) showRequests.emplace(window);
  window.show();
  splash->raise();
  return app.exec();
}
