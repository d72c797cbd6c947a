// The bookmark and wrong-answer panels: their counters and review filters, practice of the
// kept questions by session kind, and clearing the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "forms/app.h"
#include "forms/graphics.h"
#include "forms/pictures.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "frame/message_box.h"
#include "session/session_exit.h"
#include "session/sign_in.h"
#include "home/home_buttons.h"
#include "home/home_screen.h"
#include "desktop/session_files.h"
#include "platform/codepage.h"
#include "platform/line_index.h"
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

TEST_F(HomeScreenTest, RecordCountersCountTheFirstFlagLine) {
  struct Case {
    std::vector<std::string> flags;  // empty: no flag file
    const char* not_reviewed;
    const char* reviewed;
  };
  const Case cases[] = {{{}, "0", "0"}, {{""}, "0", "0"}, {{"TFFT"}, "2", "2"}, {{"TxT", "FFFF"}, "1", "2"}};
  for (const Case& c : cases) {
    std::filesystem::remove(dir_ / InstallName(frame::BookmarkFlagFile()));
    if (!c.flags.empty()) Write(InstallName(frame::BookmarkFlagFile()), c.flags);
    FrmFengmian& home = Home();
    EXPECT_EQ(Ui(home).LblBiaoZhiWei.Caption(), c.not_reviewed);
    EXPECT_EQ(Ui(home).LblBiaoZhiYI.Caption(), c.reviewed);
    EXPECT_EQ(home.BookmarkFilter(), 1);
    home.Unload();
  }
}

// Each panel's two counters stand in red on the screen, their numbers at the counters' place.
TEST_F(HomeScreenTest, RecordCountersAreDrawnInRedAtTheirPlace) {
  Write(InstallName(frame::BookmarkFlagFile()), {"TFFT"});
  Write(InstallName(frame::WrongFlagFile()), {"TTTTTTTTTTTF"});
  FrmFengmian& home = Home();
  home.Show();
  struct Panel {
    int tab;
    forms::Label* not_reviewed;
    forms::Label* reviewed;
  } panels[] = {{button::kBookmarksTab, &Ui(home).LblBiaoZhiWei, &Ui(home).LblBiaoZhiYI},
                {button::kWrongAnswersTab, &Ui(home).LblCuoTiWei, &Ui(home).LblCuoTiYI}};
  for (const Panel& p : panels) {
    Act(home).ClickBotn_Click(p.tab);
    forms::Pump();
    const forms::Canvas& screen = forms::ComposeScreen();
    for (forms::Label* counter : {p.not_reviewed, p.reviewed}) {
      SCOPED_TRACE(counter->Name() + " showing " + counter->Caption());
      // From the counter's left edge: its red number, which starts there.
      const forms::Rect r = counter->ScreenRect();
      int red = 0, first_x = -1;
      for (int x = r.x; x < r.x + 120; ++x)
        for (int y = r.y; y < r.y + 20; ++y)
          if (screen.PixelAt(x, y) == forms::Rgb(255, 0, 0)) {
            ++red;
            if (first_x < 0) first_x = x;
          }
      EXPECT_GT(red, 10) << "the count is not seen on the screen";
      EXPECT_LE(first_x - r.x, 3) << "the count stands " << first_x - r.x << " pixels right of its place";
    }
  }
}

TEST_F(HomeScreenTest, ReviewFilterButtonsToggleTheirBits) {
  Write(InstallName(frame::BookmarkListFile()), {"0301"});
  Write(InstallName(frame::BookmarkFlagFile()), {"F"});
  FrmFengmian& home = Home();
  EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[40].Picture()), "l20090");
  Act(home).ClickBotn_Click(41);
  EXPECT_EQ(home.BookmarkFilter(), 3);
  EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[41].Picture()), "l20091");
  Act(home).ClickBotn_Click(40);
  EXPECT_EQ(home.BookmarkFilter(), 2);
  EXPECT_EQ(forms::PictureId(Ui(home).ClickBotn[40].Picture()), "l20040");
  Act(home).ClickBotn_Click(41);
  EXPECT_EQ(home.BookmarkFilter(), 0);
  EXPECT_EQ(home.WrongFilter(), 1);
  // Nothing selected: neither start nor clear does anything.
  EXPECT_EQ(Press(22), "");
  EXPECT_EQ(Press(23, 1), "");
  EXPECT_FALSE(Bar().Visible());
  EXPECT_EQ(Bytes(InstallName(frame::BookmarkListFile())), GbkFile({"0301"}));
}

TEST_F(HomeScreenTest, RecordPracticeBySessionKind) {
  struct Case {
    int panel_start;  // 22 bookmarks, 24 wrong answers
    std::vector<int> toggles;
    int kind, count;
    std::vector<int> codes, statuses;
    std::vector<std::string> marks;
  };
  // Flags T F T, and 0304 has no flag. Every bookmark gets 2 more in its status: all four
  // codes in the bookmark panel's cases, 0301 and 0303 in the wrong-answer panel's.
  const Case cases[] = {
      {22, {}, 10, 1, {302}, {2}, {"F"}},
      {22, {41}, 9, 4, {301, 302, 303, 304}, {6, 2, 6, 2}, {"T", "F", "T", ""}},
      {24, {42, 43}, 14, 2, {301, 303}, {6, 6}, {"T", "T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EndBarSession();
    Write(InstallName(frame::BookmarkListFile()), {"03010303"});
    Write(c.panel_start == 22 ? InstallName(frame::BookmarkListFile()) : InstallName(frame::WrongListFile()), {"0301030203030304"});
    Write(c.panel_start == 22 ? InstallName(frame::BookmarkFlagFile()) : InstallName(frame::WrongFlagFile()), {"TFT"});
    FrmFengmian& home = Home();
    for (int t : c.toggles) Act(home).ClickBotn_Click(t);
    EXPECT_EQ(Press(c.panel_start), "");
    EXPECT_EQ(static_cast<int>(desktop::plan().kind()), c.kind);
    EXPECT_EQ(desktop::plan().slot(), 19);
    EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
    ASSERT_EQ(desktop::plan().questionCount(), c.count);
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_EQ(desktop::plan().question(i).code, c.codes[i - 1]);
      // The bar's load marks question 1 opened.
      EXPECT_EQ(desktop::plan().question(i).status, i == 1 ? (c.statuses[0] | desktop::kStatusOpened) : c.statuses[i - 1]);
      EXPECT_EQ(desktop::plan().question(i).doneMark, c.marks[i - 1]);
    }
    EXPECT_TRUE(Bar().Visible());
    EXPECT_FALSE(FrmFengmian::IsLoaded());
    Bar().Hide();
    Desk().Hide();
  }
}

TEST_F(HomeScreenTest, RecordPracticeMessages) {
  struct Case {
    std::vector<std::string> list, flags;
    int button;
    std::vector<int> toggles;
    const char* message;
  };
  const Case cases[] = {
      {{"0301"}, {}, 22, {}, "您还没有已收藏题目！"},
      {{"0301"}, {""}, 24, {}, "您还没有错题记录！"},
      {{"03010302"}, {"TT"}, 24, {}, "您还没有未复习的错题记录！"},
      {{"03010302"}, {"TT"}, 22, {}, "您没有未复习的收藏题目！"},
      {{"03010302"}, {"FF"}, 22, {40, 41}, "您没有已复习的收藏题目！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const bool bookmarks = c.button == 22;
    Write(bookmarks ? InstallName(frame::BookmarkListFile()) : InstallName(frame::WrongListFile()), c.list);
    std::filesystem::remove(dir_ / (bookmarks ? InstallName(frame::BookmarkFlagFile()) : InstallName(frame::WrongFlagFile())));
    if (!c.flags.empty()) Write(bookmarks ? InstallName(frame::BookmarkFlagFile()) : InstallName(frame::WrongFlagFile()), c.flags);
    FrmFengmian& home = Home();
    for (int t : c.toggles) Act(home).ClickBotn_Click(t);
    EXPECT_EQ(Press(c.button), std::string("\r\n\r\n\r\n") + c.message);
    EXPECT_FALSE(Bar().Visible());
    home.Unload();
  }
}

// A practice holds as many questions as the session has places, 500: a longer list is cut there
// and every shorter one is practised whole, its last question with its own steps. The list cycles
// through unit 3's five questions (0301 to 0305), so neighbours differ.
TEST_F(HomeScreenTest, RecordPracticeKeepsUpTo500Questions) {
  struct Case {
    int button;  // 22 bookmarks, 24 wrong answers
    std::vector<int> toggles;
    long codes, flags;  // in the list and the flag line
    long practised;
  };
  const Case cases[] = {
      {22, {}, 124, 124, 124}, {22, {}, 125, 125, 125}, {22, {}, 126, 126, 126},
      {24, {}, 126, 126, 126}, {24, {43}, 126, 1, 126},  // all entries: codes past the flags too
      {22, {}, 499, 499, 499}, {22, {}, 500, 500, 500}, {22, {}, 501, 501, 500}, {24, {43}, 600, 600, 500},
  };
  auto code_at = [](long i) { return 301 + static_cast<int>((i - 1) % 5); };
  for (const Case& c : cases) {
    const std::string what = std::string(c.button == 22 ? "a bookmark" : "a wrong-answer") + " practice of " +
                              std::to_string(c.codes) + " questions";
    SCOPED_TRACE(what);
    EndBarSession();
    std::string list;
    for (long i = 1; i <= c.codes; ++i) list += platform::ZeroPad(code_at(i), 4);
    Write(InstallName(c.button == 22 ? frame::BookmarkListFile() : frame::WrongListFile()), {list});
    Write(InstallName(c.button == 22 ? frame::BookmarkFlagFile() : frame::WrongFlagFile()),
          {std::string(static_cast<size_t>(c.flags), 'F')});
    FrmFengmian& home = Home();
    for (int t : c.toggles) Act(home).ClickBotn_Click(t);
    EXPECT_EQ(Press(c.button), "");
    ASSERT_TRUE(Bar().Visible()) << what << " did not start";
    const long n = desktop::plan().questionCount();
    EXPECT_EQ(n, c.practised) << what << " offers " << n << " questions";
    const long last = std::min(n, c.practised);
    ASSERT_GE(last, 1);
    EXPECT_EQ(desktop::plan().question(last).code, code_at(last)) << "question " << last << " of " << what;
    // The last question shows its own first step: its record, which the step file holds at its
    // first line, carries its picture q1 to q5.
    const auto record = platform::ReadLineOrLast(desktop::plan().stepFile(), desktop::plan().question(last).firstLine);
    EXPECT_EQ(record ? record->substr(11, 2) : "<none>", "q" + std::to_string(code_at(last) - 300))
        << "question " << last << " of " << what << " shows another question's steps";
    Bar().Hide();
    Desk().Hide();
  }
}

TEST_F(HomeScreenTest, ClearingKeepsCodesAndFlagsPaired) {
  struct Case {
    int button;
    std::vector<int> toggles;
    int answer;
    const char* prompt;
    std::string list, flags;
    const char* not_reviewed;
    const char* reviewed;
  };
  // List 0301 0302 0303 0304 with flags T x T: 0304 has no flag and goes whatever is cleared.
  const Case cases[] = {
      {23, {}, 1, "您确实要清除未复习的收藏题目吗？", "03010303", "TT", "0", "2"},
      {23, {40, 41}, 1, "您确实要清除已复习的收藏题目吗？", "0302", "F", "1", "0"},
      {25, {43}, 1, "您确实要清除全部我的错题题目吗？", "", "", "0", "0"},
      {25, {}, 0, "您确实要清除未学习的我的错题题目吗？", "0301030203030304", "TxT", "1", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    const bool bookmarks = c.button == 23;
    const std::string list_file = bookmarks ? InstallName(frame::BookmarkListFile()) : InstallName(frame::WrongListFile());
    const std::string flag_file = bookmarks ? InstallName(frame::BookmarkFlagFile()) : InstallName(frame::WrongFlagFile());
    Write(list_file, {"0301030203030304"});
    Write(flag_file, {"TxT"});
    FrmFengmian& home = Home();
    for (int t : c.toggles) Act(home).ClickBotn_Click(t);
    EXPECT_EQ(Press(c.button, c.answer), std::string("\r\n\r\n\r\n") + c.prompt);
    EXPECT_EQ(Bytes(list_file), GbkFile({c.list}));
    EXPECT_EQ(Bytes(flag_file), GbkFile({c.flags}));
    EXPECT_EQ((bookmarks ? Ui(home).LblBiaoZhiWei : Ui(home).LblCuoTiWei).Caption(), c.not_reviewed);
    EXPECT_EQ((bookmarks ? Ui(home).LblBiaoZhiYI : Ui(home).LblCuoTiYI).Caption(), c.reviewed);
    home.Unload();
  }
}

}  // namespace
}  // namespace xpexam::home
