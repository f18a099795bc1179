// Saving and loading the running game, and the files around it.
#include "storage/saved_game.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/game.h"
#include "storage/data_folder.h"
#include "storage/settings_store.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

// A real saved game is about 20 KB; anything far larger is not one.
constexpr std::uintmax_t MaxFileSize = 1 << 20;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TFileResult Failure(TText message, TMessageKind kind) {
  return {false, std::move(message), kind};
}

// At most maxBytes of text, never half a UTF-8 character.
std::string CutUtf8(std::string text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}

// How long a name the folder's file system takes.
size_t NameBytesOf(const std::string& dir) {
  constexpr size_t usual = 255;
  const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  return limit > 0 ? std::min(usual, static_cast<size_t>(limit)) : usual;
}

// Lost connections with the same partner would otherwise end in one file.
constexpr int MostNumberedNames = 999;

}  // namespace

TText NotASavedGameText(const std::string& fileName) {
  return TText(CANASTA_TEXT("Engine", "%1 : this file is not a Canasta saved game"),
               Upper(fileName));
}

TText VersionErrorText(const std::string& fileName) {
  return TText(CANASTA_TEXT("Engine", "Version error. The file %1 cannot be read by Canasta."),
               fileName);
}

TText DamagedFileText(const std::string& fileName, TText detail) {
  return TText::Composed(
      CANASTA_TEXT("Engine", "The file %1 is damaged and cannot be read by Canasta (%2)."),
      {TText::Verbatim(fileName), std::move(detail)});
}

std::string SafeFileName(std::string_view text, size_t maxBytes) {
  std::string name;
  for (char c : text) {
    // '/' and control characters cannot stand in a file name here either.
    const auto byte = static_cast<unsigned char>(c);
    if (std::strchr("\"*:<>?\\/", c) || byte < 0x20 || byte == 0x7F) continue;
    name += c;
  }
  // A name of dots alone ("..") would be no file of its own.
  if (name.find_first_not_of('.') == std::string::npos) name = "_" + name;
  return CutUtf8(std::move(name), maxBytes) + ".can";
}

std::string AutosavePath() {
  return (fs::path(DataDir()) / AutosaveFileName).string();
}

std::string LostConnectionSavePath(const std::string& playerName, const std::string& opponentName) {
  const std::string dir = DataDir();
  // Two long names must still give a name the folder's file system takes.
  const size_t maxBytes = std::min(SafeNameBytes, NameBytesOf(dir) - std::strlen(".can"));
  return (fs::path(dir) / SafeFileName(playerName + "_" + opponentName, maxBytes)).string();
}

TFileResult CheckSavedGameFile(const std::string& fileName) {
  // A file that is there but cannot be read is not a missing one.
  if (const std::string problem = FileReadProblem(fileName); !problem.empty())
    return Failure(CannotReadText(fileName, problem), TMessageKind::Error);
  std::error_code ec;
  if (!fs::exists(fileName, ec)) return {};
  std::ifstream in(fileName, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  if (in.gcount() == 16 && std::string_view(head, 16) == SavedGameMagic) return {true, {}, {}};
  return Failure(NotASavedGameText(fileName), TMessageKind::Information);
}

TFileResult WriteFileReplacing(const std::string& fileName, const std::string& text) {
  const std::string reason = WriteWholeFile(fileName, text);
  if (reason.empty()) return {true, {}, {}};
  return Failure(TText(CANASTA_TEXT("Engine", "Cannot write %1: %2"), fileName, reason),
                 TMessageKind::Error);
}

TText UnsoundPositionText(const std::string& detail) {
  return TText::Composed(
      CANASTA_TEXT("Engine", "There is no complete game to save, so nothing was saved (%1)."),
      {TText::Verbatim(detail)});
}

namespace {

// The file text of what a save writes, or why it writes nothing.
TFileResult SavedText(const TGame& game, bool silent, std::string& text) {
  if (game.State().Player().Turn.PileTakingPending && !silent)
    return Failure(SaveWhileTakingText, TMessageKind::Information);
  TGameState position = game.State();
  bool turnStart = false;
  const TMeldError meldError = game.PlayerTableError(0, true);
  if (meldError.Kind != MeldErrorNone) {
    // Loaded again, melds the turn cannot take back would hold the player
    // fast: a silent save keeps the turn as it stood before them.
    if (!silent || position.Snapshot.Side != TSide::Player) {
      TFileResult refused =
          Failure(silent ? TText() : TText(SaveBadMeldText), TMessageKind::Information);
      refused.MeldError = meldError;
      return refused;
    }
    RestoreTurnSnapshot(position, TSide::Player);
    turnStart = true;
  }
  // A file the loader would refuse is no save: a table not dealt yet or a
  // damaged one never replaces a game.
  if (const std::string broken = CheckCardInvariant(position); !broken.empty())
    return Failure(UnsoundPositionText(broken), TMessageKind::Warning);
  // The pile keys only disguise the card numbers; they must not draw from
  // the game's generator, which would change the shuffles to come.
  static std::mt19937 keys(static_cast<uint32_t>(
      std::random_device{}() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
  text = FormatSavedGame(position, game.TableSize.Index,
                         [] { return static_cast<int32_t>(keys() % 1000); });
  TFileResult ok{true, {}, {}};
  ok.TurnStart = turnStart;
  ok.MeldError = meldError;
  return ok;
}

// "NAME (n).can" for the file name NAME.can, cut to what the folder takes.
std::string NumberedName(const fs::path& file, int n) {
  const std::string ext = file.extension().string();
  const std::string tail = " (" + std::to_string(n) + ")" + ext;
  const size_t room = NameBytesOf(file.parent_path().string());
  return (file.parent_path() /
          (CutUtf8(file.stem().string(), room > tail.size() ? room - tail.size() : 0) + tail))
      .string();
}

}  // namespace

TFileResult SaveGame(const TGame& game, const std::string& fileName, bool silent) {
  std::string text;
  TFileResult result = SavedText(game, silent, text);
  if (!result.Ok) return result;
  const TFileResult written = WriteFileReplacing(fileName, text);
  if (!written.Ok) return written;
  return result;
}

TFileResult SaveGameAsNew(const TGame& game, const std::string& fileName, std::string& path) {
  std::string text;
  TFileResult result = SavedText(game, true, text);
  if (!result.Ok) return result;
  for (int n = 1; n <= MostNumberedNames; ++n) {
    path = n == 1 ? fileName : NumberedName(fs::path(fileName), n);
    const TNewFileResult written = WriteNewFile(path, text);
    if (written.Result == TNewFileResult::Written) return result;
    if (written.Result == TNewFileResult::Failed)
      return Failure(TText(CANASTA_TEXT("Engine", "Cannot write %1: %2"), path, written.Reason),
                     TMessageKind::Error);
  }
  return Failure(TText(CANASTA_TEXT("Engine", "Cannot write %1: %2"), fileName,
                       std::string("every numbered name is taken")),
                 TMessageKind::Error);
}

TLoadResult LoadGame(TGame& game, const std::string& fileName) {
  TLoadResult result;
  TFileResult check = CheckSavedGameFile(fileName);
  if (!check.Ok) {
    static_cast<TFileResult&>(result) = check;
    return result;
  }
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(fileName, ec);
  if (ec || size > MaxFileSize) {
    result.Message =
        ec ? TText(CANASTA_TEXT("Engine", "Cannot read %1: %2"), fileName, ec.message())
           : DamagedFileText(fileName, CANASTA_TEXT("Engine", "the file is too large"));
    result.Kind = ec ? TMessageKind::Error : TMessageKind::Warning;
    return result;
  }
  std::ifstream in(fileName, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (!in && !in.eof()) {
    result.Message = TText(CANASTA_TEXT("Engine", "Cannot read %1"), fileName);
    result.Kind = TMessageKind::Error;
    return result;
  }
  text.resize(static_cast<size_t>(in.gcount()));
  return LoadGameFromText(game, text, fileName);
}

TLoadResult LoadGameFromText(TGame& game, std::string_view text, const std::string& fileName) {
  TLoadResult result;
  TParsedGame parsed = ParseSavedGame(text, game.State());
  switch (parsed.Result) {
    case TParsedGame::NotSavedGame:
      result.Message = NotASavedGameText(fileName);
      result.Kind = TMessageKind::Information;
      return result;
    case TParsedGame::WrongVersion:
      result.Message = VersionErrorText(fileName);
      result.Kind = TMessageKind::Warning;
      return result;
    case TParsedGame::Damaged:
      result.Message = DamagedFileText(fileName, TText::Verbatim(parsed.Detail));
      result.Kind = TMessageKind::Warning;
      return result;
    case TParsedGame::Ok:
      break;
  }

  // Everything checked: now the game takes the loaded position.
  result.Payload = LoadGamePayload(parsed.State);
  TGameState& s = parsed.State;
  s.Player().Turn.MayTakePile = !s.Player().Turn.HasDrawn;
  // The file does not hold the card being taken, which completing or undoing
  // the taking needs: the snapshot taken right after it was placed ends with it.
  if (s.Player().Turn.PileTakingPending && s.Snapshot.Melds.Count > 0) {
    const TCard& top = s.Snapshot.Melds.Cards[s.Snapshot.Melds.Count - 1];
    if (IsNatural(top.Code)) {
      s.Player().Turn.TakenTopCard = top;
      s.Player().Turn.TakenTopRank = top.Rank;
    }
  }
  s.StockExhausted = s.Stock.Count == 0;
  s.EndedOnEmptyStock = 0;
  s.DiscardPileSpread = 0;
  s.OpponentsTurn = s.Player().TurnPhase == PhaseOpponent;
  DeriveMeldValuesBeforeTurn(s);
  // What the player took from the pile belongs to the game that was left.
  for (TSideState& side : s.Sides) side.KnownCards = {};
  s.OpponentCardsHidden = 1;
  game.LoadPosition(s);
  game.ShowLoadedPosition();
  game.ClearUndo();
  game.ForgetThinking();
  game.Host.SetUndoEnabled(false);
  if (game.IsNetworkGame())
    game.ReportMove(moves::LoadGame{std::make_shared<const TGameState>(game.State())});
  game.Host.RepaintAll();
  result.Ok = true;
  return result;
}

TFileResult AutosaveAtExit(const TGame& game, bool autoSave, bool fileHoldsThisGame) {
  const std::string path = AutosavePath();
  if (autoSave && game.State().GameInProgress) return SaveGame(game, path, true);
  if (fileHoldsThisGame && !game.State().GameInProgress && !game.IsNetworkGame()) {
    std::error_code ec;
    fs::remove(path, ec);
  }
  return {true, {}, {}};
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

}  // namespace canasta
