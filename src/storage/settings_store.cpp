// The settings file: "[Section\Sub]" lines and "Name=Value" lines. Section
// elements, names and values are written with %HH escapes for the characters
// that would break the line structure, so any text survives a round trip.
#include "storage/settings_store.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include "storage/data_folder.h"

namespace canasta {

namespace fs = std::filesystem;

namespace {

// Every case-insensitive lookup id in this file is built with this function. The cast to unsigned
// char keeps bytes above 0x7F a valid argument to std::tolower.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Splits a path at backslashes, dropping empty elements (leading, trailing
// and doubled backslashes).
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The condition is <= so that a last element with no backslash after it is still taken. Example:
  // "\A\\B\" (six characters) gives {"A", "B"}; the empty runs at 0, 3 and 6 are dropped.
  while (start <= path.size()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Joins only the first n parts. Passing size() - 1 gives the parent key, and size() gives the
// whole path.
std::string JoinPath(const std::vector<std::string>& parts, size_t n) {
  std::string r;
  for (size_t i = 0; i < n; ++i) {
    if (i) r += '\\';
    r += parts[i];
  }
  return r;
}

// Key part and value name of a value path ("A\\B\\Name" -> "A\\B", "Name").
std::pair<std::string, std::string> SplitValuePath(std::string_view path) {
  // A one-element path such as "Sound" yields key "" and name "Sound": a value of the root key. An
  // empty path yields two empty strings, and callers treat an empty name as "no value".
  std::vector<std::string> parts = SplitPath(path);
  if (parts.empty()) return {};
  std::string name = parts.back();
  return {JoinPath(parts, parts.size() - 1), name};
}

// Lets "\Chat\\" and "Chat" compare as the same key in KeyExists, DeleteKey, DeleteAllValues and
// ValueNames.
std::string Normalize(std::string_view key) {
  return JoinPath(SplitPath(key), SplitPath(key).size());
}

constexpr char Hex[] = "0123456789ABCDEF";

// %HH for '%', control characters, the given specials, and blanks at either
// end (a hand-edited file may pad around '=').
std::string Escape(std::string_view s, std::string_view specials) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const bool edgeBlank = (c == ' ' || c == '\t') && (i == 0 || i + 1 == s.size());
    if (c == '%' || c < 0x20 || c == 0x7F || edgeBlank || specials.find(char(c)) != specials.npos) {
      r += '%';
      r += Hex[c >> 4];
      r += Hex[c & 15];
    } else {
      r += char(c);
    }
  }
  return r;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A '%' not followed by two hex digits is kept as it is.
std::string Unescape(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      r += char(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Also strips '\r', so a file saved with CRLF line ends reads like one with LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// std::from_chars rejects a leading '+', so it is removed first. The whole text must be consumed,
// so "250ms" fails. A number outside int32 range sets an error code, and both cases make the
// caller fall back to its default.
bool ParseInt(std::string_view s, int32_t& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Requires a backslash right after the prefix, so parent "chat" matches "chat\sub" but neither
// "chatter" nor "chat" itself. An empty parent (the root) has every non-empty key below it.
bool StartsWithKey(const std::string& lowerKey, const std::string& lowerParent) {
  if (lowerParent.empty()) return !lowerKey.empty();
  return lowerKey.size() > lowerParent.size() &&
         lowerKey.compare(0, lowerParent.size(), lowerParent) == 0 &&
         lowerKey[lowerParent.size()] == '\\';
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {}

// Load calls this first, so a second Load replaces the contents instead of merging into them.
void SettingsStore::Clear() {
  entries_.clear();
  index_.clear();
  keys_.clear();
  keyIndex_.clear();
}

// Erasing from entries_ shifts every later position, so the whole map is rebuilt. Root values get
// the id "\name", the same form Find and Write build.
void SettingsStore::Reindex() {
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i)
    index_[Lower(entries_[i].Key) + '\\' + Lower(entries_[i].Name)] = i;
}

void SettingsStore::ReindexKeys() {
  keyIndex_.clear();
  for (size_t i = 0; i < keys_.size(); ++i) keyIndex_[Lower(keys_[i])] = i;
}

// The root key is never listed. A key already present under any spelling is not added again:
// "Settings" followed by "SETTINGS" leaves one key spelt "Settings".
void SettingsStore::AddKey(const std::string& key) {
  if (key.empty()) return;
  if (keyIndex_.emplace(Lower(key), keys_.size()).second) keys_.push_back(key);
}

// The returned pointer points into entries_. A later push_back or erase can move entries, so the
// pointer is used at once by the ReadSetting overloads.
const std::string* SettingsStore::Find(std::string_view path) const {
  auto [key, name] = SplitValuePath(path);
  if (name.empty()) return nullptr;
  auto it = index_.find(Lower(key) + '\\' + Lower(name));
  return it == index_.end() ? nullptr : &entries_[it->second].Value;
}

void SettingsStore::Write(std::string_view path, std::string value) {
  auto [key, name] = SplitValuePath(path);
  if (name.empty()) return;  // no value name: nothing to write, as a failed open would
  const std::string id = Lower(key) + '\\' + Lower(name);
  auto it = index_.find(id);
  // An existing value keeps its place and its first spelling; only the text changes.
  if (it != index_.end()) {
    entries_[it->second].Value = std::move(value);
    return;
  }
  // For a new value the key is registered first. The index is set to size() before push_back, so
  // it names the entry about to be appended.
  AddKey(key);
  index_[id] = entries_.size();
  entries_.push_back({key, name, std::move(value)});
}

namespace {

// Renames file to the first free set-aside name. A link and an unlink, so
// that a set-aside file of an earlier start is never replaced; where the
// file system has no links, a rename to a name that is not there.
std::string SetAside(const std::string& file, std::error_code& ec) {
  // Tries ".damaged", then ".damaged.1" up to ".damaged.999". link fails with EEXIST when a name
  // is taken, so the loop moves on to the next one.
  for (int n = 0; n <= MaxSetAsideNumber; ++n) {
    const std::string aside =
        file + SetAsideSuffix + (n == 0 ? std::string() : "." + std::to_string(n));
    if (::link(file.c_str(), aside.c_str()) == 0) {
      // If the original cannot be unlinked, the new link is removed again so the file keeps a
      // single name. The error is reported through ec.
      if (::unlink(file.c_str()) == 0) return aside;
      ec.assign(errno, std::generic_category());
      ::unlink(aside.c_str());
      return {};
    }
    if (errno == EEXIST) continue;
    // Reached when link fails for another reason. The same free name is then checked with exists,
    // and rename is used only if that name is not there.
    if (fs::exists(aside, ec) || ec) {
      if (ec) return {};
      continue;
    }
    fs::rename(file, aside, ec);
    return ec ? std::string() : aside;
  }
  ec = std::make_error_code(std::errc::file_exists);
  return {};
}

}  // namespace

// Always returns false, because nothing was read. In read-only mode only the message is recorded
// and the file is left untouched.
bool SettingsStore::TooLarge(std::uintmax_t size, TLoadMode mode) {
  const TText tooLarge(
      CANASTA_TEXT(
          "Engine",
          "The settings file %1 is far too large to be a Canasta settings file (%2 bytes)."),
      path_, std::to_string(size));
  if (mode == TLoadMode::ReadOnly) {
    loadProblem_ =
        TText::Sentences({tooLarge, CANASTA_TEXT("Engine", "The default settings are used.")});
    return false;
  }
  std::error_code ec;
  const std::string aside = SetAside(path_, ec);
  loadProblem_ = TText::Sentences(
      {tooLarge,
       aside.empty()
           ? TText(CANASTA_TEXT("Engine",
                                "It could not be set aside (%1) and is not read; the "
                                "default settings are used."),
                   ec.message())
           : TText(CANASTA_TEXT("Engine", "It was set aside as %1; the default settings are used."),
                   aside)});
  return false;
}

// The order matters: Clear, then the readability problem, then existence, then size. The file is
// read only after all of these pass.
bool SettingsStore::Load(TLoadMode mode) {
  Clear();
  loadProblem_ = {};
  // With an empty path the store lives in memory only, and there is nothing to lose.
  if (path_.empty()) return true;
  if (const std::string problem = FileReadProblem(path_); !problem.empty()) {
    loadProblem_ = TText::Sentences(
        {CannotReadText(path_, problem), CANASTA_TEXT("Engine", "The default settings are used.")});
    return false;
  }
  std::error_code ec;
  // A missing file is a normal first start and counts as no loss; false is returned only if
  // checking for it failed. If file_size fails, the size check is skipped and reading is
  // attempted.
  if (!fs::exists(path_, ec)) return !ec;
  // Reading is in step with the size, but a file this large is not one
  // that the game wrote, and would hold up the start for nothing.
  if (const std::uintmax_t size = fs::file_size(path_, ec); !ec && size > MaxSettingsFileSize)
    return TooLarge(size, mode);
  std::ifstream in(path_, std::ios::binary);
  if (!in) return false;
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string text = buf.str();
  bool intact = !in.bad();

  std::string section;
  bool sectionValid = true;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line = Trim(std::string_view(text).substr(pos, end - pos));
    pos = end + 1;
    // Lines starting with ';' or '#' are comments. For that reason Text escapes these characters
    // in value names.
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        // A broken header: its values cannot be placed, so they are dropped.
        sectionValid = false;
        intact = false;
        continue;
      }
      // The header is split before it is unescaped, so "%5C" stays inside one element instead of
      // adding a level. "[]" returns to the root section.
      std::vector<std::string> parts = SplitPath(line.substr(1, line.size() - 2));
      for (std::string& p : parts) p = Unescape(p);
      section = JoinPath(parts, parts.size());
      sectionValid = true;
      AddKey(section);
      continue;
    }
    const size_t eq = line.find('=');
    // A line with no '=', or one under a broken header, cannot be placed. It is dropped and the
    // load is marked as lossy.
    if (eq == std::string_view::npos || !sectionValid) {
      intact = false;
      continue;
    }
    const std::string name = Unescape(Trim(line.substr(0, eq)));
    // A name holding a backslash, for example from "%5C", would change the path once it is passed
    // to Write, so it is rejected.
    if (name.empty() || name.find('\\') != std::string::npos) {
      intact = false;
      continue;
    }
    // Going through Write means that when a file repeats a name (compared without case), the later
    // line's value wins and the entry keeps the first line's position.
    Write(section.empty() ? name : section + '\\' + name, Unescape(Trim(line.substr(eq + 1))));
  }
  return intact;
}

std::string SettingsStore::Text(bool withEmptyKeys) const {
  // The values of each key, gathered in one pass.
  std::vector<std::vector<size_t>> valuesOfKey(keys_.size());
  std::string out;
  auto value = [&out](const Entry& e) {
    // '[', ';' and '#' at the start of a name would read back as a header or a comment. '=' and
    // '\' would split the name differently on reading.
    out += Escape(e.Name, "=[;#\\");
    out += '=';
    out += Escape(e.Value, "");
    out += '\n';
  };
  // Values of the root key come before the first section.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.Key.empty()) {
      value(e);
      continue;
    }
    auto k = keyIndex_.find(Lower(e.Key));
    if (k != keyIndex_.end()) valuesOfKey[k->second].push_back(i);
  }
  // Sections appear in keys_ order, which is the order of first creation. Within a section, values
  // follow entries_ order.
  for (size_t k = 0; k < keys_.size(); ++k) {
    if (!withEmptyKeys && valuesOfKey[k].empty()) continue;
    std::vector<std::string> parts = SplitPath(keys_[k]);
    out += '[';
    // "[]" are escaped so that a bracket cannot end the header early; a backslash inside an
    // element becomes "%5C".
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "\\" : "") + Escape(parts[i], "[]\\");
    out += "]\n";
    for (size_t i : valuesOfKey[k]) value(entries_[i]);
    out += '\n';
  }
  return out;
}

bool SettingsStore::Save() const {
  if (path_.empty()) return true;
  // What is written must be read back at the next start: over the limit,
  // the empty keys go first; if even that does not fit, the file on disk
  // stays as it is.
  std::string out = Text(true);
  // First fallback: dropping keys that have no values. Second failure: report EFBIG's text and
  // leave the old file in place.
  if (out.size() > MaxSettingsFileSize) out = Text(false);
  if (out.size() > MaxSettingsFileSize) {
    if (OnSaveFailure) OnSaveFailure(path_, std::strerror(EFBIG));
    return false;
  }
  std::error_code ec;
  const fs::path target(path_);
  // Creates the config folder before writing, so the first save works even when the folder does
  // not exist yet.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string reason = WriteWholeFile(path_, out);
  if (reason.empty()) return true;
  if (OnSaveFailure) OnSaveFailure(path_, reason);
  return false;
}

int32_t SettingsStore::ReadSetting(std::string_view path, int32_t def) const {
  const std::string* v = Find(path);
  int32_t r = 0;
  // Example: " +250 " reads as 250 after trimming and the '+' strip, while "250ms" gives def.
  return v && ParseInt(*v, r) ? r : def;
}

bool SettingsStore::ReadSetting(std::string_view path, bool def) const {
  const std::string* v = Find(path);
  int32_t r = 0;
  // Any non-zero integer reads as true. Text such as "true" is not an integer, so it gives def.
  return v && ParseInt(*v, r) ? r != 0 : def;
}

std::string SettingsStore::ReadSetting(std::string_view path, const std::string& def) const {
  const std::string* v = Find(path);
  // A stored empty string is returned as it is; only a missing value gives def.
  return v ? *v : def;
}

// Without this overload a string literal would pick the bool overload, because const char* to bool
// is a standard conversion while const char* to std::string is user-defined. The same holds for
// WriteSetting below.
std::string SettingsStore::ReadSetting(std::string_view path, const char* def) const {
  return ReadSetting(path, std::string(def));
}

void SettingsStore::WriteSetting(std::string_view path, int32_t value) {
  Write(path, std::to_string(value));
}
void SettingsStore::WriteSetting(std::string_view path, bool value) {
  // "1" and "0" are what ParseInt reads back in the bool ReadSetting.
  Write(path, value ? "1" : "0");
}
void SettingsStore::WriteSetting(std::string_view path, const std::string& value) {
  Write(path, value);
}
void SettingsStore::WriteSetting(std::string_view path, const char* value) {
  Write(path, std::string(value));
}

// True also for a value stored as an empty string.
bool SettingsStore::HasValue(std::string_view path) const {
  return Find(path) != nullptr;
}

// Example: "Chat" counts as existing when only "Chat\Sub" was ever created. The root always
// exists.
bool SettingsStore::KeyExists(std::string_view key) const {
  const std::string lower = Lower(Normalize(key));
  if (lower.empty()) return true;
  for (const std::string& k : keys_) {
    const std::string lk = Lower(k);
    if (lk == lower || StartsWithKey(lk, lower)) return true;
  }
  return false;
}

// The key stays in keys_ even after its last value is gone, so Text(true) still writes its header.
void SettingsStore::DeleteValue(std::string_view path) {
  auto [key, name] = SplitValuePath(path);
  const std::string id = Lower(key) + '\\' + Lower(name);
  auto it = index_.find(id);
  if (it == index_.end()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const std::string lower = Lower(Normalize(key));
  auto gone = [&](const std::string& k) {
    const std::string lk = Lower(k);
    // An empty key deletes everything, root values included. Otherwise root values, whose Key is
    // empty, never match.
    return lower.empty() || lk == lower || StartsWithKey(lk, lower);
  };
  std::erase_if(entries_, [&](const Entry& e) { return gone(e.Key); });
  const size_t keys = keys_.size();
  std::erase_if(keys_, gone);
  Reindex();
  // keyIndex_ holds positions in keys_, so it is rebuilt only when keys were actually removed.
  if (keys_.size() != keys) ReindexKeys();
}

void SettingsStore::DeleteAllValues(std::string_view key) {
  const std::string lower = Lower(Normalize(key));
  // Matches the key exactly, so values of sub-keys stay. The key itself also stays in keys_.
  std::erase_if(entries_, [&](const Entry& e) { return Lower(e.Key) == lower; });
  Reindex();
}

std::vector<std::string> SettingsStore::SubKeys(std::string_view key) const {
  const std::vector<std::string> parent = SplitPath(key);
  const std::string lower = Lower(JoinPath(parent, parent.size()));
  std::vector<std::string> result;
  std::unordered_set<std::string> seen;
  for (const std::string& k : keys_) {
    if (!StartsWithKey(Lower(k), lower)) continue;
    // The child is the element at the parent's depth. Example: parent "A" with keys "A\B\C" and
    // "a\b" gives one "B", the first spelling seen, even if "A\B" itself was never created.
    const std::string child = SplitPath(k)[parent.size()];
    if (seen.insert(Lower(child)).second) result.push_back(child);
  }
  return result;
}

std::vector<std::string> SettingsStore::ValueNames(std::string_view key) const {
  const std::string lower = Lower(Normalize(key));
  std::vector<std::string> names;
  for (const Entry& e : entries_)
    if (Lower(e.Key) == lower) names.push_back(e.Name);
  return names;
}

// ---- per-user folders ----

namespace {

// An unset variable and one set to an empty string both give "".
std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

// LookOnly never touches the disk. A failed create is not reported; the path is returned either
// way.
std::string Ensure(const fs::path& dir, TFolderUse use) {
  std::error_code ec;
  if (use == TFolderUse::Create) fs::create_directories(dir, ec);
  return dir.string();
}

// Falls back to the temporary folder when HOME is unset or empty.
fs::path HomeDir() {
  std::string home = EnvOr("HOME");
  return home.empty() ? fs::temp_directory_path() : fs::path(home);
}

}  // namespace

std::string ConfigDir(TFolderUse use) {
  // CANASTA_HOME is used as it stands, without a "canasta" subfolder, and DataDir does the same,
  // so config and data share one folder.
  if (std::string h = EnvOr("CANASTA_HOME"); !h.empty()) return Ensure(h, use);
  std::string xdg = EnvOr("XDG_CONFIG_HOME");
  return Ensure((xdg.empty() ? HomeDir() / ".config" : fs::path(xdg)) / "canasta", use);
}

std::string DataDir(TFolderUse use) {
  if (std::string h = EnvOr("CANASTA_HOME"); !h.empty()) return Ensure(h, use);
  std::string xdg = EnvOr("XDG_DATA_HOME");
  return Ensure((xdg.empty() ? HomeDir() / ".local" / "share" : fs::path(xdg)) / "canasta", use);
}

std::string SettingsFilePath(TFolderUse use) {
  return (fs::path(ConfigDir(use)) / "settings.conf").string();
}

// The result of Load is not returned; the caller finds any problem in LoadProblem. ReadOnly maps
// to LookOnly, so no folder is created.
std::unique_ptr<SettingsStore> LoadSettingsFile(TLoadMode mode) {
  auto store = std::make_unique<SettingsStore>(
      SettingsFilePath(mode == TLoadMode::ReadOnly ? TFolderUse::LookOnly : TFolderUse::Create));
  store->Load(mode);
  return store;
}

std::vector<std::string> ShareDirs() {
  std::vector<std::string> dirs;
  std::error_code ec;
  // Beside the program when run from an install tree (bin/../share/canasta).
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path share = exe.parent_path().parent_path() / "share" / "canasta";
    if (fs::is_directory(share, ec)) dirs.push_back(share.string());
  }
  for (const char* d : {"/usr/local/share/canasta", "/usr/share/canasta"})
    if (fs::is_directory(d, ec)) dirs.push_back(d);
  // The per-user data folder is always listed last, even when it does not exist.
  dirs.push_back(DataDir(TFolderUse::LookOnly));
  return dirs;
}

}  // namespace canasta
