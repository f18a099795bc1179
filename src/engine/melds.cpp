// The player's meld operations, the canasta check of both sides, the meld
// check that guards every discard, and going out by melding the last card.
#include <algorithm>

#include "engine/game.h"
#include "engine/meld_columns.h"
#include "engine/state_access.h"

namespace canasta {

using engine_detail::StateOf;

namespace {

// Indexed by the meld error's kind; the discard hint carries the whole
// sentence, so a translation can order it as its language wants.
constexpr std::array<std::string_view, 9> MeldErrorReasons = {
    "",
    CANASTA_TEXT("Engine", "you need %1 Canasta to go out"),
    CANASTA_TEXT("Engine", "you need %1 Canastas to go out"),
    CANASTA_TEXT("Engine", "every column on the table must contain at least three cards"),
    CANASTA_TEXT("Engine", "your first meld must be at least %1 points (currently %2 points)"),
    CANASTA_TEXT("Engine", "there are too many wildcards within one column"),
    CANASTA_TEXT("Engine", "the Black Threes have not been melded correctly"),
    CANASTA_TEXT("Engine", "wildcards must be melded as a canasta"),
    CANASTA_TEXT("Engine", "you have not melded the top card correctly"),
};
constexpr std::array<std::string_view, 9> DiscardHints = {
    CANASTA_TEXT("Engine", "Discarding is not possible now: "),
    CANASTA_TEXT("Engine", "Discarding is not possible now: you need %1 Canasta to go out"),
    CANASTA_TEXT("Engine", "Discarding is not possible now: you need %1 Canastas to go out"),
    CANASTA_TEXT("Engine",
                 "Discarding is not possible now: every column on the table must contain at "
                 "least three cards"),
    CANASTA_TEXT("Engine",
                 "Discarding is not possible now: your first meld must be at least %1 points "
                 "(currently %2 points)"),
    CANASTA_TEXT("Engine",
                 "Discarding is not possible now: there are too many wildcards within one column"),
    CANASTA_TEXT("Engine",
                 "Discarding is not possible now: the Black Threes have not been melded correctly"),
    CANASTA_TEXT("Engine", "Discarding is not possible now: wildcards must be melded as a canasta"),
    CANASTA_TEXT("Engine",
                 "Discarding is not possible now: you have not melded the top card correctly"),
};

TText WithNumbers(std::string_view source, const TMeldError& e) {
  return TText(source, std::to_string(e.First), std::to_string(e.Second));
}

}  // namespace

TText TMeldError::Reason() const {
  return Kind < MeldErrorReasons.size() ? WithNumbers(MeldErrorReasons[Kind], *this) : TText();
}

TText TMeldError::DiscardHint() const {
  return WithNumbers(DiscardHints[Kind < DiscardHints.size() ? Kind : uint8_t{MeldErrorNone}],
                     *this);
}

TText HintText(int index, const TMeldError& meldError) {
  switch (index) {
    case HintDrawBeforeMelding:
      return CANASTA_TEXT("Engine",
                          "You cannot meld before drawing; please draw first by clicking on the "
                          "stock or the discard pile");
    case HintDrawBeforeDiscarding:
      return CANASTA_TEXT("Engine",
                          "You cannot discard before drawing; please draw first by clicking on "
                          "the stock or the discard pile");
    case HintAlreadyDrawn:
      return CANASTA_TEXT("Engine", "You have already drawn");
    case HintCannotDiscard:
      return meldError.DiscardHint();
    case HintCannotMeldTopCard:
      return CANASTA_TEXT(
          "Engine",
          "Taking the discard pile is not possible now because you cannot meld the top card");
    case HintBlackThreesGoingOut:
      return CANASTA_TEXT("Engine",
                          "Black Threes can only be melded as the last cards when going out");
    case HintWildcardCanastaSize:
      return CANASTA_TEXT("Engine",
                          "You need at least seven wildcards to create a wildcard Canasta");
    case HintWildcardCanastaRule:
      return CANASTA_TEXT("Engine", "Wildcard Canastas are not allowed with the current rules");
    case HintOneCardPile:
      return CANASTA_TEXT("Engine",
                          "You cannot take a pile with one card if you only have one card in hand");
    default:
      return {};
  }
}

namespace {

bool HasCanastasToGoOut(const TGame& g) {
  return g.State().Player().MeldStatus.Canastas >= g.Rules.NumberOfCanastas;
}

int HandCardsOfRank(const TGame& g, int rank) {
  int n = 0;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Rank == rank) ++n;
  return n;
}

int FirstHandCardOfRank(const TGame& g, int rank) {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Rank == rank) return i;
  return -1;
}

int HandWildcards(const TGame& g) {
  int n = 0;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (IsWildcard(g.State().Player().Hand.Cards[i].Code)) ++n;
  return n;
}

bool IsMeldColumn(int column) {
  return column >= 1 && column < ColumnCount && column != 2;
}

// A column that wildcards may join from the table: column 1 only while
// wildcard canastas are allowed.
bool TakesWildcards(const TGame& g, int column) {
  return IsMeldColumn(column) && (column != 1 || g.Rules.WildcardCanasta);
}

// Moves hand card i into meld column `column` with everything a meld brings
// along: the message to the partner, the undo entry and the animation.
void MeldPlayerCard(TGame& g, int handIndex, int column) {
  engine_detail::TStateAccess::PutHandCardInColumn(g, TSide::Player, handIndex, column,
                                                   TMover::Click);
}

// One wildcard of the hand (a joker first, else a two) onto a column.
bool PlaceWildcard(TGame& g, int column, int handIndex = -1) {
  const TCardPile& hand = g.State().Player().Hand;
  int index = handIndex >= 0 && handIndex < hand.Count && IsWildcard(hand.Cards[handIndex].Code)
                  ? handIndex
                  : FirstHandCardOfRank(g, 0);
  if (index < 0) index = FirstHandCardOfRank(g, 1);
  if (index < 0) return false;
  MeldPlayerCard(g, index, column);
  return true;
}

// After the last natural of a rank left a column at two cards, a wildcard
// makes it a legal meld, as long as the player still keeps a card to discard.
void AddAutomaticWildcard(TGame& g, int rank) {
  if (HandCardsOfRank(g, rank) > 0) return;
  const TColumnTally t = TallyMeldColumn(g.State().Player().Melds, rank);
  const bool twoInColumn = rank == 2 ? t.BlackThrees == 2 : t.Count == 2;
  if (!twoInColumn) return;
  const bool keepsDiscard =
      g.State().Player().Hand.Count >= 2 || HasCanastasToGoOut(g) ||
      (g.State().Player().Turn.TopCardPending && g.State().DiscardPile.Count > 0);
  // The wildcard comes unasked, so the player is told.
  if (keepsDiscard && PlaceWildcard(g, rank)) g.ShowNotice(AutomaticWildcardText);
}

// What follows every meld operation: the canasta check, completing a pending
// pile taking, going out with an empty hand, or else the forced pass.
void FinishMelds(TGame& g, int column) {
  g.CheckCanasta(TSide::Player, column);
  if (g.State().Player().Turn.PileTakingPending) g.CompletePileTaking();
  if (g.State().Player().Hand.Count == 0 && !g.State().Player().Turn.TopCardPending &&
      g.NoteMeldCheck(0, true)) {
    g.CheckEndOfHand();
    return;
  }
  g.CheckForcedPass();
}

// Meld operations start like this; false when the player has not drawn yet.
bool StartMeld(TGame& g, bool setPhase) {
  if (!g.State().Player().Turn.HasDrawn) {
    g.ShowHint(HintDrawBeforeMelding);
    return false;
  }
  if (setPhase && g.State().Player().TurnPhase != PhaseTopCardTaken)
    g.SetTurnPhase(PhaseMeldSingle);
  return true;
}

}  // namespace

void TGame::Play(const moves::MeldHandCard& m) {
  const int handIndex = m.Index;
  if (!StartMeld(*this, true)) return;
  if (Player().Hand.Count == 0 && !Player().Turn.PileTakingPending) return;
  if (handIndex < 0 || handIndex >= Player().Hand.Count) return;
  const TCard card = Player().Hand.Cards[handIndex];
  if (!IsNatural(card.Code)) return;  // wildcards go to MeldWildcards
  UpdateBlackThreesAllowed();
  if (IsBlackThree(card.Code) && !BlackThreesAllowed) {
    ShowHint(HintBlackThreesGoingOut);
    return;
  }
  MeldPlayerCard(*this, handIndex, card.Rank);
  AddAutomaticWildcard(*this, card.Rank);
  FinishMelds(*this, card.Rank);
}

void TGame::Play(const moves::MeldRank& m) {
  const int handIndex = m.Index;
  if (!StartMeld(*this, true)) return;
  if (handIndex < 0 || handIndex >= Player().Hand.Count) return;
  const int rank = Player().Hand.Cards[handIndex].Rank;
  if (rank < 2) return;
  const int inHand = HandCardsOfRank(*this, rank);
  int n = m.All ? inHand : 3 - TallyMeldColumn(Player().Melds, rank).Count;
  n = std::min(n, inHand);
  if (n < 1) return;
  // One card stays in the hand for the discard unless the player can go out.
  if (n == Player().Hand.Count && !HasCanastasToGoOut(*this)) --n;
  if (n < 1) return;
  for (int k = 0; k < n; ++k) {
    MeldPlayerCard(*this, FirstHandCardOfRank(*this, rank), rank);
    if (rank != 2) CheckCanasta(TSide::Player, rank);
  }
  Host.RepaintAll();
  AddAutomaticWildcard(*this, rank);
  FinishMelds(*this, rank);
}

void TGame::Play(const moves::AddWildcard& m) {
  const int column = m.Column, handIndex = m.Index;
  if (!StartMeld(*this, false)) return;
  if (!TakesWildcards(*this, column)) return;
  // With one card left and no way to go out, only a card that completes a
  // canasta may leave the hand.
  const TColumnTally t = TallyMeldColumn(Player().Melds, column);
  if (Player().Hand.Count < 2 && !HasCanastasToGoOut(*this) && t.Count != 6) return;
  if (!PlaceWildcard(*this, column, handIndex)) return;
  FinishMelds(*this, column);
}

void TGame::Play(const moves::FillToCanasta& m) {
  const int column = m.Column;
  if (!StartMeld(*this, false)) return;
  if (!TakesWildcards(*this, column)) return;
  const int count = TallyMeldColumn(Player().Melds, column).Count;
  if (count < 4 || count > 6 || count + HandWildcards(*this) < 7) return;
  for (int k = count; k < 7; ++k) PlaceWildcard(*this, column);
  FinishMelds(*this, column);
}

void TGame::Play(const moves::MeldWildcards& m) {
  const int count = m.Count;
  if (!StartMeld(*this, false)) return;
  if (!Rules.WildcardCanasta) {
    ShowHint(HintWildcardCanastaRule);
    return;
  }
  const int inHand = HandWildcards(*this);
  const int inColumn = TallyMeldColumn(Player().Melds, 1).Count;
  if (inHand + inColumn < 7) {
    ShowHint(HintWildcardCanastaSize);
    return;
  }
  const int n = std::min(count, inHand);
  if (n < 1) return;
  for (int k = 0; k < n; ++k) {
    PlaceWildcard(*this, 1);
    CheckCanasta(TSide::Player, 1);
  }
  FinishMelds(*this, 1);
}

void TGame::UpdateBlackThreesAllowed() {
  if (BlackThreesAllowed) return;  // stays until the next deal
  const int threes = HandCardsOfRank(*this, 2);
  if (HasCanastasToGoOut(*this) && threes >= 3 &&
      (Player().Hand.Count == threes || Player().Hand.Count == threes + 1))
    BlackThreesAllowed = 1;
}

bool TGame::CheckCanasta(TSide side, int column) {
  if (!IsMeldColumn(column)) return false;
  const bool player = side == TSide::Player;
  TCardPile& melds = Side(side).Melds;
  TMeldStatus& status = Side(side).MeldStatus;
  // The column as it lay when asked, and as it lies after a canasta it
  // lost is spread out again: a long column of the player's reaches into
  // the hand's area.
  TTableChange change{TTablePart::MeldColumn};
  change.Side = side;
  change.Column = column;
  if (player && Host.ShowsTable())
    change.Before = change.After = LieOfColumn(LivePile(*this, TPileKind::PlayerMelds), column);

  const TColumnTally t = TallyMeldColumn(melds, column);
  if (!IsCanastaColumn(t, column)) {
    // A recorded canasta that lost a card it needed no longer counts, and
    // its column is spread out again.
    if (status.CanastaKind[column] != NoCanasta) {
      --status.Canastas;
      status.CanastaKind[column] = NoCanasta;
      if (player && Host.ShowsTable())
        change.After = LieOfColumn(LivePile(*this, TPileKind::PlayerMelds), column);
      TableChanged(change);
    }
    return false;
  }

  const uint8_t kind = column == 1             ? WildCanasta
                       : t.Naturals == t.Count ? NaturalCanasta
                                               : MixedCanasta;
  // Recorded once, when the column first qualifies (normally at its
  // seventh card); further cards never count a second canasta.
  if (status.CanastaKind[column] == NoCanasta) {
    ++status.Canastas;
    status.CanastaKind[column] = kind;
    if (player)
      Events->Sound(kind == MixedCanasta ? TSoundEvent::MixedCanasta : TSoundEvent::NaturalCanasta,
                    0);
  }
  status.NaturalCount[column] = static_cast<uint8_t>(t.Naturals);

  // The card on top shows the kind: black on a mixed canasta, red on a natural one.
  if (column >= 3 && kind != WildCanasta) {
    int black = -1, red = -1;
    for (int i = 0; i < melds.Count; ++i) {
      const TCard& c = melds.Cards[i];
      if (c.Column != column || !IsNatural(c.Code)) continue;
      (c.Code <= 26 ? black : red) = i;
    }
    const int top = kind == MixedCanasta ? (black >= 0 ? black : red) : red;
    if (top >= 0 && top != t.LastIndex) std::swap(melds.Cards[top], melds.Cards[t.LastIndex]);
  }
  TableChanged(change);
  if (!player) Host.Pause(MoveDelay);
  return true;
}

TMeldError MeldErrorOfTable(const TCardPile& melds, int32_t canastas, int handCount, bool drawn,
                            int32_t minimum, const TRules& rules) {
  // An empty hand ends the turn for good: without the canastas to go out the
  // side would be left with nothing to discard.
  if (handCount <= 0 && drawn && canastas < rules.NumberOfCanastas)
    return {static_cast<uint8_t>(rules.NumberOfCanastas == 1 ? MeldErrorCanastaToGoOut
                                                             : MeldErrorCanastasToGoOut),
            rules.NumberOfCanastas, 0};
  const std::array<TColumnTally, ColumnCount> tally = TallyMeldColumns(melds);

  for (int k = 3; k < ColumnCount; ++k)
    if (tally[k].Count == 1 || tally[k].Count == 2) return {MeldErrorShortColumn, 0, 0};

  // Every meld card lies in one of the 14 columns (the card invariant).
  int32_t value = 0;
  int blackThrees = 0;
  for (const TColumnTally& t : tally) {
    value += t.Points;
    blackThrees += t.BlackThrees;
  }
  const bool bonus = rules.BonusCounts && canastas > 0;
  if (!(value >= minimum || bonus || value == 0 || handCount == 0))
    return {MeldErrorFirstMeld, minimum, value};

  for (int k = 3; k < ColumnCount; ++k)
    if (tally[k].Naturals - tally[k].BlackThrees < tally[k].Wildcards)
      return {MeldErrorTooManyWildcards, 0, 0};

  const bool threesOk = handCount > 0 ? blackThrees == 0 : blackThrees == 0 || blackThrees >= 3;
  if (!threesOk) return {MeldErrorBlackThrees, 0, 0};

  if (tally[1].Count != 0 && tally[1].Count < 7) return {MeldErrorWildcardCanasta, 0, 0};
  return {};
}

bool TGame::MeldCheck(int handCountAdjust) const {
  return PlayerTableError(handCountAdjust, false).Kind == MeldErrorNone;
}

bool TGame::MeldCheckWithTopCard(int handCountAdjust) const {
  return PlayerTableError(handCountAdjust, true).Kind == MeldErrorNone;
}

bool TGame::NoteMeldCheck(int handCountAdjust, bool withTopCard) {
  const TMeldError error = PlayerTableError(handCountAdjust, withTopCard);
  // A passing check leaves the last reason in place for the status bar.
  if (error.Kind == MeldErrorNone) return true;
  MeldError = error;
  return false;
}

}  // namespace canasta
