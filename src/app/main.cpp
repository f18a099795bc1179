// Program entry: the splash window, then the main window and the event loop.
// "--version" and "--check-data" answer on standard output without a window.
#include <QApplication>
#include <QIcon>
#include <QTextStream>

#include "app/main_window.h"
#include "app/shipped_data.h"
#include "app/splash.h"
#include "online/version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Canasta");
  QApplication::setApplicationVersion(canasta::OwnVersion);
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(canasta::DesktopAppId);
  Q_INIT_RESOURCE(icon);
  QApplication::setWindowIcon(QIcon(":/icons/canasta.svg"));

  const QStringList args = QApplication::arguments().mid(1);
  QTextStream out(stdout);
  if (args.contains("--version")) {
    out << "Canasta " << canasta::OwnVersion << "\n";
    return 0;
  }
  if (args.contains("--check-data")) return canasta::ReportShippedData(out);

  QWidget* splash = canasta::CreateSplashWindow();
  splash->show();
  canasta::TfmCanMain window(splash);
  window.CommandLine = args;
  window.show();
  splash->raise();
  return app.exec();
}
