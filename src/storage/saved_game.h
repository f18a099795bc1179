// Saved game files (".can"): a text file of the nine piles with every card's
// table position, the three meld statuses and the turn state. Card codes and
// ranks are disguised by a random key per pile. Plain C++; the window shows
// the messages and the file dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/state.h"
#include "engine/text.h"
#include "layout/layout.h"

namespace canasta {

class TGame;

constexpr const char* SavedGameMagic = "CanastaSavedGame";
constexpr int32_t SavedGameVersion = 415;
constexpr const char* AutosaveFileName = "autosave.can";

// Texts of the save and load commands.
constexpr const char* SaveDialogTitle = "Save Canasta Game";
constexpr const char* LoadDialogTitle = "Load Canasta Game";
constexpr const char* SavedGameFilter = "Canasta Games|*.can|All Files|*.*";
constexpr const char* SavedGameExtension = "can";
constexpr const char* SaveWhileTakingText =
    CANASTA_TEXT("Engine", "A game cannot be saved while taking the discard pile");
constexpr const char* SaveBadMeldText =
    CANASTA_TEXT("Engine", "This game cannot be saved now because your meld is incorrect");
constexpr const char* LoadInNetworkGameText = CANASTA_TEXT(
    "Engine", "You have a network game running. Are you sure you want to load a game?");
TText NotASavedGameText(const std::string& fileName);
TText VersionErrorText(const std::string& fileName);
// The reader's detail names the line and the field that are wrong: a
// diagnostic, left in English (TText::Verbatim).
TText DamagedFileText(const std::string& fileName, TText detail);

// ---- the file text (pure) ----

// The whole file for a position laid out at the window size sizeIndex.
// nextKey gives each pile's key, 0..999.
std::string FormatSavedGame(const TGameState& state, uint8_t sizeIndex,
                            const std::function<int32_t()>& nextKey);

struct TParsedGame {
  enum Status { Ok, NotSavedGame, WrongVersion, Damaged };
  Status Result = Damaged;
  std::string Detail;  // what is wrong with a damaged file
  uint8_t SizeIndex = 0;
  // The base state with everything that the file holds replaced; fields that
  // the file does not hold keep the base's values.
  TGameState State;
};
// Reads a whole file. Nothing is taken from a file that fails any check:
// counts, card codes and ranks, numbers out of range, missing numbers, and
// the six live piles not holding the 108 cards exactly once.
TParsedGame ParseSavedGame(std::string_view text, const TGameState& base);

// The LOADGAME message fields (13 sections) for a loaded position.
std::vector<std::string> LoadGamePayload(const TGameState& state);

// ---- files ----

// Removes the characters that cannot stand in a file name, keeps at most
// maxBytes bytes (never half a UTF-8 character) and appends ".can".
constexpr size_t SafeNameBytes = 250;
std::string SafeFileName(std::string_view text, size_t maxBytes = SafeNameBytes);
// The per-user data folder's "autosave.can".
std::string AutosavePath();
// The file of a game saved when the network connection was lost, its name
// cut so that the folder's file system takes it.
std::string LostConnectionSavePath(const std::string& playerName, const std::string& opponentName);

struct TFileResult {
  bool Ok = false;
  TText Message;  // empty: nothing to show
  TMessageKind Kind = TMessageKind::Information;
  // A silent save found the player's melds of this turn incorrect and wrote
  // the turn as it stood before them (after its draw).
  bool TurnStart = false;
  // Why the player's melds of this turn are incorrect, when they are.
  TMeldError MeldError{};
};

// True when the file starts with the magic. A missing file fails without a
// message; one that is there but cannot be read says why (an error); another
// file gives the "not a Canasta saved game" message.
TFileResult CheckSavedGameFile(const std::string& fileName);

// Writes text to a temporary file beside fileName and renames it over it, so
// an interrupted save keeps the previous file whole.
TFileResult WriteFileReplacing(const std::string& fileName, const std::string& text);

// ---- the running game ----

// The message of a save refused because the position's cards are not the
// 108 cards once each (the detail says what is wrong): there is no game yet,
// or the position would not load.
TText UnsoundPositionText(const std::string& detail);

// Saves the game to fileName. Refused while the pile is being taken (unless
// silent) and when the meld check fails (message unless silent); a silent
// save then writes the turn as it stood before the player's melds
// (TurnStart). Nothing is written that fails the card check.
TFileResult SaveGame(const TGame& game, const std::string& fileName, bool silent);
// A silent save that never replaces a file: fileName when no file has that
// name, else the first free of "NAME (2).can", "NAME (3).can", ...; path
// tells the name written.
TFileResult SaveGameAsNew(const TGame& game, const std::string& fileName, std::string& path);

struct TLoadResult : TFileResult {
  std::vector<std::string> Payload;  // the LOADGAME fields (sent in a network game)
};
// Loads fileName into the game. On any failure the game is left exactly as it was.
TLoadResult LoadGame(TGame& game, const std::string& fileName);
// The same for a file already read (fileName only names it in messages).
TLoadResult LoadGameFromText(TGame& game, std::string_view text, const std::string& fileName);

// At exit: saves the running game to "autosave.can" when auto-saving is on
// and a game is in progress. The file is deleted only when it holds this
// run's game (fileHoldsThisGame: resumed, loaded or saved there in this run)
// and that game has ended; an autosave this run did not make, or the one a
// network game would leave, is never lost. A failed meld check leaves an
// older autosave in place.
TFileResult AutosaveAtExit(const TGame& game, bool autoSave, bool fileHoldsThisGame);
// Whether two paths name the same file (false when either does not exist).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace canasta
