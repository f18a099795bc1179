// The one way in: every move of either side, as a value. The player's own
// operations (clicks, keys, drops) and the moves the partner's program
// sends (a side's card moves one at a time) go through Apply; LegalMoves
// lists what Check lets pass.
#include <type_traits>

#include "engine/game.h"

namespace canasta {

namespace {

// The side's hand card of that code, searched from the top; -1 when none.
int FindInHand(const TGame& g, TSide side, uint8_t code) {
  const TCardPile& hand = g.State().Side(side).Hand;
  for (int i = hand.Count - 1; i >= 0; --i)
    if (hand.Cards[i].Code == code) return i;
  return -1;
}

// The side's first hand card of that rank; -1 when none.
int FindFirstOfRank(const TGame& g, TSide side, int rank) {
  const TCardPile& hand = g.State().Side(side).Hand;
  for (int i = 0; i < hand.Count; ++i)
    if (hand.Cards[i].Rank == rank) return i;
  return -1;
}

}  // namespace

void TGame::ApplyLevelMove(TSide side, const TMove& move) {
  const bool outer = levelMoving_;
  levelMoving_ = true;
  Apply(side, move);
  levelMoving_ = outer;
}

void TGame::Apply(TSide side, const TMove& move) {
  Events->MoveApplying(side, move);
  std::visit(
      [&](const auto& m) {
        if constexpr (requires { this->Play(m); }) {
          // The player's own clicks; a level makes the same kinds by the side
          // operations, on either side.
          if (side == TSide::Player && !levelMoving_) {
            Play(m);
            return;
          }
        }
        if constexpr (requires { this->Play(side, m); }) Play(side, m);
      },
      move);
  Events->MoveApplied(side, move);
}

void TGame::GoingOutTest(TSide side) {
  // A level's turn is closed by its driver, which ends the hand then.
  if (levelMoving_) return;
  // Both sides' columns are recounted after every move, as the levels'
  // card counting has always found them here.
  CountColumns();
  if (HasGoneOut(side)) CheckEndOfHand();
}

void TGame::Play(TSide side, const moves::Deal& m) {
  // Only the partner deals a stock of its own; the player's deals are the
  // engine's (NewGame, the next hand).
  if (side == TSide::Opponent) DealPartnersStock(m);
}

void TGame::Play(TSide side, const moves::DrawNew&) {
  // Nothing to draw when the partner's stock differs.
  DrawStockCard(side);
}

void TGame::Play(TSide side, const moves::DrawPileTop&) {
  TakePileTop(side);
}

void TGame::Play(TSide side, const moves::DrawPileRest&) {
  TakePileRest(side);
  Side(side).Turn.PileRestDue = false;
  // The meld that completed the taking may have emptied the side's hand: it
  // went out, and the rest of the pile is sent after that meld.
  GoingOutTest(side);
}

void TGame::Play(TSide side, const moves::UndoPile&) {
  UndoPileTop(side);
}

void TGame::Play(TSide side, const moves::Meld& m) {
  MarkTurnProgress(side, PhaseMeldSingle);
  const int i = FindInHand(*this, side, m.Code);
  if (i >= 0) MeldFromHand(side, i);
  GoingOutTest(side);
}

void TGame::Play(TSide side, const moves::MeldWildcard& m) {
  const int i = FindInHand(*this, side, m.Code);
  if (i >= 0) MeldWildcard(side, i, m.Column);
  GoingOutTest(side);
}

void TGame::Play(TSide side, const moves::Undo& m) {
  // The last card of that code in that column: the same code may lie in
  // another column too (two decks, wildcards).
  const TCardPile& melds = Side(side).Melds;
  int index = -1;
  for (int i = 0; i < melds.Count; ++i)
    if (melds.Cards[i].Code == m.Code && melds.Cards[i].Column == m.Column) index = i;
  if (index >= 0) UndoMeldCard(side, index);
}

void TGame::Play(TSide side, const moves::Discard& m) {
  DiscardFromHand(side, FindInHand(*this, side, m.Code));
  Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest(side);
}

void TGame::Play(TSide side, const moves::DiscardRedThree& m) {
  const TCardPile& melds = Side(side).Melds;
  int index = -1;
  for (int i = melds.Count - 1; i >= 0 && index < 0; --i)
    if (melds.Cards[i].Code == m.Code) index = i;
  DiscardRedThree(side, index);
  Events->Sound(TSoundEvent::EndTurn, 0);
  GoingOutTest(side);
}

void TGame::Play(TSide side, const moves::MeldHandCard& m) {
  MeldFromHand(side, m.Index);
}

void TGame::Play(TSide side, const moves::AddWildcard& m) {
  int i = m.Index;
  // None named: a joker before a two, the first of the hand.
  for (const uint8_t rank : {0, 1})
    if (i < 0) i = FindFirstOfRank(*this, side, rank);
  if (i >= 0) MeldWildcard(side, i, m.Column);
}

void TGame::Play(TSide side, const moves::DiscardHandCard& m) {
  DiscardFromHand(side, m.Index);
}

void TGame::Play(TSide side, const moves::DiscardTableRedThree& m) {
  DiscardRedThree(side, m.Index);
}

void TGame::Play(TSide side, const moves::EndHand&) {
  EndHandOnEmptyStock(side);
}

void TGame::Play(TSide side, const moves::TakePileTopCard& m) {
  if (m.Thaw) UnfreezeDiscardPile();
  TakePileTopIntoHand(side);
  Side(side).Turn.PileRestDue = true;
}

void TGame::Play(TSide side, const moves::UndoMeldAt& m) {
  UndoMeldCard(side, m.Index);
}

void TGame::Play(TSide side, const moves::PassDiscard&) {
  PassDiscard(side);
}

void TGame::Play(TSide side, const moves::HandOver&) {
  EndHandOnEmptyStock(side);
}

void TGame::Play(TSide side, const moves::NewGame&) {
  if (side == TSide::Opponent)
    PartnerStartsNewGame();
  else
    NewGame();
}

void TGame::Play(TSide side, const moves::LoadGame& m) {
  if (!m.State) return;
  LoadPosition(*m.State);
  if (side == TSide::Opponent) MarkPositionFromPartner();
  ShowLoadedPosition();
  Host.RepaintAll();
}

std::vector<TMove> TGame::LegalMoves(TSide side) const {
  std::vector<TMove> candidates = {moves::DrawNew{},  moves::DrawPileTop{}, moves::DrawPileRest{},
                                   moves::UndoPile{}, moves::PassDiscard{}, moves::HandOver{}};
  const TSideState& s = Side(side);
  for (int i = 0; i < s.Hand.Count; ++i) {
    const uint8_t code = s.Hand.Cards[i].Code;
    candidates.push_back(moves::Meld{code});
    candidates.push_back(moves::Discard{code});
    for (uint8_t column = 0; column < ColumnCount; ++column)
      candidates.push_back(moves::MeldWildcard{code, column});
  }
  for (int i = 0; i < s.Melds.Count; ++i) {
    const TCard& c = s.Melds.Cards[i];
    candidates.push_back(moves::Undo{c.Column, c.Code});
    candidates.push_back(moves::DiscardRedThree{c.Code});
  }
  // The index kinds: the player's clicks, or a level's side operations.
  for (int i = 0; i < s.Hand.Count; ++i) {
    const auto index = static_cast<uint8_t>(i);
    candidates.push_back(moves::MeldHandCard{index});
    candidates.push_back(moves::DiscardHandCard{index});
    for (uint8_t column = 0; column < ColumnCount; ++column)
      candidates.push_back(moves::AddWildcard{column, static_cast<int16_t>(i)});
  }
  for (uint8_t column = 0; column < ColumnCount; ++column)
    candidates.push_back(moves::AddWildcard{column, -1});
  for (int i = 0; i < s.Melds.Count; ++i) {
    candidates.push_back(moves::DiscardTableRedThree{static_cast<uint8_t>(i)});
    candidates.push_back(moves::UndoMeldAt{static_cast<uint8_t>(i)});
  }
  for (const TMove& m : {TMove{moves::EndHand{}}, TMove{moves::TakePileTopCard{false}},
                         TMove{moves::TakePileTopCard{true}}})
    candidates.push_back(m);
  if (side == TSide::Player) {
    for (const TMove& m :
         {TMove{moves::DrawTurn{}}, TMove{moves::TakePile{}}, TMove{moves::UndoMeld{}},
          TMove{moves::UndoAllMelds{}}, TMove{moves::UndoPileTaking{}}})
      candidates.push_back(m);
    for (int i = 0; i < s.Hand.Count; ++i) {
      const auto index = static_cast<uint8_t>(i);
      candidates.push_back(moves::MeldRank{index, true});
      candidates.push_back(moves::MeldRank{index, false});
      candidates.push_back(moves::MeldWildcards{static_cast<int16_t>(i + 1)});
    }
    for (uint8_t column = 0; column < ColumnCount; ++column)
      candidates.push_back(moves::FillToCanasta{column});
  }
  std::vector<TMove> legal;
  for (const TMove& m : candidates) {
    if (!Check(side, m).Ok()) continue;
    bool seen = false;
    for (const TMove& l : legal) seen = seen || l == m;
    if (!seen) legal.push_back(m);
  }
  return legal;
}

}  // namespace canasta
