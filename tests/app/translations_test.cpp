// The translations: every text the program shows is in each language's file
// and translated there with the same markers; the desktop's language or the
// player's choice picks the language, and English stays the program's own.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "app/customize_dialog.h"
#include "app/deck_dialog.h"
#include "app/help_about.h"
#include "app/ladder_dialog.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/menus.h"
#include "app/records_dialogs.h"
#include "app/rule_differences_window.h"
#include "app/rules_dialog.h"
#include "app/sound_dialog.h"
#include "app_test_util.h"
#include "engine/game.h"
#include "engine/random.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "network/protocol.h"
#include "network/rule_differences.h"
#include "network/session.h"
#include "records/highscores.h"
#include "records/players.h"
#include "records/records.h"
#include "storage/data_folder.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"
#include "table/engine_text.h"
#include "table/sound_player.h"

namespace canasta {
namespace {

struct TEntry {
  QString Translation;
  bool Finished = true;
};
// context + '\n' + source -> entry
using TCatalogue = std::map<QString, TEntry>;

TCatalogue ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  TCatalogue catalogue;
  QXmlStreamReader xml(&file);
  QString context, source;
  TEntry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"message") entry = {};
    // A control character is stored as an element of its own (<byte/>).
    if (xml.name() == u"source")
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (xml.name() == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      entry.Finished = type.isEmpty();
      entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      catalogue[context + '\n' + source] = entry;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return catalogue;
}

std::multiset<QString> Markers(const QString& text) {
  static const QRegularExpression marker("%(\\d+|n)");
  std::multiset<QString> found;
  for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found.insert(m.captured());
  return found;
}

const QString TranslationsDir = QString(CANASTA_SOURCE_DIR) + "/translations";

QStringList TsFiles() {
  return QDir(TranslationsDir).entryList({"canasta_*.ts"}, QDir::Files, QDir::Name);
}

// Each language the Customize dialog offers has its file, and back.
TEST(Translations, EveryOfferedLanguageHasItsFile) {
  std::set<QString> offered, files;
  for (const TLanguage& l : Languages)
    if (QString(l.Code) != "en") offered.insert(QString("canasta_%1.ts").arg(l.Code));
  for (const QString& f : TsFiles()) files.insert(f);
  EXPECT_EQ(offered, files);
}

// Finished, not empty, and with the source's markers (%1, %2, %n) each as
// often: a lost marker drops a name or a number from the sentence.
TEST(Translations, EveryEntryIsFinishedWithTheSourcesMarkers) {
  for (const QString& file : TsFiles()) {
    for (const auto& [key, entry] : ReadTs(TranslationsDir + "/" + file)) {
      SCOPED_TRACE((file + ": " + key).toStdString());
      EXPECT_TRUE(entry.Finished);
      EXPECT_FALSE(entry.Translation.trimmed().isEmpty());
      EXPECT_EQ(Markers(key.section('\n', 1)), Markers(entry.Translation));
    }
  }
}

// The program's texts gathered anew from the sources: none is missing from a
// language's file (a text added to the program without its translation).
TEST(Translations, EverySourceTextIsInEachFile) {
  QTemporaryDir dir;
  const QString all = dir.filePath("all.ts");
  QStringList sources;
  for (const char* folder :
       {"app", "table", "network", "engine", "records", "storage", "online", "computer"}) {
    const QDir d(QString(CANASTA_SOURCE_DIR) + "/src/" + folder);
    for (const QString& f : d.entryList({"*.cpp", "*.h"}, QDir::Files)) sources << d.filePath(f);
  }
  QProcess lupdate;
  lupdate.start(
      CANASTA_LUPDATE,
      QStringList{"-silent", "-locations", "none", "-I", QString(CANASTA_SOURCE_DIR) + "/src",
                  "-tr-function-alias", "QT_TRANSLATE_NOOP+=CANASTA_TEXT"}
          << sources << QStringList{"-ts", all});
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  const TCatalogue program = ReadTs(all);
  ASSERT_GT(program.size(), 300u);
  for (const QString& file : TsFiles()) {
    const TCatalogue language = ReadTs(TranslationsDir + "/" + file);
    for (const auto& [key, entry] : program)
      EXPECT_TRUE(language.count(key)) << file.toStdString() << " lacks " << key.toStdString();
  }
}

// The language chosen at the start, from the desktop's variables and the
// stored choice: a fresh process each, as the desktop's locale is read once.
// The child prints the language in use and two texts as they are shown.
TEST(Language, ProbePrintsTheLanguageInUse) {
  if (qEnvironmentVariable("CANASTA_LANGUAGE_PROBE").isNull()) GTEST_SKIP() << "only as a child";
  const QString code =
      InstallLanguage(ChosenLocale(qEnvironmentVariable("CANASTA_LANGUAGE_PROBE").toStdString()));
  printf("language=%s\n", qPrintable(code));
  printf("status=%s\n", qPrintable(Translated(TurnPhaseTexts[PhaseDraw])));
  printf("menu=%s\n", qPrintable(QCoreApplication::translate("TMainMenu", "&Game")));
  RemoveLanguage();
}

TEST(Language, SystemFollowsTheDesktopAndAChoiceOverridesIt) {
  struct Case {
    const char* setting;
    const char* lang;
    const char* language;  // LANGUAGE; empty: unset
    const char* expected;
    const char* status;
  };
  const char* english = "Draw a card by clicking on the stock or the discard pile";
  const Case cases[] = {
      {"System", "es_ES.UTF-8", "", "es", "Robe una carta haciendo clic en el mazo o en el pozo"},
      {"System", "pt_BR.UTF-8", "", "pt_BR", "Compre uma carta clicando no monte ou no lixo"},
      // LANGUAGE comes before LANG, in its own order.
      {"System", "es_ES.UTF-8", "pt_BR:es", "pt_BR",
       "Compre uma carta clicando no monte ou no lixo"},
      {"System", "C.UTF-8", "", "en", english},
      {"System", "sv_SE.UTF-8", "", "en", english},  // no Swedish: English
      {"es", "pt_BR.UTF-8", "pt_BR", "es", "Robe una carta haciendo clic en el mazo o en el pozo"},
      {"en", "es_ES.UTF-8", "es", "en", english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting) + " LANG=" + c.lang + " LANGUAGE=" + c.language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", c.lang);
    if (*c.language)
      env.insert("LANGUAGE", c.language);
    else
      env.remove("LANGUAGE");
    env.insert("CANASTA_LANGUAGE_PROBE", c.setting);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Language.ProbePrintsTheLanguageInUse"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QString("language=%1\n").arg(c.expected))) << out.toStdString();
    EXPECT_TRUE(out.contains(QString("status=%1\n").arg(QString::fromUtf8(c.status))))
        << out.toStdString();
  }
}

// English is the source itself: nothing translated, byte for byte.
TEST(Language, EnglishShowsTheSourceTexts) {
  InstallLanguage(ChosenLocale("en"));
  EXPECT_EQ(Translated(TText("It's %1's turn", "Ann")).toStdString(), "It's Ann's turn");
  EXPECT_EQ(Translated(TurnPhaseTexts[PhaseDraw]).toStdString(), TurnPhaseTexts[PhaseDraw]);
  // A name holding a marker stays as typed.
  EXPECT_EQ(Translated(TText("%1 passes the discard.", "100%2")).toStdString(),
            "100%2 passes the discard.");
  RemoveLanguage();
}

// Collects the texts a composed text is made of that the program translates
// (not the names, paths and the system's words it carries as they are, nor
// the patterns that only join sentences).
void TranslatableParts(const TText& text, std::vector<TText>& out) {
  if (text.Source() == TText::VerbatimSource) return;
  const bool joining = QString::fromUtf8(text.Source().data(), text.Source().size())
                           .remove(QRegularExpression("%[1-9]|\\s"))
                           .isEmpty();
  if (!joining) out.push_back(text);
  for (const TText& part : text.Parts()) TranslatableParts(part, out);
}

// Messages made of several texts (a warning with the sentence about the
// saved game, a damaged file with the reason, a verdict for a player without
// a name): every part is shown in the player's language, none in English.
TEST(Language, EveryPartOfAComposedMessageIsTranslated) {
  net::TLostGameSave saved;
  saved.Path = "/home/ana/Ana_Bob.can";
  net::TLostGameSave unsaved;
  unsaved.Error = TText::Composed(CANASTA_TEXT("Engine", "your meld is incorrect: %1"),
                                  {TMeldError{MeldErrorShortColumn}.Reason()});
  const TText messages[] = {
      TText::Sentences(
          {TText::Composed(CANASTA_TEXT("Engine", "The connection has been lost (%1)."),
                           {TText(CANASTA_TEXT("Engine", "broken stream"))}),
           saved.Sentence()}),
      TText::Sentences(
          {TText(CANASTA_TEXT("Engine", "Connection to %1 lost. The network game has ended."),
                 "Bob"),
           unsaved.Sentence()}),
      DamagedFileText("/tmp/a.can", CANASTA_TEXT("Engine", "the file is too large")),
      net::TProtocolError{net::TErrorKind::BadDeal, "DEAL", "the deal has 3 bytes instead of 109"}
          .Text(),
      net::TProtocolError{net::TErrorKind::Overflow, {}, {}}.Text(),
      TText::Paragraphs(
          {FolderNotWritableText("/home/ana/.config/canasta", "Read-only file system"),
           CannotReadText("/home/ana/.config/canasta/settings.conf", "Is a directory")}),
      TGame::Verdict(300, TText(CANASTA_TEXT("Engine", "Player")), ""),
      TGame::Verdict(-3000, TText(CANASTA_TEXT("Engine", "Player")), "Bob"),
  };
  for (const char* language : {"es", "pt_BR", "de", "fr", "it"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(ChosenLocale(language)), language);
    for (const TText& message : messages) {
      const QString shown = Translated(message);
      SCOPED_TRACE(message.English());
      std::vector<TText> parts;
      TranslatableParts(message, parts);
      for (const TText& part : parts) {
        const QString own = Translated(part);
        EXPECT_NE(own.toStdString(), part.English()) << "not translated: " << part.Source();
        EXPECT_TRUE(shown.contains(own)) << shown.toStdString() << " lacks " << own.toStdString();
      }
    }
    // The names and paths stay as they are.
    EXPECT_TRUE(Translated(messages[0]).contains("/home/ana/Ana_Bob.can"));
    EXPECT_TRUE(Translated(messages[1]).contains("Bob"));
  }
  RemoveLanguage();
}

// What the records and the partner's rules keep in English (the history's
// lines, the stand-in names, the rule names and values) is shown in the
// player's language; names the player typed stay as typed.
TEST(Language, RecordsAndRuleDifferencesAreShownInTheLanguage) {
  ASSERT_EQ(InstallLanguage(ChosenLocale("es")), "es");
  SettingsStore store("");
  PushMatchHistory(store, MatchHistoryLine("24/12/26 20:15", "Ana", "Computer", 3000, 5005));
  PushMatchHistory(store, "a line of another form");
  TfmMatchHistory history(store);
  EXPECT_EQ(history.lbHistory->item(0)->text(), "a line of another form");
  EXPECT_EQ(history.lbHistory->item(1)->text(),
            QString::fromUtf8("24/12/26 20:15: Ana - Ordenador: 3000 - 5005, ganador: Ordenador"));

  TRules mine, theirs;
  theirs.NaturalPair = !mine.NaturalPair;
  theirs.NumberOfCanastas = mine.NumberOfCanastas == 1 ? 2 : 1;
  TfmRuleDifferences differences;
  differences.ShowDifferences(net::CompareRules(mine, theirs));
  ASSERT_EQ(differences.lvRules->topLevelItemCount(), 2);
  QStringList shown;
  for (int i = 0; i < 2; ++i)
    for (int c = 0; c < 3; ++c) shown << differences.lvRules->topLevelItem(i)->text(c);
  // Sorted as the Spanish names read.
  EXPECT_EQ(shown[0], QString::fromUtf8("Número de canastas necesarias para cerrar"));
  EXPECT_EQ(shown[3], QString::fromUtf8("Se exige pareja natural para tomar el pozo"));
  for (const char* word : {"Una", "Dos"})
    EXPECT_TRUE(shown.contains(word)) << shown.join("|").toStdString();
  EXPECT_TRUE(shown.contains(QString::fromUtf8("Sí")) || shown.contains("No"));
  EXPECT_FALSE(shown.contains("Yes"));
  RemoveLanguage();
}

// The access keys (&) one page or menu shows at once: a key that two
// controls share only moves between them. English has a few such pairs of
// its own; a translation must not add more.
int SharedKeys(const QStringList& texts) {
  static const QRegularExpression key("&([^&])");
  std::set<QChar> seen;
  int shared = 0;
  for (const QString& t : texts) {
    const QRegularExpressionMatch m = key.match(t);
    if (m.hasMatch() && !seen.insert(m.captured(1).at(0).toLower()).second) ++shared;
  }
  return shared;
}

// Per page of the dialog (or the dialog itself): the texts it shows with keys.
std::vector<QStringList> KeyTexts(QDialog& dialog) {
  dialog.show();
  std::vector<QStringList> pages;
  const QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
  const int count = tabs.isEmpty() ? 1 : tabs.front()->count();
  for (int page = 0; page < count; ++page) {
    if (!tabs.isEmpty()) tabs.front()->setCurrentIndex(page);
    QStringList texts;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
      if (b->isVisibleTo(&dialog)) texts << b->text();
    for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
      if (g->isVisibleTo(&dialog)) texts << g->title();
    for (QLabel* l : dialog.findChildren<QLabel*>())
      if (l->buddy() && l->isVisibleTo(&dialog)) texts << l->text();
    pages.push_back(texts);
  }
  dialog.close();
  return pages;
}

// Each menu and the menu bar, then each page of the dialogs with keys.
std::vector<std::pair<std::string, QStringList>> EveryKeyGroup() {
  TTempHome home;
  SettingsStore store("");
  TRandom rng{1};
  TSoundPlayer player{rng, {}};
  TPlayers players;
  players.List = {{"Ann"}};
  std::vector<std::pair<std::string, QStringList>> groups;
  QMenuBar bar;
  BuildMenuBar(&bar);
  QStringList titles;
  for (QAction* menu : bar.actions()) {
    titles << menu->text();
    QStringList items;
    for (QAction* a : menu->menu()->actions()) items << a->text();
    groups.emplace_back("menu " + menu->objectName().toStdString() + menu->text().toStdString(),
                        items);
  }
  groups.emplace_back("menu bar", titles);
  const auto addPages = [&](const std::string& name, QDialog& d) {
    int page = 0;
    for (const QStringList& texts : KeyTexts(d))
      groups.emplace_back(name + " page " + std::to_string(page++), texts);
  };
  TfmRules rules(store, HoyleRules(), false, 0);
  addPages("rules", rules);
  TfmCustomize customize(
      store, TCustomizeValues{}, players, [] { return QStringList{"svg-dondorf"}; }, ScreenPage);
  addPages("customize", customize);
  TfmDeck deck(store);
  addPages("card back", deck);
  TfmSound sound(store, player);
  addPages("sound", sound);
  TfmHighscores highscores(store, 0, HandHighscore, 0);
  addPages("highscores", highscores);
  return groups;
}

TEST(Translations, AddNoSharedAccessKeys) {
  const auto english = EveryKeyGroup();
  for (const char* code : {"es", "pt_BR", "de", "fr", "it"}) {
    InstallLanguage(ChosenLocale(code));
    const auto translated = EveryKeyGroup();
    RemoveLanguage();
    ASSERT_EQ(translated.size(), english.size());
    for (size_t g = 0; g < english.size(); ++g)
      EXPECT_LE(SharedKeys(translated[g].second), SharedKeys(english[g].second))
          << code << " " << english[g].first << ": "
          << translated[g].second.join(" | ").toStdString();
  }
}

// The manual in every language of the window, each keeping every section
// the English manual links to and naming the menu commands as the menus do.
TEST(Language, ManualFollowsTheLanguage) {
  struct Case {
    const char* code;
    const char* title;
    const char* undoMeld;  // the menu item as the manual names it
  };
  const Case cases[] = {{"en", "<title>Canasta Help</title>", "Undo Meld"},
                        {"es", "<title>Ayuda de Canasta</title>", nullptr},
                        {"pt_BR", "<title>Ajuda do Canasta</title>", nullptr},
                        {"de", "<title>Canasta-Hilfe</title>", "Auslegen zurücknehmen"},
                        {"fr", "<title>Aide de Canasta</title>", "Annuler la pose"},
                        {"it", "<title>Guida di Canasta</title>", "Annulla calata"}};
  static const QRegularExpression anchor("name=\"([a-z]+)\"");
  QStringList englishAnchors;
  for (const Case& c : cases) {
    InstallLanguage(ChosenLocale(c.code));
    const QString html = ManualHtml();
    const QString menuItem = QString(TMainMenu::tr("&Undo Meld")).remove('&');
    RemoveLanguage();
    EXPECT_TRUE(html.contains(c.title)) << c.code;
    if (c.undoMeld) {
      EXPECT_EQ(menuItem, QString::fromUtf8(c.undoMeld)) << c.code;
      EXPECT_TRUE(html.contains(menuItem)) << c.code;
    }
    QStringList anchors;
    for (const QRegularExpressionMatch& m : anchor.globalMatch(html)) anchors << m.captured(1);
    if (englishAnchors.isEmpty()) englishAnchors = anchors;
    EXPECT_EQ(anchors, englishAnchors) << c.code;
  }
}

// Texts a new player met untranslated or pointing to a page that is called
// otherwise: every label of the Ladder dialog is in the language, and Win
// Ratio's advice names the Customize tab by its caption.
TEST(Language, LadderLabelsAndWinRatioAdviceReadAsShown) {
  TfmLadder english;
  QStringList englishLabels;
  for (const QLabel* l : english.findChildren<QLabel*>()) englishLabels << l->text();
  for (const char* code : {"es", "pt_BR", "de", "fr", "it"}) {
    InstallLanguage(ChosenLocale(code));
    TfmLadder ladder;
    for (const QLabel* l : ladder.findChildren<QLabel*>())
      EXPECT_FALSE(englishLabels.contains(l->text())) << code << ": " << l->text().toStdString();
    RemoveLanguage();
  }
  SettingsStore store("");
  TCustomizeValues values;
  TPlayers players;
  TfmCustomize customize(
      store, values, players, [] { return QStringList{}; }, PlayersPage);
  const auto* tabs = customize.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  const QString tab = QString(tabs->tabText(PlayersPage)).remove('&');
  EXPECT_TRUE(QString(TfmWinRatio::NoPlayersText).contains("Options|Customize...|" + tab + " "))
      << TfmWinRatio::NoPlayersText;
}

// The highscores and the match history write their dates as the chosen
// language writes them: day and month in its order and with its separators.
TEST(Language, RecordsWriteDatesInTheLanguagesFormat) {
  TTempHome home;
  std::set<std::string> formats;
  for (const char* code : {"en", "es", "pt_BR", "de", "fr", "it"}) {
    InstallLanguage(ChosenLocale(code));
    {
      TfmCanMain w;
      const std::string today = w.Records().Today();
      EXPECT_EQ(today, QLocale(code == std::string("en") ? "en_US" : code)
                           .toString(QDate::currentDate(), QLocale::ShortFormat)
                           .toStdString())
          << code;
      formats.insert(today);
    }
    RemoveLanguage();
  }
  // English (month first) and German (dots) at least differ from the rest.
  EXPECT_GE(formats.size(), 3u);
}

}  // namespace
}  // namespace canasta
