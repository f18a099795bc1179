/*
 * Plays the player's side at random through the input a person uses: each gesture is a mouse click
 * or key sent to TTableInput at Layout, or the End Hand move, and Done counts it and calls
 * AfterAction. PlayTurn runs Draw, sometimes CompleteTaking, zero to eight MeldSomething calls and
 * then Finish, and each step returns true once the turn has passed. Finish loops over drawing,
 * completing or undoing a pile taking, undoing melds, placing a last card and discarding until the
 * turn is over or its attempts run out. Whether a turn has passed is read back from the game state
 * after gestures, by PassedAfterMeld or by TurnPassed against a TMark taken before the draw. All
 * choices come from TPlayerRandom.
 */
#include "harness/random_player.h"

#include <algorithm>

#include "engine/meld_columns.h"

namespace canasta {

namespace {

// Keys that select a hand or meld column in the keyboard modes; twos have none.
int ColumnKey(int column) {
  // Worked values: column 0 gives the W key, columns 2..8 the digit one above (column 5 gives
  // Digit0 + 6), column 9 digit 0, columns 10..12 J, Q and K, and column 13 A; column 1 and
  // anything else give -1.
  if (column == 0) return keys::LetterA + ('W' - 'A');
  if (column >= 2 && column <= 8) return keys::Digit0 + column + 1;
  switch (column) {
    case 9:
      return keys::Digit0;
    case 10:
      return keys::LetterA + ('J' - 'A');
    case 11:
      return keys::LetterA + ('Q' - 'A');
    case 12:
      return keys::LetterA + ('K' - 'A');
    case 13:
      return keys::LetterA;
  }
  return -1;
}

// Card indexes or columns to choose from, without a heap allocation per gesture.
class TIndexList {
 public:
  // count_ must stay below DeckSize; callers add one entry per hand card, meld card or column.
  void Add(int i) { items_[count_++] = i; }
  bool Empty() const { return count_ == 0; }
  // Needs at least one entry, as Below requires n > 0, so callers check Empty first.
  int Pick(TPlayerRandom& rng) const { return items_[rng.Below(count_)]; }

 private:
  std::array<int, DeckSize> items_;
  int count_ = 0;
};

// The part of a card a person sees: its full height when nothing lies on
// it, else its top step down to the next card of the column.
int32_t VisibleHeight(const TGame& g, const TLayout& layout, TPileKind kind, int index) {
  return ShowsWhole(LivePile(g.State(), kind), index)
             ? layout.CardHeight
             : std::min<int32_t>(CardStep, layout.CardHeight);
}

}  // namespace

// Each state word is the next splitmix64 output stepping from seed; the mixing is one-to-one, so
// the four words differ and the state is never all zero, which xoshiro needs.
TPlayerRandom::TPlayerRandom(uint64_t seed) {
  for (uint64_t& word : s_) {
    seed += 0x9e3779b97f4a7c15u;
    uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    word = z ^ (z >> 31);
  }
}

// The output comes from s_[1] before the state advances; t keeps the old s_[1] for the step after
// the xors.
uint64_t TPlayerRandom::Next() {
  const auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The result is the high half of a 32-bit draw times n, so it lies in 0..n-1; a redraw happens
// only while the low half is below (2^32 - n) mod n. For n = 3 that threshold is 1, so only a low
// half of 0 redraws.
int32_t TPlayerRandom::Below(int32_t n) {
  // Multiply and shift, rejecting the few low products that would favour
  // some results (Lemire's method).
  const auto range = static_cast<uint32_t>(n);
  uint64_t product = (Next() >> 32) * range;
  if (static_cast<uint32_t>(product) < range) {
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(product) < threshold) product = (Next() >> 32) * range;
  }
  return static_cast<int32_t>(product >> 32);
}

TRandomPlayer::TRandomPlayer(uint64_t seed) : rng_(seed) {}

// Snapshots both pile sizes, both hand sizes and both scores; TurnPassed compares it with the
// state after a gesture.
TRandomPlayer::TMark TRandomPlayer::MarkOf(const TGame& g) {
  return {g.State().Stock.Count,           g.State().DiscardPile.Count,
          g.State().Opponent().Hand.Count, g.State().Player().Hand.Count,
          g.State().Player().Score,        g.State().Opponent().Score};
}

// True only in the player's own turn: not while the opponent plays, and not in the phases for the
// opponent or a finished hand.
bool TRandomPlayer::MyTurn(const TGame& g) {
  return !g.State().OpponentsTurn && g.State().Player().TurnPhase != PhaseOpponent &&
         g.State().Player().TurnPhase != PhaseHandOver;
}

// After anything but a draw: back in phase 0 without a draw means the turn
// has passed (discard, forced pass, or going out and a new deal).
static bool PassedAfterMeld(const TGame& g) {
  return g.State().OpponentsTurn || g.State().Player().TurnPhase >= PhaseOpponent ||
         (g.State().Player().TurnPhase == PhaseDraw && !g.State().Player().Turn.HasDrawn);
}

// Unlike PassedAfterMeld it needs the mark: during the draw the player already sits in phase 0
// without a draw, so a refused End Hand or pile click would look like a passed turn unless the
// counts are seen to change.
bool TRandomPlayer::TurnPassed(const TGame& g, const TMark& before) const {
  if (g.State().OpponentsTurn || g.State().Player().TurnPhase >= PhaseOpponent) return true;
  return g.State().Player().TurnPhase == PhaseDraw && !g.State().Player().Turn.HasDrawn &&
         !(MarkOf(g) == before);
}

namespace {
std::string Describe(const char* what, TShiftState s) {
  std::string d = what;
  if (s.Shift) d += " shift";
  if (s.Ctrl) d += " ctrl";
  return d;
}
// Produces the button name, its modifiers and the point, e.g. "right click shift 310,402".
std::string ClickText(TMouseButton b, TShiftState s, int32_t x, int32_t y) {
  const char* name = b == TMouseButton::Left    ? "left click"
                     : b == TMouseButton::Right ? "right click"
                                                : "middle click";
  return Describe(name, s) + " " + std::to_string(x) + "," + std::to_string(y);
}
}  // namespace

void TRandomPlayer::Clicked(const char* target, int detail, TMouseButton button, TShiftState shift,
                            int32_t x, int32_t y) {
  // Stored before the input is sent, so a report raised from AfterAction or during MouseUp already
  // names this click.
  lastAction_ = {TGesture::TKind::Click, target, detail, button, shift, x, y, 0};
}

std::string TRandomPlayer::LastAction() const {
  const TGesture& a = lastAction_;
  switch (a.Kind) {
    case TGesture::TKind::None:
      return "";
    case TGesture::TKind::EndHand:
      return "End Hand";
    case TGesture::TKind::Key:
      return Describe("key", a.Shift) + " " + std::to_string(a.KeyCode);
    case TGesture::TKind::Click:
      break;
  }
  // A click reads target, detail when set, then the button text; a stray click with an empty
  // target and detail -1 reads only e.g. "middle click 12,40".
  std::string text = a.Target;
  if (a.Detail >= 0) text += " " + std::to_string(a.Detail);
  if (!text.empty()) text += " ";
  return text + ClickText(a.Button, a.Shift, a.X, a.Y);
}

// Every gesture ends here, so Actions counts each click, key and End Hand press, and AfterAction
// sees the state right after it.
void TRandomPlayer::Done(TGame& g) {
  ++stats_.Actions;
  if (AfterAction) AfterAction(g);
}

TShiftState TRandomPlayer::RandomShift() {
  TShiftState s;
  const double r = rng_.Real();
  // Worked split: r below 0.35 gives Shift, 0.35 up to 0.5 gives Ctrl, and the other half no
  // modifier; never both at once.
  if (r < 0.35)
    s.Shift = true;
  else if (r < 0.5)
    s.Ctrl = true;
  return s;
}

void TRandomPlayer::ClickPileCard(TGame& g, int key, int32_t top, const char* name) {
  // 15% of the time the pile's key stands in for the click; otherwise the point is uniform over
  // the card, CardWidth from LeftMargin and CardHeight from top.
  if (Chance(0.15)) return Key(g, key);
  const TLayout& l = Layout;
  const int32_t x = l.LeftMargin + rng_.Below(l.CardWidth), y = top + rng_.Below(l.CardHeight);
  Clicked(name, -1, TMouseButton::Left, {}, x, y);
  TTableInput(g, Layout).MouseUp(TMouseButton::Left, {}, x, y);
  Done(g);
}

void TRandomPlayer::ClickStock(TGame& g) {
  ClickPileCard(g, keys::F6, Layout.StockTop, "stock");
}

void TRandomPlayer::ClickPile(TGame& g) {
  ClickPileCard(g, keys::F7, Layout.DiscardTop, "pile");
}

void TRandomPlayer::ClickHandCard(TGame& g, int index, TMouseButton button, TShiftState shift) {
  const TCard& c = g.State().Player().Hand.Cards[index];
  const TPoint at = CardPlace(g.State(), Layout, TPileKind::PlayerHand, index);
  const int32_t x = at.X + rng_.Below(Layout.CardWidth);
  // y stays within the card's visible part, so a covered card is hit on its top step rather than
  // on the card lying over it.
  const int32_t y = at.Y + rng_.Below(VisibleHeight(g, Layout, TPileKind::PlayerHand, index));
  // The point is hit-tested before the click: a natural must hit as a hand natural and a wildcard
  // as a hand wildcard, at the same index, else it counts as a misclick and only the first is
  // described.
  if (CheckAim) {
    const THit hit = TTableInput(g, Layout).HitTest(x, y);
    const int want = IsNatural(c.Code) ? HitHandNatural : HitHandWildcard;
    if (hit.Kind != want || hit.Index != index) {
      ++stats_.Misclicks;
      if (stats_.FirstMisclick.empty())
        stats_.FirstMisclick = "hand card " + std::to_string(index) + " (code " +
                               std::to_string(c.Code) + ") at " + std::to_string(x) + "," +
                               std::to_string(y) + " hit kind " + std::to_string(hit.Kind) +
                               " index " + std::to_string(hit.Index);
    }
  }
  Clicked("hand card", c.Code, button, shift, x, y);
  // The click is sent even when aimed wrong, so the game receives exactly what a person would have
  // done.
  TTableInput(g, Layout).MouseUp(button, shift, x, y);
  Done(g);
}

void TRandomPlayer::ClickMeldColumn(TGame& g, int column, TShiftState shift, TMouseButton button) {
  // A long column reaches down into the hand area, where the hand is in
  // front: aim at a card's visible part above the hand.
  const int32_t handTop = Layout.PlayerHandTop + CardStep;
  const TCardPile& melds = g.State().Player().Melds;
  const bool squared = LiesSquared(LivePile(g.State(), TPileKind::PlayerMelds), column);
  TIndexList cards;
  // place counts the column's cards in order, matching how ColumnCardPlace lays them out; only
  // cards whose top lies above handTop become candidates.
  for (int i = 0, place = 0; i < melds.Count; ++i) {
    if (melds.Cards[i].Column != column) continue;
    const TPoint at = ColumnCardPlace(Layout, TPileKind::PlayerMelds, column, place++, squared);
    if (at.Y < handTop) cards.Add(i);
  }
  // An empty column, or one whose cards all lie behind the hand, gets no click.
  if (cards.Empty()) return;
  const int index = cards.Pick(rng_);
  const TPoint at = CardPlace(g.State(), Layout, TPileKind::PlayerMelds, index);
  // The height is clipped to end at handTop, so a card whose visible part runs into the hand area
  // is clicked only above it.
  const int32_t height =
      std::min(VisibleHeight(g, Layout, TPileKind::PlayerMelds, index), handTop - at.Y);
  const int32_t x = at.X + rng_.Below(Layout.CardWidth);
  const int32_t y = at.Y + rng_.Below(height);
  if (CheckAim) {
    const THit hit = TTableInput(g, Layout).HitTest(x, y);
    // Column 2 is expected as the threes area and other columns as player melds; any card of the
    // aimed column counts as a hit, not just the picked one.
    const int want = column == 2 ? HitThrees : HitPlayerMeld;
    if (hit.Kind != want || g.State().Player().Melds.Cards[hit.Index].Column != column) {
      ++stats_.Misclicks;
      if (stats_.FirstMisclick.empty())
        stats_.FirstMisclick = "meld column " + std::to_string(column) + " at " +
                               std::to_string(x) + "," + std::to_string(y) + " hit kind " +
                               std::to_string(hit.Kind);
    }
  }
  Clicked("meld column", column, button, shift, x, y);
  TTableInput(g, Layout).MouseUp(button, shift, x, y);
  Done(g);
}

void TRandomPlayer::Key(TGame& g, int key, TShiftState shift) {
  // A key gesture keeps no target or point; only the key and its modifiers.
  lastAction_ = {TGesture::TKind::Key, "", -1, TMouseButton::Left, shift, 0, 0, key};
  TTableInput(g, Layout).KeyDown(key, shift);
  Done(g);
}

// The first card of the rank in hand order, or -1 when none is held.
int TRandomPlayer::FindHandCard(const TGame& g, int rank) const {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Rank == rank) return i;
  return -1;
}

bool TRandomPlayer::Draw(TGame& g) {
  // Counts End Hand presses the game refused; after one refusal the remaining attempts click the
  // pile.
  int endHandRefused = 0;
  // Asking whether the pile may be taken recounts the player's columns where
  // a click on it would.
  const auto pileTakes = [&g](bool allowForced) {
    g.CountColumnsForPileTaking();
    return g.CanTakePile(allowForced);
  };
  // At most ten gestures: a refused stock or pile click leaves phase 0 undrawn and the loop tries
  // again. True means the turn passed, false that a card was drawn or the draw phase was left.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (!MyTurn(g)) return true;
    if (g.State().Player().TurnPhase != PhaseDraw || g.State().Player().Turn.HasDrawn) return false;
    const TMark before = MarkOf(g);
    if (g.State().StockExhausted) {
      // With the stock exhausted, End Hand is pressed unless the pile may be taken (forced taking
      // allowed) and a 60% chance picks it.
      if (endHandRefused == 0 && !(pileTakes(true) && Chance(0.6))) {
        lastAction_ = {};
        lastAction_.Kind = TGesture::TKind::EndHand;
        g.Apply(TSide::Player, moves::EndHand{});  // the End Hand button, enabled in phase 0
        Done(g);
        if (TurnPassed(g, before)) return true;
        ++endHandRefused;
        continue;
      }
      ClickPile(g);
    } else if (!avoidPile_ && !g.State().DiscardPile.Empty() &&
               Chance(pileTakes(false) ? 0.6 : 0.08)) {
      ClickPile(g);
    } else {
      ClickStock(g);
    }
    if (TurnPassed(g, before)) return true;
    // A taking counts when a card was drawn, MayTakePile has turned false and the pile size
    // differs from before the gesture.
    if (g.State().Player().Turn.HasDrawn && !g.State().Player().Turn.MayTakePile &&
        g.State().DiscardPile.Count != before.Discard)
      ++stats_.PileTakes;
    if (g.State().Player().Turn.HasDrawn) return false;
  }
  return false;
}

bool TRandomPlayer::MeldSomething(TGame& g) {
  // r picks one action by bands: below 0.5 naturals, to 0.68 a wildcard onto a column, to 0.76 a
  // lone wildcard, to 0.86 Delete, to 0.89 Ctrl+Delete, to 0.94 stray input, and the last 6%
  // nothing.
  const double r = rng_.Real();
  if (r < 0.5) {
    // Meld naturals, mostly from ranks held three times or more.
    g.CountPlayerColumns();
    TIndexList candidates;
    for (int i = 0; i < g.State().Player().Hand.Count; ++i) {
      const TCard& c = g.State().Player().Hand.Cards[i];
      // A natural qualifies when its rank is held three or more times or is already melded, and
      // otherwise on a 15% chance, so melds the game refuses get tried too.
      if (IsNatural(c.Code) && (g.State().Player().HandCount[c.Rank] >= 3 ||
                                g.State().Player().MeldCount[c.Rank] > 0 || Chance(0.15)))
        candidates.Add(i);
    }
    if (candidates.Empty()) return false;
    const int index = candidates.Pick(rng_);
    const int rank = g.State().Player().Hand.Cards[index].Rank;
    const TShiftState shift = RandomShift();
    // The keyboard way: F8 then the rank's key; if the turn has not passed, half the time Escape
    // leaves the mode.
    if (Chance(0.15)) {
      Key(g, keys::F8);
      Key(g, ColumnKey(rank), shift);
      if (!PassedAfterMeld(g) && Chance(0.5)) Key(g, keys::Escape);
    } else {
      ClickHandCard(g, index, TMouseButton::Left, shift);
    }
    ++stats_.Melds;
  } else if (r < 0.68) {
    // A wildcard onto a meld column.
    TIndexList columns;
    g.CountPlayerColumns();
    // Columns 0 and 2 are never targets, and ranks 0 and 1 in HandCount are the wildcards that
    // must be held.
    for (int col = 1; col < ColumnCount; ++col)
      if (col != 2 && g.State().Player().MeldCount[col] > 0) columns.Add(col);
    if (columns.Empty() || g.State().Player().HandCount[0] + g.State().Player().HandCount[1] == 0)
      return false;
    const int col = columns.Pick(rng_);
    TShiftState shift;
    shift.Shift = Chance(0.3);
    // The key route is used only from column 3 up, as column 1 has no key (ColumnKey gives -1).
    if (col >= 3 && Chance(0.15)) {
      Key(g, keys::F9);
      Key(g, ColumnKey(col), shift);
      if (!PassedAfterMeld(g) && Chance(0.5)) Key(g, keys::Escape);
    } else {
      ClickMeldColumn(g, col, shift);
    }
    ++stats_.Melds;
  } else if (r < 0.76) {
    // Wildcards towards a wildcard canasta.
    int index = FindHandCard(g, 0);
    if (index < 0) index = FindHandCard(g, 1);
    if (index < 0) return false;
    ClickHandCard(g, index, TMouseButton::Left, RandomShift());
    ++stats_.Melds;
  } else if (r < 0.86) {
    Key(g, keys::Delete);
    ++stats_.Undos;
  } else if (r < 0.89) {
    TShiftState ctrl;
    ctrl.Ctrl = true;
    Key(g, keys::Delete, ctrl);
    ++stats_.Undos;
  } else if (r < 0.94) {
    // Stray input: a middle click anywhere, F5, Esc, a mode key and back.
    const TLayout& l = Layout;
    // Five equally likely cases: 0 a middle click anywhere in the window, 1 F5, 2 F10 then Escape,
    // 3 F11 with modifiers, 4 a right click on column 2.
    const int what = rng_.Below(5);
    if (what == 0) {
      const int32_t x = rng_.Below(l.WindowWidth), y = rng_.Below(l.WindowHeight);
      Clicked("", -1, TMouseButton::Middle, {}, x, y);
      TTableInput(g, Layout).MouseUp(TMouseButton::Middle, {}, x, y);
      Done(g);
    } else if (what == 1) {
      Key(g, keys::F5);
    } else if (what == 4) {
      // A red three back onto the pile (only with the three-block rule).
      ClickMeldColumn(g, 2, {}, TMouseButton::Right);
    } else if (what == 2) {
      Key(g, keys::F10);
      Key(g, keys::Escape);
    } else {
      Key(g, keys::F11, TShiftState{false, true, false});
    }
  }
  return PassedAfterMeld(g);
}

bool TRandomPlayer::CompleteTaking(TGame& g) {
  // At most six gestures while the taking stays pending; each tries a natural of the taken rank,
  // then that rank's column, then a different rank held three times.
  for (int tries = 0; tries < 6 && g.State().Player().Turn.PileTakingPending; ++tries) {
    if (PassedAfterMeld(g)) return true;
    g.CountPlayerColumns();
    const int rank = g.State().Player().Turn.TakenTopRank;
    const int natural = FindHandCard(g, rank);
    if (natural >= 0 && rank >= 3) {
      ClickHandCard(g, natural, TMouseButton::Left, TShiftState{true, false, false});
    } else if (!g.State().Player().Turn.NaturalPairNeeded &&
               g.State().Player().HandCount[0] + g.State().Player().HandCount[1] > 0 &&
               g.State().Player().MeldCount[rank] <
                   g.State().Player().Turn.MeldCountBeforeTake + 3) {
      ClickMeldColumn(g, rank, {});
    } else {
      // Towards the first-meld minimum: another rank held three times.
      int other = -1;
      for (int i = 0; i < g.State().Player().Hand.Count && other < 0; ++i) {
        const TCard& c = g.State().Player().Hand.Cards[i];
        if (c.Rank >= 3 && c.Rank != rank && g.State().Player().HandCount[c.Rank] >= 3) other = i;
      }
      // Nothing left to meld: the loop stops and the caller decides whether to undo the taking.
      if (other < 0) break;
      ClickHandCard(g, other, TMouseButton::Left, TShiftState{true, false, false});
    }
    ++stats_.Melds;
  }
  return PassedAfterMeld(g);
}

bool TRandomPlayer::Discard(TGame& g, bool anyCard) {
  if (g.State().Player().Hand.Count == 0) return false;
  int index = rng_.Below(g.State().Player().Hand.Count);
  // Wildcards are kept most of the time, as a person would.
  for (int tries = 0;
       !anyCard && tries < 4 && IsWildcard(g.State().Player().Hand.Cards[index].Code); ++tries)
    index = rng_.Below(g.State().Player().Hand.Count);
  const TCard card = g.State().Player().Hand.Cards[index];
  const int handBefore = g.State().Player().Hand.Count;
  // As many keys or right clicks as clicks are sent, stopping early once the turn has passed.
  const int clicks = g.MouseOption + 1;
  // Rank 1 has no column key, so it is always discarded by mouse.
  if (card.Rank != 1 && Chance(0.15)) {
    // Keyboard: the key picks the top card of the column, any card of the rank.
    Key(g, keys::F10);
    for (int i = 0; i < clicks && !PassedAfterMeld(g); ++i) Key(g, ColumnKey(card.Rank));
  } else {
    if (clicks == 2 && g.State().Player().Hand.Count > 1 && Chance(0.2)) {
      // A stray right click on another card first: it must not count.
      const int other = (index + 1 + rng_.Below(g.State().Player().Hand.Count - 1)) %
                        g.State().Player().Hand.Count;
      ClickHandCard(g, other, TMouseButton::Right, {});
    }
    for (int i = 0; i < clicks && !PassedAfterMeld(g); ++i)
      ClickHandCard(g, index, TMouseButton::Right, {});
  }
  if (PassedAfterMeld(g)) {
    ++stats_.Discards;
    return true;
  }
  // An unchanged hand size means the game refused the discard.
  if (g.State().Player().Hand.Count == handBefore) ++stats_.RefusedDiscards;
  // If the refusal left a keyboard mode open, Escape closes it before Finish tries again.
  if (g.State().Player().TurnPhase >= PhaseKeyMeld &&
      g.State().Player().TurnPhase <= PhaseKeyWildcard)
    Key(g, keys::Escape);
  return PassedAfterMeld(g);
}

bool TRandomPlayer::Finish(TGame& g) {
  // Up to 40 passes that route by state: draw if not yet drawn, settle a pending taking, undo all
  // when stalled, place a single last card, else discard.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (!MyTurn(g)) return true;
    if (g.State().Player().TurnPhase == PhaseDraw && !g.State().Player().Turn.HasDrawn) {
      if (Draw(g)) return true;
      continue;
    }
    if (g.State().Player().Turn.PileTakingPending) {
      if (CompleteTaking(g)) return true;
      if (g.State().Player().Turn.PileTakingPending) {
        // This second pile click undoes the taking; avoidPile_ keeps the next Draw on the stock.
        ClickPile(g);  // undo the taking, then draw again
        ++stats_.Undos;
        avoidPile_ = true;
        if (!MyTurn(g)) return true;
      }
      continue;
    }
    // An empty hand, and attempts 3 and 10, get Ctrl+Delete, returning the turn's melds to the
    // hand for another try.
    if (g.State().Player().Hand.Count == 0 || attempt == 3 || attempt == 10) {
      TShiftState ctrl;
      ctrl.Ctrl = true;
      Key(g, keys::Delete, ctrl);
      ++stats_.Undos;
      if (PassedAfterMeld(g)) return true;
      continue;
    }
    if (g.State().Player().Hand.Count == 1 &&
        g.State().Player().MeldStatus.Canastas < g.Rules.NumberOfCanastas && attempt < 8) {
      // Discarding the last card without the canastas to go out would leave
      // an empty hand; it can only complete a canasta.
      // A wildcard does that on six cards with at most two wildcards among them.
      const TCard last = g.State().Player().Hand.Cards[0];
      int column = -1;
      // Only a wildcard is matched; the last column from 3 up with six cards and fewer than three
      // wildcards is chosen.
      for (int col = 3; col < ColumnCount && IsWildcard(last.Code); ++col) {
        const TColumnTally t = TallyMeldColumn(g.State().Player().Melds, col);
        if (t.Count == 6 && t.Wildcards < 3) column = col;
      }
      if (IsNatural(last.Code))
        ClickHandCard(g, 0, TMouseButton::Left, {});
      else if (column >= 0)
        ClickMeldColumn(g, column, {});
      if (PassedAfterMeld(g)) return true;
      if (g.State().Player().Hand.Count == 1) {
        TShiftState ctrl;
        ctrl.Ctrl = true;
        Key(g, keys::Delete, ctrl);
        if (PassedAfterMeld(g)) return true;
        // attempt becomes 9 after the increment, past this branch (attempt < 8) and before the
        // undo at 10, so the next pass discards.
        if (g.State().Player().Hand.Count == 1) attempt = 8;  // nothing else to do but discard it
      }
      continue;
    }
    // After attempt 10 any card may be thrown, wildcards included.
    if (Discard(g, attempt > 10)) return true;
  }
  // Out of attempts: report whether the turn ended anyway.
  return !MyTurn(g);
}

bool TRandomPlayer::PlayTurn(TGame& g) {
  if (!MyTurn(g)) return true;
  // Reset each turn; only an undone taking within this turn sets it.
  avoidPile_ = false;
  if (g.State().Player().TurnPhase == PhaseDraw && !g.State().Player().Turn.HasDrawn && Draw(g))
    return true;
  // If Draw neither drew nor passed, Finish keeps trying from the draw.
  if (!g.State().Player().Turn.HasDrawn) return Finish(g);
  // 80% of the time a pending taking is completed at once; otherwise MeldSomething or Finish deal
  // with it.
  if (g.State().Player().Turn.PileTakingPending && Chance(0.8) && CompleteTaking(g)) return true;
  // Zero to eight meld actions, any of which can end the turn.
  const int melds = rng_.Below(9);
  for (int i = 0; i < melds; ++i)
    if (MeldSomething(g)) return true;
  return Finish(g);
}

}  // namespace canasta
