// A rule-abiding random player for the player's side. It plays through the
// same clicks and keys as a person (the table's input at a layout, the End
// Hand button), so every move reaches the engine by the one way in. Used by the
// randomized tests, the benchmark and the computer-opponent simulator.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/game.h"
#include "layout/layout.h"
#include "layout/table_input.h"

namespace canasta {

// The random player's own generator, xoshiro256** seeded through splitmix64.
// It draws several numbers for every click, so it is a cheap one; the game's
// generator (shuffling, the computer's choices) is a different one.
class TPlayerRandom {
 public:
  explicit TPlayerRandom(uint64_t seed);
  // Uniform in 0..n-1 (n > 0), without bias.
  int32_t Below(int32_t n);
  // Uniform in [0, 1).
  double Real() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t Next();
  std::array<uint64_t, 4> s_{};
};

class TRandomPlayer {
 public:
  explicit TRandomPlayer(uint64_t seed);

  // Plays the player's whole turn: draws or takes the pile, melds, sometimes
  // adds wildcards or undoes, and discards. Returns at once when it is not
  // the player's turn. Returns false only when the turn could not be
  // finished within the bounded number of attempts (an engine fault).
  bool PlayTurn(TGame& game);

  // The table's layout the clicks aim at (a window of that size).
  TLayout Layout;
  // Called after every click, key or button press (for checks in tests).
  std::function<void(TGame&)> AfterAction;
  // Hit-test every click first and count those that would land elsewhere
  // (Stats().Misclicks); off when only the speed is measured.
  bool CheckAim = true;

  struct TStats {
    int64_t Actions = 0;
    int64_t Discards = 0;   // turns ended by the player's own discard
    int64_t PileTakes = 0;  // successful takings of the pile
    int64_t Melds = 0;      // actions that moved cards into the melds
    int64_t Undos = 0;      // Undo Meld / Undo All / undo taking
    int64_t RefusedDiscards = 0;
    int64_t Misclicks = 0;      // the hit test found another card than aimed at
    std::string FirstMisclick;  // what went wrong the first time
  };
  const TStats& Stats() const { return stats_; }
  // The last gesture, for failure reports ("hand card 12 right click 310,402").
  std::string LastAction() const;

 private:
  // What identifies the turn; it changes when the turn has passed.
  struct TMark {
    int Stock, Discard, OpponentHand, PlayerHand;
    int32_t PlayerScore, OpponentScore;
    bool operator==(const TMark&) const = default;
  };
  static TMark MarkOf(const TGame& g);
  static bool MyTurn(const TGame& g);

  bool Chance(double p) { return rng_.Real() < p; }
  void Done(TGame& g);

  // Gestures.
  void ClickStock(TGame& g);
  void ClickPile(TGame& g);
  // A left click somewhere on the pile card at top, or now and then its key.
  void ClickPileCard(TGame& g, int key, int32_t top, const char* name);
  void ClickHandCard(TGame& g, int index, TMouseButton button, TShiftState shift);
  void ClickMeldColumn(TGame& g, int column, TShiftState shift,
                       TMouseButton button = TMouseButton::Left);
  void Key(TGame& g, int key, TShiftState shift = {});
  TShiftState RandomShift();

  // Steps of a turn; each returns true when the turn is over.
  bool Draw(TGame& g);
  bool MeldSomething(TGame& g);
  bool CompleteTaking(TGame& g);
  bool Discard(TGame& g, bool anyCard);
  bool Finish(TGame& g);

  int FindHandCard(const TGame& g, int rank) const;
  bool TurnPassed(const TGame& g, const TMark& before) const;

  TPlayerRandom rng_;
  TStats stats_;
  // The last gesture, kept as data: it is put into words only when asked for.
  struct TGesture {
    enum class TKind { None, Click, Key, EndHand } Kind = TKind::None;
    const char* Target = "";  // "stock", "hand card", "meld column"; "" for a stray click
    int Detail = -1;          // the card code or column, when the target has one
    TMouseButton Button = TMouseButton::Left;
    TShiftState Shift;
    int32_t X = 0, Y = 0;
    int KeyCode = 0;
  };
  void Clicked(const char* target, int detail, TMouseButton button, TShiftState shift, int32_t x,
               int32_t y);
  TGesture lastAction_;
  bool avoidPile_ = false;  // the taking was undone this turn: draw from the stock
};

}  // namespace canasta
