/*
 * Beginner level's decisions: the base routines that Advanced overrides. WantDiscardPile sets
 * InitialMinimum, WildcardsNeeded and TargetRank, which TakePile's MakeFirstMeld and
 * AddWildcardsToFirstMeld read afterwards. Melding makes a first meld while none is down, then
 * completes canastas. It melds toward going out only once enough canastas exist. No random numbers
 * are drawn.
 */
#include "computer/beginner.h"

#include <algorithm>

namespace canasta {

// Melds every card of the rank from the front; a meld left at two cards gets one wildcard,
// whatever the rank.
void TBeginnerPlayer::MeldRank(int rank) {
  MeldCardsOfRank(rank, 0, false);
  Count();
  if (meld(rank) == 2) MeldWildcardOnto(rank);
}

bool TBeginnerPlayer::WantDiscardPile() {
  if (pilesize() == 0) return false;
  const TCard t = G->State().DiscardPile.Top();
  const int r = t.Rank;
  InitialMinimum = MinimumMeld(Mine().Score) + (G->Rules.TopCardCounts ? 0 : t.Points);
  if (!CanTakeDiscardPile(t, frozen())) return false;
  Count();
  // With the canastas to go out, the pile is taken for three of the rank in hand, or for a meld of
  // three with a pile of three or more.
  if (canastas() >= needed()) return hand(r) >= 3 || (meld(r) >= 3 && pilesize() >= 3);

  bool reachable = true;
  WildcardsNeeded = 0;
  if (Mine().MeldValue == 0) {
    int32_t base = 0;
    for (int q = 3; q <= 13; ++q)
      if (hand(q) >= 3) base += RankPoints(q) * hand(q);
    reachable = jokers() * 50 + base + twos() * 20 >= InitialMinimum;
    if (reachable) {
      int j = jokers();
      // Counts wildcards, jokers first, until base reaches the minimum. Base 30, minimum 50 and
      // one joker need one wildcard (30+50 = 80).
      for (int32_t v = base; v < InitialMinimum; ++WildcardsNeeded) v += j-- > 0 ? 50 : 20;
    }
  }

  TargetRank = 0;
  for (int q = 13; q >= 3 && TargetRank == 0; --q) {
    // The top card's own rank counts one card fewer.
    const int n = hand(q) + pile(q) + meld(q) - (q == r ? 1 : 0);
    if (n >= 4 && wild() + n >= 7) TargetRank = q;
  }
  bool plan = TargetRank != 0;
  if (plan && hand(TargetRank) < 3) {
    const int q = TargetRank;
    // Wildcards reserved for the first meld are taken off what could fill the target.
    const int n = hand(q) + pile(q) + meld(q) - WildcardsNeeded - (q == r ? 1 : 0);
    plan = wild() + n >= 7;
  }
  return reachable && plan;
}

void TBeginnerPlayer::MeldTopCardOfPile(int rank) {
  MeldRank(rank);
}

void TBeginnerPlayer::TakePile() {
  // The table pauses before the Beginner takes the pile (its pace).
  const TCard top = TakeTopOfPile(true);
  Count();
  MeldTopCardOfPile(top.Rank);
  MakeFirstMeld();
  AddWildcardsToFirstMeld();
  TakeRestOfPile();
}

TBeginnerPlayer::TFirstMeld TBeginnerPlayer::FirstMeldPossible() {
  TFirstMeld result;
  int32_t points = Mine().MeldValue;
  int cards = 0;
  for (int q = 3; q <= 13 && points < InitialMinimum; ++q) {
    if (hand(q) >= 3) {
      points += RankPoints(q) * hand(q);
      cards += hand(q);
    }
  }
  if (!G->Rules.NaturalPair) {
    int j = jokers(), w = twos();
    for (int q = 13; q >= 3 && points < InitialMinimum && j + w > 0; --q) {
      if (hand(q) != 2) continue;
      points += 2 * RankPoints(q);
      if (j > 0) {
        points += 50;
        --j;
      } else {
        points += 20;
        --w;
      }
      cards += 3;
      ++result.Pairs;
    }
  }
  // Only one card must stay: the cards melded must be fewer than the hand.
  result.Possible = points >= InitialMinimum && cards < handsize();
  return result;
}

void TBeginnerPlayer::MakeFirstMeld() {
  Count();
  // Pairs go first, highest ranks down, as many as FirstMeldPossible counted.
  const int pairs = FirstMeldPossible().Pairs;
  int q = 13;
  for (int done = 0; done < pairs; ++done) {
    while (q >= 3 && hand(q) != 2) --q;
    if (q < 3) break;
    MeldRank(q);
    Count();
    --q;
  }
  int i = 0;
  // Then the hand is scanned for a natural whose rank makes three with the table. Each meld
  // restarts the scan at index 0 because the hand shifts. Wildcards and threes are stepped over.
  while (i < handsize() && Mine().MeldValue < InitialMinimum) {
    Count();
    while (i < handsize()) {
      const int rank = Mine().Hand.Cards[i].Rank;
      if (hand(rank) + meld(rank) >= 3) break;
      ++i;
    }
    if (i < handsize() && Mine().Hand.Cards[i].Rank >= 3) {
      MeldRank(Mine().Hand.Cards[i].Rank);
      i = 0;
    } else {
      ++i;
    }
  }
}

void TBeginnerPlayer::AddWildcardsToFirstMeld() {
  // The naturals may fall short of the minimum that the take decision
  // reached with the hand's wildcards: they go onto the melded columns,
  // highest first, while the naturals still outnumber them.
  for (int q = 13; q >= 3 && Mine().MeldValue < InitialMinimum; --q) {
    Count();
    while (meld(q) > 0 && meld(q) < 7 && meld(q) > 2 * WildcardsInColumn(q) && wild() > 0 &&
           Mine().MeldValue < InitialMinimum) {
      MeldWildcardOnto(q);
      Count();
    }
  }
}

void TBeginnerPlayer::CompleteCanastas() {
  for (int q = 13; q >= 3; --q) {
    Count();
    if (hand(q) + meld(q) + wild() < 7 || meld(q) >= 7) continue;
    const int in = meld(q) > 0 ? WildcardsInColumn(q) : 0;
    const int need = std::max(0, 7 - hand(q) - meld(q));
    // A column takes at most three wildcards, and a hand card must remain. Four melded, one in
    // hand and one wildcard already in the column need 2, and 2 <= 3-1 holds.
    if (need <= wild() && need <= 3 - in && hand(q) + need < handsize()) {
      MeldCardsOfRank(q, 0, false);
      for (int k = 0; k < need; ++k) MeldWildcardOnto(q);
    }
  }
}

void TBeginnerPlayer::MeldForGoingOut(int budget) {
  Count();
  for (int q = 13; q >= 3; --q) {
    const int h = hand(q);
    if (!(((meld(q) >= 1 && h >= 1) || h >= 3) && h <= budget)) continue;
    budget -= h;
    // When the budget runs out on this rank, one card is held back. Three cards with budget 3 and
    // no meld give 2 < 3, so nothing is melded.
    const int take = budget == 0 ? h - 1 : h;
    const int minimum = meld(q) > 0 ? 1 : 3;
    if (take >= minimum) MeldCardsOfRank(q, take, false);
  }
}

void TBeginnerPlayer::PlaceSpareWildcards(int count) {
  // A column takes wildcards while its naturals still outnumber them: more
  // would make a table that may not stand (nor go out).
  auto room = [this](int q) { return meld(q) - 2 * WildcardsInColumn(q); };
  Count();
  for (int q = 3; q <= 13 && count > 0; ++q) {
    if (meld(q) >= 7) continue;
    const int n = std::min(std::max(room(q), 0), count);
    for (int k = 0; k < n; ++k) MeldWildcardOnto(q);
    count -= n;
  }
  // The rest goes onto the lowest completed canastas that have room.
  // Without any the wildcards stay in the hand: a wildcard on a short meld
  // would break it.
  for (int q = 3; q <= 13 && count > 0; ++q) {
    Count();
    if (meld(q) < 7) continue;
    for (; count > 0 && wild() > 0 && room(q) > 0; --count) MeldWildcardOnto(q);
  }
}

void TBeginnerPlayer::GoOutWithPairs() {
  Count();
  int p = 0;
  for (int q = 3; q <= 13; ++q)
    if (hand(q) == 2) ++p;
  const int spare = wild() - p;
  const int rest = handsize() - 3 * p - spare;
  if (spare < 0 || (rest != 0 && rest != 1)) return;
  for (int q = 13; q >= 3; --q) {
    Count();
    if (hand(q) == 2) MeldRank(q);
  }
  // With rest 0, one spare wildcard stays as the discard; with rest 1, that card is the discard
  // and every spare goes. Seven cards with two pairs and three wildcards give spare 1 and rest 0,
  // so none are placed.
  PlaceSpareWildcards(spare - 1 + rest);
}

void TBeginnerPlayer::Melding() {
  if (Mine().MeldValue == 0 && FirstMeldPossible().Possible) MakeFirstMeld();
  Count();
  if (Mine().MeldValue > 0) CompleteCanastas();
  Count();
  if (canastas() >= needed()) {
    MeldForGoingOut(handsize());
    GoOutWithPairs();
  }
}

bool TBeginnerPlayer::WantBlockingDiscard() {
  // Blocking needs a wildcard in hand, an open pile and a held rank the opponent has five or six
  // of.
  if (wild() == 0 || frozen()) return false;
  for (int q = 3; q <= 13; ++q)
    if (hand(q) > 0 && (theirs(q) == 5 || theirs(q) == 6)) return true;
  return false;
}

TDiscardChoice TBeginnerPlayer::ChooseDiscard() {
  Count();
  TDiscardChoice choice;
  int rank = -1;
  // Blocking, or a hand of only wildcards and threes, throws a three, else a two, else a joker.
  if (WantBlockingDiscard() || jokers() + twos() + threes() == handsize()) {
    rank = threes() > 0 ? 2 : twos() > 0 ? 1 : 0;
  } else {
    int found = -1, foundPass = 0;
    // Smallest hand count first. Within it, the opponent's allowed count grows from 2 to 5, then
    // ranks the opponent has closed are tried.
    for (int n = 1; n <= 9 && found < 0; ++n) {
      for (int m = 2; m <= 5 && found < 0; ++m)
        for (int q = 3; q <= 13 && found < 0; ++q)
          if (hand(q) == n && theirs(q) <= m) found = q;
      for (int q = 3; q <= 13 && found < 0; ++q)
        if (hand(q) == n && theirs(q) >= 7) found = q;
      if (found >= 0) foundPass = n;
    }
    // A three goes ahead of any pick except a single, unless only one non-three card remains.
    if (threes() > 0 && (foundPass != 1 || handsize() - threes() == 1))
      rank = 2;
    else
      rank = found >= 0 ? found : Mine().Hand.Cards[0].Rank;
  }
  // An absent rank's -1 falls back to index 0.
  choice.HandIndex = std::max(0, FirstOfRank(rank));
  return choice;
}

}  // namespace canasta
