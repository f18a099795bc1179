#include "computer/computer_player.h"

#include <algorithm>

#include "computer/advanced.h"
#include "computer/beginner.h"
#include "computer/expert.h"
#include "storage/settings_keys.h"
#include "storage/startup_settings.h"

namespace canasta {

std::unique_ptr<IComputerPlayer> MakeComputerPlayer(uint8_t level, TSide side) {
  std::unique_ptr<TComputerBase> player;
  switch (level) {
    case LevelBeginner:
      player = std::make_unique<TBeginnerPlayer>();
      break;
    case LevelAdvanced:
      player = std::make_unique<TAdvancedPlayer>();
      break;
    default:
      player = std::make_unique<TExpertPlayer>();
      break;
  }
  player->PlaySide(side);
  return player;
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
  // One reader for the start-up settings: its ranges apply here too.
  const TStartupSettings s = ReadStartupSettings(store);
  TComputerOptions o;
  o.Level = ComputerLevelFromWord(s.Level);
  o.Aggressiveness = s.Aggression;
  o.MoveDelay = s.Delay;
  return o;
}

void WriteComputerOptions(SettingsStore& store, const TComputerOptions& options) {
  WriteSetting(store, setting::Level, ComputerLevelWord(options.Level));
  WriteSetting(store, setting::Aggression, options.Aggressiveness);
  WriteSetting(store, setting::Delay, options.MoveDelay);
}

void ApplyComputerOptions(TGame& game, const TComputerOptions& options) {
  game.ComputerLevel = options.Level;
  game.Aggressiveness = options.Aggressiveness;
  game.MoveDelay = options.MoveDelay;
}

}  // namespace canasta
