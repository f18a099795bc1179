/*
 * Samples worlds for the side's hidden information and plays candidate cases out in each of them
 * to pick one. VisibleFingerprint hashes only what the side sees. DealHiddenCards redeals the
 * unseen hand cards and the stock, shaped by TDealWeights when given. TPlayoutExpert plays as the
 * Expert but takes each forced choice of a TPlayoutCase once. TPlayoutSearch::Search spreads cases
 * times worlds over TPlayoutPool, one TTable per worker, then averages per case and lets another
 * case beat the first only by a paired margin across the same worlds.
 */
#include "computer/master_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace canasta {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
  // splitmix64 of the running value and the next item
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h += 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// The count goes in before the cards, so a card moving from the end of one pile to the start of
// the next still changes the hash; each card enters as Code*2+Deck to tell the two decks' copies
// apart.
uint64_t MixCards(uint64_t h, const TCard* cards, int count) {
  h = Mix(h, static_cast<uint64_t>(count));
  for (int i = 0; i < count; ++i) h = Mix(h, cards[i].Code * 2u + cards[i].Deck);
  return h;
}

}  // namespace

// The other hand's cards and the stock's order never enter, so positions that differ only in
// hidden cards share one value.
uint64_t VisibleFingerprint(const TGameState& s, TSide side) {
  const TSideState& mine = s.Side(side);
  const TSideState& theirs = s.Side(Other(side));
  uint64_t h = Mix(0, static_cast<uint64_t>(SideIndex(side)));
  h = MixCards(h, mine.Hand.Cards.data(), mine.Hand.Count);
  h = MixCards(h, mine.Melds.Cards.data(), mine.Melds.Count);
  h = MixCards(h, theirs.Melds.Cards.data(), theirs.Melds.Count);
  h = MixCards(h, s.DiscardPile.Cards.data(), s.DiscardPile.Count);
  h = MixCards(h, theirs.KnownCards.Cards.data(), theirs.KnownCards.Count);
  for (int64_t v : {int64_t{theirs.Hand.Count}, int64_t{s.Stock.Count}, int64_t{mine.Score},
                    int64_t{theirs.Score}, int64_t{mine.MeldValue}, int64_t{theirs.MeldValue},
                    int64_t{s.DiscardFrozen}, int64_t{s.StockExhausted}})
    h = Mix(h, static_cast<uint64_t>(v));
  return h;
}

namespace {

// Weighted sampling without replacement of the hand's cards: each card's key
// is log(u) / weight, the largest keys win (u uniform in (0, 1]).
void DrawWeighted(std::array<uint16_t, 2 * DeckSize>& ids, int count, int handSlots,
                  const TDealWeights& weights, std::mt19937_64& rng) {
  std::array<std::pair<double, uint16_t>, 2 * DeckSize> keyed{};
  for (int i = 0; i < count; ++i) {
    const uint8_t code = static_cast<uint8_t>(ids[i] / 2);
    // A red three gets weight 0 and so the key -HUGE_VAL: it sorts behind every other card and
    // lands in the stock unless the hand slots outnumber the other cards.
    const double w = IsRedThree(code) ? 0.0 : weights.Hand[RankOf(code)];
    // 53 bits of the draw, never zero.
    const double u = (static_cast<double>(rng() >> 11) + 1.0) * 0x1.0p-53;
    // log(u) is at most 0, and a larger weight pulls it towards 0, so heavier ranks tend to win:
    // with u=0.5 weight 1 gives -0.69, weight 0.1 gives -6.9.
    const double key = w > 0 ? std::log(u) / w : -HUGE_VAL;
    keyed[i] = {key, ids[i]};
  }
  // Ties fall to the smaller id, so the same draws always give the same hand.
  std::partial_sort(keyed.begin(), keyed.begin() + handSlots, keyed.begin() + count,
                    [](const auto& a, const auto& b) {
                      return a.first > b.first || (a.first == b.first && a.second < b.second);
                    });
  // partial_sort leaves the cards past handSlots in no fixed order, hence the sort before the
  // stock's shuffle: its order then depends only on the seed.
  for (int i = 0; i < count; ++i) ids[i] = keyed[i].second;
  // The stock's order: shuffled as before.
  std::sort(ids.begin() + handSlots, ids.begin() + count);
  for (int i = count - 1; i > handSlots; --i) {
    const int j = handSlots + static_cast<int>(rng() % static_cast<uint64_t>(i - handSlots + 1));
    std::swap(ids[i], ids[j]);
  }
}

// How often a world that breaks what the other side's play shows is dealt
// again before it is taken as it is.
constexpr int MaxRedeals = 8;
constexpr int TripleCount = 3;

// Three naturals of one rank among the hand's dealt and seen cards.
bool HoldsTriple(const std::array<uint16_t, 2 * DeckSize>& ids, int handSlots,
                 std::array<int, ColumnCount> ranks) {
  // ranks comes by value already holding the seen cards, so each call counts from the seen ranks
  // afresh.
  for (int i = 0; i < handSlots; ++i) ++ranks[RankOf(static_cast<uint8_t>(ids[i] / 2))];
  for (int r = FirstNaturalRank; r < ColumnCount; ++r)
    if (ranks[r] >= TripleCount) return true;
  return false;
}

}  // namespace

// Only the hand slots the side has not seen and every stock slot are rewritten in place; counts of
// hand and stock never change.
void DealHiddenCards(TGameState& s, TSide side, uint64_t seed, const TDealWeights* weights) {
  TCardPile& hand = s.Side(Other(side)).Hand;
  const TKnownCards& known = s.Side(Other(side)).KnownCards;
  // The hand cards the side has seen stay where they are.
  std::array<bool, DeckSize> seen{};
  // The break ties each known card to a single hand slot, so a known card marks exactly one
  // position.
  for (int k = 0; k < known.Count; ++k)
    for (int i = 0; i < hand.Count; ++i)
      if (!seen[i] && hand.Cards[i].Code == known.Cards[k].Code &&
          hand.Cards[i].Deck == known.Cards[k].Deck) {
        seen[i] = true;
        break;
      }
  std::array<TCard*, 2 * DeckSize> slots{};
  int count = 0, handSlots = 0;
  for (int i = 0; i < hand.Count; ++i)
    if (!seen[i]) slots[count++] = &hand.Cards[i];
  handSlots = count;
  for (int i = 0; i < s.Stock.Count; ++i) slots[count++] = &s.Stock.Cards[i];

  std::array<uint16_t, 2 * DeckSize> ids{};
  for (int i = 0; i < count; ++i)
    ids[i] = static_cast<uint16_t>(slots[i]->Code * 2 + slots[i]->Deck);
  // Sorting the ids first makes the deal depend on the set of hidden cards and the seed alone, not
  // on how they lay before.
  std::sort(ids.begin(), ids.begin() + count);
  std::mt19937_64 rng(seed);
  if (weights) {
    std::array<int, ColumnCount> seenRanks{};
    for (int k = 0; k < known.Count; ++k) ++seenRanks[known.Cards[k].Rank % ColumnCount];
    // Each redeal reshuffles the previous draw with the same generator; after MaxRedeals tries a
    // world with a triple is kept.
    for (int deal = 0; deal < MaxRedeals; ++deal) {
      DrawWeighted(ids, count, handSlots, *weights, rng);
      if (!weights->NoTriples || !HoldsTriple(ids, handSlots, seenRanks)) break;
    }
  } else {
    for (int i = count - 1; i > 0; --i) {
      const int j = static_cast<int>(rng() % static_cast<uint64_t>(i + 1));
      std::swap(ids[i], ids[j]);
    }
  }
  // A red three dealt into the hand changes places with a stock card.
  for (int i = 0, swapFrom = count - 1; i < handSlots; ++i) {
    if (!IsRedThree(static_cast<uint8_t>(ids[i] / 2))) continue;
    while (swapFrom >= handSlots && IsRedThree(static_cast<uint8_t>(ids[swapFrom] / 2))) --swapFrom;
    if (swapFrom < handSlots) break;
    std::swap(ids[i], ids[swapFrom--]);
  }
  // Only Code, Rank, Points and Deck are written; other fields of the slot's card stay as they
  // were.
  for (int i = 0; i < count; ++i) {
    TCard& c = *slots[i];
    const TCard made = MakeCard(static_cast<uint8_t>(ids[i] / 2), static_cast<uint8_t>(ids[i] % 2));
    c.Code = made.Code;
    c.Rank = made.Rank;
    c.Points = made.Points;
    c.Deck = made.Deck;
  }
}

// Copies the planning fields and the side of the given Expert, so a playout continues the same
// plans.
TPlayoutExpert::TPlayoutExpert(const TExpertPlayer& memory) {
  AggressiveTurn = memory.AggressiveTurn;
  BlockWithThrees = memory.BlockWithThrees;
  PileProspect = memory.PileProspect;
  DumpRank = memory.DumpRank;
  PlannedWildcards = memory.PlannedWildcards;
  FirstMeldPlan = memory.FirstMeldPlan;
  FirstMeldUrgent = memory.FirstMeldUrgent;
  PlaySide(memory.PlaysSide());
}

void PushToGoOut(TExpertPlayer& level) {
  level.MeldNaturalCanastas();
  level.CompleteCanastas();
  level.MeldForGoingOut(0);
  level.GoOutWithPairs();
}

// The forced choice is cleared before melding, so only the first melding of a playout is forced; a
// choice other than Expert or Push melds nothing.
void TPlayoutExpert::Melding() {
  const std::optional<TMeldingChoice> forced = ForceMelding;
  ForceMelding.reset();
  if (!forced || *forced == TMeldingChoice::Expert) {
    TExpertPlayer::Melding();
  } else if (*forced == TMeldingChoice::Push) {
    PushToGoOut(*this);
  }
}

bool TPlayoutExpert::WantDiscardPile() {
  // The Expert's own answer is asked even when forced, and the force then lapses after one use.
  const bool own = TExpertPlayer::WantDiscardPile();
  if (!ForcePile) return own;
  const bool forced = *ForcePile;
  ForcePile.reset();
  return forced;
}

TDiscardChoice TPlayoutExpert::ChooseDiscard() {
  const TDiscardChoice own = TExpertPlayer::ChooseDiscard();
  if (!ForceDiscard) return own;
  const TDiscardChoice forced = *ForceDiscard;
  ForceDiscard.reset();
  return forced;
}

// --- the pool ---

TPlayoutPool::TPlayoutPool(int threads) {
  // The caller is worker 0; only workers 1 to threads-1 get threads.
  for (int w = 1; w < threads; ++w) threads_.emplace_back([this, w] { Loop(w); });
}

TPlayoutPool::~TPlayoutPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TPlayoutPool::Work(int worker) {
  // fetch_add hands each index to exactly one worker, so no task runs twice and the loop ends once
  // indices reach count_.
  for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*task_)(worker, i);
}

void TPlayoutPool::Loop(int worker) {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // generation_ rises once per Run, so a thread wakes only for a new batch and never reruns
      // the one it finished.
      wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
      if (stop_) return;
      seen = generation_;
    }
    Work(worker);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_all();
  }
}

void TPlayoutPool::Run(int count, const std::function<void(int, int)>& task) {
  // runMutex_ keeps one batch at a time; busy_ counts the background threads that must each finish
  // this generation.
  std::lock_guard run(runMutex_);
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    busy_ = static_cast<int>(threads_.size());
    ++generation_;
  }
  wake_.notify_all();
  Work(0);
  std::unique_lock lock(mutex_);
  // Waiting for busy_ to reach 0 keeps the caller's task alive until no thread can still call it.
  done_.wait(lock, [&] { return busy_ == 0; });
  task_ = nullptr;
}

// --- the playouts ---

namespace {

// Hears the end of the hand on a scratch table.
class TPlayoutEvents : public IMatchEvents {
 public:
  const TGame* Game = nullptr;
  bool Ended = false;
  int32_t Totals[SideCount] = {};
  int32_t Scores[SideCount] = {};
  void HandEnded(const THandResult& hand) override {
    // Only the first hand end counts: totals of the hand and the match scores right after it.
    if (Ended) return;
    Ended = true;
    Totals[0] = hand.Player[RowTotal].Value;
    Totals[1] = hand.Opponent[RowTotal].Value;
    Scores[0] = Game->State().Player().Score;
    Scores[1] = Game->State().Opponent().Score;
  }
};

constexpr int32_t MatchTarget = 5000;

}  // namespace

struct TPlayoutSearch::TTable {
  TSilentHost Host;
  TPlayoutEvents Events;
  TGame Game{Host, Events};
  // The position of a playout before it is copied onto the table: the world
  // last dealt, kept for the other cases of the same search in that world.
  TGameState World;
  uint64_t DealtSearch = 0, DealtWorld = 0;
  // The events read scores from this table's game, so the pointer must be set before any playout.
  TTable() { Events.Game = &Game; }
};

TPlayoutSearch::TPlayoutSearch(int threads) : pool_(std::max(1, threads)) {
  // One table per worker, so the worker index given to a task picks a table nobody else touches.
  for (int w = 0; w < pool_.Workers(); ++w) tables_.push_back(std::make_unique<TTable>());
}

TPlayoutSearch::~TPlayoutSearch() = default;

namespace {

double PlayOut(TPlayoutSearch::TTable& t, uint64_t search, const TPlayoutSearch::TRequest& r,
               const TPlayoutCase& c, uint64_t world) {
  TGame& g = t.Game;
  TPlayoutEvents& events = t.Events;
  // The cards the side cannot see are dealt anew for each world.
  if (t.DealtSearch != search || t.DealtWorld != world) {
    t.World = r.From->State();
    DealHiddenCards(t.World, r.Side, world, r.Weights);
    t.DealtSearch = search;
    t.DealtWorld = world;
  }
  g.CopyPositionFrom(*r.From, t.World);
  g.ConfigureLookAhead(true);
  // Seeded from the world alone, so every case in a world starts its table's random stream alike.
  g.Rng.Seed(Mix(world, 0x5EED));
  events.Ended = false;

  TPlayoutExpert mine(*r.Memory);
  mine.ForcePile = c.TakePile;
  mine.ForceDiscard = c.Discard;
  mine.ForceMelding = c.Melding;
  TExpertPlayer theirs;
  const uint32_t hand = g.HandsStarted();
  if (r.Start == TPlayoutStart::TurnStart)
    g.PlayLevelTurn(mine, r.Side);
  else if (r.Start == TPlayoutStart::Melding)
    g.PlayLevelTurn(mine, r.Side, TTurnFrom::Melding, r.Drew);
  else
    g.PlayLevelTurn(mine, r.Side, TTurnFrom::Discard);
  // Ends at the hand's end, a new hand, MaxPlayoutTurns or cancellation.
  for (int turn = 0; turn < MaxPlayoutTurns && !events.Ended && g.HandsStarted() == hand &&
                     g.State().Player().TurnPhase != PhaseHandOver;
       ++turn) {
    if (r.Cancel && r.Cancel->load(std::memory_order_relaxed)) break;
    const TSide next = g.State().OpponentsTurn ? TSide::Opponent : TSide::Player;
    if (next == r.Side)
      g.PlayLevelTurn(mine, r.Side);
    else
      g.PlayLevelTurn(theirs, next);
  }
  const int me = SideIndex(r.Side), other = 1 - me;
  if (!events.Ended) {
    // Judged by the table as it stands, nobody out.
    return g.ScoreSide(r.Side, WentOutNobody)[RowTotal].Value -
           g.ScoreSide(Other(r.Side), WentOutNobody)[RowTotal].Value;
  }
  double value = events.Totals[me] - events.Totals[other];
  const int32_t mineScore = events.Scores[me], theirScore = events.Scores[other];
  // When either score reaches the target the match winner's side gains or loses MatchEndWeight on
  // top.
  if (mineScore >= MatchTarget || theirScore >= MatchTarget) {
    if (mineScore > theirScore) value += MatchEndWeight;
    if (mineScore < theirScore) value -= MatchEndWeight;
  }
  return value;
}

}  // namespace

double TPlayoutSearch::PlayOne(const TRequest& r, int caseIndex, int world) {
  // A fresh search id each call makes table 0 always deal anew.
  return PlayOut(*tables_[0], ++searches_, r, r.Cases[caseIndex], Mix(r.Seed, world));
}

TPlayoutSearch::TResult TPlayoutSearch::Search(const TRequest& r) {
  TResult result;
  const int cases = static_cast<int>(r.Cases.size());
  result.Means.assign(cases, 0.0);
  if (cases <= 1 || r.Worlds <= 0) {
    // Nothing to compare: a lone case counts as complete with Best left as it is.
    result.Complete = cases == 1;
    return result;
  }
  if (r.Cancel && r.Cancel->load()) return result;
  const int tasks = cases * r.Worlds;
  const uint64_t search = ++searches_;
  std::vector<double> values(tasks, 0.0);
  std::atomic<bool> stopped{false};
  const auto start = std::chrono::steady_clock::now();
  // World-major: a search cut short has tried every case in the same worlds.
  pool_.Run(tasks, [&](int worker, int index) {
    if (stopped.load(std::memory_order_relaxed)) return;
    if (r.Cancel && r.Cancel->load(std::memory_order_relaxed)) {
      stopped = true;
      return;
    }
    if (r.WallCapMs > 0 && (index & 15) == 0 &&
        std::chrono::steady_clock::now() - start > std::chrono::milliseconds(r.WallCapMs)) {
      stopped = true;
      return;
    }
    // Index = world * cases + case, so tasks run world by world and a cut-short search leaves
    // whole worlds.
    const int world = index / cases, c = index % cases;
    values[index] = PlayOut(*tables_[worker], search, r, r.Cases[c], Mix(r.Seed, world));
  });
  // Stopped for any reason: all means stay 0 and Complete false.
  if (stopped || (r.Cancel && r.Cancel->load())) return result;
  for (int i = 0; i < tasks; ++i) result.Means[i % cases] += values[i];
  for (double& m : result.Means) m /= r.Worlds;
  // Another case wins only by a margin the worlds bear out: its gain over
  // the first, world by world, at least MinZ standard errors above nothing.
  for (int c = 1; c < cases; ++c) {
    // The case must beat the current best's mean, then its paired gain over case 0 must pass the
    // test. With four worlds gaining 10, 20, 30, 40: mean 25, variance 500/3, error about 6.45, so
    // it wins when MinZ is below about 3.9.
    if (result.Means[c] <= result.Means[result.Best]) continue;
    double sum = 0, sumSq = 0;
    for (int w = 0; w < r.Worlds; ++w) {
      const double d = values[w * cases + c] - values[w * cases];
      sum += d;
      sumSq += d * d;
    }
    const double n = r.Worlds, mean = sum / n;
    const double variance = n > 1 ? std::max(0.0, (sumSq - n * mean * mean) / (n - 1)) : 0.0;
    const double error = std::sqrt(variance / n);
    if (mean > r.MinZ * error) result.Best = c;
  }
  result.Complete = true;
  return result;
}

}  // namespace canasta
