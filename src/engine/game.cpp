// STUB: replaced by the engine work on cards, counters and opponent moves.
#include "engine/game.h"

namespace canasta {
TGame::TGame(IHost& host, SettingsStore& settings, uint64_t seed)
    : Host(host), Settings(settings), Rng(seed) {}
std::string TGame::PlayerDisplayName() const { return CurrentPlayerName.empty() ? "Player" : CurrentPlayerName; }
std::string TGame::OpponentDisplayName() const { return IsNetworkGame() ? OpponentName : "Computer"; }
void TGame::CountColumns() {}
void TGame::CountAllCards() {}
int32_t TGame::PlayerMeldValue(bool) { return 0; }
int32_t TGame::OpponentMeldValueOfTable() const { return 0; }
void TGame::TakeTurnSnapshot() {}
void TGame::RestoreTurnSnapshot() {}
void TGame::BuildDeck() {}
void TGame::OpponentAddToHand(TCard, bool) {}
void TGame::OpponentRemoveFromHand(int) {}
TCard TGame::OpponentMeldFromHand(int) { return {}; }
void TGame::AddKnownCard(const TCard&) {}
void TGame::RemoveKnownCard(const TCard&) {}
std::string TGame::CheckInvariants() { return {}; }
void TGame::SendToken(TToken, const std::vector<std::string>&) {}
}  // namespace canasta
