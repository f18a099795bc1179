// The card pictures of the current window size (the image list ilCards):
// 52 faces and the joker rendered from an installed SVG card deck, and the
// backs of the two decks. Faces are rendered once per card size, screen
// density and deck and then kept, so nothing is rendered during play.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>

#include "layout/layout.h"

namespace canasta {

class TCardPictures {
 public:
  static constexpr int FaceCount = 52;
  static constexpr int JokerIndex = 52;
  static constexpr int BackIndex0 = 53;  // back of deck 0; deck 1 is 54
  static constexpr int PictureCount = 55;

  // Folder of the default deck: one with a joker whose corner index can be
  // read in the top 12 pixels that a stacked card leaves visible.
  static constexpr const char* DefaultDeckName = "svg-dondorf";

  // Rebuilds all pictures for the card size of sizeIndex. deckFolder is a
  // deck folder (a name below the card-deck folder or a full path); empty
  // takes the default deck. Returns false when something could not be
  // loaded; Errors() then says what, and a stand-in picture is used.
  bool Load(int sizeIndex, qreal devicePixelRatio, const std::array<TCardBack, 2>& backs,
            QString deckFolder = {});

  // Picture by ilCards index: 0..51 faces (Code - 1), 52 joker, 53 + deck backs.
  const QPixmap& Picture(int index) const;
  // Index of a picture by its name ("heart2", "spadea", "joker"); -1 if unknown.
  static int IndexOfName(const QString& name);
  static QString NameOfIndex(int index);

  QStringList Errors() const { return errors_; }
  // How many sets of rendered faces are kept (one: the size now shown).
  static int CachedFaceSets();
  int SizeIndex() const { return sizeIndex_; }
  QString DeckFolder() const { return deckFolder_; }

  // Full paths of the installed card-deck folders that hold an SVG deck.
  static QStringList AvailableDecks();
  // Folder that holds the card decks ($CANASTA_CARDDECKS, else the system one).
  static QString DecksRoot();

  // Renders one built-in back (Pattern index) at the given pixel size; a
  // null pixmap when the index is out of range.
  static QPixmap BuiltInBack(int pattern, QSize size, qreal devicePixelRatio);
  // A plain back: a rounded rectangle in a platform colour value
  // (red low byte, blue high byte), corners transparent.
  static QPixmap PlainBack(int32_t color, QSize size, qreal devicePixelRatio);

 private:
  QPixmap MakeBack(const TCardBack& back, int deck, QSize size, qreal dpr);

  std::array<QPixmap, PictureCount> pictures_;
  QStringList errors_;
  int sizeIndex_ = -1;
  QString deckFolder_;
};

// Platform colour value (red in the low byte) to QColor and back.
QColor ColorFromValue(int32_t value);
int32_t ValueFromColor(const QColor& color);

}  // namespace canasta
