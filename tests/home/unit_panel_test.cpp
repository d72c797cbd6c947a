// The unit panel of the home screen: its build, choosing units, pages and filters, and the
// start of unit practice with the session it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "forms/pictures.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/message_box.h"
#include "session/session_exit.h"
#include "session/sign_in.h"
#include "home/home_screen.h"
#include "desktop/session_files.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/home/home_screen_fixture.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/support/installation.h"
#include "tests/support/file_names.h"

namespace xpexam::home {
namespace {

using testing::HomeScreenTest;
using desktop::testing::StepLine;

// UnitButtonCaption writes the unit's number from 1, a dot and the title, padded with blanks or
// cut to 25 columns, where a double-byte character takes two columns. For example, unit 0 with
// "文件管理" gives 2 columns for "1.", 8 for the title and 15 blanks, which makes 25; unit 11 with an
// empty title gives "12." and 22 blanks.
TEST(UnitButtonCaption, AlwaysTwentyFiveColumns) {
  struct Case {
    int unit;
    const char* title;
    std::string caption;
  };
  const Case cases[] = {
      {0, "文件管理", "1.文件管理" + std::string(15, ' ')},
      {11, "", "12." + std::string(22, ' ')},
      // Column 24 reached in front of a double-byte character: a blank ends the caption.
      {0, "abcdefghijklmnopqrstuv文字", "1.abcdefghijklmnopqrstuv "},
      // A double-byte character over columns 24 and 25 stays whole.
      {0, "abcdefghijklmnopqrstu文字", "1.abcdefghijklmnopqrstu文"},
      {0, "abcdefghijklmnopqrstuvwxyz", "1.abcdefghijklmnopqrstuvw"},
  };
  // The title is streamed with each failure so that a failing case can be told apart.
  for (const Case& c : cases) EXPECT_EQ(UnitButtonCaption(c.unit, c.title), c.caption) << c.title;
}

// With no unit chosen, CurUnit is -1 and the counters cover the whole bank: 11 questions, split as
// 6 and 5. The return button 49 stays disabled until a unit is chosen.
TEST_F(HomeScreenTest, BuildShowsAllUnitsOnPageOne) {
  FrmFengmian& home = Home();
  EXPECT_EQ(home.CurUnit(), -1);
  EXPECT_EQ(home.UnitFilter(), 0);
  EXPECT_FALSE(Ui(home).ClickBotn[49].Enabled());
  EXPECT_EQ(Ui(home).LblUnitDQCAP[1].Caption(), "所有题库中题目");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[2].Caption(), "11题");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[3].Caption(), "6题");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[4].Caption(), "5题");
  // The bank has four units, so page one shows units 1 to 4 and the next page button is blank and
  // disabled.
  EXPECT_EQ(Ui(home).ClickBotn[47].Caption(), "1-4单元");
  EXPECT_EQ(Ui(home).ClickBotn[48].Caption(), "");
  EXPECT_FALSE(Ui(home).ClickBotn[48].Enabled());
  // Unit buttons start at 50, so button 53 holds unit 3.
  EXPECT_EQ(Ui(home).ClickBotn[53].Caption(), UnitButtonCaption(3, "单元3"));
  EXPECT_FALSE(Ui(home).ClickBotn[60].Visible());
  EXPECT_FALSE(Ui(home).PicTiKu.Visible());
  EXPECT_FALSE(Ui(home).PicTOP.Visible());
}

// Choosing unit 3 shows it as "第4单元", counted from 1, with counts 5, 3 and 2.
TEST_F(HomeScreenTest, ChoosingAUnitShowsItsProgress) {
  FrmFengmian& home = Home();
  Act(home).ClickBotn_Click(53);
  EXPECT_EQ(home.CurUnit(), 3);
  EXPECT_EQ(Ui(home).LblUnitDQCAP[1].Caption(), "第4单元 单元3");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[2].Caption(), "5题");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[3].Caption(), "3题");
  EXPECT_EQ(Ui(home).LblUnitDQCAP[4].Caption(), "2题");
  // The two bars share 3570 of height in the ratio 2:3, which follows the unit's counts of 2 and 3
  // out of 5: 1428 is 2/5 of 3570 and 2142 is 3/5.
  EXPECT_DOUBLE_EQ(Ui(home).ImgUnitC.Height(), 1428);
  EXPECT_DOUBLE_EQ(Ui(home).ImgUnitC.Top(), 4122);
  EXPECT_DOUBLE_EQ(Ui(home).ImgUnitD.Height(), 2142);
  EXPECT_DOUBLE_EQ(Ui(home).LblUnitDQCAP[3].Top(), 3408 - 240);
  EXPECT_FALSE(Ui(home).ClickBotn[53].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[49].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[52].Visible());
  EXPECT_FALSE(Ui(home).ClickBotn[54].Visible());  // beyond the bank's units
  // Filter buttons are 37 plus the filter, so 39 sets filter 2. Button 49 goes back to all units
  // and enables the unit's button again.
  Act(home).ClickBotn_Click(39);
  EXPECT_EQ(home.UnitFilter(), 2);
  Act(home).ClickBotn_Click(49);
  EXPECT_EQ(home.CurUnit(), -1);
  EXPECT_FALSE(Ui(home).ClickBotn[49].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[53].Enabled());
}

// The layout's second line ends in 00, so the fifth unit has no questions.
TEST_F(HomeScreenTest, AUnitWithoutQuestionsKeepsTheBarsAndReportsEachDivision) {
  // A fifth unit of no questions.
  Write(InstallName(frame::BankLayoutFile()), {"0105", "0202020500"});
  std::vector<std::string> reports;
  platform::SetFailureReporter([&](std::string_view tag, long number, std::string_view description) {
    reports.push_back(std::string(tag) + " " + std::to_string(number) + " " + std::string(description));
  });
  FrmFengmian& home = Home();
  const double c_height = Ui(home).ImgUnitC.Height(), d_height = Ui(home).ImgUnitD.Height();
  // This drops anything reported while building the screen, so only the click's two divisions are
  // counted.
  reports.clear();
  Act(home).ClickBotn_Click(54);
  // The reporter captures `reports` by reference, so it is removed before the vector goes out of
  // scope.
  platform::SetFailureReporter(nullptr);
  EXPECT_EQ(Ui(home).LblUnitDQCAP[2].Caption(), "0题");
  EXPECT_DOUBLE_EQ(Ui(home).ImgUnitC.Height(), c_height);
  EXPECT_DOUBLE_EQ(Ui(home).ImgUnitD.Height(), d_height);
  EXPECT_EQ(reports, (std::vector<std::string>(2, "clickbotn 11 Division by zero")));
}

TEST_F(HomeScreenTest, StartingNeedsAChosenUnit) {
  const std::string prompt = Start();
  EXPECT_EQ(prompt, "\r\n本模块共有4单元\r\n\r\n请先点击左边单元名称选择您要学习的单元，再点开始学习！");
  EXPECT_FALSE(Bar().Visible());
}

// Each filter opens its own session kind. Filter 0 opens kind 20 in slot 23 with all five
// questions. Filters 1 and 2 open kinds 5 and 6 in slot 19, with only the questions marked T or F.
// Status 4 goes with the questions marked T.
TEST_F(HomeScreenTest, StartingOpensTheSessionOfTheFilter) {
  struct Case {
    int filter;
    int kind, offset, count;
    std::vector<int> codes, statuses;
    const char* mark;
  };
  const Case cases[] = {
      {0, 20, 3, 5, {301, 302, 303, 304, 305}, {4, 4, 0, 4, 0}, nullptr},
      {1, 5, 14, 3, {301, 302, 304}, {4, 4, 4}, "T"},
      {2, 6, 13, 2, {303, 305}, {0, 0}, "F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    // Each case starts with no bar session running.
    EndBarSession();
    // The list index is reset so that the 3 checked below can only come from the chosen unit.
    desktop::editPlan().SetListIndex(0);
    FrmFengmian& home = Home();
    Act(home).ClickBotn_Click(53);
    Act(home).ClickBotn_Click(37 + c.filter);
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(static_cast<int>(desktop::plan().kind()), c.kind);
    EXPECT_EQ(desktop::plan().slot(), c.kind + c.offset);
    EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
    EXPECT_EQ(desktop::cursor().question(), 1);
    ASSERT_EQ(desktop::plan().questionCount(), c.count);
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_EQ(desktop::plan().question(i).code, c.codes[i - 1]);
      // The bar's load marks question 1 opened.
      EXPECT_EQ(desktop::plan().question(i).status, i == 1 ? (c.statuses[0] | desktop::kStatusOpened) : c.statuses[i - 1]);
      if (c.mark) {
        EXPECT_EQ(desktop::plan().question(i).doneMark, c.mark);
      }
    }
    EXPECT_EQ(desktop::plan().listIndex(), 3);
    // The step file's name ends in the slot number: slot 23 gives 288823.mxy.
    EXPECT_EQ(desktop::plan().stepFile(), frame::installation().dataPath() + (c.filter == 0 ? "288823.mxy" : "288819.mxy"));
    EXPECT_TRUE(Bar().Visible());
    EXPECT_FALSE(FrmFengmian::IsLoaded());
    Bar().Hide();
    Desk().Hide();
  }
}

TEST_F(HomeScreenTest, NoQuestionUnderTheFilterRefusesTheStart) {
  // Unit 3's line marks all five questions T, so filter 2 finds nothing to practise.
  Write(InstallName(frame::UnitProgressFile()), {"TT", "FF", "TF", "TTTTT"});
  FrmFengmian& home = Home();
  Act(home).ClickBotn_Click(53);
  Act(home).ClickBotn_Click(39);
  EXPECT_EQ(Start(), "\r\n\r\n\r\n您本部分没有未学题！");
  EXPECT_FALSE(Bar().Visible());
}

// The list holds four-digit codes of a unit and a question. Code 0001 is read from slot 20's
// files, written just above. 0309 falls back to question 5, so q5's index line and step records
// appear twice, in list order.
TEST_F(HomeScreenTest, AssembledFilesCopyTheQuestionsByteForByte) {
  Write(InstallName(frame::SlotStepFile(20)), {StepLine({{8, "9999"}, {12, "u0"}})});
  Write(InstallName(frame::SlotIndexFile(20)), {"000101甲"});
  // Question 9 of unit 3 is beyond its last line: its last question is taken.
  desktop::AssembleSessionFiles("030503020001" "0309", 19);
  EXPECT_EQ(desktop::plan().questionCount(), 4);
  EXPECT_EQ(desktop::plan().question(3).code, 1);
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(19))), GbkFile({"030502第五题", "030202第二题|两行", "000101甲", "030502第五题"}));
  const std::string q5 = StepLine({{8, "0001"}, {12, "q5"}}) + "\r\n" + StepLine({{8, "9999"}, {12, "q5"}}) + "\r\n";
  const std::string q2 = StepLine({{8, "0001"}, {12, "q2"}}) + "\r\n" + StepLine({{8, "9999"}, {12, "q2"}}) + "\r\n";
  EXPECT_EQ(Bytes(InstallName(frame::SlotStepFile(19))), q5 + q2 + StepLine({{8, "9999"}, {12, "u0"}}) + "\r\n" + q5);
}

// An empty list writes both files empty. In "07010301" unit 7 does not exist, so only 0301 is
// kept.
TEST_F(HomeScreenTest, AnEmptyListGivesEmptyFilesAndAMissingUnitIsLeftOut) {
  desktop::AssembleSessionFiles("", 19);
  EXPECT_EQ(desktop::plan().questionCount(), 0);
  EXPECT_EQ(Bytes(InstallName(frame::SlotStepFile(19))), "");
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(19))), "");
  desktop::AssembleSessionFiles("07010301", 19);
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(19))), GbkFile({"030101第一题"}));
  // Question 00 of a unit is its first question.
  desktop::AssembleSessionFiles("0300", 19);
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(19))), GbkFile({"030101第一题"}));
}

}  // namespace
}  // namespace xpexam::home
