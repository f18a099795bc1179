// The replay of a recorded hand: a fresh game with the record's rules and
// scores is dealt the recorded deck, and the moves are applied in order. The
// computer's turns run in the engine's own turn frame, played by a stand-in
// that hands over the recorded moves, so that the frame does what it did.
#include "records/hand_replay.h"

#include "engine/game.h"
#include "engine/host.h"

namespace canasta {

namespace {

// Each card and column phrase is a text of its own: the languages place
// the article and the suit in their own order.
constexpr const char* CardPhrases[] = {nullptr,
                                       CANASTA_TEXT("Engine", "the two of %1"),
                                       CANASTA_TEXT("Engine", "the three of %1"),
                                       CANASTA_TEXT("Engine", "the four of %1"),
                                       CANASTA_TEXT("Engine", "the five of %1"),
                                       CANASTA_TEXT("Engine", "the six of %1"),
                                       CANASTA_TEXT("Engine", "the seven of %1"),
                                       CANASTA_TEXT("Engine", "the eight of %1"),
                                       CANASTA_TEXT("Engine", "the nine of %1"),
                                       CANASTA_TEXT("Engine", "the ten of %1"),
                                       CANASTA_TEXT("Engine", "the jack of %1"),
                                       CANASTA_TEXT("Engine", "the queen of %1"),
                                       CANASTA_TEXT("Engine", "the king of %1"),
                                       CANASTA_TEXT("Engine", "the ace of %1")};
// Picked by (code - 1) / 13 in CardWords, one word for each run of 13 card codes.
constexpr const char* SuitWords[] = {
    CANASTA_TEXT("Engine", "spades"), CANASTA_TEXT("Engine", "clubs"),
    CANASTA_TEXT("Engine", "diamonds"), CANASTA_TEXT("Engine", "hearts")};
// Indexed by column number; ColumnWords only passes columns from 0 to ColumnCount - 1.
constexpr const char* ColumnPhrases[] = {
    CANASTA_TEXT("Engine", "the jokers"), CANASTA_TEXT("Engine", "the twos"),
    CANASTA_TEXT("Engine", "the threes"), CANASTA_TEXT("Engine", "the fours"),
    CANASTA_TEXT("Engine", "the fives"),  CANASTA_TEXT("Engine", "the sixes"),
    CANASTA_TEXT("Engine", "the sevens"), CANASTA_TEXT("Engine", "the eights"),
    CANASTA_TEXT("Engine", "the nines"),  CANASTA_TEXT("Engine", "the tens"),
    CANASTA_TEXT("Engine", "the jacks"),  CANASTA_TEXT("Engine", "the queens"),
    CANASTA_TEXT("Engine", "the kings"),  CANASTA_TEXT("Engine", "the aces")};
// AllOfRank and UpToThreeOfRank are indexed by RankOf of the placed card, chosen by MeldRank's All
// flag.
constexpr const char* AllOfRank[] = {
    CANASTA_TEXT("Engine", "all the jokers"), CANASTA_TEXT("Engine", "all the twos"),
    CANASTA_TEXT("Engine", "all the threes"), CANASTA_TEXT("Engine", "all the fours"),
    CANASTA_TEXT("Engine", "all the fives"),  CANASTA_TEXT("Engine", "all the sixes"),
    CANASTA_TEXT("Engine", "all the sevens"), CANASTA_TEXT("Engine", "all the eights"),
    CANASTA_TEXT("Engine", "all the nines"),  CANASTA_TEXT("Engine", "all the tens"),
    CANASTA_TEXT("Engine", "all the jacks"),  CANASTA_TEXT("Engine", "all the queens"),
    CANASTA_TEXT("Engine", "all the kings"),  CANASTA_TEXT("Engine", "all the aces")};
constexpr const char* UpToThreeOfRank[] = {
    CANASTA_TEXT("Engine", "up to three jokers"), CANASTA_TEXT("Engine", "up to three twos"),
    CANASTA_TEXT("Engine", "up to three threes"), CANASTA_TEXT("Engine", "up to three fours"),
    CANASTA_TEXT("Engine", "up to three fives"),  CANASTA_TEXT("Engine", "up to three sixes"),
    CANASTA_TEXT("Engine", "up to three sevens"), CANASTA_TEXT("Engine", "up to three eights"),
    CANASTA_TEXT("Engine", "up to three nines"),  CANASTA_TEXT("Engine", "up to three tens"),
    CANASTA_TEXT("Engine", "up to three jacks"),  CANASTA_TEXT("Engine", "up to three queens"),
    CANASTA_TEXT("Engine", "up to three kings"),  CANASTA_TEXT("Engine", "up to three aces")};

// The joker is tested first because it is the highest valid code; any other code outside 1 to
// JokerCode, such as 0 when no card is placed, reads as "a card".
TText CardWords(uint8_t code) {
  if (code == JokerCode) return CANASTA_TEXT("Engine", "a joker");
  if (code < 1 || code > JokerCode) return CANASTA_TEXT("Engine", "a card");
  return TText::Composed(CardPhrases[RankOf(code)], {TText(SuitWords[(code - 1) / 13])});
}

// WildcardCanastaColumn is tested before the range check, so it is named even outside 0 to
// ColumnCount - 1.
TText ColumnWords(int column) {
  if (column == WildcardCanastaColumn) return CANASTA_TEXT("Engine", "the wildcard canasta");
  if (column < 0 || column >= ColumnCount) return CANASTA_TEXT("Engine", "a column");
  return ColumnPhrases[column];
}

TText Number(int n) {
  return TText::Verbatim(std::to_string(n));
}

// Whether the cards a move names (by code or by place) are in the side's
// hand or melds.
bool NamedCardHeld(const TGameState& state, TSide side, const TMove& move) {
  const TSideState& s = state.Side(side);
  auto holds = [](const TCardPile& pile, uint8_t code) {
    for (int i = 0; i < pile.Count; ++i)
      if (pile.Cards[i].Code == code) return true;
    return false;
  };
  return std::visit(
      [&](const auto& m) {
        // A move with a code is held when that code is in the hand or the melds; a move with an
        // index counts when the index is negative and the move has a column, or when PlacedCard
        // finds a card at that place; a move naming neither passes.
        if constexpr (requires { m.Code; })
          return holds(s.Hand, m.Code) || holds(s.Melds, m.Code);
        else if constexpr (requires { m.Index; })
          return (m.Index < 0 && requires { m.Column; }) || PlacedCard(state, side, move) != 0;
        else
          return true;
      },
      move);
}

}  // namespace

// Everything is read from the position before the move: PlacedCard resolves a move by place to the
// card it moves, and the discard pile's count and top come from that position, so the call must
// come before the move is applied.
TText MoveText(const TGameState& before, TSide side, const TMove& move, const TText& sideName) {
  const uint8_t placed = PlacedCard(before, side, move);
  // An empty pile picks the "none on top" sentence, so Top is only read on a pile that has cards.
  const int pile = before.DiscardPile.Count;
  // The side's name, then what the sentence names after it.
  auto said = [&](const char* source, std::vector<TText> rest = {}) {
    // sideName always fills %1, so each sentence's own values begin at %2.
    rest.insert(rest.begin(), sideName);
    return TText::Composed(source, std::move(rest));
  };
  return std::visit(
      [&](const auto& m) -> TText {
        using T = std::decay_t<decltype(m)>;
        // Each move type is matched at compile time; a type listed nowhere falls through to the
        // "deals" sentence at the end.
        if constexpr (std::is_same_v<T, moves::DrawNew> || std::is_same_v<T, moves::DrawTurn>)
          return said(CANASTA_TEXT("Engine", "%1 draws from the stock"));
        else if constexpr (std::is_same_v<T, moves::DrawPileTop> ||
                           std::is_same_v<T, moves::TakePile> ||
                           std::is_same_v<T, moves::TakePileTopCard>)
          return pile ? said(CANASTA_TEXT("Engine",
                                          "%1 takes the discard pile (%2 cards, %3 on top)"),
                             {Number(pile), CardWords(before.DiscardPile.Top().Code)})
                      : said(CANASTA_TEXT("Engine",
                                          "%1 takes the discard pile (%2 cards, none on top)"),
                             {Number(pile)});
        else if constexpr (std::is_same_v<T, moves::DrawPileRest>)
          return said(CANASTA_TEXT("Engine", "%1 takes the rest of the discard pile"));
        else if constexpr (std::is_same_v<T, moves::UndoPile> ||
                           std::is_same_v<T, moves::UndoPileTaking>)
          return said(CANASTA_TEXT("Engine", "%1 gives the discard pile back"));
        else if constexpr (std::is_same_v<T, moves::Meld>)
          return said(CANASTA_TEXT("Engine", "%1 melds %2"), {CardWords(m.Code)});
        else if constexpr (std::is_same_v<T, moves::MeldHandCard>)
          return said(CANASTA_TEXT("Engine", "%1 melds %2"), {CardWords(placed)});
        else if constexpr (std::is_same_v<T, moves::MeldRank>)
          return said(CANASTA_TEXT("Engine", "%1 melds %2"),
                      {TText((m.All ? AllOfRank : UpToThreeOfRank)[RankOf(placed)])});
        else if constexpr (std::is_same_v<T, moves::MeldWildcard>)
          return said(CANASTA_TEXT("Engine", "%1 adds %2 to %3"),
                      {CardWords(m.Code), ColumnWords(m.Column)});
        else if constexpr (std::is_same_v<T, moves::AddWildcard>)
          return said(CANASTA_TEXT("Engine", "%1 adds %2 to %3"),
                      {placed ? CardWords(placed) : TText(CANASTA_TEXT("Engine", "a wildcard")),
                       ColumnWords(m.Column)});
        else if constexpr (std::is_same_v<T, moves::FillToCanasta>)
          return said(CANASTA_TEXT("Engine", "%1 fills %2 to a canasta with wildcards"),
                      {ColumnWords(m.Column)});
        else if constexpr (std::is_same_v<T, moves::MeldWildcards>)
          return said(CANASTA_TEXT("Engine", "%1 melds %2 wildcards"), {Number(m.Count)});
        else if constexpr (std::is_same_v<T, moves::Undo>)
          return said(CANASTA_TEXT("Engine", "%1 takes %2 back"), {CardWords(m.Code)});
        else if constexpr (std::is_same_v<T, moves::UndoMeldAt>)
          return said(CANASTA_TEXT("Engine", "%1 takes %2 back"), {CardWords(placed)});
        else if constexpr (std::is_same_v<T, moves::UndoMeld>)
          return said(CANASTA_TEXT("Engine", "%1 takes the last meld back"));
        else if constexpr (std::is_same_v<T, moves::UndoAllMelds>)
          return said(CANASTA_TEXT("Engine", "%1 takes this turn's melds back"));
        else if constexpr (std::is_same_v<T, moves::Discard>)
          return said(CANASTA_TEXT("Engine", "%1 discards %2"), {CardWords(m.Code)});
        else if constexpr (std::is_same_v<T, moves::DiscardHandCard>)
          return said(CANASTA_TEXT("Engine", "%1 discards %2"), {CardWords(placed)});
        else if constexpr (std::is_same_v<T, moves::DiscardRedThree>)
          return said(CANASTA_TEXT("Engine", "%1 discards the red three %2"), {CardWords(m.Code)});
        else if constexpr (std::is_same_v<T, moves::DiscardTableRedThree>)
          return said(CANASTA_TEXT("Engine", "%1 discards the red three %2"), {CardWords(placed)});
        else if constexpr (std::is_same_v<T, moves::PassDiscard>)
          return said(CANASTA_TEXT("Engine", "%1 passes"));
        else if constexpr (std::is_same_v<T, moves::HandOver> || std::is_same_v<T, moves::EndHand>)
          return said(CANASTA_TEXT("Engine", "%1 ends the hand on the exhausted stock"));
        else if constexpr (std::is_same_v<T, moves::NewGame>)
          return said(CANASTA_TEXT("Engine", "%1 starts a new match"));
        else if constexpr (std::is_same_v<T, moves::LoadGame>)
          return said(CANASTA_TEXT("Engine", "%1 loads a saved game"));
        else
          return said(CANASTA_TEXT("Engine", "%1 deals"));
      },
      move);
}

// The side name goes in verbatim and the sentence comes back in English.
std::string MoveSentence(const TGameState& before, TSide side, const TMove& move,
                         const std::string& sideName) {
  return MoveText(before, side, move, TText::Verbatim(sideName)).English();
}

// Replays one hand record in a TGame of its own with a silent host and listens to that game's move
// events to fill THandReplay's moves and positions; both sides' computer turns go through
// TScripted, which takes the moves from the record.
class THandReplay::TRun : public IMatchEvents {
 public:
  // game_ is built from host_, which is declared before it and so already exists.
  TRun(THandReplay& out, const TMatchRecord& match, const THandRecord& hand)
      : out_(out), match_(match), hand_(hand), game_(host_, *this) {}

  // The stand-in for whoever played a side by computer: each turn hands
  // over the recorded moves between the turn's marks.
  class TScripted : public IComputerPlayer {
   public:
    TScripted(TRun& run, TSide side) : run_(run), side_(side) {}
    // The game and level arguments are ignored: the whole turn comes from the record, for the side
    // this object was made for.
    bool PlayTurn(const TGame&, const TLevelTurn&, IMoveSink& sink) override {
      return run_.PlayTurn(side_, sink);
    }
    // The answer is read ahead in the record from the next TurnBegins step.
    bool FramedTurn() const override { return run_.NextTurnFramed(); }

   private:
    TRun& run_;
    TSide side_;
  };

  void Play();
  TGame& Game() { return game_; }
  // The side as the sentences name it: the player's name, "Computer" or the partner.
  TText SideNameText(TSide side) const {
    // The record holds the default name in English: it is said in the
    // player's language like the live game's.
    if (side == TSide::Player)
      return game_.CurrentPlayerName == NoPlayerName ? TText(NoPlayerName)
                                                     : game_.PlayerDisplayNameText();
    // In a network game the opponent's name is used as it is, without translation.
    if (game_.IsNetworkGame()) return TText::Verbatim(game_.OpponentDisplayName());
    return ComputerSideName;
  }

  // Keeps positions_[i] as the state before moves_[i] and positions_[i + 1] as the state after it.
  void MoveApplying(TSide side, const TMove& move) override {
    // Deals are not listed as moves.
    if (std::holds_alternative<moves::Deal>(move)) return;
    // The deal's position is the first: the computer's first turn may run
    // inside the deal, before the deal returns.
    if (out_.positions_.empty()) out_.positions_.push_back(game_.State());
    // A move made inside another (the computer's turn that the player's
    // discard starts) follows the position the outer one has reached: that
    // is the position after the outer one.
    if (out_.positions_.size() < out_.moves_.size() + 1) out_.positions_.push_back(game_.State());
    // Built from the state before the move, as MoveText needs.
    const TText said = MoveText(game_.State(), side, move, SideNameText(side));
    // The index lets MoveApplied find this move even when nested moves are appended after it.
    open_.push_back(out_.moves_.size());
    // line_ was set by Make just before the move; a move the engine makes on its own carries the
    // line set last.
    out_.moves_.push_back({side, move, said.English(), said, line_});
  }
  void MoveApplied(TSide, const TMove& move) override {
    if (std::holds_alternative<moves::Deal>(move)) return;
    // The innermost open move is the one that has finished; without an open move the last listed
    // move is taken. Its after-position is added only when none follows it yet.
    const size_t done = open_.empty() ? out_.moves_.size() - 1 : open_.back();
    if (!open_.empty()) open_.pop_back();
    if (out_.positions_.size() == done + 1) out_.positions_.push_back(game_.State());
  }
  void HandEnded(const THandResult& result) override {
    // Only the first end of the hand is kept, together with the state at that moment.
    if (!out_.result_) {
      out_.result_ = result;
      out_.final_ = game_.State();
    }
  }

 private:
  bool PlayTurn(TSide side, IMoveSink& sink);
  bool NextTurnFramed() const;
  // The marks that stand between moves: the opponent's cards, the rules.
  bool TakeMark(const TRecordStep& step);
  // The move, its card checked first; false when the replay must stop.
  bool Make(const TRecordStep& step, IMoveSink* sink);
  // Only the first failure is kept; any message ends both step loops through Stopped.
  void Fail(const TRecordStep& step, const std::string& what) {
    if (out_.error_.empty()) out_.error_ = "line " + std::to_string(step.Line) + ": " + what;
  }
  bool Stopped() const { return !out_.error_.empty(); }

  THandReplay& out_;
  const TMatchRecord& match_;
  const THandRecord& hand_;
  TSilentHost host_;
  TGame game_;
  TScripted player_{*this, TSide::Player}, opponent_{*this, TSide::Opponent};
  size_t next_ = 0;  // the next step of the hand
  int line_ = 0;     // the line of the move being made
  // The moves being applied, outermost first.
  std::vector<size_t> open_;
};

bool THandReplay::TRun::TakeMark(const TRecordStep& step) {
  // Sets the opponent's cards to the recorded state instead of flipping them, so a repeated mark
  // changes nothing.
  if (step.Kind == TRecordStep::TKind::CardsShown) {
    if ((game_.State().OpponentCardsShown != 0) != step.Flag) game_.ToggleOpponentCards();
    return true;
  }
  if (step.Kind == TRecordStep::TKind::Rules) {
    game_.ChangeRules(step.Rules);
    return true;
  }
  // Any other step is not a mark and is left to the caller.
  return false;
}

bool THandReplay::TRun::Make(const TRecordStep& step, IMoveSink* sink) {
  if (std::holds_alternative<moves::LoadGame>(step.Move)) {
    Fail(step, "a saved game was loaded here; its position is not in the record");
    return false;
  }
  // A record is a file like any other: a move the rules refuse here is
  // one the game never made, and the replay stops before it. A level's
  // moves are the side operations' own, which the rules' check of the
  // partner's moves does not judge: the cards they name must be there.
  if (!sink) {
    if (const TRefusal refusal = game_.Check(step.Side, step.Move); !refusal.Ok()) {
      Fail(step, "the game refuses the move: " + std::string(refusal.Reason().English()));
      return false;
    }
  } else if (!NamedCardHeld(game_.State(), step.Side, step.Move)) {
    Fail(step, "the move names a card the side does not hold");
    return false;
  }
  const uint8_t card = PlacedCard(game_.State(), step.Side, step.Move);
  // A step with card 0 skips this comparison; otherwise the card the move places in this position
  // must be the one the record names.
  if (step.Card && card != step.Card) {
    Fail(step, "the record names " + CardName(step.Card) + " where the game has " +
                   (card ? CardName(card) : std::string("no card")));
    return false;
  }
  // Set before the move, because MoveApplying runs inside Make or Apply and tags the move with
  // this line.
  line_ = step.Line;
  if (sink)
    sink->Make(step.Move);
  else
    game_.Apply(step.Side, step.Move);
  return true;
}

// Marks are skipped; any other step, or the end of the steps, counts as a framed turn.
bool THandReplay::TRun::NextTurnFramed() const {
  for (size_t i = next_; i < hand_.Steps.size(); ++i) {
    const TRecordStep& step = hand_.Steps[i];
    if (step.Kind == TRecordStep::TKind::TurnBegins) return step.Flag;
    if (step.Kind != TRecordStep::TKind::CardsShown && step.Kind != TRecordStep::TKind::Rules)
      break;
  }
  return true;
}

// The engine calls this for a scripted side's turn: leading marks are taken, a TurnBegins of this
// side is required, then draws and moves go to the sink until TurnEnds, whose flag is returned. On
// a failure it returns whether the hand is still going.
bool THandReplay::TRun::PlayTurn(TSide side, IMoveSink& sink) {
  const std::vector<TRecordStep>& steps = hand_.Steps;
  while (next_ < steps.size() && TakeMark(steps[next_])) ++next_;
  // The record ends here (the program stopped), or the replay already did.
  if (next_ >= steps.size() || Stopped()) return !out_.Ended();
  const TRecordStep& begins = steps[next_];
  if (begins.Kind != TRecordStep::TKind::TurnBegins || begins.Side != side) {
    Fail(begins, std::string("the ") + SideWord(side) + "'s turn was to begin here");
    return !out_.Ended();
  }
  ++next_;
  while (next_ < steps.size() && !Stopped()) {
    const TRecordStep& step = steps[next_];
    if (TakeMark(step)) {
      ++next_;
      continue;
    }
    // A step of the other side, or a new TurnBegins before this turn's TurnEnds, means the record
    // and the replay disagree.
    if (step.Side != side || step.Kind == TRecordStep::TKind::TurnBegins) {
      Fail(step, std::string("the ") + SideWord(side) + "'s turn has not ended");
      break;
    }
    ++next_;
    // next_ is already past TurnEnds, so the next turn starts at the following step.
    if (step.Kind == TRecordStep::TKind::TurnEnds) return step.Flag;
    // Drawn goes to the sink as it is, without Make's card check.
    if (step.Kind == TRecordStep::TKind::Drawn)
      sink.Drawn();
    else if (!Make(step, &sink))
      break;
  }
  return !out_.Ended();
}

// Sets the game up from the record, deals the recorded deck, then walks the steps: marks are
// applied, TurnBegins hands the turn to the engine with a scripted side, and bare moves are
// checked and applied directly.
void THandReplay::TRun::Play() {
  const bool network = match_.Level == LevelNetwork;
  game_.Reconfigure([&](TMatchConfig& c) {
    c.Rules = hand_.Rules;
    c.Options.OwnRules = hand_.OwnRules;
    c.Options.ShowTurns = false;
    c.ComputerLevel = match_.Level;
    // A zero move delay keeps the engine from pausing between computer moves.
    c.MoveDelay = 0;
    // A network match gets no computer player; a local match uses the scripted opponent.
    c.Computer = network ? nullptr : &opponent_;
    c.CurrentPlayerName = match_.PlayerName;
    c.DealsNextHand = false;
    c.CheckAfterEveryAction = true;
  });
  if (network) game_.SetOpponentName(match_.OpponentName, false);
  // Without the stock nothing can be dealt: the error names the hand's line and the starting
  // position is still recorded.
  if (!hand_.Stock) {
    out_.error_ = "line " + std::to_string(hand_.Line) +
                  (hand_.Dealt ? ": the hand's deck is not in the record (a network hand's deck "
                                 "is written at its end)"
                               : ": the hand's deal is not in the record");
    out_.positions_.push_back(game_.State());
    return;
  }
  game_.SetScores(hand_.PlayerScoreBefore, hand_.OpponentScoreBefore);
  if ((game_.State().OpponentCardsShown != 0) != hand_.OpponentCardsShown)
    game_.ToggleOpponentCards();
  // A hand the partner dealt is replayed as the partner's own Deal with the recorded stock;
  // SenderStarts is the opposite of PlayerStarts because the sender is the opponent.
  if (hand_.PartnerDealt) {
    moves::Deal deal;
    deal.SenderStarts = !hand_.PlayerStarts;
    deal.Stock = *hand_.Stock;
    game_.Apply(TSide::Opponent, deal);
  } else {
    std::vector<TCard> deck;
    // The deck is built from the last slot back to the first.
    for (int slot = DeckSize - 1; slot >= 0; --slot)
      deck.push_back(MakeCard((*hand_.Stock)[slot].Code, (*hand_.Stock)[slot].Deck));
    game_.SetNextDeck(std::move(deck));
    game_.ChooseStarter(hand_.PlayerStarts ? TSide::Player : TSide::Opponent);
    game_.DealHand(false);
  }
  // Added only when no move made during the deal has recorded it already.
  if (out_.positions_.empty()) out_.positions_.push_back(game_.State());
  const std::vector<TRecordStep>& steps = hand_.Steps;
  while (next_ < steps.size() && !Stopped()) {
    const TRecordStep& step = steps[next_];
    if (TakeMark(step)) {
      ++next_;
    } else if (step.Kind == TRecordStep::TKind::TurnBegins) {
      // next_ is not advanced here; the scripted side's PlayTurn consumes the TurnBegins step and
      // the turn's moves.
      game_.PlayLevelTurn(
          step.Side == TSide::Player ? static_cast<IComputerPlayer&>(player_) : opponent_,
          step.Side);
    } else if (step.Kind != TRecordStep::TKind::Move) {
      Fail(step, "a mark of a turn that has not begun");
    } else {
      ++next_;
      // The result is not needed: a failure sets the error, which ends the loop.
      Make(step, nullptr);
    }
  }
}

// An index outside the match still builds a run, on an empty record, so Game and the positions
// stay usable, and the error names the hand count.
THandReplay::THandReplay(const TMatchRecord& match, size_t hand) {
  // Static, so the empty record outlives the run that keeps a reference to it.
  static const THandRecord none;
  const bool known = hand < match.Hands.size();
  run_ = std::make_unique<TRun>(*this, match, known ? match.Hands[hand] : none);
  if (known)
    run_->Play();
  else
    error_ = "the match has " + std::to_string(match.Hands.size()) + " hands";
  // Adds the starting position when Play recorded none, so positions_ always has an entry for
  // FinalPosition and PositionAfter.
  if (positions_.empty()) positions_.push_back(run_->Game().State());
}

THandReplay::~THandReplay() = default;

const TGameState& THandReplay::FinalPosition() const {
  // Without a hand end, the last recorded position is returned.
  return final_ ? *final_ : positions_.back();
}

const TGame& THandReplay::Game() const {
  return run_->Game();
}

void THandReplay::LoadInto(TGame& game, size_t count) const {
  game.Reconfigure([&](TMatchConfig& c) {
    // Only the rules, the own-rules option and the computer level are copied from the replay's
    // game; the target game keeps its other settings.
    const TMatchConfig& recorded = run_->Game().Config();
    c.Rules = recorded.Rules;
    c.Options.OwnRules = recorded.Options.OwnRules;
    c.ComputerLevel = recorded.ComputerLevel;
  });
  game.LoadPosition(PositionAfter(count));
}

}  // namespace canasta
