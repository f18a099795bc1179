// One game program per data folder: the lock is had by one process at a
// time, a killed holder's lock is taken over at the next start, and other
// folders are not touched.
#include "storage/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "storage/temp_home.h"

namespace canasta {
namespace {

using testing::TempHome;

// A child process that takes the folder's lock and holds it until killed.
struct THolder {
  pid_t Pid = -1;
  explicit THolder(const std::string& folder) {
    int ready[2];
    if (pipe(ready) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      close(ready[0]);
      const TFolderLock lock(folder);
      const char held = lock.Held() ? 'y' : 'n';
      if (write(ready[1], &held, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    if (read(ready[0], &held, 1) != 1 || held != 'y') Pid = -1;
    close(ready[0]);
  }
  // As kill -9 does: nothing of the program runs any more.
  void Kill() {
    if (Pid <= 0) return;
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
    Pid = -1;
  }
  ~THolder() { Kill(); }
};

TEST(FolderLock, OneProgramAtATimeAndAKilledOnesLockIsTakenOver) {
  TempHome home;
  const std::string folder = home.Dir().string();
  THolder first(folder);
  ASSERT_GT(first.Pid, 0);
  {
    const TFolderLock second(folder);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.Holder(), first.Pid) << "the lock file names the running program";
  }
  first.Kill();
  const TFolderLock next(folder);
  EXPECT_TRUE(next.Held());
  std::ifstream in(home.File(FolderLockFileName));
  std::string pid;
  in >> pid;
  EXPECT_EQ(pid, std::to_string(getpid()));
}

TEST(FolderLock, AStaleFileOrAnotherFolderDoesNotStopAStart) {
  TempHome home;
  // A lock file left behind, naming a process that is gone.
  home.Write(FolderLockFileName, "999999\n");
  const TFolderLock lock(home.Dir().string());
  EXPECT_TRUE(lock.Held());
  // Within one program a second lock on the folder is refused too (two
  // windows of one test would collide only on one folder).
  EXPECT_FALSE(TFolderLock(home.Dir().string()).Held());
  TempHome other;
  EXPECT_TRUE(TFolderLock(other.Dir().string()).Held());
}

}  // namespace
}  // namespace canasta
