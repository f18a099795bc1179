// STUB: replaced by the engine work on scoring.
#include "engine/game.h"

namespace canasta {
bool TGame::CheckEndOfHand() { return false; }
std::pair<int32_t, int32_t> TGame::ScoreHand() { return {0, 0}; }
TScoreTable TGame::ScoreSide(TSide) const { return {}; }
std::string TGame::Verdict(int32_t, const std::string&, const std::string&) { return {}; }
}  // namespace canasta
