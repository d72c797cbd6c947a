/*
 * Reads and writes files on a case-insensitive view of the file system: every entry point passes
 * its path through ResolvePath, which matches existing components against real directory entries.
 * LineReader yields lines one at a time, and ReadHeadLines collects them. WriteFileAtomic fills a
 * temporary file beside the target, syncs it and renames it over the target. It goes through the
 * replaceable WriteCalls and fault hook and reports failures to the thread's chain of
 * WriteFailureWatch scopes.
 */
#include "platform/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/codepage.h"

namespace xpexam::platform {

bool LineReader::Open(const std::string& path) {
  Close();
  file_ = std::fopen(ResolvePath(path).c_str(), "rb");
  return file_ != nullptr;
}

void LineReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool LineReader::NextRaw(std::string& line) {
  line.clear();
  if (!file_) return false;
  // getline reads in chunks (lookups rescan whole files) and keeps NUL bytes.
  char* buf = nullptr;
  size_t cap = 0;
  ssize_t n = ::getline(&buf, &cap, file_);
  if (n > 0) line.assign(buf, static_cast<size_t>(n));
  std::free(buf);
  if (n <= 0) return false;
  // A line feed ends a line, and a carriage return just before it goes too, even at a file end
  // without a line feed. So "ab\r\n" and a final "ab\r" both give "ab", and "\n" gives an empty
  // line.
  if (line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool LineReader::Next(std::string& line) {
  std::string raw;
  if (!NextRaw(raw)) {
    line.clear();
    return false;
  }
  line = GbkToUtf8(raw);
  return true;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  return ReadHeadLines(path, std::numeric_limits<size_t>::max());
}

std::optional<std::vector<std::string>> ReadHeadLines(const std::string& path, size_t max_lines) {
  LineReader reader;
  if (!reader.Open(path)) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < max_lines && reader.Next(line)) lines.push_back(std::move(line));
  return lines;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // One buffer of the file's size: growing it in steps costs page faults on every picture.
  struct stat st;
  std::string data;
  // When fstat fails, the file is not regular or its size is 0, data starts empty and every byte
  // is read through extra.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    data.resize(static_cast<size_t>(st.st_size));
  size_t used = 0;
  bool ok = true;
  char extra[65536];
  for (;;) {
    // Past the expected size (a file that grew, or one without a size) reads go through a
    // small buffer, so the whole-size buffer is never doubled just to find the end.
    const bool fill = used < data.size();
    const ssize_t n = fill ? ::read(fd, data.data() + used, data.size() - used) : ::read(fd, extra, sizeof extra);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    if (!fill) data.append(extra, static_cast<size_t>(n));
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  // A file that shrank after fstat, say from 100 to 60 bytes, ends early and is cut to the 60
  // bytes actually read.
  data.resize(used);
  return data;
}

namespace {
WriteCalls& Calls() {
  static WriteCalls calls;
  return calls;
}

std::function<int(const std::string&)>& WriteFaultHook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

// The innermost open watch; each holds the one it was opened inside.
thread_local WriteFailureWatch* innermost_watch = nullptr;
}  // namespace

void SetWriteCalls(WriteCalls calls) { Calls() = std::move(calls); }

void SetWriteFaultHook(std::function<int(const std::string& target)> hook) { WriteFaultHook() = std::move(hook); }

// Watches form a per-thread stack: the constructor pushes, and the destructor pops back to outer_.
// They must therefore end in reverse order of creation, and writes on other threads are not seen.
WriteFailureWatch::WriteFailureWatch() : outer_(innermost_watch) { innermost_watch = this; }

WriteFailureWatch::~WriteFailureWatch() { innermost_watch = outer_; }

void WriteFailureWatch::Note(int error) {
  // A watch that already holds an error keeps it, so each reports the first failure of its own
  // lifetime.
  for (WriteFailureWatch* w = innermost_watch; w; w = w->outer_)
    if (w->first_error_ == 0) w->first_error_ = error;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string target = ResolvePath(path);
  // The temporary file lies in the target's folder, so the rename stays on one file system and
  // replaces the target in one step. mkstemp fills the six Xs, the shape IsOwnTempName recognizes.
  std::string tmpl = target + ".tmpXXXXXX";
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    WriteFailureWatch::Note(errno);
    return false;
  }
  const WriteCalls calls = Calls();  // a copy: a test may replace the calls while one runs
  // The error number of the first call that failed; 0 while all went through.
  int error = WriteFaultHook() ? WriteFaultHook()(target) : 0;
  const char* p = bytes.data();
  // An injected error skips the writes, but the file is still closed and removed below, as after a
  // real failure.
  size_t left = error == 0 ? bytes.size() : 0;
  while (left > 0) {
    ssize_t w = calls.write(fd, p, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    p += w;
    left -= static_cast<size_t>(w);
  }
  // Syncing before the rename makes the new bytes durable before their name replaces the old file.
  if (error == 0 && calls.fsync(fd) != 0) error = errno;
  // mkstemp makes the file private; records are ordinary user files.
  if (error == 0) ::fchmod(fd, 0644);
  // Close runs even after an earlier failure; its own error counts only when nothing failed
  // before.
  if (calls.close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && calls.rename(tmpl.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return true;
  ::unlink(tmpl.c_str());
  WriteFailureWatch::Note(error);
  return false;
}

bool CopyFileAtomic(const std::string& from, const std::string& to) {
  const std::optional<std::string> bytes = ReadFileBytes(from);
  return bytes && WriteFileAtomic(to, *bytes);
}

bool IsOwnTempName(std::string_view name) {
  // mkstemp's six characters follow ".tmp" (records) or ".part" (downloads).
  constexpr size_t kRandom = 6;
  for (std::string_view mark : {std::string_view(".tmp"), std::string_view(".part")}) {
    // At least one character must precede the mark, and exactly six ASCII letters or digits end
    // the name. "rec.dat.tmpAb12Cd" matches; "x.tmp12345" and ".tmpAb12Cd" do not.
    if (name.size() < 1 + mark.size() + kRandom) continue;
    const size_t at = name.size() - kRandom - mark.size();
    if (name.substr(at, mark.size()) != mark) continue;
    bool random = true;
    for (char c : name.substr(at + mark.size()))
      random = random && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    if (random) return true;
  }
  return false;
}

void RemoveStaleTempFiles(const std::string& folder) {
  const std::string dir = ResolvePath(folder);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  std::vector<std::string> stale;
  while (dirent* e = ::readdir(d))
    if (IsOwnTempName(e->d_name)) stale.push_back(dir + "/" + e->d_name);
  ::closedir(d);
  // Entries are removed only after closedir, so the folder is not changed while it is read. lstat
  // keeps symbolic links and folders with such names.
  for (const std::string& path : stale) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += Utf8ToGbk(line);
    bytes += "\r\n";
  }
  return WriteFileAtomic(path, bytes);
}

namespace {

bool IsDirectory(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& p) {
  struct stat st;
  // lstat counts a dangling symbolic link as existing, while IsDirectory follows links.
  return ::lstat(p.c_str(), &st) == 0;
}

// The directory entry of dir whose name equals name ignoring ASCII case; empty when none.
std::string FindEntry(const std::string& dir, const std::string& name) {
  // Takes the first case-insensitive match in readdir order. ResolvePath asks only after the exact
  // name was not found, which is how an exact match wins.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string ResolvePath(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  if (p.empty() || Exists(p)) return p;

  std::string out;
  size_t pos = 0;
  if (p[0] == '/') {
    out = "/";
    pos = 1;
  }
  bool resolving = true;
  while (pos <= p.size()) {
    size_t slash = p.find('/', pos);
    if (slash == std::string::npos) slash = p.size();
    std::string comp = p.substr(pos, slash - pos);
    pos = slash + 1;
    // Empty components, from "//" or a trailing "/", are skipped; "." and ".." are kept as
    // written.
    if (comp.empty()) continue;
    if (!out.empty() && out.back() != '/') out += '/';
    if (resolving && comp != "." && comp != "..") {
      std::string dir = out.empty() ? std::string(".") : out;
      // "Data\Bank\a.TXT" with data/bank/A.txt on disk resolves to "data", then "bank", then
      // "A.txt". The first name with no match stops resolving, and the rest is appended as
      // written.
      if (!Exists(out + comp)) {
        std::string entry = FindEntry(dir, comp);
        if (entry.empty()) {
          resolving = false;
        } else {
          comp = entry;
        }
      }
    }
    out += comp;
    // Resolving also stops at a component that is not a directory but has more components after
    // it.
    if (resolving && pos <= p.size() && !IsDirectory(out)) resolving = false;
  }
  if (p.size() > 1 && p.back() == '/' && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

bool FileExists(std::string_view path) {
  struct stat st;
  return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace xpexam::platform
