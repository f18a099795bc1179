// The rules asked of one side's move before it is made: whose turn it is and
// how far it has gone, the draws, the pile, the cards held and the meld check
// of the table the move leaves. Nothing here changes the game.
#include "engine/move_check.h"

#include <type_traits>

#include "engine/game.h"
#include "engine/meld_columns.h"

namespace canasta {

namespace {

// Indexed by TRefusalKind; MeldRefused takes the meld check's own reason.
constexpr std::array<std::string_view, 24> RefusalReasons = {
    "",
    CANASTA_TEXT("Engine", "it is not their turn"),
    CANASTA_TEXT("Engine", "they have drawn already"),
    CANASTA_TEXT("Engine", "they have not drawn yet"),
    CANASTA_TEXT("Engine", "the stock is empty"),
    CANASTA_TEXT("Engine", "they may not take the discard pile"),
    CANASTA_TEXT("Engine", "they are not taking the discard pile"),
    CANASTA_TEXT("Engine", "the top card of the pile is not melded as the rules require"),
    CANASTA_TEXT("Engine", "they do not hold that card"),
    CANASTA_TEXT("Engine", "only natural cards are melded that way"),
    CANASTA_TEXT("Engine", "that card is no wildcard"),
    CANASTA_TEXT("Engine", "that column takes no wildcards"),
    "",
    CANASTA_TEXT("Engine", "they are not forced to pass"),
    CANASTA_TEXT("Engine", "the stock is not exhausted"),
    CANASTA_TEXT("Engine", "they must take the top card of the discard pile"),
    CANASTA_TEXT("Engine", "red threes may not be discarded with the current rules"),
    CANASTA_TEXT("Engine", "a hand is running"),
    CANASTA_TEXT("Engine", "a turn is under way"),
    CANASTA_TEXT("Engine", "that card was not melded in this turn"),
    CANASTA_TEXT("Engine", "only the player at this table moves that way"),
    CANASTA_TEXT("Engine", "no card would be melded"),
    CANASTA_TEXT("Engine", "the last card must stay for the discard"),
    CANASTA_TEXT("Engine", "nothing was melded in this turn"),
};

TRefusal Refuse(TRefusalKind kind) {
  return {kind, {}};
}

TRefusal RefuseMelds(const TMeldError& error) {
  return {TRefusalKind::MeldRefused, error};
}

constexpr int WildcardColumn = 1;

// A meld column wildcards may join: 1..13, column 1 only while wildcard
// canastas are allowed (a wildcard completes two black threes as well).
bool TakesWildcards(const TRules& rules, int column) {
  if (column < WildcardColumn || column >= ColumnCount) return false;
  return column != WildcardColumn || rules.WildcardCanasta;
}

// The hand card of that code, searched from the top; -1 when none.
int FindCard(const TCardPile& pile, uint8_t code) {
  for (int i = pile.Count - 1; i >= 0; --i)
    if (pile.Cards[i].Code == code) return i;
  return -1;
}

int CountOfRank(const TCardPile& pile, int rank) {
  int n = 0;
  for (int i = 0; i < pile.Count; ++i)
    if (pile.Cards[i].Rank == rank) ++n;
  return n;
}

}  // namespace

TText TRefusal::Reason() const {
  if (Kind == TRefusalKind::MeldRefused) return Meld.Reason();
  const auto i = static_cast<size_t>(Kind);
  return i < RefusalReasons.size() ? TText(RefusalReasons[i]) : TText();
}

int32_t CanastasOnTable(const TCardPile& melds) {
  const auto tallies = TallyMeldColumns(melds);
  int32_t n = 0;
  for (int column = 0; column < ColumnCount; ++column)
    if (IsCanastaColumn(tallies[column], column)) ++n;
  return n;
}

int32_t MeldValueOfPile(const TCardPile& melds, bool allColumns) {
  TCounts counts{};
  if (!allColumns) CountByColumn(melds, counts);
  return MeldValueOfPile(melds, allColumns, counts);
}

int32_t MeldValueOfPile(const TCardPile& melds, bool allColumns, const TCounts& counts) {
  int32_t value = 0;
  for (int i = 0; i < melds.Count; ++i) {
    const TCard& c = melds.Cards[i];
    if (IsRedThree(c.Code)) continue;
    if (!allColumns && (c.Column >= ColumnCount || counts[c.Column] < 3)) continue;
    value += c.Points;
  }
  return value;
}

bool TGame::HasDrawnIn(TSide side) const {
  if (side == TSide::Player) return Player().Turn.HasDrawn != 0;
  const uint8_t phase = Opponent().TurnPhase;
  return phase != OpponentPhaseStart && phase != OpponentPhaseFinished && phase != PhaseHandOver;
}

bool TGame::TurnUnderWay() const {
  if (Player().TurnPhase == PhaseHandOver) return false;
  if (OpponentsTurn) return HasDrawnIn(TSide::Opponent) || Opponent().Turn.TopCardPending;
  return Player().Turn.HasDrawn || Player().Turn.PileTakingPending ||
         Player().Turn.TopCardPending || !undoStack_.empty();
}

bool TGame::FrozenForMelds(TSide side, const TCardPile& melds) const {
  if (DiscardFrozen) return true;
  if (!(Rules.InitialBlock && Rules.InitialBlockForBoth)) return false;
  // The player's melds count once they make a column; the opponent's as
  // its meld value keeps them.
  return MeldValueOfPile(melds, side == TSide::Opponent) == 0;
}

bool TGame::PileMayBeTaken(TSide side, bool allowForced, bool frozen) const {
  const TSideState& s = Side(side);
  if (DiscardPile.Count == 0) return false;
  if (DiscardPile.Count == 1 && s.Hand.Count == 1) return false;
  const int r = DiscardPile.Top().Rank;
  const int32_t h = CountOfRank(s.Hand, r), m = TallyMeldColumn(s.Melds, r).Count;
  const int32_t w = CountOfRank(s.Hand, 0) + CountOfRank(s.Hand, 1);
  const bool roomOnMeld = m < 7 || Rules.AddToCanasta;
  const bool pair = h >= 2 && roomOnMeld;
  const bool join =
      !frozen && (!Rules.NaturalPair || !Rules.AddExistingMeld) && m >= 3 && roomOnMeld;
  const bool wild = h == 1 && w > 0 && !frozen && !Rules.NaturalPair && m < 3;
  TCounts meldCounts{};
  if (allowForced && StockExhausted) CountByColumn(s.Melds, meldCounts);
  const bool forced = allowForced && StockExhausted && MustTakeTopCard(s.Hand.Count, meldCounts);
  if (!(pair || join || wild || forced) || r < 3) return false;
  if (m == 0) {
    // A new meld needs three cards and, without enough canastas, one to discard.
    const int need = s.MeldStatus.Canastas < Rules.NumberOfCanastas ? 3 : 0;
    if (s.Hand.Count + DiscardPile.Count <= need) return false;
  }
  return true;
}

int32_t TGame::MinimumMeldOf(TSide side) const {
  return side == TSide::Player ? PlayerMinimumMeld : MinimumMeld(Opponent().Score);
}

TRefusal TGame::CheckPileRest(TSide side) const {
  // A level that took the top card into its hand melds it as it judges the
  // rules itself; the rest follows.
  if (Side(side).Turn.PileRestDue) return {};
  if (!Side(side).Turn.PileTakingPending || Snapshot.Side != side ||
      Snapshot.DiscardPile.Count == 0)
    return Refuse(TRefusalKind::NoPileTaking);
  // The side's table before the taking, kept for its undo.
  const TCard top = Snapshot.DiscardPile.Top();
  const int r = top.Rank;
  const int before = TallyMeldColumn(Snapshot.Melds, r).Count;
  const bool frozen = FrozenForMelds(side, Snapshot.Melds);
  // Onto a meld of its own on an open pile, the rest follows at once.
  if (!frozen && before >= 1 && !(Rules.NaturalPair && Rules.AddExistingMeld)) return {};
  const TSideState& s = Side(side);
  int comingIn = 0;
  for (int i = 0; i < DiscardPile.Count; ++i)
    if (!IsRedThree(DiscardPile.Cards[i].Code)) ++comingIn;
  const int32_t canastas = CanastasOnTable(s.Melds);
  const int32_t minimum = MinimumMeldOf(side) + (Rules.TopCardCounts ? 0 : top.Points);
  const TMeldError error = SideTableError(side, s.Hand.Count + comingIn, minimum);
  if (error.Kind != MeldErrorNone) return RefuseMelds(error);
  if (TallyMeldColumn(s.Melds, r).Count < before + 3) return Refuse(TRefusalKind::TakingShort);
  if ((frozen || Rules.NaturalPair) && CountOfRank(s.Melds, r) < CountOfRank(Snapshot.Melds, r) + 3)
    return Refuse(TRefusalKind::TakingShort);
  const int32_t value = MeldValueOfPile(s.Melds, false);
  if (value < minimum && !(Rules.BonusCounts && canastas > 0))
    return RefuseMelds({MeldErrorFirstMeld, minimum, value});
  return {};
}

// A top card taken whose rest never came: on an exhausted stock the taking
// may be forced to the top card alone, which is then complete.
bool TGame::TopCardLeftPending(TSide side) const {
  return Side(side).Turn.TopCardPending && Stock.Count > 0;
}

// The table the side leaves when its turn ends with handLeft cards in the hand.
TRefusal TGame::CheckTurnEnd(TSide side, int handLeft) const {
  if (TopCardLeftPending(side)) return RefuseMelds({MeldErrorTopCard, 0, 0});
  const TMeldError error = SideTableError(side, handLeft, MinimumMeldOf(side));
  if (error.Kind != MeldErrorNone) return RefuseMelds(error);
  return {};
}

// The levels' moves by index are judged as the kinds that name the card.
// Where a level goes its own way: it weighs the pile's taking by its own
// reading of the rules, so only a taking after a draw or of a pile whose top
// card melds nowhere (a wildcard or a three) is refused.
TRefusal TGame::CheckLevelMove(TSide side, const TMove& move) const {
  const bool inTurn = Player().TurnPhase != PhaseHandOver &&
                      (side == TSide::Opponent ? OpponentsTurn != 0 : OpponentsTurn == 0);
  if (!inTurn) return Refuse(TRefusalKind::NotInTurn);
  const TSideState& s = Side(side);
  const auto handCode = [&](int i) { return s.Hand.Cards[i].Code; };
  const bool inHand = [&] {
    if (const auto* m = std::get_if<moves::MeldHandCard>(&move)) return m->Index < s.Hand.Count;
    if (const auto* m = std::get_if<moves::DiscardHandCard>(&move)) return m->Index < s.Hand.Count;
    return true;
  }();
  if (!inHand) return Refuse(TRefusalKind::CardNotHeld);
  return std::visit(
      [&](const auto& m) -> TRefusal {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, moves::MeldHandCard>) {
          return Check(side, moves::Meld{handCode(m.Index)});
        } else if constexpr (std::is_same_v<T, moves::DiscardHandCard>) {
          return Check(side, moves::Discard{handCode(m.Index)});
        } else if constexpr (std::is_same_v<T, moves::AddWildcard>) {
          int i = m.Index < s.Hand.Count ? m.Index : -1;
          for (int k = 0; k < s.Hand.Count && m.Index < 0 && i < 0; ++k)
            if (s.Hand.Cards[k].Rank == 0) i = k;
          for (int k = 0; k < s.Hand.Count && m.Index < 0 && i < 0; ++k)
            if (s.Hand.Cards[k].Rank == 1) i = k;
          if (i < 0) return Refuse(TRefusalKind::CardNotHeld);
          return Check(side, moves::MeldWildcard{handCode(i), m.Column});
        } else if constexpr (std::is_same_v<T, moves::DiscardTableRedThree>) {
          if (m.Index >= s.Melds.Count) return Refuse(TRefusalKind::CardNotHeld);
          return Check(side, moves::DiscardRedThree{s.Melds.Cards[m.Index].Code});
        } else if constexpr (std::is_same_v<T, moves::EndHand>) {
          return Check(side, moves::HandOver{});
        } else if constexpr (std::is_same_v<T, moves::UndoMeldAt>) {
          if (m.Index >= s.Melds.Count) return Refuse(TRefusalKind::CardNotHeld);
          const TCard& c = s.Melds.Cards[m.Index];
          return Check(side, moves::Undo{c.Column, c.Code});
        } else if constexpr (std::is_same_v<T, moves::TakePileTopCard>) {
          if (HasDrawnIn(side)) return Refuse(TRefusalKind::AlreadyDrawn);
          if (DiscardPile.Count == 0 || DiscardPile.Top().Rank < 3)
            return Refuse(TRefusalKind::PileNotTaken);
          return {};
        } else {
          return Refuse(TRefusalKind::PlayerOnly);
        }
      },
      move);
}

TMeldError TGame::SideTableError(TSide side, int handLeft, int32_t minimum) const {
  const TCardPile& melds = Side(side).Melds;
  return MeldErrorOfTable(melds, CanastasOnTable(melds), handLeft, true, minimum, Rules);
}

TRefusal TGame::Check(TSide side, const TMove& move) const {
  const TSideState& s = Side(side);
  const bool inTurn = Player().TurnPhase != PhaseHandOver &&
                      (side == TSide::Opponent ? OpponentsTurn != 0 : OpponentsTurn == 0);
  const bool drawn = HasDrawnIn(side);
  return std::visit(
      [&](const auto& m) -> TRefusal {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, moves::Deal>) {
          return Player().TurnPhase == PhaseHandOver ? TRefusal{}
                                                     : Refuse(TRefusalKind::NoHandToStart);
        } else if constexpr (std::is_same_v<T, moves::NewGame>) {
          return {};
        } else if constexpr (std::is_same_v<T, moves::LoadGame>) {
          return TurnUnderWay() ? Refuse(TRefusalKind::TurnUnderWay) : TRefusal{};
        } else if constexpr (requires { this->CheckOperation(m); }) {
          if (side != TSide::Player || levelMoving_) {
            // The index kinds a level makes by the side operations, on
            // either side (as Apply makes them).
            if constexpr (std::is_same_v<T, moves::MeldHandCard> ||
                          std::is_same_v<T, moves::AddWildcard> ||
                          std::is_same_v<T, moves::DiscardHandCard> ||
                          std::is_same_v<T, moves::DiscardTableRedThree> ||
                          std::is_same_v<T, moves::EndHand>)
              return CheckLevelMove(side, m);
            return Refuse(TRefusalKind::PlayerOnly);
          }
          if (!inTurn) return Refuse(TRefusalKind::NotInTurn);
          return CheckOperation(m);
        } else if constexpr (std::is_same_v<T, moves::TakePileTopCard> ||
                             std::is_same_v<T, moves::UndoMeldAt>) {
          return CheckLevelMove(side, m);
        } else {
          if (!inTurn) return Refuse(TRefusalKind::NotInTurn);
          if constexpr (std::is_same_v<T, moves::DrawNew>) {
            if (Stock.Count == 0) return Refuse(TRefusalKind::StockEmpty);
            const int8_t draws = s.Turn.StockDraws;
            if (drawn && (draws < 0 || draws >= Rules.NumberOfCards))
              return Refuse(TRefusalKind::AlreadyDrawn);
            return {};
          } else if constexpr (std::is_same_v<T, moves::DrawPileTop>) {
            if (drawn) return Refuse(TRefusalKind::AlreadyDrawn);
            if (!PileMayBeTaken(side, true, FrozenForMelds(side, s.Melds)))
              return Refuse(TRefusalKind::PileNotTaken);
            return {};
          } else if constexpr (std::is_same_v<T, moves::DrawPileRest>) {
            return CheckPileRest(side);
          } else if constexpr (std::is_same_v<T, moves::UndoPile>) {
            return s.Turn.PileTakingPending ? TRefusal{} : Refuse(TRefusalKind::NoPileTaking);
          } else if constexpr (std::is_same_v<T, moves::HandOver>) {
            if (drawn) return Refuse(TRefusalKind::AlreadyDrawn);
            if (Stock.Count != 0) return Refuse(TRefusalKind::StockNotEmpty);
            TCounts meldCounts{};
            CountByColumn(s.Melds, meldCounts);
            if (MustTakeTopCard(s.Hand.Count, meldCounts))
              return Refuse(TRefusalKind::MustTakeTopCard);
            return {};
          } else {
            // Everything else comes after the draw.
            if (!drawn) return Refuse(TRefusalKind::NotDrawn);
            if constexpr (std::is_same_v<T, moves::Meld>) {
              const int i = FindCard(s.Hand, m.Code);
              if (i < 0) return Refuse(TRefusalKind::CardNotHeld);
              // Red threes are laid out by the draw itself.
              if (!IsNatural(m.Code) || IsRedThree(m.Code))
                return Refuse(TRefusalKind::NotANatural);
              return {};
            } else if constexpr (std::is_same_v<T, moves::MeldWildcard>) {
              if (FindCard(s.Hand, m.Code) < 0) return Refuse(TRefusalKind::CardNotHeld);
              if (!IsWildcard(m.Code)) return Refuse(TRefusalKind::NotAWildcard);
              if (!TakesWildcards(Rules, m.Column)) return Refuse(TRefusalKind::ColumnRefused);
              return {};
            } else if constexpr (std::is_same_v<T, moves::Undo>) {
              bool found = false;
              for (int i = 0; i < s.Melds.Count && !found; ++i)
                found = s.Melds.Cards[i].Code == m.Code && s.Melds.Cards[i].Column == m.Column;
              if (!found || IsRedThree(m.Code)) return Refuse(TRefusalKind::CardNotHeld);
              // Only what this turn melded from the hand comes back.
              if (m.Code > JokerCode || s.Turn.Melded[m.Code] == 0)
                return Refuse(TRefusalKind::NotMeldedThisTurn);
              return {};
            } else if constexpr (std::is_same_v<T, moves::Discard>) {
              const int i = FindCard(s.Hand, m.Code);
              if (i < 0) return Refuse(TRefusalKind::CardNotHeld);
              if (!CanDiscard(s.Hand.Cards[i])) return Refuse(TRefusalKind::RedThreeRule);
              return CheckTurnEnd(side, s.Hand.Count - 1);
            } else if constexpr (std::is_same_v<T, moves::DiscardRedThree>) {
              if (!Rules.ThreeBlock) return Refuse(TRefusalKind::RedThreeRule);
              if (!IsRedThree(m.Code) || FindCard(s.Melds, m.Code) < 0)
                return Refuse(TRefusalKind::CardNotHeld);
              return CheckTurnEnd(side, s.Hand.Count);
            } else if constexpr (std::is_same_v<T, moves::PassDiscard>) {
              if (TopCardLeftPending(side)) return RefuseMelds({MeldErrorTopCard, 0, 0});
              if (s.Hand.Count > 1 || CanastasOnTable(s.Melds) >= Rules.NumberOfCanastas)
                return Refuse(TRefusalKind::NoForcedPass);
              // A pass keeps the last card; an empty hand has gone out unlawfully.
              if (s.Hand.Count == 0) return CheckTurnEnd(side, 0);
              return {};
            } else {
              static_assert(std::is_void_v<T>, "every move is judged");
              return {};
            }
          }
        }
      },
      move);
}

}  // namespace canasta
