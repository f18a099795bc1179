// One input for the saved-game loader, with the properties every input must
// keep: a rejected file leaves the game as it was, an accepted one yields a
// sound position that writes and reads back the same. Shared by the fuzz
// target and the smoke test; aborts on a broken property.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/game.h"
#include "harness/recording_host.h"
#include "layout/table_input.h"
#include "storage/saved_game.h"
#include "storage/settings_store.h"

namespace canasta::fuzzing {

inline void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "load game check failed: %s\n", what);
    std::abort();
  }
}

// A game in the middle of a hand, the base every input is loaded into.
inline const TGameState& BaseState() {
  static const TGameState base = [] {
    RecordingHost host;
    TGame g(host, host, 7);
    g.NewGame();
    g.DealHand(true);
    return g.State();
  }();
  return base;
}

// Everything a load may change, compared without writing it out.
inline bool SamePosition(const TGameState& a, const TGameState& b) {
  const auto as = SavedPiles(a), bs = SavedPiles(b);
  for (int p = 0; p < SavedPileCount; ++p)
    if (as[p]->Count != bs[p]->Count || as[p]->Cards != bs[p]->Cards) return false;
  return a.Player().MeldStatus == b.Player().MeldStatus &&
         a.Opponent().MeldStatus == b.Opponent().MeldStatus &&
         a.Snapshot.MeldStatus == b.Snapshot.MeldStatus && a.DiscardFrozen == b.DiscardFrozen &&
         a.Player().Turn.HasDrawn == b.Player().Turn.HasDrawn &&
         a.Player().Turn.PileTakingPending == b.Player().Turn.PileTakingPending &&
         a.Player().Turn.TopCardPending == b.Player().Turn.TopCardPending &&
         a.BlackThreesAllowed == b.BlackThreesAllowed && a.GameInProgress == b.GameInProgress &&
         a.OpponentCardsShown == b.OpponentCardsShown &&
         a.Player().Turn.MeldCountBeforeTake == b.Player().Turn.MeldCountBeforeTake &&
         a.Player().Turn.RankCountBeforeTake == b.Player().Turn.RankCountBeforeTake &&
         a.Player().Turn.NaturalPairNeeded == b.Player().Turn.NaturalPairNeeded &&
         a.Opponent().MeldValue == b.Opponent().MeldValue &&
         a.Opponent().Score == b.Opponent().Score && a.Player().Score == b.Player().Score &&
         a.PlayerMinimumMeld == b.PlayerMinimumMeld &&
         a.Player().TurnPhase == b.Player().TurnPhase &&
         a.Opponent().TurnPhase == b.Opponent().TurnPhase &&
         a.Player().Turn.MayTakePile == b.Player().Turn.MayTakePile &&
         a.StockExhausted == b.StockExhausted && a.OpponentsTurn == b.OpponentsTurn &&
         a.OpponentCardsHidden == b.OpponentCardsHidden &&
         a.Player().KnownCards.Count == b.Player().KnownCards.Count;
}

inline void CheckLoadGameInput(std::string_view text) {
  static RecordingHost host;
  static TGame game(host, host, 1);
  host.Layout = ComputeLayout(0);
  SetTableLayout(game, host.Layout);
  game.LoadPosition(BaseState());
  game.ClearUndo();
  host.Requests.clear();
  auto fixedKeys = [] { return 5; };

  const TParsedGame parsed = ParseSavedGame(text, game.State());
  if (parsed.Result == TParsedGame::Ok) {
    Require(CheckCardInvariant(parsed.State).empty(), "accepted position breaks the invariant");
    const std::string again = FormatSavedGame(parsed.State, parsed.SizeIndex, fixedKeys);
    const TParsedGame reread = ParseSavedGame(again, game.State());
    Require(reread.Result == TParsedGame::Ok, "written position does not read back");
    Require(FormatSavedGame(reread.State, reread.SizeIndex, fixedKeys) == again,
            "written position reads back different");
    Require(LoadGamePayload(parsed.State).size() == 13, "payload without 13 sections");
  }

  const TLoadResult r = LoadGameFromText(game, text, "fuzz.can");
  Require(r.Ok == (parsed.Result == TParsedGame::Ok), "load and parse disagree");
  if (r.Ok) {
    Require(CheckCardInvariant(game.State()).empty(), "loaded game breaks the invariant");
  } else {
    Require(!r.Message.empty() || parsed.Result == TParsedGame::NotSavedGame, "no message");
    Require(SamePosition(game.State(), BaseState()), "rejected file changed the game");
  }
}

}  // namespace canasta::fuzzing
