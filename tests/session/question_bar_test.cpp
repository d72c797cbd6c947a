// The question bar as the desktop uses it: showing a question, its title and list of
// unfinished questions, its image buttons (hint, picture, input-method help), collapse and
// restore, and the closing guard.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop/answer_input_method.h"
#include "frame/candidate.h"
#include "forms/pictures.h"
#include "forms/screen_layout.h"
#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "session/ime_window.h"
#include "session/picture_window.h"
#include "platform/keyboard.h"
#include "platform/strings.h"
#include "session/session_exit.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/session/ime_window_access.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

using desktop::testing::DesktopTest;

class FrmTmTest : public DesktopTest {
 protected:
  FrmTmTest() {
    Write(InstallName(frame::SlotIndexFile(20)), {"010103Open the folder|then rename it", "010202picture300001See the picture|here", "010301Last"});
    dir_.Write("data/300001.mxy", xpexam::testing::SolidBmp(8, 8, 0xFF));
    desktop::editPlan().SetQuestionCount(3);
  }
};

TEST_F(FrmTmTest, ShowingAQuestionOpensItAndHandsItToTheDesktop) {
  auto& bar = Bar();  // the loads of the bar and the desktop start questions at step 1
  Desk();
  desktop::editCursor().GoToQuestion(2);
  desktop::editPlan().SetStatus(1, 4);
  desktop::editPlan().SetStatus(2, 2);
  desktop::editPlan().SetResumeStep(2, 3);
  desktop::editPlan().SetRunMode(desktop::RunMode::kPracticeWithHints);
  desktop::editPlan().SetDoneMark(2, "F");
  Act(bar).LoadQuestion();
  EXPECT_EQ(desktop::plan().question(2).status, 3);
  EXPECT_EQ(desktop::cursor().step(), 3);
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPractice);
  EXPECT_EQ(Ui(bar).LblUnit.Caption(), "未完成的题目 2 3");
  EXPECT_EQ(Ui(bar).LblBiao.Caption(), "XP 1单元2/3题(未完成)");
  EXPECT_TRUE(Ui(bar).CmdGN[bar_button::kPrevious].Enabled());
  EXPECT_TRUE(Ui(bar).CmdGN[bar_button::kNext].Enabled());
  // Bookmarked: the remove-bookmark button shows.
  EXPECT_FALSE(Ui(bar).CmdGN[bar_button::kBookmark].Visible());
  EXPECT_TRUE(Ui(bar).CmdGN[bar_button::kClearBookmark].Visible());
  // A picture question: its text from character 20 as stored, and the picture button.
  EXPECT_EQ(Ui(bar).RtbTM.Text(), "See the picture|here");
  EXPECT_TRUE(Ui(bar).Image2.Visible());
  EXPECT_EQ(Ui(bar).Image2.Caption(), "显示图片");
  auto& desk = Desk();
  EXPECT_TRUE(Ui(desk).Timer2.Enabled());
  EXPECT_TRUE(desk.Visible());
  EXPECT_EQ(desk.WindowState(), forms::WindowSize::kNormal);

  // Shown again, the opened bit is not added twice; a text question shows its line breaks.
  desktop::editCursor().GoToQuestion(1);
  Act(bar).LoadQuestion();
  Act(bar).LoadQuestion();
  EXPECT_EQ(desktop::plan().question(1).status, 5);
  EXPECT_EQ(Ui(bar).RtbTM.Text(), "Open the folder\r\nthen rename it");
  EXPECT_FALSE(Ui(bar).Image2.Visible());
  EXPECT_FALSE(Ui(bar).CmdGN[bar_button::kPrevious].Enabled());
  EXPECT_TRUE(Ui(bar).CmdGN[bar_button::kBookmark].Visible());
}

TEST_F(FrmTmTest, AnIndexWithoutTheQuestionsLineShowsTheLineReadLast) {
  Desk();
  desktop::editCursor().GoToQuestion(3);
  Act(Bar()).LoadQuestion();
  ASSERT_EQ(Ui(Bar()).RtbTM.Text(), "Last");
  // A shorter index gives its last line.
  Write(InstallName(frame::SlotIndexFile(20)), {"010103Open the folder|then rename it", "010202Second"});
  Act(Bar()).LoadQuestion();
  EXPECT_EQ(Ui(Bar()).RtbTM.Text(), "Second");
  // A missing index keeps that line, in the next session's bar as well.
  std::filesystem::remove(dir_ / InstallName(frame::SlotIndexFile(20)));
  session::editSessionExit().AllowBarClose();
  ASSERT_TRUE(Bar().Unload());
  desktop::editCursor().GoToQuestion(1);
  Act(Bar()).LoadQuestion();
  EXPECT_EQ(Ui(Bar()).RtbTM.Text(), "Second");
}

TEST_F(FrmTmTest, AnExamStaysAnExam) {
  desktop::editPlan().SetRunMode(desktop::RunMode::kTimedExam);
  Act(Bar()).LoadQuestion();
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kTimedExam);
}

struct TitleCase {
  int kind, offset, list_index;
  const char* title;
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class TitleTest : public FrmTmTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, TheTitleNamesTheSessionAndTheQuestion) {
  const TitleCase c = GetParam();
  desktop::editPlan().SetKind(static_cast<desktop::SessionKind>(c.kind));
  desktop::editPlan().SetSlotOffset(static_cast<int16_t>(c.offset));
  desktop::editPlan().SetListIndex(static_cast<int16_t>(c.list_index));
  desktop::editCursor().GoToQuestion(2);
  desktop::editPlan().SetCode(2, 105);
  desktop::editPlan().SetDoneMark(2, "T");
  Ui(Bar()).LblBiao.SetCaption("before");
  Act(Bar()).LoadQuestion();
  EXPECT_EQ(Ui(Bar()).LblBiao.Caption(), c.title);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TitleTest,
                         ::testing::Values(TitleCase{0, 0, 0, "XP 1套第2题(0205)"},
                                           TitleCase{2, 17, 4, "XP 错5-2/3(0205)(已完成)"},
                                           TitleCase{5, 14, 1, "XP 已2/3(0205)(已完成)"},
                                           TitleCase{6, 13, 1, "XP 未2/3(0205)(已完成)"},
                                           TitleCase{8, 11, 22, "XP 随3-2(0205)"},
                                           TitleCase{10, 9, 0, "XP 藏2/3(0205)(已完成)"},
                                           TitleCase{14, 5, 0, "XP 复2/3(0205)(已完成)"},
                                           TitleCase{20, 2, 2, "XP 3单元2/3题(已完成)"},
                                           TitleCase{7, 0, 0, "before"}));

TEST_F(FrmTmTest, CollapsedToTheMiniBarAndRestoredDocked) {
  auto& desk = Desk();
  desk.Show();
  auto& bar = Bar();
  bar.Show();
  Ui(bar).LblZXH.Click();
  EXPECT_DOUBLE_EQ(bar.Width(), 810);
  EXPECT_DOUBLE_EQ(bar.Height(), 870);
  EXPECT_DOUBLE_EQ(bar.Left(), desk.Left());
  EXPECT_DOUBLE_EQ(bar.Top(), desk.Top() + desk.Height() - 870);
  EXPECT_TRUE(Ui(bar).FrmZXH.Visible());
  bar.Move(3000, 3000);
  Ui(bar).Command2.Click();
  EXPECT_DOUBLE_EQ(bar.Width(), 4980);
  EXPECT_DOUBLE_EQ(bar.Left() + bar.Width(), desk.Left() + desk.Width());
  EXPECT_DOUBLE_EQ(bar.Top() + bar.Height(), desk.Top() + desk.Height());
  EXPECT_FALSE(Ui(bar).FrmZXH.Visible());
}

TEST_F(FrmTmTest, TheBarClosesOnlyWhenAllowed) {
  auto& bar = Bar();
  EXPECT_FALSE(bar.Unload());
  EXPECT_TRUE(FrmTm::IsLoaded());
  session::editSessionExit().AllowBarClose();
  EXPECT_TRUE(bar.Unload());
  EXPECT_FALSE(FrmTm::IsLoaded());
}

TEST_F(FrmTmTest, ThePictureButtonToggles) {
  auto& bar = Bar();
  Ui(bar).Image2.Click();
  EXPECT_EQ(Ui(bar).Image2.Caption(), "隐藏图片");
  Ui(bar).Image2.Click();
  EXPECT_EQ(Ui(bar).Image2.Caption(), "显示图片");
}

// The bar and the desktop on the screen, the bar docked at the desktop's lower right.
class BarOnScreen : public FrmTmTest {
 protected:
  BarOnScreen() {
    Desk().Show();
    Bar().Show();
    DockBar();
  }
  void ClickOn(const forms::Control& c) {
    const forms::Rect r = c.ScreenRect();
    in_.Click(r.x + r.w / 2, r.y + r.h / 2);
  }
};

// After a change of the screen the desktop has moved; the bar follows it to its lower right
// when it was docked there before, within a pixel (rounding at another resolution), and stays
// where the learner put it when it was further off.
TEST_F(BarOnScreen, AfterAScreenChangeTheBarFollowsTheDesktopWhenItWasWithinAPixelOfItsCorner) {
  struct Case {
    int left_px, up_px;
    bool follows;
  } cases[] = {{0, 0, true}, {1, 0, true}, {0, 1, true}, {1, 1, true}, {2, 0, false}, {0, 2, false}};
  auto& bar = Bar();
  auto& desk = Desk();
  const double px = forms::TwipsPerPixel();
  const double desk_left = desk.Left(), desk_top = desk.Top();
  for (const Case& c : cases) {
    SCOPED_TRACE("the bar " + std::to_string(c.left_px) + " pixels left and " + std::to_string(c.up_px) +
                 " up of the desktop's corner");
    desk.Move(desk_left, desk_top);
    DockBar();
    bar.Move(bar.Left() - c.left_px * px, bar.Top() - c.up_px * px);
    forms::ScreenChange change;
    change.before = {{&bar, {bar.Left(), bar.Top(), bar.Width(), bar.Height()}},
                     {&desk, {desk.Left(), desk.Top(), desk.Width(), desk.Height()}}};
    const double bar_left = bar.Left(), bar_top = bar.Top();
    desk.Move(desk_left + 200 * px, desk_top + 100 * px);
    KeepBarDocked(change);
    if (c.follows) {
      EXPECT_DOUBLE_EQ(bar.Left() + bar.Width(), desk.Left() + desk.Width()) << "the bar is left behind the desktop";
      EXPECT_DOUBLE_EQ(bar.Top() + bar.Height(), desk.Top() + desk.Height()) << "the bar is left behind the desktop";
    } else {
      EXPECT_DOUBLE_EQ(bar.Left(), bar_left) << "the bar the learner moved away jumped to the desktop";
      EXPECT_DOUBLE_EQ(bar.Top(), bar_top) << "the bar the learner moved away jumped to the desktop";
    }
  }
}

TEST_F(BarOnScreen, TheHintButtonShowsTheFourHintFrames) {
  auto& desk = Desk();
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Ui(desk).LHelp, &Ui(desk).Shape1, &Ui(desk).Shape4, &Ui(desk).Shape2})
    c->SetVisible(false);
  desk.SetWindowState(forms::WindowSize::kMinimized);
  // The practice button set comes with the bar's first half second.
  in_.Wait(500);
  ClickOn(Ui(Bar()).CmdGN[bar_button::kHints]);
  forms::Pump();
  EXPECT_EQ(desktop::plan().runMode(), desktop::RunMode::kPracticeWithHints);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Ui(desk).LHelp, &Ui(desk).Shape1, &Ui(desk).Shape4, &Ui(desk).Shape2})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_EQ(desk.WindowState(), forms::WindowSize::kNormal);
}

TEST_F(BarOnScreen, ThePictureButtonShowsAndHidesTheQuestionPicture) {
  auto& bar = Bar();
  desktop::editCursor().GoToQuestion(2);
  Act(bar).LoadQuestion();
  auto& picture = session::FrmPicture::Get();
  // The picture is in place; the window waits for the learner.
  EXPECT_EQ(forms::PictureId(picture.Picture()), "300001");
  EXPECT_FALSE(picture.Visible());
  ASSERT_TRUE(Ui(bar).Image2.Visible());

  ClickOn(Ui(bar).Image2);
  in_.Wait(100);
  forms::Pump();
  EXPECT_TRUE(picture.Visible());
  EXPECT_EQ(Ui(bar).Image2.Caption(), "隐藏图片");
  // Fitted to the 8-pixel picture with its red margin, centred on the 1024 x 768 screen.
  EXPECT_DOUBLE_EQ(picture.Width(), 8 * 15 + 120);
  EXPECT_DOUBLE_EQ(picture.Left(), (1024 * 15 - 240) / 2.0);

  ClickOn(Ui(bar).Image2);
  forms::Pump();
  EXPECT_FALSE(picture.Visible());
  EXPECT_EQ(Ui(bar).Image2.Caption(), "显示图片");

  // Shown again, then another question: the window closes and the button goes.
  ClickOn(Ui(bar).Image2);
  forms::Pump();
  ASSERT_TRUE(picture.Visible());
  desktop::editCursor().GoToQuestion(1);
  Act(bar).LoadQuestion();
  EXPECT_FALSE(picture.Visible());
  EXPECT_FALSE(Ui(bar).Image2.Visible());

  // A picture question whose picture is missing keeps the picture before it, and the button.
  Write(InstallName(frame::SlotIndexFile(20)), {"010103Open", "010202picture300001See", "010301picture399999Missing"});
  desktop::editCursor().GoToQuestion(3);
  Act(bar).LoadQuestion();
  EXPECT_EQ(forms::PictureId(picture.Picture()), "300001");
  EXPECT_TRUE(Ui(bar).Image2.Visible());
  EXPECT_EQ(Ui(bar).RtbTM.Text(), "Missing");
}

TEST_F(BarOnScreen, TheInputMethodHelpOpensOverTheMiniBarAndItsCloseRestoresTheBar) {
  auto& bar = Bar();
  auto& desk = Desk();
  bool inside = false, returned = false;
  in_.Call([&] {
    Ui(bar).CmdEn.Click();
    returned = true;
  });
  in_.Call([&] {
    // The help window is modal over the collapsed bar.
    inside = session::FrmIME::IsLoaded() && session::FrmIME::Get().Visible() && !returned;
    EXPECT_DOUBLE_EQ(bar.Width(), 810);
    EXPECT_TRUE(Ui(bar).FrmZXH.Visible());
    desk.SetWindowState(forms::WindowSize::kMinimized);
    ClickOn(Ui(session::FrmIME::Get()).lblClick[1]);
  });
  forms::Pump();
  EXPECT_TRUE(inside);
  EXPECT_TRUE(returned);
  EXPECT_FALSE(session::FrmIME::IsLoaded());
  EXPECT_EQ(desk.WindowState(), forms::WindowSize::kNormal);
  EXPECT_DOUBLE_EQ(bar.Width(), 4980);
  EXPECT_DOUBLE_EQ(bar.Height(), 3630);
  EXPECT_DOUBLE_EQ(bar.Left() + bar.Width(), desk.Left() + desk.Width());
  EXPECT_DOUBLE_EQ(bar.Top() + bar.Height(), desk.Top() + desk.Height());
  EXPECT_FALSE(Ui(bar).FrmZXH.Visible());

  // Once the bar has gone, the help window's close brings nothing back.
  session::editSessionExit().AllowBarClose();
  ASSERT_TRUE(bar.Unload());
  session::FrmIME::Get().Unload();
  EXPECT_FALSE(FrmTm::IsLoaded());
}

TEST_F(FrmTmTest, TheButtonsWearTheirFaces) {
  for (int i = bar_button::kAll.first; i <= bar_button::kAll.last; ++i) Picture("l010" + platform::Right("0" + std::to_string(i), 2));
  for (const char* id : {"l01043", "l01044", "l01053", "l01054", "l20002", "l20003"}) Picture(id);
  struct Case {
    int16_t run_mode;
    const char* bookmark;
    const char* remove_bookmark;
  };
  for (const Case& c : {Case{2, "l01003", "l01011"}, Case{3, "l01053", "l01054"}}) {
    desktop::editPlan().SetRunMode(static_cast<desktop::RunMode>(c.run_mode));
    auto& bar = Bar();
    EXPECT_EQ(forms::PictureId(Ui(bar).CmdGN[bar_button::kBookmark].Picture()), c.bookmark);
    EXPECT_EQ(forms::PictureId(Ui(bar).CmdGN[bar_button::kClearBookmark].Picture()), c.remove_bookmark);
    EXPECT_EQ(forms::PictureId(Ui(bar).CmdGN[bar_button::kPrevious].Picture()), "l01000");
    EXPECT_EQ(forms::PictureId(Ui(bar).CmdGN[bar_button::kSeeAnswer].Picture()), "l01010");
    EXPECT_EQ(forms::PictureId(Ui(bar).Image2.Picture()), "l01044");
    EXPECT_EQ(forms::PictureId(Ui(bar).CmdEn.Picture()), "l01043");
    EXPECT_EQ(forms::PictureId(Ui(bar).LblZXH.Picture()), "l20002");
    EXPECT_EQ(forms::PictureId(Ui(bar).LblClose.Picture()), "l20003");
    // The pictures of the window's own design need no installation.
    ASSERT_TRUE(Ui(bar).FrmZXH.Picture());
    EXPECT_EQ(Ui(bar).FrmZXH.Picture()->Width(), 54);
    EXPECT_TRUE(Ui(bar).Image1.Picture());
    session::editSessionExit().AllowBarClose();
    bar.Unload();
    session::editSessionExit().KeepBarOpen();
  }
}

TEST_F(FrmTmTest, TheInputMethodMenuOffersEveryInputMethodAndThePlainLayout) {
  const auto installed = platform::KeyboardLayouts();
  platform::SetKeyboardLayouts({{0x111, "A", "输入法甲"}, {0x222, "plain", ""}, {0x333, "B", "输入法乙"}});
  auto& bar = Bar();
  EXPECT_EQ(Vars(bar).mNextImeItem, 3);
  EXPECT_EQ(Ui(bar).mCn[0]->Caption(), "输入法甲");
  EXPECT_EQ(Ui(bar).mCn[1]->Caption(), "输入法乙");
  EXPECT_TRUE(Ui(bar).mCn[1]->Visible());
  EXPECT_FALSE(Ui(bar).mCn[2]->Visible());
  EXPECT_TRUE(Ui(bar).mEng.Visible());
  // Choosing brings back a desktop the learner minimised, ready for typing.
  Desk().SetWindowState(forms::WindowSize::kMinimized);
  Ui(bar).mCn[1]->Click();
  EXPECT_EQ(desktop::answerInputMethod().layout(), 0x333u);
  EXPECT_EQ(Desk().WindowState(), forms::WindowSize::kNormal) << "the minimised desktop stayed away";
  Ui(bar).mEng.Click();
  EXPECT_EQ(desktop::answerInputMethod().layout(), 0x222u);
  EXPECT_TRUE(Desk().Visible());
  // With the switch off, "EN" opens nothing.
  bar.Show();
  Ui(bar).LblIME.Click();
  EXPECT_FALSE(forms::Ended());
  platform::SetKeyboardLayouts(installed);
}

// The bar at 96, 120 and 144 dpi: laid out in design twips times the scale, it is as large
// in pixels at each and its parts stand where they stand at 96 dpi.
struct BarDpi {
  int dpi;
  int width, height;
  double twips_per_pixel;
  int menu_rise;  // 300 bar twips per item, unscaled, for the three items below: pixels
  friend void PrintTo(const BarDpi& d, std::ostream* os) { *os << d.dpi << " dpi"; }
};

class BarAtDpi : public DesktopTest, public ::testing::WithParamInterface<BarDpi> {
 protected:
  BarAtDpi() : DesktopTest(GetParam().width, GetParam().height, GetParam().twips_per_pixel) {
    Write("data/288870.mxy", {"010103Open the folder", "010202Rename it", "010301Last"});
    desktop::editPlan().SetQuestionCount(3);
  }
};

// Every part of the bar, in pixels from the bar's top left: design twips / 15, at every dpi
// (the main panel and the number page lie 30 pixels down, below the title strip).
TEST_P(BarAtDpi, EveryPartOfTheBarLiesWhereItLiesAt96Dpi) {
  auto& bar = Bar();
  Desk().Show();
  bar.Show();
  DockBar();
  const forms::Rect origin = bar.ClientScreenRect();
  EXPECT_EQ(origin.w, 332);
  EXPECT_EQ(origin.h, 242);
  struct Part {
    const char* what;
    const forms::Control* control;
    forms::Rect at;
  };
  auto& ui = Ui(bar);
  using namespace bar_button;
  const Part parts[] = {
      {"drag strip", &ui.lblMove, {0, 0, 332, 30}},
      {"collapse button", &ui.LblZXH, {279, 2, 22, 22}},
      {"close button", &ui.LblClose, {306, 2, 22, 22}},
      {"previous", &ui.CmdGN[kPrevious], {6, 31, 48, 22}},
      {"next", &ui.CmdGN[kNext], {68, 31, 48, 22}},
      {"redo", &ui.CmdGN[kRestartQuestion], {130, 31, 58, 22}},
      {"bookmark", &ui.CmdGN[kBookmark], {202, 31, 58, 22}},
      {"remove bookmark", &ui.CmdGN[kClearBookmark], {202, 31, 58, 22}},
      {"number page", &ui.CmdGN[kNumberPage], {274, 31, 48, 22}},
      {"end", &ui.CmdGN[kSaveAndExit], {6, 187, 58, 22}},
      {"hand in", &ui.CmdGN[kHandIn], {6, 187, 58, 22}},
      {"hint", &ui.CmdGN[kHints], {134, 187, 58, 22}},
      {"candidate", &ui.CmdGN[kCandidate], {134, 187, 58, 22}},
      {"demonstration", &ui.CmdGN[kDemonstration], {262, 187, 58, 22}},
      {"see the answer", &ui.CmdGN[kSeeAnswer], {262, 187, 58, 22}},
      {"question text", &ui.RtbTM, {6, 60, 318, 121}},
      {"picture button", &ui.Image2, {248, 150, 58, 22}},
      {"time left", &ui.LblTime, {6, 214, 81, 19}},
      {"time bar", &ui.PTime, {91, 214, 137, 19}},
      {"name", &ui.LblName, {230, 214, 49, 19}},
      {"EN", &ui.LblIME, {282, 214, 41, 19}},
      {"input-method help", &ui.CmdEn, {307, 214, 16, 18}},
      {"unfinished list", &ui.PicUnit, {6, 214, 272, 19}},
      {"number 1", &ui.CmTNO[1], {4, 40, 30, 30}},
      {"number 40", &ui.CmTNO[40], {292, 136, 30, 30}},
      {"candidate photo", &ui.Image1, {8, 38, 97, 116}},
  };
  for (const Part& p : parts) {
    const forms::Rect r = p.control->ScreenRect();
    EXPECT_EQ((forms::Rect{r.x - origin.x, r.y - origin.y, r.w, r.h}), p.at)
        << "the bar's " << p.what << " is not where it is at 96 dpi: " << r.x - origin.x << "," << r.y - origin.y
        << " " << r.w << "x" << r.h;
  }
  // The texts are as many pixels high as at 96 dpi.
  struct Font {
    const char* what;
    double points;  // at 96 dpi
    double size;
  };
  const Font fonts[] = {{"question text", 11, ui.RtbTM.FontSize()},  {"title", 10, ui.LblBiao.FontSize()},
                        {"time left", 9, ui.LblTime.FontSize()},     {"name", 9, ui.LblName.FontSize()},
                        {"EN", 9, ui.LblIME.FontSize()},             {"unfinished list", 9, ui.LblUnit.FontSize()},
                        {"picture button", 9, ui.Image2.FontSize()}};
  for (const Font& f : fonts)
    EXPECT_NEAR(f.size * GetParam().dpi / 72, f.points * 96 / 72, 1e-9) << "the bar's " << f.what << " font";
}

// Each caption of the candidate panel has its own value beside it: the seat number (07) beside
// 座 位 号, the sitting (18) beside 场    次. Captions at 112 pixels from the panel's left, values
// at 176, rows 21 pixels apart from 8.
TEST_P(BarAtDpi, TheCandidatePanelShowsEachValueBesideItsCaption) {
  frame::editCandidate().SetName("张三");
  frame::editCandidate().SetSeatNo("07");
  frame::editCandidate().SetSittingNo("18");
  frame::editCandidate().SetArchiveNo("888888");
  frame::editCandidate().SetIdCardNo("320102199912315678");
  desktop::editPlan().SetRunMode(desktop::RunMode::kTimedExam);
  auto& bar = Bar();
  Desk().Show();
  bar.Show();
  DockBar();
  Act(bar).CmdGN_Click(bar_button::kCandidate);
  ASSERT_TRUE(Ui(bar).FrmKSXX.Visible());
  const forms::Rect panel = Ui(bar).FrmKSXX.ScreenRect();
  const forms::Label* values[] = {&Ui(bar).KsName1, &Ui(bar).KsZWH1, &Ui(bar).KsCC1,
                                  &Ui(bar).KsDAH1,  &Ui(bar).KsKM1,  &Ui(bar).KsSFZ1};
  struct Row {
    const char* caption;
    const char* value;
  };
  const Row rows[] = {{"姓    名：", "张三"},   {"座 位 号：", "07"},     {"场    次：", "18"},
                      {"档 案 号：", "888888"}, {"报考科目：", "XP模块"}, {"身份证号：", "320102199912315678"}};
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(rows[k].caption);
    const forms::Rect label = Ui(bar).Label1[k].ScreenRect();
    EXPECT_EQ(Ui(bar).Label1[k].Caption(), rows[k].caption);
    EXPECT_EQ(label.x - panel.x, 112);
    EXPECT_EQ(label.y - panel.y, 8 + 21 * k);
    std::string beside;
    for (const forms::Label* v : values) {
      const forms::Rect r = v->ScreenRect();
      if (r.y == label.y && r.x - panel.x == 176) beside += v->Caption();
    }
    EXPECT_EQ(beside, rows[k].value) << "the panel shows " << rows[k].caption << " " << beside;
    EXPECT_NEAR(Ui(bar).Label1[k].FontSize() * GetParam().dpi / 72, 12, 1e-9);
  }
}

// The menu opens to the left of "EN" and upwards, its top 300 bar twips per item above the
// label's top: a click on its first row takes the plain layout, one just above it or to the
// right of its edge takes nothing.
TEST_P(BarAtDpi, TheInputMethodMenuOpensAboveItsLabel) {
  const auto installed = platform::KeyboardLayouts();
  platform::SetKeyboardLayouts({{0x222, "plain", ""}, {0x111, "A", "输入法甲"}, {0x333, "B", "输入法乙"}});
  desktop::editAnswerInputMethod().SetSwitching(true);
  auto& bar = Bar();
  Desk().Show();
  bar.Show();
  DockBar();
  ASSERT_EQ(Vars(bar).mNextImeItem, 3);
  const forms::Rect en = Ui(bar).LblIME.ScreenRect();
  const int top = en.y - GetParam().menu_rise;
  struct Attempt {
    int x, y;
    uint32_t layout;  // afterwards; 0 for none chosen
  };
  const Attempt tries[] = {{en.x - 10, top - 3, 0}, {en.x + 5, top + 8, 0}, {en.x - 10, top + 8, 0x222}};
  for (const Attempt& t : tries) {
    // The menu's own loop takes the second click.
    in_.Click(en.x + en.w / 2, en.y + en.h / 2);
    in_.Click(t.x, t.y);
    forms::Pump();
    ASSERT_FALSE(forms::Ended()) << "the menu did not take the click";
    EXPECT_EQ(desktop::answerInputMethod().layout(), t.layout)
        << "a click " << (en.y - t.y) << " pixels above EN's top and " << (en.x - t.x)
        << " left of its edge chose " << desktop::answerInputMethod().layout();
  }
  platform::SetKeyboardLayouts(installed);
}

INSTANTIATE_TEST_SUITE_P(Dpi, BarAtDpi,
                         ::testing::Values(BarDpi{96, 1024, 768, 15, 60}, BarDpi{120, 1280, 1024, 12, 75},
                                           BarDpi{144, 1600, 1200, 10, 90}),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "dpi"; });

}  // namespace
}  // namespace xpexam::session
