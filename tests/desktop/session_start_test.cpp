#include "desktop/session_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/installation.h"
#include "home/home_buttons.h"
#include "platform/failure.h"
#include "platform/textfile.h"
#include "tests/support/shared_state.h"
#include "tests/support/temp_dir.h"
#include "tests/support/file_names.h"

namespace xpexam::desktop {
namespace {

// A scratch installation with unit 3 (questions 1 and 2 of 2 and 3 records) in its data folder;
// every position of the plan holds what an earlier session left.
class SessionStartTest : public ::testing::Test {
 protected:
  SessionStartTest() {
    xpexam::testing::ResetSharedState();
    ResetPlan();
    ResetCursor();
    frame::editInstallation().SetAppPath(dir_.path());
    frame::editInstallation().SetDataPath(dir_.path() + "/data/");
    Write(InstallName(frame::SlotIndexFile(23)), {"030102One", "030203Two"});
    Write(InstallName(frame::SlotStepFile(23)), {"a1", "a2", "b1", "b2", "b3"});
    for (long i = 1; i <= SessionPlan::kMaxQuestions; ++i) {
      editPlan().SetDoneMark(i, "old");
      editPlan().SetStatus(i, kStatusOpened);
    }
    editPlan().SetListIndex(7);
    editCursor().GoToQuestion(4);
    editCursor().GoToStep(3);
    editPlan().SetMinutesLeft(2);
    platform::SetFailureReporter([this](std::string_view tag, long, std::string_view description) {
      reports_ += std::string(tag) + " " + std::string(description) + "\n";
    });
  }
  ~SessionStartTest() override { platform::SetFailureReporter(nullptr); }

  void Write(const std::string& name, const std::vector<std::string>& lines) {
    dir_.Write(name, "");
    ASSERT_TRUE(platform::WriteTextLines(dir_ / name, lines));
  }
  std::string Data(const std::string& file) const { return frame::installation().dataPath() + file; }

  xpexam::testing::TempDir dir_;
  std::string reports_;
};

// The slot names the files; only the kinds with a paper or unit of their own keep it.
TEST_F(SessionStartTest, EveryKindOpensItsSlotWithItsRunMode) {
  struct Case {
    SessionKind kind;
    int16_t list;
    const char* step_file;
    const char* index_file;
    int16_t list_index;  // 7: the earlier session's
    RunMode mode;
  } cases[] = {
      {SessionKind::kFixedPaper, 3, "288803.mxy", "288853.mxy", 3, RunMode::kTimedExam},
      {SessionKind::kRandomPaper, 22, "288819.mxy", "288869.mxy", 22, RunMode::kTimedExam},
      {SessionKind::kPaperWrong, 5, "288819.mxy", "288869.mxy", 5, RunMode::kPractice},
      {SessionKind::kUnitDone, 3, "288819.mxy", "288869.mxy", 3, RunMode::kPractice},
      {SessionKind::kUnitNotDone, 3, "288819.mxy", "288869.mxy", 3, RunMode::kPractice},
      {SessionKind::kBookmarksAll, 0, "288819.mxy", "288869.mxy", 7, RunMode::kPractice},
      {SessionKind::kBookmarksReviewed, 0, "288819.mxy", "288869.mxy", 7, RunMode::kPractice},
      {SessionKind::kWrongNotReviewed, 0, "288819.mxy", "288869.mxy", 7, RunMode::kPractice},
      {SessionKind::kUnitAll, 3, "288823.mxy", "288873.mxy", 3, RunMode::kPractice},
  };
  for (const Case& c : cases) {
    editPlan().SetListIndex(7);
    SessionRequest request;
    request.kind = c.kind;
    request.list = c.list;
    request.codes = "03020301";
    request.tag = "start";
    if (c.kind == SessionKind::kUnitAll) {
      request.source = QuestionSource::kWholeUnit;
      request.questionCount = 2;
    }
    BeginSession(request);
    const SessionPlan& p = plan();
    EXPECT_EQ(p.stepFile(), Data(c.step_file)) << static_cast<int>(c.kind);
    EXPECT_EQ(p.indexFile(), Data(c.index_file)) << static_cast<int>(c.kind);
    EXPECT_EQ(p.listIndex(), c.list_index) << static_cast<int>(c.kind);
    EXPECT_EQ(p.runMode(), c.mode) << static_cast<int>(c.kind);
    EXPECT_EQ(p.questionCount(), 2) << static_cast<int>(c.kind);
    EXPECT_EQ(p.minutesLeft(), kExamMinutes);
    EXPECT_EQ(cursor().question(), 1);
    EXPECT_EQ(cursor().step(), 1);
  }
  EXPECT_EQ(reports_, "");
}

// Every kind started with every paper or unit it can have: a kind with slots of its own over the
// papers or units its range serves, every other kind over every paper and unit home lists. The
// slot numbers are written down from the installation's files, apart from the rows: slot 20
// onwards are the units' installed files, which only the whole unit opens, unit u at 20 + u; two
// kinds meet in a slot only at the assembled slot 19, which fixed paper 19 has as its own.
TEST_F(SessionStartTest, OnlyTheWholeUnitOpensAUnitsFilesAndKindsMeetOnlyAtTheAssembledSlot) {
  constexpr int kSharedSlot = 19;     // 288819.mxy, which the paper review's redo writes too
  constexpr int kFirstUnitSlot = 20;  // 288820.mxy: unit 0's installed step file
  constexpr int kLastSlot = 39;       // slot 40's index file would be the step text file 288890.mxy
  const int home_units = home::button::kUnits.last - home::button::kUnits.first + 1;
  const int home_lists = std::max(home::button::kPapers.last - home::button::kPapers.first + 1, home_units);

  std::map<int, std::set<int>> kinds_at;  // slot: the kinds that opened it
  for (int v = std::numeric_limits<int16_t>::min(); v <= std::numeric_limits<int16_t>::max(); ++v) {
    const auto kind = static_cast<SessionKind>(v);
    const std::optional<KindRow> row = FindKindRow(kind);
    if (!row) continue;
    const bool own = row->slot.from == KindSlot::kOwn;
    // The bar's title, the score report and the ends read the paper or unit the plan keeps.
    const bool keeps = row->keeps != KeptList::kNone;
    std::set<int> slots;  // an own kind's, each paper or unit its own
    const int lists = own ? row->slot.count : home_lists;
    for (int list = 0; list < lists; ++list) {
      SessionRequest request;
      request.kind = kind;
      request.list = static_cast<int16_t>(list);
      request.source = QuestionSource::kWholeUnit;  // nothing is written: the start only names the slot
      request.questionCount = 0;
      request.tag = "start";
      BeginSession(request);
      const int slot = plan().slot();
      const std::string where = "kind " + std::to_string(v) + " with paper or unit " + std::to_string(list) +
                                " opens slot " + std::to_string(slot);
      EXPECT_GE(slot, 0) << where;
      EXPECT_LE(slot, kLastSlot) << where;
      if (kind == SessionKind::kUnitAll) {
        EXPECT_EQ(slot, kFirstUnitSlot + list) << where << ", not the unit's own files";
      } else {
        EXPECT_LT(slot, kFirstUnitSlot) << where << ", a unit's installed files";
      }
      if (!own) {
        EXPECT_EQ(slot, kSharedSlot) << where << ", not the assembled slot";
      }
      if (keeps) {
        EXPECT_EQ(plan().listIndex(), list) << where << ", which does not keep its paper or unit";
      }
      if (own) {
        EXPECT_TRUE(slots.insert(slot).second) << where << ", which another of its papers or units has";
      }
      kinds_at[slot].insert(v);
    }
  }
  for (const auto& [slot, kinds] : kinds_at) {
    if (kinds.size() < 2) continue;
    std::string names;
    for (int k : kinds) names += " " + std::to_string(k);
    EXPECT_EQ(slot, kSharedSlot) << "kinds" << names << " share slot " << slot;
  }
  for (int u = 0; u < home_units; ++u)
    EXPECT_EQ(kinds_at[kFirstUnitSlot + u], std::set<int>{static_cast<int>(SessionKind::kUnitAll)}) << "unit " << u;
  EXPECT_EQ(kinds_at[kSharedSlot].count(static_cast<int>(SessionKind::kFixedPaper)), 1u) << "fixed paper 19";

  SessionRequest last_paper;
  last_paper.kind = SessionKind::kFixedPaper;
  last_paper.list = 19;
  last_paper.source = QuestionSource::kWholeUnit;
  last_paper.questionCount = 0;
  last_paper.tag = "start";
  BeginSession(last_paper);
  EXPECT_EQ(plan().stepFile(), Data("288819.mxy"));
  EXPECT_EQ(plan().indexFile(), Data("288869.mxy"));
}

// Assembled, numbered from the unit or prepared, the questions' first lines follow their records.
TEST_F(SessionStartTest, CodesAndFirstLinesComeFromWhereTheQuestionsAre) {
  struct Case {
    QuestionSource source;
    SessionKind kind;
    const char* codes;
    std::vector<int16_t> want_codes;
    std::vector<int32_t> want_first_lines;  // questions 1 to 3
  } cases[] = {
      {QuestionSource::kAssembled, SessionKind::kWrongAll, "03020301", {302, 301}, {1, 4, 6}},
      {QuestionSource::kWholeUnit, SessionKind::kUnitAll, "", {301, 302}, {1, 3, 6}},
      {QuestionSource::kPrepared, SessionKind::kPaperWrong, "03020301", {302, 301}, {1, 4, 6}},
  };
  for (const Case& c : cases) {
    // A prepared session's files are its caller's: here those an assembly would write.
    Write(InstallName(frame::SlotIndexFile(19)), {"030203Two", "030102One"});
    Write(InstallName(frame::SlotStepFile(19)), {"b1", "b2", "b3", "a1", "a2"});
    SessionRequest request;
    request.kind = c.kind;
    request.list = 3;
    request.source = c.source;
    request.codes = c.codes;
    if (c.source == QuestionSource::kWholeUnit) request.questionCount = 2;
    std::vector<std::string> seen;
    request.onIndexLine = [&](const IndexLine& line) { seen.push_back(line.Line()); };
    BeginSession(request);
    for (size_t i = 0; i < c.want_codes.size(); ++i)
      EXPECT_EQ(plan().question(static_cast<long>(i) + 1).code, c.want_codes[i]) << static_cast<int>(c.source);
    for (size_t i = 0; i < c.want_first_lines.size(); ++i)
      EXPECT_EQ(plan().question(static_cast<long>(i) + 1).firstLine, c.want_first_lines[i]) << static_cast<int>(c.source);
    // Only a prepared session hands its index lines on.
    EXPECT_EQ(seen.size(), c.source == QuestionSource::kPrepared ? 2u : 0u);
  }
}

// Marks come from the SessionRequest's characters and then its fill; a "T" starts completed, a
// bookmarked code gets its bit on top; positions past those marked keep the earlier session's.
TEST_F(SessionStartTest, MarksStatusesAndBookmarksFollowTheRequest) {
  Write(InstallName(frame::BookmarkListFile()), {"03010999"});
  struct Case {
    const char* marks;
    const char* past_end;
    long positions;  // 0: the question count (2)
    std::vector<std::string> want_marks;  // positions 1 to 3
    std::vector<int16_t> want_status;
  } cases[] = {
      {"", "F", 0, {"F", "F", "old"}, {0, 2, kStatusOpened}},
      {"", "T", 0, {"T", "T", "old"}, {4, 6, kStatusOpened}},
      {"TF", "", 3, {"T", "F", ""}, {4, 2, 0}},
      {"FT", "", 0, {"F", "T", "old"}, {0, 6, kStatusOpened}},
  };
  for (const Case& c : cases) {
    for (long i = 1; i <= 3; ++i) {
      editPlan().SetDoneMark(i, "old");
      editPlan().SetStatus(i, kStatusOpened);
    }
    SessionRequest request;
    request.kind = SessionKind::kBookmarksAll;
    request.codes = "03020301";
    request.marks = c.marks;
    request.marksPastEnd = c.past_end;
    if (c.positions) request.markedPositions = c.positions;
    BeginSession(request);
    for (long i = 1; i <= 3; ++i) {
      EXPECT_EQ(plan().question(i).doneMark, c.want_marks[static_cast<size_t>(i - 1)]) << c.marks << c.past_end << " " << i;
      EXPECT_EQ(plan().question(i).status, c.want_status[static_cast<size_t>(i - 1)]) << c.marks << c.past_end << " " << i;
    }
  }
}

// The hook runs with the questions marked and before their statuses, so whatever it opens
// starts unopened; a prepared session's failure is not caught.
TEST_F(SessionStartTest, TheHookRunsBeforeTheStatusesAndAPreparedFailureStopsTheStart) {
  Write(InstallName(frame::SlotIndexFile(19)), {"030102One"});
  Write(InstallName(frame::SlotStepFile(19)), {"a1", "a2"});
  SessionRequest request;
  request.kind = SessionKind::kPaperWrong;
  request.list = 2;
  request.source = QuestionSource::kPrepared;
  request.codes = "0301";
  std::string mark_seen;
  request.beforeOpening = [&] {
    mark_seen = plan().question(1).doneMark;
    MarkOpened(1);
  };
  BeginSession(request);
  EXPECT_EQ(mark_seen, "F");
  EXPECT_EQ(plan().question(1).status, 0);
  EXPECT_EQ(plan().question(2).firstLine, 3);

  // Every position taken: the first line after the last question has no place.
  std::string codes;
  for (long i = 1; i <= SessionPlan::kMaxQuestions; ++i) codes += "0301";
  Write(InstallName(frame::SlotIndexFile(19)), std::vector<std::string>(SessionPlan::kMaxQuestions, "030102One"));
  request.codes = codes;
  request.beforeOpening = nullptr;
  EXPECT_THROW(BeginSession(request), platform::Failure);
  EXPECT_EQ(reports_, "");
}

}  // namespace
}  // namespace xpexam::desktop
