// Where the demonstration draws a right-click step's context menu: at the pointer, moved left or
// up when it would run off the window, or at the place the step names, which it keeps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "forms/graphics.h"
#include "frame/installation.h"
#include "platform/strings.h"

#include "desktop/demonstration_state.h"
#include "tests/demo/demo_fixture.h"

namespace xpexam::demo {
namespace {

using testing::DemoTest;
using testing::StepLine;

// Popup type 1, menu 1 of two cascade items, whose captions are not measured: 690 twips wide
// (the margins alone) and 90 + 2 x 270 = 630 high, at every scale.
const std::vector<std::string> kCascadesOnly = {
    "x", "新建(&W)", "文件夹(&F)", "0", "发送到(&N)", "桌面", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
constexpr double kMenuWidth = 690, kMenuHeight = 630;

std::string At(double x, double y) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ")";
  return out.str();
}

class DrawnMenuPlaceTest : public DemoTest {
 protected:
  ~DrawnMenuPlaceTest() override {
    forms::SetTwipsPerPixel(15);
    frame::editInstallation().SetScale(1, 1);
  }
  void AtScale(double twips_per_pixel) {
    forms::SetTwipsPerPixel(twips_per_pixel);
    frame::editInstallation().SetScale(twips_per_pixel / 15, twips_per_pixel / 15);
  }
  // One right-click step of menu 1 (by default on item 3, the second cascade); `place` is the
  // step's parameter field (columns 125-134).
  FrmYanShi& StartMenuStep(const std::vector<std::string>& menu, const std::string& place, const char* code = "3130") {
    Write("sMenu.sys", menu);
    Steps({StepLine({{8, code}, {66, "03000030000060000300"}, {125, place}}), StepLine({{8, "9999"}})});
    Questions({2});
    return Start();
  }
};

// The menu is drawn where the pointer stands, moved left by its width when its right edge plus
// its width reaches the window's width, and up by its height when its bottom edge reaches the
// window's height less 300 twips; a place the step names is taken as it is, scaled, and never
// moved. Values at 96 dpi (window 12000 x 9000 twips) and 120 dpi (9600 x 7200).
TEST_F(DrawnMenuPlaceTest, AtThePointerItIsMovedToFitAndAtAStatedPlaceItStays) {
  struct Case {
    const char* what;
    double twips_per_pixel;
    const char* place;  // columns 125-134 of the step
    int32_t pointer_x, pointer_y;
    double left, top;  // the menu's top-left corner as drawn
  };
  const Case cases[] = {
      {"in the open", 15, "0000000000", 7680, 5760, 7680, 5760},
      {"right edge plus width at the window's width", 15, "0000000000", 10620, 5760, 10620 - 690, 5760},
      {"right edge plus width a twip short of it", 15, "0000000000", 10619, 5760, 10619, 5760},
      {"bottom edge at the window's height less 300", 15, "0000000000", 7680, 8070, 7680, 8070 - 630},
      {"bottom edge a twip above it", 15, "0000000000", 7680, 8069, 7680, 8069},
      {"near the bottom right corner", 15, "0000000000", 11000, 8500, 11000 - 690, 8500 - 630},
      {"a place whose last five columns are 0 is the pointer", 15, "1234500000", 2000, 3000, 2000, 3000},
      {"a stated place", 15, "0300004000", 11000, 8500, 3000, 4000},
      {"a stated place past both edges", 15, "1150008800", 7680, 5760, 11500, 8800},
      {"120 dpi, right edge plus width at the window's width", 12, "0000000000", 8220, 4000, 8220 - 690, 4000},
      {"120 dpi, a twip short of it", 12, "0000000000", 8219, 4000, 8219, 4000},
      {"120 dpi, bottom edge at the window's height less 300", 12, "0000000000", 4000, 6270, 4000, 6270 - 630},
      {"120 dpi, a twip above it", 12, "0000000000", 4000, 6269, 4000, 6269},
      {"120 dpi, a stated place", 12, "0300004000", 8500, 6500, 2400, 3200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AtScale(c.twips_per_pixel);
    FrmYanShi& d = StartMenuStep(kCascadesOnly, c.place);
    Vars(d).mPointerX = c.pointer_x;
    Vars(d).mPointerY = c.pointer_y;
    Act(d).RightKeyMenu();
    const double left = Ui(d).LRightMMenu.Left(), top = Ui(d).LRightMMenu.Top();
    ASSERT_TRUE(Ui(d).LRightMMenu.Visible() && Ui(d).ShapeRMain.Visible()) << "no context menu is drawn";
    EXPECT_TRUE(left == c.left && top == c.top)
        << "with the pointer at " << At(c.pointer_x, c.pointer_y) << " and the step's place '" << c.place
        << "' the context menu is drawn at " << At(left, top) << " instead of " << At(c.left, c.top);
    EXPECT_EQ(Ui(d).LRightMMenu.Width(), kMenuWidth);
    EXPECT_EQ(Ui(d).LRightMMenu.Height(), kMenuHeight);
    EXPECT_TRUE(Ui(d).ShapeRMain.Left() == left && Ui(d).ShapeRMain.Top() == top &&
                Ui(d).ShapeRMain.Width() == kMenuWidth && Ui(d).ShapeRMain.Height() == kMenuHeight)
        << "the menu's frame is drawn apart from it";
    // The rows, the arrows and the red frame go with the menu.
    for (int g : {1, 3}) {
      const double row_top = top + 90 + (g == 1 ? 0 : 270);
      EXPECT_TRUE(Ui(d).LRMJL[g].Left() == left + 300 && Ui(d).LRMJL[g].Top() == row_top)
          << "item " << Ui(d).LRMJL[g].Caption() << " is drawn at " << At(Ui(d).LRMJL[g].Left(), Ui(d).LRMJL[g].Top())
          << ", not in its row at " << At(left + 300, row_top);
      EXPECT_TRUE(Ui(d).ImgJLSanjiao[g].Left() == left + kMenuWidth - 180 && Ui(d).ImgJLSanjiao[g].Top() == row_top + 30)
          << "the submenu arrow of " << Ui(d).LRMJL[g].Caption() << " is drawn at "
          << At(Ui(d).ImgJLSanjiao[g].Left(), Ui(d).ImgJLSanjiao[g].Top()) << ", not at "
          << At(left + kMenuWidth - 180, row_top + 30);
    }
    const forms::Label& item = Ui(d).LRMJL[3];
    EXPECT_EQ(Vars(d).mTargetX, platform::CLng(item.Left() + item.Width() / 2));
    EXPECT_EQ(Vars(d).mTargetY, platform::CLng(item.Top() + item.Height() / 2))
        << "the pointer heads for " << At(Vars(d).mTargetX, Vars(d).mTargetY) << ", not for the item "
        << item.Caption();
    EXPECT_TRUE(Ui(d).Shape1.Left() == left && Ui(d).Shape1.Width() == kMenuWidth &&
                Ui(d).Shape1.Top() == Vars(d).mTargetY - 135 && Ui(d).Shape1.Height() == 270)
        << "the red frame is at " << At(Ui(d).Shape1.Left(), Ui(d).Shape1.Top()) << ", "
        << Ui(d).Shape1.Width() << " x " << Ui(d).Shape1.Height() << ", not across the item's row";
    EXPECT_TRUE(Ui(d).TimerRM.Enabled());
    d.Unload();
    desktop::editDemonstration().MarkStopped();
  }
}

// A menu of plain items and separators moved both ways keeps every part where it stands in the
// menu: it opens to the left of and above the pointer, its bottom right corner at the pointer.
TEST_F(DrawnMenuPlaceTest, AMenuMovedLeftAndUpTakesEveryRowSeparatorAndArrowAlong) {
  // Cascade 1 "新建(&W)", then plain group 2: 刷新, a separator, 属性 (item 2 is 属性).
  const std::vector<std::string> menu = {"x", "新建(&W)", "文件夹(&F)", "刷新|-|属性", "0", "0", "0", "0",
                                         "0", "0", "0", "0", "0", "0", "0"};
  FrmYanShi& d = StartMenuStep(menu, "0000000000", "3122");
  Vars(d).mPointerX = 11500;
  Vars(d).mPointerY = 8600;
  Act(d).RightKeyMenu();
  const double width = Ui(d).LRightMMenu.Width(), left = Ui(d).LRightMMenu.Left(), top = Ui(d).LRightMMenu.Top();
  // 90 above the rows; three item rows and a separator row.
  ASSERT_EQ(Ui(d).LRightMMenu.Height(), 90 + 270 + 270 + 135 + 270);
  EXPECT_TRUE(left + width == 11500 && top + 1035 == 8600)
      << "the menu opened at the pointer (11500, 8600) near the bottom right corner has its bottom right corner at "
      << At(left + width, top + 1035);
  struct Part {
    const char* name;
    double x, y;          // as drawn
    double want_x, want_y;  // from the menu's top-left corner
  };
  const Part parts[] = {
      {"新建(&W)", Ui(d).LRMJL[1].Left(), Ui(d).LRMJL[1].Top(), 300, 90},
      {"the arrow of 新建(&W)", Ui(d).ImgJLSanjiao[1].Left(), Ui(d).ImgJLSanjiao[1].Top(), width - 180, 120},
      {"刷新", Ui(d).LRM2[0].Left(), Ui(d).LRM2[0].Top(), 300, 360},
      {"the separator's left end", Ui(d).LRFGX[0].X1(), Ui(d).LRFGX[0].Y1(), 60, 630},
      {"the separator's right end", Ui(d).LRFGX[0].X2(), Ui(d).LRFGX[0].Y2(), width - 60, 630},
      {"属性", Ui(d).LRM2[2].Left(), Ui(d).LRM2[2].Top(), 300, 765},
  };
  for (const Part& p : parts)
    EXPECT_TRUE(p.x - left == p.want_x && p.y - top == p.want_y)
        << p.name << " is drawn at " << At(p.x - left, p.y - top) << " from the menu's corner, not at "
        << At(p.want_x, p.want_y) << ": it stayed behind when the menu moved";
  const forms::Label& item = Ui(d).LRM2[2];
  EXPECT_EQ(Vars(d).mTargetY, platform::CLng(item.Top() + item.Height() / 2));
  EXPECT_TRUE(Ui(d).Shape1.Left() == left && Ui(d).Shape1.Width() == width &&
              Ui(d).Shape1.Top() == Vars(d).mTargetY - 135)
      << "the red frame is not across 属性's row of the moved menu";
}

// In a whole run: a right-click spot near the bottom of the window. The pointer comes down from
// (7680, 5760) 165 twips an advance, two advances a tick, and arrives at (7680, 8070) on the 7th
// tick; the menu (630 high) would end at 8700, the window's height less 300, so it opens above
// the pointer, and the pointer then goes up to the item and the step ends.
TEST_F(DrawnMenuPlaceTest, ARightClickNearTheBottomOpensItsMenuAboveThePointer) {
  Write("sMenu.sys", kCascadesOnly);
  // The right-click spot's box centred at (7680, 8235); item 1 of the first cascade's submenu.
  Steps({StepLine({{8, "3111"}, {66, "07380080850060000300"}}), StepLine({{8, "9999"}})});
  Questions({2});
  FrmYanShi& d = Start();
  ASSERT_EQ(Vars(d).mPointerX, 7680);
  ASSERT_EQ(Vars(d).mPointerY, 5760);
  const int ticks = TicksUntil([&] { return Ui(d).TimerRM.Enabled(); });
  ASSERT_EQ(ticks, 7);
  ASSERT_EQ(Vars(d).mPointerY, 8070);
  EXPECT_TRUE(Ui(d).LRightMMenu.Left() == 7680 && Ui(d).LRightMMenu.Top() == 8070 - 630)
      << "the context menu of the right click at (7680, 8070) is drawn at "
      << At(Ui(d).LRightMMenu.Left(), Ui(d).LRightMMenu.Top()) << ", its bottom at "
      << Ui(d).LRightMMenu.Top() + Ui(d).LRightMMenu.Height() << ", instead of above the pointer";
  EXPECT_LT(Vars(d).mTargetY, 8070) << "the pointer is not sent up to the item";
  ASSERT_GT(TicksUntil([&] { return Ui(d).TimerRS.Enabled(); }), 0);
  EXPECT_DOUBLE_EQ(Ui(d).LRightSub.Top(), 8070 - 630 + 90) << "the submenu opens beside another row";
  ASSERT_GT(TicksUntil([&] { return Vars(d).mDemoStep == 2; }), 0);
}

}  // namespace
}  // namespace xpexam::demo
