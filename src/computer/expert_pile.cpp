// The Expert's turn start, its evaluations, its decision to take the pile and
// its first meld after taking it.
#include <algorithm>

#include "computer/expert.h"

namespace canasta {

// Clears every per-hand flag and plan, so nothing decided in the last hand reaches the first pile
// decision of this one.
void TExpertPlayer::NewHand(const TGame&) {
  AggressiveTurn = 0;
  BlockWithThrees = 0;
  PileProspect = 0;
  DumpRank = 0;
  PlannedWildcards = 0;
  FirstMeldPlan = 0;
  FirstMeldUrgent = 0;
}

void TExpertPlayer::TurnStart() {
  // With no stock left there is nothing to draw from: every turn is aggressive.
  const double limit = 0.6 * G->Aggressiveness + 10;
  // With Aggressiveness 50 the limit is 40: from 80 cards of stock a draw below 80 falls under 40
  // about half the time, and once stock() is at or below the limit every draw below stock() does.
  AggressiveTurn = stock() <= 0 || Rng().Below(stock()) < limit;
  // A one-card pile keeps the blocking plan only while at least two threes are held, and drops any
  // rank meant to be dumped.
  if (pilesize() == 1) {
    BlockWithThrees = BlockWithThrees && threes() >= 2;
    DumpRank = 0;
  }
  const int left = stock() + pilesize();
  // Integer division sets the bar: with 41 cards left it is (77 - 41) / 2 + 21 = 39 cards between
  // PlayerCount() and PlayerMeldCards(); with 62 or more left the flag is never set.
  FirstMeldUrgent = left < 62 && Mine().MeldValue == 0 &&
                    PlayerCount() + PlayerMeldCards() >= (77 - left) / 2 + 21;
}

// Counts the hand cards that fit nowhere: a rank at two (hand plus meld) takes one wildcard, a
// rank at three or more keeps its hand cards, spare wildcards and more than two threes are useful
// too. Example: two pairs, one wildcard and two loose cards give spare -1, dead 2 and Count 4,
// since the uncovered pair's two cards count as dead.
TExpertPlayer::TDead TExpertPlayer::DeadCards() {
  const int b = threes();
  int p = 0, held = 0;
  for (int q = 3; q <= 13; ++q) {
    if (hand(q) + meld(q) == 2) ++p;
    if (hand(q) + meld(q) >= 3) held += hand(q);
  }
  const int spare = wild() - p;
  int dead = handsize() - 3 * p - held - spare - (b > 2 ? b : 0);
  TDead result;
  result.Yes = spare >= 0 && (dead == 0 || dead == 1);
  result.Count = spare < 0 ? dead + 2 * -spare : dead;
  return result;
}

// True for a rank of at least four naturals that all wildcards bring to seven only with the pile's
// cards: hand 2, nat 1, pile 2 and 2 wildcards give 7, but only 5 without the pile.
bool TExpertPlayer::PileProspectTest() {
  for (int q = 3; q <= 13; ++q) {
    const int t = hand(q) + nat(q) + pile(q);
    if (t >= 4 && t + wild() >= 7 && t + wild() - pile(q) < 7 && meld(q) < 7) return true;
  }
  return false;
}

// Greedy plan from Mine().MeldValue: first rank d with its hand cards, then natural triples
// highest first, then wildcards on triples, pairs with one wildcard each, and wildcards on triples
// again, each stage stopping at the target. Sets FirstMeldPlan: 1 when naturals alone reach it, 2
// when wildcards are needed, 0 when short.
TExpertPlayer::TPlan TExpertPlayer::PlanFirstMeld(int d, bool prospect, bool withPile) {
  int j = jokers(), s = twos();
  int32_t points = Mine().MeldValue;
  int used = 0, w = 0;
  const int32_t target = InitialMinimum;
  // Spends a joker (50) while any is left, then a two (20); callers check j + s first.
  auto useWildcard = [&]() {
    if (j > 0) {
      points += 50;
      --j;
    } else {
      points += 20;
      --s;
    }
  };
  if (d != 0) {
    points += RankPoints(d) * hand(d);
    used = hand(d);
    // The pair of d counts one planned wildcard even when none is left to pay for it.
    if (hand(d) == 2) {
      if (j + s > 0) useWildcard();
      w = 1;
    }
  }
  for (int q = 3; q <= 13 && points < target; ++q) {
    if (hand(q) >= 3 && q != d) {
      points += RankPoints(q) * hand(q);
      used += hand(q);
    }
  }
  // Points and wildcards before any wildcard on triples or pairs, kept for a plan that needs no
  // wildcards.
  const int32_t p1 = points;
  const int w1 = w;
  auto wildcardsOnTriples = [&]() {
    for (int q = 13; q >= 3 && points < target && j + s > 0; --q) {
      if (hand(q) < 3) continue;
      // Under the natural-pair rule no wildcard goes onto a triple; otherwise up to three per
      // triple.
      for (int k = 0; k < 3 && j + s > 0 && points < target && !G->Rules.NaturalPair; ++k) {
        useWildcard();
        ++w;
      }
    }
  };
  wildcardsOnTriples();
  for (int q = 13; q >= 3 && points < target && j + s > 0; --q) {
    if (hand(q) != 2 || q == d) continue;
    points += 2 * RankPoints(q);
    useWildcard();
    used += 2;
    ++w;
  }
  // A second pass spends what the pairs left on the triples.
  wildcardsOnTriples();

  if (p1 >= target) {
    FirstMeldPlan = 1;
    // A naturals-only plan reports the wildcard count from before the wildcard stages.
    w = w1;
  } else if (points >= target) {
    FirstMeldPlan = 2;
  } else {
    FirstMeldPlan = 0;
    points = 0;
  }
  // Planned wildcards not covered by the pile's cards of ranks 0 and 1.
  const int wd = w - pile(0) - pile(1);
  const int n = needed(), ps = pilesize();
  // Taking the pile must leave cards: with 12 in hand, a pile of 10 and needed() 1, used + w may
  // be at most 12 + 10 - 9 - 3 = 10.
  const bool cardsOk = !withPile || used + w <= handsize() + ps - 9 - 3 * n || (n == 1 && prospect);
  bool wildOk = n == 2;
  // With one canasta needed the wildcards allowed grow with the pile: for a target of 120 or more
  // a pile of 8 allows 2 - 0 - 1 = 1, a pile of 5 allows none.
  if (n == 1) {
    if (target < 90)
      wildOk = wd <= (ps > 14 ? 1 : 0);
    else if (target < 120)
      wildOk = wd <= (ps < 7 ? 0 : 1);
    else
      wildOk = wd <= 2 - (ps < 6 ? 1 : 0) - (ps < 11 ? 1 : 0);
    wildOk = wildOk || ps > 19;
  }
  TPlan plan;
  plan.Wildcards = w;
  // Without the pile the plan may fall 5 points short of the target.
  plan.Yes = cardsOk && wildOk && points >= target - (withPile ? 0 : 5);
  return plan;
}

// Whether the first meld could still be made with one card of rank q fewer: true once melded,
// false when none is held.
bool TExpertPlayer::FirstMeldWithout(int q) {
  if (Mine().MeldValue > 0) return true;
  if (hand(q) == 0) return false;
  // PlanFirstMeld overwrites FirstMeldPlan, so the value is kept and put back.
  const int32_t savedPlan = FirstMeldPlan;
  // Counts only: the card leaves the hand for the question and comes back
  // (the plan without the pile never looks at the hand size).
  Suppose(q, -1, false);
  const bool yes = PlanFirstMeld(0, false, false).Yes;
  Suppose(q, +1, false);
  FirstMeldPlan = savedPlan;
  return yes;
}

// True when the pile is worth fighting for; the early exits answer false whatever the ranks say.
bool TExpertPlayer::PileImportant() {
  if (pilesize() == 0) return false;
  const int r = G->State().DiscardPile.Top().Rank;
  int near = 0, big = 0, pairs = 0;
  for (int q = 3; q <= 13; ++q) {
    if (hand(q) + meld(q) == 3) ++near;
    if (hand(q) + meld(q) >= 4) ++big;
    if (hand(q) >= 2) ++pairs;
  }
  const bool potential = (near >= 1 && near + wild() >= 3) || (big >= 1 && big + wild() >= 2);
  if (FirstMeldUrgent) return false;
  // Without a meld or a rank to dump, the pile matters only if a first meld can be planned from
  // the hand alone.
  if (Mine().MeldValue == 0 && DumpRank == 0 && !PlanFirstMeld(0, false, false).Yes) return false;
  if (PlayerCount() + PlayerMeldCards() + TheirWildcardsAndThrees() > 25) return false;
  // Cards of the top's rank seen outside the pile; with the pile's they must stay under seven, or
  // reach seven without them.
  const int seen = known(r) + theirs(r);
  const bool quiet = (needed() != 2 || pairs < 5) && (potential || canastas() > 0) &&
                     pilesize() < 20 && (handsize() < 20 || canastas() < needed()) &&
                     (seen + pile(r) < 7 || seen >= 7);
  return !quiet;
}

// Adds (sign +1) or removes (sign -1) every card but the top, the last index; callers pair the two
// calls.
void TExpertPlayer::AddPileBelowTop(int sign) {
  const TCardPile& p = G->State().DiscardPile;
  // Every card below the top, red threes too: a red three thrown under the
  // freeze rule is taken with the pile and counts as a card to place.
  for (int i = 0; i + 1 < p.Count; ++i) {
    Suppose(p.Cards[i].Rank, sign);
  }
}

// Looks for the highest rank of at least four naturals, the top card not counted, that wildcards
// bring to seven; with fewer than three in hand the wildcards planned for pairs are taken off
// first.
bool TExpertPlayer::CanastaPlanRule(int r, int pairs, bool ok) {
  int target = 0;
  for (int q = 13; q >= 3 && target == 0; --q) {
    const int n = hand(q) + pile(q) + meld(q) - (q == r ? 1 : 0);
    if (n >= 4 && wild() + n >= 7) target = q;
  }
  bool plan = target != 0;
  if (plan && hand(target) < 3)
    plan = wild() + hand(target) + pile(target) + meld(target) - pairs - (target == r ? 1 : 0) >= 7;
  if (!ok) return false;
  if (plan) return true;
  // Without a plan the refusal bar is 25 / pilesize²: 1 for a pile of five, 0.25 for ten, so
  // bigger piles are taken more often.
  const double p2 = static_cast<double>(pilesize()) * pilesize();
  return !(Rng().Real() <= 25.0 / p2);
}

bool TExpertPlayer::WantDiscardPile() {
  if (pilesize() == 0) return false;
  const TCard t = G->State().DiscardPile.Top();
  const int r = t.Rank;
  // When the top card does not count toward the meld, its points are added to the minimum to
  // reach.
  InitialMinimum = MinimumMeld(Mine().Score) + (G->Rules.TopCardCounts ? 0 : t.Points);
  const bool isFrozen = frozen();
  if (!CanTakeDiscardPile(t, isFrozen)) return false;
  PileProspect = PileProspectTest();
  // Dead cards before the top joins the hand, compared later with the count after the whole pile.
  const int before = DeadCards().Count;

  // The rest of the decision sees the top card in the hand.
  Suppose(r, +1);
  // Counts are refreshed after each supposition, and both are undone before returning.
  Count();
  bool ok = true;
  PlannedWildcards = 0;
  if (Mine().MeldValue == 0) {
    const TPlan plan = PlanFirstMeld(r, PileProspect, true);
    ok = plan.Yes;
    PlannedWildcards = plan.Wildcards;
  }
  const bool answer = DecideWithPile(t, ok, before, isFrozen);
  Suppose(r, -1);
  Count();
  return answer;
}

bool TExpertPlayer::DecideWithPile(const TCard& t, bool ok, int before, bool isFrozen) {
  const int r = t.Rank;
  // An important pile is taken only without threes or a rank to dump, and never early or small
  // when it holds no wildcards.
  if (PileImportant()) {
    const bool everyWildNeeded =
        (twos() == 0 || !FirstMeldWithout(1)) && (jokers() == 0 || !FirstMeldWithout(0));
    return ok && threes() == 0 && DumpRank == 0 &&
           (handsize() < 25 || PlayerCount() > 20 || everyWildNeeded) &&
           !((stock() > 70 || pilesize() < 3) && pile(0) + pile(1) == 0);
  }
  AddPileBelowTop(+1);
  // Dead cards as if the whole pile were in hand.
  const int after = DeadCards().Count;
  AddPileBelowTop(-1);

  if (BlockWithThrees) {
    const bool allow = !Aggressive() || canastas() < needed() || before > 2 || after <= before + 1;
    // Keeps the pile out when the top's rank is weak in hand and unmelded or frozen.
    const bool keepOut = hand(r) < 3 && (meld(r) == 0 || isFrozen) &&
                         (canastas() < needed() || pilesize() < 8 / needed());
    return ok && ((threes() == 0 && DumpRank == 0 && allow && !keepOut) ||
                  (PileProspect && (hand(r) >= 3 || (meld(r) >= 1 && !isFrozen))));
  }

  bool answer = false;
  const int s = hand(r) + meld(r) + pile(r);
  // Stock cap: 61 with one canasta needed, 76 with two.
  const int cap = 15 * needed() + 46;
  // The first branch that matches decides.
  if (canastas() < needed() && G->Rules.CanastaRequired) {
    answer = CanastaPlanRule(r, PlannedWildcards, ok);
  } else if (Aggressive() && canastas() >= needed() && before < 3) {
    answer = ok && after <= before + 1;
  } else if (s > 4 && meld(r) < 7 && s + wild() > 7) {
    answer = ok;
  } else if (needed() == 2 &&
             ((pilesize() >= 3 && (meld(r) >= 1 || hand(r) >= 3)) ||
              (pilesize() >= 6 && (meld(r) >= 1 || (hand(r) == 2 && wild() >= 1))))) {
    answer = ok;
  } else if (meld(r) == 0 || isFrozen) {
    if (hand(r) >= 4)
      answer = ok && stock() <= cap;
    else if (hand(r) == 3)
      answer = ok && pilesize() >= 15 - 7 * needed() && stock() <= cap;
  } else {
    answer = ok && pilesize() >= 4;
  }
  // With one canasta needed and 68 or more cards of stock, the pile is never taken.
  if (needed() == 1 && stock() >= 68) answer = false;
  return answer;
}

void TExpertPlayer::TakePile() {
  DumpRank = 0;
  const TCard top = TakeTopOfPile();
  Count();
  const int r = top.Rank;
  // Without a meld yet, the top starts the first meld; a pair in hand had one wildcard planned for
  // it, taken off before the pairs' pass.
  if (meld(r) < 3 && Mine().MeldValue == 0) {
    if (hand(r) == 2) --PlannedWildcards;
    MeldRank(r, 0);
    FirstMeldAfterTake();
  } else if (meld(r) < 3) {
    MeldRank(r, 3);
  } else if (!frozen() && (!G->Rules.NaturalPair || !G->Rules.AddExistingMeld)) {
    MeldRank(r, 1);
  } else {
    MeldRank(r, 3);
  }
  PileProspect = 0;
  // The rest's taking ends the pile's freeze.
  TakeRestOfPile();
}

// Melds triples highest first while short, then the marked ranks again, then pairs as planned,
// then wildcards onto melds of eight naturals down to three, at most four per meld; counts are
// refreshed before each look.
void TExpertPlayer::FirstMeldAfterTake() {
  auto short_ = [&]() { return Mine().MeldValue < InitialMinimum; };
  bool marked[ColumnCount] = {};
  for (int q = 13; q >= 3 && short_(); --q) {
    Count();
    if (hand(q) >= 3) {
      marked[q] = true;
      MeldRank(q, 3);
    }
  }
  for (int q = 13; q >= 3 && short_(); --q)
    if (marked[q]) MeldRank(q, 0);
  if (FirstMeldPlan == 2) {
    int pairs = 0;
    for (int q = 13; q >= 3 && short_() && pairs < PlannedWildcards; --q) {
      Count();
      if (hand(q) == 2) {
        MeldRank(q, 0);
        ++pairs;
      }
    }
  }
  Count();
  int left = jokers() + twos();
  for (int n = 8; n >= 3 && short_(); --n) {
    for (int q = 13; q >= 3 && short_(); --q) {
      Count();
      if (meld(q) == 0 || meld(q) + pile(q) != n) continue;
      for (int k = 0; k < 4 && left > 0 && short_(); ++k) {
        MeldWildcardOnto(q);
        --left;
      }
    }
  }
}

}  // namespace canasta
