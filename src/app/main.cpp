// STUB: replaced by the main window work.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel l("Canasta");
  l.show();
  return app.exec();
}
