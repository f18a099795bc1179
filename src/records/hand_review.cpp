#include "records/hand_review.h"

#include <algorithm>

#include "engine/game.h"

namespace canasta {

namespace {

// The score at which a match ends, as the look ahead weighs it.
constexpr int32_t MatchTarget = 5000;

bool SidesTurn(const TGameState& s, TSide side) {
  return (s.OpponentsTurn != 0) == (side == TSide::Opponent);
}

// The turn's cards are in: the stock drawn, or the pile taken in full.
bool Drawn(const TGameState& s, TSide side) {
  if (side == TSide::Player)
    return s.Player().Turn.HasDrawn && !s.Player().Turn.PileTakingPending &&
           !s.Player().Turn.TopCardPending;
  return s.Opponent().TurnPhase == OpponentPhaseDrawn;
}

// The hand's result for the side that went out by melding, as the look
// ahead counts a hand's end: the margin, and a match won or lost on top.
double WentOutValue(const THandReplay& replay, const TGameState& before, TSide side) {
  const THandResult& r = *replay.Result();
  const int32_t player = r.Player[RowTotal].Value, opponent = r.Opponent[RowTotal].Value;
  const int32_t mine = side == TSide::Player ? player : opponent;
  const int32_t theirs = side == TSide::Player ? opponent : player;
  double value = mine - theirs;
  const int32_t mineScore = before.Side(side).Score + mine;
  const int32_t theirScore = before.Side(Other(side)).Score + theirs;
  if (mineScore >= MatchTarget || theirScore >= MatchTarget) {
    if (mineScore > theirScore) value += MatchEndWeight;
    if (mineScore < theirScore) value -= MatchEndWeight;
  }
  return value;
}

// The decisions of one turn: moves [first, end) of the side.
void TurnDecisions(const THandReplay& replay, TSide side, size_t first, size_t end,
                   std::vector<TDecisionPoint>& out) {
  const auto at = [&](size_t count) -> const TGameState& { return replay.PositionAfter(count); };
  size_t drawn = first + 1;
  while (drawn <= end && !Drawn(at(drawn), side)) ++drawn;
  if (drawn > end) return;  // the hand ended on the exhausted stock, or the record stopped
  // A level draws a rule's two cards one move each.
  while (drawn < end && at(drawn + 1).Stock.Count < at(drawn).Stock.Count) ++drawn;
  const bool tookPile = at(drawn).Stock.Count == at(first).Stock.Count;

  TDecisionPoint pile;
  pile.Kind = TDecisionPoint::TKind::Pile;
  pile.Side = side;
  pile.Move = first + 1;
  pile.Before = at(first);
  pile.TookPile = tookPile;
  out.push_back(std::move(pile));

  // The discard: the move that grew the pile.
  size_t discard = end;
  for (size_t i = drawn; i < end; ++i)
    if (at(i + 1).DiscardPile.Count > at(i).DiscardPile.Count) discard = i;
  const TGameState& afterMelds = at(discard);
  const bool wentOut = discard == end && afterMelds.Side(side).Hand.Count == 0 && replay.Ended();
  if (discard == end && !wentOut) return;

  TDecisionPoint melding;
  melding.Kind = TDecisionPoint::TKind::Melding;
  melding.Side = side;
  melding.Move = drawn + 1;
  melding.Before = at(drawn);
  melding.Drew = !tookPile;
  melding.AfterMelds = afterMelds;
  if (wentOut) melding.WentOutValue = WentOutValue(replay, at(drawn), side);
  out.push_back(std::move(melding));
  if (wentOut) return;

  TDecisionPoint thrown;
  thrown.Kind = TDecisionPoint::TKind::Discard;
  thrown.Side = side;
  thrown.Move = discard + 1;
  thrown.Before = afterMelds;
  thrown.Thrown = PlacedCard(afterMelds, side, replay.Moves()[discard].Move);
  out.push_back(std::move(thrown));
}

}  // namespace

std::vector<TDecisionPoint> HandDecisions(const THandReplay& replay, TSide side) {
  std::vector<TDecisionPoint> out;
  const std::vector<TReplayedMove>& moves = replay.Moves();
  for (size_t first = 0; first < moves.size();) {
    size_t end = first;
    while (end < moves.size() && moves[end].Side == moves[first].Side) ++end;
    if (moves[first].Side == side && SidesTurn(replay.PositionAfter(first), side))
      TurnDecisions(replay, side, first, end, out);
    first = end;
  }
  return out;
}

THandReview ReviewHand(const THandReplay& replay, const THandReviewOptions& options,
                       const TReviewProgress& progress, const std::atomic<bool>* cancel) {
  std::vector<TDecisionPoint> points;
  for (const TSide side : {TSide::Player, TSide::Opponent})
    if (side == TSide::Player ? options.Player : options.Opponent) {
      std::vector<TDecisionPoint> more = HandDecisions(replay, side);
      points.insert(points.end(), more.begin(), more.end());
    }
  std::stable_sort(
      points.begin(), points.end(),
      [](const TDecisionPoint& a, const TDecisionPoint& b) { return a.Move < b.Move; });
  THandReview review;
  if (progress) progress(0, points.size());
  TDecisionJudge judge(options.Settings);
  for (size_t i = 0; i < points.size(); ++i) {
    if (cancel && cancel->load()) return review;
    TDecisionVerdict verdict = judge.Judge(replay.Game(), points[i], cancel);
    if (cancel && cancel->load()) return review;
    review.Verdicts.push_back(std::move(verdict));
    if (progress) progress(i + 1, points.size());
  }
  review.Complete = true;
  return review;
}

}  // namespace canasta
