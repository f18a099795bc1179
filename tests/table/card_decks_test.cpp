// The "Card faces" choice: which installed decks hold every face, the names
// they are shown by, and decks
// whose own index lies below the visible strip of a stacked card get a
// readable index stamped on.
#include "table/card_decks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "table/card_pictures.h"
#include "table/engine_text.h"

namespace canasta {
namespace {

const char* const Suits[] = {"spade", "club", "diamond", "heart"};
const char* const Ranks[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                             "9", "10", "jack", "queen", "king", "1"};

// A deck folder whose faces are white cards with a black block in the middle
// only: nothing in the top corner. skip names a face left out.
void WriteDeck(const QString& root, const QString& name, const QString& skip = {}) {
  QDir(root).mkpath(name);
  QString svg = "<svg xmlns='http://www.w3.org/2000/svg' width='6000' height='100'>";
  int x = 0;
  for (const char* s : Suits)
    for (const char* r : Ranks) {
      const QString id = QString("%1_%2").arg(r, s);
      if (id == skip) continue;
      svg += QString(
                 "<g id='%1'><rect x='%2' y='0' width='60' height='90' fill='white'/>"
                 "<rect x='%3' y='35' width='20' height='20' fill='black'/></g>")
                 .arg(id)
                 .arg(x)
                 .arg(x + 20);
      x += 100;
    }
  svg += "</svg>";
  QFile f(QDir(root).filePath(name + "/deck.svg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(svg.toUtf8());
}

struct CardDecksTest : testing::Test {
  QTemporaryDir Root;
  CardDecksTest() { qputenv("CANASTA_CARDDECKS", Root.path().toLocal8Bit()); }
  ~CardDecksTest() override { qunsetenv("CANASTA_CARDDECKS"); }
};

TEST_F(CardDecksTest, OnlyDecksWithEveryFaceAreOffered) {
  WriteDeck(Root.path(), "complete");
  WriteDeck(Root.path(), "lacking", "queen_heart");
  QDir(Root.path()).mkpath("empty");
  EXPECT_TRUE(DeckHasEveryFace(Root.filePath("complete")));
  EXPECT_FALSE(DeckHasEveryFace(Root.filePath("lacking")));
  EXPECT_FALSE(DeckHasEveryFace(Root.filePath("empty")));
  EXPECT_EQ(CompleteDeckNames(), QStringList{"complete"});
}

// An index.desktop as the installed decks have it.
void WriteIndex(const QString& root, const QString& folder, const QString& lines) {
  QDir(root).mkpath(folder);
  QFile f(QDir(root).filePath(folder + "/index.desktop"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(("[KDE Backdeck]\n" + lines).toUtf8());
}

TEST_F(CardDecksTest, ADeckIsShownByItsOwnName) {
  WriteIndex(Root.path(), "svg-dondorf",
             "Name[de]=Dondorfer\nName=Dondorf\nComment=Dondorf deck\nSVG=dondorf.svgz\n");
  WriteIndex(Root.path(), "svg-spaced", "Name = Spaced Out \n");
  WriteIndex(Root.path(), "svg-nameless", "SVG=deck.svg\n");
  QDir(Root.path()).mkpath("svg-plain");
  WriteIndex(Root.path(), "svg-twin-a", "Name=Twin\n");
  WriteIndex(Root.path(), "svg-twin-b", "Name=Twin\n");
  EXPECT_EQ(DeckDisplayName("svg-dondorf"), "Dondorf");
  EXPECT_EQ(DeckDisplayName(Root.filePath("svg-dondorf")), "Dondorf") << "a whole path";
  EXPECT_EQ(DeckDisplayName("svg-spaced"), "Spaced Out");
  EXPECT_EQ(DeckDisplayName("svg-nameless"), "svg-nameless");
  EXPECT_EQ(DeckDisplayName("svg-plain"), "svg-plain");
  EXPECT_EQ(DeckDisplayName("svg-missing"), "svg-missing");
  EXPECT_EQ(DeckDisplayNames({"svg-dondorf", "svg-twin-a", "svg-plain", "svg-twin-b"}),
            (QStringList{"Dondorf", "Twin (svg-twin-a)", "svg-plain", "Twin (svg-twin-b)"}));
}

// The name in the program's language where the deck has one: the country's
// form first, then the language's, then the plain name; names in other
// groups of the file are not the deck's.
TEST_F(CardDecksTest, ADeckIsNamedInTheProgramsLanguage) {
  WriteIndex(Root.path(), "svg-tongues",
             "Name=Tongues\nName[pt]=Linguas\nName[pt_BR]=Linguas do Brasil\nName[es]=Lenguas\n"
             "[Other]\nName[de]=Zungen\n");
  struct Case {
    const char* language;
    const char* name;
  };
  const Case cases[] = {{"en", "Tongues"},    {"es", "Lenguas"}, {"pt_BR", "Linguas do Brasil"},
                        {"pt_PT", "Linguas"}, {"de", "Tongues"}, {"fr", "Tongues"}};
  for (const Case& c : cases) {
    SetProgramLanguage(c.language);
    EXPECT_EQ(DeckDisplayName("svg-tongues"), c.name) << c.language;
  }
  SetProgramLanguage("en");
}

// Ink in the top-left strip that a card stacked 12 pixels below leaves visible.
int CornerInk(const QImage& card) {
  int ink = 0;
  for (int y = 2; y < 12; ++y)
    for (int x = 2; x < card.width() / 2; ++x) {
      const QColor c = card.pixelColor(x, y);
      if (c.alpha() > 128 && (c.value() < 170 || c.saturation() > 80)) ++ink;
    }
  return ink;
}

TEST_F(CardDecksTest, DeckWithoutACornerIndexGetsOneAtEverySize) {
  WriteDeck(Root.path(), "plain");
  for (int size = 0; size < 3; ++size) {
    TCardPictures p;
    p.Load(size, 1.0, {}, "plain");
    for (int i = 0; i < TCardPictures::FaceCount; ++i)
      EXPECT_GT(CornerInk(p.Picture(i).toImage()), 5) << "size " << size << " face " << i;
  }
}

}  // namespace
}  // namespace canasta
