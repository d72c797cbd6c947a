// Paper numbers against the places worked out by hand from the records' layout: the edges of the
// fixed and the random papers, where an off-by-one in any of the conversions shows.
#include "desktop/papers.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/files.h"

namespace xpexam::desktop {
namespace {

struct PaperCase {
  int paper;
  bool random;
  PaperCodesFile file;
  int codes_line;  // from 1
  int place;       // in the random paper list, from 1; 0 for a fixed paper
  int history_line;
  std::string wrong_file;
};

constexpr auto kBank = PaperCodesFile::kBankLayout;
constexpr auto kList = PaperCodesFile::kRandomPaperList;

const PaperCase kPapers[] = {
    {0, false, kBank, 3, 0, 0, "182400.mxy"},       // the first fixed paper follows the two count lines
    {5, false, kBank, 8, 0, 15, "182405.mxy"},
    {19, false, kBank, 22, 0, 57, "182419.mxy"},    // the last fixed paper
    {20, true, kList, 1, 1, 60, "182420.mxy"},      // the newest random paper
    {23, true, kList, 4, 4, 69, "182423.mxy"},
    {29, true, kList, 10, 10, 87, "182429.mxy"},    // the oldest the list keeps
};

TEST(PaperNumbers, EachPaperHasItsCodesLineHistoryRecordAndWrongAnswerFile) {
  for (const PaperCase& c : kPapers) {
    SCOPED_TRACE("paper " + std::to_string(c.paper));
    EXPECT_EQ(IsRandomPaper(c.paper), c.random);
    EXPECT_EQ(kRandomPapers.Holds(c.paper), c.random);
    EXPECT_EQ(kFixedPapers.Holds(c.paper), !c.random);
    EXPECT_TRUE(kAllPapers.Holds(c.paper));
    const PaperCodesLine codes = CodesLineOf(c.paper);
    EXPECT_EQ(codes.file, c.file);
    EXPECT_EQ(codes.line, c.codes_line);
    EXPECT_EQ(HistoryLineOf(c.paper), c.history_line);
    EXPECT_TRUE(frame::PaperWrongFile(c.paper).ends_with("\\" + c.wrong_file)) << frame::PaperWrongFile(c.paper);
    if (c.random) {
      EXPECT_EQ(RandomPaperPlace(c.paper), c.place);
      EXPECT_EQ(RandomPaperAt(c.place), c.paper);
    }
  }
}

TEST(PaperNumbers, TheListHoldsTwentyFixedAndTenRandomPapers) {
  EXPECT_EQ(kFixedPapers.first, 0);
  EXPECT_EQ(kFixedPapers.Count(), 20);
  EXPECT_EQ(kRandomPapers.first, kFixedPapers.last + 1);
  EXPECT_EQ(kRandomPapers.Count(), 10);
  EXPECT_EQ(kAllPapers.first, 0);
  EXPECT_EQ(kAllPapers.last, 29);
  EXPECT_FALSE(kAllPapers.Holds(-1));
  EXPECT_FALSE(kAllPapers.Holds(30));
  EXPECT_EQ(kNewestRandomPaper, 20);
  // Every random paper's place leads back to it, one line of the list each.
  for (int p = kRandomPapers.first; p <= kRandomPapers.last; ++p) {
    EXPECT_EQ(RandomPaperAt(RandomPaperPlace(p)), p);
    EXPECT_EQ(CodesLineOf(p).line, RandomPaperPlace(p)) << "paper " << p;
  }
}

// The history file's parts: 20 fixed records of three lines, then ten random ones; a new random
// paper keeps nine of the old random records behind its own.
TEST(PaperNumbers, TheHistoryHasAFixedAndARandomPart) {
  EXPECT_EQ(kHistoryLinesPerPaper, 3);
  EXPECT_EQ(kFixedHistoryLines, 60);
  EXPECT_EQ(kRandomHistoryLines, 30);
  EXPECT_EQ(kHistoryLines, 90);
  EXPECT_EQ(kMovedDownHistoryLines, 27);
  EXPECT_EQ(kFixedHistoryLines + kMovedDownHistoryLines, HistoryLineOf(kRandomPapers.last));
}

}  // namespace
}  // namespace xpexam::desktop
