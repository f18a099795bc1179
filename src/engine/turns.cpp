// STUB: replaced by the engine work on the deal and turn sequence.
#include "engine/game.h"

namespace canasta {
void TGame::NewGame() {}
void TGame::DealHand(bool) {}
void TGame::DrawFromStock() {}
void TGame::TakeDiscardPile() {}
void TGame::DiscardCard(int) {}
void TGame::DiscardRedThreeFromTable(int) {}
void TGame::EndHand() {}
void TGame::CheckForcedPass() {}
bool TGame::CanTakePile(bool) { return false; }
bool TGame::IsPileFrozenFor() { return false; }
bool TGame::MustTakeTopCard(int, const TCounts&) { return false; }
bool TGame::CanDiscard(const TCard&) { return false; }
void TGame::SetStockExhausted(bool) {}
TCard TGame::TakeFromStock() { return {}; }
void TGame::StartOpponentTurn() {}
void TGame::CompletePileTaking() {}
void TGame::TakeRestOfPile() {}
}  // namespace canasta
