// The bar's function buttons on the headless screen: moving between questions keeps each
// question's step and pictures, the number page, bookmarks and the demonstration start.
#include <gtest/gtest.h>

#include "desktop/demonstration_state.h"
#include "forms/pictures.h"
#include "frame/candidate.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "session/picture_window.h"
#include "platform/strings.h"
#include "session/hooks.h"
#include "session/session_exit.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

using desktop::testing::DesktopTest;

// Writes a three-line index for slot 20, an 8x8 picture for 300001 and the three number-page
// faces, and sets up three questions per unit. It then shows and docks the bar, and waits 500 so
// the practice button set is in place before each test.
class BarButtons : public DesktopTest {
 protected:
  BarButtons() {
    Write(InstallName(frame::SlotIndexFile(20)), {"010103Open the folder|then rename it", "010202picture300001See the picture|here",
                              "010301Last"});
    dir_.Write("data/300001.mxy", xpexam::testing::SolidBmp(8, 8, 0xFF));
    for (const char* face : {"l01030", "l01031", "l01032"}) Picture(face);
    Questions({3, 3, 3});
    Desk().Show();
    Bar().Show();
    DockBar();
    in_.Wait(500);  // the practice button set
    forms::Pump();
  }
  // The hook is cleared because TheDemonstrationComesUpOnTheSecondTick installs a lambda that
  // captures that test's locals by reference. Leaving it set would let a later test call into a
  // finished test's stack.
  ~BarButtons() override {
    gSessionHooks.onDemonstrationAsked = nullptr;
  }
  // Clicks the centre of the control's screen rectangle, so a rectangle at x 100 with width 50 is
  // clicked at x 125. It then pumps so the click's handler has run before anything is checked.
  void ClickOn(const forms::Control& c) {
    const forms::Rect r = c.ScreenRect();
    in_.Click(r.x + r.w / 2, r.y + r.h / 2);
    forms::Pump();
  }
};

// Questions 1 and 2 get distinct background pictures, and question 1 is left at step 2. Moving
// away and back must keep both the step and the picture.
TEST_F(BarButtons, MovingBetweenQuestionsKeepsEachQuestionsStepAndPictures) {
  auto& bar = Bar();
  desktop::editPlan().SetPictureId(1, 0, "400001");
  desktop::editPlan().SetPictureId(2, 0, "400002");
  Picture("400001", 0x0000FF);
  Picture("400002", 0x00FF00);
  Act(bar).LoadQuestion();
  desktop::editPlan().SetResumeStep(1, 2);  // the learner got to step 2 of question 1

  // An empty background means the question has no picture to check.
  struct Move { int button; int16_t question; const char* background; bool previous_enabled, next_enabled; };
  using bar_button::kNext, bar_button::kPrevious;
  const Move moves[] = {
      {kNext, 2, "400002", true, true},
      {kNext, 3, "", true, false},
      {kNext, 3, "", true, false},  // next on the last question: disabled, nothing moves
      {kPrevious, 2, "400002", true, true},
      {kPrevious, 1, "400001", false, true},
  };
  for (const Move& m : moves) {
    ClickOn(Ui(bar).CmdGN[m.button]);
    EXPECT_EQ(desktop::cursor().question(), m.question);
    EXPECT_EQ(Ui(bar).CmdGN[kPrevious].Enabled(), m.previous_enabled);
    EXPECT_EQ(Ui(bar).CmdGN[kNext].Enabled(), m.next_enabled);
    // Question 3 has no picture set, so its background is not compared.
    if (*m.background) {
      EXPECT_EQ(forms::PictureId(Desk().Picture()), m.background) << m.question;
    }
  }
  EXPECT_EQ(desktop::cursor().step(), 2);  // back on question 1 at its step
  // Redo: step 1 again; a completed question stays completed.
  desktop::editPlan().SetStatus(1, 5);
  // Restart puts question 1 back at step 1, both in the plan and in the cursor, without lowering
  // its completed status 5.
  ClickOn(Ui(bar).CmdGN[bar_button::kRestartQuestion]);
  EXPECT_EQ(desktop::plan().question(1).resumeStep, 1);
  EXPECT_EQ(desktop::cursor().step(), 1);
  EXPECT_EQ(desktop::plan().question(1).status, 5);
}

// Question 1 shows a background and five overlays on step 1 and keeps them all on step 2;
// question 2 shows its own. Back on question 1 at step 2, the learner sees question 1's six
// pictures again, the fifth overlay with the others.
TEST_F(BarButtons, BackOnAQuestionEveryPictureItShowedComesBack) {
  // These are the 1-based columns of the five overlay fields in a step line.
  const long overlay_at[] = {18, 34, 50, 135, 151};
  // Builds a 199-character line of zeros with the code at column 8, the background at 12 and each
  // overlay field at its column. For overlay 2 with "50000", the field is "0020000300500002", 16
  // characters, filling columns 34 to 49. An overlays value of "888888" is written as it is into
  // all five fields.
  auto step = [&](const char* code, const std::string& background, const std::string& overlays) {
    std::vector<std::pair<long, std::string>> fields{{8, code}, {12, background}};
    for (long k = 1; k <= 5; ++k)
      fields.push_back({overlay_at[k - 1], "00" + std::to_string(k) + "0000300" + (overlays == "888888" ? overlays : overlays + std::to_string(k))});
    std::string line(199, '0');
    for (const auto& [pos, text] : fields) line.replace(static_cast<size_t>(pos - 1), text.size(), text);
    return line;
  };
  using desktop::testing::StepLine;
  // Question 1's first step names background 400001 and overlays 500001 to 500005, and question
  // 2's names 400002 and 600001 to 600005. Each is followed by an "888888" step and a closing
  // line; StepLine sets only column 8 of the remaining lines.
  Steps({step("0001", "400001", "50000"), step("0001", "888888", "888888"), StepLine({{8, "9999"}}),
         step("0001", "400002", "60000"), step("0001", "888888", "888888"), StepLine({{8, "9999"}}),
         StepLine({{8, "0001"}}), StepLine({{8, "0001"}}), StepLine({{8, "9999"}})});
  // Backgrounds and the two overlay sets get different colours, so each identifier stands for its
  // own picture.
  for (const char* id : {"400001", "400002"}) Picture(id, 0x0000FF);
  for (int k = 1; k <= 5; ++k) {
    Picture("50000" + std::to_string(k), 0x00FF00);
    Picture("60000" + std::to_string(k), 0xFF0000);
  }
  auto& bar = Bar();
  auto tick = [&] {
    in_.Wait(200);
    forms::Pump();
  };
  Act(bar).LoadQuestion();
  tick();
  Act(Desk()).AdvanceStep();  // the learner answers step 1 of question 1
  ASSERT_EQ(desktop::cursor().step(), 2);
  ClickOn(Ui(bar).CmdGN[bar_button::kNext]);
  tick();
  ASSERT_EQ(desktop::cursor().question(), 2);
  // Question 2's fifth overlay must be on screen before the move back. That makes the later check
  // prove the overlays are replaced, not merely left in place.
  ASSERT_EQ(forms::PictureId(Ui(Desk()).Image5.Picture()), "600005");
  ClickOn(Ui(bar).CmdGN[bar_button::kPrevious]);
  tick();
  ASSERT_EQ(desktop::cursor().question(), 1);
  ASSERT_EQ(desktop::cursor().step(), 2);
  EXPECT_EQ(forms::PictureId(Desk().Picture()), "400001") << "question 1's background is not back";
  const forms::Image* overlays[] = {&Ui(Desk()).Image1, &Ui(Desk()).Image2, &Ui(Desk()).Image3, &Ui(Desk()).Image4,
                                    &Ui(Desk()).Image5};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(forms::PictureId(overlays[k - 1]->Picture()), "50000" + std::to_string(k))
        << "back on question 1, overlay " << k << " still shows question 2's picture";
}

TEST_F(BarButtons, BookmarkTogglesTheStatusAndTheButtonPair) {
  auto& bar = Bar();
  struct Case { int button; int16_t before, after; };
  using bar_button::kBookmark, bar_button::kClearBookmark;
  // Bookmarking turns 1 into 3 and 5 into 7, and clearing turns 3 back into 1. Bookmarking an
  // already bookmarked 3, or clearing an unmarked 1, changes nothing. Either way only the opposite
  // button stays visible.
  const Case cases[] = {{kBookmark, 1, 3}, {kClearBookmark, 3, 1}, {kBookmark, 5, 7}, {kBookmark, 3, 3},
                        {kClearBookmark, 1, 1}};
  for (const Case& c : cases) {
    desktop::editPlan().SetStatus(1, c.before);
    Act(bar).CmdGN_Click(c.button);
    EXPECT_EQ(desktop::plan().question(1).status, c.after) << c.button << " on " << c.before;
    EXPECT_EQ(Ui(bar).CmdGN[kClearBookmark].Visible(), c.button == kBookmark);
    EXPECT_EQ(Ui(bar).CmdGN[kBookmark].Visible(), c.button == kClearBookmark);
  }
  // The title keeps the question's state; a completed bookmarked question reads as done.
  desktop::editPlan().SetDoneMark(1, "T");
  // The done mark together with a bookmark makes the title read "(已完成)", while the Clear Bookmark
  // button stays visible.
  ClickOn(Ui(bar).CmdGN[bar_button::kBookmark]);
  Act(bar).LoadQuestion();
  EXPECT_EQ(Ui(bar).LblBiao.Caption(), "XP 1单元1/3题(已完成)");
  EXPECT_TRUE(Ui(bar).CmdGN[bar_button::kClearBookmark].Visible());
}

// The question count and the page presses give the expected zero-based page and last page, the
// caption of the first number button, how many of the 40 number buttons show, and whether the
// paging buttons show.
struct PageCase {
  int16_t count;
  std::vector<int> next_presses;  // CmdSelNext presses (negative: CmdSelLast)
  int16_t page, last_page;
  const char* first_caption;
  int visible_numbers;
  bool paging;
  // Names a case in gtest output by its count and press count, without dumping every field.
  friend void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.count << " questions, " << c.next_presses.size() << " page presses";
  }
};

class NumberPage : public BarButtons, public ::testing::WithParamInterface<PageCase> {};

TEST_P(NumberPage, ShowsThePageOfNumbers) {
  const PageCase c = GetParam();
  desktop::editPlan().SetQuestionCount(c.count);
  auto& bar = Bar();
  Act(bar).CmdGN_Click(bar_button::kNumberPage);
  // A positive entry presses CmdSelNext and a negative one CmdSelLast.
  for (int press : c.next_presses) press > 0 ? ClickOn(Ui(bar).CmdSelNext) : ClickOn(Ui(bar).CmdSelLast);
  EXPECT_TRUE(Ui(bar).FrmSelect.Visible());
  EXPECT_EQ(Vars(bar).mCurPage, c.page);
  EXPECT_EQ(Vars(bar).mLastPage, c.last_page);
  EXPECT_EQ(Ui(bar).CmTNO[1].Caption(), c.first_caption);
  int visible = 0;
  for (int i = 1; i <= 40; ++i) visible += Ui(bar).CmTNO[i].Visible() ? 1 : 0;
  EXPECT_EQ(visible, c.visible_numbers);
  EXPECT_EQ(Ui(bar).CmdSelNext.Visible(), c.paging);
  EXPECT_EQ(Ui(bar).CmdSelLast.Visible(), c.paging);
}

// With 40 numbers per page, 41 questions give a second page holding only "41". Pressing Next again
// stays on the last page, and pressing CmdSelLast on page 0 of 80 questions leaves the page at 0.
INSTANTIATE_TEST_SUITE_P(Counts, NumberPage,
                         ::testing::Values(PageCase{3, {}, 0, 0, "1", 3, false},
                                           PageCase{40, {}, 0, 0, "1", 40, false},
                                           PageCase{41, {1}, 1, 1, "41", 1, true},
                                           PageCase{41, {1, 1}, 1, 1, "41", 1, true},
                                           PageCase{80, {1}, 1, 1, "41", 40, true},
                                           PageCase{80, {-1}, 0, 1, "1", 40, true}));

// On the second page, button i stands for question 40+i. Statuses 0 and 4 both show l01030, 5
// shows l01031 and 3 shows l01032. Button 7 therefore opens question 47 and closes the page.
TEST_F(BarButtons, ANumberGoesToItsQuestionAndFacesShowTheStatus) {
  auto& bar = Bar();
  desktop::editPlan().SetQuestionCount(80);
  desktop::editPlan().SetStatus(41, 0);
  desktop::editPlan().SetStatus(42, 5);  // completed, opened: the opened face
  desktop::editPlan().SetStatus(43, 3);  // opened and bookmarked
  desktop::editPlan().SetStatus(44, 4);  // completed in an earlier run, never opened
  Act(bar).CmdGN_Click(bar_button::kNumberPage);
  ClickOn(Ui(bar).CmdSelNext);
  const char* faces[] = {"l01030", "l01031", "l01032", "l01030"};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(forms::PictureId(Ui(bar).CmTNO[i].Picture()), faces[i - 1]) << i;
  ClickOn(Ui(bar).CmTNO[7]);
  EXPECT_EQ(desktop::cursor().question(), 47);
  EXPECT_FALSE(Ui(bar).FrmSelect.Visible());
  // Back keeps the question; the page reopens where it was.
  Act(bar).CmdGN_Click(bar_button::kNumberPage);
  EXPECT_EQ(Ui(bar).CmTNO[1].Caption(), "41");
  // CmdSelFH closes the page and keeps question 47, and the page had reopened at "41" where it was
  // left.
  ClickOn(Ui(bar).CmdSelFH);
  EXPECT_FALSE(Ui(bar).FrmSelect.Visible());
  EXPECT_EQ(desktop::cursor().question(), 47);
}

// The hook counts its calls and keeps the request. Question 2's text names a picture, so clicking
// Image2 opens the picture window, which starting the demonstration must close.
TEST_F(BarButtons, TheDemonstrationComesUpOnTheSecondTick) {
  auto& bar = Bar();
  int shown = 0;
  desktop::DemonstrationRequest request;
  gSessionHooks.onDemonstrationAsked = [&](desktop::DemonstrationRequest r) {
    ++shown;
    request = std::move(r);
  };
  desktop::editCursor().GoToQuestion(2);
  Act(bar).LoadQuestion();
  ClickOn(Ui(bar).Image2);
  ASSERT_TRUE(session::FrmPicture::Get().Visible());
  Act(bar).CmdGN_Click(bar_button::kDemonstration);
  EXPECT_FALSE(session::FrmPicture::Get().Visible());
  EXPECT_EQ(Ui(bar).Image2.Caption(), "显示图片");
  EXPECT_TRUE(desktop::demonstration().running());
  EXPECT_EQ(Ui(bar).RtbTM.Text(), "See the picture|here");  // as stored, for the demonstration
  // One 100 wait is not enough. The hook fires only on the second, and then the bar and desk hide,
  // TimStartYS stops and mDemoTicks goes back to 0.
  in_.Wait(100);
  forms::Pump();
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(bar.Visible());
  in_.Wait(100);
  forms::Pump();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(bar.Visible());
  EXPECT_FALSE(Desk().Visible());
  EXPECT_FALSE(Ui(bar).TimStartYS.Enabled());
  EXPECT_EQ(Vars(bar).mDemoTicks, 0);
  // The request carries the question's text and brings the bar back at the run's end.
  EXPECT_EQ(request.question_text, "See the picture|here");
  ASSERT_TRUE(request.on_end);
  // Running the request's end callback brings the bar back and restarts TimerREDO.
  request.on_end();
  EXPECT_TRUE(bar.Visible());
  EXPECT_TRUE(Ui(bar).TimerREDO.Enabled());
}

}  // namespace
}  // namespace xpexam::session

namespace xpexam::session {
namespace {

// Has no BarButtons setup, so each Bar() call builds the bar from the plan as it stands.
class BarSetUp : public desktop::testing::DesktopTest {};

TEST_F(BarSetUp, LaysOutTheNumberPageForTheSessionAndResetsTheClockStrip) {
  struct Case { int16_t count; int16_t last_page; int visible_numbers; bool paging; };
  // The last page matches (count-1)/40 in integer division: 40 gives 0, 41 gives 1, and 500 gives
  // 499/40 = 12.
  const Case cases[] = {{3, 0, 3, false}, {40, 0, 40, false}, {41, 1, 40, true}, {80, 1, 40, true}, {500, 12, 40, true}};
  for (const Case& c : cases) {
    desktop::editPlan().SetQuestionCount(c.count);
    // The 7 minutes and the name are set before the bar loads, so the checks show that loading
    // resets the clock to kExamMinutes with an empty progress bar and copies the candidate's name.
    desktop::editPlan().SetMinutesLeft(7);
    frame::editCandidate().SetName("张三");
    auto& bar = Bar();
    EXPECT_EQ(Vars(bar).mLastPage, c.last_page) << c.count;
    EXPECT_EQ(Vars(bar).mCurPage, 0);
    int visible = 0;
    for (int i = 1; i <= 40; ++i) visible += Ui(bar).CmTNO[i].Visible() ? 1 : 0;
    EXPECT_EQ(visible, c.visible_numbers) << c.count;
    EXPECT_EQ(Ui(bar).CmdSelNext.Visible(), c.paging);
    EXPECT_FALSE(Ui(bar).FrmSelect.Visible());
    EXPECT_FALSE(Ui(bar).FrmKSXX.Visible());
    EXPECT_EQ(desktop::plan().minutesLeft(), desktop::kExamMinutes);
    EXPECT_EQ(Ui(bar).LblTime.Caption(), "剩余" + std::to_string(desktop::kExamMinutes) + "分钟");
    EXPECT_EQ(Ui(bar).LblTimeJD.Width(), 0);
    EXPECT_EQ(Ui(bar).KsName1.Caption(), "张三");
    // The close is allowed before unloading, so the next case's Bar() call builds the bar again
    // with its own count.
    session::editSessionExit().AllowBarClose();
    bar.Unload();
  }
}

// At 0.8 scale the bar is 3984 by 2904, and the mini bar keeps its 810 width with Command2 centred
// at (810-516)/2 = 147.
TEST_F(BarSetUp, At120DpiTheBarKeepsItsPixelSizeAndTheMiniBarItsDesign) {
  frame::editInstallation().SetScale(0.8, 0.8);
  auto& bar = Bar();
  EXPECT_DOUBLE_EQ(bar.Width(), 3984);
  EXPECT_DOUBLE_EQ(bar.Height(), 2904);
  EXPECT_DOUBLE_EQ(Ui(bar).FrmZXH.Width(), 810);
  EXPECT_DOUBLE_EQ(Ui(bar).Command2.Width(), 516);
  EXPECT_DOUBLE_EQ(Ui(bar).Command2.Left(), (810 - 516) / 2.0);
  EXPECT_DOUBLE_EQ(Ui(bar).Command2.Top(), 216);
  session::editSessionExit().AllowBarClose();
  bar.Unload();
  // The scale is restored so that later tests start at 1.
  frame::editInstallation().SetScale(1, 1);
}

// Show Answer hides the pictures. Candidate opens FrmKSXX, and CmdKSFH closes it. Hand In hides
// the bar and moves it to 0,0 before its own windows appear.
TEST_F(BarSetUp, TheExamButtonsPutTheBarAsideBeforeTheirWindowsTakeOver) {
  auto& bar = Bar();
  bar.Show();
  Ui(bar).Image2.SetCaption("隐藏图片");
  Act(bar).CmdGN_Click(bar_button::kSeeAnswer);
  EXPECT_EQ(Ui(bar).Image2.Caption(), "显示图片");
  Act(bar).CmdGN_Click(bar_button::kCandidate);
  EXPECT_TRUE(Ui(bar).FrmKSXX.Visible());
  Ui(bar).CmdKSFH.Click();
  EXPECT_FALSE(Ui(bar).FrmKSXX.Visible());
  Act(bar).CmdGN_Click(bar_button::kHandIn);
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(bar.Left(), 0);
  EXPECT_EQ(bar.Top(), 0);
  // No expectation follows, so the case passes as long as the click on an index with no button
  // returns.
  Act(bar).CmdGN_Click(12);  // no such button
}

}  // namespace
}  // namespace xpexam::session
