// A hint of the Master in the player's language, as the status bar says it.
// In English it is word for word what canasta-cli answers; a translation
// names the cards by rank in a list, which reads right in every language.
#pragma once

#include <QString>

#include "computer/master_hint.h"

namespace canasta {

QString HintWords(const TMasterMove& move);
// The same in few words where the whole does not fit the status bar: how
// many cards the marks on the table show.
QString ShortHintWords(const TMasterMove& move);
class TStatusBar;
// Says the hint in the status bar beside the game's text: whole where it
// fits, else in few words with the whole as the tooltip.
void SayHint(TStatusBar& bar, const TMasterMove& move);
// Shown while the hint is being worked out.
QString ThinkingWords();

}  // namespace canasta
