/*
 * Builds a frameless, always-on-top splash window: green background, a large bold title and the
 * translated version line. It is at least 300 by 160 and centred on the given screen, or the
 * primary one. The caller shows it, and WA_DeleteOnClose makes closing it also delete it.
 */
#include "app/splash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "online/version.h"

namespace canasta {

QWidget* CreateSplashWindow(QScreen* screen) {
  auto* splash =
      new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  splash->setObjectName("fmSplash");
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->setAutoFillBackground(true);
  QPalette pal = splash->palette();
  pal.setColor(QPalette::Window, QColor(0, 128, 0));
  pal.setColor(QPalette::WindowText, Qt::white);
  splash->setPalette(pal);

  auto* title = new QLabel("Canasta");
  title->setObjectName("lbTitle");
  QFont big = title->font();
  big.setPointSize(28);
  big.setBold(true);
  title->setFont(big);
  auto* version =
      new QLabel(QCoreApplication::translate("Splash", "Version %1").arg(ShortVersion().c_str()));
  version->setObjectName("lbVersion");
  for (QLabel* l : {title, version}) l->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(splash);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->addWidget(title);
  layout->addWidget(version);
  // The fixed size is the layout's size hint, grown to the minimum where it falls short.
  splash->setFixedSize(splash->sizeHint().expandedTo(QSize(300, 160)));

  // With no screen at all, the window keeps its default position.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    // moveCenter changes only the position; the fixed size stays.
    QRect r = splash->geometry();
    r.moveCenter(screen->geometry().center());
    splash->move(r.topLeft());
  }
  return splash;
}

}  // namespace canasta
