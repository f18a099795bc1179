// The installed SVG card decks that can show every face, for the "Card faces"
// choice, and a small preview of a deck.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace canasta {

// Folder names (below the card-deck folder) of the decks whose SVG holds all
// 52 faces, by name. A deck without a joker still counts: it borrows the
// default deck's.
QStringList CompleteDeckNames();
// True when the deck's SVG file names all 52 faces.
bool DeckHasEveryFace(const QString& deckFolder);

// The name a deck gives itself ("Name=" of its index.desktop), else its
// folder name. Settings keep the folder name; this is only what is shown.
QString DeckDisplayName(const QString& deckName);
// The shown names of decks, in their order; two decks of one name are told
// apart by their folder names.
QStringList DeckDisplayNames(const QStringList& deckNames);

// Four cards of a deck at the 800 x 600 card size, overlapping as in a hand.
QPixmap DeckPreview(const QString& deckName);

}  // namespace canasta
