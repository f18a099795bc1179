// What the Master reads from the other side's play: for every rank, how much
// more or less likely a card of it that the side cannot see lies in the other
// hand rather than in the stock. It is built only from what the side saw on
// the table (the pile it left and the pile it finds, the other side's melds),
// never from the other hand or the stock.
#pragma once

#include <array>
#include <cstdint>

#include "engine/state.h"

namespace canasta {

// Ranks whose cards a side melds on their own: four to ace.
constexpr int FirstNaturalRank = 3;

// How strongly a hidden card of each rank is dealt into the other hand: 1
// for no lean, less for a rank the other side's play speaks against.
struct TDealWeights {
  std::array<double, ColumnCount> Hand;
  // The other side has melded and would lay three naturals of a rank: a
  // world that deals it three is dealt again (a few times at most).
  bool NoTriples = false;
  TDealWeights() { Hand.fill(1.0); }
};

// How much each thing seen counts: the factor on a rank's weight. Set by the
// worlds' measure (canasta-sim --worlds) against the Expert, a thrown rank
// kept milder than its best fit there, as a player may throw from a pair.
struct TReadingFactors {
  // The other side threw a card of the rank.
  double Threw = 0.1;
  // It left a pile it could have taken with a natural pair of the top card's
  // rank (it had made its first meld).
  double PassedPair = 0.25;
  // It has a meld of the rank on the table (it would add such cards).
  double Melded = 0.5;
  // The weight of what was seen fades with every card the other side draws
  // from the stock, as its hand turns over.
  double FadePerTurn = 0.9;
  // Once the other side has melded, it holds no three naturals of a rank.
  bool NoTriples = true;
};

class TTableReading {
 public:
  TReadingFactors Factors;

  // A new deal: nothing seen yet.
  void NewHand();
  // The side's turn is over: the table as it leaves it to the other side.
  void MyTurnEnded(const TGameState& s, TSide me, uint32_t hand);
  // The side's turn begins: what the other side did since its last turn,
  // read from the pile and melds as they changed.
  void MyTurnBegins(const TGameState& s, TSide me, uint32_t hand);

  // What the other side did, one by one (MyTurnBegins finds them; tests
  // name them directly).
  void TheyDrew();
  void TheyThrew(int rank);
  void TheyLeftThePile(int topRank, bool couldTakeWithPair);
  void TheyTookThePile();

  // The weights for a deal of the hidden cards on this table.
  TDealWeights Weights(const TGameState& s, TSide me) const;
  // What was seen of each rank, faded as the other hand turned over: cards
  // of it thrown, and piles topped by it left though a pair would take them.
  const std::array<double, ColumnCount>& Thrown() const { return thrown_; }
  const std::array<double, ColumnCount>& Left() const { return left_; }

 private:
  std::array<double, ColumnCount> thrown_{}, left_{};
  // The pile as the side left it, and whether the other side had melded.
  bool watching_ = false;
  uint32_t hand_ = 0;
  TCardPile pileLeft_{};
  bool theyHadMelded_ = false;
};

// The side has made its first meld: a meld of naturals or wildcards lies on
// its table (red threes alone do not count).
bool HasMelded(const TSideState& side);

}  // namespace canasta
