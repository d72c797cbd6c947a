// What the home screen shows at the edges of the bank's counts: how many fixed papers are
// sprint papers and how many mock papers, the numerals of the paper titles, the question count a
// new random paper needs, the random papers listed, the unit buttons' pages and the bars of a unit's
// progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "desktop/session_plan.h"
#include "forms/pictures.h"
#include "frame/message_box.h"
#include "home/home_screen.h"
#include "platform/strings.h"
#include "platform/textfile.h"
#include "session/sign_in.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/frame/message_box_access.h"
#include "tests/home/home_access.h"
#include "tests/support/file_names.h"

namespace xpexam::home {
namespace {

using desktop::testing::DesktopTest;

std::string Join(const std::vector<int>& rows) {
  std::string out;
  for (int r : rows) out += (out.empty() ? "" : " ") + std::to_string(r);
  return "{" + out + "}";
}

std::vector<int> Rows(int first, int last) {
  std::vector<int> rows;
  for (int i = first; i <= last; ++i) rows.push_back(i);
  return rows;
}

class BankCountsTest : public DesktopTest {
 protected:
  BankCountsTest() {
    frame::editInstallation().SetProductNo(5);
    Write(InstallName(frame::BankModuleFile()), {"5"});
    std::filesystem::create_directories(dir_ / "ksdata");
    for (int i = 0; i <= 99; ++i) Picture("l200" + platform::ZeroPad(i, 2));
  }
  // A bank of `papers` fixed papers, paper p's first code 01pp, and units of the given counts.
  void Bank(int papers, const std::vector<int>& unit_counts) {
    std::string counts;
    for (int n : unit_counts) counts += platform::ZeroPad(n, 2);
    std::vector<std::string> layout = {platform::ZeroPad(papers, 2) + platform::ZeroPad(static_cast<long>(unit_counts.size()), 2), counts};
    for (int p = 0; p < papers; ++p) layout.push_back("01" + platform::ZeroPad(p, 2));
    Write(InstallName(frame::BankLayoutFile()), layout);
  }
  FrmFengmian& Home() { return FrmFengmian::Get(); }
  // Presses a button; a message box it shows is answered, and its title and prompt returned.
  std::string Press(int index) {
    std::string box;
    in_.Call([&] {
      if (!frame::FrmQOMSGBOX::IsLoaded()) return;
      box = Ui(frame::FrmQOMSGBOX::Get()).LblTitle.Caption() + ": " + Ui(frame::FrmQOMSGBOX::Get()).LblPrompt.Caption();
      Ui(frame::FrmQOMSGBOX::Get()).LblClick.Click(1);
    });
    Act(Home()).ClickBotn_Click(index);
    return box;
  }
  std::vector<int> ShownPaperRows() {
    std::vector<int> rows;
    for (int i = 0; i <= 29; ++i)
      if (Ui(Home()).ImgShiJuan[i].Visible() && Ui(Home()).ClickBotn[70 + i].Visible()) rows.push_back(i);
    return rows;
  }
  std::vector<int> ShownUnitButtons() {
    std::vector<int> buttons;
    for (int i = 50; i <= 69; ++i)
      if (Ui(Home()).ClickBotn[i].Visible()) buttons.push_back(i);
    return buttons;
  }
};

// The sprint/mock split of the fixed papers, at and beside every edge of its rule: 4 to 7
// papers have two sprint papers, 8 to 11 four, 12 to 15 six, any other count eight (a bank of
// fewer than four shows only the papers it has).
struct SplitCase {
  int papers;
  std::vector<int> sprint, mock;  // rows of the two views
  const char* last_sprint_title;
  const char* last_mock_title;  // "" for no mock paper
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.papers << " papers"; }
};

class PaperSplitTest : public BankCountsTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PaperSplitTest, SprintAndMockViewsShowTheBanksPapers) {
  const SplitCase& c = GetParam();
  Bank(c.papers, {2, 2});
  // Every paper the bank has sat with 80: the papers tab goes on to the mock papers when there
  // are any.
  std::vector<std::string> history;
  for (int p = 0; p < c.papers; ++p) history.insert(history.end(), {"2026-03-04 05:06:07", "80", "E"});
  Write(InstallName(frame::PaperHistoryFile()), history);
  FrmFengmian& home = Home();
  const std::string bank = "a bank of " + std::to_string(c.papers) + " papers: ";
  EXPECT_EQ(Join(ShownPaperRows()), Join(c.sprint)) << bank << "the sprint view (冲刺试卷) shows these rows";
  if (!c.sprint.empty()) {
    EXPECT_EQ(Ui(home).LblShiJuanBiao[c.sprint.back()].Caption(), c.last_sprint_title) << bank << "title of the last sprint row";
    EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[70 + c.sprint.back()].Picture()), "l20047") << bank << "sprint start button face";
  }
  Act(home).ClickBotn_Click(29);
  EXPECT_EQ(Join(ShownPaperRows()), Join(c.mock)) << bank << "the mock view (模拟试卷) shows these rows";
  if (!c.mock.empty()) {
    // Each view starts again at the top left of the panel.
    EXPECT_DOUBLE_EQ(Ui(home).ImgShiJuan[c.mock.front()].Top(), 120) << bank << "first mock row's top";
    EXPECT_DOUBLE_EQ(Ui(home).ImgShiJuan[c.mock.front()].Left(), 2880) << bank << "first mock row's left";
    EXPECT_EQ(Ui(home).LblShiJuanBiao[c.mock.front()].Caption(), "模拟试卷一") << bank << "title of the first mock row";
    EXPECT_EQ(Ui(home).LblShiJuanBiao[c.mock.back()].Caption(), c.last_mock_title) << bank << "title of the last mock row";
    EXPECT_EQ(Ui(home).LblShiJuanTime[c.mock.back()].Caption(), "最后考试时间：2026-03-04 05:06") << bank;
  }
  // The papers tab: the mock papers once every sprint paper has 75 or more, if there are any.
  Act(home).ClickBotn_Click(5);
  const std::vector<int>& tab_rows = c.mock.empty() ? c.sprint : c.mock;
  EXPECT_FALSE(Ui(home).ClickBotn[c.mock.empty() ? 28 : 29].Enabled()) << bank << "the papers tab opens the "
                                                                       << (c.mock.empty() ? "sprint" : "mock") << " view";
  EXPECT_EQ(Join(ShownPaperRows()), Join(tab_rows)) << bank << "rows the papers tab shows";
  if (tab_rows.empty()) return;
  // The last row shown starts its own paper, from its own line of the bank layout.
  Act(home).ClickBotn_Click(70 + tab_rows.back());
  ASSERT_TRUE(session::FrmLogon::IsLoaded()) << bank << "row " << tab_rows.back() << " did not start its paper";
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kFixedPaper);
  EXPECT_EQ(desktop::plan().listIndex(), tab_rows.back());
  EXPECT_EQ(desktop::plan().question(1).code, 100 + tab_rows.back()) << bank << "codes of paper " << tab_rows.back();
}

INSTANTIATE_TEST_SUITE_P(
    Banks, PaperSplitTest,
    ::testing::Values(SplitCase{0, {}, {}, "", ""}, SplitCase{1, {0}, {}, "冲刺试卷一", ""},
                      SplitCase{3, {0, 1, 2}, {}, "冲刺试卷三", ""},
                      SplitCase{4, {0, 1}, {2, 3}, "冲刺试卷二", "模拟试卷二"},
                      SplitCase{7, {0, 1}, Rows(2, 6), "冲刺试卷二", "模拟试卷五"},
                      SplitCase{8, Rows(0, 3), Rows(4, 7), "冲刺试卷四", "模拟试卷四"},
                      SplitCase{11, Rows(0, 3), Rows(4, 10), "冲刺试卷四", "模拟试卷七"},
                      SplitCase{12, Rows(0, 5), Rows(6, 11), "冲刺试卷六", "模拟试卷六"},
                      SplitCase{15, Rows(0, 5), Rows(6, 14), "冲刺试卷六", "模拟试卷九"},
                      SplitCase{16, Rows(0, 7), Rows(8, 15), "冲刺试卷八", "模拟试卷八"},
                      // Twelve mock papers: past the tenth they have no numeral.
                      SplitCase{20, Rows(0, 7), Rows(8, 19), "冲刺试卷八", "模拟试卷"}),
    [](const auto& info) { return "Papers" + std::to_string(info.param.papers); });

TEST_F(BankCountsTest, PaperNumeralsStopAtTen) {
  Bank(20, {2, 2});
  FrmFengmian& home = Home();
  const std::vector<std::string> mock = {"模拟试卷一", "模拟试卷二", "模拟试卷三", "模拟试卷四", "模拟试卷五", "模拟试卷六",
                                         "模拟试卷七", "模拟试卷八", "模拟试卷九", "模拟试卷十", "模拟试卷", "模拟试卷"};
  for (int i = 8; i <= 19; ++i) EXPECT_EQ(Ui(home).LblShiJuanBiao[i].Caption(), mock[static_cast<size_t>(i - 8)]) << "title of paper row " << i;
  const std::vector<std::string> random = {"随机试卷一", "随机试卷二", "随机试卷三", "随机试卷四", "随机试卷五",
                                           "随机试卷六", "随机试卷七", "随机试卷八", "随机试卷九", "随机试卷十"};
  for (int i = 20; i <= 29; ++i) EXPECT_EQ(Ui(home).LblShiJuanBiao[i].Caption(), random[static_cast<size_t>(i - 20)]) << "title of paper row " << i;
}

// The random paper view lists exactly the papers of the list, up to the first blank line.
TEST_F(BankCountsTest, RandomViewShowsEveryListedPaper) {
  struct Case {
    std::vector<std::string> list;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {{}, {}},
      {{"0101"}, {20}},
      {{"0101", " ", "0103"}, {20}},
      {std::vector<std::string>(9, "0101"), Rows(20, 28)},
      {std::vector<std::string>(10, "0101"), Rows(20, 29)},
  };
  Bank(8, {2, 2});
  for (const Case& c : cases) {
    Write(InstallName(frame::RandomPaperListFile()), c.list);
    FrmFengmian& home = Home();
    Act(home).ClickBotn_Click(31);
    const std::string list = "a random paper list of " + std::to_string(c.list.size()) + " lines: ";
    EXPECT_EQ(Join(ShownPaperRows()), Join(c.rows)) << list << "rows of the random view (随机试卷)";
    EXPECT_EQ(Ui(home).LblNoHis.Visible(), c.rows.empty()) << list << "您还没有练习过随机试卷！";
    for (int row : c.rows) EXPECT_EQ(Ui(home).LblShiJuanDel[row].Caption(), "删除试卷") << list << "row " << row;
    home.Unload();
  }
}

// A new random paper needs 40 questions in the bank, and takes 40 distinct ones from it.
struct RandomCountCase {
  std::vector<int> units;  // question count of each unit
  bool drawn;
  friend void PrintTo(const RandomCountCase& c, std::ostream* os) {
    int total = 0;
    for (int n : c.units) total += n;
    *os << c.units.size() << " units, " << total << " questions";
  }
};

class NewRandomPaperCountTest : public BankCountsTest, public ::testing::WithParamInterface<RandomCountCase> {};

TEST_P(NewRandomPaperCountTest, FortyQuestionsOrMoreMakeAPaper) {
  const RandomCountCase& c = GetParam();
  Bank(8, c.units);
  std::set<std::string> bank;
  for (size_t u = 0; u < c.units.size(); ++u)
    for (int q = 1; q <= c.units[u]; ++q) bank.insert(platform::ZeroPad(static_cast<long>(u), 2) + platform::ZeroPad(q, 2));
  const std::string what = "a bank of " + std::to_string(bank.size()) + " questions: ";
  FrmFengmian& home = Home();
  Act(home).ClickBotn_Click(30);
  const std::string box = Press(21);
  if (!c.drawn) {
    EXPECT_EQ(box, "随机试卷: \r\n\r\n本题库的题目不足40道，\r\n不能生成随机试卷。") << what << "the new random paper is refused";
    EXPECT_TRUE(FrmFengmian::IsLoaded()) << what << "home stays";
    EXPECT_FALSE(session::FrmLogon::IsLoaded()) << what << "no exam starts";
    EXPECT_FALSE(platform::FileExists(dir_ / InstallName(frame::RandomPaperListFile()))) << what << "no random paper is listed";
    return;
  }
  ASSERT_EQ(box, "") << what << "the new random paper is refused";
  ASSERT_TRUE(session::FrmLogon::IsLoaded()) << what << "the new random paper's exam does not start";
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kRandomPaper);
  EXPECT_EQ(desktop::plan().listIndex(), 20);
  ASSERT_EQ(desktop::plan().questionCount(), 40) << what << "questions of the new paper";
  const auto list = platform::ReadTextLines(dir_ / InstallName(frame::RandomPaperListFile()));
  ASSERT_TRUE(list && !list->empty()) << what << "the new paper is not listed";
  const std::string& paper = list->front();
  ASSERT_EQ(paper.size(), 160u) << what << "the listed paper is not 40 codes";
  std::set<std::string> drawn;
  for (long i = 1; i <= 40; ++i) {
    const std::string code = paper.substr(static_cast<size_t>(4 * (i - 1)), 4);
    EXPECT_TRUE(bank.count(code)) << what << "question " << i << " (" << code << ") is not in the bank";
    EXPECT_EQ(desktop::plan().question(i).code, std::stoi(code)) << what << "question " << i << " of the exam";
    drawn.insert(code);
  }
  EXPECT_EQ(drawn.size(), 40u) << what << "the paper repeats a question";
  if (bank.size() == 40) {
    EXPECT_EQ(drawn, bank) << what << "the paper holds every question of the bank";
  }
}

INSTANTIATE_TEST_SUITE_P(Banks, NewRandomPaperCountTest,
                         ::testing::Values(RandomCountCase{{}, false}, RandomCountCase{{20, 19}, false},
                                           RandomCountCase{{20, 20}, true}, RandomCountCase{{20, 0, 20}, true},
                                           RandomCountCase{{20, 21}, true}, RandomCountCase{{1, 1, 1, 1, 1, 35}, true},
                                           RandomCountCase{std::vector<int>(20, 99), true}),
                         [](const auto& info) {
                           int total = 0;
                           for (int n : info.param.units) total += n;
                           return "Units" + std::to_string(info.param.units.size()) + "Questions" + std::to_string(total);
                         });

// The unit buttons come in pages of ten: a second page only past ten units, with the buttons of
// the units it has.
TEST_F(BankCountsTest, SecondUnitPageOnlyPastTenUnits) {
  struct Case {
    int units;
    std::string first_page, second_page;  // the page buttons' captions
    std::vector<int> page_one, page_two;  // unit buttons shown on each page; none: no page 2
  };
  const Case cases[] = {
      {9, "1-9单元", "", Rows(50, 58), {}},
      {10, "1-10单元", "", Rows(50, 59), {}},
      {11, "1-10单元", "11-11单元", Rows(50, 59), {60}},
      {20, "1-10单元", "11-20单元", Rows(50, 59), Rows(60, 69)},
  };
  for (const Case& c : cases) {
    Bank(8, std::vector<int>(static_cast<size_t>(c.units), 3));
    FrmFengmian& home = Home();
    const std::string bank = "a bank of " + std::to_string(c.units) + " units: ";
    EXPECT_EQ(Ui(home).ClickBotn[47].Caption(), c.first_page) << bank << "first page button";
    EXPECT_EQ(Ui(home).ClickBotn[48].Caption(), c.second_page) << bank << "second page button";
    EXPECT_EQ(Ui(home).ClickBotn[48].Enabled(), !c.page_two.empty()) << bank << "second page button enabled";
    EXPECT_EQ(Ui(home).LblUnitDQCAP[2].Caption(), std::to_string(3 * c.units) + "题") << bank << "questions of all units";
    Act(home).ClickBotn_Click(53);
    EXPECT_EQ(Join(ShownUnitButtons()), Join(c.page_one)) << bank << "unit buttons of page 1";
    if (!c.page_two.empty()) {
      Act(home).ClickBotn_Click(48);
      EXPECT_EQ(Join(ShownUnitButtons()), Join(c.page_two)) << bank << "unit buttons of page 2";
      EXPECT_EQ(Ui(home).LblUnitDQCAP[1].Caption(), "第11单元 ") << bank << "page 2 chooses unit 11";
      EXPECT_FALSE(Ui(home).ClickBotn[60].Enabled()) << bank;
      EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[48].Picture()), "l20086") << bank << "face of the page shown";
      Act(home).ClickBotn_Click(47);
      EXPECT_EQ(Join(ShownUnitButtons()), Join(c.page_one)) << bank << "unit buttons back on page 1";
    }
    home.Unload();
  }
}

// The bars at their ends: a unit all learned, a unit not learned at all, then all units.
TEST_F(BankCountsTest, BarsOfUnitsAllAndNothingLearned) {
  Bank(8, {4, 4, 4});
  Write(InstallName(frame::UnitProgressFile()), {"TTTT", "FFFF", "TTFF"});
  struct Case {
    int button;
    std::string total, learned, open;
    double learned_height, learned_top, open_height, open_top;
  };
  const Case cases[] = {
      {50, "4题", "4题", "0题", 3570, 1980, 0, 5550},
      {51, "4题", "0题", "4题", 0, 5550, 3570, 1980},
      {49, "12题", "6题", "6题", 1785, 3765, 1785, 3765},
  };
  FrmFengmian& home = Home();
  for (const Case& c : cases) {
    Act(home).ClickBotn_Click(c.button);
    const std::string what = "button " + std::to_string(c.button) + " (" + Ui(home).LblUnitDQCAP[1].Caption() + "): ";
    EXPECT_EQ(Ui(home).LblUnitDQCAP[2].Caption(), c.total) << what << "questions";
    EXPECT_EQ(Ui(home).LblUnitDQCAP[3].Caption(), c.learned) << what << "learned (已学)";
    EXPECT_EQ(Ui(home).LblUnitDQCAP[4].Caption(), c.open) << what << "not learned (未学)";
    EXPECT_DOUBLE_EQ(Ui(home).ImgUnitD.Height(), c.learned_height) << what << "height of the learned bar";
    EXPECT_DOUBLE_EQ(Ui(home).ImgUnitD.Top(), c.learned_top) << what << "top of the learned bar";
    EXPECT_DOUBLE_EQ(Ui(home).LblUnitDQCAP[3].Top(), c.learned_top - 240) << what << "the learned count stands on its bar";
    EXPECT_DOUBLE_EQ(Ui(home).ImgUnitC.Height(), c.open_height) << what << "height of the not-learned bar";
    EXPECT_DOUBLE_EQ(Ui(home).ImgUnitC.Top(), c.open_top) << what << "top of the not-learned bar";
    EXPECT_DOUBLE_EQ(Ui(home).LblUnitDQCAP[4].Top(), c.open_top - 240) << what << "the not-learned count stands on its bar";
  }
}

// The question-bank tab opens the first unit with more than a fifth left, also on page 2, and
// the last unit when every unit is nearly learned.
TEST_F(BankCountsTest, QuestionBankTabReachesTheSecondPage) {
  struct Case {
    int learned_units;  // units 0 .. learned_units - 1 all learned, the others not at all
    int unit;
  };
  const Case cases[] = {{10, 10}, {11, 11}, {12, 11}, {0, 0}};
  Bank(8, std::vector<int>(12, 5));
  for (const Case& c : cases) {
    std::vector<std::string> progress;
    for (int u = 0; u < 12; ++u) progress.push_back(u < c.learned_units ? "TTTTT" : "FFFFF");
    Write(InstallName(frame::UnitProgressFile()), progress);
    FrmFengmian& home = Home();
    Act(home).ClickBotn_Click(4);
    const std::string what = std::to_string(c.learned_units) + " of 12 units learned: ";
    EXPECT_EQ(home.CurUnit(), c.unit) << what << "the tab's unit";
    EXPECT_EQ(Ui(home).LblUnitDQCAP[1].Caption(), "第" + std::to_string(c.unit + 1) + "单元 ") << what;
    EXPECT_EQ(Join(ShownUnitButtons()), Join(c.unit >= 10 ? Rows(60, 61) : Rows(50, 59))) << what << "unit buttons shown";
    home.Unload();
  }
}

}  // namespace
}  // namespace xpexam::home
