/*
 * Paints gold rounded outlines on the table for a Master hint, choosing by the move's kind which
 * of the stock, the discard pile, the player's hand cards, meld cards and meld columns get a ring.
 * MarkCards finds each named card among the pile's cards by code and deck and uses the positions
 * PlacePile gives. MarkColumns rings each column the move's cards go to, from the meld top down to
 * the hand or the lowest meld card. HintPositionKey folds the hand count, pile counts and turn
 * state into one number that a shown hint is compared against.
 */
#include "table/hint_marks.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "computer/hint_text.h"
#include "engine/game.h"
#include "layout/table_places.h"

namespace canasta {

namespace {

// Gold around the named cards of the pile, each physical card once: all of
// a card that ends its column, else the strip the next card leaves uncovered.
void MarkCards(QPainter& painter, const TGame& g, const TLayout& l, TPileKind kind,
               const std::vector<TCardId>& cards) {
  const TCardPile& pile =
      kind == TPileKind::PlayerHand ? g.State().Player().Hand : g.State().Player().Melds;
  TPilePlaces places;
  PlacePile(g.State(), l, kind, places);
  // Marks cards already ringed, so a card id named twice picks the next matching card rather than
  // ringing the same one again.
  std::vector<bool> used(pile.Count, false);
  for (const TCardId& id : cards)
    for (int i = 0; i < pile.Count; ++i) {
      const TCard& c = pile.Cards[i];
      if (used[i] || c.Code != id.Code || c.Deck != id.Deck) continue;
      used[i] = true;
      // A card that ends its column shows whole; any other shows only CardStep pixels before the
      // next card covers it.
      const int height = places.LastInColumn[i] ? l.CardHeight : CardStep;
      const QRect shown(places.At[i].X, places.At[i].Y, l.CardWidth, height);
      // adjusted(-2, -2, 1, 1) puts the ring just outside the card: a 71x96 card at (10, 20) gets
      // a ring from (8, 18) that is 74x99.
      painter.drawRoundedRect(shown.adjusted(-2, -2, 1, 1), 4, 4);
      break;
    }
}

// Gold around the meld columns the move's cards go to, empty or not: where
// a card goes shows as well as which card goes.
void MarkColumns(QPainter& painter, const TGame& g, const TLayout& l, const TMasterMove& move) {
  // Without one column per card, cards and places cannot be paired, so no column is ringed.
  if (move.Columns.size() != move.Cards.size()) return;
  const TCardPile& melds = g.State().Player().Melds;
  TPilePlaces places;
  PlacePile(g.State(), l, TPileKind::PlayerMelds, places);
  for (const THintGroup& group : CardsByPlace(move)) {
    // Only groups whose column lies from WildcardCanastaColumn up to ColumnCount - 1 get a ring.
    if (group.Column < WildcardCanastaColumn || group.Column >= ColumnCount) continue;
    // The meld's area, down to its last card where a long meld reaches
    // into the hand's.
    int32_t bottom = l.PlayerHandTop - 4;
    // Example: with the hand at 400, bottom starts at 396; a meld card at Y 350 with a card height
    // of 96 pushes it to 446.
    for (int i = 0; i < melds.Count; ++i)
      if (melds.Cards[i].Column == group.Column)
        bottom = std::max(bottom, places.At[i].Y + l.CardHeight);
    const QRect column(l.ColumnX(group.Column), l.PlayerMeldTop, l.CardWidth,
                       bottom - l.PlayerMeldTop);
    painter.drawRoundedRect(column.adjusted(-2, -2, 1, 1), 4, 4);
  }
}

}  // namespace

uint64_t HintPositionKey(const TGame& g) {
  const TSideState& p = g.State().Player();
  uint64_t key = g.HandsStarted();
  // Each part enters as key * 131 + part, in this order, after the count of hands started;
  // unsigned arithmetic lets the key wrap.
  for (uint64_t part :
       {uint64_t{p.Hand.Count}, uint64_t{p.Melds.Count}, uint64_t{g.State().Stock.Count},
        uint64_t{g.State().DiscardPile.Count}, uint64_t{g.State().Player().TurnPhase},
        uint64_t{g.State().Player().Turn.HasDrawn}, uint64_t{g.State().OpponentsTurn}})
    key = key * 131 + part;
  return key;
}

void PaintHintMarks(QPainter& painter, const TGame& game, const TLayout& l,
                    const TMasterMove& move) {
  using K = TMasterMove::TKind;
  const QRect stock(l.LeftMargin, l.StockTop, l.CardWidth, l.CardHeight);
  const QRect pile(l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight);
  // Save and restore keep the gold pen and the empty brush out of the painting done after this.
  painter.save();
  painter.setPen(QPen(QColor(255, 215, 0), 3));
  painter.setBrush(Qt::NoBrush);
  switch (move.Kind) {
    case K::DrawStock:
      painter.drawRoundedRect(stock.adjusted(-2, -2, 1, 1), 4, 4);
      break;
    // Taking the pile rings the pile, the hand cards that take it and the columns they go to.
    case K::TakePile:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      MarkCards(painter, game, l, TPileKind::PlayerHand, move.Cards);
      MarkColumns(painter, game, l, move);
      break;
    case K::Discard:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      MarkCards(painter, game, l, TPileKind::PlayerHand, move.Cards);
      break;
    // Only the pile is ringed: clicking it is what takes the pile back.
    case K::TakePileBack:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      break;
    case K::Meld:
    case K::GoOut:
      MarkCards(painter, game, l, TPileKind::PlayerHand, move.Cards);
      MarkColumns(painter, game, l, move);
      break;
    // A red three is looked up among the player's melds, not the hand.
    case K::DiscardRedThree:
      painter.drawRoundedRect(pile.adjusted(-2, -2, 1, 1), 4, 4);
      MarkCards(painter, game, l, TPileKind::PlayerMelds, move.Cards);
      break;
    case K::EndHand:
    case K::None:
      break;
  }
  painter.restore();
}

}  // namespace canasta
