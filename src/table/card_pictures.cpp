#include "table/card_pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTextStream>
#include <QTimer>
#include <QtMath>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/cards.h"

// Resources of a static library must be registered by hand.
static void InitCanastaResources() {
  Q_INIT_RESOURCE(canasta);
}

namespace canasta {

namespace {

const char* const SuitIds[] = {"spade", "club", "diamond", "heart"};
const char* const RankIds[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                               "9", "10", "jack", "queen", "king", "1"};
const char* const JokerIds[] = {"red_joker", "joker", "black_joker"};

// Faces by (pixel size, deck file); QImage so that the cache may outlive
// the application object.
using TFaceImages = std::array<QImage, TCardPictures::FaceCount + 1>;
QHash<QString, std::shared_ptr<TFaceImages>>& FaceCache() {
  static QHash<QString, std::shared_ptr<TFaceImages>> cache;
  return cache;
}

void ForgetFacesExcept(const QString& key) {
  for (auto it = FaceCache().begin(); it != FaceCache().end();)
    it = it.key() == key ? std::next(it) : FaceCache().erase(it);
}

// The SVG file of a deck folder, from its index.desktop ("SVG=" line), else
// the first SVG file in it; empty when there is none.
QString DeckSvgFile(const QString& folder) {
  QDir dir(folder);
  QFile desktop(dir.filePath("index.desktop"));
  if (desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&desktop);
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      if (line.startsWith("SVG=")) {
        const QString file = dir.filePath(line.mid(4).trimmed());
        if (QFileInfo::exists(file)) return file;
      }
    }
  }
  const QStringList svgs = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
  return svgs.isEmpty() ? QString() : dir.filePath(svgs.first());
}

QString ResolveDeckFolder(const QString& deckFolder) {
  if (deckFolder.isEmpty())
    return QDir(TCardPictures::DecksRoot()).filePath(TCardPictures::DefaultDeckName);
  if (QDir::isAbsolutePath(deckFolder)) return deckFolder;
  return QDir(TCardPictures::DecksRoot()).filePath(deckFolder);
}

QImage NewImage(QSize pixels) {
  QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// The pictures of the old size went back to the allocator; hand the pages
// to the system too, or the resident size keeps them.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Parsing a deck takes long (a second for the larger ones), so a parsed deck
// is kept while sizes may still change (the start, a few size changes); a
// while after the last picture was made it goes, as the parsed deck holds
// more memory than all pictures of a size. Null when the file is not a
// readable SVG.
constexpr int KeepParsedDeckMillis = 30000;

QHash<QString, QSvgRenderer*>& Renderers() {
  static QHash<QString, QSvgRenderer*> renderers;
  return renderers;
}

void ForgetParsedDecks() {
  qDeleteAll(Renderers());
  Renderers().clear();
  ReturnFreedMemory();
}

// Restarted at every use; the parsed decks go when it runs out.
void KeepParsedDecksAWhile() {
  static QPointer<QTimer> timer;
  if (!timer && qApp) {
    timer = new QTimer(qApp);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [] { ForgetParsedDecks(); });
  }
  if (timer) timer->start(KeepParsedDeckMillis);
}

QSvgRenderer* DeckRenderer(const QString& file) {
  QHash<QString, QSvgRenderer*>& renderers = Renderers();
  KeepParsedDecksAWhile();
  auto it = renderers.find(file);
  if (it == renderers.end()) {
    auto* r = new QSvgRenderer(file);
    if (!r->isValid()) {
      delete r;
      r = nullptr;
    }
    it = renderers.insert(file, r);
  }
  return it.value();
}

QImage RenderElement(QSvgRenderer& svg, const QString& id, QSize pixels) {
  QImage img = NewImage(pixels);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  svg.render(&p, id, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return img;
}

// A readable stand-in when a deck lacks a face: white card, index in the corner.
QImage StandInFace(int index, QSize pixels) {
  static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
  static const char* const suits[] = {"\u2660", "\u2663", "\u2666", "\u2665"};
  QImage img = NewImage(pixels);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, pixels.width() - 1, pixels.height() - 1), 4, 4);
  QFont f;
  f.setPixelSize(std::max(8, pixels.height() / 6));
  f.setBold(true);
  p.setFont(f);
  QString text = QCoreApplication::translate("TCardPictures", "JOKER");
  bool red = true;
  if (index < TCardPictures::FaceCount) {
    const int suit = index / 13;
    text = QString::fromUtf8(ranks[index % 13]) + QString::fromUtf8(suits[suit]);
    red = suit >= 2;
  }
  p.setPen(red ? QColor(200, 0, 0) : Qt::black);
  p.drawText(QRect(3, 1, pixels.width() - 4, pixels.height()), Qt::AlignLeft | Qt::AlignTop, text);
  return img;
}

// True when the top-left corner strip that a stacked card leaves visible
// shows nothing but paper.
bool CornerStripBlank(const QImage& card, qreal dpr) {
  const int margin = qCeil(2 * dpr);
  const int bottom = qMin(card.height(), qRound(12 * dpr));
  const int right = card.width() / 3;
  int ink = 0;
  for (int y = margin; y < bottom; ++y)
    for (int x = margin; x < right; ++x) {
      const QColor c = card.pixelColor(x, y);
      if (c.alpha() > 128 && (c.value() < 170 || c.saturation() > 80)) ++ink;
    }
  return ink < 3;
}

// A red star in the corner, so that a stacked joker can still be told apart.
void StampJokerIndex(QImage& card, qreal dpr) {
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f;
  f.setPixelSize(qRound(11 * dpr));
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(200, 0, 0));
  p.drawText(QRectF(2 * dpr, 0, card.width() / 2.0, 12 * dpr), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("\u2605"));
}

// A rank and suit in the corner strip, on a paper-coloured patch, for decks
// whose own index lies lower than the strip a stacked card leaves visible.
void StampFaceIndex(QImage& card, int index, qreal dpr) {
  static const char* const ranks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                      "9", "10", "J", "Q", "K", "A"};
  static const char* const suits[] = {"\u2660", "\u2663", "\u2666", "\u2665"};
  const int suit = index / 13;
  const QString text = QString::fromUtf8(ranks[index % 13]) + QString::fromUtf8(suits[suit]);
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f;
  f.setPixelSize(qRound(11 * dpr));
  f.setBold(true);
  p.setFont(f);
  const QRectF box(1.5 * dpr, 1 * dpr, QFontMetricsF(f).horizontalAdvance(text) + 3 * dpr,
                   11 * dpr);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(box, 2 * dpr, 2 * dpr);
  p.setPen(suit >= 2 ? QColor(200, 0, 0) : Qt::black);
  p.drawText(box, Qt::AlignCenter, text);
}

QString CacheKey(QSize pixels, const QString& file) {
  return QString("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(file);
}

}  // namespace

QColor ColorFromValue(int32_t value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t ValueFromColor(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QString TCardPictures::DecksRoot() {
  const QByteArray env = qgetenv("CANASTA_CARDDECKS");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "carddecks",
                                               QStandardPaths::LocateDirectory);
  return found.isEmpty() ? QStringLiteral("/usr/share/carddecks") : found;
}

QStringList TCardPictures::AvailableDecks() {
  QStringList decks;
  QDir root(DecksRoot());
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString folder = root.filePath(name);
    if (!DeckSvgFile(folder).isEmpty()) decks << folder;
  }
  return decks;
}

int TCardPictures::IndexOfName(const QString& name) {
  static const QHash<QString, int> names = [] {
    QHash<QString, int> h;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 13; ++rank) {
        const TCardImage ci = CardImageName(suit, rank);
        h.insert(QString::fromStdString(ci.Name), ci.Code - 1);
      }
    h.insert("joker", JokerIndex);
    return h;
  }();
  return names.value(name, -1);
}

QString TCardPictures::NameOfIndex(int index) {
  if (index >= 0 && index < FaceCount)
    return QString::fromStdString(CardImageName(index / 13, index % 13).Name);
  if (index == JokerIndex) return "joker";
  return {};
}

QPixmap TCardPictures::PlainBack(int32_t color, QSize size, qreal dpr) {
  QImage img = NewImage(size * dpr);
  img.setDevicePixelRatio(dpr);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ColorFromValue(color));
  // Corner ellipse 6 x 6: radius 3; the corners outside stay transparent.
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
  p.end();
  return QPixmap::fromImage(img);
}

QPixmap TCardPictures::BuiltInBack(int pattern, QSize size, qreal dpr) {
  if (pattern < 0 || pattern >= static_cast<int>(BackPatternNames.size())) return {};
  InitCanastaResources();
  QSvgRenderer svg(QString(":/backs/%1.svg").arg(BackPatternNames[pattern]));
  if (!svg.isValid()) return {};
  QImage img = NewImage(size * dpr);
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())));
  p.end();
  img.setDevicePixelRatio(dpr);
  return QPixmap::fromImage(img);
}

QPixmap TCardPictures::MakeBack(const TCardBack& back, int deck, QSize size, qreal dpr) {
  const QString which = deck == 0 ? QCoreApplication::translate("TCardPictures", "Deck One")
                                  : QCoreApplication::translate("TCardPictures", "Deck Two");
  if (back.Type == 1) {
    QPixmap pm = BuiltInBack(back.Pattern, size, dpr);
    if (!pm.isNull()) return pm;
    errors_ << QString(QCoreApplication::translate(
                           "TCardPictures", "The built-in card back %1 of %2 does not exist."))
                   .arg(back.Pattern)
                   .arg(which);
  } else if (back.Type == 2) {
    const QString file = QString::fromStdString(back.Filename);
    QImageReader reader(file);
    const QImage img = file.isEmpty() ? QImage() : reader.read();
    if (!img.isNull()) {
      QImage scaled = img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          .scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      scaled.setDevicePixelRatio(dpr);
      return QPixmap::fromImage(scaled);
    }
    // The deck keeps a drawable back: its plain colour.
    errors_ << QString(
                   QCoreApplication::translate(
                       "TCardPictures", "The card back picture \"%1\" of %2 cannot be read: %3"))
                   .arg(file, which,
                        file.isEmpty()
                            ? QCoreApplication::translate("TCardPictures", "no file chosen")
                            : reader.errorString());
  }
  return PlainBack(back.Color, size, dpr);
}

bool TCardPictures::Load(int sizeIndex, qreal dpr, const std::array<TCardBack, 2>& backs,
                         QString deckFolder) {
  errors_.clear();
  if (sizeIndex < 0 || sizeIndex > 3) sizeIndex = 0;
  if (dpr <= 0) dpr = 1;
  const TWindowSize& ws = WindowSizes[sizeIndex];
  const QSize size(ws.CardWidth, ws.CardHeight);
  const QSize pixels(qRound(size.width() * dpr), qRound(size.height() * dpr));

  deckFolder_ = ResolveDeckFolder(deckFolder);
  QString file = DeckSvgFile(deckFolder_);
  if (file.isEmpty()) {
    errors_ << QString(QCoreApplication::translate("TCardPictures",
                                                   "The card deck \"%1\" is not installed."))
                   .arg(deckFolder_);
    const QString fallback = ResolveDeckFolder({});
    file = DeckSvgFile(fallback);
    if (file.isEmpty()) {
      const QStringList all = AvailableDecks();
      if (!all.isEmpty()) file = DeckSvgFile(all.first());
    }
  }

  const QString key = CacheKey(pixels, file) + QString(" @%1").arg(dpr);
  // Only the faces of the size and pixel ratio now shown are kept: a size no
  // longer shown would hold several megabytes for nothing.
  ForgetFacesExcept(key);
  std::shared_ptr<TFaceImages> faces = FaceCache().value(key);
  if (!faces) {
    faces = std::make_shared<TFaceImages>();
    QSvgRenderer* svg = file.isEmpty() ? nullptr : DeckRenderer(file);
    if (!file.isEmpty() && !svg)
      errors_ << QString(QCoreApplication::translate("TCardPictures",
                                                     "The card deck \"%1\" cannot be read."))
                     .arg(file);
    if (!svg && file.isEmpty())
      errors_ << QString(
          QCoreApplication::translate("TCardPictures", "No card deck is installed."));
    for (int i = 0; i < FaceCount; ++i) {
      const QString id = QString("%1_%2").arg(RankIds[i % 13], SuitIds[i / 13]);
      (*faces)[i] =
          svg && svg->elementExists(id) ? RenderElement(*svg, id, pixels) : StandInFace(i, pixels);
    }
    // A deck whose index does not show in the corner strip of some face
    // gets a stamped index on every face, so that stacked cards stay
    // readable and the deck looks alike throughout.
    bool blankStrip = false;
    for (int i = 0; i < FaceCount && svg && !blankStrip; ++i)
      blankStrip = CornerStripBlank((*faces)[i], dpr);
    if (blankStrip)
      for (int i = 0; i < FaceCount; ++i) StampFaceIndex((*faces)[i], i, dpr);
    // A deck without a joker borrows the default deck's.
    QString jokerId;
    QSvgRenderer* jokerSvg = svg;
    auto findJoker = [&](QSvgRenderer* r) {
      if (r)
        for (const char* id : JokerIds)
          if (r->elementExists(id)) return QString(id);
      return QString();
    };
    jokerId = findJoker(jokerSvg);
    if (jokerId.isEmpty()) {
      const QString defaultFile = DeckSvgFile(ResolveDeckFolder({}));
      if (!defaultFile.isEmpty() && defaultFile != file) {
        jokerSvg = DeckRenderer(defaultFile);
        jokerId = findJoker(jokerSvg);
      }
    }
    QImage& joker = (*faces)[JokerIndex];
    joker = jokerId.isEmpty() ? StandInFace(JokerIndex, pixels)
                              : RenderElement(*jokerSvg, jokerId, pixels);
    if (CornerStripBlank(joker, dpr)) StampJokerIndex(joker, dpr);
    // Stand-ins for an unreadable deck are not kept.
    if (svg) FaceCache().insert(key, faces);
  }
  for (int i = 0; i <= JokerIndex; ++i) {
    QImage img = (*faces)[i];
    img.setDevicePixelRatio(dpr);
    pictures_[i] = QPixmap::fromImage(img);
  }
  for (int deck = 0; deck < 2; ++deck)
    pictures_[BackIndex0 + deck] = MakeBack(backs[deck], deck, size, dpr);
  sizeIndex_ = sizeIndex;
  ReturnFreedMemory();
  return errors_.isEmpty();
}

int TCardPictures::CachedFaceSets() {
  return static_cast<int>(FaceCache().size());
}

const QPixmap& TCardPictures::Picture(int index) const {
  static const QPixmap none;
  if (index < 0 || index >= PictureCount) return none;
  return pictures_[index];
}

}  // namespace canasta
