// One running game program per data folder: two windows on one folder would
// write over each other's automatic save. The lock file "canasta.lock" holds
// the process id of the program that has the folder; the lock itself is the
// system's lock on that file, so a killed program's lock goes with it and the
// next start takes the folder over. Headless tools never take it: they do
// not write the automatic save. Plain C++.
#pragma once

#include <sys/types.h>

#include <string>

namespace canasta {

constexpr const char* FolderLockFileName = "canasta.lock";

class TFolderLock {
 public:
  // Tries to take the lock of folder (made when missing).
  explicit TFolderLock(const std::string& folder);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

  // This program has the folder. A folder whose lock file cannot be made at
  // all counts as had: the folder's own problem is told elsewhere.
  bool Held() const { return held_; }
  // The program that has the folder when this one has not (its process id
  // as its lock file says), 0 when the file does not say.
  pid_t Holder() const { return holder_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  pid_t holder_ = 0;
};

}  // namespace canasta
