// "&Hint": the Master works out the player's next move on the thinker's
// thread; the answer is marked on the table and said in the status bar.
#include "app/main_window.h"
#include "engine/game.h"
#include "storage/settings_keys.h"
#include "storage/settings_store.h"
#include "table/computer_thinker.h"
#include "table/hint_marks.h"
#include "table/hint_words.h"
#include "table/qt_host.h"
#include "table/status_bar.h"
#include "table/table_view.h"

namespace canasta {

void TfmCanMain::HintCommand() {
  TGame& g = *game_;
  if (g.IsNetworkGame()) return;
  // The meld keys of the keyboard modes are letters too; there H does nothing.
  if (g.State().Player().TurnPhase >= PhaseKeyMeld &&
      g.State().Player().TurnPhase <= PhaseKeyWildcard)
    return;
  // The hint's texts go through the table's queue, after what the game
  // asked to show before them; the game's next text replaces them.
  if (g.Busy() || g.State().OpponentsTurn || g.State().Player().TurnPhase == PhaseHandOver) {
    host_->Later([this] { statusBar_->ShowAside(HintWords({})); });
    return;
  }
  host_->Later([this] { statusBar_->ShowAside(ThinkingWords()); });
  const uint64_t position = HintPositionKey(g);
  TMasterSettings settings;
  settings.ThinkMs = ReadSetting(*settings_, setting::ThinkingTime);
  thinker_->StartHint(settings, [this, position](const TMasterMove& move) {
    // Advice for a position the player has already left is no advice.
    if (HintPositionKey(*game_) != position) {
      host_->Later([this] { statusBar_->EndAside(); });
      return;
    }
    host_->Later([this, move] { SayHint(*statusBar_, move); });
    // The marks come after the text, or a paint in between would draw the
    // queue's copy of the table and leave them out until the next one.
    host_->Later([this, move] { table_->ShowHint(move); });
  });
}

}  // namespace canasta
