// The driver of a computer level's turn: the frame around the level's moves
// (the turn taken up, the busy cursor, the meld values noted, the turn handed
// over, the end of the hand) and the sink that applies each move.
#include "engine/game.h"

namespace canasta {

void TLevelMoves::Make(const TMove& move) {
  if (std::holds_alternative<moves::EndHand>(move)) {
    // The hand may end and the next one be dealt inside this move: what the
    // level counted belongs to the hand it played.
    ShowCounts();
  } else if (const auto* take = std::get_if<moves::TakePileTopCard>(&move); take && take->Thaw) {
    // The Beginner's pace: the table pauses before it takes the pile.
    game_.Host.Pause(game_.MoveDelay);
  }
  game_.ApplyLevelMove(side_, move);
}

void TLevelMoves::Drawn() {
  game_.Events->LevelDrew(side_);
  if (side_ == TSide::Opponent) game_.MarkTurnProgress(side_, OpponentPhaseDrawn);
}

void TLevelMoves::Error(const TText& message) {
  game_.Host.MessageBox(TMessageKind::Error, message);
}

void TLevelMoves::InvariantFailure(const std::string& failure) {
  game_.ReportInvariantFailure(failure);
}

TRandom& TLevelMoves::Random() {
  return game_.Rng;
}

void TLevelMoves::ShowCounts() {
  if (!level_) return;
  if (const TCardCounts* counts = level_->CardCounts()) game_.ShowCardCounts(side_, *counts);
}

void TGame::PlayLevelTurn(IComputerPlayer& level, TSide side, TTurnFrom from, bool drew) {
  const bool opponent = side == TSide::Opponent;
  const bool framed = level.FramedTurn();
  TLevelTurn turn{side, OpponentPhaseStart, from, drew};
  // A turn taken over from the network partner may have begun already: it
  // drew, or took the pile's top card and left the rest pending.
  if (opponent) turn.TakenOverAt = Opponent().TurnPhase;
  const uint32_t hand = HandsStarted();
  if (from == TTurnFrom::Start) {
    TakeUpTurn(side);
    Side(side).Turn.PileRestDue = false;
    if (framed) {
      Host.SetBusyCursor(true);
      NoteTurnStartMeldValues(side);
    }
  }
  TLevelMoves sink(*this, side, &level);
  Events->LevelTurnBegan(side, framed);
  const bool closes = level.PlayTurn(*this, turn, sink);
  Events->LevelTurnEnded(side, closes);
  Side(side).Turn.PileRestDue = false;
  const bool sameHand = HandsStarted() == hand;
  if (sameHand) sink.ShowCounts();
  if (!framed) {
    if (closes) CheckEndOfHand();
  } else if (!closes) {
    Host.SetBusyCursor(false);
  } else {
    // The discard ended the turn; going out by melding leaves it to end
    // here, unless the hand is over already (ended on the exhausted stock).
    // A hand ended in this turn may have dealt the next one already, whose
    // first turn is not this one to end or to hand over.
    const bool stillMine = sameHand && (OpponentsTurn != 0) == opponent;
    if (stillMine && Player().TurnPhase != PhaseHandOver) EndTurn(side);
    Host.SetBusyCursor(false);
    CheckEndOfHand();
    // Only now: the end of the hand above scores a going out by the value
    // from before this turn.
    NoteMeldValueBeforeTurn(side);
    // The player's turn ended with the opponent's marked: it starts once
    // this one is over (the player's own discard starts it the same way).
    if (!opponent && sameHand && OpponentsTurn && Player().TurnPhase != PhaseHandOver)
      StartOpponentTurn();
  }
  level.TurnOver(*this);
}

}  // namespace canasta
