// Counts the computer's meld columns that the player's own meld check would
// refuse. Some levels may lay such melds (the Expert adds up to four
// wildcards while reaching its first meld), so this is a figure, not a fault.
#pragma once

namespace canasta {

class TGame;

// Columns 3..13 of one or two cards, columns 3..13 with more wildcards than
// naturals, a column 1 of one to six cards, black threes melded while cards
// remain in the hand.
int CountOddMelds(const TGame& game);

// The computer's columns 1 and 3..13 holding one or two cards: a meld needs
// three, so none may be left at the end of a turn.
int CountShortColumns(const TGame& game);

}  // namespace canasta
