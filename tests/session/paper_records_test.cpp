// Every record kept per paper follows its paper when a random paper comes or goes: each row of
// the records kept per paper, whatever it is, with a record of its own planted for every paper.
#include "session/paper_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "frame/installation.h"
#include "tests/support/temp_dir.h"

namespace xpexam::session {
namespace {

using Record = std::vector<std::string>;

class PaperRecordsTest : public ::testing::Test {
 protected:
  PaperRecordsTest() {
    frame::editInstallation().SetAppPath(dir_.path());
    std::filesystem::create_directories(dir_ / "ksdata");
  }

  // A record of paper p in every row's shape, its lines naming the row, the paper and the line.
  static Record Token(const PaperRecordRow& row, int paper, size_t lines) {
    Record record;
    for (size_t i = 0; i < lines; ++i)
      record.push_back(std::string(row.name) + " of paper " + std::to_string(paper) + ", line " + std::to_string(i));
    return record;
  }
  // Every row holds a record of its own for every fixed paper and the first `listed` random papers.
  std::map<std::pair<size_t, int>, Record> Plant(int listed) {
    std::map<std::pair<size_t, int>, Record> planted;
    const auto rows = PaperRecordRows();
    for (size_t r = 0; r < rows.size(); ++r)
      for (int p = desktop::kAllPapers.first; p <= desktop::RandomPaperAt(listed); ++p) {
        const size_t lines = rows[r].read(p).size();
        if (lines == 0) continue;  // the row keeps no record for this paper
        const Record token = Token(rows[r], p, lines);
        EXPECT_TRUE(rows[r].write(p, token)) << rows[r].name << " of paper " << p;
        planted[{r, p}] = token;
      }
    return planted;
  }
  testing::TempDir dir_;
};

// Where a listed random paper's records are after a change: its new place, or 0 when it left.
struct Change {
  const char* what;
  int listed;   // random papers listed before the change
  int gone;     // the place that goes; 0 when a new paper comes first
  int PlaceAfter(int place) const {
    if (gone == 0) return place + 1 > desktop::kRandomPapers.Count() ? 0 : place + 1;
    if (place == gone) return 0;
    return place < gone ? place : place - 1;
  }
};

TEST_F(PaperRecordsTest, EveryRecordFollowsItsPaperWhenARandomPaperComesOrGoes) {
  const Change changes[] = {
      {"a new paper on an empty list", 0, 0},
      {"a new paper on a list of three", 3, 0},
      {"a new paper on a full list", desktop::kRandomPapers.Count(), 0},
      {"the first of five goes", 5, 1},
      {"the third of five goes", 5, 3},
      {"the last of five goes", 5, 5},
      {"the only one goes", 1, 1},
      {"the last of a full list goes", desktop::kRandomPapers.Count(), desktop::kRandomPapers.Count()},
  };
  const auto rows = PaperRecordRows();
  ASSERT_FALSE(rows.empty());
  for (const Change& c : changes) {
    std::filesystem::remove_all(dir_ / "ksdata");
    std::filesystem::create_directories(dir_ / "ksdata");
    const auto planted = Plant(c.listed);
    if (c.gone == 0)
      AddRandomPaper({.codes = "new codes", .time = "new time", .listedBefore = c.listed, .tag = "test"});
    else
      RemoveRandomPaper({.paper = desktop::RandomPaperAt(c.gone), .listed = c.listed, .tag = "test"});

    for (const auto& [key, token] : planted) {
      const PaperRecordRow& row = rows[key.first];
      const int paper = key.second;
      if (!desktop::IsRandomPaper(paper)) {
        EXPECT_EQ(row.read(paper), token) << row.name << ": fixed paper " << paper << " lost its record when " << c.what;
        continue;
      }
      const int place = desktop::RandomPaperPlace(paper);
      const int after = c.PlaceAfter(place);
      const int listed_after = c.gone == 0 ? std::min(c.listed + 1, desktop::kRandomPapers.Count()) : c.listed - 1;
      if (after != 0) {
        EXPECT_EQ(row.read(desktop::RandomPaperAt(after)), token)
            << row.name << ": random paper " << place << " should be at place " << after << " when " << c.what;
      } else {
        // The paper that left: no listed paper holds its record.
        for (int q = 1; q <= listed_after; ++q)
          EXPECT_NE(row.read(desktop::RandomPaperAt(q)), token)
              << row.name << ": random paper " << q << " holds the record of the paper that left when " << c.what;
      }
    }
    // The new paper's records are its own, no older paper's.
    if (c.gone == 0) {
      for (const auto& [key, token] : planted)
        EXPECT_NE(rows[key.first].read(desktop::kNewestRandomPaper), token)
            << rows[key.first].name << ": the new paper took paper " << key.second << "'s record when " << c.what;
    }
  }
}

// A new paper's own records: its codes, its time with no score, no wrong answers.
TEST_F(PaperRecordsTest, ANewRandomPaperStartsWithItsCodesItsTimeAndNoWrongAnswers) {
  Plant(2);
  AddRandomPaper({.codes = "01010202", .time = "2026-01-02 03:04:05", .listedBefore = 2, .tag = "test"});
  EXPECT_EQ(ReadPaperCodes(desktop::kNewestRandomPaper), "01010202");
  const PaperHistory history = PaperHistory::Read();
  EXPECT_EQ(history.Record(desktop::kNewestRandomPaper), (Record{"2026-01-02 03:04:05", "0", "E"}));
  EXPECT_EQ(ReadPaperWrong(desktop::kNewestRandomPaper), "");
}

}  // namespace
}  // namespace xpexam::session
