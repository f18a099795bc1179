// Construction, counters, snapshots and building the deck.
#include "engine/game.h"

#include <algorithm>

#include "engine/meld_columns.h"

namespace canasta {

TGame::TGame(IHost& host, uint64_t seed) : TGame(host, NoMatchEvents(), seed) {}

TGame::TGame(IHost& host, IMatchEvents& events, uint64_t seed)
    : TGame(host, events, TMatchConfig{}, seed) {}

TGame::TGame(IHost& host, IMatchEvents& events, const TMatchConfig& config, uint64_t seed)
    : TMatchSettings(config), Host(host), Rng(seed) {
  // The shared listener from NoMatchEvents is never subscribed, so a game built by the two shorter
  // constructors starts with no subscribers.
  if (&events != &NoMatchEvents()) events_.Subscribe(&events);
}

void TGame::ChangeRules(const TRules& rules) {
  // The old block setting is read before config_ is overwritten, because the pile is refrozen or
  // thawed only when that setting really changes.
  const bool oldInitialBlock = config_.Rules.InitialBlock;
  config_.Rules = rules;
  config_.Options.OwnRules = rules;
  if (rules.InitialBlock != oldInitialBlock) ApplyInitialBlock(rules.InitialBlock);
  Events->RulesChanged(config_.Rules);
}

void TGame::ConfigureLookAhead(bool keepOpponentKnownCards) {
  // No computer plays the other side, no invariant is checked after each action, nothing is
  // delayed, and the hand this copy ends in deals no next one.
  config_.Computer = nullptr;
  config_.CheckAfterEveryAction = false;
  config_.MoveDelay = 0;
  config_.KeepOpponentKnownCards = keepOpponentKnownCards;
  config_.DealsNextHand = false;
}

std::string TGame::PlayerDisplayName() const {
  return PlayerDisplayNameText().English();
}

TText TGame::PlayerDisplayNameText() const {
  return CurrentPlayerName.empty() ? TText(NoPlayerName) : TText::Verbatim(CurrentPlayerName);
}

TText PartnerNameText(const std::string& name, bool sameAsPlayer) {
  if (!sameAsPlayer) return TText::Verbatim(name);
  return TText::Composed(CANASTA_TEXT("Engine", "%1 (partner)"), {TText::Verbatim(name)});
}

std::string TGame::OpponentDisplayName() const {
  return IsNetworkGame() ? OpponentName : "Computer";
}

namespace {

// A rank read from a file may be out of range: it wraps. The test spares
// the division for every card in range.
unsigned RankSlot(uint8_t rank) {
  // Ranks in range skip the division; for example, a rank of 20 read from a file wraps to slot 6.
  return rank < ColumnCount ? rank : rank % ColumnCount;
}

template <typename Pile>  // TCardPile or TKnownCards
void CountByRank(const Pile& pile, TCounts& counts) {
  for (int i = 0; i < pile.Count; ++i) ++counts[RankSlot(pile.Cards[i].Rank)];
}

// A meld pile by column and by rank in one pass.
void CountMelds(const TCardPile& pile, TCounts& byColumn, TCounts& byRank) {
  for (int i = 0; i < pile.Count; ++i) {
    const TCard& c = pile.Cards[i];
    ++byRank[RankSlot(c.Rank)];
    // A card whose Column is 14 or more still counts by rank but not by column, so the two totals
    // can differ.
    if (c.Column < ColumnCount) ++byColumn[c.Column];
  }
}

int Total(const TCounts& counts) {
  int n = 0;
  for (int32_t c : counts) n += c;
  return n;
}

}  // namespace

void TGame::CountColumns(TSide side) {
  TSideState& s = Side(side);
  s.MeldCount.fill(0);
  s.HandCount.fill(0);
  CountByColumn(s.Melds, s.MeldCount);
  CountByRank(s.Hand, s.HandCount);
}

int32_t TGame::CountPlayerColumnsAndValue() {
  CountPlayerColumns();
  // MeldValueOfPile is given the MeldCount that CountPlayerColumns has just refilled, so the
  // counting must come first.
  return MeldValueOfPile(Player().Melds, false, Player().MeldCount);
}

void TGame::CountColumns() {
  CountColumns(TSide::Player);
  CountColumns(TSide::Opponent);
}

void CountCards(const TGameState& state, TSide viewer, TCardCounts& c) {
  const TSideState& mine = state.Side(viewer);
  const TSideState& theirs = state.Side(Other(viewer));
  // Every counter is cleared first, because the helpers only add to it.
  c = {};
  CountByRank(mine.Hand, c.Hand);
  CountMelds(mine.Melds, c.Meld, c.MeldRank);
  CountMelds(theirs.Melds, c.TheirMeld, c.TheirMeldRank);
  CountByRank(state.DiscardPile, c.DiscardRank);
  CountByRank(theirs.KnownCards, c.KnownRank);
}

void TGame::ShowCardCounts(TSide viewer, const TCardCounts& counts) {
  TSideState& mine = Side(viewer);
  TSideState& theirs = Side(Other(viewer));
  mine.HandCount = counts.Hand;
  mine.MeldCount = counts.Meld;
  theirs.MeldCount = counts.TheirMeld;
  DiscardRankCount = counts.DiscardRank;
  mine.MeldRankCount = counts.MeldRank;
  theirs.MeldRankCount = counts.TheirMeldRank;
  KnownRankCount = counts.KnownRank;
}

int32_t PlayerMeldValueOfTable(const TGameState& s, bool allColumns) {
  return MeldValueOfPile(s.Player().Melds, allColumns);
}

void DeriveMeldValuesBeforeTurn(TGameState& s) {
  // The snapshot's melds are used only when the player has drawn, the phase is not the opponent's,
  // and the snapshot was taken on the player's side; otherwise the melds as they lie are valued.
  const bool playerMidTurn = s.Player().Turn.HasDrawn && s.Player().TurnPhase != PhaseOpponent &&
                             s.Snapshot.Side == TSide::Player;
  s.Player().MeldValueBeforeTurn =
      MeldValueOfPile(playerMidTurn ? s.Snapshot.Melds : s.Player().Melds, false);
  // The opponent's value is taken from its MeldValue as it stands, not counted from its melds.
  s.Opponent().MeldValueBeforeTurn = s.Opponent().MeldValue;
}

int32_t TGame::MeldValueOfTable(TSide side) const {
  const TCardPile& melds = Side(side).Melds;
  int32_t value = 0;
  for (int i = 0; i < melds.Count; ++i)
    if (!IsRedThree(melds.Cards[i].Code)) value += melds.Cards[i].Points;
  return value;
}

void TGame::TakeTurnSnapshot() {
  canasta::TakeTurnSnapshot(*this);
}

void TGame::RestoreTurnSnapshot() {
  canasta::RestoreTurnSnapshot(*this);
}

void TGame::CopyPositionFrom(const TGame& other, const TGameState& position) {
  // The assignment copies only the TGameState base, so the host, the listeners, the undo stack and
  // the player controls stay this game's.
  static_cast<TGameState&>(*this) = position;
  config_.Options = other.Options;
  config_.Rules = other.Rules;
  config_.TableSize = other.TableSize;
  // The generator's state is copied with the rest, so later random draws of both games follow the
  // same sequence.
  Rng = other.Rng;
  config_.ComputerLevel = other.ComputerLevel;
  config_.Aggressiveness = other.Aggressiveness;
}

void TGame::BuildDeck() {
  // Every card is written into a random free slot; the placement is the shuffle.
  std::array<bool, DeckSize> used{};
  std::array<TCard, DeckSize> slots{};
  auto makeStockCard = [](uint8_t code, uint8_t deck) {
    TCard c = MakeCard(code, deck);
    c.FaceUp = 0;
    return c;
  };

  // A fixed order (tests, tools) fills the top slots first; whatever it
  // leaves out is placed at random below it.
  int remaining[54][2] = {};
  // Each deck holds one card of every code from 1 to 52 and two jokers: 2 × (52 + 2) = 108 cards,
  // DeckSize.
  for (int code = 1; code <= 53; ++code)
    for (int deck = 0; deck < 2; ++deck) remaining[code][deck] = code == JokerCode ? 2 : 1;
  // Slot 107 is the top of the stock, because TakeTopCard takes Cards[Count - 1].
  int nextTop = DeckSize - 1;
  for (const TCard& given : NextDeck) {
    if (nextTop < 0) break;
    // A given card with a code outside 1..53 or a deck above 1 is skipped, and so is one whose
    // copies are all placed already.
    if (given.Code < 1 || given.Code > 53 || given.Deck > 1) continue;
    if (remaining[given.Code][given.Deck] == 0) continue;
    --remaining[given.Code][given.Deck];
    slots[nextTop] = makeStockCard(given.Code, given.Deck);
    used[nextTop] = true;
    --nextTop;
  }
  // The list is cleared here, so a given order shapes one deal only.
  NextDeck.clear();

  auto place = [&](uint8_t code, uint8_t deck) {
    if (remaining[code][deck] == 0) return;
    --remaining[code][deck];
    int slot;
    // Draws repeat until they hit a free slot; one always exists, since the cards still remaining
    // equal the free slots.
    do slot = Rng.Below(DeckSize);
    while (used[slot]);
    used[slot] = true;
    slots[slot] = makeStockCard(code, deck);
  };
  for (uint8_t deck = 0; deck < 2; ++deck) {
    for (int suit = 0; suit < 4; ++suit)
      for (int rankIndex = 0; rankIndex < 13; ++rankIndex)
        place(static_cast<uint8_t>(suit * 13 + rankIndex + 1), deck);
    // Two calls are made because each deck has two jokers; each call places one of them.
    place(JokerCode, deck);
    place(JokerCode, deck);
  }
  Stock.Cards = slots;
  Stock.Count = DeckSize;
}

void TGame::AddKnownCard(TSide side, const TCard& card) {
  TKnownCards& k = Side(side).KnownCards;
  // A full list of known cards ignores any further card.
  if (k.Count >= DeckSize) return;
  k.Cards[k.Count++] = card;
}

void TGame::RemoveKnownCard(TSide side, const TCard& card) {
  TKnownCards& k = Side(side).KnownCards;
  for (int i = 0; i < k.Count; ++i) {
    // Only the first card with the same code is removed, whatever its deck.
    if (k.Cards[i].Code != card.Code) continue;
    for (int j = i; j + 1 < k.Count; ++j) k.Cards[j] = k.Cards[j + 1];
    --k.Count;
    return;
  }
}

TTablePlace TGame::NewestIn(TPileKind kind) const {
  // A host that does not show the table gets a default place, and no pile is looked at.
  if (!Host.ShowsTable()) return {};
  const TPileView pile = LivePile(*this, kind);
  return PlaceInPile(pile, pile.Pile->Count - 1);
}

void TGame::ColumnClosed(TPileKind kind, const TTablePlace& removedAt) {
  if (!Host.ShowsTable()) return;
  // The host hears nothing when the column is now empty, since there is no last card in it.
  const std::optional<TTablePlace> last = LastInColumn(LivePile(*this, kind), removedAt.Column);
  if (last) Host.TableChanged({TTablePart::ClosedColumn, removedAt, *last});
}

std::string TGame::CheckInvariants() const {
  // The card invariant is checked first; its failure is returned before any counting.
  std::string failure = CheckCardInvariant(*this);
  if (!failure.empty()) return failure;
  // The piles counted afresh, aside from the counters a level keeps.
  std::array<TCounts, SideCount> melds{}, hands{};
  for (int i = 0; i < SideCount; ++i) {
    CountByColumn(Sides[i].Melds, melds[i]);
    CountByRank(Sides[i].Hand, hands[i]);
  }
  constexpr const char* MeldsOutside[SideCount] = {"a player meld lies outside the columns",
                                                   "an opponent meld lies outside the columns"};
  constexpr const char* HandsDisagree[SideCount] = {"player hand counts disagree",
                                                    "opponent hand counts disagree"};
  // Both loops stop at the first failure: melds are checked before hands, and the player before
  // the opponent. Each side's column totals must equal its pile's Count.
  for (int i = 0; i < SideCount && failure.empty(); ++i)
    if (Total(melds[i]) != Sides[i].Melds.Count) failure = MeldsOutside[i];
  for (int i = 0; i < SideCount && failure.empty(); ++i)
    if (Total(hands[i]) != Sides[i].Hand.Count) failure = HandsDisagree[i];
  return failure;
}

void TGame::ReportMove(const TMove& move) {
  // Only a network game reports moves; against the computer nothing is sent.
  if (!IsNetworkGame()) return;
  Events->MoveMade(move);
}

IMatchEvents& NoMatchEvents() {
  // A function-local static gives one shared instance, whose address the constructor compares
  // against.
  static IMatchEvents none;
  return none;
}

}  // namespace canasta
