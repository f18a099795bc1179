// The tooltips of the table: the four figures of the status bar say whose
// meld or score they are (and what the first meld needs), the pile counts
// say what they count. Read from the table as shown, never written.
#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <array>
#include <string>

#include "table/shown_table.h"

namespace canasta {

class TTableTips {
  Q_DECLARE_TR_FUNCTIONS(TTableTips)

 public:
  // In the order of the status bar's panels: the player's meld, the
  // opponent's meld, the player's score, the opponent's score. partner is
  // the partner's name in a network game.
  static std::array<QString, 4> StatusTips(const TShownTable& table, const std::string& partner);
  // The tooltip of the pile count under point, empty elsewhere.
  static QString CountTipAt(const TShownTable& table, QPoint point);
};

}  // namespace canasta
