// Paints the whole table: every card at the X and Y the engine stored in it,
// the etched box around the piles with the middle line, both pile counts and
// the canasta labels. Only cached card pictures are drawn, so a repaint stays
// cheap enough to run after every move.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/game.h"
#include "table/shown_table.h"

class QPainter;

namespace canasta {

// Picture indices: faces are Code - 1 (the joker 52), then the two backs.
constexpr int PictureBackDeck0 = 53;
inline int FacePicture(const TCard& card) {
  return card.Code - 1;
}
inline int BackPicture(const TCard& card) {
  return PictureBackDeck0 + card.Deck;
}

// The card pictures of the current size by index; a null pixmap is skipped.
using TPictureSource = std::function<const QPixmap&(int index)>;

struct TPaintOptions {
  bool PaintingSuspended = false;
  QColor Background{0, 128, 0};
};

// The four figures of the status bar.
struct TStatusFigures {
  std::string PlayerMeld, OpponentMeld, PlayerScore, OpponentScore;
  bool operator==(const TStatusFigures&) const = default;
};

struct TPaintResult {
  int32_t DiscardSpreadHeight = 0;  // used to place what lies below the pile
  TStatusFigures Figures;
};

// Paints the table into the painter's device, whose width is the window
// width. The table colour is already filled in (the widget fills its
// background itself); Background is what the pile counts are written on.
TPaintResult PaintTable(QPainter& painter, const TShownTable& table, const TPictureSource& pictures,
                        const TPaintOptions& options);

// The player's current meld, with " (minimum)" while the counted melds are
// still below the first-meld minimum.
std::string PlayerMeldFigure(int32_t allColumns, int32_t counted, int32_t minimum);
TStatusFigures StatusFigures(const TShownTable& table);

// How far the spread discard pile reaches below its first card (0 when not spread).
int32_t DiscardSpreadHeight(const TGameState& game);
// Where the pile counts are written: a line of the count font across the
// pile column, above the stock and below the discard pile (and its spread).
QRect StockCountArea(const TLayout& layout);
QRect PileCountArea(const TLayout& layout, int32_t spreadHeight);

// The label words of a canasta kind (1 mixed, 2 natural, 3 wild); the second
// line is "card" for a wildcard canasta, "N/W" for mixed and "N" for natural.
struct TCanastaLabel {
  std::string Word, SecondLine;
};
TCanastaLabel CanastaLabel(uint8_t kind, int naturals, int columnCount);

// The font of the pile counts, and the font of the canasta labels for a
// layout (Arial 10 points, regular at the smallest size, shrunk until
// "Natural" fits into the card).
QFont PileCountFont();
QFont CanastaLabelFont(const TLayout& layout);

// A darker copy of a picture, as a selected card is shown.
QPixmap HighlightedPicture(const QPixmap& picture);

}  // namespace canasta
