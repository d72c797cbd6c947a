// The desktop at 96, 120 and 144 dpi. Every place and size is design twips times the screen's
// scale, so a learner sees each part of the desktop at the same pixel as at 96 dpi (design
// twips / 15), over the same spot of its pictures, and every font as many pixels high.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "desktop/session_plan.h"
#include "forms/pictures.h"
#include "tests/desktop/desktop_fixture.h"

namespace xpexam::desktop {
namespace {

using testing::DesktopTest;
using testing::StepLine;

struct Dpi {
  int dpi;
  int width, height;       // the screen, in pixels
  double twips_per_pixel;  // 1440 / dpi
  int left, top;           // the centred 800 x 600 desktop
  friend void PrintTo(const Dpi& d, std::ostream* os) { *os << d.dpi << " dpi"; }
};

const Dpi kDpis[] = {{96, 1024, 768, 15, 112, 84}, {120, 1280, 1024, 12, 240, 212}, {144, 1600, 1200, 10, 400, 300}};

// A rectangle in pixels from the desktop's top left.
struct Px {
  int x, y, w, h;
  bool operator==(const Px&) const = default;
  friend void PrintTo(const Px& r, std::ostream* os) { *os << r.x << "," << r.y << " " << r.w << "x" << r.h; }
};

class HighDpiDesktop : public DesktopTest, public ::testing::WithParamInterface<Dpi> {
 protected:
  HighDpiDesktop() : DesktopTest(GetParam().width, GetParam().height, GetParam().twips_per_pixel) {
    Texts({"单击“高级”选项卡中的“设置”", "abc"});
    for (const char* id : {"110009", "110010", "110011", "110012", "110013", "110014", "110015", "300001"})
      Picture(id);
    Desk().Show();
  }
  Px At(const forms::Control& c) {
    const forms::Rect r = c.ScreenRect();
    return {r.x - GetParam().left, r.y - GetParam().top, r.w, r.h};
  }
  // A click at a pixel of the desktop.
  void ClickAt(int x, int y) {
    in_.Click(GetParam().left + x, GetParam().top + y);
    in_.Wait(600);
    forms::Pump();
  }
  void MoveTo(int x, int y) {
    in_.Move(GetParam().left + x, GetParam().top + y);
    forms::Pump();
  }
  // Points of a font at this dpi that are as many pixels high as `points` at 96 dpi.
  double Points(double points) const { return points * 96 / GetParam().dpi; }
};

TEST_P(HighDpiDesktop, TheDesktopOpensCentredAt800By600Pixels) {
  const forms::Rect r = Desk().ClientScreenRect();
  EXPECT_EQ(r.x, GetParam().left);
  EXPECT_EQ(r.y, GetParam().top);
  EXPECT_EQ(r.w, 800);
  EXPECT_EQ(r.h, 600);
}


// Image1 at 600, 900; the target box at 3000, 2100 (900 x 300); the answer box at 1500, 3000
// (3000 x 300); the hint at 1200, 7500; the Label4 box at 4500, 6000 (600 x 450); Image5 at
// 7500, 1500.
std::string Record(const char* code, const char* parameter = "0000000000") {
  return StepLine({{8, code}, {18, "0060000900300001"}, {66, "03000021000090000300"},
                   {86, "01500030000300000300"}, {106, "000002"}, {112, "0120007500"}, {122, "002"},
                   {125, parameter}, {151, "0750001500300001"}, {177, "04500060000060000450"}});
}

struct Placement {
  const char* what;
  std::string record;  // the step loaded first; "" for the desktop as it opens
  std::function<forms::Control&(FrmMain&)> control;
  Px at;  // design twips / 15
};

const Placement kPlacements[] = {
    {"title strip", "", [](FrmMain& d) -> forms::Control& { return Ui(d).lblMove; }, {96, 0, 633, 25}},
    {"logo", "", [](FrmMain& d) -> forms::Control& { return Ui(d).ImgLogo; }, {680, 549, 116, 23}},
    {"first menu title", "", [](FrmMain& d) -> forms::Control& { return Ui(d).LMainMenu[1]; }, {26, 28, 58, 18}},
    {"ninth menu title", "", [](FrmMain& d) -> forms::Control& { return Ui(d).LMainMenu[9]; }, {490, 28, 58, 18}},
    {"overlay 1", Record("0001"), [](FrmMain& d) -> forms::Control& { return Ui(d).Image1; }, {40, 60, 8, 8}},
    {"overlay 5", Record("0001"), [](FrmMain& d) -> forms::Control& { return Ui(d).Image5; }, {500, 100, 8, 8}},
    {"target box", Record("0001"), [](FrmMain& d) -> forms::Control& { return Ui(d).Label1; }, {200, 140, 60, 20}},
    {"red frame", Record("0001"), [](FrmMain& d) -> forms::Control& { return Ui(d).Shape1; }, {200, 140, 60, 20}},
    {"Label4 box", Record("0001"), [](FrmMain& d) -> forms::Control& { return Ui(d).Label4; }, {300, 400, 40, 30}},
    {"answer box", Record("0020"), [](FrmMain& d) -> forms::Control& { return Ui(d).Text1; }, {100, 200, 200, 20}},
    {"password box", Record("0021"), [](FrmMain& d) -> forms::Control& { return Ui(d).Text2; }, {100, 200, 200, 20}},
    {"multi-line box", Record("0027"), [](FrmMain& d) -> forms::Control& { return Ui(d).Text3; }, {100, 200, 200, 20}},
    {"edit bar", Record("0028"), [](FrmMain& d) -> forms::Control& { return Ui(d).Text4; }, {189, 104, 591, 17}},
    {"list", Record("L002"), [](FrmMain& d) -> forms::Control& { return Ui(d).LstLA; }, {100, 200, 200, 20}},
    {"menu-bar frame", Record("7000", "1050000000"), [](FrmMain& d) -> forms::Control& { return Ui(d).Shape2; }, {0, 27, 600, 21}},
    // A "Q" record's back region at 3000, 4500, 1095 x 285.
    {"back region", Record("0001", "Q0002").replace(166, 10, "0300004500"),
     [](FrmMain& d) -> forms::Control& { return Ui(d).LblXXK[0]; }, {200, 300, 73, 19}},
};

TEST_P(HighDpiDesktop, EveryPlacementLiesWhereItLiesAt96Dpi) {
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.what);
    if (!p.record.empty()) {
      Steps({p.record});
      Load(1);
    }
    EXPECT_EQ(At(p.control(Desk())), p.at) << "the " << p.what << " is not where the learner sees it at 96 dpi";
  }
  // The location list keeps its design width; its place and closed height follow the scale.
  Steps({Record("K399")});
  Load(1);
  const Px list = At(Ui(Desk()).PicList);
  EXPECT_EQ((Px{list.x, list.y, 0, list.h}), (Px{100, 200, 0, 22}));
}

// The hint label stands at its record's place; its size follows its caption.
TEST_P(HighDpiDesktop, TheHintStandsAtItsPlace) {
  Steps({Record("0001")});
  Load(1);
  const Px hint = At(Ui(Desk()).LHelp);
  EXPECT_EQ(hint.x, 80);
  EXPECT_EQ(hint.y, 500);
}

struct FontCase {
  const char* what;
  const char* code;
  const char* format;  // 125-134
  std::function<forms::TextBox&(FrmMain&)> box;
  double points;  // at 96 dpi
};

const FontCase kFonts[] = {
    {"the answer box at its record's 10.5 points", "0020", "0105000000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text1; }, 10.5},
    {"the answer box at 9 points for size 000", "0020", "0000000000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text1; }, 9},
    {"the multi-line box at its record's 12 points", "0027", "0120000000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text3; }, 12},
    {"the multi-line box at its record's 14.5 points", "0027", "0145M13000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text3; }, 14.5},
    {"the password box at the load's 9 points, whatever its record says", "0021", "0120000000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text2; }, 9},
    {"the cell step's edit bar at 11 points", "0028", "0090000000",
     [](FrmMain& d) -> forms::TextBox& { return Ui(d).Text4; }, 11},
};

TEST_P(HighDpiDesktop, EachAnswerBoxsFontIsAsHighAsAt96Dpi) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.what);
    Steps({Record(c.code, c.format)});
    Load(1);
    const forms::TextBox& box = c.box(Desk());
    ASSERT_TRUE(box.Visible());
    EXPECT_NEAR(box.FontSize(), Points(c.points), 1e-9)
        << c.what << ": the text is " << box.FontSize() * GetParam().dpi / 72 << " pixels high, not "
        << c.points * 96 / 72;
  }
  // The success label is 72 points at 96 dpi.
  EXPECT_NEAR(Ui(Desk()).LblSuccess.FontSize(), Points(72), 1e-9);
}

// The multi-line box shows the font, style and colours of its record, as the answer box would.
TEST_P(HighDpiDesktop, TheMultiLineBoxTakesItsRecordsFormat) {
  Steps({Record("0027", "0145M13227")});
  Load(1);
  const forms::TextBox& box = Ui(Desk()).Text3;
  ASSERT_TRUE(box.Visible());
  EXPECT_FALSE(Ui(Desk()).Text1.Visible());
  EXPECT_NEAR(box.FontSize(), Points(14.5), 1e-9);
  EXPECT_EQ(box.Alignment(), forms::TextAlign::kCenter);
  EXPECT_TRUE(box.FontBold());
  EXPECT_TRUE(box.FontItalic());
  EXPECT_EQ(box.FontName(), "黑体");
  EXPECT_EQ(box.ForeColor(), 0x0000FFu);
  EXPECT_EQ(box.BackColor(), 0x99FFFFu);
}

// Layout A in Image1 at 600, 900: the tab row 540 below the image's top, 300 high; tab i from
// its left edge to the next one's. Pixels: the image at 40, 60, the row 36 lower, 20 high.
struct PicturedTab {
  int tab;
  int left, width;  // pixels from the image's left
  const char* page;
};

const PicturedTab kLayoutA[] = {{1, 8, 51, "110009"},   {2, 59, 58, "110010"},  {3, 117, 72, "300001"},
                                {4, 189, 73, "110012"}, {5, 262, 71, "110013"}, {6, 333, 49, "110014"},
                                {7, 382, 45, "110015"}};

std::string TabStep() {
  return StepLine({{8, "0001"}, {18, "0060000900300001"}, {66, "03000021000090000300"}, {112, "0100001000"},
                   {122, "001"}, {130, "XA131"}});
}

TEST_P(HighDpiDesktop, TheTabLabelsLieOverTheirPicturedTabs) {
  Steps({TabStep(), StepLine({{8, "9999"}})});
  Load(1);
  auto& d = Desk();
  for (const PicturedTab& t : kLayoutA) {
    SCOPED_TRACE(t.tab);
    EXPECT_EQ(At(Ui(d).LblXXK[t.tab]), (Px{40 + t.left, 60 + 36, t.width, 20}))
        << "tab " << t.tab << "'s click region is not over the tab drawn in the page";
  }
  // The red frame asks for tab 3 where it is drawn; the back region lies at 5400, 4260.
  EXPECT_EQ(At(Ui(d).Shape1), (Px{40 + 117, 96, 72, 20})) << "the red frame is not around the tab to select";
  EXPECT_EQ(At(Ui(d).LblXXK[0]), (Px{40 + 360, 60 + 284, 74, 20}));

  // A click in the middle of each drawn tab brings its page; the third is the step's own.
  for (const PicturedTab& t : kLayoutA) {
    ClickAt(40 + t.left + t.width / 2, 60 + 36 + 10);
    EXPECT_EQ(forms::PictureId(Ui(d).Image1.Picture()), t.page)
        << "a click on the drawn tab " << t.tab << " did not show its page";
    EXPECT_EQ(Ui(d).LHelp.Caption(), t.tab == 3 ? "单击“高级”选项卡中的“设置”" : "请选择第3个选项卡");
  }
  // Tab 7 left the request; tab 3 again makes the target box live where it is drawn.
  ClickAt(40 + 117 + 36, 96 + 10);
  EXPECT_EQ(At(Ui(d).Label1), (Px{200, 140, 60, 20}));
  ClickAt(230, 150);
  EXPECT_EQ(desktop::cursor().step(), 2) << "the target box on the right page did not answer the step";
}

// The location list's drawn picture: a 22-pixel closed box, then fourteen rows of 16 pixels.
// The list lies at the answer box's place, 100, 200.
TEST_P(HighDpiDesktop, EachDrawnRowOfTheLocationListChoosesItsEntry) {
  Steps({Record("K399"), StepLine({{8, "9999"}})});
  Load(1);
  auto& d = Desk();
  const int x = 100 + 130, closed_y = 200 + 11;
  auto row_y = [](int i) { return 200 + 22 + 16 * i + 8; };
  // Where the closed box shows the chosen entry's icon: indent 0, 1 or 2.
  const int chosen_left[] = {2, 2, -8, -8, -18, -18, -18, -18, -18, -18, -18, -18, -18, -8};
  for (int i = 0; i <= 13; ++i) {
    SCOPED_TRACE(i);
    ClickAt(x, closed_y);
    ASSERT_EQ(At(Ui(d).PicList).h, 248) << "the closed box did not open the list";
    EXPECT_EQ(At(Ui(d).LblADD[i]), (Px{100, 200 + 23 + 16 * i, 260, 16}));
    MoveTo(x, row_y(i));
    ASSERT_TRUE(Ui(d).ImgLiN[i].Visible()) << "row " << i << " under the pointer is not highlighted";
    EXPECT_EQ(At(Ui(d).ImgLiN[i]).y, 200 + 23 + 16 * i) << "the highlight is not over the drawn row";
    ClickAt(x, row_y(i));
    EXPECT_EQ(At(Ui(d).PicList).h, 22) << "choosing an entry did not close the list";
    EXPECT_EQ(Ui(d).ImgSelAD.Picture(), Ui(d).ImgLiN[i].Picture())
        << "a click on drawn row " << i << " chose another entry";
    EXPECT_EQ(At(Ui(d).ImgSelAD), (Px{100 + chosen_left[i], 200 + 3, At(Ui(d).ImgLiN[i]).w, 16}))
        << "the closed box does not show entry " << i << " with its icon at the box's left";
  }
  EXPECT_EQ(desktop::cursor().step(), 1);

  // K305: the drawn 本地磁盘 (C:) answers the step.
  Steps({Record("K305"), StepLine({{8, "9999"}})});
  Load(1);
  ClickAt(x, closed_y);
  ClickAt(x, row_y(5));
  EXPECT_EQ(desktop::cursor().step(), 2) << "choosing the drawn 本地磁盘 (C:) did not answer the step";
}

// A context menu at a stated place, 3000, 4500 design twips (pixels 200, 300), opened by a
// left press on the target box at 1500, 1500 (1200 x 600): a click on its first row, 打开,
// answers the step; a click beside or above the menu's corner finds no menu there.
TEST_P(HighDpiDesktop, AContextMenuAtAStatedPlaceOpensThere) {
  Write("sMenu.sys", {"图标", "0", "", "打开|资源管理器|搜索", "0", "", "0", "0", "", "0", "0", "", "0", "", "0"});
  struct Case {
    int x, y;  // the click after the menu opened
    int16_t step;
  };
  const Case cases[] = {{200 - 4, 300 + 11, 1}, {200 + 30, 300 - 4, 1}, {200 + 30, 300 + 11, 2}};
  for (const Case& c : cases) {
    Steps({StepLine({{8, "3120"}, {66, "01500015000120000600"}, {125, "0300004500"}}), StepLine({{8, "9999"}})});
    Load(1);
    in_.Press(GetParam().left + 140, GetParam().top + 120);
    in_.Release(GetParam().left + 140, GetParam().top + 120);
    in_.Click(GetParam().left + c.x, GetParam().top + c.y);
    forms::Pump();
    ASSERT_FALSE(forms::Ended()) << "no menu took the click";
    EXPECT_EQ(desktop::cursor().step(), c.step)
        << "a click at " << c.x << ", " << c.y << (c.step == 2 ? " missed the menu's first row" : " chose an item");
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, HighDpiDesktop, ::testing::ValuesIn(kDpis),
                         [](const auto& info) { return std::to_string(info.param.dpi) + "dpi"; });

}  // namespace
}  // namespace xpexam::desktop
