// canasta-sim: whole matches of a computer level against the random player,
// or against a level on the player's side (--player), headless and without
// delays, checking the cards after every action (--unchecked leaves the
// checks out, to measure the raw speed).
//
//   canasta-sim --level 2 --aggressiveness 50 --matches 1000 --seed 1
//               --rule NumberOfCanastas=2 --rule CanastaRequired=1 [--unchecked]
//   canasta-sim --player advanced --level 2 --matches 200 --seed 11
//
// The arena: two levels against each other in duplicate pairs (every deal
// played twice, the seats swapped), on --jobs threads, the Master thinking
// --think-ms per decision:
//
//   canasta-sim --player master --opponent expert --matches 200 --jobs 2 --think-ms 15
//               [--seed S] [--rule NAME=VALUE]... [--single] [--checked] [--worlds]
//
// --worlds measures the Master's worlds against the real hidden hands at
// every search (how many hidden cards of the other hand a world's hand
// matches by rank, and the log-likelihood of the real split).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/game.h"
#include "harness/arena.h"
#include "harness/self_play.h"
#include "harness/world_check.h"

using namespace canasta;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: canasta-sim [--level 0|1|2] [--player beginner|advanced|expert] "
               "[--aggressiveness N] [--matches M] [--seed S] [--rule NAME=VALUE]... "
               "[--unchecked]\n"
               "       canasta-sim --player LEVEL --opponent LEVEL [--matches M] [--seed S] "
               "[--jobs N] [--think-ms N] [--rule NAME=VALUE]... [--single] [--checked] "
               "[--worlds]\n"
               "       (LEVEL: random, beginner, advanced, expert, master, master-uniform)\n");
  return 2;
}

bool ParseInt(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end != text && *end == '\0';
}

int RunArenaMode(int argc, char** argv) {
  TArenaOptions o;
  TWorldCheck worlds;
  std::optional<TArenaLevel> first, second;
  long long matches = 20;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--single" || arg == "--checked") {
      (arg == "--single" ? o.Duplicate : o.CheckEveryAction) = arg == "--checked";
      continue;
    }
    if (arg == "--worlds") {
      o.Worlds = &worlds;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    long long n = 0;
    if (arg == "--player" || arg == "--opponent") {
      (arg == "--player" ? first : second) = ArenaLevelFromName(value);
      if (!(arg == "--player" ? first : second)) return Usage();
      continue;
    }
    if (arg == "--rule") {
      const std::string rule = value;
      const auto eq = rule.find('=');
      const auto index = eq == std::string::npos ? std::nullopt : FindRule(rule.substr(0, eq));
      if (!index || !ParseInt(rule.c_str() + eq + 1, n)) {
        std::fprintf(stderr, "canasta-sim: unknown rule or value: %s\n", value);
        return 2;
      }
      SetRule(o.Rules, *index, static_cast<int32_t>(n));
      continue;
    }
    if (!ParseInt(value, n) || n < 0) return Usage();
    if (arg == "--matches")
      matches = n;
    else if (arg == "--seed")
      o.Seed = static_cast<uint64_t>(n);
    else if (arg == "--jobs" && n >= 1)
      o.Jobs = static_cast<int32_t>(n);
    else if (arg == "--think-ms")
      o.ThinkMs = static_cast<int32_t>(n);
    else if (arg == "--aggressiveness" && n <= 100)
      o.Aggressiveness = static_cast<int32_t>(n);
    else
      return Usage();
  }
  if (!first || !second) return Usage();
  o.First = *first;
  o.Second = *second;
  // A pair is two matches: an odd count is rounded up.
  o.Pairs = o.Duplicate ? (matches + 1) / 2 : matches;
  const TArenaResult r = RunArena(o);
  std::fputs(ArenaReport(o, r).c_str(), stdout);
  if (o.Worlds) {
    const TWorldFigures u = worlds.Uniform(), read = worlds.Read();
    std::printf(
        "worlds: searches=%lld hit_uniform=%.4f hit_read=%.4f loglik_uniform=%.3f "
        "loglik_read=%.3f\n",
        static_cast<long long>(u.Decisions), u.HitRate(), read.HitRate(), u.MeanLogLikelihood(),
        read.MeanLogLikelihood());
  }
  return r.Violations == 0 ? 0 : 1;
}

// The arena runs when an opponent level is named, or a level only it knows.
bool ArenaWanted(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--opponent") return true;
    if (arg == "--player" && i + 1 < argc) {
      const std::string level = argv[i + 1];
      if (level == "random" || level == "master" || level == "master-uniform") return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (ArenaWanted(argc, argv)) return RunArenaMode(argc, argv);
  TSelfPlayOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--unchecked") {
      o.CheckEveryAction = false;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    long long n = 0;
    if (arg == "--player") {
      const std::string level = value;
      if (level == "beginner")
        o.PlayerLevel = LevelBeginner;
      else if (level == "advanced")
        o.PlayerLevel = LevelAdvanced;
      else if (level == "expert")
        o.PlayerLevel = LevelExpert;
      else
        return Usage();
      continue;
    }
    if (arg == "--rule") {
      const std::string rule = value;
      const auto eq = rule.find('=');
      if (eq == std::string::npos) return Usage();
      const auto index = FindRule(rule.substr(0, eq));
      if (!index || !ParseInt(rule.c_str() + eq + 1, n)) {
        std::fprintf(stderr, "canasta-sim: unknown rule or value: %s\n", value);
        return 2;
      }
      SetRule(o.Rules, *index, static_cast<int32_t>(n));
      continue;
    }
    if (!ParseInt(value, n) || n < 0) return Usage();
    if (arg == "--level" && n <= 2)
      o.Level = static_cast<uint8_t>(n);
    else if (arg == "--aggressiveness" && n <= 100)
      o.Aggressiveness = static_cast<int32_t>(n);
    else if (arg == "--matches")
      o.Matches = n;
    else if (arg == "--seed")
      o.Seed = static_cast<uint64_t>(n);
    else
      return Usage();
  }
  const TSelfPlayResult r = RunSelfPlay(o);
  const double matches = r.Matches > 0 ? static_cast<double>(r.Matches) : 1.0;
  const double meanTurn =
      r.ComputerTurns > 0 ? r.TurnMicrosSum / static_cast<double>(r.ComputerTurns) : 0.0;
  std::printf(
      "computer_turns=%lld passes=%lld wildcard_errors=%lld stuck_hands=%lld avg_margin=%.1f "
      "mean_turn_us=%.2f max_turn_us=%.1f turns_over_1ms=%lld empty_hand_turns=%lld "
      "short_first_melds=%lld short_columns=%lld\n",
      static_cast<long long>(r.ComputerTurns), static_cast<long long>(r.ComputerPasses),
      static_cast<long long>(r.WildcardErrors), static_cast<long long>(r.StuckHands),
      static_cast<double>(r.MarginSum) / matches, meanTurn, r.MaxTurnMicros,
      static_cast<long long>(r.TurnsOver1ms), static_cast<long long>(r.EmptyHandTurns),
      static_cast<long long>(r.ShortFirstMelds), static_cast<long long>(r.ShortColumns));
  if (r.PlayerFaults > 0)
    std::printf("player_faults=%lld player_stuck_hands=%lld first_player_fault=%s\n",
                static_cast<long long>(r.PlayerFaults), static_cast<long long>(r.PlayerStuckHands),
                r.FirstPlayerFault.c_str());
  if (!r.FirstViolation.empty()) std::printf("first_violation=%s\n", r.FirstViolation.c_str());
  std::printf("%s\n", SummaryLine(r).c_str());
  return r.Violations == 0 ? 0 : 1;
}
