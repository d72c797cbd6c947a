// The message box: its answer by the mouse and by the keys, the focus it draws, its layout at
// two scales and the drag strip.
#include "frame/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/pictures.h"
#include "frame/data_picture.h"
#include "tests/frame/common_windows_fixture.h"
#include "tests/frame/message_box_access.h"

namespace xpexam::frame {
namespace {

using forms::HeadlessBackend;

// Ask drives the modal box through queued calls on in_, the headless input backend. The box blocks
// inside AskInMessageBox, so whatever the learner does must be queued before that call and runs
// while the box waits.
class MessageBox : public testing::CommonWindowsTest {
 protected:
  // The callers' protocol in one call, after an earlier box that was confirmed.
  int Ask(const std::function<void(HeadlessBackend&, FrmQOMSGBOX&)>& learner) {
    // A first box is answered by clicking LblClick(1) and must return true. Every case therefore
    // asks its question after a box that was already confirmed and closed.
    in_.Call([] { Ui(FrmQOMSGBOX::Get()).LblClick.Click(1); });
    EXPECT_TRUE(AskInMessageBox("earlier", "", kNoticeIcon, ""));
    // The learner acts once the box is on the screen, centred.
    in_.Call([&] {
      EXPECT_EQ(Ui(FrmQOMSGBOX::Get()).LblTitle.Caption(), "退出系统");
      EXPECT_EQ(Ui(FrmQOMSGBOX::Get()).LblPrompt.Caption(), "\r\n\r\n\r\n您确定要退出系统吗？");
      learner(in_, FrmQOMSGBOX::Get());
    });
    // The bool answer becomes 1 or 0 so it compares directly with each case's result.
    return AskInMessageBox("test", "退出系统", kQuestionIcon, "\r\n\r\n\r\n您确定要退出系统吗？") ? 1 : 0;
  }
};

// Index 1 confirms, index 0 cancels and index 3 closes. Every case must leave the box unloaded and
// the application running.
TEST_F(MessageBox, AnswerProtocol) {
  using Learner = std::function<void(HeadlessBackend&, FrmQOMSGBOX&)>;
  struct Case {
    const char* name;
    Learner learner;
    int result;
  };
  // The helper returns a learner that clicks the centre of LblClick(index). It defaults to the
  // left button, and the right-click case shows that any button answers.
  auto click = [](int index, int button = forms::kLeftButton) {
    return [=](HeadlessBackend& in, FrmQOMSGBOX& box) {
      forms::Point p = Centre(Ui(box).LblClick[index]);
      in.Click(p.x, p.y, button);
    };
  };
  const Case cases[] = {
      {"confirming button", click(1), 1},
      {"confirming button, right click", click(1, forms::kRightButton), 1},
      {"confirming button pressed, released outside",
       [](HeadlessBackend& in, FrmQOMSGBOX& box) {
         // The press lands on the confirming button and the release lands at (5, 5), away from it.
         // The expected answer of 1 shows that the release need not come back over the button.
         forms::Point p = Centre(Ui(box).LblClick[1]);
         in.Press(p.x, p.y);
         in.Release(5, 5);
       },
       1},
      {"cancelling button", click(0), 0},
      {"close button", click(3), 0},
      {"Esc", [](HeadlessBackend& in, FrmQOMSGBOX&) { in.Key(forms::kKeyEscape); }, 0},
      {"Esc with a button focused",
       [](HeadlessBackend& in, FrmQOMSGBOX& box) {
         // Moving the focus onto the confirming button does not change what Esc means: the answer
         // is still cancel.
         in.Call([&] { Ui(box).LblClick[1].SetFocus(); });
         in.Key(forms::kKeyEscape);
       },
       0},
      // Enter, the keypad's Enter (the same key) and Space answer as the confirming button,
      // the box's default.
      {"Enter", [](HeadlessBackend& in, FrmQOMSGBOX&) { in.Key(forms::kKeyReturn); }, 1},
      {"Space", [](HeadlessBackend& in, FrmQOMSGBOX&) { in.Key(forms::kKeySpace); }, 1},
      {"Ctrl+Enter is no answer, Esc then cancels",
       [](HeadlessBackend& in, FrmQOMSGBOX&) {
         // Ctrl+Enter is ignored, so the box must still be loaded before Esc closes it.
         in.Key(forms::kKeyReturn, forms::kCtrlMask);
         in.Call([] { EXPECT_TRUE(FrmQOMSGBOX::IsLoaded()); });
         in.Key(forms::kKeyEscape);
       },
       0},
      {"where the hidden button lies, then cancel",
       [&](HeadlessBackend& in, FrmQOMSGBOX& box) {
         // LblClick(2) is hidden. A click where it lies must neither answer nor close the box, so
         // the case then cancels with the visible button.
         forms::Rect r = Ui(box).LblClick[2].ScreenRect();
         in.Click(r.x + r.w / 2, r.y + r.h / 2);
         in.Call([] { EXPECT_TRUE(FrmQOMSGBOX::IsLoaded()); });
         click(0)(in, box);
       },
       0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ask(c.learner), c.result) << c.name;
    EXPECT_FALSE(FrmQOMSGBOX::IsLoaded()) << c.name;
    // The box is only dismissed: Ended() staying false shows that no answer shuts the application.
    EXPECT_FALSE(forms::Ended()) << c.name;
  }
}

// The keys move the focus between the two answer buttons as in the system's boxes, and Enter
// and Space press the focused one: Tab then Space cancels.
TEST_F(MessageBox, KeysMoveTheFocusAndPressTheFocusedButton) {
  // A Press is one key with its modifier mask; shift defaults to no modifier.
  struct Press {
    int key, shift = 0;
  };
  const Press tab{forms::kKeyTab}, back_tab{forms::kKeyTab, forms::kShiftMask}, enter{forms::kKeyReturn},
      space{forms::kKeySpace}, esc{forms::kKeyEscape}, left{forms::kKeyLeft}, right{forms::kKeyRight},
      up{forms::kKeyUp}, down{forms::kKeyDown};
  struct Case {
    const char* name;
    std::vector<Press> moves;
    int focused;  // the button index after the moves
    Press answer;
    int result;
  };
  // The box opens with the focus on index 1. With only two buttons, Tab, Shift+Tab and each arrow
  // key swap the focus, so two presses bring it back. Enter and Space then press the focused
  // button, while Esc always cancels.
  const Case cases[] = {
      {"shown: Enter", {}, 1, enter, 1},
      {"shown: Space", {}, 1, space, 1},
      {"shown: Esc", {}, 1, esc, 0},
      {"Tab, Enter", {tab}, 0, enter, 0},
      {"Tab, Space", {tab}, 0, space, 0},
      {"Tab, Esc", {tab}, 0, esc, 0},
      {"Tab, Tab, Enter: round to the first", {tab, tab}, 1, enter, 1},
      {"Tab, Tab, Space", {tab, tab}, 1, space, 1},
      {"Shift+Tab, Space", {back_tab}, 0, space, 0},
      {"Shift+Tab twice, Enter", {back_tab, back_tab}, 1, enter, 1},
      {"Tab, Shift+Tab, Enter", {tab, back_tab}, 1, enter, 1},
      {"Right, Enter", {right}, 0, enter, 0},
      {"Left from the first, round to the last, Space", {left}, 0, space, 0},
      {"Down, Enter", {down}, 0, enter, 0},
      {"Up, Up, Enter", {up, up}, 1, enter, 1},
      {"Tab, Right, Space", {tab, right}, 1, space, 1},
      {"Shift+Right and Ctrl+Tab move nothing", {{forms::kKeyRight, forms::kShiftMask}, {forms::kKeyTab, forms::kCtrlMask}}, 1, enter, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 stays if the focus ends on neither answer button, for instance on the close button,
    // so such a case fails on the focus check.
    int focused = -1;
    const int result = Ask([&](HeadlessBackend& in, FrmQOMSGBOX& box) {
      for (const Press& p : c.moves) in.Key(p.key, p.shift);
      in.Call([&] {
        const forms::Control* at = box.ActiveControl();
        // ActiveControl is compared by address with the two buttons to turn it into an index.
        focused = at == &Ui(box).LblClick[0] ? 0 : at == &Ui(box).LblClick[1] ? 1 : -1;
      });
      in.Key(c.answer.key, c.answer.shift);
    });
    EXPECT_EQ(focused, c.focused);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(FrmQOMSGBOX::IsLoaded());
  }
}

// Each Tab shows where the focus went: the focused button's frame, and from the first Tab on
// its dotted rectangle; the close button takes no focus.
TEST_F(MessageBox, TheFocusIsDrawnAfterEachTab) {
  // Each entry reads the confirming button and then the cancelling one, as a frame mark and a dots
  // mark each. " close" is appended if the close button holds the focus.
  std::vector<std::string> seen;
  Ask([&](HeadlessBackend& in, FrmQOMSGBOX& box) {
    auto look = [&] {
      in.Call([&] {
        const forms::Canvas& screen = forms::ComposeScreen();
        std::string s;
        // The order {1, 0} puts the confirming button first in each string.
        for (int i : {1, 0}) {
          const forms::Rect r = Ui(box).LblClick[i].ScreenRect();
          // The frame on the left edge, the dotted rectangle on its top edge.
          s += screen.PixelAt(r.x, r.y + r.h / 2) == forms::Rgb(0, 0, 0) ? "F" : "-";
          s += screen.PixelAt(r.x + 6, r.y + 4) == forms::Rgb(0, 0, 0) ? "D" : "-";
        }
        s += box.ActiveControl() == &Ui(box).LblClick[3] ? " close" : "";
        seen.push_back(s);
      });
    };
    look();
    // The presses are Tab, Tab and Shift+Tab, so the focus goes to 0, then 1, then 0. At first the
    // confirming button has its frame but no dots ("F---"). After every key the focused button has
    // both.
    for (int shift : {0, 0, forms::kShiftMask}) {
      in.Key(forms::kKeyTab, shift);
      look();
    }
    // Esc ends the box so that Ask returns.
    in.Key(forms::kKeyEscape);
  });
  // 确定 then 取消, each as frame and dots.
  EXPECT_EQ(seen, (std::vector<std::string>{"F---", "--FD", "FD--", "--FD"}));
}

// During one use the prompt is moved to (0, 0). Once that box is answered, a new Get() must show
// the designed Left of 1200, an empty title and no picture. That proves the form is rebuilt, not
// reused with the last caller's changes.
TEST_F(MessageBox, EachUseLoadsTheBoxAfresh) {
  Ask([](HeadlessBackend& in, FrmQOMSGBOX& box) {
    Ui(box).LblPrompt.Move(0, 0);
    forms::Point p = Centre(Ui(box).LblClick[1]);
    in.Click(p.x, p.y);
  });
  EXPECT_EQ(Ui(FrmQOMSGBOX::Get()).LblPrompt.Left(), 1200);
  EXPECT_EQ(Ui(FrmQOMSGBOX::Get()).LblTitle.Caption(), "");
  EXPECT_EQ(forms::PictureId(Ui(FrmQOMSGBOX::Get()).Image1.Picture()), "");
}

// Each case presses, moves by (30, 20) pixels and releases. At 15 twips per pixel a drag moves the
// box by 450 by 300 twips; otherwise it does not move.
TEST_F(MessageBox, DragsOnlyByTheTitleStripWithTheLeftButton) {
  struct Case {
    const char* name;
    int x, y, button;
    bool moves;
  };
  FrmQOMSGBOX& box = FrmQOMSGBOX::Get();
  box.Show();
  // ClientScreenRect is in pixels. The case 10 pixels below its top lies on the title strip; the
  // one 100 pixels down lies on the prompt.
  const forms::Rect r = box.ClientScreenRect();
  const Case cases[] = {
      {"title strip, left", r.x + 100, r.y + 10, forms::kLeftButton, true},
      {"title strip, right", r.x + 100, r.y + 10, forms::kRightButton, false},
      {"prompt, left", r.x + 150, r.y + 100, forms::kLeftButton, false},
  };
  for (const Case& c : cases) {
    const double left = box.Left(), top = box.Top();
    in_.Press(c.x, c.y, c.button);
    in_.Move(c.x + 30, c.y + 20);
    in_.Release(c.x + 30, c.y + 20, c.button);
    // Pump lets the queued drag events run before the position is read.
    forms::Pump();
    EXPECT_EQ(box.Left() - left, c.moves ? 450 : 0) << c.name;
    EXPECT_EQ(box.Top() - top, c.moves ? 300 : 0) << c.name;
  }
}

// The parameter is the session's twips per pixel, which the fixture's constructor passes to
// CommonWindowsTest.
class MessageBoxLayout : public testing::CommonWindowsTest, public ::testing::WithParamInterface<double> {
 protected:
  MessageBoxLayout() : CommonWindowsTest(GetParam()) {}
};

TEST_P(MessageBoxLayout, ScalesAndCentres) {
  // The scale s is the twips per pixel over 15: 1 at 15 and 0.8 at 12. For example, the width at
  // 12 is 5550 × 0.8 = 4440.
  const double s = GetParam() / 15;
  FrmQOMSGBOX& box = FrmQOMSGBOX::Get();
  box.Show();
  EXPECT_EQ(box.Width(), 5550 * s);
  EXPECT_EQ(box.Height(), 3750 * s);
  // The box is centred on the screen: at scale 1, Left is (ScreenWidth() − 5550) / 2.
  EXPECT_EQ(box.Left(), (forms::ScreenWidth() - 5550 * s) / 2);
  EXPECT_EQ(box.Top(), (forms::ScreenHeight() - 3750 * s) / 2);
  EXPECT_TRUE(box.TopMost());
  EXPECT_EQ(box.Caption(), "BrivantTavrelo——WindowsXP模块");
  EXPECT_EQ(forms::PictureId(box.Picture()), "l20069");
  // The close button is placed from the right edge, 420 × s in from the box's width, so it follows
  // the box at every scale.
  EXPECT_EQ(Ui(box).LblClick[3].Left(), box.Width() - 420 * s);
  EXPECT_EQ(Ui(box).LblClick[3].Width(), 330 * s);
  EXPECT_EQ(Ui(box).LblClick[1].Left(), 2460 * s);
  EXPECT_EQ(Ui(box).LblClick[1].Top(), 2880 * s);
  EXPECT_EQ(Ui(box).LblPrompt.Width(), 4080 * s);
  EXPECT_EQ(Ui(box).LblPrompt.Height(), 1920 * s);
  EXPECT_EQ(Ui(box).LblTitle.FontSize(), 10 * s);
  EXPECT_EQ(Ui(box).lblMove.Width(), 4500 * s);
  EXPECT_FALSE(Ui(box).LblClick[2].Visible());
  // The four buttons show pictures "l20000" to "l20003", one per index, the hidden one included.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(forms::PictureId(Ui(box).LblClick[i].Picture()), "l2000" + std::to_string(i));
}

// 15 twips per pixel is scale 1; 12 is scale 0.8.
INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, MessageBoxLayout, ::testing::Values(15.0, 12.0));

}  // namespace
}  // namespace xpexam::frame
