#include "app/help_about.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "online/version.h"

// The manual lives in a resource of the static GUI library; it must be
// registered by hand or the linker drops it.
static void InitHelpResource() {
  Q_INIT_RESOURCE(help);
}

namespace canasta {
namespace {

QPointer<QTextBrowser> helpWindow;

}  // namespace

QString ManualHtml() {
  static const bool registered = (InitHelpResource(), true);
  (void)registered;
  QFile file(":/help/manual.html");
  if (!file.open(QIODevice::ReadOnly)) return "<p>The manual is missing from this build.</p>";
  return QString::fromUtf8(file.readAll());
}

QWidget* ShowHelp(QWidget* parent) {
  if (!helpWindow) {
    // A window of its own that stays beside the table while the game goes on.
    helpWindow = new QTextBrowser(parent);
    helpWindow->setWindowFlags(Qt::Window);
    helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    helpWindow->setObjectName("HelpWindow");
    helpWindow->setWindowTitle("Canasta Help");
    helpWindow->setOpenExternalLinks(false);
    helpWindow->setHtml(ManualHtml());
    helpWindow->resize(620, 560);
  }
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
  return helpWindow;
}

void CloseHelp() {
  if (helpWindow) helpWindow->close();
}

void ShowAbout(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("About Canasta");
  auto* layout = new QVBoxLayout(&dialog);
  auto* name = new QLabel("Canasta", &dialog);
  QFont big = name->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  auto* version = new QLabel(QString("Version ") + OwnVersion, &dialog);
  version->setAlignment(Qt::AlignCenter);
  auto* line =
      new QLabel("Two-handed Canasta against the computer or a partner on the network.", &dialog);
  line->setAlignment(Qt::AlignCenter);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(line);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace canasta
