// Randomized play: the random player against the simple opponent, over
// sampled rule combinations, all four window sizes and both mouse options.
// After every click or key the cards, counters and meld columns must be
// sound; at the start of every player turn the table must be one the meld
// check allows; every hand must end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "computer/computer_player.h"
#include "engine/game.h"
#include "harness/random_player.h"
#include "harness/recording_host.h"
#include "harness/simple_opponent.h"
#include "layout/table_places.h"
#include "support/laid_out.h"
#include "support/position.h"
#include "support/position_trace.h"

namespace canasta {
namespace {

struct TColumnInfo {
  int Cards = 0, Naturals = 0, Wildcards = 0, BlackThrees = 0;
  bool SameY = true;
};

std::array<TColumnInfo, ColumnCount> Columns(const TGame& g) {
  std::array<TColumnInfo, ColumnCount> cols{};
  std::array<int32_t, ColumnCount> firstY{};
  for (int i = 0; i < g.State().Player().Melds.Count; ++i) {
    const TCard& c = g.State().Player().Melds.Cards[i];
    const int col = c.Column;
    if (col < 0 || col >= ColumnCount) continue;
    TColumnInfo& info = cols[col];
    const int32_t y = PlaceOf(g, TPileKind::PlayerMelds, i).Y;
    if (info.Cards == 0)
      firstY[col] = y;
    else if (y != firstY[col])
      info.SameY = false;
    ++info.Cards;
    if (IsWildcard(c.Code))
      ++info.Wildcards;
    else
      ++info.Naturals;
    if (IsBlackThree(c.Code)) ++info.BlackThrees;
  }
  return cols;
}

// What must hold after every action: each card in a column that may hold it.
std::string CheckPlacement(const TGame& g) {
  for (int i = 0; i < g.State().Player().Melds.Count; ++i) {
    const TCard& c = g.State().Player().Melds.Cards[i];
    const int col = c.Column;
    // Naturals and threes lie in their rank's column, wildcards in any.
    const bool ok = IsWildcard(c.Code) ? col >= 1 && col < ColumnCount : col == c.Rank;
    if (!ok)
      return "card " + std::to_string(c.Code) + " lies in meld column " + std::to_string(col);
  }
  for (int i = 0; i < g.State().Player().Hand.Count; ++i) {
    const TCard& c = g.State().Player().Hand.Cards[i];
    if (c.Column != c.Rank || !c.FaceUp)
      return "hand card " + std::to_string(c.Code) + " in column " + std::to_string(c.Column) +
             ", not its rank's" + (c.FaceUp ? "" : ", face down");
  }
  return {};
}

// What the meld check demands of the table between turns.
std::string CheckTable(const TGame& g) {
  const auto cols = Columns(g);
  int canastas = 0;
  for (int col = 1; col < ColumnCount; ++col) {
    const TColumnInfo& c = cols[col];
    const int kind = g.State().Player().MeldStatus.CanastaKind[col];
    const std::string where = " in column " + std::to_string(col);
    if (col >= 3 && c.Cards > 0 && c.Cards < 3) return "a short column" + where;
    if (col >= 3 && c.Naturals < c.Wildcards) return "too many wildcards" + where;
    if (col == 1 && c.Cards > 0 && c.Cards < 7) return "wildcards outside a canasta";
    if (col == 2 && c.BlackThrees > 0 && g.State().Player().Hand.Count > 0)
      return "black threes melded";
    if (col == 2) continue;
    const bool isCanasta = c.Cards >= 7 && (col == 1 || c.Naturals >= 4);
    if (isCanasta != (kind != 0)) return "canasta kind disagrees with the cards" + where;
    if (isCanasta && !c.SameY) return "canasta not squared" + where;
    if (kind) ++canastas;
  }
  if (canastas != g.State().Player().MeldStatus.Canastas) return "canasta count disagrees";
  return {};
}

TRules SampleRules(TRandom& rng) {
  TRules r;
  for (int i = 0; i < RuleCount; ++i)
    SetRule(r, i, RuleTable[i].IsCount ? 1 + rng.Below(2) : rng.Below(2));
  return r;
}

std::string RulesText(const TRules& rules) {
  std::string out;
  for (int i = 0; i < RuleCount; ++i) out += std::to_string(GetRule(rules, i));
  return out;
}

std::string Summary(const TGame& g) {
  std::string out = " [phase " + std::to_string(g.State().Player().TurnPhase) + ", drawn " +
                    std::to_string(g.State().Player().Turn.HasDrawn) + ", pending " +
                    std::to_string(g.State().Player().Turn.PileTakingPending) + ", stock " +
                    std::to_string(g.State().Stock.Count) + ", pile " +
                    std::to_string(g.State().DiscardPile.Count) + ", status '" + g.StatusText() +
                    "', hand";
  for (int i = 0; i < g.State().Player().Hand.Count; ++i)
    out += " " + std::to_string(g.State().Player().Hand.Cards[i].Code);
  out += ", melds";
  for (int i = 0; i < g.State().Player().Melds.Count; ++i)
    out += " " + std::to_string(g.State().Player().Melds.Cards[i].Code) + "@" +
           std::to_string(g.State().Player().Melds.Cards[i].Column);
  return out + "]";
}

struct TRun {
  int Hands = 0, Turns = 0, Matches = 0;
  int64_t Actions = 0, Discards = 0, Takes = 0, Melds = 0, Undos = 0, Relayouts = 0;
  std::string Failure;
};

// Plays `hands` hands of one configuration; stops at the first failure.
void PlayHands(uint64_t seed, int hands, TRun& run, IComputerPlayer* computer = nullptr) {
  TRandom rng(seed * 7919 + 1);
  RecordingHost host;
  TGame game(host, host, seed);
  game.Reconfigure([&](TMatchConfig& config) {
    config.Rules = SampleRules(rng);
    config.Options.OwnRules = config.Rules;
    config.MouseOption = static_cast<uint8_t>(rng.Below(2));
  });
  LayOut(game, ComputeLayout(static_cast<int>(seed % 4)));
  SetPosition(game,
              [&](TGameState& pos) { pos.PlayerStarts = static_cast<uint8_t>(rng.Below(2)); });
  TRandomPlayer player = RandomPlayerFor(game, seed);
  game.Reconfigure([&](TMatchConfig& config) {
    config.Computer = computer ? computer : &SimpleOpponent();
    if (computer) config.ComputerLevel = static_cast<uint8_t>(seed % 3);
  });

  std::vector<std::string> recent;  // the last actions, for failure reports
  auto fail = [&](const std::string& what) {
    if (!run.Failure.empty()) return;
    run.Failure = "seed " + std::to_string(seed) + ", hand " + std::to_string(run.Hands) +
                  ", rules " + RulesText(game.Rules) + ", size " +
                  std::to_string(LayoutOf(game).WindowSizeIndex) + ", mouse " +
                  std::to_string(game.MouseOption) + ": " + what + " after " + player.LastAction() +
                  Summary(game);
    for (const std::string& r : recent) run.Failure += "\n  " + r;
  };
  auto checkAll = [&](TGame& g) {
    if (!run.Failure.empty()) return;
    test::TracePosition(g);
    if (std::string f = g.CheckInvariants(); !f.empty()) return fail(f);
    if (std::string f = CheckPlacement(g); !f.empty()) return fail(f);
    // Nothing can end a turn with an empty hand and nothing left to undo.
    if (g.State().Player().Hand.Count == 0 && g.State().Player().Turn.HasDrawn &&
        !g.State().OpponentsTurn && g.State().Player().TurnPhase < PhaseOpponent &&
        !g.State().Player().Turn.PileTakingPending && g.UndoEmpty())
      return fail("the player is stuck with an empty hand");
  };
  player.AfterAction = [&](TGame& g) {
    recent.push_back(player.LastAction());
    if (recent.size() > 6) recent.erase(recent.begin());
    checkAll(g);
    // Now and then the window size changes in the middle of a turn (the
    // sequence of sizes is kept as it was when a pending pile taking was
    // left out).
    if (!g.State().Player().Turn.PileTakingPending && rng.Below(400) == 0) {
      LayOut(g, ComputeLayout(rng.Below(4)));
      player.Layout = LayoutOf(g);
      ++run.Relayouts;
      checkAll(g);
    }
  };

  game.NewGame();
  int handsPlayed = 0, turnsThisHand = 0;
  int scoringsSeen = 0;
  while (handsPlayed < hands && run.Failure.empty()) {
    // A new hand shows the scoring dialog of the previous one.
    for (const std::string& r : host.TakeRequests()) {
      if (r.rfind("scoring ", 0) == 0) ++scoringsSeen;
      if (r.rfind("gameover ", 0) == 0) ++run.Matches;
    }
    if (scoringsSeen > handsPlayed) {
      run.Hands += scoringsSeen - handsPlayed;
      handsPlayed = scoringsSeen;
      turnsThisHand = 0;
    }
    checkAll(game);
    if (game.State().Player().TurnPhase == PhaseDraw && !game.State().Player().Turn.HasDrawn &&
        !game.State().Player().Turn.PileTakingPending) {
      if (std::string f = CheckTable(game); !f.empty()) fail(f);
    }
    if (!run.Failure.empty()) break;
    if (game.State().OpponentsTurn || game.State().Player().TurnPhase >= PhaseOpponent) {
      fail("the player's turn does not come back (phase " +
           std::to_string(game.State().Player().TurnPhase) + ")");
      break;
    }
    if (++turnsThisHand > 300) {
      fail("the hand does not end");
      break;
    }
    ++run.Turns;
    if (!player.PlayTurn(game)) fail("the random player could not finish its turn");
  }
  const TRandomPlayer::TStats& s = player.Stats();
  run.Actions += s.Actions;
  run.Discards += s.Discards;
  run.Takes += s.PileTakes;
  run.Melds += s.Melds;
  run.Undos += s.Undos;
  if (s.Misclicks && run.Failure.empty()) fail("click missed: " + s.FirstMisclick);
}

TEST(PlayerRandom, RepeatableInRangeAndEven) {
  TPlayerRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int32_t x = a.Below(1000);
    EXPECT_EQ(x, b.Below(1000));
    differs |= x != c.Below(1000);
  }
  EXPECT_TRUE(differs) << "another seed, another sequence";

  // Sizes a click uses (1, a card's width, a window's width) and one that
  // is not a power of two far from one; every value about equally often.
  for (int32_t n : {1, 7, 42, 1280, 1 << 30 | 12345}) {
    const int draws = 70000;
    std::vector<int> seen(std::min(n, 7), 0);
    for (int i = 0; i < draws; ++i) {
      const int32_t x = a.Below(n);
      ASSERT_GE(x, 0);
      ASSERT_LT(x, n);
      ++seen[static_cast<size_t>(x) % seen.size()];
    }
    for (int count : seen)
      EXPECT_NEAR(count, draws / static_cast<int>(seen.size()), draws / 50) << n;
  }
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const double r = a.Real();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    sum += r;
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
}

TEST(RandomPlay, HandsOverSampledRulesSizesAndMouseOptions) {
  TRun run;
  // CANASTA_RANDOM_PLAY_CONFIGS runs a longer soak by hand.
  const char* soak = std::getenv("CANASTA_RANDOM_PLAY_CONFIGS");
  const int Configurations = soak ? std::atoi(soak) : 160;
  constexpr int HandsEach = 15;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(Configurations) && run.Failure.empty();
       ++seed)
    PlayHands(seed, HandsEach, run);
  EXPECT_EQ(run.Failure, "");
  EXPECT_GE(run.Hands, Configurations * HandsEach / 2);
  // The player must really play: take piles, meld, undo and discard.
  EXPECT_GT(run.Takes, 0);
  EXPECT_GT(run.Melds, 0);
  EXPECT_GT(run.Undos, 0);
  EXPECT_GT(run.Discards, 0);
  RecordProperty("hands", run.Hands);
  std::printf(
      "random play: %d hands, %d matches, %d turns, %lld actions, %lld takes, %lld melds, "
      "%lld undos, %lld relayouts\n",
      run.Hands, run.Matches, run.Turns, static_cast<long long>(run.Actions),
      static_cast<long long>(run.Takes), static_cast<long long>(run.Melds),
      static_cast<long long>(run.Undos), static_cast<long long>(run.Relayouts));
}

// The same against the three computer levels: the random player's melds and
// the computer's moves meet on one table.
TEST(RandomPlay, HandsAgainstTheComputerLevels) {
  TRun run;
  const uint64_t configs = std::getenv("CANASTA_RANDOM_PLAY_CONFIGS") ? 600 : 24;  // soak
  for (uint64_t seed = 1; seed <= configs && run.Failure.empty(); ++seed) {
    std::unique_ptr<IComputerPlayer> computer = MakeComputerPlayer(static_cast<uint8_t>(seed % 3));
    PlayHands(seed, 6, run, computer.get());
  }
  EXPECT_EQ(run.Failure, "");
  EXPECT_GE(run.Hands, 24 * 6 / 2);
  std::printf("against the computer: %d hands, %d turns\n", run.Hands, run.Turns);
}

}  // namespace
}  // namespace canasta
