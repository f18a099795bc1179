// The About window: the version as the title bar shows it, the program's
// licence, and the credits of the card decks and the soundfont with the
// licences their packages' copyright files give.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>
#include <memory>

#include "app/about_credits.h"
#include "app/help_about.h"
#include "app/main_window.h"
#include "online/version.h"
#include "table/card_decks.h"

namespace canasta {
namespace {

// A copyright file in the machine-readable format, as Debian packages have.
constexpr const char* SampleCopyright =
    R"(Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: decks

Files: *
Copyright: 2001, Someone
License: GPL-2+

Files: carddecks/svg-first/*
       carddecks/svg-second/*
Copyright: 1999, First Artist
           2004, Second Artist
License: LGPL-2+

Files: carddecks/svg-second/*
Copyright: 2009, Later Artist
License: GPL-3+
 The licence text is indented
 .
 and never read as a field: License: MIT

License: GPL-2+
 A licence paragraph names no files.
)";

TEST(AboutCredits, LicenceOfAFileIsTheLastParagraphThatMatches) {
  struct Case {
    const char* path;
    const char* licence;
    const char* copyright;
  };
  const Case cases[] = {
      {"carddecks/svg-other/", "GPL-2+", "2001, Someone"},
      {"carddecks/svg-first/", "LGPL-2+", "1999, First Artist\n2004, Second Artist"},
      {"carddecks/svg-first/deck.svgz", "LGPL-2+", "1999, First Artist\n2004, Second Artist"},
      {"carddecks/svg-second/", "GPL-3+", "2009, Later Artist"},
      {"carddecks/svg-firstly/", "GPL-2+", "2001, Someone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TAboutCredits::LicenceOf(SampleCopyright, c.path).toStdString(), c.licence);
    EXPECT_EQ(TAboutCredits::CopyrightOf(SampleCopyright, c.path).toStdString(), c.copyright);
  }
  // Without a "*" paragraph an unnamed file has no licence to tell.
  EXPECT_TRUE(TAboutCredits::LicenceOf("Files: a/*\nLicense: MIT\n", "b/x").isEmpty());
  EXPECT_TRUE(TAboutCredits::LicenceOf({}, "carddecks/svg-first/").isEmpty());
}

// Looks a widget up by object name, label first, then text browser; empty when neither exists.
QString Shown(const QDialog& dialog, const char* name) {
  if (auto* label = dialog.findChild<QLabel*>(name)) return label->text();
  if (auto* browser = dialog.findChild<QTextBrowser*>(name)) return browser->toPlainText();
  return {};
}

TEST(About, ShowsVersionLicenceAndCredits) {
  const QString timidity = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  std::unique_ptr<QDialog> about(MakeAboutDialog(nullptr, timidity));
  // One version, the title bar's.
  const QString version = QString::fromStdString(ShortVersion());
  EXPECT_EQ(Shown(*about, "version"), "Version " + version);
  // The caption ends in the same short version, so both show one form.
  EXPECT_TRUE(TfmCanMain::Caption().endsWith(" " + version));
  EXPECT_FALSE(Shown(*about, "version").contains(OwnVersion)) << "not a second form";
  EXPECT_TRUE(Shown(*about, "licence").contains("GNU General Public License"));
  EXPECT_NE(about->findChild<QDialogButtonBox*>(), nullptr);

  const QString credits = Shown(*about, "credits");
  const QString deckCopyright = TAboutCredits::PackageCopyright(CardDeckPackage);
  // The version checks above still count when the decks' package is missing.
  if (deckCopyright.isEmpty()) GTEST_SKIP() << "the card decks' copyright file is not installed";
  const QStringList offered = CompleteDeckNames();
  ASSERT_FALSE(offered.isEmpty());
  // As that package states it: its penguins under GPL-3+, the rest mostly GPL-2+.
  const std::map<QString, QString> known = {{"svg-penguins", "GPL-3+"},
                                            {"svg-dondorf", "GPL-2+"},
                                            {"svg-konqi-modern", "Expat-like-Carddecks"},
                                            {"svg-tigullio-international", "LGPL-2+"}};
  for (const QString& deck : offered) {
    SCOPED_TRACE(deck.toStdString());
    // The known decks pin the expected licences; the others are only checked against LicenceOf, so
    // a wrong parse there would not show here.
    const QString licence =
        known.count(deck) ? known.at(deck)
                          : TAboutCredits::LicenceOf(deckCopyright, "carddecks/" + deck + "/");
    EXPECT_TRUE(credits.contains(DeckDisplayName(deck) + " \u2013 licence: " + licence))
        << credits.toStdString();
  }
  if (!QFile::exists(timidity)) GTEST_SKIP() << "no TimGM6mb soundfont installed";
  EXPECT_TRUE(credits.contains("General MIDI soundfont TimGM6mb")) << credits.toStdString();
  // One holder a line, as the copyright file lists them.
  const QStringList lines = credits.split(QRegularExpression("[\\n\\x{2028}]"));
  const auto tim = std::find_if(lines.begin(), lines.end(),
                                [](const QString& l) { return l.contains("Tim Brechbill"); });
  ASSERT_NE(tim, lines.end());
  // Holders of the soundfont must not share a line.
  EXPECT_FALSE(tim->contains("David Bolton")) << tim->toStdString();
  EXPECT_TRUE(credits.contains("licence: GPL-2"));
}

TEST(About, UnknownSoundFontIsSaidSo) {
  // A path that does not exist stands for any soundfont the credits do not know.
  std::unique_ptr<QDialog> about(MakeAboutDialog(nullptr, "/nowhere/some.sf2"));
  EXPECT_TRUE(Shown(*about, "credits").contains("No known General MIDI soundfont is installed"));
}

}  // namespace
}  // namespace canasta
