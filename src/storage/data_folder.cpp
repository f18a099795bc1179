#include "storage/data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "storage/settings_store.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TempMark = ".tmp";
constexpr std::string_view SettingsFileName = "settings.conf";
constexpr std::string_view SavedGameSuffix = ".can";
// What the usual Linux file systems take as one name.
constexpr size_t MaxFileNameBytes = 255;

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The writer's process id of one of our temporary files ("x.can.tmp123",
// "settings.conf.tmp123"); 0 for any other name.
pid_t TempFileWriter(std::string_view name) {
  const size_t mark = name.rfind(TempMark);
  if (mark == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(mark + TempMark.size());
  const std::string base = Lower(name.substr(0, mark));
  const bool ours = base == SettingsFileName ||
                    (base.size() > SavedGameSuffix.size() && base.ends_with(SavedGameSuffix));
  if (!ours || digits.empty()) return 0;
  long long pid = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX)
    return 0;
  return static_cast<pid_t>(pid);
}

bool ProcessRuns(pid_t pid) {
  // EPERM: the process exists but belongs to someone else.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string FolderOf(const std::string& file) {
  return fs::path(file).parent_path().string();
}

}  // namespace

std::string TempFileFor(const std::string& target) {
  const fs::path path(target);
  std::string name = path.filename().string();
  const std::string tail = std::string(TempMark) + std::to_string(::getpid());
  // A name as long as the file system allows leaves no room for the tail:
  // its front is kept with the suffix, so the next start still knows it.
  if (name.size() + tail.size() > MaxFileNameBytes) {
    const std::string suffix =
        Lower(name).ends_with(SavedGameSuffix) ? std::string(SavedGameSuffix) : "";
    name = name.substr(0, MaxFileNameBytes - tail.size() - suffix.size()) + suffix;
  }
  return (path.parent_path() / (name + tail)).string();
}

namespace {

// The text in a temporary file beside target, on disk; the system's reason
// of a failure, empty on success.
std::string WriteTempFile(const std::string& tmp, std::string_view text) {
  auto failed = [&](int err) {
    ::unlink(tmp.c_str());
    return std::string(std::strerror(err));
  };
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return failed(err);
    }
    done += static_cast<size_t>(n);
  }
  // The data must be on disk before the rename makes it the file.
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    return failed(err);
  }
  if (::close(fd) != 0) return failed(errno);
  return {};
}

}  // namespace

std::string WriteWholeFile(const std::string& target, std::string_view text) {
  const std::string tmp = TempFileFor(target);
  if (std::string reason = WriteTempFile(tmp, text); !reason.empty()) return reason;
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    return std::strerror(err);
  }
  return {};
}

TNewFileResult WriteNewFile(const std::string& target, std::string_view text) {
  const std::string tmp = TempFileFor(target);
  if (std::string reason = WriteTempFile(tmp, text); !reason.empty())
    return {TNewFileResult::Failed, reason};
  // A link fails on a name that exists: no file is ever replaced, even one
  // that another program made a moment ago.
  const int linked = ::link(tmp.c_str(), target.c_str());
  const int err = errno;
  ::unlink(tmp.c_str());
  if (linked == 0) return {TNewFileResult::Written, {}};
  if (err == EEXIST) return {TNewFileResult::Exists, {}};
  return {TNewFileResult::Failed, std::strerror(err)};
}

int RemoveStaleTempFiles(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const pid_t writer = TempFileWriter(it->path().filename().string());
    if (writer == 0) continue;
    const auto written = it->last_write_time(fileEc);
    const bool old = !fileEc && now - written > StaleTempAge;
    // A running writer may be in the middle of its save; a process id in use
    // again long after its save is another program's.
    if (ProcessRuns(writer) && !old) continue;
    if (fs::remove(it->path(), fileEc)) ++removed;
  }
  return removed;
}

std::string FolderWriteProblem(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return ec.message();
  if (!fs::is_directory(folder, ec)) return std::strerror(ENOTDIR);
  // Creating a file shows what permissions alone do not (a read-only
  // file system, root on a folder without write permission).
  const std::string probe = TempFileFor((fs::path(folder) / SettingsFileName).string());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? std::string() : std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

std::string FileReadProblem(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? std::string() : std::strerror(errno);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  char byte = 0;
  const ssize_t n = ::read(fd, &byte, 1);
  const int err = errno;
  ::close(fd);
  return n < 0 ? std::strerror(err) : std::string();
}

TText FolderNotWritableText(const std::string& folder, const std::string& reason) {
  return TText(
      CANASTA_TEXT("Engine",
                   "Canasta cannot write in the folder %1 (%2). A game in progress will not "
                   "be saved at exit, and changed settings will not be kept."),
      folder, reason);
}

TText SettingsNotSavedText(const std::string& file, const std::string& reason) {
  return TText(CANASTA_TEXT("Engine", "The settings could not be saved to %1 (%2)."), file, reason);
}

TText CannotReadText(const std::string& file, const std::string& reason) {
  return TText(CANASTA_TEXT("Engine", "The file %1 cannot be read (%2)."), file, reason);
}

// ---- telling the player ----

void TStorageAlerts::SetTeller(TTeller teller) {
  teller_ = std::move(teller);
  if (!teller_ || waiting_.empty()) return;
  const TText all = TText::Paragraphs(std::move(waiting_));
  waiting_.clear();
  teller_(all);
}

void TStorageAlerts::Send(const TText& message) {
  if (teller_)
    teller_(message);
  else
    waiting_.push_back(message);
}

bool TStorageAlerts::FirstTime(const std::string& folder, const char* kind, const char* coveredBy) {
  if (coveredBy && told_.count(folder + '\n' + coveredBy)) return false;
  return told_.insert(folder + '\n' + kind).second;
}

void TStorageAlerts::FolderNotWritable(const std::string& folder, const std::string& reason) {
  if (FirstTime(folder, "write")) Send(FolderNotWritableText(folder, reason));
}

void TStorageAlerts::SettingsNotSaved(const std::string& file, const std::string& reason) {
  if (FirstTime(FolderOf(file), "settings", "write")) Send(SettingsNotSavedText(file, reason));
}

void TStorageAlerts::AutosaveFailed(const std::string& file, const TText& message) {
  if (FirstTime(FolderOf(file), "game", "write")) Send(message);
}

void TStorageAlerts::Tell(const TText& message) {
  Send(message);
}

void CheckDataFolders(TStorageAlerts& alerts) {
  std::vector<std::string> folders{ConfigDir()};
  if (DataDir() != folders.front()) folders.push_back(DataDir());
  for (const std::string& folder : folders) {
    RemoveStaleTempFiles(folder);
    if (const std::string problem = FolderWriteProblem(folder); !problem.empty())
      alerts.FolderNotWritable(folder, problem);
  }
}

}  // namespace canasta
