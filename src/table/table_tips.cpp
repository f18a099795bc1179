/*
 * Builds tooltip texts from a shown table without changing it: the four status panel tips, worded
 * for a partner by name in a network game or for the computer otherwise, and the tip of the pile
 * count under a point. CountTipAt tests the same rectangles the painter writes the counts in.
 */
#include "table/table_tips.h"

#include "engine/meld_columns.h"
#include "table/table_painter.h"

namespace canasta {

std::array<QString, 4> TTableTips::StatusTips(const TShownTable& table,
                                              const std::string& partner) {
  const TGameState& game = table.State;
  const int32_t all = PlayerMeldValueOfTable(game, true);
  const int32_t counted = PlayerMeldValueOfTable(game, false);
  QString player = tr("Your melds on the table: %1 points").arg(all);
  // Only a first meld has a minimum; one made in an earlier turn has met it.
  if (game.Player().MeldValueBeforeTurn == 0) {
    player += '\n';
    player +=
        counted < game.PlayerMinimumMeld
            ? tr("Your first meld needs at least %1 points").arg(game.PlayerMinimumMeld)
            : tr("Your first meld reaches the minimum of %1 points").arg(game.PlayerMinimumMeld);
  }
  const QString name = QString::fromStdString(partner);
  const bool network = table.Network;
  return {player,
          network
              ? tr("%1's melds on the table: %2 points").arg(name).arg(game.Opponent().MeldValue)
              : tr("The computer's melds on the table: %1 points").arg(game.Opponent().MeldValue),
          tr("Your score in this match: %1 points").arg(game.Player().Score),
          network ? tr("%1's score in this match: %2 points").arg(name).arg(game.Opponent().Score)
                  : tr("The computer's score in this match: %1 points").arg(game.Opponent().Score)};
}

QString TTableTips::CountTipAt(const TShownTable& table, QPoint point) {
  const TGameState& game = table.State;
  if (StockCountArea(table.Layout).contains(point))
    return tr("Cards left in the stock: %1").arg(game.Stock.Count);
  // The spread height moves the discard count's rectangle down along with a spread pile.
  if (PileCountArea(table.Layout, DiscardSpreadHeight(game)).contains(point)) {
    QString tip = tr("Cards in the discard pile: %1").arg(game.DiscardPile.Count);
    // The count carries a "*" then.
    if (game.DiscardFrozen) tip += '\n' + tr("The pile is frozen");
    return tip;
  }
  // Empty means no tip; the view then hides any shown tooltip.
  return {};
}

}  // namespace canasta
