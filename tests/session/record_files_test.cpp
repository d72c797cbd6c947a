// The learner's record files: code lists and their keyed search, flag lines, and the bytes
// the writers leave in ksdata.
#include "session/paper_records.h"
#include "session/record_files.h"

#include <gtest/gtest.h>

#include <chrono>

#include "frame/installation.h"
#include "frame/settings.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/support/temp_dir.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

TEST(RecordCodesTest, KeyedSearchNeverMatchesAcrossNeighbours) {
  struct Case { const char* list; const char* code; bool found; };
  const Case cases[] = {
      {"01020304", "0203", false},  // plain search would find it across the boundary
      {"01020304", "0304", true},
      {"01021507", "0102", true},
      {"", "0102", false},
      {"010", "0100", false},       // a ragged tail is not an entry
  };
  for (const auto& c : cases) EXPECT_EQ(ListHasCode(c.list, c.code), c.found) << c.list << " " << c.code;
  EXPECT_EQ(KeyedCopy("01021507"), "_0102_1507");
  EXPECT_EQ(CodeText(7), "0007");
  EXPECT_EQ(CodeText(1942), "1942");
  EXPECT_EQ(CodeAt("01021507", 2), "1507");
  EXPECT_EQ(CodeAt("01021507", 3), "");
}

TEST(RecordCodesTest, AppendingExtendsFlagsAndCutsSurplus) {
  struct Case { const char* list; std::vector<std::string> codes; const char* flags; const char* new_list; const char* new_flags; };
  const Case cases[] = {
      {"01020304", {"0506"}, "", "010203040506", "FFF"},
      {"01020304", {"0304", "0102"}, "TT", "01020304", "TT"},      // already listed: not again
      {"0102", {"0304"}, "TFTFT", "01020304", "TF"},               // surplus flags are lost
      {"", {"0001", "0002"}, "", "00010002", "FF"},
  };
  for (const auto& c : cases) {
    const std::string list = AppendCodes(c.list, c.codes);
    EXPECT_EQ(list, c.new_list);
    EXPECT_EQ(ExtendFlags(c.flags, CodeCount(list)), c.new_flags) << c.list;
  }
  // More than 40 new codes leave the flag line short by the excess.
  EXPECT_EQ(ExtendFlags("", 45), std::string(40, 'F'));
}

TEST(RecordCodesTest, RemovingTakesTheFlagOfTheSameEntry) {
  struct Case { const char* list; const char* flags; std::vector<std::string> codes; ListWithFlags after; };
  const Case cases[] = {
      {"010203040506", "TFT", {"0304"}, {"01020506", "TT"}},
      {"010203040506", "TFT", {"0506", "0102"}, {"0304", "F"}},
      {"010203040506", "TFT", {"0203"}, {"010203040506", "TFT"}},   // not a code of the list
      {"010203040506", "T", {"0506"}, {"01020304", "T"}},           // no flag for that entry
      {"", "", {"0102"}, {"", ""}},
      // Entries past the third: each removed code takes its own review flag, not a neighbour's.
      {"01010202030304040505060607070808", "FFFTFFFF", {"0404"}, {"0101020203030505060607070808", "FFFFFFF"}},
      {"01010202030304040505060607070808", "FFFFFFFT", {"0808", "0505"}, {"010102020303040406060707", "FFFFFF"}},
  };
  for (const auto& c : cases) {
    const ListWithFlags got = RemoveCodes(c.list, c.flags, c.codes);
    EXPECT_EQ(got.list, c.after.list) << "the list after removing codes from " << c.list;
    EXPECT_EQ(got.flags, c.after.flags) << "the review flags after removing codes from " << c.list << " (" << c.flags << ")";
  }
}

TEST(RecordCodesTest, WalksOverADamagedMegabyteLineStayLinear) {
  // A line of a megabyte: every walk used to rescan it at each step and never ended.
  const std::string list(1 << 20, '1');
  const std::string flags(1 << 20, 'F');
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(KeyedCopy(list).size(), list.size() / 4 * 5);
  EXPECT_EQ(MarkCodesReviewed(list, flags, {"1111"}).substr(0, 3), "TFF");
  EXPECT_EQ(RemoveCodes(list, flags, {"1111"}).flags.size(), flags.size() - 1);
  EXPECT_EQ(AppendCodes(list, {"0101"}).size(), list.size() + 4);
  EXPECT_EQ(platform::Groups("0101中文x", 4), (std::vector<std::string>{"0101", "中文x"}));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // Linear takes well under a second here (a few under the sanitizers); a rescanning walk takes
  // many minutes, so the bound is loose enough for a loaded machine.
  EXPECT_LT(ms, 30000);
}

TEST(RecordCodesTest, ReviewFlagsFollowTheCodes) {
  struct Case {
    const char* list;
    const char* flags;
    std::vector<std::string> codes;
    const char* after;
  } cases[] = {
      {"010201030104", "FFF", {"0102", "0104"}, "TFT"},
      {"010201030104", "TFF", {"0104"}, "TFT"},        // a reviewed flag between does not shift it
      {"010201030104", "TFT", {"0104", "0102"}, "TFT"},  // marked again: nothing changes
      {"010201030104", "FFF", {"0105", ""}, "FFF"},      // a code the list does not hold
      {"0102010301", "FF", {"0103"}, "FT"},             // a damaged tail is no entry
      {"01020103", "F", {"0103"}, "F"},                 // past the flags' end nothing is added
      {"", "", {"0102"}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MarkCodesReviewed(c.list, c.flags, c.codes), c.after) << c.list << " " << c.flags;
}

class RecordFilesTest : public ::testing::Test {
 protected:
  RecordFilesTest() { frame::editInstallation().SetAppPath(dir_.path()); }
  std::string Bytes(std::string_view name) {
    return platform::ReadFileBytes(dir_ / ("ksdata/" + std::string(name))).value_or("<missing>");
  }
  testing::TempDir dir_;
};

TEST_F(RecordFilesTest, MissingFilesReadAsEmptyAndTheFirstWriteCreatesThem) {
  EXPECT_EQ(ReadRecordLine(BookmarkListFile()), "");
  EXPECT_EQ(ReadRecordLines(UnitProgressFile(), 26), std::vector<std::string>(26));
  const auto history = PaperHistory::Read().Lines();
  ASSERT_EQ(history.size(), 100u);
  EXPECT_EQ(history[87], "您还未考试！");
  EXPECT_EQ(history[88], "0");
  EXPECT_EQ(history[89], "E");

  std::filesystem::create_directories(dir_ / "ksdata");
  AppendToList(BookmarkListFile(), BookmarkFlagFile(), {"0102", "1507"});
  EXPECT_EQ(Bytes(BaseName(frame::BookmarkListFile())), "01021507\r\n");
  EXPECT_EQ(Bytes(BaseName(frame::BookmarkFlagFile())), "FF\r\n");
  RemoveFromList(BookmarkListFile(), BookmarkFlagFile(), {"0102"});
  EXPECT_EQ(Bytes(BaseName(frame::BookmarkListFile())), "1507\r\n");
  EXPECT_EQ(Bytes(BaseName(frame::BookmarkFlagFile())), "F\r\n");
}

TEST_F(RecordFilesTest, FilesAreGbkCrlfAndMultiLineFilesEndWithAnEmptyLine) {
  dir_.Write(InstallName(frame::PaperHistoryFile()), "2015-03-04 05:06:07\r\n97.5\r\nE\r\n");
  const PaperHistory history = PaperHistory::Read();
  ASSERT_EQ(history.Lines().size(), 100u);
  EXPECT_EQ(history.Time(0), "2015-03-04 05:06:07");
  EXPECT_EQ(history.Best(0), "97.5");
  EXPECT_EQ(history.Time(1), "您还未考试！");
  ASSERT_TRUE(history.Write());
  const std::string bytes = Bytes(BaseName(frame::PaperHistoryFile()));
  const std::string never = platform::Utf8ToGbk("您还未考试！");
  std::string expected = "2015-03-04 05:06:07\r\n97.5\r\nE\r\n";
  for (int p = 1; p < 30; ++p) expected += never + "\r\n0\r\nE\r\n";
  EXPECT_EQ(bytes, expected + "\r\n");  // 90 lines and one empty line

  ASSERT_TRUE(WriteRecordLines(UnitProgressFile(), {"TF", "", "F"}));
  EXPECT_EQ(Bytes(BaseName(frame::UnitProgressFile())), "TF\r\n\r\nF\r\n\r\n");
  EXPECT_EQ(ReadRecordLines(UnitProgressFile(), 2), (std::vector<std::string>{"TF", ""}));
  // A one-line file is read trimmed.
  dir_.Write(InstallName(frame::PaperWrongFile(3)), "  01020304  \r\n");
  EXPECT_EQ(ReadPaperWrong(3), "01020304");
}


// A record by its paper: a new random paper takes the first random place and moves the others
// down one, the last leaving; a deleted one's followers move up one. Records are "T<paper>",
// "B<paper>", "E" here, so a record landing one place off shows.
TEST(PaperHistoryTest, RandomPapersRecordsMoveWithTheirPapers) {
  PaperHistory history;
  for (int p = desktop::kAllPapers.first; p <= desktop::kAllPapers.last; ++p) {
    history.SetTime(p, "T" + std::to_string(p));
    history.SetBest(p, "B" + std::to_string(p));
  }
  PaperHistory added = history;
  added.AddNewRandomPaper("now");
  struct Case { int paper; const char* time; const char* best; };
  const Case after_new[] = {
      {0, "T0", "B0"}, {19, "T19", "B19"},  // fixed papers stay
      {20, "now", "0"},                     // the new paper, never scored
      {21, "T20", "B20"}, {29, "T28", "B28"},
  };
  for (const Case& c : after_new) {
    EXPECT_EQ(added.Time(c.paper), c.time) << "paper " << c.paper << " after a new random paper";
    EXPECT_EQ(added.Best(c.paper), c.best) << "paper " << c.paper << " after a new random paper";
  }
  EXPECT_EQ(added.Lines()[desktop::HistoryLineOf(20) + 2], "E");

  PaperHistory removed = history;
  ASSERT_TRUE(removed.RemoveRandomPaper(22, 25));
  const Case after_removal[] = {{21, "T21", "B21"}, {22, "T23", "B23"}, {24, "T25", "B25"}, {25, "T25", "B25"}, {26, "T26", "B26"}};
  for (const Case& c : after_removal) {
    EXPECT_EQ(removed.Time(c.paper), c.time) << "paper " << c.paper << " after paper 22 went";
    EXPECT_EQ(removed.Best(c.paper), c.best) << "paper " << c.paper << " after paper 22 went";
  }
  // A damaged list longer than the table moves nothing.
  PaperHistory damaged = history;
  EXPECT_FALSE(damaged.RemoveRandomPaper(22, 40));
  EXPECT_EQ(damaged.Lines(), history.Lines());
}

// A paper's codes: its line of the bank layout or of the random paper list, the last line of a
// shorter file.
TEST_F(RecordFilesTest, APapersCodesComeFromItsLine) {
  frame::editInstallation().SetDataPath(dir_.path() + "\\data\\");
  dir_.Write(InstallName(frame::BankLayoutFile()), "0203\r\n0102\r\nP0\r\nP1\r\n");
  dir_.Write(InstallName(frame::RandomPaperListFile()), "R1\r\nR2\r\n");
  struct Case { int paper; const char* codes; };
  const Case cases[] = {{0, "P0"}, {1, "P1"}, {5, "P1"}, {20, "R1"}, {21, "R2"}, {29, "R2"}};
  for (const Case& c : cases) EXPECT_EQ(ReadPaperCodes(c.paper), c.codes) << "paper " << c.paper;
}

}  // namespace
}  // namespace xpexam::session
