/*
 * Judges one recorded decision by playing the side's own choice and the Master's alternative
 * candidates through the same sampled worlds and comparing their mean results. Judge rebuilds the
 * positions around the decision in silent games and deals the hidden cards from what the side
 * could see. It then builds a candidate list whose first entry is the side's choice and spreads
 * candidates × worlds playouts over a thread pool, with one search per worker. Per-world
 * differences between the best candidate and the side's choice give a cost and a standard error.
 * VerdictText phrases a marked verdict with CardLabel.
 */
#include "computer/decision_review.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "engine/game.h"

namespace canasta {

namespace {

// Distinct worlds for each kind of decision in the same position.
constexpr uint64_t PileSalt = 0x7265766965770001ull;
constexpr uint64_t MeldingSalt = 0x7265766965770002ull;
constexpr uint64_t DiscardSalt = 0x7265766965770003ull;
// The settings seed is multiplied by this before the XOR, so that small differences in the
// settings seed change many bits of the world seed.
constexpr uint64_t SeedSpread = 0x9E3779B97F4A7C15ull;

// Indexed by RankOf(code), with the joker at index 0.
constexpr const char* RankLabels[] = {"joker", "2", "3",  "4", "5", "6", "7",
                                      "8",     "9", "10", "J", "Q", "K", "A"};
constexpr const char* SuitSigns[] = {"♠", "♣", "♦", "♥"};  // the order of the card codes

// Cards as (code, deck) pairs, sorted, so two piles holding the same physical cards compare equal
// in any order; Gone and the meld comparison in Judge rely on this.
std::vector<std::pair<uint8_t, uint8_t>> SortedIds(const TCardPile& pile) {
  std::vector<std::pair<uint8_t, uint8_t>> ids;
  for (int i = 0; i < pile.Count; ++i) ids.emplace_back(pile.Cards[i].Code, pile.Cards[i].Deck);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The codes of the cards `before` held and `after` does not (each physical
// card once).
std::vector<uint8_t> Gone(const TCardPile& before, const TCardPile& after) {
  // Each card of `before` removes at most one matching id from `rest`. With before {A, B, C} and
  // after {A, C}, only B's code is returned. Cards that appear only in `after` stay in `rest` and
  // are ignored.
  auto rest = SortedIds(after);
  std::vector<uint8_t> gone;
  for (const auto& id : SortedIds(before)) {
    const auto at = std::find(rest.begin(), rest.end(), id);
    if (at != rest.end())
      rest.erase(at);
    else
      gone.push_back(id.first);
  }
  return gone;
}

// The melding a turn made, from the hands before and after it.
TReviewChoice MeldingOf(const TSideState& before, const TSideState& after) {
  // GoOut is tested first, so a turn that empties the hand counts as going out whatever it melded.
  TReviewChoice c;
  c.Cards = Gone(before.Hand, after.Hand);
  c.Kind = after.Hand.Count == 0 ? TReviewChoice::TKind::GoOut
           : c.Cards.empty()     ? TReviewChoice::TKind::Hold
                                 : TReviewChoice::TKind::Meld;
  return c;
}

// The Expert's own check whether the side may take the pile at all (the
// Master searches the pile only where it passes).
class TPileProbe : public TExpertPlayer {
 public:
  // Attach and Count prepare the Expert's counts for this game and side. A take then needs a
  // nonempty pile, a top card takeable under the current freeze, and a take that reaches the meld
  // minimum.
  bool MayTake(TGame& game, TSide side) {
    TLevelMoves sink(game, side);
    Attach(game, sink, side);
    Count();
    return pilesize() > 0 && CanTakeDiscardPile(G->State().DiscardPile.Top(), frozen()) &&
           TakingReachesMinimum();
  }
};

// Labels are joined by single spaces, with none before the first.
std::string CardsLabel(const std::vector<uint8_t>& cards) {
  std::string s;
  for (uint8_t code : cards) s += (s.empty() ? "" : " ") + CardLabel(code);
  return s;
}

}  // namespace

// The joker is tested first, and codes outside 1..JokerCode give "?". The suit is (code - 1) / 13,
// so code 14 takes the second sign, ♣.
std::string CardLabel(uint8_t code) {
  if (code == JokerCode) return RankLabels[0];
  if (code < 1 || code > JokerCode) return "?";
  return std::string(RankLabels[RankOf(code)]) + SuitSigns[(code - 1) / 13];
}

struct TDecisionJudge::TWorker {
  // Each pool worker owns its own search, so parallel playouts share no search state.
  TPlayoutSearch Search{1};
};

// A Threads setting of 0 or less uses the reported core count, and at least 1 when that count is
// 0. One TWorker is made per pool worker and indexed by the worker number that Run passes.
TDecisionJudge::TDecisionJudge(const TReviewSettings& settings)
    : settings_(settings),
      pool_(settings.Threads > 0
                ? settings.Threads
                : std::max(1, static_cast<int>(std::thread::hardware_concurrency()))) {
  for (int w = 0; w < pool_.Workers(); ++w) workers_.push_back(std::make_unique<TWorker>());
}

TDecisionJudge::~TDecisionJudge() = default;

// The playout budget is split evenly among the candidates, with a floor. A budget of 600 over 3
// candidates gives 200 worlds each, while 20 over 3 gives 6, which is raised to ReviewMinWorlds. A
// negative ThinkMs counts as 0.
int32_t TDecisionJudge::WorldsFor(int cases) const {
  const int32_t playouts = std::max(0, settings_.ThinkMs) * MasterPlayoutsPerMs;
  return std::max(ReviewMinWorlds, playouts / std::max(1, cases));
}

TDecisionVerdict TDecisionJudge::Judge(const TGame& rulesFrom, const TDecisionPoint& point,
                                       const std::atomic<bool>* cancel) {
  TDecisionVerdict v;
  v.Kind = point.Kind;
  v.Side = point.Side;
  v.Move = point.Move;
  const TSide side = point.Side;

  // `before` and `after` hold the recorded positions, and `probe` is reloaded from the dealt world
  // for each probe. All three get the same settings below, so playouts and probes run under the
  // same options.
  TSilentHost host;
  TGame before(host), after(host), probe(host);
  before.CopyPositionFrom(rulesFrom, point.Before);
  after.CopyPositionFrom(rulesFrom, point.AfterMelds);
  for (TGame* g : {&before, &after, &probe})
    g->Reconfigure([](TMatchConfig& c) {
      c.Computer = nullptr;
      c.CheckAfterEveryAction = false;
      c.KeepOpponentKnownCards = true;
    });
  // A single Expert for the side, passed as Memory to every candidate's request.
  TExpertPlayer memory;
  memory.PlaySide(side);
  // The seed comes from what the side could see, the settings seed and the decision kind.
  // Reviewing the same decision twice therefore gives the same worlds, and the real hidden cards
  // never enter it.
  const uint64_t seed = VisibleFingerprint(point.Before, side) ^ (settings_.Seed * SeedSpread) ^
                        static_cast<uint64_t>(point.Kind);
  // The probes below run the Expert's own routines on the position, and
  // some of them count the other hand: they see a world dealt from what the
  // side saw, never the real one.
  TGameState seen = point.Before;
  DealHiddenCards(seen, side, seed);

  // The side's own choice first, then the Master's other candidates.
  struct TCandidate {
    TReviewChoice Choice;
    TPlayoutSearch::TRequest Request;
    std::optional<double> Fixed;  // a choice that ended the hand: its result
  };
  std::vector<TCandidate> cands;
  // Set per decision kind below and XORed into every request's seed once all candidates exist.
  uint64_t salt = 0;
  // Each candidate carries one playout case from `from`, starting at `start`. Its Seed is filled
  // in later.
  const auto add = [&](TReviewChoice choice, const TGame& from, TPlayoutStart start,
                       TPlayoutCase c) {
    TCandidate cand;
    cand.Choice = std::move(choice);
    TPlayoutSearch::TRequest& r = cand.Request;
    r.From = &from;
    r.Side = side;
    r.Memory = &memory;
    r.Start = start;
    r.Drew = point.Drew;
    r.Cases = {c};
    r.Cancel = cancel;
    cands.push_back(std::move(cand));
  };
  const TSideState& mine = point.Before.Side(side);
  using K = TReviewChoice::TKind;

  // A pile decision is not judged with an empty pile or an exhausted stock. When the side drew,
  // taking is only offered if the Expert's own check on the dealt world allows it.
  if (point.Kind == TDecisionPoint::TKind::Pile) {
    salt = PileSalt;
    if (point.Before.DiscardPile.Count == 0 || point.Before.StockExhausted) return v;
    if (!point.TookPile) {
      probe.CopyPositionFrom(rulesFrom, seen);
      if (!TPileProbe().MayTake(probe, side)) return v;
    }
    for (const bool take : {point.TookPile, !point.TookPile})
      add({take ? K::TakePile : K::DrawStock, {}}, before, TPlayoutStart::TurnStart,
          {take, {}, {}});
  } else if (point.Kind == TDecisionPoint::TKind::Discard) {
    salt = DiscardSalt;
    // The first hand index holding the thrown code; without one the verdict stays unjudged.
    int thrown = -1;
    for (int i = 0; i < mine.Hand.Count && thrown < 0; ++i)
      if (mine.Hand.Cards[i].Code == point.Thrown) thrown = i;
    if (thrown < 0) return v;
    // One card of every other rank in the hand, as the Master tries them.
    bool tried[ColumnCount] = {};
    const auto tryCard = [&](int i) {
      const TCard& card = mine.Hand.Cards[i];
      if (tried[card.Rank]) return;
      tried[card.Rank] = true;
      TDiscardChoice d;
      d.HandIndex = i;
      add({K::Throw, {card.Code}}, before, TPlayoutStart::Discard, {{}, d, {}});
    };
    tryCard(thrown);
    for (int i = 0; i < mine.Hand.Count; ++i) tryCard(i);
  } else {
    // A turn that ended the hand is only judged if it went out with a recorded value. The side's
    // melding is candidate 0; when it went out, its Fixed value replaces every playout for it.
    salt = MeldingSalt;
    const TSideState& melded = point.AfterMelds.Side(side);
    if (!point.WentOutValue && point.AfterMelds.Player().TurnPhase == PhaseHandOver) return v;
    add(MeldingOf(mine, melded), after, TPlayoutStart::Discard, {});
    cands.back().Fixed = point.WentOutValue;
    // The Master's ways of melding that lay other melds than the side did.
    std::vector<std::vector<std::pair<uint8_t, uint8_t>>> laid = {SortedIds(melded.Melds)};
    for (TMeldingChoice choice :
         {TMeldingChoice::Expert, TMeldingChoice::Hold, TMeldingChoice::Push}) {
      probe.CopyPositionFrom(rulesFrom, seen);
      TPlayoutExpert level(memory);
      level.ForceMelding = choice;
      level.MeldOn(probe);
      auto melds = SortedIds(probe.State().Side(side).Melds);
      if (std::find(laid.begin(), laid.end(), melds) != laid.end()) continue;
      laid.push_back(std::move(melds));
      add(MeldingOf(mine, probe.State().Side(side)), before, TPlayoutStart::Melding,
          {{}, {}, choice});
    }
  }
  // With no candidates the choice stays None. With one, the Master agrees by default and the
  // verdict is not judged.
  v.Choice = cands.empty() ? TReviewChoice{} : cands[0].Choice;
  v.Master = v.Choice;
  if (cands.size() <= 1) return v;

  const int cases = static_cast<int>(cands.size());
  const int worlds = WorldsFor(cases);
  // Every candidate uses the same seed, so world w is the same deal for each of them; the paired
  // difference below depends on this.
  for (TCandidate& c : cands) c.Request.Seed = seed ^ salt;
  // The layout is world-major, with index = world × cases + candidate: with 3 candidates, index 7
  // is candidate 1 in world 2.
  std::vector<double> values(static_cast<size_t>(cases) * worlds, 0.0);
  std::atomic<bool> stopped{false};
  // World-major, like the Master's own search; each value lands in its own
  // slot, so the threads never change the result.
  pool_.Run(cases * worlds, [&](int worker, int index) {
    // Once cancelled, the remaining tasks return at once. The verdict then stays unjudged and no
    // playouts are counted.
    if (stopped.load(std::memory_order_relaxed)) return;
    if (cancel && cancel->load(std::memory_order_relaxed)) {
      stopped = true;
      return;
    }
    const TCandidate& c = cands[index % cases];
    values[index] =
        c.Fixed ? *c.Fixed : workers_[worker]->Search.PlayOne(c.Request, 0, index / cases);
  });
  if (stopped || (cancel && cancel->load())) return v;
  // Slots filled from a Fixed value are counted too.
  playouts_ += static_cast<int64_t>(cases) * worlds;

  std::vector<double> means(cases, 0.0);
  for (size_t i = 0; i < values.size(); ++i) means[i % cases] += values[i];
  for (double& m : means) m /= worlds;
  // Only a strictly higher mean replaces the current best, so a tie keeps the side's choice and
  // the cost stays zero.
  int best = 0;
  for (int c = 1; c < cases; ++c)
    if (means[c] > means[best]) best = c;
  v.Judged = true;
  v.Worlds = worlds;
  v.Master = cands[best].Choice;
  if (best == 0) return v;
  // The difference world by world: the worlds are the same for both.
  double sum = 0, sumSq = 0;
  for (int w = 0; w < worlds; ++w) {
    const double d = values[w * cases + best] - values[w * cases];
    sum += d;
    sumSq += d * d;
  }
  const double n = worlds, mean = sum / n;
  // The sample variance comes from the sum of squares and is clamped at 0 against rounding.
  // Differences 10 and 30 give a mean of 20, a variance of (1000 − 800) / 1 = 200 and an error of
  // √(200/2) = 10.
  const double variance = n > 1 ? std::max(0.0, (sumSq - n * mean * mean) / (n - 1)) : 0.0;
  v.Cost = mean;
  v.Error = std::sqrt(variance / n);
  // Both tests must hold. With MinZ 2, a cost of 20 and an error of 10 give 20 > 20, which is
  // false, so the choice is not marked.
  v.Marked = v.Cost > settings_.MinZ * v.Error && v.Cost >= ReviewMinCost;
  return v;
}

namespace {

// The opening phrase of a verdict; a None choice gives empty text.
TText Doing(const TReviewChoice& c) {
  switch (c.Kind) {
    case TReviewChoice::TKind::TakePile:
      return CANASTA_TEXT("Engine", "Taking the discard pile");
    case TReviewChoice::TKind::DrawStock:
      return CANASTA_TEXT("Engine", "Drawing from the stock");
    case TReviewChoice::TKind::Meld:
      return TText(CANASTA_TEXT("Engine", "Melding %1"), CardsLabel(c.Cards));
    case TReviewChoice::TKind::Hold:
      return CANASTA_TEXT("Engine", "Holding back the melds");
    case TReviewChoice::TKind::GoOut:
      return CANASTA_TEXT("Engine", "Going out");
    case TReviewChoice::TKind::Throw:
      return TText(CANASTA_TEXT("Engine", "Throwing the %1"), CardsLabel(c.Cards));
    case TReviewChoice::TKind::None:
      break;
  }
  return {};
}

// The closing clause, in lower case because it follows the semicolon.
TText MasterWould(const TReviewChoice& c) {
  switch (c.Kind) {
    case TReviewChoice::TKind::TakePile:
      return CANASTA_TEXT("Engine", "the Master would take the discard pile.");
    case TReviewChoice::TKind::DrawStock:
      return CANASTA_TEXT("Engine", "the Master would draw from the stock.");
    case TReviewChoice::TKind::Meld:
      return TText(CANASTA_TEXT("Engine", "the Master would meld %1."), CardsLabel(c.Cards));
    case TReviewChoice::TKind::Hold:
      return CANASTA_TEXT("Engine", "the Master would hold back the melds.");
    case TReviewChoice::TKind::GoOut:
      return CANASTA_TEXT("Engine", "the Master would go out.");
    case TReviewChoice::TKind::Throw:
      return TText(CANASTA_TEXT("Engine", "the Master would throw the %1."), CardsLabel(c.Cards));
    case TReviewChoice::TKind::None:
      break;
  }
  return {};
}

}  // namespace

// Cost and Error are rounded to the nearest whole point.
TText VerdictText(const TDecisionVerdict& v) {
  if (!v.Marked) return {};
  return TText::Composed(
      CANASTA_TEXT("Engine", "%1 cost about %2 points (± %3); %4"),
      {Doing(v.Choice), TText::Verbatim(std::to_string(std::lround(v.Cost))),
       TText::Verbatim(std::to_string(std::lround(v.Error))), MasterWould(v.Master)});
}

}  // namespace canasta
