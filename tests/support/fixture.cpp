/*
 * Builds test positions from short card names. Code and Cards turn names like "Kh" into card
 * codes. TableFixture's setters store each part of the position and call Rebuild, which recreates
 * all six piles from scratch. Rebuild uses a CardPool that hands out each physical card at most
 * once, then loads the state and takes a turn snapshot. Cards are claimed in the order hands,
 * melds, discard pile, stock, so a code named twice goes to deck 0 where it is named first.
 */
#include "support/fixture.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include "harness/simple_opponent.h"

namespace canasta::test {

// A linear scan of the player's hand. Code throws on a bad name before any comparison is made.
int HandIndex(const TGame& g, std::string_view name) {
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    if (g.State().Player().Hand.Cards[i].Code == Code(name)) return i;
  return -1;
}

uint8_t Code(std::string_view name) {
  if (name == "Jo" || name == "*") return JokerCode;
  if (name.size() < 2) throw std::invalid_argument("bad card name " + std::string(name));
  const char suitChar = name.back();
  const std::string_view rank = name.substr(0, name.size() - 1);
  int suit = -1;
  switch (suitChar) {
    case 's':
      suit = 0;
      break;
    case 'c':
      suit = 1;
      break;
    case 'd':
      suit = 2;
      break;
    case 'h':
      suit = 3;
      break;
  }
  // A digit d maps to d - 1, so "2" gives 1 and "9" gives 8. For example, "Kh" is suit 3 and rank
  // 12, giving 3*13+12 = 51, and "2s" gives 1. Suited codes thus run from 1 to 52.
  int rankCode = 0;  // 1 = two .. 13 = ace
  if (rank == "10" || rank == "T")
    rankCode = 9;
  else if (rank == "J")
    rankCode = 10;
  else if (rank == "Q")
    rankCode = 11;
  else if (rank == "K")
    rankCode = 12;
  else if (rank == "A")
    rankCode = 13;
  else if (rank.size() == 1 && rank[0] >= '2' && rank[0] <= '9')
    rankCode = rank[0] - '1';
  // An unknown suit letter leaves suit at -1 and an unknown rank leaves 0; either one throws.
  if (suit < 0 || rankCode == 0) throw std::invalid_argument("bad card name " + std::string(name));
  return static_cast<uint8_t>(suit * 13 + rankCode);
}

std::vector<int> Cards(std::string_view names) {
  std::vector<int> out;
  std::istringstream in{std::string(names)};
  std::string word;
  while (in >> word) out.push_back(Code(word));
  return out;
}

// The computer side is the simple opponent and the move delay is 0, so applied moves do not wait.
// Rebuild then replaces the constructor's position with the fixture's layout.
TableFixture::TableFixture(uint64_t seed) : Game(Host, Host, seed) {
  Game.Reconfigure([&](TMatchConfig& config) {
    config.Computer = &SimpleOpponent();
    config.MoveDelay = 0;
  });
  Rebuild();
}

void TableFixture::SetPlayerHand(const std::vector<int>& codes) {
  playerHand_ = codes;
  Rebuild();
}
void TableFixture::SetOpponentHand(const std::vector<int>& codes) {
  opponentHand_ = codes;
  Rebuild();
}
void TableFixture::SetPlayerMeld(int column, const std::vector<int>& codes) {
  playerMelds_[column] = codes;
  Rebuild();
}
void TableFixture::SetOpponentMeld(int column, const std::vector<int>& codes) {
  opponentMelds_[column] = codes;
  Rebuild();
}
void TableFixture::SetDiscardPile(const std::vector<int>& codes) {
  discard_ = codes;
  Rebuild();
}
void TableFixture::SetStock(const std::vector<int>& codes) {
  stockTop_ = codes;
  Rebuild();
}
void TableFixture::SetRestUnderDiscardPile(bool on) {
  restUnderDiscard_ = on;
  Rebuild();
}

// Edits only the player's turn fields through SetPosition; the piles are not rebuilt.
void TableFixture::PlayerHasDrawn() {
  SetPosition(Game, [](TGameState& s) {
    s.Player().Turn.HasDrawn = 1;
    s.Player().Turn.MayTakePile = 0;
    s.Player().TurnPhase = PhaseMeldSingle;
  });
}

namespace {

// Hands out each physical card once: deck 0 first, then deck 1.
class CardPool {
 public:
  // n counts earlier takes of this code and the deck is n / perDeck. A joker (two per deck) taken
  // a fourth time has n = 3 and goes to deck 1; a fifth take throws. A plain card's second take is
  // deck 1 and its third throws. The counter is incremented even when Take throws.
  TCard Take(int code) {
    if (code < 1 || code > 53) throw std::invalid_argument("bad card code " + std::to_string(code));
    const int perDeck = code == JokerCode ? 2 : 1;
    const int n = used_[code]++;
    if (n >= 2 * perDeck)
      throw std::invalid_argument("card code " + std::to_string(code) + " used too often");
    return MakeCard(static_cast<uint8_t>(code), static_cast<uint8_t>(n / perDeck));
  }
  // The cards not handed out yet, in ascending code order.
  std::vector<TCard> Rest() {
    std::vector<TCard> rest;
    // Rest claims every remaining copy through Take, so afterwards the pool has nothing left.
    for (int code = 1; code <= 53; ++code) {
      const int copies = code == JokerCode ? 4 : 2;
      while (used_[code] < copies) rest.push_back(Take(code));
    }
    return rest;
  }

 private:
  // Indexed by code 1..53; index 0 is never used.
  int used_[54] = {};
};

// Cards whose Rank is at least 2 count as naturals. Column 2 and columns of fewer than 7 cards are
// laid out but never recorded as canastas. Column 1 is always a wild canasta.
void LayOutMelds(TCardPile& pile, TMeldStatus& status, const std::map<int, std::vector<int>>& melds,
                 CardPool& pool) {
  for (const auto& [column, codes] : melds) {
    int naturals = 0;
    for (int code : codes) {
      TCard c = pool.Take(code);
      c.FaceUp = 1;
      PutInColumn(c, column);
      AddCard(pile, c);
      if (c.Rank >= 2) ++naturals;
    }
    const int n = static_cast<int>(codes.size());
    // For example, seven cards in column 8, all with Rank of at least 2, record a natural canasta
    // with NaturalCount 7.
    if (n < 7 || column == 2) continue;
    // A complete column is a canasta: it is recorded (and so lies squared).
    ++status.Canastas;
    status.CanastaKind[column] =
        column == 1 ? WildCanasta : (naturals == n ? NaturalCanasta : MixedCanasta);
    status.NaturalCount[column] = static_cast<uint8_t>(naturals);
  }
}

}  // namespace

void TableFixture::Rebuild() {
  // The position is built apart, then loaded as a whole.
  TGameState s = Game.State();
  for (TCardPile* p : {&s.Stock, &s.DiscardPile, &s.Opponent().Hand, &s.Player().Hand,
                       &s.Opponent().Melds, &s.Player().Melds})
    p->Count = 0;
  ClearMeldStatus(s.Player().MeldStatus);
  ClearMeldStatus(s.Opponent().MeldStatus);
  CardPool pool;

  for (int code : playerHand_) {
    TCard c = pool.Take(code);
    c.FaceUp = 1;
    PutInRankColumn(c);
    AddCard(s.Player().Hand, c);
  }
  for (int code : opponentHand_) {
    TCard c = pool.Take(code);
    // The opponent's cards lie face up only when the state shows the opponent's cards.
    c.FaceUp = s.OpponentCardsShown;
    AddCard(s.Opponent().Hand, c);
  }
  LayOutMelds(s.Player().Melds, s.Player().MeldStatus, playerMelds_, pool);
  LayOutMelds(s.Opponent().Melds, s.Opponent().MeldStatus, opponentMelds_, pool);

  std::vector<TCard> discard, stock;
  // The discard and stock cards are claimed before Rest, so the unnamed cards are exactly what
  // remains.
  for (int code : discard_) discard.push_back(pool.Take(code));
  for (int code : stockTop_) stock.push_back(pool.Take(code));
  std::vector<TCard> rest = pool.Rest();
  // The discard pile is bottom first, so the unnamed cards go beneath the named ones.
  if (restUnderDiscard_) discard.insert(discard.begin(), rest.begin(), rest.end());

  for (TCard c : discard) {
    c.FaceUp = 1;
    AddCard(s.DiscardPile, c);
  }
  auto addStock = [&](TCard c) {
    c.FaceUp = 0;
    AddCard(s.Stock, c);
  };
  if (!restUnderDiscard_)
    for (const TCard& c : rest) addStock(c);
  // The stock is given top first but AddCard appends, so walking it in reverse puts the first
  // named card last, on top of the unnamed cards.
  for (auto it = stock.rbegin(); it != stock.rend(); ++it) addStock(*it);

  s.StockExhausted = s.Stock.Count == 0;
  // The snapshot is taken last, after loading and counting columns, so it records the rebuilt
  // table.
  Game.LoadPosition(s);
  Game.CountColumns();
  Game.TakeTurnSnapshot();
}

}  // namespace canasta::test
