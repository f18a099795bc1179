// Every sequence of meld operations, up to a small depth, from several
// positions: undoing the last operation returns the table as it was before
// it, and Undo All returns the table of the start of the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

#include "engine/meld_columns.h"
#include "support/fixture.h"
#include "support/laid_out.h"

namespace canasta {
namespace {

using test::TableFixture;

// The table as the player sees it: per column the cards (sorted codes) and
// the places they occupy (sorted Ys), and the canastas. Pile
// order within a column is left out: a card that comes back joins the end
// of its column, and a canasta shows a card of its kind on top.
struct TTableSignature {
  std::vector<int> Values;
  bool operator==(const TTableSignature&) const = default;
};

// Appends one column: count, sorted codes, sorted Ys where the layout places
// its cards.
void AddColumn(std::vector<int>& v, const TGame& g, TPileKind kind, int column) {
  int codes[DeckSize], ys[DeckSize], n = 0;
  const TCardPile& pile = *LivePile(g.State(), kind).Pile;
  for (int i = 0; i < pile.Count; ++i) {
    const TCard& c = pile.Cards[i];
    if (c.Column != column) continue;
    codes[n] = c.Code;
    ys[n++] = PlaceOf(g, kind, i).Y;
  }
  std::sort(codes, codes + n);
  std::sort(ys, ys + n);
  v.push_back(n);
  v.insert(v.end(), codes, codes + n);
  v.insert(v.end(), ys, ys + n);
}

TTableSignature Signature(const TGame& g) {
  TTableSignature s;
  s.Values.reserve(512);
  for (int k = 0; k < ColumnCount; ++k) {
    AddColumn(s.Values, g, TPileKind::PlayerHand, k);
    AddColumn(s.Values, g, TPileKind::PlayerMelds, k);
    s.Values.push_back(g.State().Player().MeldStatus.CanastaKind[k]);
  }
  s.Values.push_back(g.State().Player().MeldStatus.Canastas);
  s.Values.push_back(g.State().Player().Hand.Count);
  s.Values.push_back(g.State().Player().Melds.Count);
  s.Values.push_back(g.State().DiscardPile.Count);
  s.Values.push_back(g.State().Stock.Count);
  return s;
}

std::string Describe(const TGame& g) {
  std::ostringstream out;
  for (int k = 0; k < ColumnCount; ++k) {
    for (TPileKind kind : {TPileKind::PlayerHand, TPileKind::PlayerMelds}) {
      std::vector<int> v;
      AddColumn(v, g, kind, k);
      if (v[0] == 0) continue;
      out << "\n  " << (kind == TPileKind::PlayerHand ? "hand" : "meld") << " col " << k << ":";
      for (int x : v) out << ' ' << x;
    }
  }
  out << "\n  canastas " << g.State().Player().MeldStatus.Canastas;
  return out.str();
}

// One meld operation with its arguments.
struct TAction {
  enum Kind { Meld, SeveralAll, SeveralThree, Wildcard, Fill, Wildcards } kind;
  int arg;
  std::string Name() const {
    static const char* names[] = {"MeldCard",    "MeldSeveral(All)", "MeldSeveral(UpToThree)",
                                  "AddWildcard", "FillToCanasta",    "MeldWildcards"};
    return std::string(names[kind]) + "(" + std::to_string(arg) + ")";
  }
  void Apply(TGame& g) const {
    switch (kind) {
      case Meld:
        g.Apply(TSide::Player, moves::MeldHandCard{static_cast<uint8_t>(arg)});
        break;
      case SeveralAll:
        g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(arg), true});
        break;
      case SeveralThree:
        g.Apply(TSide::Player, moves::MeldRank{static_cast<uint8_t>(arg), false});
        break;
      case Wildcard:
        g.Apply(TSide::Player, moves::AddWildcard{static_cast<uint8_t>(arg)});
        break;
      case Fill:
        g.Apply(TSide::Player, moves::FillToCanasta{static_cast<uint8_t>(arg)});
        break;
      case Wildcards:
        g.Apply(TSide::Player, moves::MeldWildcards{static_cast<int16_t>(arg)});
        break;
    }
  }
};

// What may be tried now: every distinct natural of the hand (melded alone,
// all of its rank, up to three), wildcards on every meld column, and
// wildcards into column 1.
std::vector<TAction> Candidates(const TGame& g) {
  std::vector<TAction> out;
  std::vector<int> codesSeen, ranksSeen;
  for (int i = 0; i < g.State().Player().Hand.Count; ++i) {
    const TCard& c = g.State().Player().Hand.Cards[i];
    if (!IsNatural(c.Code)) continue;
    if (std::find(codesSeen.begin(), codesSeen.end(), c.Code) == codesSeen.end()) {
      codesSeen.push_back(c.Code);
      out.push_back({TAction::Meld, i});
    }
    if (std::find(ranksSeen.begin(), ranksSeen.end(), c.Rank) == ranksSeen.end()) {
      ranksSeen.push_back(c.Rank);
      out.push_back({TAction::SeveralAll, i});
      out.push_back({TAction::SeveralThree, i});
    }
  }
  for (int k = 1; k < ColumnCount; ++k) {
    if (k == 2 || TallyMeldColumn(g.State().Player().Melds, k).Count == 0) continue;
    out.push_back({TAction::Wildcard, k});
    out.push_back({TAction::Fill, k});
  }
  out.push_back({TAction::Wildcards, 1});
  out.push_back({TAction::Wildcards, 3});
  return out;
}

struct TMeldSpec {
  int column, naturals, wildcards;
};
struct TPosition {
  uint32_t seed;
  std::vector<TMeldSpec> melds;
  int handWildcards;  // wildcards put into the hand before the random cards
  int depth;
};

// Lays out a position: the melds from the named ranks, then a hand of 15
// cards from a shuffled deck (no red threes: they never stay in a hand).
void LayOutPosition(TableFixture& f, const TPosition& p) {
  std::vector<int> deck;
  for (int code = 1; code <= 52; ++code) deck.insert(deck.end(), 2, code);
  deck.insert(deck.end(), 4, JokerCode);
  std::mt19937 rng(p.seed);
  std::shuffle(deck.begin(), deck.end(), rng);
  auto take = [&](auto pred) {
    auto it = std::find_if(deck.begin(), deck.end(), pred);
    EXPECT_NE(it, deck.end());
    const int code = *it;
    deck.erase(it);
    return code;
  };
  auto wildcard = [](int code) { return IsWildcard(static_cast<uint8_t>(code)); };
  for (const TMeldSpec& m : p.melds) {
    std::vector<int> codes;
    for (int i = 0; i < m.naturals; ++i)
      codes.push_back(take([&](int c) { return RankOf(static_cast<uint8_t>(c)) == m.column; }));
    for (int i = 0; i < m.wildcards; ++i) codes.push_back(take(wildcard));
    f.SetPlayerMeld(m.column, codes);
  }
  std::vector<int> hand;
  for (int i = 0; i < p.handWildcards; ++i) hand.push_back(take(wildcard));
  while (hand.size() < 15)
    hand.push_back(take([](int c) { return !IsRedThree(static_cast<uint8_t>(c)); }));
  f.SetPlayerHand(hand);
  f.SetOpponentHand({});
  f.PlayerHasDrawn();
  SetPosition(f.Game, [&](TGameState& pos) { pos.PlayerMinimumMeld = 50; });
}

// Depth-first over all sequences; each node is entered by copying the game
// state back rather than replaying the sequence.
class MeldPerft {
 public:
  explicit MeldPerft(const TPosition& p) : position_(p) { LayOutPosition(f_, position_); }

  void Run(int depth) {
    initial_ = Signature(f_.Game);
    initialCanastas_ = f_.Game.State().Player().MeldStatus.Canastas;
    std::vector<TAction> seq;
    Walk(seq, initial_, depth);
  }

  long Sequences = 0, Canastas = 0;

 private:
  struct TSaved {
    TGameState State;
    std::vector<TUndoEntry> Undo;
  };
  TSaved Save() const { return {f_.Game.State(), f_.Game.UndoStack()}; }
  void Restore(const TSaved& s) {
    SetPosition(f_.Game, [&](TGameState& pos) { pos = s.State; });
    f_.Game.ClearUndo();
    for (const TUndoEntry& e : s.Undo) f_.Game.PushUndo(e.Card);
  }

  void Walk(std::vector<TAction>& seq, const TTableSignature& here, int depth) {
    if (depth == 0) return;
    TGame& g = f_.Game;
    const TSaved before = Save();
    for (const TAction& a : Candidates(g)) {
      seq.push_back(a);
      const size_t stacked = g.UndoStack().size();
      a.Apply(g);
      const size_t pushed = g.UndoStack().size() - stacked;
      // A refused operation leaves the table alone; it and an ended turn
      // are not followed further.
      if (pushed == 0) {
        EXPECT_TRUE(Signature(g) == here) << Trace(seq) << " refused, now:" << Describe(g);
      } else if (g.State().Player().Turn.HasDrawn && !g.State().OpponentsTurn) {
        ++Sequences;
        if (g.State().Player().MeldStatus.Canastas > initialCanastas_) ++Canastas;
        EXPECT_EQ(CheckCardInvariant(g.State()), "") << Trace(seq);
        const TSaved after = Save();
        const TTableSignature afterSig = Signature(g);
        // Undoing the last operation's entries gives the table before it.
        for (size_t i = 0; i < pushed; ++i) g.Apply(TSide::Player, moves::UndoMeld{});
        EXPECT_TRUE(Signature(g) == here) << Trace(seq) << " undo last, now:" << Describe(g);
        g.Apply(TSide::Player, moves::UndoAllMelds{});
        EXPECT_TRUE(Signature(g) == initial_) << Trace(seq) << " undo all, now:" << Describe(g);
        EXPECT_TRUE(g.UndoStack().empty());
        EXPECT_FALSE(f_.Host.UndoEnabled);
        Restore(after);
        Walk(seq, afterSig, depth - 1);
      }
      Restore(before);
      seq.pop_back();
      if (::testing::Test::HasFailure()) return;
    }
  }

  std::string Trace(const std::vector<TAction>& seq) const {
    std::string s = "seed " + std::to_string(position_.seed) + ":";
    for (const TAction& a : seq) s += " " + a.Name();
    return s;
  }

  TPosition position_;
  TableFixture f_;
  TTableSignature initial_;
  int initialCanastas_ = 0;
};

TEST(MeldPerft, UndoReturnsEveryTable) {
  // seed, melds on the table (column, naturals, wildcards), wildcards in hand, depth
  const TPosition positions[] = {
      {1, {}, 0, 2},
      {2, {}, 3, 3},
      {3, {{12, 6, 0}, {9, 4, 2}}, 2, 3},
      {4, {{13, 7, 0}, {1, 5, 0}}, 3, 3},
      {5, {{6, 3, 3}, {10, 5, 0}, {11, 4, 3}}, 2, 2},
      {6, {{4, 5, 1}, {8, 3, 0}}, 4, 2},
  };
  long total = 0, canastas = 0;
  for (const TPosition& p : positions) {
    SCOPED_TRACE(p.seed);
    MeldPerft perft(p);
    perft.Run(p.depth);
    EXPECT_GT(perft.Sequences, 100);
    total += perft.Sequences;
    canastas += perft.Canastas;
  }
  // The walk reaches canastas made and (by undo) unmade.
  EXPECT_GT(canastas, 50);
  RecordProperty("sequences", std::to_string(total));
  std::printf("meld sequences checked: %ld, with a new canasta: %ld\n", total, canastas);
}

}  // namespace
}  // namespace canasta
