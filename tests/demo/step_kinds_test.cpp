// The step kinds the demonstration plays besides typing, menus, tabs, bands and handle drags:
// the ones that end where the pointer arrives, the unaimed click, the drag into the target box,
// the automatic step that is passed at once, and a context menu of the second popup type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/pictures.h"
#include "platform/strings.h"

#include "desktop/demonstration_state.h"
#include "tests/demo/demo_fixture.h"

namespace xpexam::demo {
namespace {

using testing::DemoTest;
using testing::StepLine;

// The target box centred at (10680, 5760), 3000 twips right of where the pointer starts
// (7680, 5760): 200 twips an advance, two a tick; the 7th tick arrives at x = 10480.
const char* const kBoxRight = "10380056100060000300";
// Another box, centred at (1300, 1150).
const char* const kBoxTopLeft = "01000010000060000300";

// Steps that end where the pointer arrives: a ring flashes at the pointer and the next step is
// loaded in the same tick. An unaimed click ("T") goes where the pointer was last sent, whatever
// box its own record places.
TEST_F(DemoTest, StepsThatEndOnArrivalFlashWhereThePointerArrivesAndGoOn) {
  struct Case {
    const char* what;
    std::vector<std::string> steps;  // the final record follows
    int ticks;                        // until the final record is loaded
    int32_t ring_x;                   // where the flash ring's left edge stands (its top is 5580)
  };
  const Case cases[] = {
      {"a double click (0002)", {StepLine({{8, "0002"}, {66, kBoxRight}})}, 7, 10300},
      {"a right-button press (0003)", {StepLine({{8, "0003"}, {66, kBoxRight}})}, 7, 10300},
      {"a click only the demonstration shows (2000)", {StepLine({{8, "2000"}, {66, kBoxRight}})}, 7, 10300},
      {"a press of the left button (9001)", {StepLine({{8, "9001"}, {66, kBoxRight}})}, 7, 10300},
      {"a press of the right button with Shift (9102)", {StepLine({{8, "9102"}, {66, kBoxRight}})}, 7, 10300},
      {"a left-button popup item (5121)", {StepLine({{8, "5121"}, {66, kBoxRight}})}, 7, 10300},
      // From x = 10480 on to 10680: 13 twips an advance; under 120 twips away after 4 ticks, at
      // x = 10584.
      {"an unaimed click (T001) after a click",
       {StepLine({{8, "0001"}, {66, kBoxRight}}), StepLine({{8, "T001"}, {66, kBoxTopLeft}})},
       7 + 4,
       10584 - 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> steps = c.steps;
    steps.push_back(StepLine({{8, "9999"}}));
    Steps(steps);
    Questions({static_cast<int>(steps.size())});
    FrmYanShi& d = Start();
    const int16_t final_step = static_cast<int16_t>(steps.size());
    const int ticks = TicksUntil([&] { return Vars(d).mDemoStep == final_step; }, 60);
    EXPECT_EQ(ticks, c.ticks) << c.what << (ticks < 0 ? " never ended" : " ended after a different number of ticks")
                              << ", the pointer at (" << Vars(d).mPointerX << ", " << Vars(d).mPointerY << ")";
    EXPECT_TRUE(Ui(d).Timer5.Enabled()) << "no ring flashed where " << c.what << " arrived";
    EXPECT_EQ(Ui(d).Shape5.Left(), c.ring_x) << "the ring of " << c.what << " flashed away from the pointer";
    EXPECT_EQ(Ui(d).Shape5.Top(), 5580) << "the ring of " << c.what << " flashed away from the pointer";
    EXPECT_FALSE(Ui(d).LRightMMenu.Visible()) << c.what << " drew a context menu";
    EXPECT_TRUE(Ui(d).TimEnd.Enabled());
    if (FrmYanShi::IsLoaded()) d.Unload();
    desktop::editDemonstration().MarkStopped();
  }
}

// A drag into the target box: the arrow goes to the start area, then the record's cursor picture
// carries the load to the target box, without the rubber band. To the start area (1300, 1150):
// 525 and 379 twips an advance, arriving after 6 ticks at (1380, 1212); the second leg starts in
// that tick (180 and 182 twips an advance, to (1740, 1576)) and arrives 4 ticks later.
TEST_F(DemoTest, DragIntoTheTargetBoxShowsTheArrowThenTheCursorPicture) {
  dir_.Write("ico00.CUR", xpexam::testing::SolidBmp(8, 8, 0x000000));
  Steps({StepLine({{8, "0050"}, {66, "03000030000060000300"}, {101, "S0000"}, {177, "01000010000060000300"}}),
         StepLine({{8, "9999"}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Vars(d).mTargetX, 1300);
  EXPECT_EQ(Vars(d).mTargetY, 1150);
  for (int k = 1; k <= 5; ++k) {
    in_.Wait(100);
    forms::Pump();
    ASSERT_EQ(Ui(d).Shape4.Left() == -100, false) << "the load was picked up after " << k << " ticks";
    ASSERT_FALSE(Ui(d).ImgICO.Visible()) << "the cursor picture shows on the way to the start area, tick " << k;
    ASSERT_EQ(Ui(d).LPoint[0].X1(), Vars(d).mPointerX + 60) << "the arrow is not drawn at the pointer, tick " << k;
  }
  in_.Wait(100);
  forms::Pump();
  ASSERT_EQ(Ui(d).Shape4.Left(), -100) << "the load was not picked up at the start area after 6 ticks";
  EXPECT_EQ(Vars(d).mTargetX, 3300);
  EXPECT_EQ(Vars(d).mTargetY, 3150);
  EXPECT_EQ(Vars(d).mPointerX, 1740);
  EXPECT_EQ(Vars(d).mPointerY, 1576);
  EXPECT_TRUE(Ui(d).ImgICO.Visible()) << "the load is carried under the arrow, not the cursor picture";
  EXPECT_EQ(Shown(Ui(d).ImgICO), "ico00");
  EXPECT_DOUBLE_EQ(Ui(d).ImgICO.Left(), 1740);
  EXPECT_DOUBLE_EQ(Ui(d).ImgICO.Top(), 1576);
  EXPECT_DOUBLE_EQ(Ui(d).LPoint[0].X1(), -100) << "the arrow still shows beside the cursor picture";
  EXPECT_FALSE(Ui(d).Shape6.Visible()) << "a drag shows a rubber band";
  EXPECT_EQ(TicksUntil([&] { return Vars(d).mDemoStep == 2; }, 20), 4);
}

// An automatic step (8888) is not played: its load goes on to the next step at once, which the
// pointer is then aimed at; several in a row are all passed within the same load.
TEST_F(DemoTest, AnAutomaticStepIsPassedAtOnce) {
  for (const char* id : {"100001", "100002", "100003"}) Picture(id);
  const std::string automatic = StepLine({{8, "8888"}, {12, "100003"}, {66, kBoxTopLeft}});
  const std::string click = StepLine({{8, "0001"}, {12, "100001"}, {66, kBoxRight}});
  const std::string click_top_left = StepLine({{8, "0001"}, {12, "100002"}, {66, kBoxTopLeft}});
  const std::string final_record = StepLine({{8, "9999"}});
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    int ticks_first;     // ticks until the first step after the automatic ones is shown
    int16_t shown_step;  // the step then shown
    const char* picture;
    int32_t target_x, target_y;  // where the pointer is sent
  };
  const Case cases[] = {
      {"first", {automatic, click, final_record}, 0, 2, "100001", 10680, 5760},
      {"two in a row, first", {automatic, automatic, click, final_record}, 0, 3, "100001", 10680, 5760},
      {"after a click", {click, automatic, click_top_left, final_record}, 7, 3, "100002", 1300, 1150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Steps(c.steps);
    Questions({static_cast<int>(c.steps.size())});
    FrmYanShi& d = Start();
    if (c.ticks_first > 0) {
      ASSERT_EQ(TicksUntil([&] { return Vars(d).mDemoStep > 1; }, 20), c.ticks_first);
    }
    EXPECT_EQ(Vars(d).mDemoStep, c.shown_step)
        << "an automatic step " << c.what << " is shown (its picture " << forms::PictureId(d.Picture())
        << ") instead of being passed at once";
    EXPECT_EQ(forms::PictureId(d.Picture()), c.picture);
    EXPECT_TRUE(Vars(d).mTargetX == c.target_x && Vars(d).mTargetY == c.target_y)
        << "the pointer is sent to (" << Vars(d).mTargetX << ", " << Vars(d).mTargetY << "), not to the box of the step after the automatic one";
    EXPECT_TRUE(Ui(d).Timer2.Enabled());
    EXPECT_FALSE(Ui(d).Timer3.Enabled()) << "the step after an automatic one carries a picture along";
    const int16_t final_step = static_cast<int16_t>(c.steps.size());
    EXPECT_EQ(TicksUntil([&] { return Vars(d).mDemoStep == final_step; }, 60), 7)
        << "the click after the automatic step did not take its 7 ticks";
    if (FrmYanShi::IsLoaded()) d.Unload();
    desktop::editDemonstration().MarkStopped();
  }
  // An automatic step just before the final record ends the run at once.
  Steps({automatic, final_record});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Vars(d).mDemoStep, 2);
  EXPECT_TRUE(Ui(d).TimEnd.Enabled()) << "an automatic last step did not end the run";
  EXPECT_EQ(Ui(d).LHelp.Caption(), "操作成功！");
}

// A right-click step of the second popup type (4MGI) draws menu M of the second set of blocks.
TEST_F(DemoTest, ARightClickOfTheSecondPopupTypeDrawsItsOwnMenu) {
  std::vector<std::string> file(135, "0");
  file[15 + 3] = "错误|第一类第二个";  // type 1, menu 2, plain group 2
  for (int m = 1; m <= 2; ++m) {
    std::vector<std::string> block(15, "0");
    block[0] = "x";
    block[3] = m == 2 ? "打开|资源管理器" : "错误|第二类第一个";
    file.insert(file.end(), block.begin(), block.end());
  }
  Write("sMenu.sys", file);
  Steps({StepLine({{8, "4221"}, {66, kBoxRight}}), StepLine({{8, "9999"}})});
  Questions({2});
  FrmYanShi& d = Start();
  ASSERT_EQ(TicksUntil([&] { return Ui(d).TimerRM.Enabled(); }), 7);
  EXPECT_EQ(Vars(d).mPopupMenuNo, 2);
  EXPECT_EQ(Ui(d).LRM2[0].Caption() + "|" + Ui(d).LRM2[1].Caption(), "打开|资源管理器")
      << "the right click drew another popup's menu";
  EXPECT_TRUE(Ui(d).LRightMMenu.Visible());
  const forms::Label& item = Ui(d).LRM2[1];
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Top(), Vars(d).mTargetY - 135);
  EXPECT_EQ(Vars(d).mTargetY, platform::CLng(item.Top() + item.Height() / 2)) << "the pointer is not sent to 资源管理器";
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
}

}  // namespace
}  // namespace xpexam::demo
