#include "tools/script/journey.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "forms/app.h"
#include "forms/dump.h"
#include "forms/graphics.h"
#include "platform/codepage.h"
#include "platform/http.h"
#include "platform/osversion.h"

namespace xpexam::script {

namespace fs = std::filesystem;

namespace {

// Files larger than this are told by their size and hash: the assembled session files run to
// thousands of lines, and a difference there shows in the records and windows that follow.
constexpr size_t kListedBytes = 16384;

std::string Fnv(std::string_view bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// FNV-1a over 64-bit words (the tail byte by byte).
std::string WordHash(const unsigned char* data, size_t size) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, data + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// "name=value" pairs; a value in double quotes runs to its closing quote, escapes included.
std::vector<std::pair<std::string, std::string>> Fields(std::string_view rest) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    if (i >= rest.size()) break;
    const size_t eq = rest.find('=', i);
    const size_t space = rest.find(' ', i);
    if (eq == std::string_view::npos || (space != std::string_view::npos && space < eq)) {
      // A bare word: kept as a field without a value.
      const size_t end = space == std::string_view::npos ? rest.size() : space;
      out.emplace_back(std::string(rest.substr(i, end - i)), "");
      i = end;
      continue;
    }
    std::string name(rest.substr(i, eq - i));
    size_t j = eq + 1;
    if (j < rest.size() && rest[j] == '"') {
      ++j;
      while (j < rest.size() && rest[j] != '"') j += rest[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, rest.size());
    } else {
      while (j < rest.size() && rest[j] != ' ') ++j;
    }
    out.emplace_back(std::move(name), std::string(rest.substr(eq + 1, j - eq - 1)));
    i = j;
  }
  return out;
}

std::string Join(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string s;
  for (const auto& [name, value] : fields) s += " " + (value.empty() && name.find('=') == std::string::npos ? name : name + "=" + value);
  return s;
}

// A record file's lines as text: split at CRLF (at LF in a file with no CRLF), GBK read as
// UTF-8 with tabs and stray breaks escaped, and a line that would not come back the same
// written byte by byte as \xNN, so that two files that differ read differently.
std::vector<std::string> TextLines(const std::string& bytes) {
  const std::string brk = bytes.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<std::string> lines;
  size_t at = 0;
  while (at <= bytes.size()) {
    size_t end = bytes.find(brk, at);
    const bool last = end == std::string::npos;
    if (last) end = bytes.size();
    const std::string raw = bytes.substr(at, end - at);
    std::string shown;
    const std::string utf8 = platform::GbkToUtf8(raw);
    if (platform::Utf8ToGbk(utf8) == raw && raw.find('\0') == std::string::npos) {
      for (char c : utf8) {
        switch (c) {
          case '\\': shown += "\\\\"; break;
          case '\r': shown += "\\r"; break;
          case '\n': shown += "\\n"; break;
          case '\t': shown += "\\t"; break;
          default: shown += c;
        }
      }
    } else {
      for (unsigned char c : raw) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", c);
        shown += buf;
      }
    }
    if (last) {
      // A file's end without a line break says so; an end after one adds no line.
      if (!raw.empty()) lines.push_back(shown + " [no line break]");
      break;
    }
    lines.push_back(shown);
    at = end + brk.size();
  }
  return lines;
}

}  // namespace

JourneyRecorder::JourneyRecorder(JourneyOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {}

std::string JourneyRecorder::Normalise(std::string text) const {
  ReplaceAll(text, options_.server_url, "<server>");
  if (!options_.config_dir.empty()) ReplaceAll(text, options_.config_dir, "<config>");
  ReplaceAll(text, options_.program_dir, "<program>");
  if (!options_.work_dir.empty()) ReplaceAll(text, options_.work_dir, "<work>");
  // The system's version, which an error report carries, is the machine's.
  ReplaceAll(text, "osver=" + platform::OsVersion() + "&", "osver=<os>&");
  return text;
}

JourneyRecorder::State JourneyRecorder::ReadWindows() const {
  std::ostringstream dump;
  forms::DumpState(dump);
  std::istringstream in(Normalise(dump.str()));
  State state;
  std::vector<std::string> path;  // window, then the containers above the line
  std::map<std::string, int> seen;
  for (std::string line; std::getline(in, line);) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos) continue;
    const size_t depth = indent / 2;
    std::istringstream words(line.substr(indent));
    std::string type, name;
    words >> type;
    std::string key;
    Entry e;
    if (depth == 0 && type == "Window") {
      words >> name;
      path = {name};
      key = name;
      e.head = type + " " + name;
    } else if (depth == 0) {
      path.clear();
      key = type;
      e.head = type;
    } else {
      words >> name;
      path.resize(std::min(path.size(), depth));
      std::string parent;
      for (const auto& p : path) parent += p + "/";
      key = parent + (type == "Timer" ? "Timer " : "") + name;
      path.push_back(name);
      e.head = type + " " + name;
    }
    const size_t head_end = line.find(e.head) + e.head.size();
    e.fields = Fields(std::string_view(line).substr(head_end));
    if (const int n = ++seen[key]; n > 1) key += "#" + std::to_string(n);
    state.emplace_back(key, std::move(e));
  }
  return state;
}

std::map<std::string, std::string> JourneyRecorder::ReadFiles() const {
  // Whatever the program wrote: the installation is links to the sample, and the program
  // replaces a file through a rename, so every plain file is the program's own.
  std::map<std::string, std::string> files;
  auto walk = [&](const std::string& root, const std::string& shown) {
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_symlink() || !it->is_regular_file()) continue;
      std::ifstream in(it->path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      // The log's reports name the machine's system version; the record names it <os>, size included.
      std::string text = bytes.str();
      static const std::string os = platform::Utf8ToGbk("系统版本:" + platform::OsVersion() + ",");
      static const std::string shown_os = platform::Utf8ToGbk("系统版本:<os>,");
      ReplaceAll(text, os, shown_os);
      files[shown + "/" + fs::relative(it->path(), root).generic_string()] = std::move(text);
    }
  };
  walk(options_.program_dir, "<program>");
  walk(options_.config_dir, "<config>");
  return files;
}

namespace {

// " name=new (was old)" for each field that differs, "" when none does.
std::string FieldChanges(const std::vector<std::pair<std::string, std::string>>& before,
                         const std::vector<std::pair<std::string, std::string>>& now) {
  std::string changes;
  std::map<std::string, std::string> old_fields(before.begin(), before.end());
  for (const auto& [name, value] : now) {
    auto f = old_fields.find(name);
    if (f == old_fields.end())
      changes += " " + name + "=" + value + " (new)";
    else if (f->second != value)
      changes += " " + name + "=" + value + " (was " + f->second + ")";
    if (f != old_fields.end()) old_fields.erase(f);
  }
  for (const auto& [name, value] : old_fields) changes += " " + name + " gone (was " + value + ")";
  return changes;
}

// The window a line belongs to: its key up to the first '/'.
std::string WindowOf(const std::string& key) { return key.substr(0, key.find('/')); }

}  // namespace

void JourneyRecorder::WriteWindowChanges(const State& now) {
  std::map<std::string, const Entry*> before;
  for (const auto& [key, e] : windows_) before[key] = &e;
  std::map<std::string, int> unchanged_returns;  // window: lines back as they were last listed
  std::vector<std::string> lines;
  for (const auto& [key, e] : now) {
    auto it = before.find(key);
    if (it == before.end()) {
      auto last = last_seen_.find(key);
      if (last == last_seen_.end()) {
        lines.push_back("+ " + key + ": " + e.head + Join(e.fields));
        continue;
      }
      std::string changes = FieldChanges(last->second.fields, e.fields);
      if (last->second.head != e.head) changes = " " + e.head + " (was " + last->second.head + ")" + changes;
      if (changes.empty())
        ++unchanged_returns[WindowOf(key)];
      else
        lines.push_back("+ " + key + " back:" + changes);
      continue;
    }
    const Entry& old = *it->second;
    before.erase(it);
    std::string changes = FieldChanges(old.fields, e.fields);
    if (old.head != e.head) changes = " " + e.head + " (was " + old.head + ")" + changes;
    if (!changes.empty()) lines.push_back("~ " + key + ":" + changes);
  }
  for (const auto& [window, n] : unchanged_returns)
    out_ << "+ " << window << ": " << n << " lines back as last listed\n";
  for (const auto& line : lines) out_ << line << "\n";
  // A window gone is one line, not one a control.
  std::set<std::string> gone_windows;
  for (const auto& [key, e] : windows_)
    if (before.count(key) && key == WindowOf(key) && e.head.rfind("Window ", 0) == 0) gone_windows.insert(key);
  for (const auto& [key, e] : windows_) {
    if (!before.count(key)) continue;
    if (gone_windows.count(WindowOf(key)) && key != WindowOf(key)) continue;
    out_ << "- " << key << (gone_windows.count(key) ? " (the window and all in it)" : "") << "\n";
  }
  for (const auto& [key, e] : now) last_seen_[key] = e;
}

void JourneyRecorder::WriteFileChanges(const std::map<std::string, std::string>& now) {
  for (const auto& [path, bytes] : now) {
    auto it = files_.find(path);
    if (it != files_.end() && it->second == bytes) continue;
    if (bytes.size() > kListedBytes) {
      out_ << (it == files_.end() ? "+ file " : "~ file ") << path << ": " << bytes.size() << " bytes, hash "
           << Fnv(bytes) << "\n";
      continue;
    }
    const std::vector<std::string> lines = TextLines(bytes);
    std::vector<std::string> old;
    if (it != files_.end() && it->second.size() <= kListedBytes) old = TextLines(it->second);
    out_ << (it == files_.end() ? "+ file " : "~ file ") << path << ": " << bytes.size() << " bytes, " << lines.size()
         << " lines\n";
    // The lines between the common start and end, taken out and put in.
    size_t head = 0;
    while (head < old.size() && head < lines.size() && old[head] == lines[head]) ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < lines.size() - head &&
           old[old.size() - 1 - tail] == lines[lines.size() - 1 - tail])
      ++tail;
    for (size_t i = head; i < old.size() - tail; ++i) out_ << "  " << i + 1 << "- " << Normalise(old[i]) << "\n";
    for (size_t i = head; i < lines.size() - tail; ++i) out_ << "  " << i + 1 << "+ " << Normalise(lines[i]) << "\n";
  }
  for (const auto& [path, bytes] : files_)
    if (!now.count(path)) out_ << "- file " << path << "\n";
}

void JourneyRecorder::Checkpoint(int line, const std::string& label) {
  ++count_;
  out_ << "== " << count_ << " " << label;
  if (line > 0) out_ << " (line " << line << ")";
  out_ << "\n";
  const State windows = ReadWindows();
  WriteWindowChanges(windows);
  windows_ = windows;

  std::string hash;
  if (options_.quick_screen) {
    const forms::Canvas& screen = forms::ComposeScreen();
    hash = WordHash(screen.Data(), static_cast<size_t>(screen.Stride()) * screen.Height());
  } else {
    const std::unique_ptr<forms::Canvas> screen = forms::ComposeScreenWithPointer();
    hash = Fnv(std::string_view(reinterpret_cast<const char*>(screen->Data()),
                                static_cast<size_t>(screen->Stride()) * screen->Height()));
    if (!options_.shots_dir.empty()) {
      char name[32];
      std::snprintf(name, sizeof name, "%02d.png", count_);
      screen->SavePng((fs::path(options_.shots_dir) / name).string());
    }
  }
  if (hash != screen_) out_ << "screen " << hash << "\n";
  screen_ = hash;

  const auto files = ReadFiles();
  WriteFileChanges(files);
  files_ = files;

  if (options_.take_requests) {
    // A report goes out from the event loop once the frame of the moment is on the screen: those
    // fired are sent now, with no time passing, so that the server has seen them. Each turn
    // sends or serves one step further; a few cover the connection, the request and its reading.
    for (int turn = 0; turn < 4; ++turn) platform::PollFiredRequests();
    // Requests made side by side reach the server in either order: those since the checkpoint
    // before are written sorted.
    std::vector<std::string> fresh;
    for (const std::string& line : options_.take_requests()) fresh.push_back(Normalise(line));
    std::sort(fresh.begin(), fresh.end());
    for (const auto& line : fresh) out_ << line << "\n";
  }
  out_.flush();
}

}  // namespace xpexam::script
