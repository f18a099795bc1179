// "hint": the Master's next move for the player, in the words the window's
// status bar uses, thought over for the stored thinking time.
#include "cli.h"
#include "computer/hint_text.h"
#include "storage/settings_keys.h"

namespace canasta::cli {

std::string TCli::Hint(const Args&) {
  if (game_.IsNetworkGame()) return "error: no hints against a network partner";
  TMasterSettings settings;
  settings.ThinkMs = ReadSetting(settings_, setting::ThinkingTime);
  return HintSentence(MasterNextMove(game_, TSide::Player, settings));
}

}  // namespace canasta::cli
