/*
 * Paints a table state with QPainter in a fixed order: piles and hands, then the etched box with
 * both counts, then the canasta labels, all inside one save/restore. The pile font is built once;
 * the label font is cached for the last card width and window size. The count rectangles and
 * spread height are public, so tooltips test the same rectangles the counts are drawn in.
 * PaintTable also computes the status figures and returns them with the spread height.
 */
#include "table/table_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "engine/meld_columns.h"
#include "layout/table_places.h"

namespace canasta {
namespace {

// Point sizes are turned into pixels at 96 dots per inch, so the table looks
// the same whatever the screen reports.
int PointsToPixels(int points) {
  // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, 10 points
  // give 996 / 72 = 13.
  return (points * 96 + 36) / 72;
}

QFont PileFontOnce() {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                    "Nimbus Sans", "DejaVu Sans"});
  font.setPixelSize(PointsToPixels(8));
  font.setBold(true);
  return font;
}

// A label's word in the player's language; the numbers stay as they are.
QString LabelText(const std::string& text) {
  // Context "TablePainter" matches the QT_TRANSLATE_NOOP marks in CanastaLabel; without a
  // translation the word comes back unchanged.
  return QCoreApplication::translate("TablePainter", text.c_str());
}

// The label font: Arial 10 points (regular at the smallest window size),
// shrunk one point at a time until the longest word ("Natural") fits into the card.
struct TLabelFont {
  // -1 never matches a real width, so the first call always builds a font.
  int CardWidth = -1;
  bool Small = false;
  QFont Font;
};

const QFont& PileFont() {
  static const QFont font = PileFontOnce();
  return font;
}

// One cached entry: a call with another width or size replaces it, changing the font the returned
// reference shows. The loop stops at the first size whose widest word leaves 2 pixels each side;
// if none fits it ends at 2 points, which is 3 pixels.
const QFont& LabelFont(int cardWidth, bool smallWindow) {
  static TLabelFont cache;
  if (cache.CardWidth == cardWidth && cache.Small == smallWindow) return cache.Font;
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "DejaVu Sans"});
  font.setBold(!smallWindow);
  for (int points = 10; points > 1; --points) {
    font.setPixelSize(PointsToPixels(points));
    const QFontMetrics fm(font);
    int widest = 0;
    // "card" is measured too, since it is the second line of a wild canasta; the numbers are not.
    for (const char* word : {"Mixed", "Natural", "Wild", "card"})
      widest = std::max(widest, fm.horizontalAdvance(LabelText(word)));
    if (widest <= cardWidth - 4) break;
  }
  cache = {cardWidth, smallWindow, font};
  return cache.Font;
}

// Draws text with its top edge at y, as the table's texts are placed.
void TextAt(QPainter& p, const QFontMetrics& fm, int x, int y, const QString& text) {
  // drawText takes the baseline, so the ascent is added.
  p.drawText(x, y + fm.ascent(), text);
}

void DrawPicture(QPainter& p, const TPictureSource& pictures, int index, int x, int y) {
  const QPixmap& pm = pictures(index);
  if (!pm.isNull()) p.drawPixmap(x, y, pm);
}

void DrawCard(QPainter& p, const TPictureSource& pictures, const TCard& card, bool faceUp,
              TPoint at) {
  DrawPicture(p, pictures, faceUp ? FacePicture(card) : BackPicture(card), at.X, at.Y);
}

// spreadHeight is output, for the box and count placement that follow.
void DrawPiles(QPainter& p, const TShownTable& table, const TPictureSource& pictures,
               int32_t& spreadHeight) {
  const TGameState& game = table.State;
  const TLayout& l = table.Layout;
  // The stock is always drawn face down.
  if (game.Stock.Count > 0)
    DrawCard(p, pictures, game.Stock.Top(), false, {l.LeftMargin, l.StockTop});

  const TCardPile& discard = game.DiscardPile;
  spreadHeight = DiscardSpreadHeight(game);
  if (game.DiscardPileSpread) {
    for (int i = 0; i < discard.Count; ++i)
      DrawPicture(p, pictures, FacePicture(discard.Cards[i]), l.LeftMargin,
                  l.DiscardTop + CardStep * i);
  } else if (discard.Count > 0) {
    DrawCard(p, pictures, discard.Top(), true, {l.LeftMargin, l.DiscardTop});
  }

  // The opponent's row is drawn sorted by rank, whatever X the cards carry.
  // After loading a game it stays face down until the next deal.
  const bool mayShow = !game.OpponentCardsHidden && !table.Network;
  int32_t x = table.Layout.LeftMargin;
  for (uint8_t rank = 0; rank < ColumnCount; ++rank) {
    for (int i = 0; i < game.Opponent().Hand.Count; ++i) {
      const TCard& c = game.Opponent().Hand.Cards[i];
      if (c.Rank != rank) continue;
      const bool up = c.FaceUp && mayShow;
      DrawPicture(p, pictures, up ? FacePicture(c) : BackPicture(c), x, OpponentHandTop);
      // Each drawn card moves x by the table's step for the opponent's row, so the row is packed
      // in rank order.
      x += table.OpponentCardStep();
    }
  }

  TPilePlaces places;
  for (const TPileKind kind :
       {TPileKind::OpponentMelds, TPileKind::PlayerMelds, TPileKind::PlayerHand}) {
    const TCardPile& pile = kind == TPileKind::OpponentMelds ? game.Opponent().Melds
                            : kind == TPileKind::PlayerMelds ? game.Player().Melds
                                                             : game.Player().Hand;
    // PlacePile refills places for each kind; At[i] is where card i of that pile goes.
    PlacePile(game, l, kind, places);
    for (int i = 0; i < pile.Count; ++i)
      DrawCard(p, pictures, pile.Cards[i], pile.Cards[i].FaceUp, places.At[i]);
  }
}

// The etched box around the stock and the discard pile, and the etched
// middle line from the box to the right edge.
void DrawBoxAndCounts(QPainter& p, const TShownTable& table, const TPaintOptions& options,
                      int32_t spread) {
  const TGameState& game = table.State;
  const TLayout& l = table.Layout;
  const QFont& font = PileFont();
  const QFontMetrics fm(font);
  const int th = fm.height();
  const int M = l.TableMiddle;
  // Geometry: M is the middle line, R the box's right edge 4 pixels past the card, B the box's
  // reach above the middle (count line, card, 5 pixels), F the extra reach below for a spread
  // pile. With th 14 and CardHeight 96, the box top is 115 pixels above M.
  const int R = l.LeftMargin + l.CardWidth + 4;
  const int B = th + l.CardHeight + 5;
  const int F = spread;
  const int WW = p.window().width();

  // Pen width 0 is a one-pixel line; without antialiasing the black shadow and the white light one
  // pixel over stay crisp, which makes the etched look.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(0, M - B, R - 1, M - B);
  p.drawLine(R, M - B - 1, R, M);
  const QPoint blackTail[] = {{WW, M + 1}, {R, M + 1}, {R, M + B + 1 + F}, {0, M + B + 1 + F}};
  p.drawPolyline(blackTail, 4);
  p.setPen(QPen(Qt::white, 0));
  p.drawLine(0, M - B - 1, R, M - B - 1);
  const QPoint whiteTail[] = {{R - 1, M - B}, {R - 1, M + B + F}, {0, M + B + F}};
  p.drawPolyline(whiteTail, 3);
  p.drawLine(R, M, WW, M);
  p.setPen(QPen(Qt::black, 0));

  // Pile counts on the table colour, centred on the pile column.
  p.setFont(font);
  // Opaque mode fills behind each count with Background, so the count sits on the table colour.
  p.setBackgroundMode(Qt::OpaqueMode);
  p.setBackground(options.Background);
  const int centre = l.LeftMargin + l.CardWidth / 2;
  QString discard = QString::number(game.DiscardPile.Count);
  if (game.DiscardFrozen) discard.prepend('*');
  // Placed by the same rectangles TTableTips tests, so a count's tooltip appears over the number.
  TextAt(p, fm, centre - fm.horizontalAdvance(discard) / 2, PileCountArea(l, F).top(), discard);
  const QString stock = QString::number(game.Stock.Count);
  TextAt(p, fm, centre - fm.horizontalAdvance(stock) / 2, StockCountArea(l).top(), stock);
  // Back to transparent, so the label text does not get a green backing.
  p.setBackgroundMode(Qt::TransparentMode);
}

void DrawLabel(QPainter& p, const QFontMetrics& fm, int column, int boxTop, int boxBottom,
               int wordY, int cardY, int numberY, const TCanastaLabel& label, int cardWidth) {
  // The box covers the columns C .. C + CardWidth - 1 and the rows top .. bottom - 1.
  p.drawRect(column, boxTop, cardWidth - 1, boxBottom - boxTop - 1);
  const QString word = LabelText(label.Word);
  TextAt(p, fm, column + (cardWidth - fm.horizontalAdvance(word)) / 2, wordY, word);
  if (label.SecondLine.empty()) return;
  const QString second = LabelText(label.SecondLine);
  const int y = label.SecondLine == "card" ? cardY : numberY;
  // The second line sits one pixel right of centre.
  TextAt(p, fm, column + (cardWidth - fm.horizontalAdvance(second)) / 2 + 1, y, second);
}

void DrawCanastaLabels(QPainter& p, const TShownTable& table) {
  const TGameState& game = table.State;
  const TLayout& l = table.Layout;
  // Window size index 0 is the smallest window, where LabelFont drops the bold.
  const QFont& font = LabelFont(l.CardWidth, l.WindowSizeIndex == 0);
  const QFontMetrics fm(font);
  const int th = fm.height();
  p.setFont(font);
  p.setPen(QPen(Qt::black, 0));
  p.setBrush(Qt::yellow);
  // Counted here: painting must not touch the counters the computer decides by.
  const auto player = TallyMeldColumns(game.Player().Melds);
  const auto opponent = TallyMeldColumns(game.Opponent().Melds);
  // Column 0 never gets a label. A zero CanastaKind means the column has no canasta.
  for (int i = 1; i < ColumnCount; ++i) {
    const int C = l.LeftMargin + i * l.ColumnWidth;
    if (uint8_t kind = game.Player().MeldStatus.CanastaKind[i]) {
      // Player labels hang below the meld row; opponent labels sit above theirs, their box ending
      // 15 pixels over OpponentMeldTop.
      const int top = l.PlayerMeldTop + l.CardHeight + 15;
      const TCanastaLabel label =
          CanastaLabel(kind, game.Player().MeldStatus.NaturalCount[i], player[i].Count);
      DrawLabel(p, fm, C, top, top + 5 + 2 * th, l.PlayerMeldTop + l.CardHeight + 17,
                l.PlayerMeldTop + l.CardHeight + 19 + th, l.PlayerMeldTop + l.CardHeight + 19 + th,
                label, l.CardWidth);
    }
    if (uint8_t kind = game.Opponent().MeldStatus.CanastaKind[i]) {
      const int top = l.OpponentMeldTop;
      const TCanastaLabel label =
          CanastaLabel(kind, game.Opponent().MeldStatus.NaturalCount[i], opponent[i].Count);
      DrawLabel(p, fm, C, top - 20 - 2 * th, top - 15, top - 18 - 2 * th, top - 16 - th,
                top - 18 - th, label, l.CardWidth);
    }
  }
  // Clears the yellow fill before the caller draws anything more.
  p.setBrush(Qt::NoBrush);
}

}  // namespace

QFont PileCountFont() {
  return PileFont();
}

QFont CanastaLabelFont(const TLayout& layout) {
  return LabelFont(layout.CardWidth, layout.WindowSizeIndex == 0);
}

int32_t DiscardSpreadHeight(const TGameState& game) {
  if (!game.DiscardPileSpread || game.DiscardPile.Count == 0) return 0;
  // Five spread cards reach 4 × CardStep below the first; one card gives 0.
  return (game.DiscardPile.Count - 1) * CardStep;
}

QRect StockCountArea(const TLayout& l) {
  const int th = QFontMetrics(PileFont()).height();
  // Ends 3 pixels above the stock's top edge; PileCountArea starts 3 pixels below the discard pile
  // and its spread.
  return QRect(l.LeftMargin, l.TableMiddle - l.CardHeight - 3 - th, l.CardWidth, th);
}

QRect PileCountArea(const TLayout& l, int32_t spreadHeight) {
  const int th = QFontMetrics(PileFont()).height();
  return QRect(l.LeftMargin, l.TableMiddle + l.CardHeight + 3 + spreadHeight, l.CardWidth, th);
}

// Example: allColumns 40, counted 30, minimum 50 gives "40 (50)"; counted 60 with minimum 50 gives
// just the first number.
std::string PlayerMeldFigure(int32_t allColumns, int32_t counted, int32_t minimum) {
  std::string text = std::to_string(allColumns);
  if (counted < minimum) text += " (" + std::to_string(minimum) + ")";
  return text;
}

TStatusFigures StatusFigures(const TShownTable& table) {
  const TGameState& game = table.State;
  TStatusFigures f;
  const int32_t all = PlayerMeldValueOfTable(game, true);
  f.PlayerMeld = PlayerMeldFigure(all, PlayerMeldValueOfTable(game, false), game.PlayerMinimumMeld);
  f.OpponentMeld = std::to_string(game.Opponent().MeldValue);
  f.PlayerScore = std::to_string(game.Player().Score);
  f.OpponentScore = std::to_string(game.Opponent().Score);
  return f;
}

// Example: mixed with 5 naturals in a column of 7 gives "Mixed" over "5/2". Any kind but the three
// gives empty words.
TCanastaLabel CanastaLabel(uint8_t kind, int naturals, int columnCount) {
  switch (kind) {
    case MixedCanasta:
      return {QT_TRANSLATE_NOOP("TablePainter", "Mixed"),
              std::to_string(naturals) + "/" + std::to_string(columnCount - naturals)};
    case NaturalCanasta:
      return {QT_TRANSLATE_NOOP("TablePainter", "Natural"), std::to_string(naturals)};
    case WildCanasta:
      return {QT_TRANSLATE_NOOP("TablePainter", "Wild"), QT_TRANSLATE_NOOP("TablePainter", "card")};
    default:
      return {};
  }
}

// SourceAtop paints the half-transparent black only where the picture already has pixels, so
// transparent corners stay transparent. The rectangle uses the device-independent size because the
// painter works in logical pixels on a high-DPI pixmap.
QPixmap HighlightedPicture(const QPixmap& picture) {
  QPixmap dark = picture;
  QPainter p(&dark);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  p.fillRect(QRect(QPoint(0, 0), dark.deviceIndependentSize().toSize()), QColor(0, 0, 0, 128));
  return dark;
}

TPaintResult PaintTable(QPainter& painter, const TShownTable& table, const TPictureSource& pictures,
                        const TPaintOptions& options) {
  TPaintResult result;
  // A suspended paint returns spread 0 and empty figures.
  if (options.PaintingSuspended) return result;

  // save/restore keeps the font, pen, brush and background changes from reaching the caller's
  // later drawing.
  painter.save();
  DrawPiles(painter, table, pictures, result.DiscardSpreadHeight);
  result.Figures = StatusFigures(table);
  DrawBoxAndCounts(painter, table, options, result.DiscardSpreadHeight);
  DrawCanastaLabels(painter, table);
  painter.restore();
  return result;
}

}  // namespace canasta
