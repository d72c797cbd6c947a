// The paper rows' links: the review of a paper's wrong answers and the deletion of a random
// paper with its history.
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

// The paper rows' links, clicked as the learner clicks them.
class PaperLinkTest : public PaperPanelTest {
 protected:
  // The three parts of a message box the tests compare; all stay empty when the click shows no
  // box, so an empty title means no question was asked.
  struct Box {
    std::string title, picture, prompt;
  };
  // Clicks the link and answers the message box it shows with answer; box is empty for none.
  Box Click(forms::Label& link, int answer = 0) {
    Box box;
    // The handler is given to in_ before the click so that it can read and answer the box the
    // click raises; if no box is loaded when it runs, it returns and box keeps its empty fields.
    in_.Call([&] {
      if (!frame::FrmQOMSGBOX::IsLoaded()) return;
      frame::FrmQOMSGBOX& b = frame::FrmQOMSGBOX::Get();
      // Title, picture id and prompt are read first, while the box is still loaded; the answering
      // click comes last.
      box = {Ui(b).LblTitle.Caption(), forms::PictureId(Ui(b).Image1.Picture()), Ui(b).LblPrompt.Caption()};
      // In the deletion tests answer 1 confirms and the default 0 keeps the paper, as the
      // "cancelled" case shows.
      Ui(b).LblClick.Click(answer);
    });
    link.Click();
    return box;
  }
  // History of 30 records: record r is ("t<r>", "<r>", "E").
  static std::vector<std::string> History(const std::vector<int>& order) {
    // order[i] names the record placed at position i, so History({0, 2}) gives t0, 0, E, t2, 2, E;
    // a shifted order describes a history after records moved up.
    std::vector<std::string> lines;
    for (int r : order) {
      lines.push_back("t" + std::to_string(r));
      lines.push_back(std::to_string(r));
      lines.push_back("E");
    }
    return lines;
  }
  static std::vector<int> Records() {
    // The order 0 to 29, so History(Records()) is the untouched thirty-record history of 90 lines.
    std::vector<int> order;
    for (int r = 0; r < 30; ++r) order.push_back(r);
    return order;
  }
  std::string Written(std::vector<std::string> lines) {
    // A list or history the program rewrote ends with one empty line after its entries, so
    // Written({"B"}) equals GbkFile({"B", ""}) and Written({}) equals GbkFile({""}).
    lines.push_back("");
    return GbkFile(lines);
  }
};

TEST_F(PaperLinkTest, ReviewWithoutWrongAnswersOnlyExplains) {
  const char* const kPrompt = "\r\n\r\n\r\n你可能是还没有做本套试题，或者上次得分为0。\r\n请点“开始考试”做本套试题。";
  // Three ways of holding no wrong answers: no file, an empty file, and a file whose first line is
  // only spaces; the 0301 on its second line is not reviewed, so only the first line counts.
  for (const char* content : {"<none>", "", "   \r\n0301\r\n"}) {
    SCOPED_TRACE(content);
    std::filesystem::remove(dir_ / InstallName(frame::PaperWrongFile(2)));
    if (std::string(content) != "<none>") dir_.Write(InstallName(frame::PaperWrongFile(2)), content);
    // A kind set beforehand, so the check below can show that the click left the plan alone.
    desktop::editPlan().SetKind(desktop::SessionKind::kUnitAll);
    FrmFengmian& home = Home();
    // Row 2 is a fixed paper; its review link is the one clicked.
    const Box box = Click(Ui(home).LblShiJuanCCC[2]);
    EXPECT_EQ(box.title, "没有生成错题");
    EXPECT_EQ(box.picture, "l20071");
    EXPECT_EQ(box.prompt, kPrompt);
    EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kUnitAll);
    // Slot 19 is where a review is assembled, as the next test shows; no step file there means no
    // session started.
    EXPECT_FALSE(platform::FileExists(dir_ / InstallName(frame::SlotStepFile(19))));
    EXPECT_TRUE(FrmFengmian::IsLoaded());
    EXPECT_FALSE(Bar().Visible());
  }
}

TEST_F(PaperLinkTest, ReviewPractisesThePapersWrongAnswersInSlot19) {
  // One line with surrounding spaces: they are dropped and the rest read as the codes 0305 and
  // 0302, which become questions 305 and 302 in that order.
  Write(InstallName(frame::PaperWrongFile(25)), {" 03050302 "});
  // A leftover status and done mark in the plan, set so that the checks below show the review
  // resets every question.
  desktop::editPlan().SetStatus(1, 4);
  desktop::editPlan().SetDoneMark(2, "T");
  FrmFengmian& home = Home();
  // An empty title: the review asks nothing before it starts.
  EXPECT_EQ(Click(Ui(home).LblShiJuanCCC[25]).title, "");
  EXPECT_EQ(desktop::plan().kind(), desktop::SessionKind::kPaperWrong);
  EXPECT_EQ(desktop::plan().slot(), 19);
  // The list index records the clicked row, 25, apart from the slot, 19.
  EXPECT_EQ(desktop::plan().listIndex(), 25);
  // Practice, unlike the timed exam of a fixed or a new random paper.
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_EQ(desktop::cursor().question(), 1);
  ASSERT_EQ(desktop::plan().questionCount(), 2);
  EXPECT_EQ(desktop::plan().question(1).code, 305);
  EXPECT_EQ(desktop::plan().question(2).code, 302);
  for (long i = 1; i <= 2; ++i) {
    EXPECT_EQ(desktop::plan().question(i).status, i == 1 ? desktop::kStatusOpened : 0);  // the bar opens question 1
    EXPECT_EQ(desktop::plan().question(i).doneMark, "F");
  }
  // The step file's name ends with the slot as two digits: 19 here, 05 for the fixed paper of slot
  // 5 in the panel tests.
  EXPECT_EQ(desktop::plan().stepFile(), frame::installation().dataPath() + "288819.mxy");
  // One index line per question in the wrong-answer file's order, each beginning with its code and
  // carrying that question's title.
  EXPECT_EQ(Bytes(InstallName(frame::SlotIndexFile(19))), GbkFile({"030502第五题", "030202第二题|两行"}));
  // The home screen unloads and the bar shows at once, unlike a fixed paper, which goes through
  // the sign-in.
  EXPECT_FALSE(FrmFengmian::IsLoaded());
  EXPECT_TRUE(Bar().Visible());
}

TEST_F(PaperLinkTest, DeletionShiftsListWrongAnswersAndHistoryTogether) {
  struct Case {
    const char* name;
    std::vector<std::string> list;
    int paper, answer;
    std::vector<std::string> list_after;
    std::vector<int> wrong_after;    // papers 20 to 23: whose file each holds
    std::vector<int> history_after;  // records 0 to 29: whose record each holds
  };
  // Three history orders: from20 is the history after paper 20 goes from a three-paper list, same
  // the untouched one.
  std::vector<int> from20 = Records(), from22 = Records(), same = Records();
  // Records 21 and 22 each move up one place, while record 22 also keeps its own content: only the
  // records behind the deleted one move, and the freed last place is not cleared.
  from20[20] = 21, from20[21] = 22;
  // The first case's "junk" lies past the empty line that ends the list, so it is neither counted
  // nor written back. Deleting the last or the only paper moves no record and no wrong-answer
  // file.
  const Case cases[] = {
      {"first of three", {"A", "B", "C", "", "junk"}, 20, 1, {"B", "C"}, {21, 22, 22, 23}, from20},
      {"last of three", {"A", "B", "C", ""}, 22, 1, {"A", "B"}, {20, 21, 22, 23}, same},
      {"only one", {"A", ""}, 20, 1, {}, {20, 21, 22, 23}, same},
      {"cancelled", {"A", "B", "C", ""}, 20, 0, {"A", "B", "C", ""}, {20, 21, 22, 23}, same},
      // A row past the list is never shown; were its link reached, nothing may go.
      {"past the list", {"A", "B", "C", ""}, 23, 1, {"A", "B", "C", ""}, {20, 21, 22, 23}, same},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(InstallName(frame::RandomPaperListFile()), c.list);
    // Bytes taken as the files were written, to tell an untouched file from a rewritten one.
    const std::string list_before = Bytes(InstallName(frame::RandomPaperListFile()));
    Write(InstallName(frame::PaperHistoryFile()), History(Records()));
    const std::string history_before = Bytes(InstallName(frame::PaperHistoryFile()));
    // Distinct one-line files for papers 20 to 23, so each shows which paper's file moved where.
    for (int p = 20; p <= 23; ++p) Write(InstallName(frame::PaperWrongFile(p)), {"w" + std::to_string(p)});
    FrmFengmian& home = Home();
    // Button 31 switches to the random papers, whose rows start at 20.
    Act(home).ClickBotn_Click(31);
    // The question is asked in every case, even when the answer keeps the paper or the row lies
    // past the list.
    const Box box = Click(Ui(home).LblShiJuanDel[c.paper], c.answer);
    EXPECT_EQ(box.title, "删除试卷");
    EXPECT_EQ(box.picture, "l20071");
    EXPECT_EQ(box.prompt, "\r\n\r\n\r\n您确实要删除本套随机试题吗？");
    // An unchanged list means the files keep their exact bytes: the program must not rewrite them
    // at all.
    if (c.list_after == c.list) {  // nothing changed
      EXPECT_EQ(Bytes(InstallName(frame::RandomPaperListFile())), list_before);
      EXPECT_EQ(Bytes(InstallName(frame::PaperHistoryFile())), history_before);
    } else {
      EXPECT_EQ(Bytes(InstallName(frame::RandomPaperListFile())), Written(c.list_after));
      EXPECT_EQ(Bytes(InstallName(frame::PaperHistoryFile())), Written(History(c.history_after)));
      // The builder ran again over the new files.
      EXPECT_EQ(home.RandomPaperCount(), static_cast<int>(c.list_after.size()));
      // The screen was rebuilt: row 20's score is its new record's, 21 after the first paper goes
      // and 20 when the last one does.
      EXPECT_EQ(Ui(home).LblShiJuanScore[20].Caption(), std::to_string(c.history_after[20]));
    }
    // Paper 23's file, past every list, never changes; a removed paper's file is overwritten by
    // the next one's.
    for (int p = 20; p <= 23; ++p)
      EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(p))), GbkFile({"w" + std::to_string(c.wrong_after[p - 20])})) << p;
    EXPECT_TRUE(FrmFengmian::IsLoaded());
    // Unloaded so that the next case's Home() builds the screen afresh from the files written for
    // it.
    home.Unload();
  }
}

// The deletion question answered by the keys: the focus starts on 确定, and the key that
// presses a button presses the focused one, so Tab then Space keeps the paper.
TEST_F(PaperLinkTest, KeysAtTheDeletionQuestionPressTheFocusedButton) {
  struct Press {
    // shift holds a modifier mask such as kShiftMask, or 0 for a plain key.
    int key, shift = 0;
  };
  const Press tab{forms::kKeyTab}, space{forms::kKeySpace}, enter{forms::kKeyReturn};
  struct Case {
    const char* name;
    std::vector<Press> keys;
    bool deleted;
  };
  // With two buttons, Tab, Right and Shift+Tab each move the focus off 确定, and Tab twice brings it
  // back; Esc keeps the paper.
  const Case cases[] = {
      {"Tab, Space", {tab, space}, false},
      {"Tab, Enter", {tab, enter}, false},
      {"Right, Space", {{forms::kKeyRight}, space}, false},
      {"Shift+Tab, Enter", {{forms::kKeyTab, forms::kShiftMask}, enter}, false},
      {"Esc", {{forms::kKeyEscape}}, false},
      {"Tab, Tab, Space", {tab, tab, space}, true},
      {"Space", {space}, true},
      {"Enter", {enter}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two papers with wrong-answer files, so deleting paper 20 shows both in the list and in row
    // 20's file.
    Write(InstallName(frame::RandomPaperListFile()), {"A", "B", ""});
    Write(InstallName(frame::PaperHistoryFile()), History(Records()));
    Write(InstallName(frame::PaperWrongFile(20)), {"w20"});
    Write(InstallName(frame::PaperWrongFile(21)), {"w21"});
    const std::string list = Bytes(InstallName(frame::RandomPaperListFile()));
    const std::string history = Bytes(InstallName(frame::PaperHistoryFile()));
    FrmFengmian& home = Home();
    Act(home).ClickBotn_Click(31);
    // The keys are given before the click, and no in_.Call handler answers the box here, so they
    // alone decide it.
    for (const Press& p : c.keys) in_.Key(p.key, p.shift);
    Ui(home).LblShiJuanDel[20].Click();
    // Whatever the keys, the box is closed once the click returns.
    EXPECT_FALSE(frame::FrmQOMSGBOX::IsLoaded());
    if (c.deleted) {
      // Deleted: only B stays listed and row 20 takes row 21's wrong answers.
      EXPECT_EQ(Bytes(InstallName(frame::RandomPaperListFile())), Written({"B"}));
      EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(20))), GbkFile({"w21"}));
    } else {
      EXPECT_EQ(Bytes(InstallName(frame::RandomPaperListFile())), list);
      EXPECT_EQ(Bytes(InstallName(frame::PaperHistoryFile())), history);
      EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(20))), GbkFile({"w20"}));
      // Kept: the files keep their bytes and the panel still counts two papers.
      EXPECT_EQ(home.RandomPaperCount(), 2);
    }
    home.Unload();
  }
}

TEST_F(PaperLinkTest, AMissingWrongAnswerFileIsReportedAndItsTargetKept) {
  // Collects only the reports the deletion tags, each as tag and number.
  std::vector<std::string> tags;
  platform::SetFailureReporter([&](std::string_view tag, long number, std::string_view) {
    if (tag == "lblshijuandel") tags.push_back(std::string(tag) + " " + std::to_string(number));
  });
  // Paper 21 is listed but has no wrong-answer file, so moving its file onto paper 20's fails.
  Write(InstallName(frame::RandomPaperListFile()), {"A", "B", ""});
  Write(InstallName(frame::PaperWrongFile(20)), {"w20"});
  Click(Ui(Home()).LblShiJuanDel[20], 1);
  // Cleared before the checks, since the handler refers to tags, a local of this test.
  platform::SetFailureReporter(nullptr);
  EXPECT_EQ(tags, (std::vector<std::string>{"lblshijuandel " + std::to_string(platform::kErrFileNotFound)}));
  // Paper 20's file stays, as its replacement is missing, yet the list is still rewritten without
  // A.
  EXPECT_EQ(Bytes(InstallName(frame::PaperWrongFile(20))), GbkFile({"w20"}));
  EXPECT_EQ(Bytes(InstallName(frame::RandomPaperListFile())), Written({"B"}));
}

TEST_F(PaperLinkTest, ADamagedListLongerThanTheHistoryMovesNoRecord) {
  // Fourteen listed papers: the last would take record 33, past the history's 100 lines.
  std::vector<std::string> list;
  // Letters A to N, then the empty line that ends the list.
  for (char c = 'A'; c < 'A' + 14; ++c) list.push_back(std::string(1, c));
  list.push_back("");
  Write(InstallName(frame::RandomPaperListFile()), list);
  Write(InstallName(frame::PaperHistoryFile()), History(Records()));
  const std::string history_before = Bytes(InstallName(frame::PaperHistoryFile()));
  std::vector<std::string> reports;
  platform::SetFailureReporter([&](std::string_view tag, long number, std::string_view) {
    if (tag == "lblshijuandel") reports.push_back(std::to_string(number));
  });
  // All fourteen are counted when the screen reads the list.
  ASSERT_EQ(Home().RandomPaperCount(), 14);
  // Deleting paper 20 would move the records behind it up, reaching past the thirty records the
  // history holds.
  Click(Ui(Home()).LblShiJuanDel[20], 1);
  platform::SetFailureReporter(nullptr);
  // The history keeps its bytes: no record moved.
  EXPECT_EQ(Bytes(InstallName(frame::PaperHistoryFile())), history_before);
  // A subscript error is among the deletion's reports; other reports may come with it.
  EXPECT_NE(std::find(reports.begin(), reports.end(), std::to_string(platform::kErrSubscript)), reports.end());
}

TEST_F(PaperLinkTest, HistoryIsRewrittenAsThirtyRecordsWhateverItHeld) {
  // Once with no history file and once with a short one.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present);
    Write(InstallName(frame::RandomPaperListFile()), {"A", "B", ""});
    // Removed first so that the absent case has no file, whatever the fixture or the earlier round
    // left.
    std::filesystem::remove(dir_ / InstallName(frame::PaperHistoryFile()));
    // A short file: records 0 and 21 only, record 21 cut after its score.
    std::vector<std::string> short_history = History({0});
    // Records 1 to 20 scored 0, so besides record 0 only record 21 carries its own number as a
    // score.
    for (int r = 1; r <= 20; ++r) short_history.insert(short_history.end(), {"t" + std::to_string(r), "0", "E"});
    short_history.insert(short_history.end(), {"t21", "21"});
    if (present) Write(InstallName(frame::PaperHistoryFile()), short_history);
    // Deleting paper 20 of the two listed moves record 21 up to 20.
    Click(Ui(Home()).LblShiJuanDel[20], 1);
    std::vector<std::string> expected;
    for (int r = 0; r < 30; ++r) {
      // Record 20 takes record 21; the old record 21, past the list, stays.
      if (present && r <= 21) {
        // Records 20 and 21 both hold t21 and 21; records below 20 keep the short file's lines,
        // and the cut record 21 gains its E.
        expected.push_back(r >= 20 ? "t21" : short_history[3 * r]);
        expected.push_back(r >= 20 ? "21" : short_history[3 * r + 1]);
      } else {
        // A record the file did not hold, or every record when the file is absent, gets the
        // never-sat title and score 0.
        expected.push_back("您还未考试！");
        expected.push_back("0");
      }
      expected.push_back("E");
    }
    // Thirty whole records plus the empty end line.
    EXPECT_EQ(Bytes(InstallName(frame::PaperHistoryFile())), Written(expected));
    // Unloaded so that the second round reads the files again.
    Home().Unload();
  }
}

}  // namespace
}  // namespace xpexam::home
