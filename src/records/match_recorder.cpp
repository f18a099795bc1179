// The recorder: the match events turned into the lines of a match record.
#include "records/match_recorder.h"

#include <ctime>
#include <utility>

#include "engine/game.h"
#include "storage/settings_store.h"

namespace canasta {

std::string MatchRecordsFolder() {
  return DataDir(TFolderUse::LookOnly) + "/" + MatchRecordFolder;
}

std::string RecordTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}

TMatchRecorder::TMatchRecorder(const TGame& game, std::string folder, std::string program)
    : Now(RecordTimeNow), game_(game), folder_(std::move(folder)), program_(std::move(program)) {}

void TMatchRecorder::OpenRecord() {
  std::string reason;
  if (!writer_.Open(folder_, &reason)) {
    if (problem_.empty()) problem_ = "cannot write a match record in " + folder_ + ": " + reason;
    return;
  }
  // Written with the first hand's head, in one piece.
  header_ = std::string(MatchRecordMagic) + " " + std::to_string(MatchRecordVersion) +
            "\nprogram " + program_ + "\nstarted " + Now() + "\nplayer " +
            game_.PlayerDisplayName() + "\nopponent " + game_.OpponentDisplayName() + "\nlevel " +
            LevelName(game_.ComputerLevel) + "\n";
  hands_ = 0;
  totals_ = {0, 0};
}

void TMatchRecorder::HandDealt() {
  const TGameState& s = game_.State();
  const int32_t player = s.Player().Score, opponent = s.Opponent().Score;
  // A deal at nought after a hand that scored is a new match (New Game).
  if (hands_ > 0 && player == 0 && opponent == 0 && totals_ != std::pair<int32_t, int32_t>{0, 0})
    matchOver_ = true;
  if (matchOver_ || !writer_.IsOpen()) {
    OpenRecord();
    matchOver_ = false;
  }
  const bool partner = std::exchange(partnerDeal_, false);
  for (auto& t : turns_) t.clear();
  handOpen_ = true;
  ++hands_;
  for (int slot = 0; slot < DeckSize; ++slot)
    stock_[slot] = {s.Stock.Cards[slot].Code, s.Stock.Cards[slot].Deck};
  deckHidden_ = game_.IsNetworkGame();
  shown_ = s.OpponentCardsShown != 0;
  // The hand's head in one write: a killed program leaves all of it or none.
  writer_.WriteLine(std::exchange(header_, {}) + "hand " + std::to_string(hands_) + "\nscores " +
                    std::to_string(player) + " " + std::to_string(opponent) + "\n" +
                    RulesLine("rules", game_.Rules) + "\n" +
                    RulesLine("own-rules", game_.Options.OwnRules) + "\nshown " +
                    (shown_ ? "yes" : "no") + "\ndeal " + (partner ? "partner" : "ours") +
                    " first " + (s.PlayerStarts ? "player" : "opponent") + "\n" +
                    (deckHidden_ ? std::string("deck hidden") : DeckLine(stock_)));
}

void TMatchRecorder::HandEnded(const THandResult& hand) {
  if (!handOpen_) return;
  handOpen_ = false;
  // The partner's cards are counted now: the deck may be shown, with the
  // result in one write.
  writer_.WriteLine("result " + std::to_string(hand.Player[RowTotal].Value) + " " +
                    std::to_string(hand.Opponent[RowTotal].Value) +
                    (deckHidden_ ? "\n" + DeckLine(stock_) : std::string()));
  totals_ = {game_.State().Player().Score, game_.State().Opponent().Score};
}

void TMatchRecorder::MatchEnded(const TMatchResult& match) {
  writer_.WriteLine("match-end " + std::to_string(match.PlayerScore) + " " +
                    std::to_string(match.OpponentScore));
  writer_.Close();
  matchOver_ = true;
}

void TMatchRecorder::RulesChanged(const TRules& rules) {
  if (!handOpen_) return;
  TRecordStep step;
  step.Kind = TRecordStep::TKind::Rules;
  step.Rules = rules;
  Write(step);
}

void TMatchRecorder::NoteCardsShown() {
  const bool shown = game_.State().OpponentCardsShown != 0;
  if (shown == shown_) return;
  shown_ = shown;
  TRecordStep step;
  step.Kind = TRecordStep::TKind::CardsShown;
  step.Flag = shown;
  Write(step);
}

void TMatchRecorder::Write(const TRecordStep& step) {
  writer_.WriteLine(StepLine(step));
}

void TMatchRecorder::MoveApplying(TSide side, const TMove& move) {
  if (std::holds_alternative<moves::Deal>(move)) {
    // The partner's stock: the deal that follows is the partner's.
    if (side == TSide::Opponent) partnerDeal_ = true;
    return;
  }
  if (std::holds_alternative<moves::NewGame>(move)) {
    matchOver_ = true;
    return;
  }
  if (!handOpen_) return;
  // A click the rules refuse changes no card: only its hint is shown.
  const bool click = side == TSide::Player && turns_[Index(side)].empty() && !IsWireMove(move);
  if (click && !game_.Check(side, move).Ok()) return;
  NoteCardsShown();
  TRecordStep step;
  step.Side = side;
  step.Move = move;
  step.Card = PlacedCard(game_.State(), side, move);
  Write(step);
}

void TMatchRecorder::LevelTurnBegan(TSide side, bool framed) {
  turns_[Index(side)].push_back(hands_);
  if (!handOpen_) return;
  NoteCardsShown();
  TRecordStep step;
  step.Kind = TRecordStep::TKind::TurnBegins;
  step.Side = side;
  step.Flag = framed;
  Write(step);
}

void TMatchRecorder::LevelDrew(TSide side) {
  if (!handOpen_) return;
  TRecordStep step;
  step.Kind = TRecordStep::TKind::Drawn;
  step.Side = side;
  Write(step);
}

void TMatchRecorder::LevelTurnEnded(TSide side, bool closes) {
  std::vector<int>& turns = turns_[Index(side)];
  const bool sameHand = !turns.empty() && turns.back() == hands_;
  if (!turns.empty()) turns.pop_back();
  // A turn that ended its hand ends in no record of the next one.
  if (!handOpen_ || !sameHand) return;
  TRecordStep step;
  step.Kind = TRecordStep::TKind::TurnEnds;
  step.Side = side;
  step.Flag = closes;
  Write(step);
}

}  // namespace canasta
