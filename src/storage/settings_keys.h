// Every settings key the program reads or writes, with its default: the one
// place where a key is spelt (the rules' keys are in the rule table). Readers
// go through ReadSetting(store, key) so that the default travels with the
// name. Keys ending in a number (player names, card backs) are prefixes
// completed by NumberedPath.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rules.h"
#include "storage/settings_store.h"

namespace canasta {

template <typename T>
struct TSettingKey {
  std::string_view Path;
  T Default;
};

namespace setting {

// Program and window.
inline constexpr TSettingKey<int32_t> Version{"Settings\\Version", 0};
inline constexpr TSettingKey<int32_t> BackgroundColor{"Settings\\Background Color", 32768};
inline constexpr TSettingKey<const char*> MouseOptions{"Settings\\Mouse options",
                                                       "Single Right Click"};
inline constexpr TSettingKey<bool> SelectPlayerOnStartup{"Settings\\Select Player on startup",
                                                         true};
inline constexpr TSettingKey<bool> Sound{"Settings\\Sound", true};
inline constexpr TSettingKey<int32_t> Delay{"Settings\\Delay", 300};  // ms between computer melds
inline constexpr TSettingKey<bool> AutoSave{"Settings\\AutoSave", true};
// The window's language: a code ("es", "pt_BR") or "System" for the desktop's.
inline constexpr TSettingKey<const char*> Language{"Settings\\Language", "System"};
inline constexpr TSettingKey<const char*> MusicFile{"Music\\File", "ARCADIA.MID"};
// The default is the program's folder, known only at run time.
inline constexpr TSettingKey<const char*> MusicDir{"Music\\Dir", ""};
inline constexpr TSettingKey<int32_t> MusicType{"Settings\\Music Type", 1};  // 0 file, 1 jukebox
inline constexpr TSettingKey<bool> Music{"Settings\\Music", false};
// Volumes of the event sounds and the music, 0..100 (the sound dialog).
inline constexpr TSettingKey<int32_t> SoundVolume{"Settings\\Sound Volume", 80};
inline constexpr TSettingKey<int32_t> MusicVolume{"Settings\\Music Volume", 80};
// The files of the sound events: "Sound\\" + event name + 1..3 (defaults
// in the sound event table).
inline constexpr std::string_view SoundSection = "Sound";
inline constexpr TSettingKey<bool> ShowStatusbar{"Settings\\Show Statusbar", true};
inline constexpr TSettingKey<const char*> Level{"Settings\\Level", "Beginner"};
inline constexpr TSettingKey<int32_t> Aggression{"Settings\\Aggression", 50};
// The Master's time to think over each decision, in milliseconds.
inline constexpr TSettingKey<int32_t> ThinkingTime{"Settings\\Thinking Time", 1000};
inline constexpr TSettingKey<bool> CardMovement{"Settings\\Card Movement", true};
inline constexpr TSettingKey<int32_t> CardSpeed{"Settings\\Card Speed", 10};
inline constexpr TSettingKey<bool> ShowHighscores{"Settings\\Show Highscores", true};
inline constexpr TSettingKey<bool> ShowTurns{"Settings\\Show Turns", true};
inline constexpr TSettingKey<const char*> Resolution{"Settings\\Resolution", "0,0,640x480"};
inline constexpr TSettingKey<bool> ChatOnTop{"Network\\Chat on Top", true};
// The connect dialog: true opens it with "Client" selected.
inline constexpr TSettingKey<bool> ServerOrClient{"Network\\ServerorClient", false};
inline constexpr TSettingKey<const char*> LANAddress{"Network\\LANAddress", ""};
// Address history, newest first: "Network\\LANHist0", "Network\\LANHist1", ...
inline constexpr std::string_view LANHist = "Network\\LANHist";
// Play over XMPP: the account's address and, when not found from it, the
// server and port (-1: from the address). The password is never stored here.
inline constexpr TSettingKey<const char*> OnlineAddress{"Online\\Address", ""};
inline constexpr TSettingKey<const char*> OnlineServer{"Online\\Server", ""};
inline constexpr TSettingKey<int32_t> OnlinePort{"Online\\Port", -1};
// The password goes to the desktop's secret store when this is on.
inline constexpr TSettingKey<bool> OnlineRememberPassword{"Online\\Remember Password", true};
// Invitations from outside the contacts: refused at once instead of asked.
inline constexpr TSettingKey<bool> OnlineRefuseStrangers{"Online\\Refuse Strangers", false};
// The lobby room; empty: "canasta" on the server's conference service.
inline constexpr TSettingKey<const char*> OnlineLobbyRoom{"Online\\Lobby Room", ""};

// The chat window. Its place defaults to the main window's corner, known
// only at run time; "MS Sans Serif" stands for the system's sans font.
inline constexpr TSettingKey<int32_t> ChatTop{"Chat\\Top", 0};
inline constexpr TSettingKey<int32_t> ChatLeft{"Chat\\Left", 0};
inline constexpr TSettingKey<int32_t> ChatHeight{"Chat\\Height", 108};
inline constexpr TSettingKey<int32_t> ChatWidth{"Chat\\Width", 429};
inline constexpr TSettingKey<int32_t> ChatFontColor{"Chat\\Font.Color", 0};
inline constexpr TSettingKey<int32_t> ChatFontHeight{"Chat\\Font.Height", -11};
inline constexpr TSettingKey<const char*> ChatFontName{"Chat\\Font.Name", "MS Sans Serif"};
inline constexpr TSettingKey<int32_t> ChatFontPitch{"Chat\\Font.Pitch", 0};
inline constexpr TSettingKey<int32_t> ChatFontSize{"Chat\\Font.Size", 8};
inline constexpr TSettingKey<bool> ChatFontBold{"Chat\\Font.Bold", false};
inline constexpr TSettingKey<bool> ChatFontItalic{"Chat\\Font.Italic", false};
inline constexpr TSettingKey<bool> ChatFontUnderline{"Chat\\Font.Underline", false};
inline constexpr TSettingKey<bool> ChatFontStrikeOut{"Chat\\Font.StrikeOut", false};
// The folder name of the SVG deck that draws the faces; empty for the default.
inline constexpr TSettingKey<const char*> CardDeck{"Settings\\Card Deck", ""};

// Numbered keys: "Player Names\\PlayerName1", "Cardback\\Color0", ...
inline constexpr std::string_view PlayerNames = "Player Names";  // the key SavePlayers rewrites
inline constexpr TSettingKey<const char*> PlayerName{"Player Names\\PlayerName", ""};
inline constexpr std::string_view CardbackColor = "Cardback\\Color";
inline constexpr int32_t CardbackColors[2] = {128, 16512};  // deck 0 dark red, deck 1 brown
inline constexpr TSettingKey<int32_t> CardbackPattern{"Cardback\\Pattern", 0};
inline constexpr TSettingKey<const char*> CardbackFilename{"Cardback\\Filename", ""};
inline constexpr TSettingKey<int32_t> CardbackType{"Cardback\\Type", 0};

// Records: the highscore tables live under the level word ("Expert") or the
// level word + "Match", ten places of these three values each; the match
// history is "MatchHistory\\Match0" (newest) .. 99.
inline constexpr TSettingKey<int32_t> HighscoreScore{"Score", 0};
inline constexpr TSettingKey<const char*> HighscoreName{"Name", ""};
inline constexpr TSettingKey<const char*> HighscoreDate{"Date", ""};
inline constexpr TSettingKey<const char*> MatchHistory{"MatchHistory\\Match", ""};

// The rules, in the canonical order of the rules string: the rule table
// spells their keys, and the defaults are those of TRules.
inline constexpr TSettingKey<bool> CanastaRequired{RuleTable[0].SettingsKey,
                                                   TRules{}.CanastaRequired};
inline constexpr TSettingKey<int32_t> NumberOfCanastas{RuleTable[1].SettingsKey,
                                                       TRules{}.NumberOfCanastas};
inline constexpr TSettingKey<int32_t> NumberOfCards{RuleTable[2].SettingsKey,
                                                    TRules{}.NumberOfCards};
inline constexpr TSettingKey<bool> AddToCanasta{RuleTable[3].SettingsKey, TRules{}.AddToCanasta};
inline constexpr TSettingKey<bool> TopCardCounts{RuleTable[4].SettingsKey, TRules{}.TopCardCounts};
inline constexpr TSettingKey<bool> InitialBlock{RuleTable[5].SettingsKey, TRules{}.InitialBlock};
inline constexpr TSettingKey<bool> NaturalPair{RuleTable[6].SettingsKey, TRules{}.NaturalPair};
inline constexpr TSettingKey<bool> DrawExtra{RuleTable[7].SettingsKey, TRules{}.DrawExtra};
inline constexpr TSettingKey<bool> ThreeBlock{RuleTable[8].SettingsKey, TRules{}.ThreeBlock};
inline constexpr TSettingKey<bool> BonusCounts{RuleTable[9].SettingsKey, TRules{}.BonusCounts};
inline constexpr TSettingKey<bool> InitialBlockForBoth{RuleTable[10].SettingsKey,
                                                       TRules{}.InitialBlockForBoth};
inline constexpr TSettingKey<bool> WildcardCanasta{RuleTable[11].SettingsKey,
                                                   TRules{}.WildcardCanasta};
inline constexpr TSettingKey<bool> AddExistingMeld{RuleTable[12].SettingsKey,
                                                   TRules{}.AddExistingMeld};

// The section of the old "canasta.ini" that very old versions wrote.
inline constexpr std::string_view OldSection = "Canasta Settings\\";

}  // namespace setting

inline std::string NumberedPath(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

template <typename T>
auto ReadSetting(const SettingsStore& store, const TSettingKey<T>& key) {
  return store.ReadSetting(key.Path, key.Default);
}

template <typename T, typename V>
void WriteSetting(SettingsStore& store, const TSettingKey<T>& key, const V& value) {
  store.WriteSetting(key.Path, value);
}

}  // namespace canasta
