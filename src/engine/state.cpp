/*
 * Holds the engine's shared state tables and helpers: the status text of each turn phase, the
 * saved names of the nine piles, the turn snapshot that undoing a pile taking restores, the
 * first-meld minimum, and a full check of where all 108 cards lie. TakeTurnSnapshot copies one
 * side's hand, melds and meld status, together with the discard pile, into the single shared
 * snapshot slot. CheckCardInvariant walks the six live piles and returns the first break it finds
 * as text.
 */
#include "engine/state.h"

namespace canasta {

// Indexed by the Phase* values in state.h: entry 0 is PhaseDraw and entry 9 is PhaseHandOver, so
// this order must follow that enum.
const std::array<std::string_view, 10> TurnPhaseTexts = {
    CANASTA_TEXT("Engine", "Draw a card by clicking on the stock or the discard pile"),
    CANASTA_TEXT("Engine", "Meld a card by clicking it, discard a card by right-clicking it"),
    CANASTA_TEXT("Engine", "Meld by clicking a card, discard by right-clicking it twice"),
    CANASTA_TEXT("Engine", "Meld by clicking left, undo taking discard pile by clicking it"),
    CANASTA_TEXT("Engine", "Draw a second card from the stock"),
    CANASTA_TEXT("Engine",
                 "Select a card to meld by typing one of the characters 2 thru 9, 0 (for 10), J, "
                 "Q, K, A or W for a wildcard"),
    CANASTA_TEXT("Engine",
                 "Select a card to discard by typing one of the characters 2 thru 9, 0 (for 10), "
                 "J, Q, K, A or W for a wildcard"),
    CANASTA_TEXT("Engine",
                 "Select a card to add a wildcard to by typing one of the characters 2 thru 9, 0 "
                 "(for 10), J, Q, K or A"),
    CANASTA_TEXT("Engine", "It's the turn of your opponent now"),
    CANASTA_TEXT("Engine", "Please wait for the next hand to be dealt"),
};

// A name shares its index with the pile pointer that SavedPiles returns, so the two lists must
// keep the same order.
const std::array<const char*, SavedPileCount> SavedPileNames = {
    "Stock",      "OpponentHand", "DiscardPile",     "SavedDiscardPile", "OpponentMelds",
    "PlayerHand", "PlayerMelds",  "SavedPlayerHand", "SavedPlayerMelds"};

void TakeTurnSnapshot(TGameState& s, TSide side) {
  const TSideState& taken = s.Side(side);
  CopyPile(s.Snapshot.Hand, taken.Hand);
  CopyPile(s.Snapshot.Melds, taken.Melds);
  s.Snapshot.MeldStatus = taken.MeldStatus;
  CopyPile(s.Snapshot.DiscardPile, s.DiscardPile);
  s.Snapshot.Side = side;
}

// Snapshot.Side is not read here: the side passed in decides whose hand and melds are overwritten,
// so it must be the side the snapshot was taken for.
void RestoreTurnSnapshot(TGameState& s, TSide side) {
  TSideState& restored = s.Side(side);
  CopyPile(restored.Hand, s.Snapshot.Hand);
  CopyPile(restored.Melds, s.Snapshot.Melds);
  restored.MeldStatus = s.Snapshot.MeldStatus;
  CopyPile(s.DiscardPile, s.Snapshot.DiscardPile);
}

// Thresholds are tried from the lowest: a score of -10 needs 15, 1499 needs 50, 1500 through 2999
// need 90, and 3000 or more needs 120.
int32_t MinimumMeld(int32_t score) {
  if (score < 0) return 15;
  if (score < 1500) return 50;
  if (score < 3000) return 90;
  return 120;
}

std::string CheckCardInvariant(const TGameState& s) {
  // seen[code][deck]: jokers are two per deck, every other code one per deck.
  int seen[54][2] = {};
  const TCardPile* piles[] = {&s.Stock,         &s.DiscardPile,      &s.Opponent().Hand,
                              &s.Player().Hand, &s.Opponent().Melds, &s.Player().Melds};
  const char* names[] = {"Stock",      "DiscardPile",   "OpponentHand",
                         "PlayerHand", "OpponentMelds", "PlayerMelds"};
  int total = 0;
  for (int p = 0; p < 6; ++p) {
    const TCardPile& pile = *piles[p];
    if (pile.Count > DeckSize) return std::string(names[p]) + " holds more than 108 cards";
    for (int i = 0; i < pile.Count; ++i) {
      const TCard& c = pile.Cards[i];
      if (c.Code < 1 || c.Code > 53 || c.Deck > 1)
        return std::string(names[p]) + " holds an impossible card " + std::to_string(c.Code);
      if (c.Rank != RankOf(c.Code) || c.Points != CardPoints(c.Code))
        return std::string(names[p]) + " holds card " + std::to_string(c.Code) +
               " with a wrong rank or points";
      ++seen[c.Code][c.Deck];
      ++total;
    }
  }
  // Even when the total is exactly 108, a duplicated card paired with a missing one is caught
  // here, because each code in each deck must appear its expected number of times.
  if (total != DeckSize) return "the piles hold " + std::to_string(total) + " cards, not 108";
  for (int code = 1; code <= 53; ++code)
    for (int deck = 0; deck < 2; ++deck) {
      const int want = code == JokerCode ? 2 : 1;
      if (seen[code][deck] != want)
        return "card " + std::to_string(code) + " of deck " + std::to_string(deck) + " appears " +
               std::to_string(seen[code][deck]) + " times";
    }
  if (s.Player().KnownCards.Count > DeckSize) return "PlayerKnownCards overflows";
  if (s.Opponent().KnownCards.Count > DeckSize) return "OpponentKnownCards overflows";
  if (s.Player().TurnPhase > PhaseHandOver) return "TurnPhase out of range";
  return {};
}

void CountByColumn(const TCardPile& pile, TCounts& counts) {
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Column < ColumnCount) ++counts[pile.Cards[i].Column];
}

}  // namespace canasta
