/*
 * Plays the Expert's turn but, at the pile, melding and discard decisions, searches candidate
 * choices with TPlayoutSearch, the Expert's own first, and keeps it when the search is cut short.
 * Each search is seeded from the side's visible fingerprint XOR a salt per decision. PlayTurn
 * saves the turn-start position and the Expert's memory for the pile search and updates the table
 * reading around the turn. PlanTurn records a turn's decisions on a copy; FollowPlan loads them
 * and Planned replays them while kind and position match.
 */
#include "computer/master.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "computer/master_search.h"

namespace canasta {

namespace {

// Distinct seeds for the level's own choices and for each search's worlds.
constexpr uint64_t TurnSalt = 0x6D61737465720001ull;
// The salts differ from each other, so searches in the same position deal different worlds.
constexpr uint64_t PileSalt = 0x6D61737465720002ull;
constexpr uint64_t DiscardSalt = 0x6D61737465720003ull;
constexpr uint64_t MeldingSalt = 0x6D61737465720004ull;

// Sorted (code, deck) pairs, so two meld sets compare equal whatever order the cards were laid in.
std::vector<std::pair<uint8_t, uint8_t>> IdsOf(const TCardPile& pile) {
  std::vector<std::pair<uint8_t, uint8_t>> ids;
  for (int i = 0; i < pile.Count; ++i) ids.emplace_back(pile.Cards[i].Code, pile.Cards[i].Deck);
  std::sort(ids.begin(), ids.end());
  return ids;
}

int ThreadsOf(const TMasterSettings& s) {
  if (s.Threads > 0) return s.Threads;
  // hardware_concurrency may report 0, so at least one thread is used.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

TMasterPlayer::TMasterPlayer(TMasterSettings settings)
    : settings_(settings), search_(std::make_shared<TPlayoutSearch>(ThreadsOf(settings))) {
  // The Expert's random choices draw from this player's own generator.
  UseOwnRandom(&random_);
}

TMasterPlayer::TMasterPlayer(const TMasterPlayer& other)
    : TExpertPlayer(other),
      Cancel(other.Cancel),
      Searching(other.Searching),
      settings_(other.settings_),
      search_(other.search_),
      random_(other.random_),
      memoryAtStart_(other.memoryAtStart_),
      reading_(other.reading_),
      plan_(other.plan_),
      planNext_(other.planNext_) {
  // The copy draws from its own random_; the search is shared, while the scratch games start empty
  // and nothing records.
  UseOwnRandom(&random_);
}

TMasterPlayer::~TMasterPlayer() = default;

void TMasterPlayer::SeedFrom(const TGame& game) {
  UseOwnRandom(&random_);
  random_.Seed(VisibleFingerprint(game.State(), Me) ^ TurnSalt);
}

bool TMasterPlayer::PlayTurn(const TGame& game, const TLevelTurn& turn, IMoveSink& sink) {
  Me = turn.Side;
  SeedFrom(game);
  // The scratch games are made once and share one silent host.
  if (!turnStart_) {
    turnStartHost_ = std::make_unique<TSilentHost>();
    turnStart_ = std::make_unique<TGame>(*turnStartHost_);
    probe_ = std::make_unique<TGame>(*turnStartHost_);
  }
  turnStart_->CopyPositionFrom(game);
  turnStart_->Reconfigure(
      [&game](TMatchConfig& c) { c.KeepOpponentKnownCards = game.KeepOpponentKnownCards; });
  // Only the Expert part is copied: the memory the pile search starts from.
  memoryAtStart_ = static_cast<const TExpertPlayer&>(*this);
  if (turn.From == TTurnFrom::Start) reading_.MyTurnBegins(game.State(), Me, game.HandsStarted());
  const bool closes = TExpertPlayer::PlayTurn(game, turn, sink);
  reading_.MyTurnEnded(game.State(), Me, game.HandsStarted());
  // A plan serves one turn only.
  plan_ = {};
  planNext_ = 0;
  return closes;
}

void TMasterPlayer::NewHand(const TGame& game) {
  TExpertPlayer::NewHand(game);
  reading_.NewHand();
}

TMasterPlan TMasterPlayer::PlanTurn(TGame& copy, const std::atomic<bool>* cancel) const {
  TMasterPlayer planner(*this);
  // The planner is a copy, so this player is left unchanged; its decisions go into the local plan.
  planner.Cancel = cancel;
  planner.plan_ = {};
  planner.planNext_ = 0;
  TMasterPlan plan;
  planner.recording_ = &plan;
  // Nobody plays the other side on the copy: the turn ends with it.
  copy.Reconfigure([](TMatchConfig& c) {
    c.Computer = nullptr;
    c.CheckAfterEveryAction = false;
  });
  copy.PlayLevelTurn(planner, Me);
  plan.Complete = !(cancel && cancel->load());
  return plan;
}

TPlayoutSearch::TResult TMasterPlayer::Search(TPlayoutSearch::TRequest& r, uint64_t seed) {
  r.Seed = seed;
  r.Cancel = Cancel;
  r.WallCapMs = settings_.WallCapMs;
  r.MinZ = settings_.MinZ;
  // Weights are read even when ReadTable is off, so the Searching hook always sees them.
  weights_ = reading_.Weights(r.From->State(), Me);
  r.Weights = settings_.ReadTable ? &weights_ : nullptr;
  if (Searching) Searching(*r.From, Me, weights_);
  const TPlayoutSearch::TResult result = search_->Search(r);
  ++Searches;
  Playouts += static_cast<int64_t>(r.Cases.size()) * r.Worlds;
  return result;
}

void TMasterPlayer::FollowPlan(TMasterPlan plan) {
  plan_ = std::move(plan);
  planNext_ = 0;
  // An incomplete plan keeps no decisions, so every decision is searched.
  if (!plan_.Complete) plan_.Decisions.clear();
}

const TMasterDecision* TMasterPlayer::Planned(TMasterDecision::TKind kind, uint64_t position) {
  if (planNext_ >= plan_.Decisions.size()) return nullptr;
  const TMasterDecision& d = plan_.Decisions[planNext_];
  // A mismatch drops the rest of the plan for the turn.
  if (d.Kind != kind || d.Position != position) {
    // The game went another way than the copy: the rest is searched.
    plan_.Decisions.clear();
    planNext_ = 0;
    return nullptr;
  }
  ++planNext_;
  ++Replayed;
  return &d;
}

void TMasterPlayer::Record(const TMasterDecision& decision) {
  if (recording_) recording_->Decisions.push_back(decision);
}

int32_t TMasterPlayer::Worlds(int cases) const {
  // ThinkMs 15 gives 300 playouts: 150 worlds for two cases, but 50 cases give 6, raised to
  // MasterMinWorlds.
  const int32_t playouts = std::max(0, settings_.ThinkMs) * MasterPlayoutsPerMs;
  return std::max(MasterMinWorlds, playouts / std::max(1, cases));
}

int TMasterPlayer::TheirWildcardsAndThrees() const {
  // Only what it has seen of the other hand.
  return known(0) + known(1) + known(2);
}

bool TMasterPlayer::WantDiscardPile() {
  const bool expert = TExpertPlayer::WantDiscardPile();
  // The Expert decides first in every case; the search runs only when taking could reach the
  // minimum.
  if (pilesize() == 0 || !turnStart_) return expert;
  if (!CanTakeDiscardPile(G->State().DiscardPile.Top(), frozen()) || !TakingReachesMinimum())
    return expert;
  TMasterDecision d;
  d.Kind = TMasterDecision::TKind::Pile;
  d.Position = VisibleFingerprint(G->State(), Me);
  if (const TMasterDecision* planned = Planned(d.Kind, d.Position)) return planned->TakePile;

  TPlayoutSearch::TRequest r;
  r.From = turnStart_.get();
  r.Side = Me;
  r.Memory = &memoryAtStart_;
  r.Start = TPlayoutStart::TurnStart;
  // Two cases: the Expert's answer and its opposite, played from the turn start with the memory of
  // then.
  r.Cases = {TPlayoutCase{expert, {}, {}}, TPlayoutCase{!expert, {}, {}}};
  r.Worlds = Worlds(2);
  const TPlayoutSearch::TResult result = Search(r, d.Position ^ PileSalt);
  d.TakePile = result.Complete ? *r.Cases[result.Best].TakePile : expert;
  Record(d);
  // Counts are refreshed before the answer is returned.
  Count();
  return d.TakePile;
}

void TMasterPlayer::MeldAs(uint8_t choice) {
  if (choice == static_cast<uint8_t>(TMeldingChoice::Expert))
    TExpertPlayer::Melding();
  else if (choice == static_cast<uint8_t>(TMeldingChoice::Push))
    PushToGoOut(*this);
}

void TMasterPlayer::Melding() {
  if (!probe_ || handsize() == 0) {
    TExpertPlayer::Melding();
    return;
  }
  // The ways that lay different melds this turn, the Expert's first.
  TPlayoutSearch::TRequest r;
  // Ways of melding that lay the same cards count once; the Expert's comes first, so it wins a tie
  // of sets.
  std::vector<std::vector<std::pair<uint8_t, uint8_t>>> seen;
  for (TMeldingChoice choice :
       {TMeldingChoice::Expert, TMeldingChoice::Hold, TMeldingChoice::Push}) {
    probe_->CopyPositionFrom(*G);
    probe_->Reconfigure([](TMatchConfig& c) {
      c.Computer = nullptr;
      c.CheckAfterEveryAction = false;
    });
    TPlayoutExpert probe(*this);
    probe.ForceMelding = choice;
    probe.MeldOn(*probe_);
    auto melds = IdsOf(probe_->State().Side(Me).Melds);
    if (std::find(seen.begin(), seen.end(), melds) != seen.end()) continue;
    seen.push_back(std::move(melds));
    r.Cases.push_back(TPlayoutCase{{}, {}, choice});
  }
  Count();
  // With one distinct way, or none, there is nothing to search.
  if (r.Cases.size() <= 1) {
    TExpertPlayer::Melding();
    return;
  }
  TMasterDecision d;
  d.Kind = TMasterDecision::TKind::Melding;
  d.Position = VisibleFingerprint(G->State(), Me);
  if (const TMasterDecision* planned = Planned(d.Kind, d.Position)) {
    MeldAs(planned->Melding);
    return;
  }
  r.From = G;
  r.Side = Me;
  r.Memory = this;
  r.Start = TPlayoutStart::Melding;
  r.Drew = DrewThisTurn();
  r.Worlds = Worlds(static_cast<int>(r.Cases.size()));
  const TPlayoutSearch::TResult result = Search(r, d.Position ^ MeldingSalt);
  d.Melding = static_cast<uint8_t>(result.Complete ? *r.Cases[result.Best].Melding
                                                   : TMeldingChoice::Expert);
  Record(d);
  MeldAs(d.Melding);
}

TDiscardChoice TMasterPlayer::ChooseDiscard() {
  const TDiscardChoice expert = TExpertPlayer::ChooseDiscard();
  TPlayoutSearch::TRequest r;
  r.Cases.push_back(TPlayoutCase{{}, expert, {}});
  // One card of every other rank in the hand.
  const TCardPile& h = Mine().Hand;
  // A meld discard or an index outside the hand has no rank to skip.
  const int expertRank = expert.FromMelds || expert.HandIndex < 0 || expert.HandIndex >= h.Count
                             ? -1
                             : h.Cards[expert.HandIndex].Rank;
  bool tried[ColumnCount] = {};
  if (expertRank >= 0) tried[expertRank] = true;
  // The first card of each rank in the hand becomes a candidate.
  for (int i = 0; i < h.Count; ++i) {
    const int rank = h.Cards[i].Rank;
    if (tried[rank]) continue;
    tried[rank] = true;
    TDiscardChoice c;
    c.HandIndex = i;
    r.Cases.push_back(TPlayoutCase{{}, c, {}});
  }
  if (r.Cases.size() <= 1) return expert;
  TMasterDecision d;
  d.Kind = TMasterDecision::TKind::Discard;
  d.Position = VisibleFingerprint(G->State(), Me);
  if (const TMasterDecision* planned = Planned(d.Kind, d.Position)) {
    const TDiscardChoice& p = planned->Discard;
    // A planned discard is checked against the live hand and melds; an index out of range is
    // searched instead.
    const bool valid = p.FromMelds ? p.MeldIndex >= 0 && p.MeldIndex < Mine().Melds.Count
                                   : p.HandIndex >= 0 && p.HandIndex < h.Count;
    if (valid) return p;
  }
  r.From = G;
  r.Side = Me;
  r.Memory = this;
  r.Start = TPlayoutStart::Discard;
  r.Worlds = Worlds(static_cast<int>(r.Cases.size()));
  const TPlayoutSearch::TResult result = Search(r, d.Position ^ DiscardSalt);
  d.Discard = result.Complete ? *r.Cases[result.Best].Discard : expert;
  Record(d);
  return d.Discard;
}

}  // namespace canasta
