/*
 * Tests the data-folder helpers on a TempHome. They remove leftover temporary files of ended
 * writers, write whole files through a temporary and report why a write failed, and name what
 * keeps a folder from being written or a file from being read. Failure reasons are compared as
 * strerror text for the matching errno. Last, TStorageAlerts is checked for holding messages until
 * a teller is set and for telling each problem of a folder once.
 */
#include "storage/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "storage/temp_home.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;
using testing::TempHome;

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child exits at once and waitpid reaps it, so the returned id belongs to a process that has
  // ended.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// The helpers report failures as strerror text, so the expected reasons are built the same way.
std::string Reason(int err) {
  return std::strerror(err);
}

TEST(StaleTempFiles, OnlyOurOwnOfEndedWritersGo) {
  TempHome home;
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(getpid());
  struct Case {
    std::string name;
    bool old;  // written long before
    bool stays;
  };
  // A removable name is a stem, then ".can" (in any case) or ".conf", then ".tmp" and a writer's
  // id. It goes when that writer has ended, or when the file is older than StaleTempAge. Other
  // extensions, an empty stem, and a missing, malformed, zero or overflowing id are all left
  // alone.
  const Case cases[] = {
      {"autosave.can.tmp" + ended, false, false},
      {"Ann_Bob.can.tmp" + ended, false, false},
      {"Upper.CAN.tmp" + ended, false, false},
      {"settings.conf.tmp" + ended, false, false},
      // A running writer may be in the middle of its save...
      {"autosave.can.tmp" + running, false, true},
      // ...but no save takes this long: the id is in use again.
      {"player.can.tmp" + running, true, false},
      // Not ours, or not a temporary file.
      {"notes.txt.tmp" + ended, true, true},
      {".can.tmp" + ended, true, true},
      {"autosave.can.tmp", true, true},
      {"autosave.can.tmp12x", true, true},
      {"autosave.can.tmp0", true, true},
      {"autosave.can.tmp99999999999999999999", true, true},
      {"autosave.can", true, true},
      {"settings.conf", true, true},
  };
  for (const Case& c : cases) {
    home.Write(c.name, "partial");
    // Backdating by StaleTempAge plus one minute puts the file past the age limit.
    if (c.old)
      fs::last_write_time(home.Dir() / c.name, fs::file_time_type::clock::now() - StaleTempAge -
                                                   std::chrono::minutes(1));
  }
  // Only the folder itself: a sub-folder is not ours to clean.
  fs::create_directories(home.Dir() / "sub");
  // This file has an ended writer's id, yet it must survive, because cleaning does not go into
  // sub-folders.
  home.Write("sub/autosave.can.tmp" + ended, "partial");

  int gone = 0;
  // RemoveStaleTempFiles returns how many files it removed; a folder that does not exist gives 0.
  for (const Case& c : cases) gone += !c.stays;
  EXPECT_EQ(RemoveStaleTempFiles(home.Dir().string()), gone);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(home.Dir() / c.name), c.stays) << c.name;
  EXPECT_TRUE(fs::exists(home.Dir() / "sub" / ("autosave.can.tmp" + ended)));
  EXPECT_EQ(RemoveStaleTempFiles(home.File("missing")), 0);
}

// A saved game's name may be as long as the file system allows: its
// temporary keeps to the limit and stays one of ours for the next start.
TEST(StaleTempFiles, ALongNamesTemporaryFitsAndIsStillOurs) {
  TempHome home;
  // 251 characters plus ".can" makes a 255-character name, the common file-name limit, so adding
  // ".tmp<pid>" would exceed it. The temporary must shorten its stem and still end in
  // ".can.tmp<pid>".
  const std::string target = home.File(std::string(251, 'a') + ".can");
  const std::string temp = fs::path(TempFileFor(target)).filename().string();
  EXPECT_LE(temp.size(), 255u);
  EXPECT_TRUE(temp.ends_with(".can.tmp" + std::to_string(getpid()))) << temp;
  // An empty string means the write succeeded.
  EXPECT_EQ(WriteWholeFile(target, "whole"), "");
  EXPECT_TRUE(fs::exists(target));
}

TEST(WholeFiles, AFailedWriteSaysWhyAndLeavesNothing) {
  TempHome home;
  home.Write("game.can", "old");
  EXPECT_EQ(WriteWholeFile(home.File("game.can"), "new"), "");
  EXPECT_EQ(home.Read("game.can"), "new");

  // "taken.can" is a folder with something inside it, so no file can replace it.
  fs::create_directories(home.Dir() / "taken.can" / "inside");
  home.Write("plain", "a file");
  struct Case {
    std::string target, reason;
  };
  const Case cases[] = {
      {home.File("no/such/folder/game.can"), Reason(ENOENT)},
      {home.File("plain/game.can"), Reason(ENOTDIR)},
      {home.File("taken.can"), Reason(EISDIR)},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteWholeFile(c.target, "text"), c.reason) << c.target;
  // After the failed writes, no temporary may be left in the folder.
  for (const auto& e : fs::directory_iterator(home.Dir()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(FolderProblems, AFolderThatCannotBeWrittenSaysWhy) {
  TempHome home;
  home.Write("plain", "a file");
  EXPECT_EQ(FolderWriteProblem(home.Dir().string()), "");
  // Missing folders are created while checking, and the check's test file is removed again.
  EXPECT_EQ(FolderWriteProblem(home.File("new/deeper")), "");
  EXPECT_TRUE(fs::is_directory(home.Dir() / "new" / "deeper"));  // created on the way
  // A plain file in place of the folder gives some reason; its wording is not pinned.
  EXPECT_NE(FolderWriteProblem(home.File("plain")), "");
  EXPECT_EQ(FolderWriteProblem(home.File("plain/below")), Reason(ENOTDIR));
  EXPECT_EQ(fs::directory_iterator(home.Dir() / "new" / "deeper"), fs::directory_iterator())
      << "the write check leaves nothing behind";
}

TEST(FolderProblems, AFileThatIsThereButCannotBeReadSaysWhy) {
  TempHome home;
  home.Write("game.can", "text");
  home.Write("plain", "a file");
  fs::create_directories(home.Dir() / "folder.can");
  EXPECT_EQ(FileReadProblem(home.File("game.can")), "");
  // An absent file is no read problem, even under a plain file where it could never exist; only a
  // file that is there but cannot be opened is reported.
  EXPECT_EQ(FileReadProblem(home.File("missing.can")), "");
  EXPECT_EQ(FileReadProblem(home.File("plain/game.can")), "");  // cannot be there either
  EXPECT_EQ(FileReadProblem(home.File("folder.can")), Reason(EISDIR));
}

TEST(FolderProblems, PermissionsThatDenyAccessSayWhy) {
  // Root passes permission checks, so these cases cannot fail for it.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold root back";
  TempHome home;
  fs::create_directories(home.Dir() / "read-only");
  // Read and search without write gives EACCES. The permissions are restored afterwards so
  // TempHome can clean up.
  fs::permissions(home.Dir() / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(FolderWriteProblem(home.File("read-only")), Reason(EACCES));
  fs::permissions(home.Dir() / "read-only", fs::perms::owner_all);

  home.Write("game.can", "text");
  fs::permissions(home.Dir() / "game.can", fs::perms::none);
  EXPECT_EQ(FileReadProblem(home.File("game.can")), Reason(EACCES));
  fs::create_directories(home.Dir() / "locked");
  home.Write("locked/autosave.can", "text");
  // A folder without search permission blocks a file inside it with EACCES; full permissions are
  // given back for cleanup.
  fs::permissions(home.Dir() / "locked", fs::perms::none);
  EXPECT_EQ(FileReadProblem(home.File("locked/autosave.can")), Reason(EACCES));
  fs::permissions(home.Dir() / "locked", fs::perms::owner_all);
}

TEST(StorageAlerts, EachProblemOfAFolderIsToldOnce) {
  std::vector<std::string> told;
  TStorageAlerts alerts;
  // Before the window shows, messages wait and then go out as one.
  alerts.FolderNotWritable("/home/ann/.config/canasta", "Read-only file system");
  // Until SetTeller is called, messages are queued, then handed out as one text joined by blank
  // lines.
  alerts.Tell("set aside");
  EXPECT_TRUE(told.empty());
  alerts.SetTeller([&](const TText& m) { told.push_back(m.English()); });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0],
            FolderNotWritableText("/home/ann/.config/canasta", "Read-only file system").English() +
                "\n\nset aside");
  told.clear();

  // The folder's message covers its settings and its games.
  alerts.SettingsNotSaved("/home/ann/.config/canasta/settings.conf", "Read-only file system");
  // After a folder was reported as not writable, later settings and autosave failures under it,
  // and the folder's own repeat, are not told again.
  alerts.AutosaveFailed("/home/ann/.config/canasta/autosave.can", "Cannot write");
  alerts.FolderNotWritable("/home/ann/.config/canasta", "Read-only file system");
  EXPECT_TRUE(told.empty());

  // Another folder: each kind once.
  const std::string data = "/home/ann/.local/share/canasta";
  for (int i = 0; i < 2; ++i) {
    alerts.SettingsNotSaved(data + "/settings.conf", "No space left on device");
    alerts.AutosaveFailed(data + "/autosave.can", "Cannot write autosave.can");
  }
  // An autosave failure is told with its text as given, while a settings failure is wrapped in
  // SettingsNotSavedText.
  EXPECT_EQ(told,
            (std::vector<std::string>{
                SettingsNotSavedText(data + "/settings.conf", "No space left on device").English(),
                "Cannot write autosave.can"}));
  // Telling the settings and autosave problems does not count as telling the folder's own problem,
  // so this message still goes out.
  alerts.FolderNotWritable(data, "No space left on device");
  EXPECT_EQ(told.size(), 3u) << "the folder itself had not been told";
}

}  // namespace
}  // namespace canasta
