// STUB: replaced by the engine work on melds and the meld check.
#include "engine/game.h"

namespace canasta {
std::string HintText(int, const std::string&) { return {}; }
void TGame::MeldCard(int) {}
void TGame::MeldSeveral(int, TMeldMode) {}
void TGame::AddWildcard(int) {}
void TGame::FillToCanasta(int) {}
void TGame::MeldWildcards(int) {}
void TGame::UpdateBlackThreesAllowed() {}
bool TGame::CheckCanasta(TSide, int32_t) { return false; }
bool TGame::MeldCheck(int) { return true; }
bool TGame::MeldCheckWithTopCard(int) { return true; }
}  // namespace canasta
