// The player's controls: mouse clicks and keys mapped to the engine's
// operations, the turn phase and its status text, hints, and the hand card
// dragged onto the table.
#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/meld_columns.h"
#include "engine/table_places.h"

namespace canasta {

namespace {

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The cards of a column pile hit at (x, y): the first of those `preferred`
// picks, which win, and the first of the others; -1 where none. Only the
// last card of a column shows its full height (all of a squared one); the
// cards it covers show their top CardStep pixels.
struct TColumnHits {
  int Preferred = -1, Other = -1;
};

template <typename Preferred>
TColumnHits HitInColumns(const TGameState& s, const TLayout& layout, TPileKind kind, int32_t x,
                         int32_t y, Preferred preferred) {
  static_assert(CardStep > 0);
  const TCardPile& pile = kind == TPileKind::PlayerHand ? s.Player().Hand : s.Player().Melds;
  TPilePlaces places;
  PlacePile(s, layout, kind, places);
  const int32_t faceHeight = std::max(layout.CardHeight, CardStep);
  TColumnHits hits;
  for (int i = 0; i < pile.Count && hits.Preferred < 0; ++i) {
    const TCard& c = pile.Cards[i];
    const TPoint at = places.At[i];
    // Nothing of a card shows outside its full face: most cards end here.
    if (!Inside(x, y, at.X, at.Y, layout.CardWidth, faceHeight)) continue;
    if (c.Column >= ColumnCount) continue;
    int& hit = preferred(c, c.Column) ? hits.Preferred : hits.Other;
    if (hit >= 0) continue;
    const int32_t height = places.LastInColumn[i] ? layout.CardHeight : CardStep;
    if (Inside(x, y, at.X, at.Y, layout.CardWidth, height)) hit = i;
  }
  return hits;
}

// Keyboard selection: '2'..'9', '0', J, Q, K, A and W to a hand column.
int KeyColumn(int key) {
  if (key >= keys::Digit0 + 2 && key <= keys::Digit0 + 9) return key - keys::Digit0 - 1;
  switch (key) {
    case keys::Digit0:
      return 9;
    case keys::LetterA + ('J' - 'A'):
      return 10;
    case keys::LetterA + ('Q' - 'A'):
      return 11;
    case keys::LetterA + ('K' - 'A'):
      return 12;
    case keys::LetterA:
      return 13;
    case keys::LetterA + ('W' - 'A'):
      return 0;
  }
  return -1;
}

bool IsKeyboardPhase(int phase) {
  return phase >= PhaseKeyMeld && phase <= PhaseKeyWildcard;
}

}  // namespace

THit TGame::HitTest(int32_t x, int32_t y) const {
  const TLayout& l = Layout;
  if (!StockExhausted && Inside(x, y, l.LeftMargin, l.StockTop, l.CardWidth, l.CardHeight))
    return {HitStock, -1};
  if (Inside(x, y, l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight))
    return {HitDiscardPile, -1};
  // Naturals before wildcards, meld columns before the threes.
  const TColumnHits hand = HitInColumns(*this, l, TPileKind::PlayerHand, x, y,
                                        [](const TCard& c, int) { return IsNatural(c.Code); });
  if (hand.Preferred >= 0) return {HitHandNatural, hand.Preferred};
  if (hand.Other >= 0) return {HitHandWildcard, hand.Other};
  const TColumnHits melds = HitInColumns(*this, l, TPileKind::PlayerMelds, x, y,
                                         [](const TCard&, int column) { return column != 2; });
  if (melds.Preferred >= 0) return {HitPlayerMeld, melds.Preferred};
  if (melds.Other >= 0) return {HitThrees, melds.Other};
  return {};
}

namespace {
// Runs the invariant check when a click or key has been handled, whichever
// way the handler returns (the opponent's whole turn may have run inside).
struct TActionCheck {
  explicit TActionCheck(TGame& game) : Game(game) {}
  ~TActionCheck() { Game.CheckAfterAction(); }
  TGame& Game;
};
}  // namespace

void TGame::CheckAfterAction() {
  if (!CheckAfterEveryAction || !invariantFailure_.empty()) return;
  invariantFailure_ = CheckInvariants();
}

void TGame::ReportInvariantFailure(const std::string& failure) {
  if (invariantFailure_.empty()) invariantFailure_ = failure;
}

std::string TGame::TakeInvariantFailure() {
  return std::exchange(invariantFailure_, {});
}

void TGame::FormMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  const TActionCheck check(*this);
  if (OpponentsTurn || Player().TurnPhase == PhaseHandOver) return;
  const THit hit = HitTest(x, y);
  const bool handRightClick =
      button == TMouseButton::Right && (hit.Kind == HitHandNatural || hit.Kind == HitHandWildcard);
  BeginClick(hit.Kind == HitStock || hit.Kind == HitDiscardPile || hit.Kind == HitHandNatural,
             handRightClick);

  if (button == TMouseButton::Left) {
    switch (hit.Kind) {
      case HitStock:
        DrawFromStock();
        break;
      case HitDiscardPile:
        // While a taking is pending this click undoes it.
        TakeDiscardPile();
        break;
      case HitHandNatural:
        if (shift.Shift)
          MeldSeveral(hit.Index, TMeldMode::All);
        else if (shift.Ctrl)
          MeldSeveral(hit.Index, TMeldMode::UpToThree);
        else
          MeldCard(hit.Index);
        break;
      case HitPlayerMeld: {
        // The melding rules (draw first, keep a card to discard) live in
        // the meld operations.
        const int column = Player().Melds.Cards[hit.Index].Column;
        if (shift.Shift)
          FillToCanasta(column);
        else
          AddWildcard(column);
        break;
      }
      case HitHandWildcard: {
        // Towards a wildcard canasta in column 1: Shift fills it to seven,
        // Ctrl to three, else one card.
        CountPlayerColumns();
        const int inColumn = Player().MeldCount[1];
        MeldWildcards(shift.Shift ? 7 - inColumn : shift.Ctrl ? 3 - inColumn : 1);
        break;
      }
      default:
        break;
    }
    return;
  }

  if (button == TMouseButton::Right) {
    if (hit.Kind == HitThrees) {
      DiscardRedThreeFromTable(hit.Index);  // with ThreeBlock, after the draw
      return;
    }
    if (!handRightClick) return;
    if (!HasDrawn) {
      ShowHint(HintDrawBeforeDiscarding);
      return;
    }
    if (hit.Index != lastRightClickIndex_) {
      lastRightClickIndex_ = hit.Index;
      rightClickCount_ = 0;
    } else if (rightClickCount_ < MouseOption) {
      ++rightClickCount_;
    }
    if (rightClickCount_ == MouseOption) {
      lastRightClickIndex_ = -1;
      rightClickCount_ = 0;
      DiscardCard(hit.Index);
    }
  }
  // The middle button does nothing.
}

void TGame::BeginClick(bool startsGame, bool handRightClick) {
  if (startsGame) GameInProgress = 1;
  if (DiscardPileSpread) {
    DiscardPileSpread = 0;
    Host.RepaintAll();
  }
  // A hand index remembered for the double right click is only meaningful
  // while the hand stays as it was; any other click may change it.
  if (!handRightClick) ForgetRightClick();
}

void TGame::FormKeyDown(int key, TShiftState shift) {
  const TActionCheck check(*this);
  if (key == keys::F11 && shift.Ctrl) {
    ToggleOpponentCards();
    return;
  }
  if (key == keys::Delete) {
    ForgetRightClick();
    if (shift.Ctrl)
      UndoAll();
    else
      UndoMeld();
    return;
  }
  const int phase = Player().TurnPhase;
  // The keyboard modes are entered from the melding phases and switch among
  // themselves; elsewhere (before the draw, the opponent's turn) they would
  // claim a phase the engine is not in.
  const bool mayEnterMode = phase == PhaseMeldSingle || phase == PhaseMeldDouble ||
                            phase == PhaseTopCardTaken || IsKeyboardPhase(phase);
  switch (key) {
    case keys::F8:
    case keys::F9:
    case keys::F10:
      if (!mayEnterMode || OpponentsTurn) return;
      keyboardMode_ = key == keys::F8 ? 0 : key == keys::F10 ? 1 : 2;
      SetTurnPhase(PhaseKeyMeld + keyboardMode_);
      return;
    case keys::Escape:
      if (IsKeyboardPhase(phase))
        SetTurnPhase(PileTakingPending ? PhaseTopCardTaken : PhaseMeldSingle);
      return;
    case keys::F6:
      FormMouseUp(TMouseButton::Left, shift, Layout.LeftMargin, Layout.StockTop);
      return;
    case keys::F7:
      FormMouseUp(TMouseButton::Left, shift, Layout.LeftMargin, Layout.DiscardTop);
      return;
    default:
      break;
  }
  if (!IsKeyboardPhase(phase) || OpponentsTurn) return;
  const int column = KeyColumn(key);
  if (column < 0) return;
  const int32_t x = Layout.ColumnX(column);
  const int mode = keyboardMode_;
  if (mode == 2)
    FormMouseUp(TMouseButton::Left, shift, x, Layout.PlayerMeldTop + CardStep);
  else
    FormMouseUp(mode == 0 ? TMouseButton::Left : TMouseButton::Right, shift, x,
                Layout.PlayerHandTop + CardStep);
  // The mode stays active while the turn goes on and nothing was refused.
  const int now = Player().TurnPhase;
  const bool turnGoesOn =
      now == PhaseMeldSingle || now == PhaseMeldDouble || now == PhaseTopCardTaken || now == phase;
  if (turnGoesOn && HintIndex == HintNone && !OpponentsTurn && keyboardMode_ == mode) {
    // What the move said stays readable in the mode.
    const TText notice = notice_;
    SetTurnPhase(PhaseKeyMeld + mode);
    if (!notice.empty()) ShowNotice(notice);
  }
}

// The status text is written in place: the phase changes several times a
// turn, and a new string each time showed in the engine's speed.
TText PhaseText(const TGame& g, int phase, bool forOpponentsTurn) {
  if (phase == PhaseDraw && g.State().StockExhausted) return StockExhaustedText;
  if (phase == PhaseOpponent && forOpponentsTurn && g.IsNetworkGame())
    return TText::Composed(CANASTA_TEXT("Engine", "It's %1's turn"), {g.OpponentNameText()});
  if (phase == PhaseOpponent && forOpponentsTurn)
    return CANASTA_TEXT("Engine", "It's the computer's turn");
  return TurnPhaseTexts[phase];
}

void TGame::FormMouseMove() {
  if (!statusHintShown_) return;
  HintIndex = HintNone;
  ShowTurnPhaseText();
}

void TGame::ShowTurnPhaseText() {
  statusHintShown_ = 0;
  const TText text = PhaseText(*this, Player().TurnPhase, true);
  text.EnglishInto(statusText_);
  statusIsHint_ = false;
  Host.ShowStatus(text, false);
}

void TGame::DisplayHint(const TText& hint) {
  hint.EnglishInto(statusText_);
  statusIsHint_ = false;
  statusHintShown_ = 1;
  Host.ShowStatus(hint, false);
}

void TGame::ShowStatusLine(const TText& text) {
  text.EnglishInto(statusText_);
  statusIsHint_ = false;
  Host.ShowStatus(text, false);
}

void TGame::ShowNotice(const TText& notice) {
  notice_ = notice;
  notice.EnglishInto(statusText_);
  statusIsHint_ = true;
  Host.ShowStatus(notice, true);
}

void TGame::SetTurnPhase(int phase) {
  if (phase == PhaseMeldSingle && MouseOption == 1)
    phase = PhaseMeldDouble;
  else if (phase == PhaseMeldDouble && MouseOption == 0)
    phase = PhaseMeldSingle;
  if (phase < 0 || phase > PhaseHandOver) return;
  Player().TurnPhase = static_cast<uint8_t>(phase);
  HintIndex = HintNone;
  notice_ = {};
  const TText text = PhaseText(*this, phase, true);
  text.EnglishInto(statusText_);
  statusIsHint_ = false;
  Host.ShowStatus(text, false);
  Host.SetEndHandButton(StockExhausted, phase == PhaseDraw);
}

void TGame::ShowHint(int index) {
  HintIndex = static_cast<uint8_t>(index);
  if (index == HintNone) {
    // The table's own text: after a hint during the opponent's turn that is
    // the plain phase 8 text.
    const TText text = PhaseText(*this, Player().TurnPhase, false);
    text.EnglishInto(statusText_);
    statusIsHint_ = false;
    Host.ShowStatus(text, false);
    return;
  }
  const TText text = HintText(index, MeldError);
  text.EnglishInto(statusText_);
  statusIsHint_ = true;
  Host.ShowStatus(text, true);
}

void TGame::ToggleOpponentCards() {
  OpponentCardsShown = OpponentCardsShown ? 0 : 1;
  for (int i = 0; i < Opponent().Hand.Count; ++i)
    Opponent().Hand.Cards[i].FaceUp = OpponentCardsShown;
  Host.RepaintArea(0, 0, Layout.WindowWidth, 5 + Layout.CardHeight + 1);
}

}  // namespace canasta

namespace canasta {

int TGame::DraggableHandCard(int32_t x, int32_t y) const {
  if (OpponentsTurn || Player().TurnPhase == PhaseHandOver) return -1;
  const THit hit = HitTest(x, y);
  return hit.Kind == HitHandNatural || hit.Kind == HitHandWildcard ? hit.Index : -1;
}

std::vector<TDropTarget> TGame::DropTargets(int handIndex) const {
  std::vector<TDropTarget> targets;
  if (handIndex < 0 || handIndex >= Player().Hand.Count) return targets;
  const TLayout& l = Layout;
  targets.push_back(
      {TDropKind::DiscardPile, -1, {l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight}});
  // A meld column takes drops anywhere between the middle line and the hand.
  const auto column = [&](int c) {
    targets.push_back(
        {TDropKind::MeldColumn,
         c,
         {l.ColumnX(c), l.PlayerMeldTop, l.ColumnWidth, l.PlayerHandTop - l.PlayerMeldTop}});
  };
  const TCard& card = Player().Hand.Cards[handIndex];
  if (IsNatural(card.Code)) {
    column(card.Rank);
    return targets;
  }
  // A wildcard joins a meld the player has laid out, or starts the wildcard
  // canasta where the rules have one.
  if (Rules.WildcardCanasta) column(1);
  const auto tallies = TallyMeldColumns(Player().Melds);
  for (int c = 3; c < ColumnCount; ++c)
    if (tallies[c].Count > 0) column(c);
  return targets;
}

void TGame::DropHandCard(int handIndex, TShiftState shift, int32_t x, int32_t y) {
  const TActionCheck check(*this);
  if (OpponentsTurn || Player().TurnPhase == PhaseHandOver) return;
  for (const TDropTarget& target : DropTargets(handIndex)) {
    if (!target.Area.Contains(x, y)) continue;
    const bool natural = IsNatural(Player().Hand.Cards[handIndex].Code);
    BeginClick(natural, false);
    // Each drop makes the move of the click it stands for: the right click
    // on the hand card, the left click on it, or the left click on the meld.
    if (target.Kind == TDropKind::DiscardPile) {
      DiscardCard(handIndex);
    } else if (natural) {
      if (shift.Shift)
        MeldSeveral(handIndex, TMeldMode::All);
      else if (shift.Ctrl)
        MeldSeveral(handIndex, TMeldMode::UpToThree);
      else
        MeldCard(handIndex);
    } else if (target.Column == 1 && TallyMeldColumn(Player().Melds, 1).Count == 0) {
      CountPlayerColumns();
      const int inColumn = Player().MeldCount[1];
      MeldWildcards(shift.Shift ? 7 - inColumn : shift.Ctrl ? 3 - inColumn : 1);
    } else if (shift.Shift) {
      FillToCanasta(target.Column);
    } else {
      AddWildcard(target.Column, handIndex);
    }
    return;
  }
}

}  // namespace canasta
