// The Expert's discard choice: blocking with black threes, dumping
// wildcards, a red three off its own table under the freeze rule, the rank it
// started to throw, and a safety search over what the player has shown.
#include <algorithm>

#include "computer/expert.h"

namespace canasta {

// Tries a series of steps, most of which act only while no rank is chosen yet. The result is
// either the first hand card of the chosen rank (index 0 when none is found) or a red three taken
// off the side's own melds.
TDiscardChoice TExpertPlayer::ChooseDiscard() {
  Count();
  TDiscardChoice choice;
  int chosen = -1;  // rank picked from the hand
  // True in 8 of 10 draws. When dumping wildcards it prefers rank 1 while any are held, otherwise
  // rank 0, and falls back to rank 1.
  const bool twoFirst = Rng().Below(10) < 8;
  auto wildcardRank = [&]() { return twoFirst && twos() > 0 ? 1 : jokers() > 0 ? 0 : 1; };
  auto pick = [&](int rank) {
    // A rank is only taken if the hand holds it, so a step naming an absent rank leaves the choice
    // open.
    if (hand(rank) > 0) chosen = rank;
  };
  const bool isFrozen = frozen();
  // Multiplies the other side's counts, so they only weigh when the pile is not frozen.
  const int notfrozen = isFrozen ? 0 : 1;
  const int ph = PlayerCount(), pm = PlayerMeldCards();

  if (BlockWithThrees && threes() >= 1) pick(2);
  if (chosen < 0 && handsize() == 1) chosen = Mine().Hand.Cards[0].Rank;
  // Wildcards beyond twice the needed canastas plus two are dumped: with one canasta needed, that
  // means more than 4.
  if (chosen < 0 && wild() > 2 * needed() + 2 && (isFrozen || canastas() < needed()))
    pick(wildcardRank());
  // Returns at once, because the red three comes from the melds, not the hand.
  if (chosen < 0 && meld(2) >= 1 && needed() == 2 && Mine().MeldValue == 0 && handsize() <= 13 &&
      G->Rules.ThreeBlock) {
    const TCardPile& melds = Mine().Melds;
    for (int i = 0; i < melds.Count; ++i) {
      if (!IsRedThree(melds.Cards[i].Code)) continue;
      choice.FromMelds = true;
      choice.MeldIndex = i;
      return choice;
    }
  }
  // The remembered rank is kept while it can still be thrown without spoiling the first meld;
  // otherwise it is forgotten.
  if (chosen < 0) {
    if (DumpRank != 0 && hand(DumpRank) >= 1 && FirstMeldWithout(DumpRank))
      pick(DumpRank);
    else
      DumpRank = 0;
  }
  bool stepSix = false;
  if (chosen < 0) {
    if (PileImportant()) {
      if (threes() >= 1) {
        pick(2);
      } else if (handsize() >= 12 && ph < 21 && wild() > 0) {
        const int preferred = twoFirst ? 1 : 0;
        if (hand(preferred) > 0 && FirstMeldWithout(preferred))
          pick(preferred);
        else if (hand(1 - preferred) > 0 && FirstMeldWithout(1 - preferred))
          pick(1 - preferred);
      }
      // Each round takes the largest count below `limit`, skipping frozen pairs, and tries the
      // ranks with that count that the other side has not shown twice. Lowering `limit` to that
      // count ends the loop: with counts 3, 3 and 1, the 3s are tried first, then the 1.
      for (int limit = 9; chosen < 0;) {
        int largest = 0;
        for (int q = 3; q <= 13; ++q)
          if (hand(q) > 0 && hand(q) < limit && !(isFrozen && hand(q) == 2))
            largest = std::max(largest, hand(q));
        if (largest == 0) break;
        for (int q = 3; q <= 13 && chosen < 0; ++q) {
          if (hand(q) != largest || (isFrozen && hand(q) == 2)) continue;
          if (notfrozen * theirs(q) + known(q) < 2 && FirstMeldWithout(q)) {
            pick(q);
            DumpRank = static_cast<uint8_t>(q);
          }
        }
        limit = largest;
      }
    }
    stepSix = true;
  }
  // This step does not check `chosen`, so it can replace a rank picked by the pile step above.
  if (stepSix && (wild() >= 4 || (wild() >= 1 && canastas() >= needed())) &&
      ph - known(0) - known(1) - known(2) < 8 && pm >= 20 && !isFrozen && !BlockWithThrees)
    pick(wildcardRank());

  if (chosen < 0) {
    // Ranks are taken by their hand-plus-meld count, smallest first; `level` moves past each count
    // that yields nothing, and any count above 8 ends the search.
    const bool skipFilter = canastas() < needed() && notfrozen * pm + ph > 25;
    int level = 0, m = 0;
    for (;;) {
      m = 1000;
      for (int q = 3; q <= 13; ++q)
        if (hand(q) + meld(q) > level) m = std::min(m, hand(q) + meld(q));
      if (m > 8) break;
      if (m >= 2 && threes() >= 1 && stock() < 70) {
        pick(2);
        break;
      }
      // Within one count, ranks are tried by how little the other side has shown of them. `bound`
      // lowers the next round's limit, and shown counts above 8 stop it.
      for (int bound = 1; chosen < 0;) {
        int best = -1000;
        for (int q = 3; q <= 13; ++q) {
          if (hand(q) + meld(q) != m) continue;
          const int v = -(notfrozen * theirs(q) + known(q));
          if (v < bound) best = std::max(best, v);
        }
        if (best == -1000) break;
        for (int q = 3; q <= 13; ++q) {
          if (hand(q) + meld(q) != m || -(notfrozen * theirs(q) + known(q)) != best) continue;
          const int seen = theirs(q) + known(q);
          if (skipFilter || (isFrozen && known(q) < 2) || seen + pile(q) < 6 || seen >= 7) {
            pick(q);  // a rank only on the table picks nothing
            break;
          }
        }
        if (best < -8) break;
        bound = best;
      }
      if (chosen >= 0) break;
      level = m;
    }
    // If nothing is found, a rank the other side holds with wildcards is taken.
    if (chosen < 0 && m > 8) {
      for (int q = 3; q <= 13 && chosen < 0; ++q)
        if (hand(q) > 0 && theirnat(q) != theirs(q)) pick(q);
    }
    if (chosen >= 0) DumpRank = static_cast<uint8_t>(chosen);
  }

  if (chosen < 0) {
    if (threes() >= 1 && stock() < 70) {
      pick(2);
    } else {
      // Otherwise the highest rank in the hand, going down to rank 0.
      for (int q = 13; q >= 0 && chosen < 0; --q) pick(q);
    }
  }

  // Never hand the player its last card when it can meld it.
  if (pilesize() == 0 && ph == 1 && chosen >= 0 && theirs(chosen) > 0) {
    // Prefers the lowest rank the player holds none of, and otherwise the highest rank in the
    // hand.
    int guard = -1;
    for (int q = 3; q <= 13 && guard < 0; ++q)
      if (hand(q) > 0 && theirs(q) == 0) guard = q;
    for (int q = 13; q >= 0 && guard < 0; --q)
      if (hand(q) > 0) guard = q;
    chosen = guard;
  }
  // A negative FirstOfRank falls back to index 0.
  choice.HandIndex = chosen >= 0 ? FirstOfRank(chosen) : 0;
  if (choice.HandIndex < 0) choice.HandIndex = 0;
  return choice;
}

}  // namespace canasta
