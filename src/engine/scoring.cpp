// The end of a hand: when it is over, scoring both sides, the match totals,
// the end of the match with its verdict, and the next deal.
#include "engine/game.h"

namespace canasta {

namespace {

// A side at or above this score once a hand is scored ends the match.
constexpr int32_t MatchTarget = 5000;

}  // namespace

// Returns true whenever it ends the hand, whether the next deal or the match end follows.
// PhaseHandOver stops a second call from scoring the same hand again.
bool TGame::CheckEndOfHand() {
  const int32_t needed = Rules.NumberOfCanastas;
  const bool over = (Player().Hand.Count == 0 && Player().MeldStatus.Canastas >= needed) ||
                    (Opponent().Hand.Count == 0 && Opponent().MeldStatus.Canastas >= needed) ||
                    (StockExhausted && EndedOnEmptyStock);
  if (!over || Player().TurnPhase == PhaseHandOver) return false;

  SetTurnPhase(PhaseHandOver);
  // The player's empty hand is tested first, so the player is credited if both hands are empty.
  WentOut = Player().Hand.Count == 0     ? WentOutPlayer
            : Opponent().Hand.Count == 0 ? WentOutOpponent
                                         : WentOutNobody;
  const auto [playerTotal, opponentTotal] = ScoreHand();
  // Keeps the hand totals for DealNextHand, which may run later from AnswerPlayOn. Difference
  // stays 0 unless the match ends.
  PlayOnPending_ = {playerTotal, opponentTotal, 0};

  // ScoreHand has already added this hand to the scores, so the target check sees the new totals.
  if (Player().Score >= MatchTarget || Opponent().Score >= MatchTarget) {
    const int32_t difference = Player().Score - Opponent().Score;
    if (difference > 0) Events->Sound(TSoundEvent::WinMatch, 0);
    if (difference < 0) Events->Sound(TSoundEvent::LoseMatch, 0);
    TMatchResult match;
    match.PlayerScore = Player().Score;
    match.OpponentScore = Opponent().Score;
    match.PlayerName = PlayerDisplayName();
    match.OpponentShortName = OpponentDisplayName();
    match.VerdictText = Verdict(difference, PlayerDisplayNameText(),
                                IsNetworkGame() ? OpponentName : std::string());
    match.Verdict = match.VerdictText.English();
    match.Network = IsNetworkGame();
    match.Level = ComputerLevel;
    match.FromPartnersSave = matchFromPartner_;
    matchFromPartner_ = false;  // the next match starts from nought
    Events->MatchEnded(match);
    PlayOnPending_.Difference = difference;
    // An empty optional means the window has not answered yet. The scores are cleared on both
    // paths, so the next match starts at zero.
    const std::optional<bool> playOn = Host.ShowGameOver(match);
    Player().Score = 0;
    Opponent().Score = 0;
    GameInProgress = 0;
    if (!playOn) {
      // The window asks the player and answers through AnswerPlayOn.
      awaitingPlayOn_ = true;
      return true;
    }
    AnswerPlayOn(*playOn);
    return true;
  }
  DealNextHand();
  return true;
}

void TGame::AnswerPlayOn(bool playOn) {
  awaitingPlayOn_ = false;
  if (!playOn) {
    // The program ends; with no game in progress the exit leaves no
    // automatic save behind.
    Host.Quit();
    return;
  }
  // NewGame is reported only when the player did not lose the match (difference 0 or more).
  if (PlayOnPending_.Difference >= 0) ReportMove(moves::NewGame{});
  DealNextHand();
}

void TGame::DealNextHand() {
  // Against the computer the next hand follows at once; in a network game
  // the side with the higher hand total deals (the server on a tie).
  const auto [playerTotal, opponentTotal, difference] = PlayOnPending_;
  if (!DealsNextHand) return;
  // Example: in a network game with totals of 350 each, only the server deals; with 200 against
  // 400 this side does not deal.
  if (!IsNetworkGame() || playerTotal > opponentTotal ||
      (playerTotal == opponentTotal && NetServer))
    DealHand(false);
}

std::pair<int32_t, int32_t> TGame::ScoreHand() {
  THandResult result;
  // Both sides are scored before either total is added. The tie case (opponent ≤ player) plays
  // WinHand.
  result.Player = ScoreSide(TSide::Player);
  result.Opponent = ScoreSide(TSide::Opponent);
  result.PlayerName = PlayerDisplayName();
  result.Unnamed = CurrentPlayerName.empty();
  result.OpponentName = OpponentDisplayName();
  result.Network = IsNetworkGame();
  result.Level = ComputerLevel;
  // The hand counts as verified unless it came from the partner.
  result.Verified = !handFromPartner_;
  const int32_t playerTotal = result.Player[RowTotal].Value;
  const int32_t opponentTotal = result.Opponent[RowTotal].Value;
  Events->Sound(opponentTotal <= playerTotal ? TSoundEvent::WinHand : TSoundEvent::LoseHand, 0);
  Player().Score += playerTotal;
  Opponent().Score += opponentTotal;
  Host.RepaintAll();
  Host.ShowScoring(result);
  Events->HandEnded(result);
  return {playerTotal, opponentTotal};
}

TScoreTable TGame::ScoreSide(TSide side, int32_t wentOutSide) const {
  const TSideState& s = Side(side);
  const TCardPile& melds = s.Melds;
  const TCardPile& hand = s.Hand;
  const TMeldStatus& status = s.MeldStatus;
  const bool wentOut = wentOutSide == (side == TSide::Player ? WentOutPlayer : WentOutOpponent);
  const int32_t valueBeforeTurn = s.MeldValueBeforeTurn;

  TScoreTable t{};
  // Going out is worth 200 when the side had no meld value before the turn, and 100 otherwise.
  if (wentOut) t[RowFinish].Value = valueBeforeTurn == 0 ? 200 : 100;

  int redThrees = 0, tableCards = 0, tablePoints = 0;
  for (int i = 0; i < melds.Count; ++i) {
    if (IsRedThree(melds.Cards[i].Code)) {
      ++redThrees;
    } else {
      ++tableCards;
      tablePoints += melds.Cards[i].Points;
    }
  }
  int handRedThrees = 0, handCards = 0, handPoints = 0;
  for (int i = 0; i < hand.Count; ++i) {
    if (IsRedThree(hand.Cards[i].Code)) {
      ++handRedThrees;
    } else {
      ++handCards;
      handPoints += hand.Cards[i].Points;
    }
  }
  t[RowTable].Count = tableCards;
  t[RowHand] = {handCards, -handPoints};
  t[RowRedThrees].Count = redThrees + handRedThrees;
  t[RowCanastas].Count = status.Canastas;

  // Penalty applies when CanastaRequired is unmet, or when the side neither went out nor has table
  // cards other than red threes. Example: 3 red threes on the table and 1 in hand give −300 − 500
  // − 400 = −1200.
  const bool penalty = (Rules.CanastaRequired && status.Canastas < Rules.NumberOfCanastas) ||
                       (!wentOut && tableCards == 0);
  if (penalty) {
    t[RowTable].Value = -tablePoints;
    t[RowRedThrees].Value = -100 * redThrees - 500 * handRedThrees;
    if (redThrees + handRedThrees == 4) t[RowRedThrees].Value -= 400;
  } else {
    // Canasta bonuses count only without penalty, summed over columns from 1 onward by the kind of
    // each canasta.
    int32_t bonus = 0;
    for (int column = 1; column < ColumnCount; ++column) {
      switch (status.CanastaKind[column]) {
        case MixedCanasta:
          bonus += 300;
          break;
        case NaturalCanasta:
          bonus += 500;
          break;
        case WildCanasta:
          bonus += 1000;
          break;
        default:
          break;
      }
    }
    t[RowCanastas].Value = bonus;
    t[RowTable].Value = tablePoints;
    // Without penalty the extra 400 needs all four red threes on the table; red threes in hand
    // still cost 500 each.
    t[RowRedThrees].Value = 100 * redThrees + (redThrees == 4 ? 400 : 0) - 500 * handRedThrees;
  }
  int32_t total = 0;
  // The total sums every row from RowTable to RowFinish, so the rows between them must hold all
  // scoring values.
  for (int row = RowTable; row <= RowFinish; ++row) total += t[row].Value;
  t[RowTotal].Value = total;
  return t;
}

TText TGame::Verdict(int32_t d, const TText& player, const std::string& opponent) {
  // Whole sentences, each with the computer or the partner's name: a
  // translation orders and inflects them as its language needs.
  const bool computer = opponent.empty();
  const auto text = [&](const char* againstComputer, const char* againstPartner) {
    return computer ? TText::Composed(againstComputer, {player})
                    : TText::Composed(againstPartner, {player, TText::Verbatim(opponent)});
  };
  // Bands by difference: a win above 2500, 1800, 500, 200 or 0, a draw at 0, and losses down to
  // −200, −500, −1800, −2500 and below. Example: 600 gives "beat" and −300 gives "you lost."
  if (d > 2500)
    return text(CANASTA_TEXT("Engine", "Congratulations %1! You crushed the computer."),
                CANASTA_TEXT("Engine", "Congratulations %1! You crushed %2."));
  if (d > 1800)
    return text(CANASTA_TEXT("Engine", "Congratulations %1! You defeated the computer."),
                CANASTA_TEXT("Engine", "Congratulations %1! You defeated %2."));
  if (d > 500)
    return text(CANASTA_TEXT("Engine", "Congratulations %1! You beat the computer."),
                CANASTA_TEXT("Engine", "Congratulations %1! You beat %2."));
  // The closest bands name only the player, whoever the opponent is.
  const auto alone = [&](const char* source) { return TText::Composed(source, {player}); };
  if (d > 200) return alone(CANASTA_TEXT("Engine", "Congratulations %1! You won."));
  if (d > 0)
    return alone(CANASTA_TEXT("Engine", "Congratulations %1! You won, but it was pretty close!"));
  if (d == 0) return CANASTA_TEXT("Engine", "It's a draw!");
  if (d >= -200)
    return alone(CANASTA_TEXT("Engine", "Too bad, %1, you lost but it was pretty close."));
  if (d >= -500) return alone(CANASTA_TEXT("Engine", "Too bad, %1, you lost."));
  if (d >= -1800)
    return text(CANASTA_TEXT("Engine", "Too bad, %1, the computer beat you."),
                CANASTA_TEXT("Engine", "Too bad, %1, %2 beat you."));
  if (d >= -2500)
    return text(CANASTA_TEXT("Engine", "Too bad, %1, the computer defeated you."),
                CANASTA_TEXT("Engine", "Too bad, %1, %2 defeated you."));
  return text(CANASTA_TEXT("Engine", "Too bad, %1, the computer crushed you."),
              CANASTA_TEXT("Engine", "Too bad, %1, %2 crushed you."));
}

}  // namespace canasta
