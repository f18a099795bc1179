// Cards and piles: the card encoding, the card record, the 108-slot pile and
// the small routines every other part calls. Where a card lies on the table
// is its pile, column and place (engine/card_places.h), never pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace canasta {

// Card codes: suit * 13 + rank code (1 = two .. 13 = ace); 53 is a joker.
// Suits: 0 spade, 1 club, 2 diamond, 3 heart.
constexpr uint8_t JokerCode = 53;
constexpr uint8_t RedThreeDiamonds = 28;
constexpr uint8_t RedThreeHearts = 41;
constexpr uint8_t BlackThreeSpades = 2;
constexpr uint8_t BlackThreeClubs = 15;
constexpr int DeckSize = 108;
constexpr int ColumnCount = 14;
constexpr int ThreesColumn = 2;  // the red threes' column of the melds
// The meld column of wildcards alone (the wildcard canasta).
constexpr int WildcardCanastaColumn = 1;

struct TCard {
  uint8_t Code = 0;
  uint8_t Rank = 0;
  int32_t Points = 0;
  uint8_t FaceUp = 0;
  uint8_t Deck = 0;
  // The column a card of the player's hand or of a meld pile lies in (the
  // rank's column; a wildcard keeps the column it joined).
  uint8_t Column = 0;

  bool operator==(const TCard&) const = default;
};

struct TCardPile {
  std::array<TCard, DeckSize> Cards{};
  uint8_t Count = 0;

  const TCard& Top() const { return Cards[Count - 1]; }
  bool Empty() const { return Count == 0; }
};

// 0 joker, 1 two, 2 three .. 12 king, 13 ace: the meld column of a natural.
inline uint8_t RankOf(uint8_t code) {
  if (code == JokerCode) return 0;
  const uint8_t r = code % 13;
  return r == 0 ? 13 : r;
}
inline bool IsRedThree(uint8_t code) {
  return code == RedThreeDiamonds || code == RedThreeHearts;
}
inline bool IsBlackThree(uint8_t code) {
  return code == BlackThreeSpades || code == BlackThreeClubs;
}
// Inline with MakeCard: every deal and every look ahead's world makes 108 cards.
inline int32_t CardPoints(uint8_t code) {
  if (IsRedThree(code)) return 0;
  if (IsBlackThree(code)) return 5;
  const uint8_t rank = RankOf(code);
  if (rank == 0) return 50;
  if (rank == 1 || rank == 13) return 20;
  if (rank >= 7) return 10;
  return 5;
}
inline bool IsWildcard(uint8_t code) {
  return RankOf(code) < 2;
}
inline bool IsNatural(uint8_t code) {
  return RankOf(code) >= 2;
}

// A card with Code, Rank and Points filled in; column, face and deck default.
inline TCard MakeCard(uint8_t code, uint8_t deck = 0) {
  TCard c;
  c.Code = code;
  c.Rank = RankOf(code);
  c.Points = CardPoints(code);
  c.Deck = deck;
  return c;
}

// Picture name of a face: suit word + rank word ("heart2", "spadeb" .. "clubh"),
// and the card code it shows. The picture loader adds the size suffix.
struct TCardImage {
  std::string Name;
  uint8_t Code = 0;
};
TCardImage CardImageName(int suit, int rankIndex);

// The small pile operations are inline: every move and every look ahead's
// step calls them, several times each.
inline void AddCard(TCardPile& pile, const TCard& card) {
  pile.Cards[pile.Count] = card;
  ++pile.Count;
}
// pile = from, copying only the slots in use: the turn snapshots are taken
// after every draw and meld, and slots past Count are never read.
inline void CopyPile(TCardPile& pile, const TCardPile& from) {
  std::copy_n(from.Cards.begin(), from.Count, pile.Cards.begin());
  pile.Count = from.Count;
}
inline TCard TakeTopCard(TCardPile& pile) {
  --pile.Count;
  return pile.Cards[pile.Count];
}
// Takes card `index` out, the cards above it closing up.
inline TCard RemoveCardAt(TCardPile& pile, int index) {
  const TCard removed = pile.Cards[index];
  if (index + 1 < pile.Count)
    std::copy(pile.Cards.begin() + index + 1, pile.Cards.begin() + pile.Count,
              pile.Cards.begin() + index);
  --pile.Count;
  return removed;
}
void RemoveCardByCode(TCardPile& pile, const TCard& card);
inline void PutInColumn(TCard& card, int column) {
  card.Column = static_cast<uint8_t>(column);
}
// A natural's column is its rank's; so is a wildcard's in the hand.
inline void PutInRankColumn(TCard& card) {
  PutInColumn(card, card.Rank);
}

}  // namespace canasta
