/*
 * Advanced level's decisions, replacing Beginner routines through virtual overrides while keeping
 * Beginner's turn shape. WantDiscardPile adds the pile's top card to the counts with Suppose and
 * asks FirstMeldPossible, which here keeps seven cards back and limits pairs by the minimum. It
 * lets Rng decide close calls, with thresholds that shrink with the square of the pile size, and
 * takes the what-if back before returning. MeldTopCardOfPile fills a whole canasta when
 * CanastaFirstMeld names the top card's rank, and ChooseDiscard follows a different order above
 * and below six pile cards.
 */
#include "computer/advanced.h"

#include <algorithm>

namespace canasta {

// Melds from the hand's last card of the rank backwards; only natural ranks (3 and up) get a
// wildcard to lift a two-card meld to three.
void TAdvancedPlayer::MeldRank(int rank) {
  MeldCardsOfRank(rank, 0, true);
  Count();
  if (rank >= 3 && meld(rank) == 2) MeldWildcardOnto(rank);
}

TBeginnerPlayer::TFirstMeld TAdvancedPlayer::FirstMeldPossible() {
  TFirstMeld result;
  int32_t points = Mine().MeldValue;
  int cards = 0;
  // Groups of three or more count whole, lowest rank first, and the scan stops once the minimum is
  // met.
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
      // Each pair takes one wildcard, jokers first: a pair of a 10-point rank adds 20+50 = 70 with
      // a joker, 20+20 = 40 with a two.
      points += 2 * RankPoints(q) + (j > 0 ? 50 : 20);
      if (j > 0)
        --j;
      else
        --w;
      cards += 3;
      ++result.Pairs;
    }
  }
  // Pairs allowed in a first meld: none below a minimum of 90, one below 120, any number from 120
  // up.
  const int maxPairs = InitialMinimum < 90 ? 0 : InitialMinimum < 120 ? 1 : 1000;
  // cards < handsize()-6 keeps at least seven cards in hand: with 12 cards, at most 5 may be
  // melded.
  result.Possible = cards < handsize() - 6 && points >= InitialMinimum && result.Pairs <= maxPairs;
  return result;
}

// Ranks are scanned downward, so the lowest qualifying rank is returned. j is shared across ranks:
// jokers valued for a higher rank count as 20-point twos for the next. Example: five naturals at
// 10 points plus one joker and one two give 50+50+20 = 120.
int TAdvancedPlayer::CanastaFirstMeld() {
  int j = jokers();
  int found = 0;
  for (int q = 13; q >= 3; --q) {
    if (hand(q) < 4 || hand(q) + wild() < 7) continue;
    int32_t value = RankPoints(q) * hand(q);
    for (int k = hand(q); k < 7; ++k) {
      if (j > 0) {
        value += 50;
        --j;
      } else {
        value += 20;
      }
    }
    if (value >= InitialMinimum) found = q;
  }
  return found;
}

void TAdvancedPlayer::MeldTopCardOfPile(int rank) {
  const int target = Mine().MeldValue == 0 ? CanastaFirstMeld() : 0;
  if (target != 0 && target == rank) {
    MeldRank(rank);
    Count();
    // Wildcards go on one at a time, with a recount after each, until seven or none are left.
    while (meld(rank) < 7 && wild() > 0) {
      MeldWildcardOnto(rank);
      Count();
    }
  } else {
    MeldRank(rank);
  }
}

bool TAdvancedPlayer::WantDiscardPile() {
  if (pilesize() == 0) return false;
  const TCard t = G->State().DiscardPile.Top();
  const int r = t.Rank;
  // The minimum for this score, raised by the top card's points unless the rules count that card
  // toward it.
  InitialMinimum = MinimumMeld(Mine().Score) + (G->Rules.TopCardCounts ? 0 : t.Points);
  TargetRank = 0;
  if (!CanTakeDiscardPile(t, frozen())) return false;

  // The top card is looked at as if it were in the hand already.
  Suppose(r, +1);
  Count();
  const bool ok = Mine().MeldValue > 0 || FirstMeldPossible().Possible;
  const int pairs = Mine().MeldValue > 0 ? 0 : FirstMeldPossible().Pairs;
  bool answer;
  // 25/p2 is 1 at five cards and 0.25 at ten, so a big pile is refused less often.
  const double p2 = static_cast<double>(pilesize()) * pilesize();
  if (canastas() < needed() && G->Rules.CanastaRequired) {
    for (int q = 13; q >= 3 && TargetRank == 0; --q) {
      // The supposed top card sits in both hand(q) and pile(q), so its rank loses one.
      const int n = hand(q) + pile(q) + meld(q) - (q == r ? 1 : 0);
      if (n >= 4 && wild() + n >= 7) TargetRank = q;
    }
    bool plan = TargetRank != 0;
    if (plan && hand(TargetRank) < 3) {
      const int q = TargetRank;
      plan = wild() + hand(q) + pile(q) + meld(q) - pairs - (q == r ? 1 : 0) >= 7;
    }
    if (!ok)
      answer = false;
    else if (plan)
      answer = true;
    else
      answer = !(Rng().Real() <= 25.0 / p2);
  } else {
    const double rand = Rng().Real();
    const int s = hand(r) + meld(r) + pile(r);
    // A rank that can reach seven is taken when three are in hand or on the table. Otherwise, with
    // chance 16/p2, only three in hand will do.
    if (s >= 4 && s + wild() >= 7)
      answer = ok && (hand(r) >= 3 || meld(r) >= 3);
    else if (rand <= 16.0 / p2)
      answer = ok && hand(r) >= 3;
    else
      answer = ok && (hand(r) >= 3 || meld(r) >= 3);
  }
  // Every Suppose takes itself back before the answer leaves.
  Suppose(r, -1);
  Count();
  return answer;
}

// Unlike Beginner's version, nothing is held back: each rank that fits the budget is melded whole.
// With budget 5 and three cards each of ranks 13 and 12, rank 13 goes and leaves 2, and rank 12 is
// skipped.
void TAdvancedPlayer::MeldForGoingOut(int budget) {
  Count();
  for (int q = 13; q >= 3; --q) {
    const int h = hand(q);
    if (!(((meld(q) >= 1 && h >= 1) || h >= 3) && h <= budget)) continue;
    budget -= h;
    if (h >= (meld(q) > 0 ? 1 : 3)) MeldCardsOfRank(q, 0, false);
  }
}

void TAdvancedPlayer::GoOutWithPairs() {
  Count();
  const int b = threes();
  int p = 0;
  for (int q = 3; q <= 13; ++q)
    if (hand(q) == 2) ++p;
  const int spare = wild() - p;
  // rest is what remains after each pair with one wildcard, the spare wildcards and any group of
  // threes; it must be 0 or 1. Ten cards with two pairs, three wildcards and three threes give
  // 10-6-1-3 = 0.
  const int rest = handsize() - 3 * p - spare - (b > 2 ? b : 0);
  if (spare < 0 || (rest != 0 && rest != 1)) return;
  for (int q = 13; q >= 3; --q) {
    Count();
    if (hand(q) == 2) MeldRank(q);
  }
  if (b > 2) MeldRank(2);
  PlaceSpareWildcards(spare);
}

void TAdvancedPlayer::Melding() {
  if (Mine().MeldValue == 0 && FirstMeldPossible().Possible) MakeFirstMeld();
  Count();
  if (Mine().MeldValue > 0) CompleteCanastas();
  Count();
  // While canastas are required and still short, cards stay in hand.
  if (canastas() < needed() && G->Rules.CanastaRequired) return;
  if (canastas() < needed()) {
    // Once the opponent has the canastas and fewer than seven cards, all but six cards are melded.
    if (theircanastas() >= needed() && Mine().MeldValue > 0 && Theirs().Hand.Count < 7)
      MeldForGoingOut(handsize() - 6);
    return;
  }
  const double rand = Rng().Real();
  const int h = Theirs().Hand.Count;
  // Goes out when many cards are on their side, own cards are few, by chance 16/(h*h+1) (1.6 at
  // three cards, 0.32 at seven), or with two cards left.
  if (Theirs().Melds.Count + h > 30 || Mine().Melds.Count + handsize() < 7 ||
      rand < 16.0 / (h * h + 1) || handsize() == 2) {
    MeldForGoingOut(handsize());
    GoOutWithPairs();
  }
}

TDiscardChoice TAdvancedPlayer::ChooseDiscard() {
  Count();
  TDiscardChoice choice;
  auto pick = [&](int rank) { choice.HandIndex = FirstOfRank(rank); };
  // Twos go before jokers. A rank not in hand gives -1, caught at the end.
  auto pickWildcard = [&]() { pick(twos() > 0 ? 1 : 0); };
  // Without adding to a canasta, the opponent's complete canasta cannot take the card.
  const bool openCanastas = !G->Rules.AddToCanasta;
  auto unusable = [&](int q, int limit) {
    return theirs(q) <= limit || (theirs(q) >= 7 && openCanastas);
  };

  if (handsize() == 1) {
    choice.HandIndex = 0;
  } else if (wild() >= 3 && wild() >= handsize() - 4 && (frozen() || canastas() < needed())) {
    pickWildcard();
  } else if (pilesize() > 5) {
    if (threes() > 0) {
      pick(2);
      return choice;
    }
    for (int q = 3; q <= 13; ++q) {
      const int h = hand(q);
      // Singles, fours and fives of ranks the opponent holds under three of, or has closed, go
      // first.
      if ((h == 1 || h == 4 || h == 5) && (theirs(q) < 3 || (theirs(q) >= 7 && openCanastas))) {
        pick(q);
        return choice;
      }
    }
    int chosen = 0;
    // The opponent's allowed count grows level by level. Within a level, the rank with the fewest
    // cards in hand wins, the lowest rank on ties.
    for (int level = 0; level <= 15 && chosen == 0; ++level)
      for (int q = 3; q <= 13; ++q)
        if (hand(q) > 0 && unusable(q, level) && (chosen == 0 || hand(q) < hand(chosen)))
          chosen = q;
    if (chosen != 0) {
      // With the opponent under ten cards and holding two or more of that rank, a wildcard is
      // thrown instead, unless the pile is frozen.
      if (wild() > 0 && Theirs().Hand.Count < 10 && theirs(chosen) >= 2 && !frozen())
        pickWildcard();
      else
        pick(chosen);
    } else {
      choice.HandIndex = 0;
    }
  } else {
    // n is the rank's total in hand and on own melds. Each pass scans from rank 3 up 80% of the
    // time, else from 13 down.
    for (int n = 1; n <= 15 && choice.HandIndex < 0; ++n) {
      const bool up = Rng().Real() < 0.8;
      for (int k = 0; k < 11; ++k) {
        const int q = up ? 3 + k : 13 - k;
        if (hand(q) == 0 || hand(q) + meld(q) != n) continue;
        if (hand(q) >= 2 && threes() > 0) {
          pick(2);
          break;
        }
        // A rank the opponent has six of is skipped.
        if (theirs(q) == 6) continue;
        pick(q);
        break;
      }
    }
    if (choice.HandIndex < 0) {
      if (threes() > 0)
        pick(2);
      else
        choice.HandIndex = 0;
    }
  }
  if (choice.HandIndex < 0) choice.HandIndex = 0;
  return choice;
}

}  // namespace canasta
