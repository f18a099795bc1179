// Program entry: the splash window, then the main window and the event loop.
#include <QApplication>

#include "app/main_window.h"
#include "app/splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Canasta");
  QWidget* splash = canasta::CreateSplashWindow();
  splash->show();
  canasta::TfmCanMain window(splash);
  window.CommandLine = QApplication::arguments().mid(1);
  window.show();
  splash->raise();
  return app.exec();
}
