// Entries of the update list and the names derived from them.
#include "frame/update_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include "tests/support/temp_dir.h"
#include "tests/support/time_zone.h"

namespace xpexam::frame {
namespace {

// Tests the update list parser and two helpers beside it: a check that a name stays inside the
// install folder, and the twelve-digit stamp of a local file's last change. The parser turns
// trimmed lines made of a letter, a twelve-digit stamp and a name into entries with a folder and
// two derived file names. The stamp tests compare strings directly, so a local stamp must sort the
// same way as the stamps in the list.
TEST(UpdateList, EntriesAndDerivedNames) {
  const std::vector<std::string> lines = {
      "  201601011200  ",
      "K201512311200short",           // 18 characters: ignored
      "X201512311200before.txt",      // no location yet: the program folder
      "D201512311200l30001",
      "  E201512311200menu01.gif  ",  // trimmed
      "Q201512311200menu02.jpeg",     // unknown letter: the folder before
      "2015K1231120readme.txt1",      // a version line, never an entry
      "K201512311200a.b",             // too short
      "K201512311200read.me.htm",
      "M201512311200xpexam.exe",
      "",
  };
  struct Expected {
    std::string folder, stamp, name, local_name, remote_name;
  };
  // The remote name drops the last four characters of the local name and adds ".rar". So
  // "menu02.jpeg" keeps its dot and becomes "menu02..rar", and "l30001" first gets ".mxy" and then
  // becomes "l30001.rar".
  const Expected expected[] = {
      {"", "201512311200", "before.txt", "before.txt", "before.rar"},
      {"tkdata\\", "201512311200", "l30001", "l30001.mxy", "l30001.rar"},
      {"examdata\\", "201512311200", "menu01.gif", "menu01.gif", "menu01.rar"},
      {"examdata\\", "201512311200", "menu02.jpeg", "menu02.jpeg", "menu02..rar"},
      {"ksdata\\", "201512311200", "read.me.htm", "read.me.htm", "read.me.rar"},
      {"", "201512311200", "xpexam.exe", "xpexam.exe", "xpexam.rar"},
  };
  // The folder "tkdata" passed here is the one the D line's entry is expected in. Only entry lines
  // of at least 19 characters after trimming become entries: "K201512311200a.b" has 16 and
  // "K201512311200short" has 18.
  std::vector<UpdateEntry> entries = ParseUpdateList(lines, "tkdata");
  ASSERT_EQ(entries.size(), std::size(expected));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].folder, expected[i].folder) << i;
    EXPECT_EQ(entries[i].stamp, expected[i].stamp) << i;
    EXPECT_EQ(entries[i].name, expected[i].name) << i;
    EXPECT_EQ(entries[i].local_name, expected[i].local_name) << i;
    EXPECT_EQ(entries[i].remote_name, expected[i].remote_name) << i;
  }
}

TEST(UpdateList, OnlyPlainRelativeNamesAreUsed) {
  struct Case {
    const char* name;
    bool plain;
  };
  // A name is rejected if it has a ".." step, starts with a slash or backslash, holds a colon
  // anywhere or is empty. Both slash kinds are accepted as separators inside a name.
  for (Case c : {Case{"l30001", true}, Case{"sub\\l30001.mxy", true}, Case{"sub/l30001.mxy", true},
                 Case{"..\\..\\evil.txt", false}, Case{"../evil", false}, Case{"sub\\..\\..\\x", false},
                 Case{"\\evil.txt", false}, Case{"/etc/evil", false}, Case{"C:evil.mxy", false},
                 Case{"c:\\windows\\evil", false}, Case{"ev:il", false}, Case{"", false}})
    EXPECT_EQ(IsPlainRelativeName(c.name), c.plain) << c.name;
}

TEST(UpdateList, LocalStampOfAMissingFileIsOlderThanAnyList) {
  testing::TempDir dir;
  // A file that does not exist gets a fixed stamp. A file just written must sort above it and
  // above a recent stamp as plain strings, which works because every stamp has twelve digits.
  EXPECT_EQ(LocalStamp(dir / "missing.mxy"), "190011011030");
  const std::string stamp = LocalStamp(dir.Write("here.mxy", "x"));
  EXPECT_EQ(stamp.size(), 12u);
  EXPECT_GT(stamp, "202001010000");
}

TEST(UpdateList, LocalStampIsTheFilesLastChangeInLocalTime) {
  // Moments of the system clock and the local minute they are in China (UTC+8).
  struct Case {
    std::time_t changed;
    const char* stamp;
  } cases[] = {
      {1797057059, "202612121430"},  // 2026-12-12 14:30:59: an afternoon, the seconds left out
      {1798732740, "202612312359"},  // the old year's last minute
      {1798732800, "202701010000"},  // the new year's first
      {1709136000, "202402290000"},  // a leap day
      {1771029015, "202602140830"},
  };
  // The zone is fixed so the expected local minutes hold on any machine.
  testing::TimeZone china("CST-8");
  testing::TempDir dir;
  const std::string path = dir.Write("l30001.mxy", "x");
  for (const Case& c : cases) {
    // Access and change times are both set to the same moment, so the result does not depend on
    // which of them LocalStamp reads.
    const timespec times[2] = {{c.changed, 0}, {c.changed, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const std::string stamp = LocalStamp(path);
    EXPECT_EQ(stamp, c.stamp) << "an update would take a bank file changed at " << c.stamp << " for one changed at "
                              << stamp;
  }
}

}  // namespace
}  // namespace xpexam::frame
