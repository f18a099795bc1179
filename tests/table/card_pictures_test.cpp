#include "table/card_pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "engine/cards.h"

namespace canasta {
namespace {

// Fraction of opaque pixels: a picture that rendered nothing has none.
double OpaqueShare(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  int opaque = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) opaque += qAlpha(line[x]) > 128;
  }
  return double(opaque) / (img.width() * img.height());
}

// Number of distinct colours: a face shows more than its background.
int Colours(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) seen.insert(line[x]);
  }
  return seen.size();
}

std::array<TCardBack, 2> PlainBacks() {
  std::array<TCardBack, 2> b;
  b[0].Color = 128;
  b[1].Color = 16512;
  return b;
}

TEST(CardPictures, DefaultDeckIsInstalledAndHasAJoker) {
  const QStringList decks = TCardPictures::AvailableDecks();
  ASSERT_FALSE(decks.isEmpty()) << "no SVG card deck in "
                                << TCardPictures::DecksRoot().toStdString();
  bool found = false;
  for (const QString& d : decks) found |= d.endsWith(TCardPictures::DefaultDeckName);
  EXPECT_TRUE(found);
  TCardPictures p;
  EXPECT_TRUE(p.Load(0, 1.0, PlainBacks()));
  EXPECT_TRUE(p.Errors().isEmpty()) << p.Errors().join("; ").toStdString();
}

// Every face, the joker and every built-in back, at every card size and at
// a high screen density: the right pixel size, the right logical size, and
// really drawn.
TEST(CardPictures, EveryPictureRendersAtEveryCardSize) {
  for (qreal dpr : {1.0, 2.0}) {
    for (int size = 0; size < 4; ++size) {
      if (dpr > 1 && size > 0) break;  // one high-density size is enough
      const QSize card(WindowSizes[size].CardWidth, WindowSizes[size].CardHeight);
      auto check = [&](const QPixmap& pm, int index, int pattern) {
        SCOPED_TRACE(testing::Message() << "size " << size << " dpr " << dpr << " picture " << index
                                        << " pattern " << pattern);
        ASSERT_FALSE(pm.isNull());
        EXPECT_EQ(pm.size(), card * dpr);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), card);
        EXPECT_GT(OpaqueShare(pm), 0.9);
        if (index != TCardPictures::BackIndex0) {
          EXPECT_GT(Colours(pm), 2);
        }
      };
      std::array<TCardBack, 2> backs = PlainBacks();
      backs[1].Type = 1;
      backs[1].Pattern = 0;
      TCardPictures p;
      ASSERT_TRUE(p.Load(size, dpr, backs)) << p.Errors().join("; ").toStdString();
      for (int i = 0; i < TCardPictures::PictureCount; ++i) check(p.Picture(i), i, 0);
      for (int pattern = 1; pattern < 10; ++pattern)
        check(TCardPictures::BuiltInBack(pattern, card, dpr), TCardPictures::BackIndex0 + 1,
              pattern);
    }
  }
}

// Switching sizes and pixel ratios keeps only the faces now shown.
TEST(CardPictures, OnlyTheShownSizeIsKept) {
  TCardPictures p;
  for (auto [size, dpr] : {std::pair{0, 1.0}, {2, 1.0}, {1, 2.0}, {1, 1.0}}) {
    ASSERT_TRUE(p.Load(size, dpr, PlainBacks()));
    EXPECT_EQ(TCardPictures::CachedFaceSets(), 1) << size << " @" << dpr;
  }
}

TEST(CardPictures, FacesAreDistinctAndNamedLikeTheCards) {
  TCardPictures p;
  p.Load(1, 1.0, PlainBacks());
  QSet<QByteArray> seen;
  for (int i = 0; i <= TCardPictures::JokerIndex; ++i) {
    const QImage img = p.Picture(i).toImage();
    seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), 53);
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank) {
      const TCardImage ci = CardImageName(suit, rank);
      EXPECT_EQ(TCardPictures::IndexOfName(QString::fromStdString(ci.Name)), ci.Code - 1);
      EXPECT_EQ(TCardPictures::NameOfIndex(ci.Code - 1).toStdString(), ci.Name);
    }
  EXPECT_EQ(TCardPictures::IndexOfName("joker"), 52);
  EXPECT_EQ(TCardPictures::IndexOfName("heart2640"), -1);
}

// Plain back: the colour value's low byte is red; the corners stay clear.
TEST(CardPictures, PlainBackIsRoundedInThePlatformColour) {
  const QImage img = TCardPictures::PlainBack(0x00FF0000 | 0x40, QSize(42, 65), 1.0).toImage();
  const QColor mid = img.pixelColor(21, 32);
  EXPECT_EQ(mid, QColor(0x40, 0, 0xFF));
  for (QPoint corner : {QPoint(0, 0), QPoint(41, 0), QPoint(0, 64), QPoint(41, 64)})
    EXPECT_LT(qAlpha(img.pixel(corner)), 64) << corner.x() << "," << corner.y();
  EXPECT_EQ(ValueFromColor(ColorFromValue(32768)), 32768);
  EXPECT_EQ(ColorFromValue(32768), QColor(0, 128, 0));
}

// A back picture that cannot be read is reported and that deck shows its
// plain colour; the other deck and the faces are untouched.
TEST(CardPictures, UnreadableBackPictureFallsBackToPlainColour) {
  QTemporaryDir dir;
  const QString garbage = dir.filePath("broken.bmp");
  {
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
  }
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {{"not a picture", garbage.toStdString()},
                        {"missing", dir.filePath("nothere.bmp").toStdString()},
                        {"no file chosen", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<TCardBack, 2> backs = PlainBacks();
    backs[0].Type = 2;
    backs[0].Filename = c.file;
    backs[0].Color = 0x00AA00;  // green in the platform order
    TCardPictures p;
    EXPECT_FALSE(p.Load(0, 1.0, backs));
    ASSERT_EQ(p.Errors().size(), 1);
    if (!c.file.empty()) {
      EXPECT_TRUE(p.Errors()[0].contains(QString::fromStdString(c.file)));
    }
    const QImage back = p.Picture(TCardPictures::BackIndex0).toImage();
    EXPECT_EQ(back.pixelColor(21, 32), QColor(0, 0xAA, 0));
    EXPECT_EQ(p.Picture(TCardPictures::BackIndex0 + 1).toImage().pixelColor(21, 32),
              ColorFromValue(16512));
    EXPECT_FALSE(p.Picture(0).isNull());
  }
}

TEST(CardPictures, PictureFileIsStretchedToTheCard) {
  QTemporaryDir dir;
  const QString file = dir.filePath("back.png");
  QImage src(10, 300, QImage::Format_RGB32);
  src.fill(QColor(10, 20, 200));
  ASSERT_TRUE(src.save(file));
  std::array<TCardBack, 2> backs = PlainBacks();
  backs[1].Type = 2;
  backs[1].Filename = file.toStdString();
  TCardPictures p;
  ASSERT_TRUE(p.Load(2, 1.0, backs));
  const QImage img = p.Picture(TCardPictures::BackIndex0 + 1).toImage();
  EXPECT_EQ(img.size(), QSize(67, 104));
  EXPECT_EQ(img.pixelColor(0, 0), QColor(10, 20, 200));
  EXPECT_EQ(img.pixelColor(66, 103), QColor(10, 20, 200));
}

// A deck without a joker borrows the default deck's joker; a deck folder
// that does not exist is reported and the default deck is drawn instead.
TEST(CardPictures, DeckWithoutJokerAndMissingDeck) {
  TCardPictures withDefault;
  withDefault.Load(0, 1.0, PlainBacks());
  const QImage defaultJoker = withDefault.Picture(TCardPictures::JokerIndex).toImage();

  QString noJoker;
  for (const QString& d : TCardPictures::AvailableDecks())
    if (d.endsWith("svg-standard")) noJoker = d;
  if (!noJoker.isEmpty()) {
    TCardPictures p;
    EXPECT_TRUE(p.Load(0, 1.0, PlainBacks(), noJoker));
    EXPECT_EQ(p.Picture(TCardPictures::JokerIndex).toImage(), defaultJoker);
    EXPECT_NE(p.Picture(0).toImage(), withDefault.Picture(0).toImage());
  }

  TCardPictures missing;
  EXPECT_FALSE(missing.Load(0, 1.0, PlainBacks(), "no-such-deck"));
  EXPECT_EQ(missing.Errors().size(), 1);
  EXPECT_EQ(missing.Picture(5).toImage(), withDefault.Picture(5).toImage());
}

// With no card deck installed at all, stand-in faces still give every card a picture.
TEST(CardPictures, NoDeckInstalledDrawsStandIns) {
  QTemporaryDir empty;
  qputenv("CANASTA_CARDDECKS", empty.path().toLocal8Bit());
  TCardPictures p;
  EXPECT_FALSE(p.Load(0, 1.0, PlainBacks()));
  qunsetenv("CANASTA_CARDDECKS");
  EXPECT_FALSE(p.Errors().isEmpty());
  for (int i = 0; i < TCardPictures::PictureCount; ++i) {
    EXPECT_FALSE(p.Picture(i).isNull()) << i;
    EXPECT_GT(OpaqueShare(p.Picture(i)), 0.9) << i;
  }
}

}  // namespace
}  // namespace canasta
