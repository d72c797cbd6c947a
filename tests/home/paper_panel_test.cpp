// The paper panel: its rows and views, the start of fixed and random papers, and drawing a new
// random paper.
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

using testing::PaperPanelTest;

TEST_F(PaperPanelTest, RowsAndViews) {
  // One history record and one wrong-answer file for paper 1; the other papers have neither.
  Write(InstallName(frame::PaperHistoryFile()), {"2026-01-02 10:20:30", "80", "E"});
  Write(InstallName(frame::PaperWrongFile(1)), {"01020103010"});
  FrmFengmian& home = Home();
  // Rows 0 to 3 are sprint papers, 4 on mock papers and 20 on random ones, as the captions show.
  EXPECT_EQ(home.LastSprintPaper(), 3);
  EXPECT_EQ(home.RandomPaperCount(), 0);
  EXPECT_EQ(Ui(home).LblShiJuanBiao[3].Caption(), "冲刺试卷四");
  EXPECT_EQ(Ui(home).LblShiJuanBiao[4].Caption(), "模拟试卷一");
  EXPECT_EQ(Ui(home).LblShiJuanBiao[22].Caption(), "随机试卷三");
  // The time is cut to minutes: the first 16 characters of the record's first line.
  EXPECT_EQ(Ui(home).LblShiJuanTime[0].Caption(), "最后考试时间：2026-01-02 10:20");
  EXPECT_EQ(Ui(home).LblShiJuanScore[0].Caption(), "80");
  // Paper 1 has no record, so its time falls back to the never-sat text.
  EXPECT_EQ(Ui(home).LblShiJuanTime[1].Caption(), "最后考试时间：您还未考试！");
  // Counted as two: the eleven characters hold two whole four-character codes, 0102 and 0103, with
  // three left over.
  EXPECT_EQ(Ui(home).LblShiJuanCuoTi[1].Caption(), "(2)");
  // No file for paper 2 shows (0).
  EXPECT_EQ(Ui(home).LblShiJuanCuoTi[2].Caption(), "(0)");
  // The first view shows the sprint rows; each row's start button is ClickBotn[70 + row].
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[70].Picture()), "l20047");
  // Button 29 switches to the mock rows 4 to 7, disabling itself and enabling 28, the sprint view.
  Act(home).ClickBotn_Click(29);
  EXPECT_EQ(ShownRows(), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_FALSE(Ui(home).ClickBotn[29].Enabled());
  EXPECT_TRUE(Ui(home).ClickBotn[28].Enabled());
  EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[74].Picture()), "l20048");
  EXPECT_FALSE(Ui(home).LblShiJuanBiao[0].Visible());
  // Button 31 shows the random rows; with no list none is shown, LblNoHis appears and button 21,
  // which draws a new paper, stays hidden.
  Act(home).ClickBotn_Click(31);
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_TRUE(Ui(home).LblNoHis.Visible());
  EXPECT_FALSE(Ui(home).ClickBotn[21].Visible());
  // Button 30 shows the picture and the draw button instead.
  Act(home).ClickBotn_Click(30);
  EXPECT_TRUE(Ui(home).ImgSuiJi.Visible());
  EXPECT_TRUE(Ui(home).ClickBotn[21].Visible());
  EXPECT_FALSE(Ui(home).LblNoHis.Visible());
}

// The caption "最好成绩：    分" has its gap 60 to 84 pixels from its left: a score stands 68
// pixels in, or ends at the gap's end when it is wider than the room there, but never starts
// before the gap.
TEST_F(PaperPanelTest, AScoreStandsAtItsPlaceOrEndsWhereTheCaptionsGapEnds) {
  const struct {
    const char* best;
    int left;  // pixels from the caption's left
  } cases[] = {{"0", 68}, {"85", 68}, {"100", 66}, {"12.5", 60}, {"97.5", 60}, {"1000.5", 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.best);
    // A single record, so the score shown is this case's.
    Write(InstallName(frame::PaperHistoryFile()), {"2026-01-02 10:20:30", c.best, "E"});
    FrmFengmian& home = Home();
    ASSERT_EQ(Ui(home).LblShiJuanScore[0].Caption(), c.best);
    // Measured on screen between row 0's score label and its caption label.
    EXPECT_EQ(Ui(home).LblShiJuanScore[0].ScreenRect().x - Ui(home).LblShiJuanSSSS[0].ScreenRect().x, c.left);
    home.Unload();
  }
}

TEST_F(PaperPanelTest, PapersTabShowsSprintPapersUntilAllReach75) {
  struct Case {
    std::vector<std::string> history;
    int view;
  };
  // No history stays on sprints, and so does a first record of 74; with the four sprint records
  // all at 75 or more the tab opens on mock papers, whatever the fifth record, a mock paper's,
  // holds.
  const Case cases[] = {
      {{}, 28},
      {{"t", "74", "E", "t", "90", "E", "t", "90", "E", "t", "90", "E"}, 28},
      {{"t", "75", "E", "t", "90", "E", "t", "90", "E", "t", "100", "E", "t", "0", "E"}, 29},
  };
  for (const Case& c : cases) {
    Write(InstallName(frame::PaperHistoryFile()), c.history);
    FrmFengmian& home = Home();
    // Button 5 opens the papers tab; the disabled view button is the one showing.
    Act(home).ClickBotn_Click(5);
    EXPECT_TRUE(Ui(home).PicKaCH.Visible());
    EXPECT_FALSE(Ui(home).ClickBotn[c.view].Enabled());
    home.Unload();
  }
}

TEST_F(PaperPanelTest, StartingAFixedPaperAssemblesItsSlot) {
  FrmFengmian& home = Home();
  // 29 switches to mock papers and 75 starts row 5.
  Act(home).ClickBotn_Click(29);
  Act(home).ClickBotn_Click(75);
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kFixedPaper);
  // A fixed paper's slot and list index both equal its row.
  EXPECT_EQ(desktop::plan().slot(), 5);
  EXPECT_EQ(desktop::plan().listIndex(), 5);
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kTimedExam);
  EXPECT_EQ(desktop::plan().questionCount(), desktop::kPaperQuestions);
  EXPECT_EQ(desktop::plan().question(4).code, 304);
  EXPECT_EQ(desktop::plan().stepFile(), frame::installation().dataPath() + "288805.mxy");
  // The index file lists the paper's questions in order, each with its code and title.
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(5))), GbkFile({"030101第一题", "030202第二题|两行", "030301第三题", "030401第四题"}));
  EXPECT_FALSE(FrmFengmian::IsLoaded());
  EXPECT_FALSE(Bar().Visible());  // the exam goes through the sign-in
  // The sign-in form is shown instead.
  EXPECT_TRUE(session::FrmLogon::Get().Visible());
}

// Every random paper the list holds starts with its own line of codes, the oldest too; the row
// after the last one is no paper.
struct RandomStartCase {
  // The random row clicked, 20 to 23.
  int row;
  int16_t first_code;  // 0: nothing starts
  // Lets googletest print a case readably in its failure messages.
  friend void PrintTo(const RandomStartCase& c, std::ostream* os) { *os << "row " << c.row << ", first code " << c.first_code; }
};

// A paper-panel fixture run once for each RandomStartCase.
class RandomPaperStartTest : public PaperPanelTest, public ::testing::WithParamInterface<RandomStartCase> {};

TEST_P(RandomPaperStartTest, EachListedPaperStartsWithItsOwnCodes) {
  const RandomStartCase c = GetParam();
  // Three papers of a single code each, so a paper's first question shows which line it was
  // started from.
  Write(InstallName(frame::RandomPaperListFile()), {"0301", "0302", "0303", ""});
  FrmFengmian& home = Home();
  ASSERT_EQ(home.RandomPaperCount(), 3);
  Act(home).ClickBotn_Click(31);
  // ClickBotn[70 + row] starts the row; row 23 has no listed paper.
  Act(home).ClickBotn_Click(70 + c.row);
  // Nothing starts: the home screen stays and no sign-in loads.
  if (c.first_code == 0) {
    EXPECT_TRUE(FrmFengmian::IsLoaded()) << "row " << c.row;
    EXPECT_FALSE(session::FrmLogon::IsLoaded()) << "row " << c.row;
    return;
  }
  ASSERT_TRUE(session::FrmLogon::IsLoaded()) << "row " << c.row << " did not start";
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kRandomPaper);
  EXPECT_EQ(desktop::plan().listIndex(), c.row);
  EXPECT_EQ(desktop::plan().question(1).code, c.first_code);
}

// Rows 20 to 22 hold the three papers; row 23 is past the list. The cases are named Row20 to
// Row23.
INSTANTIATE_TEST_SUITE_P(Rows, RandomPaperStartTest,
                         ::testing::Values(RandomStartCase{20, 301}, RandomStartCase{21, 302},
                                           RandomStartCase{22, 303}, RandomStartCase{23, 0}),
                         [](const auto& info) { return "Row" + std::to_string(info.param.row); });

TEST_F(PaperPanelTest, NewRandomPaperGoesToTheHeadOfTheList) {
  // A bank layout large enough to draw a random paper, unlike the default one the last test of
  // this file relies on.
  std::vector<std::string> layout = {"0804", "20202020"};
  for (int p = 0; p < 8; ++p) layout.push_back("0301");
  Write(InstallName(frame::BankLayoutFile()), layout);
  Write(InstallName(frame::RandomPaperListFile()), {"A", "B", "C", ""});
  // Wrong-answer files holding their paper's number, so their shift is visible.
  for (int p = 20; p <= 22; ++p) Write(InstallName(frame::PaperWrongFile(p)), {std::to_string(p)});
  FrmFengmian& home = Home();
  ASSERT_EQ(home.RandomPaperCount(), 3);
  // Button 30 shows the random view with its draw button 21, which draws a paper and starts it.
  Act(home).ClickBotn_Click(30);
  Act(home).ClickBotn_Click(21);
  EXPECT_EQ(desktop::plan().slot(), 19);
  EXPECT_EQ(desktop::plan().listIndex(), 20);
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kTimedExam);
  const auto list = platform::ReadTextLines(dir_ / InstallName(frame::RandomPaperListFile()));
  ASSERT_TRUE(list);
  // Ten lines: the new paper first, then the old lines one place down.
  ASSERT_EQ(list->size(), 10u);
  EXPECT_EQ(std::vector<std::string>(list->begin() + 1, list->begin() + 5), (std::vector<std::string>{"A", "B", "C", ""}));
  const std::string& paper = (*list)[0];
  // 160 characters: forty four-character codes.
  ASSERT_EQ(paper.size(), 160u);
  std::set<std::string> codes;
  for (size_t i = 0; i < 160; i += 4) {
    const std::string code = paper.substr(i, 4);
    codes.insert(code);
    // Each code's first two digits are below 4 and its last two run from 1 to 20; the set makes
    // sure the forty are distinct.
    EXPECT_LT(std::stoi(code.substr(0, 2)), 4);
    EXPECT_GE(std::stoi(code.substr(2, 2)), 1);
    EXPECT_LE(std::stoi(code.substr(2, 2)), 20);
  }
  EXPECT_EQ(codes.size(), 40u);
  const auto history = platform::ReadTextLines(dir_ / InstallName(frame::PaperHistoryFile()));
  ASSERT_TRUE(history);
  // Thirty records of three lines plus the end line.
  ASSERT_EQ(history->size(), 91u);
  EXPECT_EQ((*history)[60].size(), 19u);  // yyyy-mm-dd hh:mm:ss
  EXPECT_EQ((*history)[61], "0");
  EXPECT_EQ((*history)[63], "您还未考试！");
  // The wrong-answer files move down with their papers; the new paper has none.
  for (int p = 21; p <= 23; ++p) EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(p))), GbkFile({std::to_string(p - 1)}));
  // The new paper's file holds one empty line.
  EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(20))), "\r\n");
}

TEST_F(PaperPanelTest, ANewRandomPaperIsDatedWhenMadeAndTheOlderOnesKeepTheirExamTimes) {
  std::vector<std::string> layout = {"0804", "20202020"};
  for (int p = 0; p < 8; ++p) layout.push_back("0301");
  Write(InstallName(frame::BankLayoutFile()), layout);
  Write(InstallName(frame::RandomPaperListFile()), {"A", "B", "C", ""});
  // Record r was last sat on the (r + 1)th of December 2025 at 14:r:30, best score r.
  auto record = [](int r) {
    return std::vector<std::string>{"2025-12-" + platform::ZeroPad(r + 1, 2) + " 14:" + platform::ZeroPad(r, 2) + ":30",
                                    std::to_string(r), "E"};
  };
  // Thirty dated records, 90 lines.
  std::vector<std::string> before;
  for (int r = 0; r < 30; ++r) {
    const std::vector<std::string> lines = record(r);
    before.insert(before.end(), lines.begin(), lines.end());
  }
  Write(InstallName(frame::PaperHistoryFile()), before);
  FrmFengmian& home = Home();
  Act(home).ClickBotn_Click(30);
  Act(home).ClickBotn_Click(21);  // at the session clock's 2026-01-01 09:00:00
  // Records 0 to 19 unchanged, the new record 20 dated by the clock with score 0, and records 21
  // to 29 taking the old 20 to 28; the old record 29 falls off.
  std::vector<std::vector<std::string>> expected;
  for (int r = 0; r < 20; ++r) expected.push_back(record(r));
  expected.push_back({"2026-01-01 09:00:00", "0", "E"});
  for (int r = 20; r < 29; ++r) expected.push_back(record(r));
  const auto history = platform::ReadTextLines(dir_ / InstallName(frame::PaperHistoryFile()));
  ASSERT_TRUE(history);
  ASSERT_EQ(history->size(), 91u);
  for (int r = 0; r < 30; ++r) {
    const std::vector<std::string> got(history->begin() + 3 * r, history->begin() + 3 * r + 3);
    // The message shows each record as its row would, the time cut to 16 characters.
    EXPECT_EQ(got, expected[r]) << "paper row " << r << " would show 最后考试时间：" << platform::Left(got[0], 16)
                                << " best " << got[1] << " for 最后考试时间：" << platform::Left(expected[r][0], 16)
                                << " best " << expected[r][1];
  }
}

TEST_F(PaperPanelTest, ANewPaperOnAFullListMovesEveryKeptPapersWrongAnswersDown) {
  // Ten random papers: the list keeps nine of them below the new one, and the tenth's wrong
  // answers give way to the ninth's.
  std::vector<std::string> layout = {"0804", "20202020"};
  for (int p = 0; p < 8; ++p) layout.push_back("0301");
  Write(InstallName(frame::BankLayoutFile()), layout);
  // Ten papers and no empty end line: the list is already full.
  Write(InstallName(frame::RandomPaperListFile()), {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
  // Wrong-answer files 20 to 29, each holding its own number.
  for (int p = 20; p <= 29; ++p) Write(InstallName(frame::PaperWrongFile(p)), {std::to_string(p)});
  FrmFengmian& home = Home();
  ASSERT_EQ(home.RandomPaperCount(), 10);
  Act(home).ClickBotn_Click(30);
  Act(home).ClickBotn_Click(21);
  const auto list = platform::ReadTextLines(dir_ / InstallName(frame::RandomPaperListFile()));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 10u);
  EXPECT_EQ(list->back(), "I");
  // Each kept paper's file moves one row down; 29 takes 28's, overwriting J's.
  for (int p = 21; p <= 29; ++p)
    EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(p))), GbkFile({std::to_string(p - 1)})) << "paper " << p;
  // The new paper at row 20 starts with an empty file.
  EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(20))), "\r\n");
}

TEST_F(PaperPanelTest, TooFewQuestionsForARandomPaperDrawNothing) {
  FrmFengmian& home = Home();  // 11 questions in all
  // No paper is drawn: the list file is never created and the home screen stays loaded.
  Act(home).ClickBotn_Click(21);
  EXPECT_FALSE(platform::FileExists(dir_ / InstallName(frame::RandomPaperListFile())));
  EXPECT_TRUE(FrmFengmian::IsLoaded());
}

}  // namespace
}  // namespace xpexam::home
