// The actions a step shows on arrival: typing, a menu-bar drop-down with its submenu, a drawn
// context menu with its submenu, a drag of Image5 and a tab selection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/strings.h"

#include "desktop/demonstration_state.h"
#include "tests/demo/demo_fixture.h"

namespace xpexam::demo {
namespace {

using testing::DemoTest;
using testing::StepLine;

// The step code in column 8 of each test's last step line; the tests wait for mDemoStep to reach
// 2, that line, to know the step under test has ended.
const char* const kFinal = "9999";

// Of the text line "abc|xyz" only "abc", the part before the bar, is named in the hint and typed,
// so nothing after the bar may reach Text1.
TEST_F(DemoTest, TypingShowsOneCharacterMoreEveryHalfSecond) {
  Texts({"abc|xyz"});
  Steps({StepLine({{8, "0020"}, {86, "01000010000200000300"}, {109, "001"}, {112, "0100000500"}, {122, "001"}}),
         StepLine({{8, kFinal}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Ui(d).LHelp.Caption(), "输入 abc");
  EXPECT_FALSE(Ui(d).Shape1.Visible());
  // The pointer aims at the centre of the answer box from columns 86-105: 1000 + 600 / 2 = 1300
  // across, 1000 + 300 / 2 = 1150 down.
  EXPECT_EQ(Vars(d).mTargetX, 1300);
  EXPECT_EQ(Vars(d).mTargetY, 1150);
  // Typing begins on arrival: Timer1 runs it, and Timer2 is off by then.
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer1.Enabled(); }), 0);
  EXPECT_FALSE(Ui(d).Timer2.Enabled());
  const std::string text = "abc";
  ASSERT_EQ(Vars(d).mTypeText, text);
  // The step ends with the last character, and its end soon closes the window: nothing may
  // read the window once a character is missing.
  for (size_t n = 1; n <= text.size(); ++n) {
    // Each pass moves the clock on by half a second and pumps, so exactly one more typing tick can
    // fire.
    in_.Wait(500);
    forms::Pump();
    const std::string want = text.substr(0, n);
    // Checked before Ui(d) is read, since after the window closes d no longer refers to a live
    // window.
    ASSERT_TRUE(FrmYanShi::IsLoaded()) << "closed before typing '" << text[n - 1] << "'";
    const std::string shown = Ui(d).Text1.Text();
    ASSERT_EQ(shown, want) << "after " << n * 500 << " ms, "
                           << (shown.size() < want.size() ? "missed '" + want.substr(shown.size(), 1) + "'"
                                                          : "typed ahead of '" + want + "'");
    // The step stays at 1 while characters remain and moves to 2 only with the third, so ending
    // early or late both fail here.
    ASSERT_EQ(Vars(d).mDemoStep, n < text.size() ? 1 : 2)
        << (n < text.size() ? "the step ended before typing '" + text.substr(n, 1) + "'"
                            : "the step went on after the last character '" + want.substr(n - 1) + "'");
  }
  EXPECT_FALSE(Ui(d).Timer1.Enabled());
}

TEST_F(DemoTest, MenuBarStepOpensTheItemsSubmenuFromPictures) {
  // Solid grey 8 x 8 pictures under the ids the menu-bar step loads; Shown() tells them apart by
  // id, not by content.
  for (const char* id : {"720088", "720000", "720007", "721000", "721003"}) MenuPicture(id, 0x808080);
  // Menu 2, item 7 (the first submenu of "760000840000"), sub-item 3.
  Steps({StepLine({{8, "7000"}, {125, "2070300000"}}), StepLine({{8, kFinal}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_TRUE(Ui(d).LMainMenu[2].Visible());
  EXPECT_EQ(Vars(d).mTargetX, 1740);  // centre of title 2: (870 + 435) + 435
  EXPECT_EQ(Vars(d).mTargetY, 555);
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer6.Enabled(); }), 0);
  EXPECT_EQ(Vars(d).mMenuNo, 2);
  EXPECT_EQ(Shown(Ui(d).ImgMenuSys), "720088");
  EXPECT_EQ(Shown(Ui(d).ImgMenuSel), "720000");
  EXPECT_TRUE(Ui(d).ImgMenuSys.Visible());
  EXPECT_TRUE(Ui(d).ImgMenuSel.Visible());
  // The drop-down picture starts 270 twips below 420, just under the menu-bar titles.
  EXPECT_DOUBLE_EQ(Ui(d).ImgMenuSel.Top(), 420 + 270);
  // Groups "24521": rows 3-6 one gap lower, 7-11 two; 14 rows in all.
  const double top = Ui(d).ImgMenuSel.Top();
  // Rows lie 330 apart, from 30 below the picture's top, and each group boundary adds 45: row 2 at
  // 330, row 3 at 2 x 330 + 45, row 7 at 6 x 330 + 2 x 45.
  EXPECT_DOUBLE_EQ(Ui(d).LblShuMenu[2].Top(), top + 30 + 330);
  EXPECT_DOUBLE_EQ(Ui(d).LblShuMenu[3].Top(), top + 30 + 660 + 45);
  EXPECT_DOUBLE_EQ(Ui(d).LblShuMenu[7].Top(), top + 30 + 6 * 330 + 90);
  EXPECT_TRUE(Ui(d).LblShuMenu[14].Visible());
  EXPECT_FALSE(Ui(d).LblShuMenu[15].Visible());

  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer7.Enabled(); }), 0);
  EXPECT_EQ(Shown(Ui(d).ImgShuMenu), "720007");
  EXPECT_DOUBLE_EQ(Ui(d).ImgShuMenu.Top(), Ui(d).LblShuMenu[7].Top());
  EXPECT_TRUE(Ui(d).Timer5.Enabled());
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer8.Enabled(); }), 0);
  EXPECT_EQ(Vars(d).mSubMenuCode, 2107);
  EXPECT_EQ(Shown(Ui(d).ImgSubMenu), "721000");
  EXPECT_TRUE(Ui(d).ImgSubMenu.Visible());
  // The submenu picture overlaps the drop-down's right edge by 15 twips and starts level with row
  // 7, the item that opens it.
  EXPECT_DOUBLE_EQ(Ui(d).ImgSubMenu.Left(), Ui(d).ImgMenuSel.Left() + Ui(d).ImgMenuSel.Width() - 15);
  EXPECT_DOUBLE_EQ(Ui(d).ImgSubMenu.Top(), Ui(d).LblShuMenu[7].Top());
  // Six sub-item rows are shown, no seventh.
  EXPECT_TRUE(Ui(d).LblSubSel[6].Visible());
  EXPECT_FALSE(Ui(d).LblSubSel[7].Visible());
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer9.Enabled(); }), 0);
  EXPECT_EQ(Shown(Ui(d).ImgSubSel), "721003");
  EXPECT_DOUBLE_EQ(Ui(d).ImgSubSel.Top(), Ui(d).LblSubSel[3].Top());
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
  EXPECT_EQ(Ui(d).ImgMenuSel.Picture(), nullptr);  // the next load clears the menu pictures
}

// At 120 dpi (12 twips per pixel, everything designed scaled by 0.8) the pointer aims at the
// same pixels of the menu rows as at 96 dpi, and the flash ring and the hint keep their size.
TEST_F(DemoTest, At120DpiAMenuBarStepAimsAtTheSameRowsAsAt96Dpi) {
  for (const char* id : {"720088", "720000", "720007", "721000", "721003"}) MenuPicture(id, 0x808080);
  Steps({StepLine({{8, "7000"}, {112, "0100001000"}, {122, "001"}, {125, "2070300000"}}), StepLine({{8, kFinal}})});
  Texts({"打开菜单"});
  Questions({2});
  // Everything is kept in pixels, so the runs at 15 and 12 twips a pixel can be compared directly.
  struct Seen {
    int item_x = 0, item_y = 0, sub_x = 0, sub_y = 0;
    int row_width = 0, row_height = 0, sub_width = 0, ring = 0;
    double hint_pixels = 0;
  };
  auto run = [&](double twips_per_pixel, Seen& s) {
    forms::SetTwipsPerPixel(twips_per_pixel);
    frame::editInstallation().SetScale(twips_per_pixel / 15, twips_per_pixel / 15);
    // Twips rounded to the nearest whole pixel at the current scale.
    auto px = [&](double twips) { return static_cast<int>(std::lround(twips / twips_per_pixel)); };
    FrmYanShi& d = Start();
    // Points to pixels: size x 96 / 72 gives pixels at 96 dpi, and x 15 / twips_per_pixel scales
    // to the current dpi; at 12 that factor is 1.25, so the hint's point size must shrink by 0.8
    // to stay the same.
    s.hint_pixels = Ui(d).LHelp.FontSize() * 96 / 72 * 15 / twips_per_pixel;
    s.ring = px(Ui(d).Shape5.Width());
    ASSERT_GT(TicksUntil([&] { return Ui(d).Timer6.Enabled(); }), 0) << twips_per_pixel << " twips a pixel";
    s.item_x = px(Vars(d).mTargetX), s.item_y = px(Vars(d).mTargetY);
    s.row_width = px(Ui(d).LblShuMenu[7].Width()), s.row_height = px(Ui(d).LblShuMenu[7].Height());
    ASSERT_GT(TicksUntil([&] { return Ui(d).Timer8.Enabled(); }), 0) << twips_per_pixel << " twips a pixel";
    s.sub_x = px(Vars(d).mTargetX), s.sub_y = px(Vars(d).mTargetY);
    s.sub_width = px(Ui(d).LblSubSel[3].Width());
    // Closed and marked stopped so the second run starts a fresh window from the same steps.
    d.Unload();
    desktop::editDemonstration().MarkStopped();
  };
  Seen at96, at120;
  run(15, at96);
  run(12, at120);
  // The scale is restored before any ASSERT can return, so later tests still run at 96 dpi.
  forms::SetTwipsPerPixel(15);
  frame::editInstallation().SetScale(1, 1);
  // A failed run leaves zeros in its Seen, which would make the comparisons below meaningless.
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(at96.row_width, 161);
  EXPECT_EQ(at96.row_height, 22);
  EXPECT_EQ(at96.ring, 25);
  EXPECT_EQ(at120.row_width, at96.row_width);
  EXPECT_EQ(at120.row_height, at96.row_height);
  EXPECT_EQ(at120.sub_width, at96.sub_width);
  EXPECT_EQ(at120.ring, at96.ring);
  EXPECT_DOUBLE_EQ(at120.hint_pixels, at96.hint_pixels);
  // Target positions may differ by one pixel, since each run rounds its own twips.
  EXPECT_NEAR(at120.item_x, at96.item_x, 1);
  EXPECT_NEAR(at120.item_y, at96.item_y, 1);
  EXPECT_NEAR(at120.sub_x, at96.sub_x, 1);
  EXPECT_NEAR(at120.sub_y, at96.sub_y, 1);
}

class ContextMenuTest : public DemoTest {
 protected:
  ContextMenuTest() {
    // Popup type 1, menu 1: cascade 1 "新建(&W)" with its items, plain group 1 "刷新|-|属性".
    Write("sMenu.sys", {"x", "新建(&W)", "文件夹(&F)|-|快捷方式(&S)", "刷新|-|属性", "0", "0", "0", "0", "0", "0", "0",
                        "0", "0", "0", "0"});
  }
  // One right-click step on the area in columns 66-85, followed by the final step.
  void Question(const char* code) {
    Steps({StepLine({{8, code}, {66, "03000030000060000300"}}), StepLine({{8, kFinal}})});
    Questions({2});
  }
};

TEST_F(ContextMenuTest, CascadeItemOpensItsSubmenuAndTheSubItemIsClicked) {
  Question("3112");
  FrmYanShi& d = Start();
  ASSERT_GT(TicksUntil([&] { return Ui(d).TimerRM.Enabled(); }), 0);
  EXPECT_EQ(Ui(d).Shape5.BorderColor(), 0xFFFFu);
  EXPECT_EQ(Vars(d).mPopupMenuNo, 1);
  const double left = Ui(d).LRightMMenu.Left(), top = Ui(d).LRightMMenu.Top();
  EXPECT_EQ(left, Ui(d).ShapeRMain.Left());
  EXPECT_EQ(Ui(d).LRMJL[1].Caption(), "新建(&W)");
  // Rows are 270 high below a 90 margin, and a separator row is 135: 刷新 follows 新建 at 90 + 270,
  // and the whole menu is 90 + 3 x 270 + 135 = 1035 high.
  EXPECT_DOUBLE_EQ(Ui(d).LRMJL[1].Top(), top + 90);
  EXPECT_EQ(Ui(d).LRM2[0].Caption(), "刷新");
  EXPECT_DOUBLE_EQ(Ui(d).LRM2[0].Top(), top + 90 + 270);
  // Entry 1 of 刷新|-|属性 is the "-", so it is drawn as the line LRFGX[0] instead of as a label.
  EXPECT_FALSE(Ui(d).LRM2[1].Visible());
  EXPECT_TRUE(Ui(d).LRFGX[0].Visible());
  EXPECT_DOUBLE_EQ(Ui(d).LRFGX[0].Y1(), top + 90 + 540);
  EXPECT_DOUBLE_EQ(Ui(d).LRM2[2].Top(), top + 90 + 540 + 135);
  EXPECT_DOUBLE_EQ(Ui(d).LRightMMenu.Height(), 90 + 270 * 3 + 135);
  // The separator stops 60 twips short of each side.
  EXPECT_DOUBLE_EQ(Ui(d).LRFGX[0].X2() - Ui(d).LRFGX[0].X1(), Ui(d).LRightMMenu.Width() - 120);
  EXPECT_TRUE(Ui(d).ImgJLSanjiao[1].Visible());
  // Arrows appear only beside cascade items; this menu has one cascade, so ImgJLSanjiao[3] stays
  // hidden.
  EXPECT_FALSE(Ui(d).ImgJLSanjiao[3].Visible());
  EXPECT_EQ(Vars(d).mTargetY, platform::CLng(Ui(d).LRMJL[1].Top() + Ui(d).LRMJL[1].Height() / 2));

  // The submenu's timer takes over from TimerRM, which is off by then.
  ASSERT_GT(TicksUntil([&] { return Ui(d).TimerRS.Enabled(); }), 0);
  EXPECT_FALSE(Ui(d).TimerRM.Enabled());
  const double sub_top = Ui(d).LRightSub.Top();
  // The submenu overlaps the menu by 60 twips and its top is level with the cascade row.
  EXPECT_DOUBLE_EQ(Ui(d).LRightSub.Left(), left + Ui(d).LRightMMenu.Width() - 60);
  EXPECT_DOUBLE_EQ(sub_top, Ui(d).LRMJL[1].Top());
  EXPECT_EQ(Ui(d).LRS[0].Caption(), "文件夹(&F)");
  // The submenu has a 135 margin: its first row is at 135, its separator at 135 + 270 = 405, its
  // last row at 540, and its height is 810.
  EXPECT_DOUBLE_EQ(Ui(d).LRS[0].Top(), sub_top + 135);
  EXPECT_TRUE(Ui(d).LRSFgx[0].Visible());
  EXPECT_DOUBLE_EQ(Ui(d).LRSFgx[0].Y1(), sub_top + 405);
  EXPECT_FALSE(Ui(d).LRS[1].Visible());
  EXPECT_DOUBLE_EQ(Ui(d).LRS[2].Top(), sub_top + 540);
  EXPECT_DOUBLE_EQ(Ui(d).LRightSub.Height(), 135 + 270 + 135 + 270);
  // The red frame is 285 high and starts 60 above 快捷方式's row.
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Top(), Ui(d).LRS[2].Top() - 60);
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Height(), 285);
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
  EXPECT_FALSE(Ui(d).LRightMMenu.Visible());  // the next load clears both menus
  EXPECT_FALSE(Ui(d).LRightSub.Visible());
  EXPECT_EQ(Ui(d).LRS[0].Caption(), "");
}

TEST_F(ContextMenuTest, PlainItemIsClickedAtOnce) {
  Question("3122");
  FrmYanShi& d = Start();
  ASSERT_GT(TicksUntil([&] { return Ui(d).TimerRM.Enabled(); }), 0);
  // Without a submenu, the pointer goes straight to the middle of 属性 and the red frame is 270
  // high, centred on that point.
  EXPECT_EQ(Vars(d).mTargetY, platform::CLng(Ui(d).LRM2[2].Top() + Ui(d).LRM2[2].Height() / 2));
  EXPECT_DOUBLE_EQ(Ui(d).Shape1.Top(), Vars(d).mTargetY - 135);
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
  // After the click either Timer5 or TimEnd carries on, and TimerRS never starts.
  EXPECT_TRUE(Ui(d).Timer5.Enabled() || Ui(d).TimEnd.Enabled());
  EXPECT_FALSE(Ui(d).TimerRS.Enabled());
}

TEST_F(DemoTest, DragCarriesImage5ToTheExtraPoint) {
  Picture("100005");
  // Image5 (8 x 8 pixels = 120 twips) at (2000, 2000); extra point (0, 5000) keeps the x.
  Steps({StepLine({{8, "8001"}, {151, "0200002000100005"}, {167, "0000005000"}}), StepLine({{8, kFinal}})});
  Questions({2});
  FrmYanShi& d = Start();
  // The drag starts from Image5's centre: 2000 + 120 / 2 = 2060 both ways.
  EXPECT_EQ(Vars(d).mTargetX, 2060);
  EXPECT_EQ(Vars(d).mTargetY, 2060);
  ASSERT_GT(TicksUntil([&] { return Ui(d).Timer3.Enabled(); }), 0);
  EXPECT_EQ(Vars(d).mTargetX, 2060);
  EXPECT_EQ(Vars(d).mTargetY, 5000);
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
  EXPECT_FALSE(Ui(d).Timer3.Enabled());
  // Image5 moves with the pointer, its centre 60 twips from its corner.
  EXPECT_DOUBLE_EQ(Ui(d).Image5.Left() + 60, Vars(d).mPointerX);
  EXPECT_DOUBLE_EQ(Ui(d).Image5.Top() + 60, Vars(d).mPointerY);
  // The pointer stops within one and a half advances of the end point, not necessarily on it.
  EXPECT_LE(std::abs(Vars(d).mPointerY - 5000), 1.5 * Vars(d).mStepLength);
}

TEST_F(DemoTest, RubberBandGrowsFromTheStartAreaUnderTheCursorPicture) {
  dir_.Write("ico00.CUR", xpexam::testing::SolidBmp(8, 8, 0x000000));
  Steps({StepLine({{8, "0040"}, {66, "03000030000060000300"}, {101, "S0000"}, {177, "01000010000060000300"}}),
         StepLine({{8, kFinal}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Vars(d).mTargetX, 1300);  // the start area first
  EXPECT_EQ(Vars(d).mTargetY, 1150);
  // After one tick the cursor picture stands at the pointer.
  in_.Wait(100);
  forms::Pump();
  EXPECT_TRUE(Ui(d).ImgICO.Visible());
  EXPECT_EQ(Shown(Ui(d).ImgICO), "ico00");
  EXPECT_DOUBLE_EQ(Ui(d).ImgICO.Left(), Vars(d).mPointerX);
  EXPECT_DOUBLE_EQ(Ui(d).LPoint[0].X1(), -100);
  ASSERT_GT(TicksUntil([&] { return Ui(d).Shape4.Left() == -100; }), 0);
  EXPECT_TRUE(Vars(d).mBandOn);
  EXPECT_TRUE(Ui(d).Shape6.Visible());
  // The band is anchored at the start area's corner (1000, 1000) and then heads for the centre of
  // the area in columns 66-85.
  EXPECT_DOUBLE_EQ(Ui(d).Shape6.Left(), 1000);
  EXPECT_DOUBLE_EQ(Ui(d).Shape6.Top(), 1000);
  EXPECT_EQ(Vars(d).mTargetX, 3300);
  EXPECT_EQ(Vars(d).mTargetY, 3150);
  in_.Wait(100);
  forms::Pump();
  ASSERT_EQ(Vars(d).mDemoStep, 1);
  // The band reaches from its anchor to the pointer plus 120 twips, the cursor picture's size.
  EXPECT_DOUBLE_EQ(Ui(d).Shape6.Width(), Vars(d).mPointerX - 1000 + 120);
  EXPECT_DOUBLE_EQ(Ui(d).Shape6.Height(), Vars(d).mPointerY - 1000 + 120);
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
}

TEST_F(DemoTest, TabStepClicksTheTabThenTheTargetBox) {
  for (const char* id : {"100002", "110009"}) Picture(id);
  Texts({"确定"});
  // Layout A, tab 1 shown, tab 3 to select, the pages in Image2 at (1000, 1000).
  Steps({StepLine({{8, "0001"}, {34, "0100001000100002"}, {66, "03000030000060000300"}, {112, "0100000500"},
                   {122, "001"}, {125, "00000XA132"}}),
         StepLine({{8, kFinal}})});
  Questions({2});
  FrmYanShi& d = Start();
  EXPECT_EQ(Ui(d).LHelp.Caption(), "请选择第3个选项卡");
  EXPECT_EQ(Shown(Ui(d).Image2), "110009");
  // Tab 3's label lies 1755 across and 540 down inside the pages picture, which is offset by
  // Image2's corner (1000, 1000).
  EXPECT_DOUBLE_EQ(Ui(d).LblXXK[3].Left(), 1755 + 1000);
  EXPECT_DOUBLE_EQ(Ui(d).LblXXK[3].Top(), 540 + 1000);
  EXPECT_DOUBLE_EQ(Ui(d).LblXXK[3].Width(), 1080);
  EXPECT_DOUBLE_EQ(Ui(d).LblXXK[3].Height(), 300);
  // While the tab is sought, Label1 is shrunk to one twip wide; it is widened to 600 only for the
  // second target.
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Width(), 1);
  EXPECT_FALSE(Ui(d).Shape1.Visible());
  // The pointer goes to the middle of tab 3: 2755 + 1080 / 2 across, 1540 + 300 / 2 = 1690 down.
  EXPECT_EQ(Vars(d).mTargetX, 1755 + 1000 + 540);
  EXPECT_EQ(Vars(d).mTargetY, 1690);

  // Once the tab is clicked, Image2 shows the selected page, the hint switches to the step's text,
  // and the pointer heads for the target box while the step is still at 1.
  ASSERT_GT(TicksUntil([&] { return Ui(d).Shape4.Left() == -100; }), 0);
  EXPECT_EQ(Shown(Ui(d).Image2), "100002");
  EXPECT_EQ(Ui(d).LHelp.Caption(), "确定");
  EXPECT_DOUBLE_EQ(Ui(d).Label1.Width(), 600);
  EXPECT_EQ(Vars(d).mTargetX, 3300);
  EXPECT_EQ(Vars(d).mTargetY, 3150);
  EXPECT_EQ(Vars(d).mDemoStep, 1);
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
}

}  // namespace
}  // namespace xpexam::demo
