// The score report: the score, the records of the handed-in paper, the question texts, and the
// redo of the paper's wrong questions in slot 19.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/strings.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "session/hand_in.h"
#include "session/score_report.h"
#include "session/hooks.h"
#include "session/session_exit.h"
#include "tests/session/exam_fixture.h"
#include "tests/session/hand_in_access.h"
#include "tests/session/score_report_access.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

using testing::ExamTest;

// ScoreText turns a count of completed questions into 2.5 points each and drops a trailing .0: 1
// gives 2.5, 39 gives 97.5, 40 gives 100.
TEST(ScoreText, ShortestDecimalForm) {
  EXPECT_EQ(ScoreText(0), "0");
  EXPECT_EQ(ScoreText(1), "2.5");
  EXPECT_EQ(ScoreText(39), "97.5");
  EXPECT_EQ(ScoreText(40), "100");
}

// The codes of a paper: 01NN for question NN.
std::string PaperLine() {
  std::string line;
  // For example 0101, 0102 and so on, four characters for each question up to the last.
  for (int i = 1; i <= desktop::kPaperQuestions; ++i) line += "01" + platform::ZeroPad(i, 2);
  return line;
}

class ScoreReportTest : public ExamTest {
 protected:
  // Sets up a fixed paper at list index 2, shown as paper 3. Question i has code 100 + i and every
  // question stands completed at status 5. The wrong-answer list holds 0107 with flag T, and
  // history record 2 holds a best of 90. Tests change statuses afterwards and then get the report,
  // which writes the files.
  explicit ScoreReportTest(int width = 1024, int height = 768) : ExamTest(width, height) {
    desktop::editPlan().SetSlotOffset(2);
    desktop::editPlan().SetListIndex(2);
    // The bank layout's fifth line is the paper's code line.
    Write(InstallName(frame::BankLayoutFile()), {"layout", "1", "2", "3", PaperLine(), "6"});
    std::vector<std::string> index;
    // Question i's index line is 010101 followed by its text; question 7's line carries a picture
    // field, and the report shows only its text.
    for (int i = 1; i <= desktop::kPaperQuestions; ++i) index.push_back("010101Text " + std::to_string(i));
    index[6] = "010101picture300001Picture text";
    Write(InstallName(frame::SlotIndexFile(0)), index);
    desktop::editPlan().SetIndexFile(frame::installation().dataPath() + "288850.mxy");
    for (long i = 1; i <= desktop::kPaperQuestions; ++i) {
      desktop::editPlan().SetCode(i, static_cast<int16_t>(100 + i));
      desktop::editPlan().SetStatus(i, 5);
    }
    Write(InstallName(frame::WrongListFile()), {"0107"});
    Write(InstallName(frame::WrongFlagFile()), {"T"});
    History("2025-12-01 10:00:00", "90");
  }
  // Record 2 of the paper history.
  void History(const std::string& time, const std::string& best) {
    std::vector<std::string> lines{"a", "0", "E", "b", "0", "E", time, best, "E"};
    Write(InstallName(frame::PaperHistoryFile()), lines);
  }
  // A missing file reads as <missing>, so it cannot pass for an empty one.
  std::string File(const std::string& name) { return platform::ReadFileBytes(dir_ / name).value_or("<missing>"); }
  std::vector<std::string> Lines(const std::string& name) {
    return platform::ReadTextLines(dir_ / name).value_or(std::vector<std::string>{});
  }
};

TEST_F(ScoreReportTest, WrongQuestionsGoToThePaperAndTheWrongAnswerList) {
  desktop::editPlan().SetStatus(3, 1);  // opened, not completed
  desktop::editPlan().SetStatus(7, 2);  // bookmarked, already in the wrong-answer list
  desktop::editPlan().SetExamStartTime("2026-01-01 08:00:00");
  auto& report = FrmChengji::Get();
  // Two questions are not completed, so 38 × 2.5 gives 95.
  EXPECT_EQ(Ui(report).Label1.Caption(), "第3套得分：95分");
  // Question 3 (status 1) and question 7 (status 2) both go to the paper file in paper order. 0103
  // is added after 0107 in the wrong list with flag F, 0107 keeping its T. Question 7, being
  // bookmarked, becomes the bookmark list's only entry.
  EXPECT_EQ(File(InstallName(frame::PaperWrongFile(2))), "01030107\r\n");
  EXPECT_EQ(File(InstallName(frame::WrongListFile())), "01070103\r\n");
  EXPECT_EQ(File(InstallName(frame::WrongFlagFile())), "TF\r\n");
  EXPECT_EQ(File(InstallName(frame::BookmarkListFile())), "0107\r\n");
  EXPECT_EQ(File(InstallName(frame::BookmarkFlagFile())), "F\r\n");
  const auto history = Lines(InstallName(frame::PaperHistoryFile()));
  // The history grows to 91 lines ending with an empty one. Record 2 takes the start time and 95,
  // which beats 90, and the plan's start time is reset to -1.
  ASSERT_EQ(history.size(), 91u);
  EXPECT_EQ(history[6], "2026-01-01 08:00:00");
  EXPECT_EQ(history[7], "95");
  EXPECT_EQ(history[8], "E");
  EXPECT_EQ(history[90], "");
  EXPECT_EQ(desktop::plan().examStartTime(), "-1");
  EXPECT_TRUE(Ui(report).Frame1.Visible());
  EXPECT_EQ(Ui(report).CmTNO[desktop::kPaperQuestions].Caption(), std::to_string(desktop::kPaperQuestions));

  Ui(report).CmTNO[3].Click();
  // A number button shows its question's text with the index line's leading fields removed.
  EXPECT_EQ(Ui(report).LblTiMuYQ.Caption(), "第3题： Text 3");
  Ui(report).CmTNO[7].Click();
  EXPECT_EQ(Ui(report).LblTiMuYQ.Caption(), "第7题： Picture text");
}

// An exam taken on the desktop and the bar, as a learner does: every question a click on the
// target box and its final record; questions 1 and 2 carry bookmarks from before (statuses 2
// and 6, never opened in this test), 3 to 5 are opened by the bar's next button.
class ExamBookmarksTest : public ScoreReportTest {
 protected:
  ExamBookmarksTest() {
    Desk().Show();
    Bar().Show();
    DockBar();
    // The paper's own step file, which the desktop reopens at every step.
    std::vector<std::string> steps;
    for (int i = 1; i <= desktop::kPaperQuestions; ++i) {
      // Two step lines per question, built with StepLine.
      steps.push_back(desktop::testing::StepLine({{8, "0001"}, {66, "01500015000120000600"}}));
      steps.push_back(desktop::testing::StepLine({{8, "9999"}}));
    }
    Write("data/" + std::filesystem::path(desktop::SessionStepFile()).filename().string(), steps);
    Questions(std::vector<int>(desktop::kPaperQuestions, 2));
    desktop::editPlan().SetStatus(1, 2);  // bookmarked, never opened
    desktop::editPlan().SetStatus(2, 6);  // bookmarked and completed, never opened
    for (long i = 3; i <= 5; ++i) desktop::editPlan().SetStatus(i, 0);
    desktop::editPlan().SetExamStartTime("2026-01-01 08:00:00");
    // The cursor starts at question 3, which LoadQuestion opens; questions 1 and 2 are never
    // visited.
    desktop::editCursor().GoToQuestion(3);
    Act(Bar()).LoadQuestion();
    Run();
  }
  // Waits, then lets pending events run, so each click's effects are in place before the next
  // assertion.
  void Run() {
    in_.Wait(600);
    forms::Pump();
  }
  void ClickOn(const forms::Control& c) {
    // A hidden control fails the test before any click is made; the click lands at the control's
    // centre.
    ASSERT_TRUE(c.Visible()) << c.Name();
    const forms::Rect r = c.ScreenRect();
    in_.Click(r.x + r.w / 2, r.y + r.h / 2);
    Run();
  }
  // The middle of the target box, 1500 + 600 and 1500 + 300 twips into the desktop.
  void ClickTheTarget() {
    in_.Click(PxX(2100), PxY(1800));
    Run();
  }
  void HandIn() {
    // Both Command1 clicks are arranged before the hand-in button is clicked, because the hand-in
    // raises FrmEnd1 and FrmEnd2.
    in_.Call([] { Ui(FrmEnd1::Get()).Command1.Click(); });
    in_.Call([] { Ui(FrmEnd2::Get()).Command1.Click(); });
    ClickOn(Ui(Bar()).CmdGN[bar_button::kHandIn]);
  }
};

TEST_F(ExamBookmarksTest, EveryBookmarkedQuestionJoinsTheBookmarkListAtHandIn) {
  using bar_button::kBookmark, bar_button::kClearBookmark, bar_button::kNext;
  // Reads the status from the live plan on each call, so it reflects every click so far.
  auto status = [](long i) { return desktop::plan().question(i).status; };
  // Question 3: opened and bookmarked.
  ASSERT_EQ(status(3), 1);
  ClickOn(Ui(Bar()).CmdGN[kBookmark]);
  ASSERT_EQ(status(3), 3) << "the bookmark button on an opened question";
  // Question 4: bookmarked first, then answered.
  ClickOn(Ui(Bar()).CmdGN[kNext]);
  ASSERT_EQ(desktop::cursor().question(), 4);
  ClickOn(Ui(Bar()).CmdGN[kBookmark]);
  ClickTheTarget();
  ASSERT_EQ(status(4), 7) << "an opened question bookmarked, then completed on the desktop";
  // Question 5: bookmarked, then the bookmark taken off again.
  ClickOn(Ui(Bar()).CmdGN[kNext]);
  ASSERT_EQ(desktop::cursor().question(), 5);
  ClickOn(Ui(Bar()).CmdGN[kBookmark]);
  ClickOn(Ui(Bar()).CmdGN[kClearBookmark]);
  ASSERT_EQ(status(5), 1);
  ASSERT_EQ(status(1), 2);
  ASSERT_EQ(status(2), 6);

  // Hand-in builds the bookmark list from the plan's statuses: 2, 6, 3 and 7 join it, and 1 does
  // not.
  HandIn();
  ASSERT_TRUE(FrmChengji::IsLoaded());
  // In paper order: 0101 (status 2), 0102 (6), 0103 (3), 0104 (7); not 0105, nor the others.
  EXPECT_EQ(File(InstallName(frame::BookmarkListFile())), "0101010201030104\r\n") << "the bookmark list after hand-in";
  EXPECT_EQ(File(InstallName(frame::BookmarkFlagFile())), "FFFF\r\n") << "the bookmark flags after hand-in";
}

// start is the exam's start time, old_best is the history's best beforehand, and completed is how
// many leading questions stay completed while the rest are set to status 1. time, best and label
// are what the report must write and show.
struct HistoryCase {
  const char* start;
  const char* old_best;
  int completed;
  const char* time;
  const char* best;
  const char* label;
  friend void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.start << ", best " << c.old_best << ", " << c.completed << " done"; }
};

class HistoryTest : public ScoreReportTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTest, TheTimeAndTheBestScore) {
  const HistoryCase c = GetParam();
  History("2025-12-01 10:00:00", c.old_best);
  // For example, completed 38 sets questions 39 onward to status 1, and 38 × 2.5 gives 95.
  for (long i = c.completed + 1; i <= desktop::kPaperQuestions; ++i) desktop::editPlan().SetStatus(i, 1);
  desktop::editPlan().SetExamStartTime(c.start);
  EXPECT_EQ(Ui(FrmChengji::Get()).Label1.Caption(), c.label);
  const auto history = Lines(InstallName(frame::PaperHistoryFile()));
  ASSERT_EQ(history.size(), 91u);
  EXPECT_EQ(history[6], c.time);
  EXPECT_EQ(history[7], c.best);
}

// A tie at 95, and 95 against 97.5, keep the old best, while 97.5 replaces 7. With start time -1
// the hand-in time is written, and the 100 does not replace 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryTest,
    ::testing::Values(HistoryCase{"2026-01-01 08:00:00", "95", 38, "2026-01-01 08:00:00", "95", "第3套得分：95分"},
                      HistoryCase{"2026-01-01 08:00:00", "97.5", 38, "2026-01-01 08:00:00", "97.5", "第3套得分：95分"},
                      // The answer was shown during the exam: the hand-in time, the best kept.
                      HistoryCase{"-1", "90", 40, "2026-01-01 09:00:00", "90", "第3套得分：100分"},
                      HistoryCase{"2026-01-01 08:00:00", "0", 0, "2026-01-01 08:00:00", "0", "第3套得分：0分"},
                      HistoryCase{"2026-01-01 08:00:00", "7", 39, "2026-01-01 08:00:00", "97.5", "第3套得分：97.5分"}));

TEST_F(ScoreReportTest, AllCompletedLeavesTheListsAndEmptiesThePaperFile) {
  // With every question completed, the paper file is written as one empty line, and the wrong list
  // and flags stay as the fixture wrote them.
  FrmChengji::Get();
  EXPECT_EQ(File(InstallName(frame::PaperWrongFile(2))), "\r\n");
  EXPECT_EQ(File(InstallName(frame::WrongListFile())), "0107\r\n");
  EXPECT_EQ(File(InstallName(frame::WrongFlagFile())), "T\r\n");
}

TEST_F(ScoreReportTest, ARandomPaperComesFromTheRandomListAndItsOwnRecord) {
  desktop::editPlan().SetKind(desktop::SessionKind::kRandomPaper);
  desktop::editPlan().SetSlotOffset(11);
  desktop::editPlan().SetListIndex(22);
  Write(InstallName(frame::RandomPaperListFile()), {"x", "y", "0301" + PaperLine().substr(4)});
  desktop::editPlan().SetStatus(1, 0);
  desktop::editPlan().SetExamStartTime("2026-01-01 08:00:00");
  // Only question 1, code 0301, is not completed, so 39 × 2.5 gives 97.5, headed as the random
  // paper's score.
  EXPECT_EQ(Ui(FrmChengji::Get()).Label1.Caption(), "随机题得分：97.5分");
  EXPECT_EQ(File(InstallName(frame::PaperWrongFile(22))), "0301\r\n");
  const auto history = Lines(InstallName(frame::PaperHistoryFile()));
  ASSERT_EQ(history.size(), 91u);
  EXPECT_EQ(history[66], "2026-01-01 08:00:00");
  EXPECT_EQ(history[67], "97.5");
  EXPECT_EQ(history[6], "2025-12-01 10:00:00");
}

TEST_F(ScoreReportTest, BackOpensTheHomeScreenOnThePapersTab) {
  std::vector<desktop::HomePanel> ended;
  // Replaces the hook so the test records the panel it is handed.
  gSessionHooks.onSessionEnded = [&](desktop::HomePanel panel) { ended.push_back(panel); };
  Ui(FrmChengji::Get()).Command2.Click();
  EXPECT_FALSE(FrmChengji::IsLoaded());
  EXPECT_EQ(session::sessionExit().returnPanel(), desktop::HomePanel::kPapers);
  EXPECT_EQ(ended, std::vector<desktop::HomePanel>{desktop::HomePanel::kPapers});
}

TEST_F(ScoreReportTest, ReviewReopensThePaperInPractice) {
  desktop::editPlan().SetStatus(4, 3);
  Ui(FrmChengji::Get()).Command1.Click();
  EXPECT_FALSE(FrmChengji::IsLoaded());
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_FALSE(session::sessionExit().barMayClose());
  // Review reloads the paper with the last question's done mark back at F, while question 4 keeps
  // its status 3.
  EXPECT_EQ(desktop::plan().question(desktop::kPaperQuestions).doneMark, "F");
  EXPECT_EQ(desktop::plan().question(4).status, 3);
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kFixedPaper);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_TRUE(Desk().Visible());
  EXPECT_FALSE(Ui(Bar()).TimeKS.Enabled());
  EXPECT_TRUE(Ui(Bar()).TimerREDO.Enabled());
  // The bar's right edge lines up with the desktop's.
  EXPECT_DOUBLE_EQ(Bar().Left() + Bar().Width(), Desk().Left() + Desk().Width());
}

class RedoTest : public ScoreReportTest {
 protected:
  RedoTest() {
    // Slot 23 holds codes 0301 to 0305, and slot 21 holds 0101 and 0102, each slot with its own
    // step lines.
    Write(InstallName(frame::SlotIndexFile(23)), {"030101a", "030201b", "030301c", "030401d", "030504Five"});
    Write(InstallName(frame::SlotStepFile(23)), {"u3r1", "u3r2", "u3r3", "u3r4", "u3r5", "u3r6", "u3r7", "u3r8", "u3r9"});
    Write(InstallName(frame::SlotIndexFile(21)), {"010102One", "010206Two"});
    Write(InstallName(frame::SlotStepFile(21)), {"u1r1", "u1r2", "u1r3", "u1r4", "u1r5", "u1r6", "u1r7", "u1r8"});
  }
};

TEST_F(RedoTest, TheWrongQuestionsAreAssembledIntoSlot19) {
  Write(InstallName(frame::BookmarkListFile()), {"0101"});
  auto& report = FrmChengji::Get();
  // The report has written the paper's file with no wrong answers.
  Write(InstallName(frame::PaperWrongFile(2)), {"030501010102"});
  Ui(report).Command3.Click();
  EXPECT_EQ(desktop::plan().questionCount(), 3);
  EXPECT_EQ(desktop::plan().question(1).code, 305);
  // The two digits after each code count its step lines. 0305's 04 follows four one-line
  // questions, so it takes u3r5 to u3r8. 0101's 02 takes u1r1 and u1r2, and 0102's 06 takes u1r3
  // to u1r8.
  EXPECT_EQ(Lines(InstallName(frame::SlotIndexFile(19))), (std::vector<std::string>{"030504Five", "010102One", "010206Two"}));
  EXPECT_EQ(Lines(InstallName(frame::SlotStepFile(19))), (std::vector<std::string>{"u3r5", "u3r6", "u3r7", "u3r8", "u1r1", "u1r2", "u1r3",
                                                                "u1r4", "u1r5", "u1r6", "u1r7", "u1r8"}));
  // firstLine is one past the lines before it: 4 + 1 = 5, then 4 + 2 + 1 = 7, and 13 lies one past
  // the last of the 12 lines.
  EXPECT_EQ(desktop::plan().question(2).firstLine, 5);
  EXPECT_EQ(desktop::plan().question(3).firstLine, 7);
  EXPECT_EQ(desktop::plan().question(4).firstLine, 13);
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kPaperWrong);
  EXPECT_EQ(desktop::plan().slot(), 19);
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_EQ(desktop::plan().stepFile(), frame::installation().dataPath() + "288819.mxy");
  EXPECT_EQ(desktop::plan().indexFile(), frame::installation().dataPath() + "288869.mxy");
  EXPECT_EQ(desktop::plan().question(1).status, 0);
  // Only code 101, which is in the bookmark list, starts at status 2; the others start at 0.
  EXPECT_EQ(desktop::plan().question(2).status, 2);
  EXPECT_EQ(desktop::plan().question(3).status, 0);
  EXPECT_EQ(desktop::plan().question(3).doneMark, "F");
  EXPECT_FALSE(FrmChengji::IsLoaded());
  EXPECT_TRUE(Bar().Visible());
  EXPECT_FALSE(Ui(Bar()).TimeKS.Enabled());
  // Three questions show exactly three number buttons.
  EXPECT_TRUE(Ui(Bar()).CmTNO[3].Visible());
  EXPECT_FALSE(Ui(Bar()).CmTNO[4].Visible());
}

TEST_F(RedoTest, FilesThatCannotBeWrittenLeaveThePapersSessionForItsReview) {
  auto& report = FrmChengji::Get();
  const int16_t count = desktop::plan().questionCount();
  const int16_t first = desktop::plan().question(1).code;
  const int slot = desktop::plan().slot();
  Write(InstallName(frame::PaperWrongFile(2)), {"0301"});
  // A directory in the index file's place makes that write fail.
  std::filesystem::create_directories(dir_ / InstallName(frame::SlotIndexFile(19)));  // the index file cannot be written
  EXPECT_THROW(Ui(report).Command3.Click(), platform::Failure);  // reported by the runtime
  // After the failure, the plan's count, first code and slot are as before the click, and the
  // report stays open.
  EXPECT_EQ(desktop::plan().questionCount(), count);
  EXPECT_EQ(desktop::plan().question(1).code, first);
  EXPECT_EQ(desktop::plan().slot(), slot);
  EXPECT_TRUE(FrmChengji::IsLoaded());
}

TEST_F(RedoTest, NoWrongQuestionsLeaveBothFilesEmpty) {
  auto& report = FrmChengji::Get();
  Ui(report).Command3.Click();
  // All questions completed means no wrong question: both slot-19 files are written empty rather
  // than left missing, and no number button shows.
  EXPECT_EQ(desktop::plan().questionCount(), 0);
  EXPECT_EQ(File(InstallName(frame::SlotStepFile(19))), "");
  EXPECT_EQ(File(InstallName(frame::SlotIndexFile(19))), "");
  for (int i = 1; i <= FrmTmControls::kNumbersPerPage; ++i) EXPECT_FALSE(Ui(Bar()).CmTNO[i].Visible()) << i;
}

// The panel is centred once shown; on a screen smaller than the panel its header stays in sight.
class ScoreReportLayoutTest : public ScoreReportTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Each parameter gives the screen's width and height.
  ScoreReportLayoutTest() : ScoreReportTest(GetParam().first, GetParam().second) {}
};

TEST_P(ScoreReportLayoutTest, ThePanelIsCentredButNeverAboveTheWindowsTop) {
  auto& report = FrmChengji::Get();
  report.Show();
  in_.Wait(300);
  forms::Pump();
  const forms::Rect client = report.ClientScreenRect();
  const forms::Rect panel = Ui(report).Picture1.ScreenRect();
  EXPECT_GE(panel.y, client.y) << "the header slips under the title bar";
  EXPECT_GE(panel.x, client.x);
  const int spare_w = client.w - panel.w, spare_h = client.h - panel.h;
  // Centring is checked only on an axis with room to spare, allowing one pixel for halving an odd
  // spare.
  if (spare_w > 0) {
    EXPECT_NEAR(panel.x - client.x, spare_w / 2, 1);
  }
  if (spare_h > 0) {
    EXPECT_NEAR(panel.y - client.y, spare_h / 2, 1);
  }
  // The score and the grid of questions stay inside the window.
  const forms::Rect grid = Ui(report).Frame1.ScreenRect();
  EXPECT_LE(grid.y + grid.h, client.y + client.h);
  EXPECT_LE(Ui(report).Label1.ScreenRect().y + Ui(report).Label1.ScreenRect().h, client.y + client.h);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScoreReportLayoutTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}),
                         [](const auto& info) { return "At" + std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
}  // namespace xpexam::session
