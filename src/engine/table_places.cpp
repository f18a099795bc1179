#include "engine/table_places.h"

namespace canasta {

namespace {

const TCardPile& PileOf(const TGameState& s, TPileKind kind) {
  switch (kind) {
    case TPileKind::Stock:
      return s.Stock;
    case TPileKind::DiscardPile:
      return s.DiscardPile;
    case TPileKind::OpponentHand:
      return s.Opponent().Hand;
    case TPileKind::PlayerHand:
      return s.Player().Hand;
    case TPileKind::PlayerMelds:
      return s.Player().Melds;
    case TPileKind::OpponentMelds:
      break;
  }
  return s.Opponent().Melds;
}

}  // namespace

TPoint ColumnCardPlace(const TLayout& layout, TPileKind kind, int column, int place, bool squared) {
  const int32_t x = layout.ColumnX(column);
  const int step = squared ? 1 : place + 1;
  switch (kind) {
    case TPileKind::PlayerHand:
      return {x, layout.PlayerHandTop + step * CardStep};
    case TPileKind::OpponentMelds:
      return {x, layout.OpponentMeldTop - step * CardStep};
    default:
      return {x, layout.PlayerMeldTop + step * CardStep};
  }
}

TPoint OpponentHandPlace(const TLayout& layout, const TGameState& s, int index) {
  return {layout.LeftMargin + index * OpponentCardStepOf(s), OpponentHandTop};
}

TPoint CardPlace(const TGameState& s, const TLayout& layout, TPileKind kind, int index) {
  switch (kind) {
    case TPileKind::Stock:
      return {layout.LeftMargin, layout.StockTop};
    case TPileKind::DiscardPile:
      return {layout.LeftMargin, layout.DiscardTop};
    case TPileKind::OpponentHand:
      return OpponentHandPlace(layout, s, index);
    default:
      break;
  }
  const TCardPile& pile = PileOf(s, kind);
  const int column = pile.Cards[index].Column;
  int place = 0;
  for (int i = 0; i < index; ++i)
    if (pile.Cards[i].Column == column) ++place;
  bool squared = false;
  if (kind != TPileKind::PlayerHand && column < ColumnCount) {
    const TMeldStatus& status =
        kind == TPileKind::PlayerMelds ? s.Player().MeldStatus : s.Opponent().MeldStatus;
    squared = status.CanastaKind[column] != NoCanasta;
  }
  return ColumnCardPlace(layout, kind, column, place, squared);
}

void PlacePile(const TGameState& s, const TLayout& layout, TPileKind kind, TPilePlaces& out) {
  const TCardPile& pile = PileOf(s, kind);
  if (kind == TPileKind::Stock || kind == TPileKind::DiscardPile ||
      kind == TPileKind::OpponentHand) {
    for (int i = 0; i < pile.Count; ++i) {
      out.At[i] = CardPlace(s, layout, kind, i);
      out.LastInColumn[i] = i + 1 == pile.Count;
    }
    return;
  }
  const TMeldStatus* status = kind == TPileKind::PlayerHand    ? nullptr
                              : kind == TPileKind::PlayerMelds ? &s.Player().MeldStatus
                                                               : &s.Opponent().MeldStatus;
  std::array<int, ColumnCount + 1> placed{}, last{};
  last.fill(-1);
  for (int i = 0; i < pile.Count; ++i) {
    const int column = pile.Cards[i].Column;
    const int k = column < ColumnCount ? column : ColumnCount;
    const bool squared = status && column < ColumnCount && status->CanastaKind[column] != NoCanasta;
    out.At[i] = ColumnCardPlace(layout, kind, column, placed[k]++, squared);
    out.LastInColumn[i] = squared;  // a squared column shows every card whole
    last[k] = i;
  }
  for (int k = 0; k <= ColumnCount; ++k)
    if (last[k] >= 0) out.LastInColumn[last[k]] = true;
}

std::string FirstCardOffItsPlace(const TGameState& s, const TLayout& layout) {
  static constexpr const char* Names[] = {"stock",       "discard pile", "opponent hand",
                                          "player hand", "player melds", "opponent melds"};
  for (int k = 0; k < 6; ++k) {
    const TPileKind kind = static_cast<TPileKind>(k);
    const TCardPile& pile = PileOf(s, kind);
    for (int i = 0; i < pile.Count; ++i) {
      const TPoint place = CardPlace(s, layout, kind, i);
      const TCard& c = pile.Cards[i];
      if (c.X == place.X && c.Y == place.Y) continue;
      return std::string(Names[k]) + " card " + std::to_string(c.Code) + " (column " +
             std::to_string(c.Column) + ") lies at " + std::to_string(c.X) + "," +
             std::to_string(c.Y) + ", its place is " + std::to_string(place.X) + "," +
             std::to_string(place.Y);
    }
  }
  TPilePlaces places;
  for (int k = 3; k < 6; ++k) {
    const TPileKind kind = static_cast<TPileKind>(k);
    const TCardPile& pile = PileOf(s, kind);
    PlacePile(s, layout, kind, places);
    for (int column = 0; column < ColumnCount; ++column) {
      const int32_t top = kind == TPileKind::PlayerHand    ? layout.PlayerHandTop
                          : kind == TPileKind::PlayerMelds ? layout.PlayerMeldTop
                                                           : layout.OpponentMeldTop;
      TPoint last{layout.ColumnX(column), top};
      for (int i = 0; i < pile.Count; ++i)
        if (pile.Cards[i].Column == column) last = places.At[i];
      const TPoint anchor = pile.Columns[column];
      if (anchor == last) continue;
      return std::string(Names[k]) + " anchor of column " + std::to_string(column) + " lies at " +
             std::to_string(anchor.X) + "," + std::to_string(anchor.Y) + ", its place is " +
             std::to_string(last.X) + "," + std::to_string(last.Y);
    }
  }
  return {};
}

}  // namespace canasta
