#include "layout/table_input.h"

#include <algorithm>

#include "engine/meld_columns.h"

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

// The first card of a column in pile order, which lies at the column's top.
int FirstInColumn(const TCardPile& pile, int column) {
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Column == column) return i;
  return -1;
}

// Runs the invariant check when a click or key has been handled, whichever
// way the handler returns (the opponent's whole turn may have run inside).
struct TActionCheck {
  explicit TActionCheck(TGame& game) : Game(game) {}
  ~TActionCheck() { Game.CheckAfterAction(); }
  TGame& Game;
};

}  // namespace

THit TTableInput::HitTest(int32_t x, int32_t y) const {
  const TLayout& l = Layout;
  const TGameState& s = game_.State();
  if (!s.StockExhausted && Inside(x, y, l.LeftMargin, l.StockTop, l.CardWidth, l.CardHeight))
    return {HitStock, -1};
  if (Inside(x, y, l.LeftMargin, l.DiscardTop, l.CardWidth, l.CardHeight))
    return {HitDiscardPile, -1};
  // Naturals before wildcards, meld columns before the threes.
  const TColumnHits hand = HitInColumns(s, l, TPileKind::PlayerHand, x, y,
                                        [](const TCard& c, int) { return IsNatural(c.Code); });
  if (hand.Preferred >= 0) return {HitHandNatural, hand.Preferred};
  if (hand.Other >= 0) return {HitHandWildcard, hand.Other};
  const TColumnHits melds = HitInColumns(s, l, TPileKind::PlayerMelds, x, y,
                                         [](const TCard&, int column) { return column != 2; });
  if (melds.Preferred >= 0) return {HitPlayerMeld, melds.Preferred};
  if (melds.Other >= 0) return {HitThrees, melds.Other};
  return {};
}

void TTableInput::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  Click(button, shift, HitTest(x, y));
}

void TTableInput::MeldHandCard(int handIndex, TShiftState shift) {
  if (shift.Shift)
    game_.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(handIndex), true});
  else if (shift.Ctrl)
    game_.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(handIndex), false});
  else
    game_.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(handIndex)});
}

// Towards a wildcard canasta in column 1: Shift fills it to seven, Ctrl to
// three, else one card.
void TTableInput::MeldWildcardsTowardsCanasta(TShiftState shift) {
  game_.CountPlayerColumns();
  const int inColumn = game_.State().Player().MeldCount[WildcardCanastaColumn];
  game_.Apply(TSide::Player, moves::MeldWildcards{static_cast<int16_t>(shift.Shift  ? 7 - inColumn
                                                                       : shift.Ctrl ? 3 - inColumn
                                                                                    : 1)});
}

void TTableInput::Click(TMouseButton button, TShiftState shift, const THit& hit) {
  const TActionCheck check(game_);
  const TGameState& s = game_.State();
  if (s.OpponentsTurn || s.Player().TurnPhase == PhaseHandOver) return;
  const bool handRightClick =
      button == TMouseButton::Right && (hit.Kind == HitHandNatural || hit.Kind == HitHandWildcard);
  game_.BeginClick(hit.Kind == HitStock || hit.Kind == HitDiscardPile || hit.Kind == HitHandNatural,
                   handRightClick);

  if (button == TMouseButton::Left) {
    switch (hit.Kind) {
      case HitStock:
        game_.Apply(TSide::Player, moves::DrawTurn{});
        break;
      case HitDiscardPile:
        // While a taking is pending this click undoes it.
        game_.Apply(TSide::Player, moves::TakePile{});
        break;
      case HitHandNatural:
        MeldHandCard(hit.Index, shift);
        break;
      case HitPlayerMeld: {
        // The melding rules (draw first, keep a card to discard) live in
        // the meld operations.
        const int column = s.Player().Melds.Cards[hit.Index].Column;
        if (shift.Shift)
          game_.Apply(TSide::Player, moves::FillToCanasta{static_cast<uint8_t>(column)});
        else
          game_.Apply(TSide::Player, moves::AddWildcard{static_cast<uint8_t>(column)});
        break;
      }
      case HitHandWildcard:
        MeldWildcardsTowardsCanasta(shift);
        break;
      default:
        break;
    }
    return;
  }

  if (button == TMouseButton::Right) {
    if (hit.Kind == HitThrees) {
      game_.Apply(TSide::Player, moves::DiscardTableRedThree{static_cast<uint8_t>(
                                     hit.Index)});  // with ThreeBlock, after the draw
      return;
    }
    if (!handRightClick) return;
    if (!s.Player().Turn.HasDrawn) {
      game_.ShowHint(HintDrawBeforeDiscarding);
      return;
    }
    if (game_.CountRightClick(hit.Index))
      game_.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(hit.Index)});
  }
  // The middle button does nothing.
}

THit TTableInput::KeyTarget(int column, uint8_t mode) const {
  const TSideState& player = game_.State().Player();
  if (mode == 2) {
    const int meld = FirstInColumn(player.Melds, column);
    if (meld < 0) return {};
    return {column == ThreesColumn ? HitThrees : HitPlayerMeld, meld};
  }
  const int card = FirstInColumn(player.Hand, column);
  if (card < 0) return {};
  return {IsNatural(player.Hand.Cards[card].Code) ? HitHandNatural : HitHandWildcard, card};
}

void TTableInput::KeyDown(int key, TShiftState shift) {
  const TActionCheck check(game_);
  if (key == keys::F11 && shift.Ctrl) {
    game_.ToggleOpponentCards();
    return;
  }
  if (key == keys::Delete) {
    game_.ForgetRightClick();
    if (shift.Ctrl)
      game_.Apply(TSide::Player, moves::UndoAllMelds{});
    else
      game_.Apply(TSide::Player, moves::UndoMeld{});
    return;
  }
  const TGameState& s = game_.State();
  const int phase = s.Player().TurnPhase;
  // The keyboard modes are entered from the melding phases and switch among
  // themselves; elsewhere (before the draw, the opponent's turn) they would
  // claim a phase the engine is not in.
  const bool mayEnterMode = phase == PhaseMeldSingle || phase == PhaseMeldDouble ||
                            phase == PhaseTopCardTaken || IsKeyboardPhase(phase);
  switch (key) {
    case keys::F8:
    case keys::F9:
    case keys::F10:
      if (!mayEnterMode || s.OpponentsTurn) return;
      game_.EnterKeyboardMode(key == keys::F8 ? 0 : key == keys::F10 ? 1 : 2);
      return;
    case keys::Escape:
      if (IsKeyboardPhase(phase))
        game_.SetTurnPhase(s.Player().Turn.PileTakingPending ? PhaseTopCardTaken : PhaseMeldSingle);
      return;
    case keys::F6:
      // The stock, unless it is exhausted: then the key is a click on nothing.
      Click(TMouseButton::Left, shift, s.StockExhausted ? THit{} : THit{HitStock, -1});
      return;
    case keys::F7:
      Click(TMouseButton::Left, shift, {HitDiscardPile, -1});
      return;
    default:
      break;
  }
  if (!IsKeyboardPhase(phase) || s.OpponentsTurn) return;
  const int column = KeyColumn(key);
  if (column < 0) return;
  const uint8_t mode = game_.KeyboardMode();
  // The meld and add-wildcard modes click with the left button, the discard
  // mode with the right one.
  Click(mode == 1 ? TMouseButton::Right : TMouseButton::Left, shift, KeyTarget(column, mode));
  // The mode stays active while the turn goes on and nothing was refused.
  const int now = s.Player().TurnPhase;
  const bool turnGoesOn =
      now == PhaseMeldSingle || now == PhaseMeldDouble || now == PhaseTopCardTaken || now == phase;
  if (turnGoesOn && s.HintIndex == HintNone && !s.OpponentsTurn && game_.KeyboardMode() == mode) {
    // What the move said stays readable in the mode.
    const TText notice = game_.Notice();
    game_.EnterKeyboardMode(mode);
    if (!notice.empty()) game_.ShowNotice(notice);
  }
}

int TTableInput::DraggableHandCard(int32_t x, int32_t y) const {
  const TGameState& s = game_.State();
  if (s.OpponentsTurn || s.Player().TurnPhase == PhaseHandOver) return -1;
  const THit hit = HitTest(x, y);
  return hit.Kind == HitHandNatural || hit.Kind == HitHandWildcard ? hit.Index : -1;
}

std::vector<TDropTarget> TTableInput::DropTargets(int handIndex) const {
  std::vector<TDropTarget> targets;
  const TSideState& player = game_.State().Player();
  if (handIndex < 0 || handIndex >= player.Hand.Count) return targets;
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
  const TCard& card = player.Hand.Cards[handIndex];
  if (IsNatural(card.Code)) {
    column(card.Rank);
    return targets;
  }
  // A wildcard joins a meld the player has laid out, or starts the wildcard
  // canasta where the rules have one.
  if (game_.Rules.WildcardCanasta) column(WildcardCanastaColumn);
  const auto tallies = TallyMeldColumns(player.Melds);
  for (int c = 3; c < ColumnCount; ++c)
    if (tallies[c].Count > 0) column(c);
  return targets;
}

void TTableInput::DropHandCard(int handIndex, TShiftState shift, int32_t x, int32_t y) {
  const TActionCheck check(game_);
  const TGameState& s = game_.State();
  if (s.OpponentsTurn || s.Player().TurnPhase == PhaseHandOver) return;
  for (const TDropTarget& target : DropTargets(handIndex)) {
    if (!target.Area.Contains(x, y)) continue;
    const bool natural = IsNatural(s.Player().Hand.Cards[handIndex].Code);
    game_.BeginClick(natural, false);
    // Each drop makes the move of the click it stands for: the right click
    // on the hand card, the left click on it, or the left click on the meld.
    if (target.Kind == TDropKind::DiscardPile) {
      game_.Apply(TSide::Player, moves::DiscardHandCard{static_cast<uint8_t>(handIndex)});
    } else if (natural) {
      MeldHandCard(handIndex, shift);
    } else if (target.Column == WildcardCanastaColumn &&
               TallyMeldColumn(s.Player().Melds, WildcardCanastaColumn).Count == 0) {
      MeldWildcardsTowardsCanasta(shift);
    } else if (shift.Shift) {
      game_.Apply(TSide::Player, moves::FillToCanasta{static_cast<uint8_t>(target.Column)});
    } else {
      game_.Apply(TSide::Player, moves::AddWildcard{static_cast<uint8_t>(target.Column),
                                                    static_cast<int16_t>(handIndex)});
    }
    return;
  }
}

}  // namespace canasta
