#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "tests/support/temp_dir.h"

namespace xpexam::platform {
namespace {

using Lines = std::vector<std::string>;
using xpexam::testing::TempDir;

TEST(LineReader, LineEnds) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
      {"lone lf", "one\ntwo\n", {"one", "two"}},
      {"mixed", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
      {"no last line end", "one\r\ntwo", {"one", "two"}},
      {"empty file", "", {}},
      {"only a line end", "\r\n", {""}},
      {"empty lines kept", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}},
      {"blanks kept", "  a  \r\n", {"  a  "}},
      {"nul byte kept", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {"long line", std::string(5000, 'x') + "\r\ny", {std::string(5000, 'x'), "y"}},
      {"gbk decoded", "\xB2\xD9\xD7\xF7\xB3\xC9\xB9\xA6\xA3\xA1\r\n\xA1\xAA\xA1\xAA", {"操作成功！", "——"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    std::string path = dir.Write("lines.mxy", c.bytes);
    Lines read;
    LineReader reader(path);
    ASSERT_TRUE(reader.IsOpen());
    for (std::string line; reader.Next(line);) read.push_back(line);
    EXPECT_EQ(read, c.lines) << c.name;
    EXPECT_EQ(ReadTextLines(path), std::optional<Lines>(c.lines)) << c.name;
  }
}

TEST(LineReader, MissingFileHasNoLines) {
  TempDir dir;
  LineReader reader(dir / "none.mxy");
  EXPECT_FALSE(reader.IsOpen());
  std::string line = "stale";
  EXPECT_FALSE(reader.Next(line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(ReadTextLines(dir / "none.mxy"), std::nullopt);
}

// A reader opened again reads the new file from its start and lets the old one go: a
// thousand reopenings hold no more files than one.
TEST(LineReader, OpenedAgainReadsTheNewFileAndLetsTheOldOneGo) {
  TempDir dir;
  const std::string a = dir.Write("a.mxy", "one\r\n"), b = dir.Write("b.mxy", "two\r\n");
  auto open_files = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  LineReader reader(a);
  const auto before = open_files();
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(reader.Open(i % 2 ? a : b));
  EXPECT_EQ(open_files(), before);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "one");
}

TEST(ResolvePath, MatchesComponentsIgnoringCase) {
  TempDir dir;
  dir.Write("data/l20059.mxy", "x");
  dir.Write("examdata/Menu1.mxy", "x");
  dir.Write("ico00.CUR", "x");
  struct Case {
    const char* written;
    const char* resolved;
  } cases[] = {
      {"DATA\\l20059.MXY", "data/l20059.mxy"},
      {"data/l20059.mxy", "data/l20059.mxy"},
      {"ExamData\\MENU1.mxy", "examdata/Menu1.mxy"},
      {"\\ICO00.cur", "ico00.CUR"},
      {"Data\\New\\File.TXT", "data/New/File.TXT"},  // the missing tail stays as written
      {"DATA\\l20059.mxy\\x", "data/l20059.mxy/x"},   // a file is no folder
      {"Nothing\\Here.mxy", "Nothing/Here.mxy"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolvePath(dir.path() + "\\" + c.written), dir / c.resolved) << c.written;
  EXPECT_TRUE(FileExists(dir.path() + "\\DATA\\L20059.MXY"));
  EXPECT_FALSE(FileExists(dir.path() + "\\DATA"));
  EXPECT_FALSE(FileExists(dir.path() + "\\DATA\\l20060.mxy"));
}

TEST(ResolvePath, ExactNamePreferred) {
  TempDir dir;
  dir.Write("Ico00.CUR", "upper");
  dir.Write("ico00.cur", "lower");
  EXPECT_EQ(ResolvePath(dir / "ico00.cur"), dir / "ico00.cur");
  EXPECT_EQ(ResolvePath(dir / "Ico00.CUR"), dir / "Ico00.CUR");
  EXPECT_EQ(ReadFileBytes(dir / "ico00.cur"), std::optional<std::string>("lower"));
}

TEST(WriteFileAtomic, WritesNewAndReplacesOldFiles) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "new.mxy", "first"));
  EXPECT_EQ(ReadFileBytes(dir / "new.mxy"), std::optional<std::string>("first"));
  ASSERT_TRUE(WriteFileAtomic(dir / "new.mxy", "second, longer"));
  EXPECT_EQ(ReadFileBytes(dir / "new.mxy"), std::optional<std::string>("second, longer"));
  // A name written in another letter case replaces the file that exists.
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "\\NEW.MXY", ""));
  EXPECT_EQ(ReadFileBytes(dir / "new.mxy"), std::optional<std::string>(""));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The file an open descriptor writes to, as the system names it now.
std::string PathOf(int fd) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// A write's system calls, in order, each told by the file it touched: only a temporary file
// beside the target is written, synced and closed, and only then renamed onto the target, so a
// kill or a power cut at any moment leaves the target its old or its new content.
TEST(WriteFileAtomic, WritesSyncsAndClosesATemporaryFileBeforeRenamingItOntoTheTarget) {
  TempDir dir;
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  const Lines whole = {"write to the temporary file", "fsync of the temporary file", "close of the temporary file",
                       "rename of the temporary file onto the target"};
  struct Case {
    const char* name;
    const char* old_bytes;  // nullptr: no file before
    std::string bytes;
    Lines steps;
  } cases[] = {
      {"a record replaced", "old record\r\n", "a new, longer record\r\n" + std::string(100, 'x'), whole},
      {"a new record", nullptr, "0101\r\n", whole},
      // Nothing to write: no write call, the rest as always.
      {"an empty record", "old record\r\n", "", Lines(whole.begin() + 1, whole.end())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = folder + "/rec.mxy";
    std::filesystem::remove(target);
    std::filesystem::remove(folder + "/witness");
    if (c.old_bytes) {
      dir.Write("rec.mxy", c.old_bytes);
      std::filesystem::create_hard_link(target, folder + "/witness");
    }
    std::string temp;  // the first temporary file seen
    auto file = [&](const std::string& path) {
      if (path == target) return std::string("the target");
      const std::filesystem::path p(path);
      if (p.parent_path() == folder && IsOwnTempName(p.filename().string())) {
        if (temp.empty()) temp = path;
        if (path == temp) return std::string("the temporary file");
      }
      return "another file (" + path + ")";
    };
    Lines steps;
    std::string data;  // the bytes that reached a write call, in order
    const WriteCalls real;
    WriteCalls spy;
    // A few bytes at a time, as a busy disk may take them.
    spy.write = [&](int fd, const void* p, size_t n) {
      const std::string step = "write to " + file(PathOf(fd));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
      const ssize_t w = real.write(fd, p, std::min<size_t>(n, 7));
      if (w > 0) data.append(static_cast<const char*>(p), static_cast<size_t>(w));
      return w;
    };
    spy.fsync = [&](int fd) {
      steps.push_back("fsync of " + file(PathOf(fd)));
      return real.fsync(fd);
    };
    spy.close = [&](int fd) {
      steps.push_back("close of " + file(PathOf(fd)));
      return real.close(fd);
    };
    spy.rename = [&](const char* from, const char* to) {
      steps.push_back("rename of " + file(from) + " onto " + file(to));
      return real.rename(from, to);
    };
    SetWriteCalls(spy);
    const bool ok = WriteFileAtomic(target, c.bytes);
    SetWriteCalls({});
    EXPECT_TRUE(ok);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(data, c.bytes) << "the bytes handed to write";
    EXPECT_EQ(ReadFileBytes(target), c.bytes);
    // Records are ordinary user files, not the private ones mkstemp makes.
    const auto mode = static_cast<unsigned>(std::filesystem::status(target).permissions());
    EXPECT_EQ(mode, 0644u) << "the mode in octal: " << std::oct << mode;
    if (c.old_bytes) {
      EXPECT_EQ(ReadFileBytes(folder + "/witness"), std::string(c.old_bytes)) << "the target was written in place";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), c.old_bytes ? 2 : 1) << "a file left behind";
  }
}

TEST(WriteFileAtomic, FailedWriteLeavesOldFileWhole) {
  TempDir dir;
  std::string old_path = dir.Write("rec.mxy", "old record\r\n");
  std::filesystem::create_directory(dir / "folder");

  EXPECT_FALSE(WriteFileAtomic(dir / "missing/rec.mxy", "x"));
  EXPECT_FALSE(WriteFileAtomic(dir / "folder", "x"));  // the target is a folder
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));

  // The disk fills up in the middle of the write.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool ok = WriteFileAtomic(old_path, "a much longer new record\r\n");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(ok);

  EXPECT_EQ(ReadFileBytes(old_path), std::optional<std::string>("old record\r\n"));
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(WriteFailureWatch, HearsTheSystemsErrorOfEachFailedWrite) {
  TempDir dir;
  const std::string old_path = dir.Write("rec.mxy", "old record\r\n");
  std::filesystem::create_directory(dir / "folder");
  // A write failing with an injected error number.
  auto failing = [&](int error) {
    return [&, error] {
      SetWriteFaultHook([error](const std::string&) { return error; });
      const bool ok = WriteFileAtomic(old_path, "a new record\r\n");
      SetWriteFaultHook(nullptr);
      return ok;
    };
  };
  // The file written whole, then its fsync or its close failing (a disk error the system
  // reports late): the record must not take the old one's place.
  auto late_failure = [&](bool at_close) {
    return [&, at_close] {
      const WriteCalls real;
      WriteCalls calls;
      if (at_close)
        calls.close = [real](int fd) { real.close(fd); errno = EIO; return -1; };
      else
        calls.fsync = [](int) { errno = EIO; return -1; };
      SetWriteCalls(calls);
      const bool ok = WriteFileAtomic(old_path, "a new record\r\n");
      SetWriteCalls({});
      return ok;
    };
  };
  struct Case {
    const char* name;
    std::function<bool()> write;
    bool ok;
    int error;  // what the watch hears; 0 nothing
  } cases[] = {
      {"the disk fails at fsync", late_failure(false), false, EIO},
      {"the disk fails at close", late_failure(true), false, EIO},
      {"written", [&] { return WriteFileAtomic(old_path, "old record\r\n"); }, true, 0},
      {"no such folder", [&] { return WriteFileAtomic(dir / "missing/rec.mxy", "x"); }, false, ENOENT},
      {"the target is a folder", [&] { return WriteFileAtomic(dir / "folder", "x"); }, false, EISDIR},
      {"a full disk", failing(ENOSPC), false, ENOSPC},
      {"no write access", failing(EACCES), false, EACCES},
      // Reading the source is not writing: nothing to hear.
      {"a copy without its source", [&] { return CopyFileAtomic(dir / "none.mxy", old_path); }, false, 0},
  };
  for (const Case& c : cases) {
    const WriteFailureWatch watch;
    EXPECT_EQ(c.write(), c.ok) << c.name;
    EXPECT_EQ(watch.firstError(), c.error) << c.name;
    EXPECT_EQ(ReadFileBytes(old_path), std::optional<std::string>("old record\r\n")) << c.name;
  }
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(WriteFailureWatch, NestedWatchesEachKeepTheFirstErrorTheyHeard) {
  TempDir dir;
  const WriteFailureWatch outer;
  ASSERT_FALSE(WriteFileAtomic(dir / "missing/a.mxy", "x"));
  {
    const WriteFailureWatch inner;
    SetWriteFaultHook([](const std::string&) { return ENOSPC; });
    EXPECT_FALSE(WriteFileAtomic(dir / "b.mxy", "x"));
    SetWriteFaultHook(nullptr);
    EXPECT_FALSE(WriteFileAtomic(dir / "missing/c.mxy", "x"));
    EXPECT_EQ(inner.firstError(), ENOSPC);
  }
  EXPECT_EQ(outer.firstError(), ENOENT);
  const WriteFailureWatch later;
  EXPECT_TRUE(WriteFileAtomic(dir / "d.mxy", "x"));
  EXPECT_EQ(later.firstError(), 0);
}

TEST(RemoveStaleTempFiles, RemovesOnlyTheProgramsOwnTemporaryNames) {
  TempDir dir;
  struct Case {
    const char* name;
    bool removed;
  } cases[] = {
      {"288891.mxy.tmpAb3xYz", true},   // a record write
      {"170100.mxy.partQ1w2E3", true},  // a download
      {"288891.mxy", false},
      {"notes.tmp", false},
      {"a.tmpABCDE", false},     // five characters: not mkstemp's
      {"a.tmpABC-EF", false},    // not mkstemp's alphabet
      {".tmpABCDEF", false},     // nothing before the mark
      {"a.tmpABCDEFG", false},
  };
  for (const Case& c : cases) dir.Write(std::string("ksdata/") + c.name, "x");
  std::filesystem::create_directory(dir / "ksdata/sub.tmpAAAAAA");  // a folder is never removed
  RemoveStaleTempFiles(dir.path() + "\\KSDATA");
  for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(dir / (std::string("ksdata/") + c.name)), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "ksdata/sub.tmpAAAAAA"));
  RemoveStaleTempFiles(dir / "missing");  // no folder: nothing happens
}

TEST(CopyFileAtomic, ReplacesTheTargetAndKeepsItWhenTheSourceIsMissing) {
  TempDir dir;
  const std::string from = dir.Write("from.mxy", "0101\r\n"), to = dir.Write("to.mxy", "old");
  const std::string witness = dir / "witness";
  std::filesystem::create_hard_link(to, witness);
  ASSERT_TRUE(CopyFileAtomic(from, to));
  EXPECT_EQ(ReadFileBytes(to), "0101\r\n");
  EXPECT_EQ(ReadFileBytes(witness), "old");  // replaced, not written in place
  EXPECT_FALSE(CopyFileAtomic(dir / "none.mxy", to));
  EXPECT_EQ(ReadFileBytes(to), "0101\r\n");
}

TEST(WriteTextLines, EncodesGbkWithCrlf) {
  TempDir dir;
  ASSERT_TRUE(WriteTextLines(dir / "t.mxy", {"操作成功！", "", "a😀"}));
  EXPECT_EQ(ReadFileBytes(dir / "t.mxy"),
            std::optional<std::string>("\xB2\xD9\xD7\xF7\xB3\xC9\xB9\xA6\xA3\xA1\r\n\r\na?\r\n"));
  EXPECT_EQ(ReadTextLines(dir / "t.mxy"), std::optional<Lines>({"操作成功！", "", "a?"}));
}

}  // namespace
}  // namespace xpexam::platform
