// Dealing and the player's turn: drawing, taking the discard pile,
// discarding, the forced pass, the exhausted stock and the hand-over.
#include <algorithm>

#include "engine/game.h"
#include "engine/side_move_parts.h"

namespace canasta {

namespace {

constexpr const char* RulesMenuHint =
    CANASTA_TEXT("Engine", "|Adjust the rules of Canasta to your local variant");
constexpr const char* RulesLockedHint =
    CANASTA_TEXT("Engine", " Changing the rules is only possible when starting a new game");
constexpr int HandSize = 15;

void PilesChanged(TGame& g) {
  g.TableChanged({TTablePart::Piles});
}

}  // namespace

void TGame::NewGame() {
  awaitingPlayOn_ = false;
  ForgetThinking();
  Player().Score = 0;
  Opponent().Score = 0;
  matchFromPartner_ = false;
  ReportMove(moves::NewGame{});
  GameInProgress = 0;
  DealHand(false);
}

void TGame::ResetHandState() {
  ++handsStarted_;
  handFromPartner_ = false;
  Host.SetRulesMenuHint(RulesMenuHint);
  ClearUndo();
  Host.SetUndoEnabled(false);
  Player().Turn.TopCardPending = 0;
  DiscardFrozen = Options.OwnRules.InitialBlock ? 1 : 0;
  BlackThreesAllowed = 0;
  Player().Turn.MayTakePile = 1;
  Player().Turn.StockDrawsThisTurn = 0;
  Player().Turn.HasDrawn = 0;
  Player().Turn.PileTakingPending = 0;
  OpponentCardsHidden = 0;
  for (TSideState& side : Sides) {
    side.MeldValue = 0;
    side.MeldValueBeforeTurn = 0;
    ClearMeldStatus(side.MeldStatus);
    side.KnownCards.Count = 0;
  }
  SetStockExhausted(false);
  EndedOnEmptyStock = 0;
  Opponent().TurnPhase = OpponentPhaseStart;
  PileTakingSettled(TSide::Opponent);
  for (TSideState& side : Sides) side.Turn.TopCardInHand = {};
  for (TCardPile* p :
       {&Stock, &DiscardPile, &Opponent().Hand, &Player().Hand, &Opponent().Melds, &Player().Melds})
    p->Count = 0;
}

void TGame::DealFromStock(bool playerFirst) {
  // Red threes are laid out at once and replaced.
  auto dealOpponent = [this] {
    while (Opponent().Hand.Count < HandSize) {
      TCard c = TakeTopCard(Stock);
      if (IsRedThree(c.Code)) {
        c.FaceUp = 1;
        PutInColumn(c, ThreesColumn);
        AddCard(Opponent().Melds, c);
      } else {
        c.FaceUp = OpponentCardsShown;
        AddCard(Opponent().Hand, c);
      }
    }
  };
  auto dealPlayer = [this] {
    while (Player().Hand.Count < HandSize) GiveToPlayer(TakeTopCard(Stock));
  };
  if (playerFirst) {
    dealPlayer();
    dealOpponent();
  } else {
    dealOpponent();
    dealPlayer();
  }

  // The upcard: wildcards and red threes freeze the pile and are covered.
  do {
    TCard c = TakeTopCard(Stock);
    c.FaceUp = 1;
    AddCard(DiscardPile, c);
    if (IsWildcard(c.Code) || IsRedThree(c.Code)) DiscardFrozen = 1;
  } while (IsWildcard(DiscardPile.Top().Code) || IsRedThree(DiscardPile.Top().Code));
}

void TGame::DealHand(bool atStart) {
  Host.SetBusyCursor(true);
  Events->Sound(atStart ? TSoundEvent::Start : TSoundEvent::Deal, 0);

  if (Options.ShowTurns) {
    Host.ShowWhoDrawsFirst(
        PlayerStarts ? TText(CANASTA_TEXT("Engine", "It's your turn to draw first."))
        : IsNetworkGame()
            ? TText::Composed(CANASTA_TEXT("Engine", "It's %1's turn to draw first."),
                              {OpponentNameText()})
            : TText(CANASTA_TEXT("Engine", "It's the computer's turn to draw first.")));
  }

  ResetHandState();
  BuildDeck();
  // Only a partner needs the deal; building it costs every local deal.
  if (IsNetworkGame()) {
    moves::Deal deal;
    deal.SenderStarts = PlayerStarts != 0;
    for (int i = 0; i < Stock.Count; ++i)
      deal.Stock[i] = {Stock.Cards[i].Code, Stock.Cards[i].Deck};
    ReportMove(deal);
  }
  Events->HandDealt();
  // The opponent receives all 15 cards before the player receives any.
  DealFromStock(false);

  TakeTurnSnapshot();
  PlayerMinimumMeld = MinimumMeld(Player().Score);
  DiscardPileSpread = 1;
  Host.RepaintAll();
  if (Computer) Computer->NewHand(*this);

  const bool playerStarts = PlayerStarts != 0;
  OpponentsTurn = playerStarts ? 0 : 1;
  // Toggled before the opponent may move, so a hand it ends at once still
  // hands the first draw of the next deal to the right side.
  PlayerStarts = playerStarts ? 0 : 1;
  Host.SetBusyCursor(false);
  if (playerStarts) {
    SetTurnPhase(PhaseDraw);
  } else {
    StartOpponentTurn();
  }
}

TCard TGame::GiveToPlayer(TCard card, std::optional<TTablePlace> animateFrom) {
  card.FaceUp = 1;
  const bool redThree = IsRedThree(card.Code);
  PutInColumn(card, redThree ? ThreesColumn : card.Rank);
  TCardPile& pile = redThree ? Player().Melds : Player().Hand;
  AddCard(pile, card);
  if (animateFrom)
    Host.MoveCardAnimated(card, *animateFrom,
                          NewestIn(redThree ? TPileKind::PlayerMelds : TPileKind::PlayerHand));
  return card;
}

TCard TGame::TakeFromStock() {
  if (Stock.Count == 0) return {};
  const TCard c = TakeTopCard(Stock);
  SetStockExhausted(Stock.Count == 0);
  PilesChanged(*this);
  return c;
}

void TGame::SetStockExhausted(bool exhausted) {
  StockExhausted = exhausted ? 1 : 0;
  Host.SetEndHandButton(exhausted, exhausted && Player().TurnPhase == PhaseDraw);
}

void TGame::Play(const moves::DrawTurn&) {
  if (StockExhausted || Stock.Count == 0) return;
  if (Player().Turn.HasDrawn) {
    ShowHint(HintAlreadyDrawn);
    return;
  }
  Host.SetRulesMenuHint(RulesLockedHint);
  bool redThreeKept = false;  // a red three counted as a drawn card
  for (;;) {
    Player().Turn.MayTakePile = 0;
    if (Player().Turn.StockDrawsThisTurn < 2) ++Player().Turn.StockDrawsThisTurn;
    const TCard c = side_move::DrawCardFromStock(*this, TSide::Player, TMover::Click);
    if (IsRedThree(c.Code)) {
      if (Rules.DrawExtra && Stock.Count > 0) {
        --Player().Turn.StockDrawsThisTurn;  // replaced: it does not use up a draw
        continue;
      }
      redThreeKept = true;
    }
    if (Player().Turn.StockDrawsThisTurn != Rules.NumberOfCards && Stock.Count > 0) {
      SetTurnPhase(PhaseSecondCard);
      continue;
    }
    break;
  }
  SetTurnPhase(PhaseMeldSingle);
  Player().Turn.TopCardPending = 0;
  Player().Turn.HasDrawn = 1;
  Player().Turn.PileTakingPending = 0;
  Player().Turn.StockDrawsThisTurn = 0;
  TakeTurnSnapshot();
  // Only once the draw is complete: a pass in the middle of it would hand
  // the turn over and then be overwritten by the rest of the draw.
  if (redThreeKept) CheckForcedPass();
}

bool TGame::IsPileFrozenFor() const {
  if (DiscardFrozen) return true;
  if (!(Rules.InitialBlock && Rules.InitialBlockForBoth)) return false;
  if (!OpponentsTurn) return PlayerMeldValueOfTable(false) == 0;
  return Opponent().MeldValue == 0;
}

void TGame::CountColumnsForFreeze() {
  if (DiscardFrozen || !(Rules.InitialBlock && Rules.InitialBlockForBoth) || OpponentsTurn) return;
  CountPlayerColumns();
}

bool TGame::MustTakeTopCard(int handCount, const TCounts& meldCounts) const {
  if (DiscardPile.Count == 0 || DiscardFrozen) return false;
  const int r = DiscardPile.Top().Rank;
  if (r < 3) return false;
  if (DiscardPile.Count == 1 && handCount == 1) return false;
  const int32_t n = meldCounts[r];
  return (n >= 3 && n <= 6) || (n >= 7 && n <= 8 && Rules.AddToCanasta);
}

bool TGame::CanTakePile(bool allowForced) const {
  if (DiscardPile.Count == 0) return false;
  if (DiscardPile.Count == 1 && Player().Hand.Count == 1) return false;
  return PileMayBeTaken(TSide::Player, allowForced, IsPileFrozenFor());
}

void TGame::CountColumnsForPileTaking() {
  if (DiscardPile.Count == 0 || (DiscardPile.Count == 1 && Player().Hand.Count == 1)) return;
  CountPlayerColumns();
}

void TGame::Play(const moves::TakePile&) {
  if (!Player().Turn.MayTakePile) {
    if (Player().Turn.PileTakingPending) {
      const int32_t scoreBefore = Player().Score;
      Play(moves::UndoPileTaking{});
      if (!Player().Turn.PileTakingPending && !OpponentsTurn &&
          Player().TurnPhase != PhaseHandOver && !Player().Turn.HasDrawn) {
        Player().Turn.MayTakePile = 1;
        SetTurnPhase(PhaseDraw);
        // The penalty is the rule, but a silent one would look like a fault.
        if (Player().Score != scoreBefore)
          ShowNotice(TText(UndoPilePenaltyText, std::to_string(UndoPilePenalty)));
      }
    } else {
      ShowHint(HintAlreadyDrawn);
    }
    return;
  }
  CountColumnsForPileTaking();
  if (!CanTakePile(true)) {
    ShowHint(DiscardPile.Count == 1 && Player().Hand.Count == 1 ? HintOneCardPile
                                                                : HintCannotMeldTopCard);
    return;
  }
  // Decided on the table as it lies before the top card moves.
  const bool forcedOnly = !CanTakePile(false);
  const bool frozen = IsPileFrozenFor();

  Host.SetRulesMenuHint(RulesLockedHint);
  Player().Turn.MayTakePile = 0;
  if (DiscardPile.Count > HugePile) Events->Sound(TSoundEvent::TakeHugePile, 0);
  CountPlayerColumns();

  Player().Turn.TopCardPending = 1;
  TCard top = TakeTopCard(DiscardPile);
  const int r = top.Rank;
  Player().Turn.MeldCountBeforeTake = Player().MeldCount[r];
  top.FaceUp = 1;
  PutInRankColumn(top);
  AddCard(Player().Melds, top);
  Player().Turn.TakenTopCard = top;
  Host.MoveCardAnimated(top, OnDiscardPile, NewestIn(TPileKind::PlayerMelds));
  ReportMove(moves::DrawPileTop{});
  CheckCanasta(TSide::Player, top.Column);
  Player().Turn.HasDrawn = 1;

  if (forcedOnly) {
    // The exhausted stock forces the top card only; the rest stays.
    SetTurnPhase(PhaseMeldSingle);
    Player().Turn.TopCardPending = 0;
    Player().Turn.PileTakingPending = 0;
    Player().Turn.StockDrawsThisTurn = 0;
    TakeTurnSnapshot();
  } else if (!frozen && Player().Turn.MeldCountBeforeTake >= 1 &&
             !(Rules.NaturalPair && Rules.AddExistingMeld)) {
    ReportMove(moves::DrawPileRest{});
    SetTurnPhase(PhaseMeldSingle);
    DiscardFrozen = 0;
    Player().Turn.TopCardPending = 0;
    Player().Turn.PileTakingPending = 0;
    TakeRestOfPile();
  } else {
    SetTurnPhase(PhaseTopCardTaken);
    Player().Turn.PileTakingPending = 1;
    Player().Turn.TakenTopRank = static_cast<uint8_t>(r);
    if (!Rules.TopCardCounts) PlayerMinimumMeld += top.Points;
    CountAllCards();
    Player().Turn.RankCountBeforeTake = Player().MeldRankCount[r] - 1;
    Player().Turn.NaturalPairNeeded = frozen || Rules.NaturalPair;
  }
  CheckForcedPass();
  TakeTurnSnapshot();
  PilesChanged(*this);
}

void TGame::TakeRestOfPile() {
  TakePileRestIntoHand(TSide::Player, TMover::Click);
  PilesChanged(*this);
}

void TGame::CompletePileTaking() {
  if (!Player().Turn.PileTakingPending) return;
  if (!NoteMeldCheck()) return;
  CountPlayerColumns();
  const int r = Player().Turn.TakenTopRank;
  if (Player().MeldCount[r] < Player().Turn.MeldCountBeforeTake + 3) return;
  if (Player().Turn.NaturalPairNeeded) {
    CountAllCards();
    if (Player().MeldRankCount[r] < Player().Turn.RankCountBeforeTake + 3) return;
  }
  if (PlayerMeldValueOfTable(false) < PlayerMinimumMeld &&
      !(Rules.BonusCounts && Player().MeldStatus.Canastas > 0))
    return;
  SetTurnPhase(PhaseMeldSingle);
  DiscardFrozen = 0;
  Player().Turn.PileTakingPending = 0;
  Player().Turn.TopCardPending = 0;
  Player().Turn.MayTakePile = 0;
  ReportMove(moves::DrawPileRest{});
  TakeRestOfPile();
  // The taking is final: it can no longer be undone.
  ClearUndo();
  Host.SetUndoEnabled(false);
}

bool TGame::CanDiscard(const TCard& card) const {
  return !IsRedThree(card.Code) || Rules.ThreeBlock;
}

void TGame::Play(const moves::DiscardHandCard& m) {
  const int handIndex = m.Index;
  if (handIndex < 0 || handIndex >= Player().Hand.Count) return;
  if (!Player().Turn.HasDrawn) {
    ShowHint(HintDrawBeforeDiscarding);
    return;
  }
  const TCard card = Player().Hand.Cards[handIndex];
  if (!NoteMeldCheck(-1, true) || !CanDiscard(card)) {
    ShowHint(HintCannotDiscard);
    return;
  }
  ClearUndo();
  Host.SetUndoEnabled(false);
  Player().Turn.HasDrawn = 0;
  Player().Turn.MayTakePile = 1;

  PutHandCardOnPile(TSide::Player, handIndex, TMover::Click);
  PilesChanged(*this);
  // Only once the card has been seen going: the status follows the table.
  SetTurnPhase(PhaseDraw);

  OpponentsTurn = 1;
  if (!CheckEndOfHand()) StartOpponentTurn();
}

void TGame::Play(const moves::DiscardTableRedThree& m) {
  const int meldIndex = m.Index;
  if (!Rules.ThreeBlock || !Player().Turn.HasDrawn) return;
  if (meldIndex < 0 || meldIndex >= Player().Melds.Count) return;
  const TCard& card = Player().Melds.Cards[meldIndex];
  if (!IsRedThree(card.Code) || card.Column != ThreesColumn) return;
  // Ending the turn this way must leave the same legal table as a discard.
  if (!NoteMeldCheck(0, true)) {
    ShowHint(HintCannotDiscard);
    return;
  }
  ClearUndo();
  Host.SetUndoEnabled(false);
  Player().Turn.HasDrawn = 0;
  Player().Turn.MayTakePile = 1;
  PutRedThreeOnPile(TSide::Player, meldIndex);
  PilesChanged(*this);
  SetTurnPhase(PhaseDraw);

  OpponentsTurn = 1;
  if (!CheckEndOfHand()) StartOpponentTurn();
}

void TGame::Play(const moves::EndHand&) {
  // The button is there only before the player draws or takes the pile.
  if (!StockExhausted || OpponentsTurn || Player().Turn.HasDrawn ||
      Player().TurnPhase == PhaseHandOver)
    return;
  CountPlayerColumns();
  if (MustTakeTopCard(Player().Hand.Count, Player().MeldCount)) {
    Host.MessageBox(TMessageKind::Warning,
                    CANASTA_TEXT("Engine",
                                 "You cannot end this hand now, because you must \n\rmeld the top "
                                 "card of the pile. (You are 'forced')."));
    return;
  }
  // The hand-over itself is the side's, whoever plays it.
  EndHandOnEmptyStock(TSide::Player);
}

namespace {

// Whether the player's last card can still complete a canasta (and with it
// reach the canastas needed to go out).
bool LastCardCompletesCanasta(TGame& g) {
  if (!(g.State().Player().MeldStatus.Canastas > 0 || g.Rules.NumberOfCanastas == 1)) return false;
  g.CountPlayerColumns();
  const TCard& last = g.State().Player().Hand.Cards[0];
  if (IsNatural(last.Code)) return g.State().Player().MeldCount[last.Rank] == 6;
  int fewestWild = 99;
  for (int column = 3; column < ColumnCount; ++column) {
    if (g.State().Player().MeldCount[column] != 6) continue;
    int wild = 0;
    for (int i = 0; i < g.State().Player().Melds.Count; ++i) {
      const TCard& c = g.State().Player().Melds.Cards[i];
      if (c.Column == column && IsWildcard(c.Code)) ++wild;
    }
    fewestWild = std::min(fewestWild, wild);
  }
  return fewestWild < 3;
}

}  // namespace

void TGame::CheckForcedPass() {
  if (OpponentsTurn || Player().Hand.Count != 1) return;
  if (Player().MeldStatus.Canastas >= Rules.NumberOfCanastas) return;
  if (Player().Turn.TopCardPending && DiscardPile.Count > 0) return;
  if (!NoteMeldCheck()) return;
  if (LastCardCompletesCanasta(*this)) return;
  Host.MessageBox(TMessageKind::Information,
                  CANASTA_TEXT("Engine",
                               "You only have one card left, and not enough Canastas to go "
                               "out.\r You have to pass the discard."));
  ClearUndo();
  Host.SetUndoEnabled(false);
  OpponentsTurn = 1;
  ReportMove(moves::PassDiscard{});
  SetTurnPhase(PhaseOpponent);
  // The player's turn state is settled before the opponent moves.
  Player().Turn.TopCardPending = 0;
  Player().Turn.HasDrawn = 0;
  Player().Turn.PileTakingPending = 0;
  Player().Turn.StockDrawsThisTurn = 0;
  Player().Turn.MayTakePile = 1;
  TakeTurnSnapshot();
  StartOpponentTurn();
}

void TGame::StartOpponentTurn() {
  OpponentsTurn = 1;
  ClearUndo();
  Host.SetUndoEnabled(false);
  SetTurnPhase(PhaseOpponent);
  if (IsNetworkGame()) return;
  // Without a computer player the turn waits for whoever drives the opponent
  // by hand (tests that lay out the opponent's moves themselves).
  if (Computer) PlayComputerTurn();
}

void TGame::PlayComputerTurn() {
  if (thoughtOver_) {
    thoughtOver_ = false;
  } else if (Host.ThinkApart(++thinkingTicket_)) {
    thinking_ = true;
    // The turn text alone would read as if the table had stopped.
    ShowStatusLine(ComputerThinkingText);
    return;
  }
  // A turn of the next hand may run inside this one (dealt at its end);
  // nothing else may start one meanwhile.
  const bool outer = !computerTurnRunning_;
  computerTurnRunning_ = true;
  PlayLevelTurn(*Computer, TSide::Opponent);
  if (outer) computerTurnRunning_ = false;
}

void TGame::ThoughtOver(uint32_t ticket) {
  if (!thinking_ || ticket != thinkingTicket_) return;
  thinking_ = false;
  // The turn still belongs to the computer unless the game moved on.
  if (IsNetworkGame() || !Computer || !OpponentsTurn || Player().TurnPhase != PhaseOpponent) return;
  thoughtOver_ = true;
  ShowStatusLine(PhaseText(*this, PhaseOpponent, true));
  PlayComputerTurn();
  CheckAfterAction();
}

bool TGame::ContinueOpponentTurn() {
  if (IsNetworkGame() || !Computer || !OpponentsTurn || Player().TurnPhase != PhaseOpponent)
    return false;
  if (Busy() || computerTurnRunning_) return false;
  PlayComputerTurn();
  return true;
}

}  // namespace canasta
