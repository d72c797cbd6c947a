// The step-code set-up, the completion of a question on its final record, the advance, the
// automatic step, and the loads that a check completes from inside.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "desktop/hooks.h"
#include "desktop/step_record.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "forms/pictures.h"
#include "tests/desktop/desktop_fixture.h"

namespace xpexam::desktop {
namespace {

using testing::DesktopTest;
using testing::StepLine;

// Adds only ShowQuestion to the desktop fixture, so tests that check the question bar's captions
// start a question through the bar rather than through Load.
class StepAdvanceTest : public DesktopTest {
 protected:
  // Starts the cursor's question as the question bar does: the deferred load a tick later.
  void ShowQuestion() {
    Act(Bar()).LoadQuestion();
    // The bar's load is deferred, so the headless clock moves 100 ms and Pump runs it; without
    // both, the desk would still hold the previous record when the caller asserts.
    in_.Wait(100);
    forms::Pump();
  }
};

TEST_F(StepAdvanceTest, AClickQuestionWalkedToItsFinalRecord) {
  for (const char* id : {"100001", "100002", "100003"}) Picture(id);
  // Field 66 is the click box as four five-digit twip values: record 1's "01500015000120000600" is
  // left 1500, top 1500, 1200 wide, 600 high. Record 2 names picture 888888, which is never
  // registered.
  Steps({StepLine({{8, "0001"}, {12, "100001"}, {18, "0030000300100002"}, {66, "01500015000120000600"}}),
         StepLine({{8, "0001"}, {12, "888888"}, {66, "04500030000090000450"}}),
         StepLine({{8, "9999"}, {12, "100003"}}),
         StepLine({{8, "0001"}, {12, "100001"}, {66, "01500015000120000600"}})});
  // Question 1 owns records 1 to 3, so record 3's "9999" is its final record; question 2 owns
  // record 4.
  Questions({3, 1});
  desktop::editPlan().SetDoneMark(1, "F");
  Desk().Show();
  ShowQuestion();
  auto& d = Desk();
  ASSERT_EQ(desktop::cursor().step(), 1);
  EXPECT_EQ(Ui(Bar()).LblBiao.Caption(), "XP 1单元1/2题(未完成)");
  EXPECT_EQ(Ui(Bar()).LblUnit.Caption(), "未完成的题目 1 2");

  // A click beside the box, a right click and a shifted click do nothing.
  in_.Click(PxX(3000), PxY(3000));
  in_.Wait(600);
  in_.Click(PxX(1600), PxY(1600), forms::kRightButton);
  in_.Wait(600);
  in_.Click(PxX(1600), PxY(1600), forms::kLeftButton, forms::kShiftMask);
  in_.Wait(600);
  // A single pump after all three gestures runs anything they queued, so step 1 here shows none of
  // them advanced.
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 1);

  // (1600, 1600) lies inside record 1's box, which spans 1500 to 2700 across and 1500 to 2100
  // down.
  in_.Click(PxX(1600), PxY(1600));
  in_.Wait(600);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
  // Record 2's picture 888888 was never registered, and the expected background stays 100001 from
  // record 1.
  EXPECT_EQ(forms::PictureId(d.Picture()), "100001");
  // Label1 now marks record 2's box "04500030000090000450", whose left edge is 4500.
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Left(), 4500);
  EXPECT_FALSE(Ui(d).LblSuccess.Visible());

  // (4600, 3100) lies inside record 2's box, which spans 4500 to 5400 across and 3000 to 3450
  // down.
  in_.Click(PxX(4600), PxY(3100));
  in_.Wait(600);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 3);
  EXPECT_EQ(d.Step().StepCode(), "9999");
  EXPECT_EQ(forms::PictureId(d.Picture()), "100003");
  EXPECT_TRUE(Ui(d).LblSuccess.Visible());
  EXPECT_EQ(desktop::plan().question(1).status, 5);  // opened and completed
  EXPECT_EQ(Ui(Bar()).LblUnit.Caption(), "未完成的题目 2");
  EXPECT_EQ(Ui(Bar()).LblBiao.Caption(), "XP 1单元1/2题(已完成)");
  // Record 3 has no field 66, and Label1 is expected hidden on it.
  EXPECT_FALSE(Ui(d).Label1.Visible());

  // The final record confirmed or loaded again adds nothing more and stays where it is.
  Act(d).AdvanceStep();
  // Load's argument counts steps within the cursor's question, so 3 reloads question 1's final
  // record.
  Load(3);
  EXPECT_EQ(desktop::cursor().step(), 3);
  EXPECT_EQ(desktop::plan().question(1).status, 5);
  EXPECT_EQ(desktop::plan().question(1).resumeStep, 3);
}

TEST_F(StepAdvanceTest, AQuestionShownAgainResumesAtItsStepWithItsPictures) {
  for (const char* id : {"100001", "100002", "200001"}) Picture(id);
  Steps({StepLine({{8, "0001"}, {12, "100001"}, {18, "0030000300100002"}}),
         StepLine({{8, "0001"}, {12, "888888"}, {18, "0060000600888888"}}),
         StepLine({{8, "9999"}}),
         StepLine({{8, "0001"}, {12, "200001"}}),
         StepLine({{8, "9999"}})});
  // Question 1 owns records 1 to 3 and question 2 owns records 4 and 5, so question 2's first step
  // is record 4 with picture 200001.
  Questions({3, 2});
  auto& d = Desk();
  ShowQuestion();
  Act(d).AdvanceStep();
  // Confirming step 1 stores step 2 as the question's resume point, which the return to question 1
  // below relies on.
  ASSERT_EQ(desktop::plan().question(1).resumeStep, 2);

  desktop::editCursor().GoToQuestion(2);
  ShowQuestion();
  EXPECT_EQ(forms::PictureId(d.Picture()), "200001");
  EXPECT_EQ(Ui(d).Image1.Picture(), nullptr);  // step 1 starts without overlays

  desktop::editCursor().GoToQuestion(1);
  ShowQuestion();
  EXPECT_EQ(desktop::cursor().step(), 2);
  EXPECT_EQ(forms::PictureId(d.Picture()), "100001");
  // Step 2 names overlay picture 888888, which is never registered, yet the expected overlay is
  // step 1's 100002 at step 2's left of 600.
  EXPECT_EQ(forms::PictureId(Ui(d).Image1.Picture()), "100002");
  EXPECT_DOUBLE_EQ(Ui(d).Image1.Left(), 600);
  EXPECT_TRUE(Ui(d).Image1.Visible());
}

TEST_F(StepAdvanceTest, TheHintButtonShowsTheHintUntilTheNextQuestion) {
  Steps({StepLine({{8, "0001"}, {66, "01000010000100001000"}, {112, "0100001000"}}), StepLine({{8, "0001"}}),
         StepLine({{8, "0001"}})});
  Questions({2, 1});
  auto& d = Desk();
  ShowQuestion();
  ASSERT_FALSE(Ui(d).Shape1.Visible());
  // The hint button switches the run mode to practice with hints. The loop below then expects all
  // four hint controls visible on the current step.
  Ui(Bar()).CmdGN[session::bar_button::kHints].Click();
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPracticeWithHints);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Ui(d).LHelp, &Ui(d).Shape1, &Ui(d).Shape2, &Ui(d).Shape4})
    EXPECT_TRUE(c->Visible()) << c->Name();
  Act(d).AdvanceStep();
  // Inside the same question the hint mode stays on through the advance.
  EXPECT_TRUE(Ui(d).Shape1.Visible());
  desktop::editCursor().GoToQuestion(2);
  ShowQuestion();
  // Moving to another question returns the run mode to plain practice and hides the hint controls.
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_FALSE(Ui(d).Shape1.Visible());
  EXPECT_FALSE(Ui(d).LHelp.Visible());
}

TEST_F(StepAdvanceTest, InAnExamTheFinalRecordCompletesSilently) {
  Steps({StepLine({{8, "9999"}})});
  Questions({1, 1, 1});
  desktop::editPlan().SetRunMode(desktop::RunMode::kTimedExam);
  desktop::editPlan().SetStatus(3, 6);  // bookmarked and completed earlier
  // The caption is set by hand; the check below expects completion in an exam to leave it as
  // written, unlike practice, where test one saw it changed.
  Ui(Bar()).LblBiao.SetCaption("XP 1套第1题(0101)");
  Load(1);
  EXPECT_FALSE(Ui(Desk()).LblSuccess.Visible());
  EXPECT_EQ(desktop::plan().question(1).status, desktop::kStatusOpened + desktop::kStatusCompleted);
  // Question 3 already carries status 6, so only question 2 stays in the unfinished list.
  EXPECT_EQ(Ui(Bar()).LblUnit.Caption(), "未完成的题目 2");
  EXPECT_EQ(Ui(Bar()).LblBiao.Caption(), "XP 1套第1题(0101)");
}

TEST_F(StepAdvanceTest, WithEveryQuestionCompletedTheListIsItsPrefixAlone) {
  Steps({StepLine({{8, "9999"}})});
  Questions({1, 1});
  // Question 2 is given status 7 beforehand. Once question 1 completes, the caption keeps its
  // prefix with no number after it.
  desktop::editPlan().SetStatus(2, 7);
  Load(1);
  EXPECT_EQ(Ui(Bar()).LblUnit.Caption(), "未完成的题目");
}

// The desktop marks the plan itself and only then tells whoever listens, once each time the final
// record is loaded or confirmed: the listener finds the question completed, done earlier or not.
TEST_F(StepAdvanceTest, ThePlanIsMarkedBeforeTheCompletionIsTold) {
  Steps({StepLine({{8, "9999"}}), StepLine({{8, "9999"}})});
  Questions({1, 1});
  desktop::editPlan().SetStatus(2, desktop::kStatusBookmarked + desktop::kStatusCompleted);
  std::vector<std::pair<int16_t, int16_t>> told;  // the question and its status when told
  // The hook reads the status at the moment it is called, so a completion told before the plan was
  // marked would record a status without the completed part.
  desktop::gDesktopHooks.onQuestionCompleted = [&] {
    const int16_t k = desktop::cursor().question();
    told.emplace_back(k, desktop::plan().question(k).status);
  };
  Load(1);
  Act(Desk()).AdvanceStep();
  desktop::editCursor().GoToQuestion(2);
  // This is question 2's first step, the file's second record. Its earlier status is kept as it
  // is, with no opened mark added, yet the completion is still told.
  Load(1);
  const std::vector<std::pair<int16_t, int16_t>> want = {
      {1, desktop::kStatusOpened + desktop::kStatusCompleted},
      {1, desktop::kStatusOpened + desktop::kStatusCompleted},
      {2, desktop::kStatusBookmarked + desktop::kStatusCompleted}};
  EXPECT_EQ(told, want) << "loaded, confirmed, and loaded when done earlier";
}

TEST_F(StepAdvanceTest, AutomaticStepsAdvanceOnePerSecond) {
  Steps({StepLine({{8, "8888"}}), StepLine({{8, "8888"}}), StepLine({{8, "0001"}}), StepLine({{8, "9999"}})});
  Questions({4});
  Load(1);
  // Timer3 drives the automatic "8888" steps.
  EXPECT_TRUE(Ui(Desk()).Timer3.Enabled());
  // At 999 ms nothing has moved; the single millisecond after it brings the advance, so the period
  // is exactly 1000 ms.
  in_.Wait(999);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 1);
  in_.Wait(1);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 2);
  in_.Wait(1000);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 3);
  // Step 3's "0001" is not automatic, so the timer is off, and the five quiet seconds below keep
  // the cursor there.
  EXPECT_FALSE(Ui(Desk()).Timer3.Enabled());
  in_.Wait(5000);
  forms::Pump();
  EXPECT_EQ(desktop::cursor().step(), 3);
}

TEST_F(StepAdvanceTest, AnAutomaticStepBeforeTheFinalRecordCompletesTheQuestionByItself) {
  Steps({StepLine({{8, "8888"}}), StepLine({{8, "9999"}})});
  Load(1);
  in_.Wait(1000);
  forms::Pump();
  // The automatic step moves onto "9999", and that load completes the question without any click.
  EXPECT_EQ(desktop::plan().question(1).status, desktop::kStatusOpened + desktop::kStatusCompleted);
  EXPECT_FALSE(Ui(Desk()).Timer3.Enabled());
}

struct UnreadableCase {
  const char* name;
  std::vector<int> counts;  // records per question; empty: not laid down
  int records;              // records written for question 1 (all "0001"), then one "9999"
  friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

class UnreadableNextTest : public StepAdvanceTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableNextTest, TheQuestionNeitherAdvancesNorCompletes) {
  const UnreadableCase c = GetParam();
  // With no counts, the file ends after these records. Otherwise a "9999" follows, which the split
  // {2, 1} gives to question 2.
  std::vector<std::string> lines(static_cast<size_t>(c.records), StepLine({{8, "0001"}}));
  if (!c.counts.empty()) lines.push_back(StepLine({{8, "9999"}}));
  Steps(lines);
  if (!c.counts.empty()) Questions(c.counts);
  // Loads question 1's last own record in both cases; the next record is either past the file's
  // end or another question's.
  Load(static_cast<int16_t>(c.records));
  // The current line is kept so the check can show the advance did not replace the loaded record,
  // as well as not moving the cursor.
  const std::string line = Desk().Step().Line();
  Act(Desk()).AdvanceStep();
  EXPECT_EQ(desktop::cursor().step(), c.records);
  EXPECT_EQ(Desk().Step().Line(), line);
  EXPECT_EQ(desktop::plan().question(1).status, desktop::kStatusOpened);
}

INSTANTIATE_TEST_SUITE_P(Records, UnreadableNextTest,
                         ::testing::Values(
                             // The file ends before the question's final record.
                             UnreadableCase{"PastTheEndOfTheFile", {}, 2},
                             // The next record is the next question's final record.
                             UnreadableCase{"PastTheQuestionsOwnRecords", {2, 1}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepAdvanceTest, AMissingStepFileMakesTheAdvanceDoNothing) {
  Steps({StepLine({{8, "0001"}})});
  Load(1);
  // The file is removed after the load, so only the advance meets the missing file.
  std::filesystem::remove(desktop::plan().stepFile());
  Act(Desk()).AdvanceStep();
  EXPECT_EQ(desktop::cursor().step(), 1);
}

// The checks that run inside a load: the list's own, and the password check as the typing checks have it.
struct ReentrantCase {
  const char* name;
  std::string first;  // the record that completes inside its own load
  friend void PrintTo(const ReentrantCase& c, std::ostream* os) { *os << c.name; }
};

class ReentrantTest : public StepAdvanceTest, public ::testing::WithParamInterface<ReentrantCase> {};

TEST_P(ReentrantTest, ACompletionInsideTheLoadLeavesTheNextStepAsItsOwnLoadMadeIt) {
  Texts({"甲|乙|丙", "next step", "abc"});
  Steps({GetParam().first, StepLine({{8, "0001"}, {66, "01000010000100001000"}, {112, "0200002000"}, {122, "002"}}),
         StepLine({{8, "9999"}})});
  auto& d = Desk();
  // Text1 already holds "abc", the third text line, before the load. Each first record's check
  // therefore finds its answer at once and advances while its own load is still running.
  Ui(d).Text1.SetText("abc");
  Ui(d).Text1.SetVisible(true);
  Load(1);
  // The initial text answers the step: the rest reads what the next step's load left.
  ASSERT_EQ(desktop::cursor().step(), 2);
  // Record 2's code "0001" is read as the number 1.
  EXPECT_EQ(Vars(d).mStepCode, 1);
  EXPECT_EQ(Ui(d).LHelp.Caption(), "next step");
  // What the interrupted load would have done after the check stays undone.
  EXPECT_FALSE(Ui(d).Text2.Visible());
  EXPECT_FALSE(Ui(d).LstLA.Visible());
  EXPECT_EQ(Ui(d).LblXXK[0].Caption(), "");
  // 1000 is the width in record 2's field 66, so the shape comes from record 2's own load.
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Width(), 1000);
  EXPECT_FALSE(Ui(d).LHelp.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReentrantTest,
    ::testing::Values(ReentrantCase{"Password", StepLine({{8, "0021"}, {109, "003"}, {112, "0100001000"}, {122, "001"}})},
                      ReentrantCase{"List", StepLine({{8, "L001"}, {106, "001001"}, {112, "0100001000"}, {122, "001"}})},
                      ReentrantCase{"Location", StepLine({{8, "K202"}, {112, "0100001000"}, {122, "001"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepAdvanceTest, AListStepShowsItsEntriesAndTheInitialOne) {
  Texts({"甲|乙|丙"});
  Steps({StepLine({{8, "L001"}, {106, "000002"}})});
  auto& d = Desk();
  Ui(d).Text1.Move(1000, 2000, 3000, 900);
  Ui(d).Text1.SetVisible(true);
  Load(1);
  EXPECT_TRUE(Ui(d).LstLA.Visible());
  // The list takes Text1's place: Text1 is hidden, and the list takes its top and its width
  // through LblXXK[0].
  EXPECT_FALSE(Ui(d).Text1.Visible());
  EXPECT_EQ(Ui(d).LstLA.Items(), (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_EQ(Ui(d).LstLA.ListIndex(), 0);
  EXPECT_EQ(Ui(d).LblXXK[0].Caption(), "甲");
  EXPECT_DOUBLE_EQ(Ui(d).LblXXK[0].Width(), 3000);
  EXPECT_DOUBLE_EQ(Ui(d).LstLA.Top(), 2000);
}

TEST_F(StepAdvanceTest, ALocationStepPlacesTheListAtTheAnswerBox) {
  Steps({StepLine({{8, "K305"}}), StepLine({{8, "0001"}})});
  auto& d = Desk();
  Ui(d).Text1.Move(1000, 2000, 3000, 900);
  Load(1);
  EXPECT_TRUE(Ui(d).PicList.Visible());
  // The location list is placed at Text1's left and top, 1000 and 2000.
  EXPECT_DOUBLE_EQ(Ui(d).PicList.Left(), 1000);
  EXPECT_DOUBLE_EQ(Ui(d).PicList.Top(), 2000);
  Load(2);
  // Loading a record of another family hides the location list again.
  EXPECT_FALSE(Ui(d).PicList.Visible());
}

struct PromptCase {
  const char* code;
  const char* prompt;
  friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.code; }
};

class TypingPromptTest : public StepAdvanceTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(TypingPromptTest, TheHintLabelAsksForTheAnswer) {
  Texts({"报告|report"});
  const PromptCase c = GetParam();
  Steps({StepLine({{8, c.code}, {112, "0100001000"}, {122, "001"}})});
  Load(1);
  EXPECT_EQ(Ui(Desk()).LHelp.Caption(), c.prompt);
  // Only the cell step "0028" shows the edit bar Text4.
  EXPECT_EQ(Ui(Desk()).Text4.Visible(), std::string(c.code) == "0028");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TypingPromptTest,
    ::testing::Values(PromptCase{"0020", "输入 报告"}, PromptCase{"0021", "输入 报告"}, PromptCase{"0025", "输入 报告"},
                      PromptCase{"0027", "输入 报告"}, PromptCase{"0024", "输入 报告 并按回车键"},
                      PromptCase{"0023", "请选中 报告"}, PromptCase{"0026", "输入 报告 并点击红色方框处"},
                      PromptCase{"0028", "在单元格或编辑栏中输入 报告|report 并按回车键或点红色方框处"},
                      PromptCase{"0022", "报告|report"}, PromptCase{"0001", "报告|report"}));

TEST_F(StepAdvanceTest, AnEmptyHintPromptsWithItsTwoBlanks) {
  // Hint line "000" gives no text.
  Steps({StepLine({{8, "0024"}, {112, "0100001000"}, {122, "000"}})});
  Load(1);
  // The empty hint becomes two blanks, framed by the prompt's own spaces, which gives four spaces
  // in all.
  EXPECT_EQ(Ui(Desk()).LHelp.Caption(), "输入    并按回车键");
}

TEST_F(StepAdvanceTest, TheEditBarOfACellStep) {
  Steps({StepLine({{8, "0028"}})});
  Load(1);
  auto& t4 = Ui(Desk()).Text4;
  EXPECT_TRUE(t4.Visible());
  // The edit bar takes fixed twip geometry and an 11-point font; no field of this record supplies
  // them.
  EXPECT_DOUBLE_EQ(t4.Left(), 2835);
  EXPECT_DOUBLE_EQ(t4.Top(), 1560);
  EXPECT_DOUBLE_EQ(t4.Width(), 8865);
  EXPECT_DOUBLE_EQ(t4.Height(), 255);
  EXPECT_DOUBLE_EQ(t4.FontSize(), 11);
}

struct FrameCase {
  const char* name;
  const char* parameter;  // 125-134
  bool framed;
  friend void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.parameter; }
};

class MenuBarFrameTest : public StepAdvanceTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(MenuBarFrameTest, TheYellowFrameMarksOnlyAMenuTarget) {
  // Field 125 holds ten digits, the parameter field that the frame cases vary.
  Steps({StepLine({{8, "7000"}, {125, GetParam().parameter}})});
  Load(1);
  auto& s = Ui(Desk()).Shape2;
  if (GetParam().framed) {
    EXPECT_DOUBLE_EQ(s.Left(), 0);
    EXPECT_DOUBLE_EQ(s.Top(), 405);
    EXPECT_DOUBLE_EQ(s.Width(), 9000);
    EXPECT_DOUBLE_EQ(s.Height(), 315);
  } else {
    // An unframed Shape2 is parked off-screen at left -2, top 1 and width 1.
    EXPECT_DOUBLE_EQ(s.Left(), -2);
    EXPECT_DOUBLE_EQ(s.Top(), 1);
    EXPECT_DOUBLE_EQ(s.Width(), 1);
  }
}

// Of the four parameters, only "1070000000" is expected to frame the bar.
INSTANTIATE_TEST_SUITE_P(Parameters, MenuBarFrameTest,
                         ::testing::Values(FrameCase{"Target", "1070000000", true},
                                           FrameCase{"BarWithoutTarget", "1111100000", false},
                                           FrameCase{"Zero", "0000000000", false},
                                           FrameCase{"PopupPosition", "0015000300", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepAdvanceTest, MenuAndHandleStepsShrinkTheirBoxesToTakeNoClick) {
  Steps({StepLine({{8, "7000"}, {66, "01000010000100001000"}}),
         StepLine({{8, "8002"}, {66, "01000010000100001000"}, {177, "01000010000100001000"}})});
  auto& d = Desk();
  Load(1);
  // Step "7000" shrinks Label1 to 1 by 1 and parks Shape1 at -2, even though field 66 gives a
  // 1000-twip box.
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Width(), 1);
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Height(), 1);
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Left(), -2);
  Load(2);
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Width(), 1);
  // Handle step "8002" shrinks Label4, the box from field 177, to height 1. Its screen rectangle
  // becomes empty, so it can take no click.
  EXPECT_DOUBLE_EQ(Ui(d).Label4.Height(), 1);
  EXPECT_TRUE(Ui(d).Label4.ScreenRect().Empty());
}

}  // namespace
}  // namespace xpexam::desktop
