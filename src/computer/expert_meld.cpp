// The Expert's melding after the draw, going out, and its discard choice.
#include <algorithm>

#include "computer/expert.h"

namespace canasta {

namespace {
// Used by GoOutAtOnce; the other routines write 7.
constexpr int CanastaSize = 7;
}  // namespace

// After melding, a rank of three or higher with exactly two cards on the table gets one wildcard.
void TExpertPlayer::MeldRank(int rank, int limit) {
  MeldCardsOfRank(rank, limit, true);
  Count();
  if (rank >= 3 && meld(rank) == 2) MeldWildcardOnto(rank);
}

void TExpertPlayer::MeldNaturalCanastas() {
  for (int q = 3; q <= 13; ++q) {
    Count();
    // A rank is taken only if its melded cards are all natural and the hand brings it to seven.
    // Before any first meld, seven cards of the rank must also reach InitialMinimum.
    if (hand(q) + meld(q) < 7 || nat(q) != meld(q)) continue;
    if (Mine().MeldValue == 0 && 7 * RankPoints(q) < InitialMinimum) continue;
    MeldRank(q, 0);
  }
}

// Counts, without melding anything, whether the needed canastas and a clean hand can be made now.
// It also requires the aggressive turn flag.
bool TExpertPlayer::GoOutAtOnce() {
  Count();
  int w = wild(), cc = canastas();
  // Ranks are taken by their number of cards, most first; what happens to
  // one depends on that number only, so a count of ranks per number will do.
  constexpr int MostCards = 8;
  int ranksWith[MostCards + 1] = {};
  for (int q = 3; q <= 13; ++q) {
    const int n = hand(q) + meld(q);
    if (n >= 1 && n <= MostCards) ++ranksWith[n];
  }
  // The ranks of four cards or more become canastas while canastas are
  // still needed and the wildcards last, each taking the wildcards it lacks
  // (a rank of eight gives one back): so many of each number at once.
  for (int n = MostCards; n > 3; --n) {
    // Example: with 3 wildcards, 2 canastas needed, none made and two ranks of five, `lacking` is
    // 2 and `completed` is min(2, 2, 3/2) = 1, which leaves 1 wildcard and 1 canasta.
    const int lacking = CanastaSize - n;
    int completed = std::min(ranksWith[n], std::max(0, needed() - cc));
    if (lacking > 0)
      completed = std::min(completed, std::max(0, w / lacking));
    else if (w < lacking)
      completed = 0;
    w -= lacking * completed;
    cc += completed;
  }
  // Every pair needs a wildcard of those left.
  const bool ok = ranksWith[2] <= std::max(w, 0);
  const int singles = ranksWith[1];
  const int t = threes();
  return ok && singles < 2 && (t == 0 || t > 2 || (singles == 1 && t == 1)) && cc >= needed() &&
         Aggressive();
}

void TExpertPlayer::CompleteCanastas() {
  Count();
  // need[q] is the number of wildcards a rank lacks for seven, or -1. It is capped at 3 minus the
  // wildcards already in its column: five cards with three wildcards in hand give 2.
  int need[ColumnCount];
  std::fill(std::begin(need), std::end(need), -1);
  for (int q = 3; q <= 13; ++q) {
    const int hm = hand(q) + meld(q);
    if (hm < 4 || hm + wild() < 7 || meld(q) >= 7) continue;
    const int n = std::max(0, 7 - hm);
    if (n <= 3 - (meld(q) > 0 ? WildcardsInColumn(q) : 0)) need[q] = n;
  }
  // In modest play only ranks needing no wildcards are completed.
  const bool modest = !Aggressive() && canastas() >= needed() && theircanastas() <= canastas() &&
                      wild() < 6 && !DeadCards().Yes;
  const int kMax = modest ? 0 : 3;
  // Cheapest ranks come first and high ranks first within a cost; Count is refreshed for each rank
  // because each meld changes the counts.
  for (int k = 0; k <= kMax; ++k) {
    for (int q = 13; q >= 3; --q) {
      Count();
      if (need[q] != k || k > wild() || hand(q) + k > handsize()) continue;
      need[q] = -1;
      MeldCardsOfRank(q, 0, true);
      for (int i = 0; i < k; ++i) MeldWildcardOnto(q);
    }
  }
}

void TExpertPlayer::MeldForGoingOut(int keep) {
  Count();
  // While canastas are short, 6 × needed + 2 cards stay in hand; otherwise 2 × keep. A hand of 14
  // with 2 canastas short gives a budget of 0.
  int budget = canastas() < needed() ? handsize() - (6 * needed() + 2) : handsize() - 2 * keep;
  for (int q = 13; q >= 3; --q) {
    const int h = hand(q);
    if (!(((meld(q) >= 1 && h >= 1) || h >= 3) && h <= budget)) continue;
    budget -= h;
    if (h >= (meld(q) > 0 ? 1 : 3)) MeldCardsOfRank(q, 0, false);
  }
}

void TExpertPlayer::GoOutWithPairs() {
  Count();
  const int b = threes();
  int p = 0;
  for (int q = 3; q <= 13; ++q)
    if (hand(q) == 2) ++p;
  int spare = wild() - p;
  // Each pair takes three cards with its wildcard, spare wildcards and more than two threes also
  // leave the hand, and at most one card may remain for the discard. Eight cards with two pairs, 3
  // wildcards and no threes leave 8 − 6 − 1 = 1.
  const int rest = handsize() - 3 * p - spare - (b > 2 ? b : 0);
  if (spare < 0 || (rest != 0 && rest != 1)) return;
  for (int q = 13; q >= 3; --q) {
    Count();
    if (hand(q) == 2) MeldRank(q, 0);
  }
  if (b > 2) MeldRank(2, 0);
  Count();
  int room[ColumnCount] = {};
  for (int q = 3; q <= 13; ++q)
    if (meld(q) < 7) room[q] = 2 * nat(q) - meld(q);
  for (int q = 3; q <= 13 && spare > 0; ++q) {
    const int n = std::min(std::max(room[q], 0), spare);
    for (int k = 0; k < n; ++k) MeldWildcardOnto(q);
    spare -= n;
  }
  if (spare <= 0) return;
  // The rest goes onto the lowest completed canasta; without one the
  // wildcards stay in the hand rather than overload a short meld.
  Count();
  for (int q = 3; q <= 13; ++q) {
    if (meld(q) >= 7) {
      for (int k = 0; k < spare && wild() > 0; ++k) MeldWildcardOnto(q);
      return;
    }
  }
}

// A greedy estimate: ranks closest to seven are completed first while wildcards last. K is the
// resulting canasta count, and U counts the wildcards plus the hand cards of the ranks used.
TExpertPlayer::TPotential TExpertPlayer::CanastaPotential() {
  Count();
  TPotential result;
  result.K = canastas();
  int w = wild();
  result.U = wild();
  for (int n = 8; n >= 4 && w >= 0; --n) {
    for (int q = 3; q <= 13; ++q) {
      if (hand(q) + meld(q) != n || meld(q) >= 7 || 7 - n > w) continue;
      w -= 7 - n;
      ++result.K;
      result.U += hand(q);
    }
  }
  return result;
}

bool TExpertPlayer::ScoreRace() {
  // Each total is score + 300 per canasta + the points of the melded cards. The result is true
  // when the other side trails or is below 5000.
  int32_t theirsTotal = Theirs().Score + 300 * theircanastas();
  for (int i = 0; i < Theirs().Melds.Count; ++i) theirsTotal += Theirs().Melds.Cards[i].Points;
  int32_t mine = Mine().Score + 300 * canastas();
  for (int i = 0; i < Mine().Melds.Count; ++i) mine += Mine().Melds.Cards[i].Points;
  return theirsTotal < mine || theirsTotal < 5000;
}

void TExpertPlayer::FinalCheck() {
  Count();
  int rt = 0;
  for (int i = 0; i < Theirs().Melds.Count; ++i)
    if (IsRedThree(Theirs().Melds.Cards[i].Code)) ++rt;
  const int ph = PlayerCount(), pm = PlayerMeldCards();
  // pm == rt means the other side has laid nothing but red threes.
  if (ph < 6 || stock() < 5 || (stock() < 60 && pm == rt && Aggressive())) {
    CompleteCanastas();
    if (stock() < 5 || (ph < 6 && theircanastas() >= needed())) MeldForGoingOut(1);
  }
}

void TExpertPlayer::Melding() {
  // Natural canastas are laid first, so the later counts see them already on the table.
  MeldNaturalCanastas();
  if (GoOutAtOnce()) {
    CompleteCanastas();
    MeldForGoingOut(0);
    GoOutWithPairs();
  }
  Count();
  const int ph = PlayerCount(), pm = PlayerMeldCards();
  if (stock() < 6 ||
      (!FirstMeldUrgent && ((theircanastas() >= needed() && ph < 10) ||
                            (theircanastas() == 0 && needed() == 1 && stock() < 55 && pm < 5)))) {
    CompleteCanastas();
    Count();
    if (canastas() >= needed()) {
      MeldForGoingOut(0);
      GoOutWithPairs();
    }
  }
  // With two canastas needed, the potential decides whether to complete them and whether to go
  // out; rest is the number of cards the potential leaves unused.
  if (needed() == 2) {
    const TPotential pot = CanastaPotential();
    const int rest = handsize() - pot.U;
    if ((pot.K > 1 || stock() < 5) && ((rest != 2 && pot.K > 1) || stock() < 5)) CompleteCanastas();
    if (rest < 2 && pot.K > 1) {
      MeldForGoingOut(0);
      GoOutWithPairs();
    }
  }
  Count();
  const int om = Mine().Melds.Count;
  // When canastas are short and the rules require them, no more melding happens this turn.
  if (canastas() < needed() && G->Rules.CanastaRequired) {
    // nothing more this turn
  } else if (canastas() < needed()) {
    if (theircanastas() >= needed() && ph < 5 && !FirstMeldUrgent &&
        handsize() + om >= 7 * needed() + 10 - 7 * canastas() && Mine().MeldValue > 0)
      MeldForGoingOut(1);
  } else {
    const int notfrozen = frozen() ? 0 : 1;
    // `final` holds back the going-out melds; when it is false and dead cards favour ending, the
    // side melds to go out while ScoreRace holds.
    bool final;
    if (!Aggressive())
      final =
          ph + pm < 35 && notfrozen * om + handsize() > 6 && (theircanastas() < needed() || ph > 3);
    else
      final = theircanastas() < needed() - 1 && ph + pm < 35 && notfrozen * om + handsize() > 14;
    if (!final && DeadCards().Yes && ScoreRace()) {
      MeldForGoingOut(0);
      CompleteCanastas();
      GoOutWithPairs();
    } else {
      FinalCheck();
    }
  }
  Count();
  // With 2 canastas needed, this triggers at a stock of 74 or less. This routine only ever sets
  // the flag.
  if (stock() <= 3 * needed() + 68 && threes() >= 2) BlockWithThrees = 1;
}

}  // namespace canasta
