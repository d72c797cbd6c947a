/*
 * Checks the line index against LineReader, whose pass from the top is the reference: each
 * numbered line, the line count, and the lines just outside the file must agree. It also checks
 * that an index built earlier is rebuilt when its file is replaced, rewritten, given a new
 * modification time or removed, and that paths match with a backslash and in any case.
 * ReadLineOrLast's fallback to the last line and its past-end flag are covered, as is the bound of
 * eight indexes kept open at once. ClearLineIndexes empties the shared cache so that descriptor
 * counts start from nothing.
 */
#include "platform/line_index.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/textfile.h"
#include "tests/support/temp_dir.h"

namespace xpexam::platform {
namespace {

using xpexam::testing::TempDir;

// Every line LineReader reads, then what it reads past the end.
std::vector<std::optional<std::string>> ByReader(const std::string& path, long count) {
  std::vector<std::optional<std::string>> out;
  for (long n = 0; n <= count + 1; ++n) {
    // A fresh reader for each n makes every lookup start from the top, independent of the index.
    LineReader reader(path);
    std::string line;
    std::optional<std::string> found;
    for (long i = 1; reader.NextRaw(line); ++i)
      if (i == n) found = line;
    out.push_back(found);
  }
  return out;
}

TEST(LineIndex, ReadsEveryLineAsTheReaderFromTheTopDoes) {
  const std::pair<const char*, std::string> cases[] = {
      {"crlf", "one\r\ntwo\r\n"},
      {"lone lf and mixed", "one\ntwo\r\nthree\n"},
      {"no last line end", "one\r\ntwo"},
      {"empty file", ""},
      {"only line ends", "\r\n\n\r\n"},
      {"carriage return inside a line", "a\rb\r\r\nc"},
      {"nul bytes", std::string("a\0b\r\n\0\r\n", 8)},
      {"gbk bytes", "\xb4\xf2\xbf\xaa\r\n\xbc\xc7\xca\xc2\xb1\xbe\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.Write("steps.mxy", bytes);
    long count = 0;
    LineReader reader(path);
    for (std::string line; reader.NextRaw(line);) ++count;
    EXPECT_EQ(CountLines(path), count);
    const auto expected = ByReader(path, count);
    // expected holds one entry per n from 0, so n indexes it directly.
    for (long n = 0; n <= count + 1; ++n)
      EXPECT_EQ(ReadRawLineAt(path, n), expected[static_cast<size_t>(n)]) << "line " << n;
  }
}

TEST(LineIndex, AChangedFileIsIndexedAgain) {
  TempDir dir;
  const std::string path = dir.Write("steps.mxy", "aaaa\r\nbbbb\r\n");
  // This first read builds the index that each change below must make stale.
  ASSERT_EQ(ReadRawLineAt(path, 2), "bbbb");
  struct Case {
    const char* name;
    std::function<void()> change;
    std::optional<std::string> line2;
  } cases[] = {
      {"replaced through a rename, same size", [&] { WriteFileAtomic(path, "cccc\r\ndddd\r\n"); }, "dddd"},
      {"rewritten in place, other line lengths", [&] { std::ofstream(path, std::ios::binary) << "e\r\nfffffff\r\n"; },
       "fffffff"},
      {"rewritten in place, same size, new time",
       [&] {
         std::ofstream(path, std::ios::binary) << "gggggg\r\nh\r\n";
         // Only the modification time is set, to a fixed moment; UTIME_OMIT leaves the access time
         // alone.
         const timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
         ::utimensat(AT_FDCWD, path.c_str(), times, 0);
       },
       "h"},
      {"removed", [&] { std::remove(path.c_str()); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(ReadRawLineAt(path, 2), c.line2);
  }
}

TEST(LineIndex, PathsIgnoreCaseAndMissingFilesHaveNoLines) {
  TempDir dir;
  dir.Write("Steps.MXY", "x\r\n");
  // Written as Steps.MXY and asked for through a backslash and in lower case.
  EXPECT_EQ(ReadRawLineAt(dir.path() + "\\steps.mxy", 1), "x");
  EXPECT_EQ(ReadRawLineAt(dir / "absent.mxy", 1), std::nullopt);
  EXPECT_EQ(CountLines(dir / "absent.mxy"), std::nullopt);
  // A directory is not a file with lines.
  EXPECT_EQ(CountLines(dir.path()), std::nullopt);
}

TEST(LineIndex, LineOrLastGivesTheLastLineOfAShorterFile) {
  TempDir dir;
  const std::string three = dir.Write("three.mxy", "one\r\n\xb4\xf2\xbf\xaa\r\nthree");  // GBK 打开, no last line end
  const std::string blank_last = dir.Write("blank.mxy", "one\r\n\r\n");
  const std::string empty = dir.Write("empty.mxy", "");
  struct Case {
    std::string path;
    long n;
    std::optional<std::string> line;
    std::optional<bool> past_end;  // nullopt: left as it was
  } cases[] = {
      {three, 1, "one", false},     {three, 2, "打开", false},     {three, 3, "three", false},
      {three, 4, "three", true},    {three, 999, "three", true},   {three, 0, std::nullopt, false},
      {three, -1, std::nullopt, false},
      {blank_last, 5, "", true},    {empty, 1, std::nullopt, true},
      {dir / "absent.mxy", 1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " line " + std::to_string(c.n));
    EXPECT_EQ(ReadLineOrLast(c.path, c.n), c.line);
    // The flag is tried twice, starting false and starting true, so a flag the call must leave
    // alone shows up whichever way it began.
    bool past_end = false, untouched = true;
    ReadLineOrLast(c.path, c.n, &past_end);
    ReadLineOrLast(c.path, c.n, &untouched);
    // This tests whether a value is given, not whether it is true: only the absent file takes the
    // else branch, where both flags must be as they started.
    if (c.past_end) {
      EXPECT_EQ(past_end, *c.past_end) << "past the end";
    } else {
      EXPECT_FALSE(past_end);
      EXPECT_TRUE(untouched);
    }
  }
}

// Open descriptors of this process: every index keeps its file open.
int OpenFiles() {
  int n = 0;
  // The iterator's own descriptor is counted too, but it is counted in both readings and so
  // cancels out of the differences below.
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator(); ++it) ++n;
  return n;
}

// Eight files are indexed at a time (the session's step files and step text); a ninth pushes
// out the one used longest ago. Every file still reads as its own, indexed, pushed out or back.
TEST(LineIndex, PastItsCapacityEveryFileStillReadsItsOwnLines) {
  for (int files : {7, 8, 9, 10, 17}) {
    SCOPED_TRACE(std::to_string(files) + " files indexed");
    ClearLineIndexes();
    TempDir dir;
    std::vector<std::string> paths;
    // File k: "k.1", "k.2", ... with k lines, so that no two files have the same count.
    auto line = [](int k, int n) { return std::to_string(k) + "." + std::to_string(n); };
    for (int k = 1; k <= files; ++k) {
      std::string bytes;
      for (int n = 1; n <= k; ++n) bytes += line(k, n) + "\r\n";
      paths.push_back(dir.Write("2888" + std::to_string(10 + k) + ".mxy", bytes));
    }
    const int open_before = OpenFiles();
    // Each file read once in turn: the last one read is always the newest index.
    for (int k = 1; k <= files; ++k) {
      EXPECT_EQ(ReadRawLineAt(paths[k - 1], k), line(k, k)) << "first read of file " << k;
      EXPECT_EQ(CountLines(paths[k - 1]), k) << "file " << k;
    }
    // With 17 files only 8 stay open: the nine read first were pushed out.
    EXPECT_EQ(OpenFiles() - open_before, std::min(files, 8)) << "files kept open by the indexes";
    // Read again, newest first, then oldest first: each gives its own lines.
    for (int k = files; k >= 1; --k) {
      EXPECT_EQ(ReadRawLineAt(paths[k - 1], 1), line(k, 1)) << "file " << k;
      // k + 1 is one past the end of file k.
      EXPECT_EQ(ReadRawLineAt(paths[k - 1], k + 1), std::nullopt) << "file " << k << " has " << k << " lines";
    }
    // 99 is past the end of every file, so each must give its own last line, "k.k".
    for (int k = 1; k <= files; ++k) EXPECT_EQ(ReadLineOrLast(paths[k - 1], 99), line(k, k)) << "file " << k;
    EXPECT_EQ(OpenFiles() - open_before, std::min(files, 8)) << "files kept open by the indexes";
  }
  // Cleared so that later tests do not begin with these indexes still holding files open.
  ClearLineIndexes();
}

TEST(ReadFileBytes, ReadsWholeFilesOfEverySize) {
  TempDir dir;
  // Sizes on both sides of 64 KiB, plus 3 MiB; size 0 must read as an empty string, not nullopt.
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{3} << 20}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    // The value depends on the position, so a block read twice or out of place would not compare
    // equal.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    EXPECT_EQ(ReadFileBytes(dir.Write("f.bin", bytes)), bytes);
  }
  EXPECT_EQ(ReadFileBytes(dir / "absent"), std::nullopt);
  EXPECT_EQ(ReadFileBytes(dir.path()), std::nullopt);
}

}  // namespace
}  // namespace xpexam::platform
