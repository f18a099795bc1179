/*
 * Shows the manual and the About box. ManualHtml loads the manual from a Qt resource, preferring a
 * translation that matches the UI languages. ShowHelp keeps a single non-modal help window in a
 * guarded pointer; the window deletes itself when closed, and the next call builds a new one.
 * MakeAboutDialog assembles the name, version, licence and an HTML list of credits from
 * TAboutCredits, and ShowAbout runs it modally and deletes it afterwards.
 */
#include "app/help_about.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "app/about_credits.h"
#include "online/version.h"
#include "table/card_decks.h"
#include "table/dialog_title.h"

// The manual lives in a resource of the static GUI library; it must be
// registered by hand or the linker drops it.
static void InitHelpResource() {
  // Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays at file scope.
  Q_INIT_RESOURCE(help);
}

namespace canasta {
namespace {

// QPointer becomes null when the window is deleted on close, so ShowHelp then builds a fresh one.
QPointer<QTextBrowser> helpWindow;

class TEscapeCloses : public QObject {
 public:
  // Parented to the window, the filter is deleted together with it.
  explicit TEscapeCloses(QWidget* window) : QObject(window), window_(window) {}

 protected:
  // Only Esc key presses are consumed; every other event passes on unchanged.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
      return false;
    window_->close();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

QString ManualHtml() {
  // The static initialiser registers the resource exactly once, on the first call.
  static const bool registered = (InitHelpResource(), true);
  (void)registered;
  // The manual in the window's language where there is one, else in English.
  QString path = ":/help/manual.html";
  // uiLanguages lists languages in order of preference. For example, "de-DE" gives
  // ":/help/manual_de_DE.html", and the first file that exists wins.
  for (const QString& language : QLocale().uiLanguages()) {
    const QString translated =
        QString(":/help/manual_%1.html").arg(QString(language).replace('-', '_'));
    if (QFile::exists(translated)) {
      path = translated;
      break;
    }
  }
  QFile file(path);
  // If the manual cannot be opened, this short message is shown in its place.
  if (!file.open(QIODevice::ReadOnly))
    return TAbout::tr("<p>The manual is missing from this build.</p>");
  return QString::fromUtf8(file.readAll());
}

QWidget* ShowHelp(QWidget* parent) {
  // A window is built only when none exists; otherwise the existing one is just brought to the
  // front.
  if (!helpWindow) {
    // A window of its own that stays beside the table while the game goes on.
    helpWindow = new QTextBrowser(parent);
    helpWindow->setWindowFlags(Qt::Window);
    helpWindow->setAttribute(Qt::WA_DeleteOnClose);
    helpWindow->setObjectName("HelpWindow");
    helpWindow->setWindowTitle(TAbout::tr("Canasta Help"));
    // Link clicks are not passed to the system browser.
    helpWindow->setOpenExternalLinks(false);
    helpWindow->setHtml(ManualHtml());
    helpWindow->resize(620, 560);
    // Esc closes it, as it closes the dialogs.
    helpWindow->installEventFilter(new TEscapeCloses(helpWindow));
  }
  helpWindow->show();
  helpWindow->raise();
  helpWindow->activateWindow();
  return helpWindow;
}

void CloseHelp() {
  // Closing also deletes the window, because of WA_DeleteOnClose.
  if (helpWindow) helpWindow->close();
}

namespace {

QString Escaped(const QString& text) {
  // The text is escaped before the <br> tags go in, so the tags survive. For example, "a < b\nc"
  // becomes "a &lt; b<br>c".
  return text.toHtmlEscaped().replace('\n', "<br>");
}

// The credits as HTML: each deck with its licence, then the soundfont.
QString CreditsHtml(const QString& soundFontFile) {
  const QString deckCopyright = TAboutCredits::PackageCopyright(CardDeckPackage);
  QString html = "<p><b>" + TAbout::tr("Card decks").toHtmlEscaped() + "</b> (" +
                 TAbout::tr("package %1").arg(CardDeckPackage).toHtmlEscaped() + ")</p><ul>";
  for (const TCredit& deck : TAboutCredits::DeckCredits(CompleteDeckNames(), deckCopyright)) {
    const QString licence = deck.Licence.isEmpty()
                                ? TAbout::tr("see the copyright file of the package")
                                : TAbout::tr("licence: %1").arg(deck.Licence);
    html += "<li>" + Escaped(deck.Name) + " &ndash; " + Escaped(licence) + "</li>";
  }
  html += "</ul><p><b>" + TAbout::tr("Music").toHtmlEscaped() + "</b></p>";
  const TCredit font = TAboutCredits::SoundFontCredit(soundFontFile);
  // An empty font name means no known soundfont was found, so the HTML ends after the Music
  // heading.
  if (font.Name.isEmpty()) {
    html += "<p>" + TAbout::tr("No known General MIDI soundfont is installed.").toHtmlEscaped() +
            "</p>";
    return html;
  }
  html += "<p>" + TAbout::tr("General MIDI soundfont %1").arg(font.Name).toHtmlEscaped();
  if (!font.Copyright.isEmpty())
    html += "<br>" + Escaped(TAbout::tr("Copyright %1").arg(font.Copyright));
  html += "<br>" +
          (font.Licence.isEmpty() ? TAbout::tr("see the copyright file of the package")
                                  : TAbout::tr("licence: %1").arg(font.Licence))
              .toHtmlEscaped() +
          "</p>";
  return html;
}

}  // namespace

QDialog* MakeAboutDialog(QWidget* parent, const QString& soundFontFile) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("AboutDialog");
  dialog->setWindowTitle(TAbout::tr("About Canasta"));
  auto* layout = new QVBoxLayout(dialog);
  auto* name = new QLabel("Canasta", dialog);
  QFont big = name->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  // The version as the title bar shows it.
  auto* version =
      new QLabel(TAbout::tr("Version %1").arg(QString::fromStdString(ShortVersion())), dialog);
  version->setObjectName("version");
  version->setAlignment(Qt::AlignCenter);
  auto* line = new QLabel(
      TAbout::tr("Two-handed Canasta against the computer or a partner on the network."), dialog);
  line->setAlignment(Qt::AlignCenter);
  auto* licence = new QLabel(TAboutCredits::ProgramLicence(), dialog);
  licence->setObjectName("licence");
  licence->setWordWrap(true);
  licence->setAlignment(Qt::AlignCenter);
  auto* credits = new QTextBrowser(dialog);
  credits->setObjectName("credits");
  credits->setHtml(CreditsHtml(soundFontFile));
  credits->setMinimumSize(420, 200);
  layout->addWidget(name);
  layout->addWidget(version);
  layout->addWidget(line);
  layout->addWidget(licence);
  layout->addWidget(credits);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  layout->addWidget(buttons);
  FixSizeForTitle(*dialog);
  return dialog;
}

void ShowAbout(QWidget* parent, const QString& soundFontFile) {
  // The unique_ptr deletes the dialog when exec returns, although it also has a parent.
  std::unique_ptr<QDialog> dialog(MakeAboutDialog(parent, soundFontFile));
  dialog->exec();
}

}  // namespace canasta
