// "save FILE" and "load FILE": the menu's Save and Load after the file was chosen.
#include "cli.h"
#include "storage/saved_game.h"

namespace canasta::cli {

std::string TCli::SaveFile(const Args& a) {
  if (a.size() != 2) return "error: usage: save FILE";
  // The menu's Save judges the melds before it asks for the file, leaving a
  // failing reason for the status bar; a pile taking under way comes first.
  if (!game_.State().Player().Turn.PileTakingPending) game_.NoteMeldCheck(0, true);
  const TFileResult r = SaveGame(game_, a[1], false);
  if (r.Ok) return "ok";
  return "error: " + (r.Message.empty() ? std::string("not saved") : r.Message.English());
}

std::string TCli::LoadFile(const Args& a) {
  if (a.size() != 2) return "error: usage: load FILE";
  const TLoadResult r = LoadGame(game_, a[1]);
  if (!r.Ok) return "error: " + (r.Message.empty() ? "no such file: " + a[1] : r.Message.English());
  dealt_ = true;
  matchRecorder_.PositionLoaded();
  // A game saved in the partner's turn goes on with the computer.
  game_.ContinueOpponentTurn();
  return "ok";
}

}  // namespace canasta::cli
