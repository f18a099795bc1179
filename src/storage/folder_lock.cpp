#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

namespace canasta {

namespace {

// The process id the lock file names, 0 when it names none.
pid_t ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  long pid = 0;
  const auto [end, ec] = std::from_chars(text, text + n, pid);
  if (ec != std::errc() || pid <= 0) return 0;
  return static_cast<pid_t>(pid);
}

}  // namespace

TFolderLock::TFolderLock(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / FolderLockFileName).string();
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    held_ = true;
    return;
  }
  int locked;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // Someone else runs on this folder. A file system without locks counts
    // as had, as a folder without the file does.
    held_ = errno != EWOULDBLOCK;
    if (!held_) holder_ = ReadHolder(fd_);
    return;
  }
  held_ = true;
  // Whatever an earlier holder left, killed or not, is ours now.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

TFolderLock::~TFolderLock() {
  if (fd_ < 0) return;
  // The file stays: removing it would let a program that opened it a moment
  // ago lock a file nobody else can find.
  if (held_) {
    [[maybe_unused]] const int emptied = ::ftruncate(fd_, 0);
  }
  ::close(fd_);
}

}  // namespace canasta
