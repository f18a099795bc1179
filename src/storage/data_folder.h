// Writing files of the per-user folders so that nothing is lost: whole
// replacement through a temporary file, removal of the temporaries that a
// killed program left, and telling the player once about a folder or file
// that cannot be used, with the system's reason. Plain C++, no Qt.
#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace canasta {

// The temporary file a save writes before it renames it over its target:
// the target's name, ".tmp" and the writer's process id. The id tells at the
// next start whether the writer still runs.
std::string TempFileFor(const std::string& target);

// Writes text to the temporary file, puts it on disk and renames it over
// target, so that an interrupted write keeps the previous file whole.
// Returns the system's reason of a failure, empty on success.
std::string WriteWholeFile(const std::string& target, std::string_view text);

// The same for a file that must not replace another: nothing is written
// when target exists (Exists), whoever made it.
struct TNewFileResult {
  enum Status { Written, Exists, Failed } Result = Failed;
  std::string Reason;  // the system's reason of a failure
};
TNewFileResult WriteNewFile(const std::string& target, std::string_view text);

// A temporary file of a writer that no longer runs, or one older than any
// save could take, is stale.
constexpr auto StaleTempAge = std::chrono::hours(1);

// Removes the stale temporary files of the game's own saves in a folder (a
// saved game's or the settings file's temporaries, nothing else). A writer
// that is still running keeps its file. Returns how many went.
int RemoveStaleTempFiles(const std::string& folder);

// Why a file cannot be created in the folder (created first when missing);
// empty when it can.
std::string FolderWriteProblem(const std::string& folder);

// Why an existing file cannot be read: empty when it can, or when it does
// not exist at all (a missing file is not a problem).
std::string FileReadProblem(const std::string& file);

// The messages name the file and the system's reason (in its own words).
TText FolderNotWritableText(const std::string& folder, const std::string& reason);
TText SettingsNotSavedText(const std::string& file, const std::string& reason);
TText CannotReadText(const std::string& file, const std::string& reason);

// Tells each kind of problem with a folder once in a run: a folder that
// cannot be written (which covers the two others), a failed settings
// write, a failed automatic save. Messages wait until there is a teller (the
// window, once it shows), then go out together.
class TStorageAlerts {
 public:
  using TTeller = std::function<void(const TText& message)>;
  void SetTeller(TTeller teller);

  void FolderNotWritable(const std::string& folder, const std::string& reason);
  void SettingsNotSaved(const std::string& file, const std::string& reason);
  void AutosaveFailed(const std::string& file, const TText& message);
  // A message of its own kind (the settings file set aside), always told.
  void Tell(const TText& message);

 private:
  // Marks kind as told for the folder; false when it, or a kind that covers
  // it, was told before.
  bool FirstTime(const std::string& folder, const char* kind, const char* coveredBy = nullptr);
  void Send(const TText& message);

  TTeller teller_;
  std::vector<TText> waiting_;
  std::set<std::string> told_;
};

// At start: removes the stale temporary files in the settings and data
// folders and notes each of them that cannot be written.
void CheckDataFolders(TStorageAlerts& alerts);

}  // namespace canasta
