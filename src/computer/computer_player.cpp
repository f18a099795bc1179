#include "computer/computer_player.h"

#include <algorithm>

#include "computer/advanced.h"
#include "computer/beginner.h"
#include "computer/expert.h"
#include "storage/settings_store.h"

namespace canasta {

std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level) {
  switch (level) {
    case LevelBeginner:
      return std::make_unique<TBeginnerPlayer>();
    case LevelAdvanced:
      return std::make_unique<TAdvancedPlayer>();
    default:
      return std::make_unique<TExpertPlayer>();
  }
}

uint8_t ComputerLevelFromWord(const std::string& word) {
  if (word == "Beginner") return LevelBeginner;
  if (word == "Advanced") return LevelAdvanced;
  return LevelExpert;
}

const char* ComputerLevelWord(uint8_t level) {
  switch (level) {
    case LevelBeginner:
      return "Beginner";
    case LevelAdvanced:
      return "Advanced";
    default:
      return "Expert";
  }
}

TComputerOptions ReadComputerOptions(const SettingsStore& store) {
  TComputerOptions o;
  o.Level = ComputerLevelFromWord(store.ReadSetting("Settings\\Level", "Beginner"));
  // Out-of-range values from a hand-edited file are brought back into range.
  o.Aggressiveness = std::clamp(store.ReadSetting("Settings\\Aggression", int32_t{50}), 0, 100);
  o.MoveDelay = std::clamp(store.ReadSetting("Settings\\Delay", int32_t{300}), 0, 60000);
  return o;
}

void WriteComputerOptions(SettingsStore& store, const TComputerOptions& options) {
  store.WriteSetting("Settings\\Level", ComputerLevelWord(options.Level));
  store.WriteSetting("Settings\\Aggression", options.Aggressiveness);
  store.WriteSetting("Settings\\Delay", options.MoveDelay);
}

void ApplyComputerOptions(TGame& game, const TComputerOptions& options) {
  game.ComputerLevel = options.Level;
  game.Aggressiveness = options.Aggressiveness;
  game.MoveDelay = options.MoveDelay;
}

}  // namespace canasta
