// The question bar above the windows that can come over it: after every kind of step load the
// bar is what the learner sees at its place, also when the question picture was dragged over
// it; the collapsed bar's restore label lies above the bar's open panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "desktop/session_plan.h"
#include "desktop/session_plan_writer.h"
#include "forms/app.h"
#include "session/picture_window.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/support/file_names.h"

namespace xpexam::session {
namespace {

using desktop::testing::DesktopTest;
using desktop::testing::StepLine;

// What the learner sees at a screen pixel: the window that a click there would reach.
std::string OnTopAt(forms::Point p) {
  const forms::WindowHandle h = forms::WindowFromPoint(p);
  if (!h) return "nothing";
  for (forms::Form* f : forms::LoadedForms()) {
    bool found = f->hWnd() == h;
    for (const forms::Control* c : f->AllControls()) found = found || c->hWnd() == h;
    if (!found) continue;
    if (f == &FrmTm::Get()) return "the question bar";
    if (FrmPicture::IsLoaded() && f == &FrmPicture::Get()) return "the question picture";
    if (f == &desktop::FrmMain::Get()) return "the desktop";
    return "the window " + f->Name();
  }
  return "an unknown window";
}

// A window's place on the screen in pixels, its frame included.
forms::Rect PixelsOf(const forms::Form& f) {
  return {forms::TwipsToPixels(f.Left()), forms::TwipsToPixels(f.Top()), forms::TwipsToPixels(f.Width()),
          forms::TwipsToPixels(f.Height())};
}

forms::Point CentreOf(const forms::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Three questions of a click, a click and the final record; the second shows a picture of
// 100 x 60 pixels. The bar is docked at the desktop's lower right.
class BarStackingTest : public DesktopTest {
 protected:
  BarStackingTest() {
    Write(InstallName(frame::SlotIndexFile(20)), {"010103Open the folder", "010202picture300001See the picture|here", "010301Last"});
    dir_.Write("data/300001.mxy", xpexam::testing::SolidBmp(100, 60, 0xFF));
    for (const char* face : {"l01030", "l01031", "l01032"}) Picture(face);
    const std::string click = StepLine({{8, "0001"}, {66, "03000030000060000300"}});
    Steps({click, click, StepLine({{8, "9999"}}), click, click, StepLine({{8, "9999"}}), click, click,
           StepLine({{8, "9999"}})});
    Questions({3, 3, 3});
    Desk().Show();
    Bar().Show();
    DockBar();
    Tick(500);  // the practice button set
  }
  void Tick(int ms) {
    in_.Wait(ms);
    forms::Pump();
  }
  forms::Point BarMiddle() { return CentreOf(PixelsOf(Bar())); }
  // Question 2 at `step`, its picture shown and dragged by the learner over the bar's middle.
  void PictureOverTheBar(int16_t step) {
    desktop::editCursor().GoToQuestion(2);
    desktop::editPlan().SetResumeStep(2, step);
    Act(Bar()).LoadQuestion();
    Tick(200);
    ASSERT_EQ(desktop::cursor().step(), step);
    Ui(Bar()).Image2.Click();
    Tick(100);
    FrmPicture& picture = FrmPicture::Get();
    ASSERT_TRUE(picture.Visible());
    const forms::Point at = BarMiddle();
    const forms::Rect r = PixelsOf(picture);
    in_.Press(r.x + 3, r.y + 3);
    in_.Move(at.x - r.w / 2 + 3, at.y - r.h / 2 + 3);
    in_.Release(at.x - r.w / 2 + 3, at.y - r.h / 2 + 3);
    forms::Pump();
    ASSERT_EQ(OnTopAt(at), "the question picture") << "the picture was not dragged over the bar";
  }
};

struct LoadCase {
  const char* load;  // what the learner did, and what loaded
  int16_t from_step;
  std::function<void()> act;
  int16_t question, step;  // where it leads
  bool picture_stays;      // a load within the question keeps the picture up
};

TEST_F(BarStackingTest, AfterEveryKindOfStepLoadTheBarLiesAboveThePicture) {
  const int target_x = PxX(3300), target_y = PxY(3150);
  auto button = [](int index) { return [index] { Act(FrmTm::Get()).CmdGN_Click(index); }; };
  const LoadCase cases[] = {
      {"the next step, loaded by a click on the target", 1,
       [&] { in_.Click(target_x, target_y); }, 2, 2, true},
      {"the final record, loaded by a click on the target", 2,
       [&] { in_.Click(target_x, target_y); }, 2, 3, true},
      {"the next question", 1, button(bar_button::kNext), 3, 1, false},
      {"the previous question", 2, button(bar_button::kPrevious), 1, 1, false},
      {"the question again from its first step", 2, button(bar_button::kRestartQuestion), 2, 1, false},
      {"a question chosen on the number page", 1,
       [] {
         Act(FrmTm::Get()).CmdGN_Click(bar_button::kNumberPage);
         Ui(FrmTm::Get()).CmTNO[3].Click();
       },
       3, 1, false},
      {"the question read again, as after a demonstration,", 2,
       [] { FrmTm::Get().ReadQuestionAtNextTick(); }, 2, 2, false},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.load);
    for (int16_t q = 1; q <= 3; ++q) desktop::editPlan().SetResumeStep(q, 1);
    PictureOverTheBar(c.from_step);
    if (HasFatalFailure()) return;
    c.act();
    Tick(300);
    ASSERT_EQ(desktop::cursor().question(), c.question) << c.load << " did not load";
    ASSERT_EQ(desktop::cursor().step(), c.step) << c.load << " did not load";
    EXPECT_EQ(FrmPicture::Get().Visible(), c.picture_stays)
        << "after " << c.load << " the question picture " << (c.picture_stays ? "went away" : "stayed up");
    EXPECT_EQ(OnTopAt(BarMiddle()), "the question bar") << "after " << c.load << " the learner sees "
                                                         << OnTopAt(BarMiddle()) << " over the question bar";
  }
}

// A panel of the bar left open when the learner collapses it stays open under the mini bar:
// the mini bar's restore label is above it and takes the click.
TEST_F(BarStackingTest, TheCollapsedBarsRestoreLabelLiesAboveAnOpenPanel) {
  struct Panel {
    const char* name;
    int button;
  };
  for (const Panel& p : {Panel{"the number page", bar_button::kNumberPage}, Panel{"the candidate panel", bar_button::kCandidate}}) {
    FrmTm& bar = Bar();
    Act(bar).CmdGN_Click(p.button);
    const forms::Rect zxh = Ui(bar).LblZXH.ScreenRect();
    in_.Click(zxh.x + zxh.w / 2, zxh.y + zxh.h / 2);
    forms::Pump();
    ASSERT_TRUE(Ui(bar).FrmZXH.Visible()) << "the bar did not collapse with " << p.name << " open";
    const forms::Point restore = CentreOf(Ui(bar).Command2.ScreenRect());
    in_.Click(restore.x, restore.y);
    forms::Pump();
    EXPECT_FALSE(Ui(bar).FrmZXH.Visible())
        << "with " << p.name << " open, a click on the mini bar's restore label does not bring the bar back";
    EXPECT_DOUBLE_EQ(bar.Width(), 4980) << "with " << p.name << " open";
    DockBar();
  }
}

}  // namespace
}  // namespace xpexam::session
