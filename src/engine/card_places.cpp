/*
 * Answers where cards lie using only the game state. LivePile and SavedPileView pick a pile and,
 * for melds, its meld status, and the other functions read its columns and canastas from that
 * view. Nothing here changes the state, and views hold pointers into it, so they are valid only
 * while that state is.
 */
#include "engine/card_places.h"

namespace canasta {

bool LiesSquared(const TPileView& pile, int column) {
  // Piles without a status (hands, stock, discard pile) never lie squared; the column bound is
  // checked before CanastaKind is indexed.
  return pile.Status && column < ColumnCount && pile.Status->CanastaKind[column] != NoCanasta;
}

bool ShowsWhole(const TPileView& pile, int index) {
  const TCardPile& cards = *pile.Pile;
  const int column = cards.Cards[index].Column;
  if (LiesSquared(pile, column)) return true;
  // Any later card of the same column covers this one.
  for (int i = index + 1; i < cards.Count; ++i)
    if (cards.Cards[i].Column == column) return false;
  return true;
}

int CardsInColumn(const TCardPile& pile, int column) {
  int n = 0;
  for (int i = 0; i < pile.Count; ++i) n += pile.Cards[i].Column == column;
  return n;
}

TPileView LivePile(const TGameState& s, TPileKind kind) {
  TPileView v;
  v.Kind = kind;
  v.RowStep = OpponentCardStepOf(s);
  switch (kind) {
    case TPileKind::Stock:
      v.Pile = &s.Stock;
      break;
    case TPileKind::DiscardPile:
      v.Pile = &s.DiscardPile;
      break;
    case TPileKind::OpponentHand:
      v.Pile = &s.Opponent().Hand;
      break;
    case TPileKind::PlayerHand:
      v.Pile = &s.Player().Hand;
      break;
    case TPileKind::PlayerMelds:
      v.Pile = &s.Player().Melds;
      v.Status = &s.Player().MeldStatus;
      break;
    case TPileKind::OpponentMelds:
      v.Pile = &s.Opponent().Melds;
      v.Status = &s.Opponent().MeldStatus;
      break;
  }
  return v;
}

TPileView SavedPileView(const TGameState& s, int index) {
  TPileView v;
  v.RowStep = OpponentCardStepOf(s);
  // Indices 3, 7 and above read the turn snapshot rather than the live piles; the snapshot's hand
  // and melds take the kind of the side it belongs to.
  switch (index) {
    case 0:
      return LivePile(s, TPileKind::Stock);
    case 1:
      return LivePile(s, TPileKind::OpponentHand);
    case 2:
      return LivePile(s, TPileKind::DiscardPile);
    case 3:
      v.Pile = &s.Snapshot.DiscardPile;
      v.Kind = TPileKind::DiscardPile;
      return v;
    case 4:
      return LivePile(s, TPileKind::OpponentMelds);
    case 5:
      return LivePile(s, TPileKind::PlayerHand);
    case 6:
      return LivePile(s, TPileKind::PlayerMelds);
    case 7:
      v.Pile = &s.Snapshot.Hand;
      v.Kind = HandOf(s.Snapshot.Side);
      return v;
    default:
      v.Pile = &s.Snapshot.Melds;
      v.Kind = MeldsOf(s.Snapshot.Side);
      v.Status = &s.Snapshot.MeldStatus;
      return v;
  }
}

TTablePlace PlaceInPile(const TPileView& pile, int index) {
  TTablePlace at;
  at.Pile = pile.Kind;
  at.RowStep = pile.RowStep;
  if (!IsColumnPile(pile.Kind)) {
    at.Place = index;
    return at;
  }
  const int column = pile.Pile->Cards[index].Column;
  int place = 0;
  // The place counts the earlier cards of the same column: with columns 2, 5, 2, 2 and index 3,
  // two earlier cards lie in column 2, so the place is 2.
  for (int i = 0; i < index; ++i)
    if (pile.Pile->Cards[i].Column == column) ++place;
  at.Column = column;
  at.Place = place;
  at.Squared = LiesSquared(pile, column);
  return at;
}

std::optional<TTablePlace> LastInColumn(const TPileView& pile, int column) {
  const int n = CardsInColumn(*pile.Pile, column);
  // An empty column has no last card; otherwise its last place is its count minus one.
  if (n == 0) return std::nullopt;
  return TTablePlace{pile.Kind, column, n - 1, LiesSquared(pile, column), pile.RowStep};
}

TColumnLie LieOfColumn(const TPileView& pile, int column) {
  return {CardsInColumn(*pile.Pile, column), LiesSquared(pile, column)};
}

}  // namespace canasta
